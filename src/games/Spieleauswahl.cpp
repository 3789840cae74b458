/*
 * Narrows the search window's game list by the chosen criteria. The whole database is read and
 * listed first, and every criterion group then filters a working table further, in the fixed order
 * of Kriterien, relisting the rows left after each chosen box or option. The Kriterium table
 * reaches into the window through member pointers, and both the search and the count walk it. A
 * group added there is therefore searched and counted alike. Each entry point without an argument
 * works on the window looked up by its name.
 */
#include "games/Spieleauswahl.h"

#include "card/Dateinamen.h"
#include "card/Kartenfenster.h"
#include "card/Spieleliste.h"
#include "card/Spieleartfarben.h"
#include "frame/Global.h"
#include "frame/Kindfenster.h"
#include "frame/Meldung.h"
#include "frame/Nachbarn.h"
#include "games/Daten.h"
#include "games/frmSpielesuche.h"
#include "platform/controls.h"
#include "platform/paths.h"
#include "platform/vberror.h"
#include "shared/Variablen.h"

#include <QGroupBox>
#include <QListWidget>
#include <QSignalBlocker>

using namespace platform;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QColor kListeGrau(247, 247, 247);
const QColor kListeHellgruen(191, 255, 191);
const QColor kNichtsGefunden(255, 127, 127);
const QString kNichtsMehrGefunden = QStringLiteral("Nichts mehr gefunden!");
const QString kKeinSpiel = QStringLiteral("Spieleliste : kein Spiel gefunden");

// The cast is a static one, so the window registered under this name must be an frmSpielesuche.
frmSpielesuche& Suchfenster() { return static_cast<frmSpielesuche&>(Formular(QStringLiteral("frmSpielesuche"))); }

// One criterion of the search: the group's column letter and its boxes or
// options; an option group requires the value k in one column.
struct Kriterium {
  // For a box group the filtered column is this name followed by the box index, e.g. box 3 of "M"
  // filters column "M3". For an option group it is the name itself.
  QString spalte;
  // In every entry of the table exactly one of boxen and optionen is set. The search and the count
  // test boxen to choose the branch.
  QList<VbCheckBox*> frmSpielesuche::*boxen = nullptr;
  QList<VbOptionButton*> frmSpielesuche::*optionen = nullptr;
};

// The groups in the order in which the search narrows the list.
const QList<Kriterium>& Kriterien() {
  // A function-local static, built on the first call and shared by the search and the count.
  static const QList<Kriterium> liste = {
      {QStringLiteral("M"), &frmSpielesuche::chkMatKat, nullptr},
      {QStringLiteral("G"), &frmSpielesuche::chkGruKat, nullptr},
      {QStringLiteral("Art"), nullptr, &frmSpielesuche::optSpieleart},
      {QStringLiteral("F"), &frmSpielesuche::chkForm, nullptr},
      {QStringLiteral("O"), &frmSpielesuche::chkOrt, nullptr},
      {QStringLiteral("Z"), &frmSpielesuche::chkWann, nullptr},
      {QStringLiteral("C"), &frmSpielesuche::chkCharacter, nullptr},
      {QStringLiteral("Zahl"), nullptr, &frmSpielesuche::optSpielerzahl},
      {QStringLiteral("B"), &frmSpielesuche::chkBeteiligung, nullptr},
      {QStringLiteral("A"), &frmSpielesuche::chkAnzahl, nullptr},
      {QStringLiteral("P"), &frmSpielesuche::chkSpezial, nullptr},
  };
  return liste;
}

// Used both when reading the database and when building entries from the narrowed table, so both
// lists show the same form.
const QString kTrenner = QStringLiteral("  :  ");

// The entries of the rows that have a number, untrimmed; a row without a
// number is no game.
QStringList GefundeneSpiele(const Spaltenvektor& nummer, const Spaltenvektor& titel) {
  QStringList eintraege;
  for (qsizetype j = 0; j < titel.size(); ++j) {
    const QString nr = nummer.text(j);
    // An entry reads e.g. "12  :  Titel". Rows with an empty number text are skipped, so the
    // caption counts numbered rows only.
    if (!nr.isEmpty()) eintraege << nr + kTrenner + titel.text(j);
  }
  return eintraege;
}

// E.g. 7 gives "Spieleliste :  7 Spiele gefunden".
QString Spielzahltext(qsizetype anzahl) {
  return QStringLiteral("Spieleliste :  %1 Spiele gefunden").arg(anzahl);
}

}  // namespace

bool ListenAlleSpiele(frmSpielesuche& frm, const QColor& farbe, qsizetype* anzahl) {
  // The path is matched case-insensitively before the existence check, but the notice names the
  // configured path. anzahl is written only on success.
  const QString pfad = PfadSpieledatenbank();
  const QString gefunden = findCaseInsensitive(pfad);
  if (!PruefenDateiVorhanden(gefunden)) {
    MeldenFehlendeDatenbank(pfad);
    return false;
  }
  const std::optional<QStringList> spiele = LesenAlleSpiele(gefunden, kTrenner, true);
  if (!spiele) return false;
  FuellenSpieleliste(frm.lstSpiele, *spiele, farbe);
  if (anzahl) *anzahl = spiele->size();
  return true;
}

void FilternSpieleliste() { FilternSpieleliste(Suchfenster()); }

void FilternSpieleliste(frmSpielesuche& frm) {
  // Counts every run, including one that stops at a missing or unreadable database.
  ++frm.suchlaeufe;
  // Cleared before the database check, so even a search that finds no database clears it.
  if (blnKriterienGeleert) blnKriterienGeleert = false;
  const QString pfad = PfadSpieledatenbank();
  const QString gefunden = findCaseInsensitive(pfad);
  if (!PruefenDateiVorhanden(gefunden)) {
    MeldenFehlendeDatenbank(pfad);
    return;
  }
  std::optional<Spieletabelle> arbeit;
  // arbeit receives the parsed table next to the list of all games. It is the table that the
  // criteria narrow step by step.
  const std::optional<QStringList> alle = LesenAlleSpiele(gefunden, kTrenner, true, &arbeit);
  // A database that cannot be read lists nothing; its notices are shown.
  if (!alle) return;

  QListWidget* liste = frm.lstSpiele;
  liste->hide();
  FuellenSpieleliste(liste, *alle, kListeGrau);
  liste->show();
  frm.fraSpieleliste->setTitle(Spielzahltext(alle->size()));

  for (const Kriterium& kriterium : Kriterien()) {
    const bool material = kriterium.spalte == QLatin1String("M");
    const int anzahl = kriterium.boxen ? int((frm.*kriterium.boxen).size()) : int((frm.*kriterium.optionen).size());
    // Option 0 of an option group is "any" and never narrows.
    for (int k = kriterium.boxen ? 0 : 1; k < anzahl; ++k) {
      // A box counts as chosen only at value 1; an option counts when it is set.
      const bool gewaehlt =
          kriterium.boxen ? (frm.*kriterium.boxen)[k]->value() == 1 : (frm.*kriterium.optionen)[k]->value();
      if (!gewaehlt) continue;
      const QString spalte = kriterium.boxen ? kriterium.spalte + QString::number(k) : kriterium.spalte;
      // A box requires 1 in its own column, and option k requires the value k. E.g. option 3 of
      // "Zahl" keeps the rows with 3 in column "Zahl".
      const QString wert = kriterium.boxen ? QStringLiteral("1") : QString::number(k);
      // The table is narrowed only while zeilen() is above 1; otherwise it stays as it is and the
      // same rows are listed again.
      if (arbeit && arbeit->zeilen() > 1) arbeit = FilternDaten(arbeit, spalte, 1, wert);
      // Both columns are taken again after each chosen criterion, so the list and the caption show
      // the state after every step.
      const std::optional<Spaltenvektor> titel = HolenSpalte(arbeit, QStringLiteral("Titel"));
      const std::optional<Spaltenvektor> nummer = HolenSpalte(arbeit, QStringLiteral("Nr"));
      // For the material group the list is hidden during each refill. It is shown again after the
      // group even when none of its boxes was chosen.
      if (material) liste->hide();
      // When no game is left the list says so.
      const QStringList gefunden = titel && nummer ? GefundeneSpiele(*nummer, *titel) : QStringList();
      if (!gefunden.isEmpty()) {
        FuellenSpieleliste(liste, gefunden, kListeGrau);
        frm.fraSpieleliste->setTitle(Spielzahltext(gefunden.size()));
      } else {
        FuellenSpieleliste(liste, {kNichtsMehrGefunden}, kNichtsGefunden);
        frm.fraSpieleliste->setTitle(kKeinSpiel);
      }
      if (material) liste->show();
    }
    if (material) liste->show();
  }
  // The info line is updated after every completed search.
  ZaehlenKriterien(frm);
}

void ZaehlenKriterien() { ZaehlenKriterien(Suchfenster()); }

void ZaehlenKriterien(frmSpielesuche& frm) {
  // Reset before counting, so the global holds this window's count only.
  intAnzahlKriterien = 0;
  for (const Kriterium& kriterium : Kriterien()) {
    if (kriterium.boxen) {
      const auto& boxen = frm.*kriterium.boxen;
      // Starts at 1 for both kinds, while the search also filters on box 0 of a box group.
      for (int k = 1; k < boxen.size(); ++k)
        if (boxen[k]->value() == 1) ++intAnzahlKriterien;
    } else {
      const auto& optionen = frm.*kriterium.optionen;
      for (int k = 1; k < optionen.size(); ++k)
        if (optionen[k]->value()) ++intAnzahlKriterien;
    }
  }
  // E.g. with three chosen criteria the line shows "[ 3 ]".
  frm.txtInfo->setText(QStringLiteral("Auf die Liste der Spiele treffen alle  [ ") + QString::number(intAnzahlKriterien) +
                       QStringLiteral(" ]  ausgewählten Kriterien zu!"));
}

void AufhebenKriterien() { AufhebenKriterien(Suchfenster()); }

void AufhebenKriterien(frmSpielesuche& frm) {
  // Any answer but yes leaves every criterion as it was.
  if (!FragenBisJaOderNein(5, QStringLiteral("Spieleauswahl aufheben"),
                           kCrLf + QStringLiteral("Soll ich die bisher ausgewählten Kriterien wieder aufheben?"), 16))
    return;
  // Value 0 unchecks a box; every box of each group is cleared, box 0 included.
  const auto leeren = [](QList<VbCheckBox*>& boxen) {
    for (VbCheckBox* box : boxen) box->setValue(0);
  };
  const auto abwaehlen = [](QList<VbOptionButton*>& optionen) {
    for (VbOptionButton* option : optionen) option->setValue(false);
  };
  leeren(frm.chkGruKat);
  leeren(frm.chkMatKat);
  abwaehlen(frm.optSpieleart);
  leeren(frm.chkForm);
  leeren(frm.chkOrt);
  leeren(frm.chkWann);
  leeren(frm.chkCharacter);
  abwaehlen(frm.optSpielerzahl);
  leeren(frm.chkBeteiligung);
  leeren(frm.chkAnzahl);
  leeren(frm.chkSpezial);
  qsizetype anzahl = 0;
  // When the database is missing or unreadable the criteria stay cleared, but neither the caption
  // nor the count is updated.
  if (!ListenAlleSpiele(frm, kListeHellgruen, &anzahl)) return;
  // The caption follows the list: every game is listed again.
  frm.fraSpieleliste->setTitle(Spielzahltext(anzahl));
  ZaehlenKriterien(frm);
}

void AktivesTabb(const QVariant& vIndex) {
  // tryRun catches any error raised inside, and a nonzero result is reported as one notice naming
  // this routine.
  const int fehler = tryRun([&] {
    frmSpielesuche& frm = Suchfenster();
    // Every page is hidden first, so an index that fails below leaves all of them hidden.
    for (int k = 0; k <= 7; ++k) frm.fraAuswahl.value(k)->setVisible(false);
    bool ok = false;
    const int seite = vIndex.toInt(&ok);
    // A variant that is not a number raises TypeMismatch, and an index outside the page list, e.g.
    // -1, raises SubscriptOutOfRange.
    if (!ok) raiseError(err::TypeMismatch);
    if (seite < 0 || seite >= frm.fraAuswahl.size()) raiseError(err::SubscriptOutOfRange);
    frm.fraAuswahl[seite]->setVisible(true);
  });
  if (fehler) MeldenFehler(QStringLiteral("SPIELEAUSWAHL : AktivesTabb"));
}

// Loads the window by its name if needed and brings it to the front.
void ZeigenSpielesuche() { ZeigenVorne(&Formular(QStringLiteral("frmSpielesuche"))); }
