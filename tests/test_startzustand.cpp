// Beginning again from the program's start inside one run: what a test
// leaves behind (windows, globals, the cards kept aside, the commands and
// module states) is put back, and no global of the program is left out.
#include "card/Karteikartensatz.h"
#include "card/Kartenkontext.h"
#include "card/frmKarteikarte.h"
#include "frame/Befehle.h"
#include "frame/Startzustand.h"
#include "frame/frmMDI.h"
#include "games/Spieleauswahl.h"
#include "platform/desktop.h"
#include "platform/registry.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "print/Kartenmasse.h"
#include "shared/Variablen.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// Reads the whole file as UTF-8; a file that cannot be opened gives an empty string, which the
// scan below stops on with its ASSERT_FALSE.
QString Quelltext(const QString& datei) {
  QFile f(datei);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

// Puts windows, globals, window 2's kept-aside card, a command button, the mouse pointer, the
// error number and the frame metrics into values a test could leave, then checks that
// ZuruecksetzenStartzustand returns each of them to its start value.
TEST(Startzustand, PutsBackWhatATestLeftBehind) {
  QPointer<frmMDI> mdi = new frmMDI;
  mdi->show();
  QPointer<frmKarteikarte> designer = &platform::Form<frmKarteikarte>();
  QPointer<QWidget> fremd = new QWidget;
  fremd->show();
  // This object only waits for its deferred deletion; the reset has to run that deletion, so the
  // QPointer is null afterwards.
  QPointer<QObject> spaeter = new QObject;
  spaeter->deleteLater();

  strDateiname = QStringLiteral("/k/M 03 Zeitungen/Karte.tmb");
  strTitel = QStringLiteral("Zeitungsstaffel");
  blnNeuAnlage = blnGeaendert = blnLaden = true;
  blnBackUp = blnSound = true;
  sngAusgabegroesse = 0.5f;
  sngLinks = 12;
  intAnzahlKriterien = 3;
  NeuerKartenkontext(2);
  {
    // While the ImKartenfenster guard lives, the globals stand for window 2's kept-aside card, so
    // these two writes change that card and not the active one.
    const ImKartenfenster zwei(2);
    strDateiname = QStringLiteral("zwei.tmb");
    blnGeaendert = true;
  }
  Befehle::instanz().setzenKnopf(6, true);
  platform::setScreenMousePointer(platform::vbHourglass);
  platform::Err().number = 53;
  // Frame metrics set by hand must not survive the reset; they are read again, so the check at the
  // end expects values other than 3, 5, 23.
  platform::setFrameMetrics({3, 5, 23});
  frmMDI::setzenBildschirmgrenze(false);

  ZuruecksetzenStartzustand();

  EXPECT_TRUE(mdi.isNull());
  EXPECT_TRUE(designer.isNull());
  // The foreign widget may end up deleted or only hidden; the delete at the end removes it in the
  // second case and does nothing on a null QPointer.
  EXPECT_TRUE(fremd.isNull() || !fremd->isVisible());
  EXPECT_TRUE(spaeter.isNull()) << "what waited for its deletion is deleted";
  EXPECT_EQ(platform::FormIfLoaded<frmKarteikarte>(), nullptr);
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();

  EXPECT_EQ(strDateiname, "");
  EXPECT_EQ(strTitel, "");
  EXPECT_FALSE(blnNeuAnlage || blnGeaendert || blnLaden || blnBackUp || blnSound);
  EXPECT_EQ(sngAusgabegroesse, 0.0f);
  EXPECT_EQ(sngLinks, 0.0f);
  EXPECT_EQ(intAnzahlKriterien, 0);
  EXPECT_EQ(AktivesKartenfenster(), 0);
  {
    const ImKartenfenster zwei(2);
    EXPECT_EQ(strDateiname, "") << "the card kept aside for window 2";
    EXPECT_FALSE(blnGeaendert);
  }
  EXPECT_FALSE(Befehle::instanz().knopfAktiv(6));
  EXPECT_EQ(platform::screenMousePointer(), platform::vbDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(platform::Err().number, 0);
  const platform::FrameMetrics m = platform::frameMetrics();
  // Comparing the three fields as one tuple passes as soon as any of them differs from the values
  // set above.
  EXPECT_NE(std::tuple(m.cxFrame, m.cyFrame, m.cyCaption), std::tuple(3, 5, 23)) << "read again, not kept";
  delete fremd;
}

// Scans every header under src for global definitions and requires each name to stand as X(name)
// in Startzustand.cpp, so a global missing from the reset list fails here with its header named.
TEST(Startzustand, EveryGlobalOfTheProgramIsPutBack) {
  // Each global the headers define ("inline Typ name ..."; no constants, no
  // references into other globals) stands in the list that is put back.
  const QString liste = Quelltext(QStringLiteral(TUMBOLIN_SOURCE_DIR "/src/frame/Startzustand.cpp"));
  ASSERT_FALSE(liste.isEmpty());
  // Matches a line that starts with inline, is not const or constexpr, and has a type of words,
  // ::, <>, commas and blanks, then the captured name, then an optional initializer without '(' or
  // ';', or {}, then ';'. Example: "inline QString strTitel;" captures strTitel; "inline int& r =
  // x;" never matches, since '&' is not in the type's character class.
  const QRegularExpression definition(
      QStringLiteral(R"(^inline[ \t]+(?!const\b|constexpr\b)[\w:<>, \t]*?[\w>][ \t]+(\w+)[ \t]*(?:=[^(;\n]*|\{\})?;)"),
      QRegularExpression::MultilineOption);
  QStringList gefunden;
  QDirIterator it(QStringLiteral(TUMBOLIN_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString datei = it.next();
    auto treffer = definition.globalMatch(Quelltext(datei));
    while (treffer.hasNext()) {
      const QString name = treffer.next().captured(1);
      gefunden << name;
      EXPECT_TRUE(liste.contains("X(" + name + ")")) << name.toStdString() << " in " << datei.toStdString();
    }
  }
  // The scan finds what it is meant to find.
  for (const char* name : {"strSpielepfad", "blnGeaendert", "Karte", "Masse", "arrSpieleartFenster", "blnLaden"})
    EXPECT_TRUE(gefunden.contains(QString::fromLatin1(name))) << name;
}
