// The sheet windows' classification selectors and print format options.
// The selectors are locked against the user: their handlers run when the
// card loader sets them, show the marks and pictograms of the card and
// keep the shared card record in step. Window 1's classification, sheet
// and position handlers report no change; its print options are the ones
// the four-card print uses.

#include "card/Auswahlregeln.h"
#include "card/Karteikartensatz.h"
#include "card/Kartenformat.h"
#include "card/Kartenlayout.h"
#include "card/Kartenzustand.h"
#include "card/Spieleartfarben.h"
#include "frame/Meldung.h"
#include "games/Datensatz.h"
#include "platform/vberror.h"
#include "print/Kartenmasse.h"
#include "sheets/Blattfenster.h"
#include "shared/Variablen.h"

#include <QLabel>

using namespace platform;
using W = Piktogrammwahl;

namespace {

const QColor kGelb(255, 255, 191);
const QColor kRot(255, 0, 0);
const QColor kWeiss(255, 255, 255);
const QColor kSchwarz(0, 0, 0);
const QColor kGrau(223, 223, 223);
const QColor kBeteiligungsfarbe(255, 191, 191);
const QColor kAnzahlfarbe(191, 191, 255);
const QColor kSpezialfarbe(191, 255, 191);
const QString kCrLf = QStringLiteral("\r\n");

constexpr double kFaktorA5 = 1.414213562;
constexpr double kFaktorA7 = 0.70710678;
constexpr int kZeileQuer = 34;     // the output size that A4 landscape chooses
constexpr int kZeileAbstand = 33;  // 97 % in window 1, with the gap box
constexpr int kZeileVoll = 36;     // "100 %" in window 1

}  // namespace

void Blattfenster::Nachher(VbComboBox* liste, const QColor& farbe) {
  if (MeldetAenderungen()) ErstellenDatensatz();
  SetzenHintergrundfarbe(liste, farbe);
  if (MeldetAenderungen()) SetzenGeaendert(true);
}

void Blattfenster::Geaendert() {
  if (MeldetAenderungen()) SetzenGeaendert(true);
}

// --- Categories, material, number, player count ---------------------------------

void Blattfenster::cmbGruKat_Click() {
  SetzenEinzelmarke(picGpKat, arrGruKat, cmbGruKat->listIndex(), 8);
  Nachher(cmbGruKat, kGelb);
}

void Blattfenster::cmbMatKat_Click() {
  const int r = cmbMatKat->listIndex();
  if (r >= 0 && r <= 15) {
    SetzenEinzelmarke(picMatKat, arrMatKat, r, 15);
    // Outside a file load the number starts with the material's code.
    if (!blnLaden) {
      txtNr->setText(Nummernpraefix(r));
      SetzenHintergrundfarbe(txtNr, kRot);
      lblNrAnpassen->show();
    }
  }
  strMaterialname = cmbMatKat->text();
  Nachher(cmbMatKat, kGelb);
}

void Blattfenster::txtNr_Change() {
  strSpielnummer = txtNr->text();
  const bool vollstaendig = strSpielnummer.size() >= 7;
  SetzenHintergrundfarbe(txtNr, vollstaendig ? kGrau : kRot);
  SetzenSchriftfarbe(txtNr, vollstaendig ? kSchwarz : kWeiss);
  lblNrAnpassen->setVisible(!vollstaendig);
  Geaendert();
}

void Blattfenster::cmbSpielerzahl_Click() {
  strSpielerzahl = cmbSpielerzahl->text();
  intSpielerzahl = static_cast<Integer>(cmbSpielerzahl->listIndex());
  Nachher(cmbSpielerzahl, kGelb);
}

void Blattfenster::cmbMaterial_LostFocus() {
  if (MeldetAenderungen()) ErstellenDatensatz();
}

// --- Kind of game and the coloured background ------------------------------------

void Blattfenster::cmbSpieleart_Click() {
  ResumeNext weiter;
  int r = -1;
  weiter([&] { r = cmbSpieleart->listIndex(); });
  weiter([&] {
    if (r > 0) chkHintergrund->show();
    else if (r == 0) chkHintergrund->hide();
  });
  weiter([&] { intSpieleart = static_cast<Integer>(r); });
  weiter([&] { SetzenKartenlayout(*this); });
  for (int i = 1; i <= 7; ++i) weiter([&] { Markenbild(picSpieleart, i)->hide(); });
  if (r > 0) weiter([&] { Markenbild(picSpieleart, r)->show(); });
  if (MeldetAenderungen()) weiter([] { ErstellenDatensatz(); });
  weiter([&] { SetzenHintergrundfarbe(cmbSpieleart, kGelb); });
  if (MeldetAenderungen()) weiter([] { SetzenGeaendert(true); });
}

void Blattfenster::chkHintergrund_Click() {
  const int wert = chkHintergrund->value();
  vHintergrund = wert == 1;
  // Greyed only until its first change: then a click ticks or unticks.
  if (wert != 2) chkHintergrund->setTristate(false);
  SetzenSpieleartfarbe();
  // A layout picture that cannot be loaded leaves the card as it shows.
  tryRun([&] { SetzenKartenlayout(*this); });
}

void Blattfenster::chkHintergrund_MouseMove() { SetzenHintergrundTipp(chkHintergrund); }

// --- Pictograms --------------------------------------------------------------------

void Blattfenster::cmbForm1_Click() { WaehlenPiktogramm(*this, PiktogrammlisteFuer(W::Form1)); }
void Blattfenster::cmbForm2_Click() { WaehlenPiktogramm(*this, PiktogrammlisteFuer(W::Form2)); }
void Blattfenster::cmbOrt1_Click() { WaehlenPiktogramm(*this, PiktogrammlisteFuer(W::Ort1)); }
void Blattfenster::cmbOrt2_Click() { WaehlenPiktogramm(*this, PiktogrammlisteFuer(W::Ort2)); }
void Blattfenster::cmbWann1_Click() { WaehlenPiktogramm(*this, PiktogrammlisteFuer(W::Wann1)); }
void Blattfenster::cmbWann2_Click() { WaehlenPiktogramm(*this, PiktogrammlisteFuer(W::Wann2)); }
void Blattfenster::cmbCharacter1_Click() { WaehlenPiktogramm(*this, PiktogrammlisteFuer(W::Character1)); }
void Blattfenster::cmbCharacter2_Click() { WaehlenPiktogramm(*this, PiktogrammlisteFuer(W::Character2)); }

// --- Participation, group size and special marks ------------------------------------

void Blattfenster::cmbBeteiligung_Click() {
  WaehlenGruppenmarke(picBeteiligungHell, picBeteiligung, arrBeteiligung, cmbBeteiligung->listIndex());
  Nachher(cmbBeteiligung, kBeteiligungsfarbe);
}

void Blattfenster::cmbAnzahl_Click() {
  WaehlenGruppenmarke(picAnzahlHell, picAnzahl, arrAnzahl, cmbAnzahl->listIndex());
  Nachher(cmbAnzahl, kAnzahlfarbe);
}

void Blattfenster::cmbSpezial_Click() {
  WaehlenEinzelmarke(picSpezial, arrSpezial, cmbSpezial->listIndex(), 2);
  Nachher(cmbSpezial, kSpezialfarbe);
}

// --- Print format options -------------------------------------------------------------

void Blattfenster::cmbAusgabegroesse_Click() {
  strAusgabegroesse = QString::number(cmbAusgabegroesse->listIndex());
  const double g = Ausgabegroesse(cmbAusgabegroesse->text());
  sngAusgabegroesse = static_cast<float>(g);
  // No card size chosen: the scale stays.
  if (optA5->value()) {
    sngAusgabefaktor = static_cast<float>(g * kFaktorA5);
  } else if (optA6->value()) {
    blnA6 = true;
    sngAusgabefaktor = static_cast<float>(g);
  } else if (optA7->value()) {
    blnA7 = true;
    sngAusgabefaktor = static_cast<float>(g * kFaktorA7);
  }
  BerechnenKartenmasse(lblGroesse);
  SetzenGeaendert(true);
}

void Blattfenster::optA7_Click() {
  blnA7 = true;
  if (chkLaminieren) chkLaminieren->setEnabled(true);
  sngAusgabefaktor = static_cast<float>(double(sngAusgabegroesse) * kFaktorA7);
  BerechnenKartenmasse(lblGroesse);
  SetzenGeaendert(true);
}

void Blattfenster::optA6_Click() {
  blnA6 = true;
  if (chkLaminieren) {
    chkLaminieren->setEnabled(false);
    chkLaminieren->setValue(0);
  }
  sngAusgabefaktor = sngAusgabegroesse;
  BerechnenKartenmasse(lblGroesse);
  SetzenGeaendert(true);
}

void Blattfenster::optA5_Click() {
  blnA5 = true;
  if (chkLaminieren) {
    chkLaminieren->setEnabled(false);
    chkLaminieren->setValue(0);
  }
  sngAusgabefaktor = static_cast<float>(double(sngAusgabegroesse) * kFaktorA5);
  BerechnenKartenmasse(lblGroesse);
  SetzenGeaendert(true);
}

void Blattfenster::optA4Hoch_Click() {
  blnA4Hoch = true;
  sngBlattBreite = 210;
  sngBlattHoehe = 297;
  Geaendert();
}

void Blattfenster::optA4Quer_Click() {
  optA5->setEnabled(false);
  optVier->setText(QStringLiteral("4 * auf A4 quer"));
  blnA4Quer = true;
  sngBlattBreite = 297;
  sngBlattHoehe = 210;
  // The output size of the landscape sheet, also when its row shows
  // already: the four-card print relies on this window's scale.
  WaehlenZeile(cmbAusgabegroesse, kZeileQuer);
}

void Blattfenster::optA3Quer_Click() {
  optA5->setEnabled(true);
  optVier->setText(QStringLiteral("4 * auf A3 quer"));
  blnA3Quer = true;
  sngBlattBreite = 420;
  sngBlattHoehe = 297;
  Geaendert();
}

void Blattfenster::Position(bool& flag, const char* position, QLabel* vorschau, VbOptionButton* blatt) {
  flag = true;
  strPosition = QLatin1String(position);
  for (QLabel* bild : {imgOben, imgOundU, imgUnten, imgA4quer}) bild->setVisible(bild == vorschau);
  blatt->setValue(true);
}

void Blattfenster::optOben_Click() {
  Position(blnOben, "oben", imgOben, optA4Hoch);
  Geaendert();
}

void Blattfenster::optBeide_Click() {
  Position(blnBeide, "beide", imgOundU, optA4Hoch);
  Geaendert();
}

void Blattfenster::optUnten_Click() {
  Position(blnUnten, "unten", imgUnten, optA4Hoch);
  Geaendert();
}

void Blattfenster::optVier_Click() {
  Position(blnVier, "vier", imgA4quer, optA4Quer);
  if (MeldetAenderungen()) SetzenGeaendert(true);
  else chkAbstand->setEnabled(true);
}

void Blattfenster::chkAbstand_Click() {
  if (chkAbstand->value() == 1) {
    cmbAusgabegroesse->setListIndex(kZeileAbstand);
    ZeigenMeldung(0, 1,
                  QStringLiteral("Ich habe die Ausgabegröße auf 97% eingestellt,") + kCrLf +
                      QStringLiteral("damit alles aufs Blatt passt.") + kCrLf +
                      QStringLiteral("(Du kannst sie anschließend auch wieder ändern.)"),
                  5, QStringLiteral("Danke für den Hinweis."));
  } else {
    cmbAusgabegroesse->setListIndex(kZeileVoll);
  }
}

void Blattfenster::chkLaminieren_Click() {
  // Only the text shows the laminating size; the size in force stays.
  if (chkLaminieren->value() == 1) cmbAusgabegroesse->setText(QStringLiteral("90,6 %"));
}
