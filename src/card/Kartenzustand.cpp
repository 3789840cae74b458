/*
 * Keeps the current card's changed flag and the toolbar state that shows it, and checks the
 * required fields of a card window. Marking a card unchanged copies Karte into KarteOhneAenderung;
 * VomBenutzerGeaendert later compares against that copy. The Pflichtfelder table drives
 * MarkierenFehlendeAngaben. For each entry, Feldtext reads the field, FehltAngabe judges it, and
 * Feldelement gives the widget to paint.
 */
#include "card/Kartenzustand.h"

#include "card/Karteikartensatz.h"
#include "card/Kartenfenster.h"
#include "card/Kartenkontext.h"
#include "frame/Befehle.h"
#include "platform/vberror.h"
#include "shared/Variablen.h"

using namespace platform;

void SetzenGeaendert(const QVariant& vGeaendert) {
  // The save commands save the designer's card: a sheet window's card,
  // which is never saved, leaves them as they are.
  const bool designer = AktivesKartenfenster() == 0;
  Befehle& befehle = Befehle::instanz();
  if (designer) {
    befehle.setzenKnopf(6, true);
    befehle.setzenEintrag(Menue::Datei, 6, true);
  }
  // A new card returns here: Save is enabled, but the flag, the saved copy and the button picture
  // stay as they are.
  if (blnNeuAnlage) return;
  // True, also as the number -1 that True is in memory.
  bool wahr = false;
  if (vGeaendert.typeId() == QMetaType::Bool) wahr = vGeaendert.toBool();
  else if (vGeaendert.canConvert<double>() && vGeaendert.typeId() != QMetaType::QString) wahr = vGeaendert.toDouble() == -1;
  blnGeaendert = wahr;
  // The copy taken here is what VomBenutzerGeaendert compares later edits against.
  if (!wahr) MerkenKarteOhneAenderung();
  if (designer) befehle.setzenKnopfbild(6, wahr ? kBildSpeichernRot : kBildSpeichernBlau);
}

void MerkenKarteOhneAenderung() { KarteOhneAenderung = Karte; }

// Both conditions are needed: a card that was flagged changed but edited back to the saved copy
// does not count as changed.
bool VomBenutzerGeaendert() { return blnGeaendert && Karte != KarteOhneAenderung; }

const QList<Pflichtfeld>& Pflichtfelder() {
  // The designer writes its own prompts into the first choices when it
  // opens and when it is cleared; they mean "nothing chosen" just as the
  // check texts (the sheet windows' prompts) do.
  static const QList<Pflichtfeld> felder = {
      {"cmbGruKat", &Kartenfenster::cmbGruKat, QStringLiteral("gruppenpädagogische Kategorie"), {}},
      {"cmbMatKat", &Kartenfenster::cmbMatKat, QStringLiteral("Material"), {}},
      {"cmbSpieleart", &Kartenfenster::cmbSpieleart, QStringLiteral("Spieleart"), {}},
      {"cmbForm1", &Kartenfenster::cmbForm1, QStringLiteral("Form (links)"),
       {QStringLiteral("Form des Spieles (1. Wahl)"), QStringLiteral("Form (1. Wahl)")}},
      {"txtTitel", &Kartenfenster::txtTitel, QStringLiteral("Titel"), {}},
      {"cmbOrt1", &Kartenfenster::cmbOrt1, QStringLiteral("Ort (rechts)"),
       {QStringLiteral("Ort des Spieles (1. Wahl)"), QStringLiteral("Ort (1. Wahl)")}},
      {"cmbSpielerzahl", &Kartenfenster::cmbSpielerzahl, QStringLiteral("Spieler"), {}},
      {"cmbWann1", &Kartenfenster::cmbWann1, QStringLiteral("Wann (rechts)"),
       {QStringLiteral("Wann und wie (1. Wahl)"), QStringLiteral("Wann (1. Wahl)")}},
      {"cmbMaterial", &Kartenfenster::cmbMaterial, QStringLiteral("Material"), {}},
      {"cmbCharacter1", &Kartenfenster::cmbCharacter1, QStringLiteral("Spielcharacter (rechts)"),
       {QStringLiteral("Spielcharacter (1. Wahl)")}},
      {"txtSpielregel", &Kartenfenster::txtSpielregel, QStringLiteral("Spielregel"), {}},
      {"cmbBeteiligung", &Kartenfenster::cmbBeteiligung, QStringLiteral("Beteiligung"), {}},
      {"cmbAnzahl", &Kartenfenster::cmbAnzahl, QStringLiteral("Anzahl"), {}},
  };
  // The table is a function-local static, built once on the first call. Two entries share the
  // check text "Material".
  return felder;
}

bool FehltAngabe(const Pflichtfeld& feld, const QString& text) {
  // The comparison is exact and case-sensitive; text with surrounding spaces or a different case
  // counts as filled.
  return text.isEmpty() || text == feld.pruefText || feld.eingabeaufforderungen.contains(text);
}

QWidget* Feldelement(const Kartenfenster& frm, const Pflichtfeld& feld) {
  // std::visit applies whichever member pointer the variant holds. The result is returned as a
  // QWidget*, and a null control raises ObjectRequired.
  QWidget* w = std::visit([&](auto zeiger) -> QWidget* { return frm.*zeiger; }, feld.feld);
  if (!w) raiseError(err::ObjectRequired);
  return w;
}

QString Feldtext(const Kartenfenster& frm, const Pflichtfeld& feld) {
  return std::visit(
      [&](auto zeiger) -> QString {
        auto* w = frm.*zeiger;
        if (!w) raiseError(err::ObjectRequired);
        return w->text();
      },
      feld.feld);
}

void MarkierenFehlendeAngaben(Kartenfenster& frm) {
  // The count is reset first. An error raised partway through leaves it partial, with the earlier
  // missing fields already painted.
  intFehlendeAngaben = 0;
  for (const Pflichtfeld& feld : Pflichtfelder()) {
    if (!FehltAngabe(feld, Feldtext(frm, feld))) continue;
    SetzenHintergrundfarbe(Feldelement(frm, feld), QColor(255, 0, 0));
    ++intFehlendeAngaben;
  }
}
