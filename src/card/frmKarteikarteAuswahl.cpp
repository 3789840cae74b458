// The designer's classification selectors: categories and material
// categories with their marks and the card-number proposal, the material
// text and its suggestions, the game type with its colours, the eight
// pictogram lists with what they preset, the participation, group-size and
// special marks, and the player count with its rules.

#include "card/Auswahlregeln.h"
#include "card/Karteikarte.h"
#include "card/Karteikartensatz.h"
#include "card/Kartenlayout.h"
#include "card/Kartenzustand.h"
#include "card/frmKarteikarte.h"
#include "frame/Global.h"
#include "games/Datensatz.h"
#include "platform/vberror.h"
#include "shared/Variablen.h"

#include <QLabel>

using namespace platform;

namespace {

const QColor kGelb(255, 255, 191);
const QColor kRot(255, 0, 0);
const QColor kLila(255, 191, 255);
const QColor kBeteiligungsfarbe(255, 191, 191);
const QColor kAnzahlfarbe(191, 191, 255);
const QColor kSpezialfarbe(191, 255, 191);

// The marks of a column of four groups: element 2g-1 the conditional
// mark (the light picture), 2g the full mark of group g.
QLabel* Gruppenbild(const QVector<QLabel*>& hell, const QVector<QLabel*>& voll, int element) {
  return element % 2 == 1 ? Markenbild(hell, (element + 1) / 2) : Markenbild(voll, element / 2);
}
// Empties a list, its text too, and fills it with new rows; no row is
// selected afterwards and no handler runs.
void Neufuellen(VbComboBox* cmb, const QStringList& zeilen) {
  if (!cmb) raiseError(err::ObjectRequired);
  {
    const QSignalBlocker sperre(cmb);
    cmb->clear();
    if (cmb->isEditable()) cmb->setEditText(QString());
  }
  AnfuegenZeilen(cmb, zeilen);
}

}  // namespace

// --- Categories and material categories --------------------------------------

void frmKarteikarte::cmbGruKat_Click() {
  WaehlenEinzelmarke(picGpKat, arrGruKat, cmbGruKat->listIndex(), 8);
  ErstellenDatensatz();
  SetzenHintergrundfarbe(cmbGruKat, kGelb);
  SetzenGeaendert(true);
}

void frmKarteikarte::cmbMatKat_Click() {
  ResumeNext weiter;
  int k = -1;
  weiter([&] { k = cmbMatKat->listIndex(); });

  weiter([&] { WaehlenEinzelmarke(picMatKat, arrMatKat, k, 15); });

  // The card number: the prefix of the material category just marked, or,
  // when a mark went, of the lowest one still marked; "M 00-" for none.
  if (!blnLaden && k >= 0 && k <= 15) {
    bool gezeigt = false;
    if (k > 0) weiter([&] { gezeigt = !Markenbild(picMatKat, k)->isHidden(); });
    int kategorie = gezeigt ? k : 0;
    for (int i = 1; i <= 15 && kategorie == 0; ++i)
      weiter([&] {
        if (!Markenbild(picMatKat, i)->isHidden()) kategorie = i;
      });
    weiter([&] { txtNr->setText(Nummernpraefix(kategorie)); });
    weiter([&] { SetzenHintergrundfarbe(txtNr, kRot); });
    weiter([&] { lblNrAnpassen->show(); });
  }

  weiter([&] { strMaterialname = cmbMatKat->text(); });
  weiter([&] { SetzenListenhoehe(cmbMaterial, 16); });
  if (k >= 1 && k <= 15) weiter([&] { FuellenMaterialvorschlaege(k); });
  weiter([] { ErstellenDatensatz(); });
  weiter([&] { SetzenHintergrundfarbe(cmbMatKat, kGelb); });
  weiter([] { SetzenGeaendert(true); });
}

void frmKarteikarte::FuellenMaterialvorschlaege(int kategorie) {
  const Materialvorschlaege* v = MaterialvorschlaegeFuer(kategorie);
  if (!v) return;  // the list and the text stay
  if (v->listenhoehe) SetzenListenhoehe(cmbMaterial, *v->listenhoehe);
  // The box keeps showing the material text of the card: only its
  // suggestions change, so that what it shows and strMaterial agree.
  const QString text = cmbMaterial->text();
  Neufuellen(cmbMaterial, v->zeilen);
  {
    const QSignalBlocker sperre(cmbMaterial);
    cmbMaterial->setEditText(text);
    cmbMaterial->lineEdit()->home(false);
  }
  if (v->text) cmbMaterial->setText(*v->text);
}

void frmKarteikarte::cmbMaterial_Change() {
  strMaterial = cmbMaterial->text();
  if (!strMaterial.isEmpty()) SetzenHintergrundfarbe(cmbMaterial, kLila);
  SetzenGeaendert(true);
}

void frmKarteikarte::cmbMaterial_Click() { cmbMaterial_Change(); }

// --- Game type ------------------------------------------------------------------

void frmKarteikarte::cmbSpieleart_Click() {
  ResumeNext weiter;
  int k = -1;
  weiter([&] { k = cmbSpieleart->listIndex(); });
  weiter([&] {
    if (k >= 1 && k <= 7) {
      chkHintergrund->show();
      vHintergrund = true;
    } else if (k == 0) {
      chkHintergrund->hide();
    }
  });
  weiter([&] { intSpieleart = static_cast<Integer>(k); });
  // A kind of game switches the coloured background on, and the box shows
  // it: the card prints what the box shows.
  if (k >= 1 && k <= 7) weiter([&] { chkHintergrund->setValue(1); });
  // Every pictogram anew in the colours of the game type.
  weiter([&] { AuffrischenAuswahlkombis(*this); });
  weiter([&] { SetzenKartenlayout(*this); });
  for (int i = 1; i <= 7; ++i) weiter([&] { Markenbild(picSpieleart, i)->hide(); });
  if (k >= 1 && k <= 7) weiter([&] { Markenbild(picSpieleart, k)->show(); });
  weiter([] { ErstellenDatensatz(); });
  weiter([&] { SetzenHintergrundfarbe(cmbSpieleart, kGelb); });
  weiter([] { SetzenGeaendert(true); });
}

void frmKarteikarte::chkHintergrund_MouseMove() { SetzenHintergrundTipp(chkHintergrund); }

// --- Pictograms -------------------------------------------------------------------

void frmKarteikarte::cmbForm1_Click() { WaehlenPiktogramm(Piktogrammwahl::Form1); }
void frmKarteikarte::cmbForm2_Click() { WaehlenPiktogramm(Piktogrammwahl::Form2); }
void frmKarteikarte::cmbOrt1_Click() { WaehlenPiktogramm(Piktogrammwahl::Ort1); }
void frmKarteikarte::cmbOrt2_Click() { WaehlenPiktogramm(Piktogrammwahl::Ort2); }
void frmKarteikarte::cmbWann1_Click() { WaehlenPiktogramm(Piktogrammwahl::Wann1); }
void frmKarteikarte::cmbWann2_Click() { WaehlenPiktogramm(Piktogrammwahl::Wann2); }
void frmKarteikarte::cmbCharacter1_Click() { WaehlenPiktogramm(Piktogrammwahl::Character1); }
void frmKarteikarte::cmbCharacter2_Click() { WaehlenPiktogramm(Piktogrammwahl::Character2); }

void frmKarteikarte::WaehlenPiktogramm(Piktogrammwahl wahl) {
  ::WaehlenPiktogramm(*this, PiktogrammlisteFuer(wahl), [&] { Folgeaktion(wahl); });
}

void frmKarteikarte::Folgeaktion(Piktogrammwahl wahl) {
  ResumeNext weiter;
  switch (wahl) {
    case Piktogrammwahl::Form1: {
      // The player counts that fit the form; no count is chosen afterwards.
      // When the pictograms are only drawn anew, the count shown stays.
      const QString gezeigt = cmbSpielerzahl->text();
      weiter([&] { FuellenSpielerzahl(*this); });
      if (intForm1 == kGruppenwettkampf) {
        weiter([&] { Neufuellen(cmbSpielerzahl, {}); });
        weiter([&] { SetzenListenhoehe(cmbSpielerzahl, 10); });
        weiter([&] { AnfuegenZeilen(cmbSpielerzahl, Spielerzahlliste(kGruppenwettkampf)); });
      }
      if (Auffrischen) weiter([&] {
          const QSignalBlocker sperre(cmbSpielerzahl);
          cmbSpielerzahl->setEditText(gezeigt);
        });
      break;
    }
    case Piktogrammwahl::Form2:
      if (!Auffrischen && intForm2 == kEinzelwettkampf) weiter([&] { cmbSpielerzahl->setListIndex(4); });
      break;
    case Piktogrammwahl::Ort1: {
      const Zeitliste liste = ZeitlisteFuer(intOrt1);
      weiter([&] { Neufuellen(cmbWann2, Zeitzeilen(Zeitliste::Alle)); });
      weiter([&] { Neufuellen(cmbWann1, Zeitzeilen(liste)); });
      if (!Auffrischen) weiter([&] { cmbWann1->setListIndex(Zeitvorgabe(liste)); });
      break;
    }
    case Piktogrammwahl::Ort2: {
      const Zeitliste liste = ZeitlisteFuer(intOrt2);
      weiter([&] { Neufuellen(cmbWann2, Zeitzeilen(liste)); });
      if (!Auffrischen) weiter([&] { cmbWann2->setListIndex(Zeitvorgabe(liste)); });
      break;
    }
    case Piktogrammwahl::Character1:
      if (Auffrischen) break;
      if (intCharacter1 == kStaffelspiel)
        for (int zeile : kStaffelspielBeteiligung) weiter([&] { WaehlenZeile(cmbBeteiligung, zeile); });
      else if (intCharacter1 == kSpannend)
        weiter([&] { cmbCharacter2->setListIndex(kRuhig); });
      break;
    case Piktogrammwahl::Wann1:
    case Piktogrammwahl::Wann2:
    case Piktogrammwahl::Character2:
      break;
  }
}

// --- Participation, group size and special marks; player count ------------------

void frmKarteikarte::cmbBeteiligung_Click() {
  WaehlenGruppenmarke(picBeteiligungHell, picBeteiligung, arrBeteiligung, cmbBeteiligung->listIndex());
  ErstellenDatensatz();
  SetzenHintergrundfarbe(cmbBeteiligung, kBeteiligungsfarbe);
  SetzenGeaendert(true);
}

void frmKarteikarte::cmbAnzahl_Click() {
  WaehlenGruppenmarke(picAnzahlHell, picAnzahl, arrAnzahl, cmbAnzahl->listIndex());
  ErstellenDatensatz();
  SetzenHintergrundfarbe(cmbAnzahl, kAnzahlfarbe);
  SetzenGeaendert(true);
}

void frmKarteikarte::cmbSpezial_Click() {
  WaehlenEinzelmarke(picSpezial, arrSpezial, cmbSpezial->listIndex(), 2);
  ErstellenDatensatz();
  SetzenHintergrundfarbe(cmbSpezial, kSpezialfarbe);
  SetzenGeaendert(true);
}

void frmKarteikarte::cmbSpielerzahl_Click() {
  strSpielerzahl = cmbSpielerzahl->text();
  intSpielerzahl = static_cast<Integer>(cmbSpielerzahl->listIndex());
  // The group size follows from the count alone.
  for (int e = 1; e <= 8; ++e) {
    Gruppenbild(picAnzahlHell, picAnzahl, e)->hide();
    arrAnzahl[static_cast<std::size_t>(e)] = 0;
  }
  // Each row the rule names is chosen so that its handler runs, also a
  // row its list already shows: the marks are then those of the rule.
  if (const Spielerzahlregel* regel = SpielerzahlregelFuer(strSpielerzahl, intForm1)) {
    for (int zeile : regel->anzahlZeilen) WaehlenZeile(cmbAnzahl, zeile);
    for (int zeile : regel->beteiligungZeilen) WaehlenZeile(cmbBeteiligung, zeile);
  }
  ErstellenDatensatz();
  SetzenHintergrundfarbe(cmbSpielerzahl, kGelb);
  SetzenGeaendert(true);
}

void frmKarteikarte::cmbSpielerzahl_Getippt() {
  // A typed count is saved and printed as it stands; its marks stay as they
  // are, the rules follow a pick from the list only.
  strSpielerzahl = cmbSpielerzahl->text();
  intSpielerzahl = -1;
  ErstellenDatensatz();
  SetzenHintergrundfarbe(cmbSpielerzahl, kGelb);
  SetzenGeaendert(true);
}
