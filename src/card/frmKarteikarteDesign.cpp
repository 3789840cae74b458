// The design of the designer window: the rows it shares with the sheet
// windows (Kartenfensterdesign.cpp, which hold the designer's values) and
// the controls only the designer has.

#include "card/Kartenfensterdesign.h"
#include "card/frmKarteikarte.h"
#include "platform/vbnumber.h"

namespace {

using S = Steuerart;

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

Kartenfensterdesign Entwerfen() {
  Kartenfensterentwurf e;

  // The print-option panel under the format frames, tinted with the game
  // type's colour.
  e.nach("imgKarteikarte", {{"picDruckverdeck", S::Bildfeld, "", 780, 6225, 7260, 1485}});

  // The designer also prints one card in the middle of the sheet.
  e.nach("imgOundU",
         {{"imgMitte", S::Bild, "fraAusdrucke", 420, 780, 765, 1005, {}, {}, {}, {}, Versteckt, 0, "imgMitte"}});
  e.nach("imgUnten", {{"imgMitteQuer", S::Bild, "fraAusdrucke", 900, 780, 1005, 765, {}, {}, {}, {}, Versteckt, 0,
                       "imgMitteQuer"}});
  e.nach("optBeide", {{"optMitte", S::Option, "fraAusdrucke", 1230, 690, 1440, 225, "mittig",
                       " 1 Karteikarte im gewählten Format in der Blattmitte ", {}, {}, Gewaehlt}});

  // The buttons that widen and narrow the rule box, and the hint beside
  // them.
  e.nach("txtSpielregel",
         {{"cmdBreit", S::Knopf, "", 300, 4500, 435, 375, {}, " Spielregel breit ", {}, {}, 0, 0, "cmdBreit"},
          {"cmdSchmal", S::Knopf, "", 300, 4980, 435, 375, {}, " Spielregel schmal ", {}, {}, 0, 0, "cmdSchmal"},
          {"lblHinweis", S::Beschriftung, "", 75, 5460, 735, 690, "(Bitte kein \" verwenden!)", {}, {},
           rgb(192, 0, 0), Zentriert | Umbruch, 7}});

  // The card's name tag below the selectors, under the game list.
  e.nach("cmbCharacter2",
         {{"lblTitel1", S::Beschriftung, "", 10800, 4200, 2820, 645,
           "Gib dem Spiel einen kurzen, griffigen Namen - unter ihm wird die Tumbolinkarte gespeichert.", {}, {},
           rgb(0, 0, 192), Zentriert | Umbruch},
          {"lblName", S::Beschriftung, "", 10800, 5040, 2820, 900, "Spieltitel", {}, {}, rgb(0, 0, 127),
           Zentriert | Umbruch | Fett, 11},
          {"lblNr", S::Beschriftung, "", 10800, 6060, 2820, 300, "Spiel-Nr.", {}, {}, rgb(127, 0, 0),
           Zentriert | Fett, 10}});

  // The bottom row: the free card size and the buttons.
  const QString breite = platform::vbFormat(148.5, QStringLiteral("0.0"));
  e.nach({}, {
      {"lblKartenbreite", S::Beschriftung, "", 120, 7920, 1005, 255, "Kartenbreite :"},
      {"txtKartenbreite", S::Textfeld, "", 1140, 7875, 675, 315, breite, {}, {}, {}, Rechtsbuendig},
      {"lblmmBreite", S::Beschriftung, "", 1860, 7920, 300, 255, "mm"},
      {"Label4", S::Beschriftung, "", 2400, 7920, 1005, 255, "Kartenhöhe :"},
      {"txtKartenhoehe", S::Textfeld, "", 3420, 7875, 675, 315, "105", {}, {}, {}, Rechtsbuendig},
      {"lblmmHoehe", S::Beschriftung, "", 4140, 7920, 300, 255, "mm"},
      {"cmdLeeren", S::Knopf, "", 5460, 7860, 2580, 375, {},
       " Formular leeren - alle Einträge gehen verloren (wenn nicht vorher gespeichert wurde) ", {}, {}, 0, 0,
       "cmdLeeren"},
      {"cmdAbbrechen", S::Knopf, "", 8100, 7860, 2580, 375, {},
       " Programmende - alle Einträge gehen verloren (wenn nicht vorher gespeichert wurde) ", {}, {}, 0, 0,
       "cmdAbbrechen"},
      {"cmdListe", S::Knopf, "", 10740, 7860, 2940, 375, {}, " Spieleliste (siehe »Spieledatenbank.txt«) einblenden ",
       {}, {}, 0, 0, "cmdListe"},
      {"cmdListeAus", S::Knopf, "", 10740, 7860, 1440, 375, {}, " Spieleliste ausblenden ", {}, {}, Versteckt, 0,
       "cmdListeAus"},
      {"cmdListeGross", S::Knopf, "", 12240, 7860, 1440, 375, {}, " Spieleliste vergrößern ", {}, {}, Versteckt, 0,
       "cmdListeGross"},
      {"cmdListeKlein", S::Knopf, "", 12240, 7860, 1440, 375, {}, " Spieleliste verkleinern ", {}, {}, Versteckt, 0,
       "cmdListeKlein"},
  });
  return e.design();
}

}  // namespace

const Kartenfensterdesign& DesignerDesign() {
  static const Kartenfensterdesign design = Entwerfen();
  return design;
}
