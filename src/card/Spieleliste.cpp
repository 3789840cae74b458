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

#include <QFontMetrics>
#include <QListWidget>
#include <QSignalBlocker>

#include <array>

using namespace platform;

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

QString PfadSpieledatenbank() { return joinPath(strKarteikartenpfad, QStringLiteral("Daten/Spieledatenbank.TXT")); }

void MeldenFehlendeDatenbank(const QString& pfad) {
  ZeigenMeldung(0, 3,
                QStringLiteral("Die Datei  [ ") + ErmittelnDateinameAusPfad(pfad) + QStringLiteral(" ]  im Verzeichnis ") +
                    kCrLf + QStringLiteral("[ ") + ErmittelnOrdnerAusPfad(pfad) + QStringLiteral(" ]") + kCrLf +
                    QStringLiteral("fehlt !") + kCrLf +
                    QStringLiteral("Du wirst in der Liste kein Spiel auswählen können.") + kCrLf +
                    QStringLiteral("Ich breche deshalb das Laden der Liste hier ab !"),
                11, QStringLiteral("Das ist ja ärgerlich..."));
}

std::optional<QStringList> LesenAlleSpiele(const QString& pfad, const QString& trenner, bool mitMaterial,
                                           std::optional<Spieletabelle>* tabelle) {
  // A database that cannot be read leaves no table; the lookups say so.
  std::optional<Spieletabelle> daten;
  tryRun([&] { daten = LesenSpieledatenbank(pfad, 0, 0); });
  if (tabelle) *tabelle = daten;
  const std::optional<Spaltenvektor> titel = HolenSpalte(daten, QStringLiteral("Titel"));
  const std::optional<Spaltenvektor> nummer = HolenSpalte(daten, QStringLiteral("Nr"));
  if (mitMaterial) HolenSpalte(daten, QStringLiteral("Material"));
  if (!titel || !nummer) return std::nullopt;
  return Spieleintraege(*nummer, *titel, Spielanzahl(*titel), trenner, true);
}

void FuellenSpieleliste(QListWidget* liste, const QStringList& eintraege, const QColor& farbe) {
  if (!liste) raiseError(err::ObjectRequired);
  // Filling the list chooses no game.
  const QSignalBlocker sperre(liste);
  liste->setUniformItemSizes(false);
  liste->clear();
  if (eintraege.isEmpty()) return;
  SetzenHintergrundfarbe(liste, farbe);
  // Every entry is one line high, so the list need not measure them one by
  // one: it takes the size of one of them (the first or the last) for all.
  // Those two are made as wide as the widest entry, so that the list
  // scrolls as far as it reaches.
  const QFontMetrics schrift(liste->font());
  std::array<int, 256> zeichen;
  zeichen.fill(-1);
  int breitester = 0;
  for (const QString& eintrag : eintraege) {
    int breite = 0;
    for (const QChar c : eintrag) {
      if (c.unicode() >= zeichen.size()) {
        breite += schrift.horizontalAdvance(c);
        continue;
      }
      int& b = zeichen[c.unicode()];
      if (b < 0) b = schrift.horizontalAdvance(c);
      breite += b;
    }
    breitester = qMax(breitester, breite);
  }
  liste->addItem(eintraege.first());
  const QSize groesse(liste->sizeHintForColumn(0) - schrift.horizontalAdvance(eintraege.first()) + breitester,
                      liste->sizeHintForRow(0));
  liste->setUniformItemSizes(true);
  liste->addItems(eintraege.mid(1));
  liste->item(0)->setSizeHint(groesse);
  liste->item(liste->count() - 1)->setSizeHint(groesse);
}

void LadenSpielelisteInFenster(Kartenfenster& frm) {
  QListWidget* liste = frm.lstSpiele;
  if (!liste) raiseError(err::ObjectRequired);
  liste->show();
  const QString datei = PfadSpieledatenbank();
  const QString gefunden = findCaseInsensitive(datei);
  if (!PruefenDateiVorhanden(gefunden)) {
    MeldenFehlendeDatenbank(datei);
    return;
  }
  // The designer's list also looks up the material column.
  const std::optional<QStringList> spiele = LesenAlleSpiele(gefunden, QStringLiteral(" : "), frm.Fensterindex == 0);
  liste->hide();
  FuellenSpieleliste(liste, spiele.value_or(QStringList()), QColor(191, 255, 191));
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
