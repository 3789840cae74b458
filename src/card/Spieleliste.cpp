#include "card/Spieleliste.h"

#include "card/Datei.h"
#include "card/Dateinamen.h"
#include "card/Kartenfenster.h"
#include "frame/Global.h"
#include "frame/Meldung.h"
#include "games/Daten.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/seqfile.h"
#include "platform/vberror.h"
#include "shared/Variablen.h"

#include <QListWidget>
#include <QSignalBlocker>

using namespace platform;

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

void LadenSpielelisteInFenster(Kartenfenster& frm) {
  QListWidget* liste = frm.lstSpiele;
  if (!liste) raiseError(err::ObjectRequired);
  liste->show();
  const QString datei = joinPath(strKarteikartenpfad, QStringLiteral("Daten/Spieledatenbank.TXT"));
  const QString gefunden = findCaseInsensitive(datei);
  if (!PruefenDateiVorhanden(gefunden)) {
    ZeigenMeldung(0, 3,
                  QStringLiteral("Die Datei  [ ") + ErmittelnDateinameAusPfad(datei) +
                      QStringLiteral(" ]  im Verzeichnis ") + kCrLf + QStringLiteral("[ ") +
                      ErmittelnOrdnerAusPfad(datei) + QStringLiteral(" ]") + kCrLf + QStringLiteral("fehlt !") +
                      kCrLf + QStringLiteral("Du wirst in der Liste kein Spiel auswählen können.") + kCrLf +
                      QStringLiteral("Ich breche deshalb das Laden der Liste hier ab !"),
                  11, QStringLiteral("Das ist ja ärgerlich..."));
    return;
  }
  const std::optional<Spieletabelle> daten = LesenSpieledatenbank(gefunden);
  const std::optional<Spaltenvektor> titel = HolenSpalte(daten, QStringLiteral("Titel"));
  const std::optional<Spaltenvektor> nummer = HolenSpalte(daten, QStringLiteral("Nr"));
  if (!titel || !nummer) raiseError(err::TypeMismatch);

  // Filling the list chooses no game.
  const QSignalBlocker sperre(liste);
  liste->clear();
  liste->hide();
  const int letzte = Spielanzahl(*titel) - 1;
  for (int i = 0; i <= letzte; ++i) {
    SetzenHintergrundfarbe(liste, QColor(191, 255, 191));
    const QString nr = nummer->value(i).value_or(QString()).trimmed();
    const QString name = titel->value(i).value_or(QString()).trimmed();
    liste->addItem(nr + QStringLiteral(" : ") + name);
  }
  liste->show();
}

void LadenSpielAusListe(Kartenfenster& frm, platform::Integer& intFenster) {
  QString eintrag = QStringLiteral(".tmb");
  const int fehler = tryRun([&] {
    if (!frm.lstSpiele) raiseError(err::ObjectRequired);
    const QListWidgetItem* gewaehlt = frm.lstSpiele->currentItem();
    const Listendatei datei = DateiAusListeneintrag(gewaehlt ? gewaehlt->text() : QString(), strKarteikartenpfad);
    eintrag = datei.eintrag;
    // The path as the file lies in its folder: the card folder's case
    // matters here, so the name is not upper-cased. A file that does not
    // read leaves the window's card and file names as they were.
    LadenMitDateinamen(intFenster, datei.pfad, [&] {
      if (blnSpezialmeldungen) MsgBox(QStringLiteral("strDateiname : ") + strDateiname, vbOKOnly);
      SeqReader lesen = SeqReader::open(strDateiname);
      LesenKarteikarte(intFenster, lesen);
      AnzeigenKarteikarte(frm, intFenster);
    });
  });
  if (!fehler) return;
  ZeigenMeldung(0, 4,
                QStringLiteral("Die Datei") + kCrLf + QStringLiteral("[ ") + eintrag + QStringLiteral(" ]") + kCrLf +
                    QStringLiteral("gibt es möglicherweise nicht!") + kCrLf + kCrLf +
                    QStringLiteral("Vielleicht hast du auch zu schnell gescrollt."),
                1, QStringLiteral("Dann versuche ich es noch mal !"));
}
