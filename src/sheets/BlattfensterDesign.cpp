// The design of the four sheet windows: every control with its place in
// twips, caption, text, tool tip, colours and start state, in the order in
// which they lie on each other (later rows on top). The four windows are
// one design; what differs between them is told where it is laid out.

#include "sheets/Blattfenster.h"

namespace {

using S = Steuerart;

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

Kartenfensterdesign Entwerfen(int k) {
  const QColor gelb = rgb(255, 255, 192), blau = rgb(192, 192, 255), orange = rgb(255, 224, 192),
               gruen = rgb(192, 255, 192), rosa = rgb(255, 192, 192), lila = rgb(255, 192, 255),
               grau = rgb(224, 224, 224), weiss = rgb(255, 255, 255);
  const QColor markenfarbe[8] = {rgb(255, 0, 0),   rgb(255, 0, 0),   rgb(255, 255, 0), rgb(0, 192, 192),
                                 rgb(0, 0, 255),   rgb(255, 128, 0), rgb(0, 255, 0),   rgb(128, 128, 128)};
  const char* const spieleart[8] = {"", " Bewegungsspiele ", " Geschicklichkeitsspiele ", " Konzentrationsspiele ",
                                    " Aufteilungs- und Kennenlernspiele ", " Quizspiele ",
                                    " Dorf- und Geländespiele ", " sonstige Spiele "};
  const QString blattTip = QStringLiteral(" Auf dieses Blattformat wird gedruckt ");

  // Windows 1 and 4 draw the print options in the colours of their
  // groups; 2 and 3 in the default colour, with a taller sheet frame that
  // shows A3 landscape.
  const bool farbig = k == 1 || k == 4;
  const bool hoheOptionen = k == 2 || k == 3;
  const QColor groesseFarbe = farbig ? rgb(128, 0, 0) : QColor();
  const QColor blattFarbe = farbig ? rgb(0, 0, 192) : QColor();
  const QColor druckFarbe = farbig ? rgb(128, 64, 0) : QColor();
  const QColor ausgabeFarbe = farbig ? rgb(0, 128, 0) : QColor();
  const QColor etikettFarbe = k == 1 ? rgb(0, 128, 0) : QColor();

  Kartenfensterdesign d;
  auto zeile = [&d](Gestaltung g) { d.append(std::move(g)); };

  // The card picture at the bottom of everything.
  zeile({"imgKarteikarte", S::Bild, "", 60, 60, 10620, 7725});

  // The print options along the lower edge of the card.
  zeile({"fraKarteiFormat", S::Rahmen, "", 825, 6270, 2595, 600, "Karteikartenformat > DIN ...", {}, {}, groesseFarbe});
  const int kartenOben = hoheOptionen ? 240 : 270, kartenHoch = hoheOptionen ? 300 : 225;
  zeile({"optA7", S::Option, "fraKarteiFormat", 120, kartenOben, 750, kartenHoch, ".. A7",
         " Größe der Karteikarte : DIN A7 ", {}, groesseFarbe});
  zeile({"optA6", S::Option, "fraKarteiFormat", 960, kartenOben, 750, kartenHoch, ".. A6",
         " Größe der Karteikarte : DIN A6 ", {}, groesseFarbe, Gewaehlt});
  zeile({"optA5", S::Option, "fraKarteiFormat", 1800, kartenOben, 720, kartenHoch, ".. A5",
         " Größe der Karteikarte : DIN A5 ", {}, groesseFarbe});

  zeile({"fraKarteikartengroesse", S::Rahmen, "", 825, 6930, 2595, 735, "Größe der einzelnen Karteikarte", {}, {},
         ausgabeFarbe});
  zeile({"cmbAusgabegroesse", S::Kombi, "fraKarteikartengroesse", 120, 285, 795, 315, "100 %",
         " Größe der Karteikarte in % bezogen auf das Format ", rosa});
  zeile({"lblGroesse", S::Beschriftung, "fraKarteikartengroesse", 960, 330, 1560, 195, "Größe", {}, {}, etikettFarbe});
  if (k == 1)
    zeile({"chkLaminieren", S::Kontrollkaestchen, "fraKarteikartengroesse", 960, 510, 1560, 195, "zum Laminieren", {},
           {}, {}, Gesperrt});

  zeile({"fraFormat", S::Rahmen, "", 3540, 6270, 1635, hoheOptionen ? 1395 : 825, "Blattformat", {}, {}, blattFarbe});
  if (hoheOptionen) {
    zeile({"optA4Hoch", S::Option, "fraFormat", 180, 240, 1320, 375, "DIN A4 hoch", blattTip, {}, {},
           Gesperrt | Gewaehlt});
    zeile({"optA4Quer", S::Option, "fraFormat", 180, 600, 1320, 375, "DIN A4 quer", blattTip});
    zeile({"optA3Quer", S::Option, "fraFormat", 180, 960, 1320, 375, "DIN A3 quer", blattTip});
  } else {
    zeile({"optA4Hoch", S::Option, "fraFormat", 180, 270, 1320, 225, "DIN A4 hoch", blattTip, {}, blattFarbe,
           Gesperrt | Gewaehlt});
    zeile({"optA4Quer", S::Option, "fraFormat", 180, 525, 1320, 225, "DIN A4 quer", blattTip, {}, blattFarbe});
    zeile({"optA3Quer", S::Option, "fraFormat", 540, k == 1 ? 360 : 300, 1320, 375, "DIN A3 quer", blattTip, {},
           blattFarbe, Versteckt});
  }

  switch (k) {
    case 2: zeile({"fraAbstand", S::Rahmen, "", 2760, 7080, 1455, 555, "Frame1"}); break;
    case 3: zeile({"fraAbstand", S::Rahmen, "", 3000, 7020, 1095, 555, "Frame1"}); break;
    default: zeile({"fraAbstand", S::Rahmen, "", 3540, 7125, 1635, 545, "Abstand"}); break;
  }
  zeile({"chkAbstand", S::Kontrollkaestchen, "fraAbstand", 180, 240, 1410, 195, "Druckabstand",
         k == 4 ? QString() : QStringLiteral(" 4 mm Abstand zwischen den Tumbolinkarten "), {}, {}, Gesperrt});

  zeile({"fraAusdrucke", S::Rahmen, "", 5280, 6270, 2715, 1395, "Karteikartenausdrucke", {}, {}, druckFarbe});
  zeile({"imgOben", S::Bild, "fraAusdrucke", 180, 270, 765, 1005, {}, {}, {}, {}, 0, 0, "imgOben"});
  zeile({"imgOundU", S::Bild, "fraAusdrucke", -240, 780, 765, 1005, {}, {}, {}, {}, Versteckt, 0, "imgOundU"});
  zeile({"imgUnten", S::Bild, "fraAusdrucke", 420, 780, 765, 1005, {}, {}, {}, {}, Versteckt, 0, "imgUnten"});
  zeile({"imgA4quer", S::Bild, "fraAusdrucke", 900, 780, 1005, 1005, {}, {}, {}, {}, Versteckt, 0, "imgA4quer"});
  zeile({"optOben", S::Option, "fraAusdrucke", 1230, 270, 720, 225, "oben",
         " 1 Karteikarte im gewählten Format im oberen Blattbereich ", {}, druckFarbe, Gesperrt});
  zeile({"optBeide", S::Option, "fraAusdrucke", 1230, 525, 1410, 225, "oben + unten",
         " 2 gleiche Karteikarten im gewählten Format untereinander ", {}, druckFarbe, Gesperrt});
  zeile({"optUnten", S::Option, "fraAusdrucke", 1230, 780, 780, 225, "unten",
         " 1 Karteikarte im gewählten Format im unteren Blattbereich ", {}, druckFarbe, Gesperrt});
  zeile({"optVier", S::Option, "fraAusdrucke", 1230, 1035, 1440, 225, "4 * auf A4 quer",
         " 4 Karteikarten im gewählten Format neben- und untereinander ", {}, druckFarbe});

  // The cover over the print options: in window 1 below the client area,
  // never seen; in windows 2 to 4 over the four frames, with the button
  // that brings window 1 to the front.
  if (k == 1) {
    zeile({"picDruckverdeck", S::Bildfeld, "", 1500, 7980, 495, 735, {}, {}, grau});
    zeile({"lblDruckverdeck", S::Beschriftung, "picDruckverdeck", 60, 120, 375, 315});
  } else {
    zeile({"picDruckverdeck", S::Bildfeld, "", 825, 6300, 7170, 1365});
    zeile({"cmdKarte1", S::Knopf, "picDruckverdeck", 15, 420, 6975, 315,
           "Druckoptionen auf Tumbolinkarte Nr. 1 einstellen !"});
  }

  // The rows of the card: labels, pictograms and fields.
  zeile({"lblSpieler", S::Beschriftung, "", 870, 1935, 750, 255, "Spieler"});
  zeile({"Label3", S::Beschriftung, "", 1620, 1935, 195, 195, ":"});
  zeile({"lblMaterial", S::Beschriftung, "", 855, 2700, 750, 255, "Material"});
  zeile({"Label2", S::Beschriftung, "", 1620, 2700, 195, 195, ":"});
  zeile({"lblSpielregel", S::Beschriftung, "", 855, 3390, 750, 255, "Spielregel"});
  zeile({"Label1", S::Beschriftung, "", 1620, 3390, 195, 195, ":"});

  struct Piktogrammplatz {
    const char* feld;
    const char* bild;
    int links, oben;
    const char* tip;
  };
  const Piktogrammplatz piktogramme[] = {
      {"picForm1", "imgForm1", 960, 930, " 1. Auswahl : äußere Form des Spiels "},
      {"picForm2", "imgForm2", 1860, 930, " 2. Auswahl : äußere Form des Spiels "},
      {"picOrt2", "imgOrt2", 8040, 930, " 2. Auswahl : Ort des Spiels "},
      {"picOrt1", "imgOrt1", 8940, 930, " 1. Auswahl : Ort des Spiels "},
      {"picWann2", "imgWann2", 8040, 1695, " 2. Auswahl : Zeitpunkt des Spiels "},
      {"picWann1", "imgWann1", 8940, 1695, " 1. Auswahl : Zeitpunkt des Spiels "},
      {"picCharacter2", "imgCharacter2", 8040, 2460, " 2. Auswahl : Character des Spiels "},
      {"picCharacter1", "imgCharacter1", 8940, 2460, " 1. Auswahl : Character des Spiels "},
  };
  for (const auto& p : piktogramme) {
    zeile({p.feld, S::Bildfeld, "", p.links, p.oben, 675, 675, {}, {}, weiss, {}, Rand});
    zeile({p.bild, S::Bild, p.feld, 30, 30, 555, 555, {}, p.tip});
  }

  zeile({"txtTitel", S::Textfeld, "", 2835, 1065, 4905, 420, "Titel", " kurzer \"griffiger\" Name für das Spiel ", gelb,
         rgb(0, 0, 192), Zentriert | Fett | Verriegelt, 12});
  zeile({"cmbSpielerzahl", S::Kombi, "", 1860, 1890, 5880, 315, "Spieler", " Wie viele Spieler sind erforderlich? ",
         gelb, {}, Verriegelt});
  zeile({"cmbMaterial", S::Kombi, "", 1860, 2655, 5895, 315, "Material", {}, lila});
  zeile({"lblNrAnpassen", S::Beschriftung, "", 4110, 3390, 4515, 195,
         "Achtung! - Spielenummer muss angepasst werden! »", {}, {}, rgb(192, 0, 0),
         Versteckt | Rechtsbuendig | Fett});
  zeile({"txtNr", S::Textfeld, "", 8700, 3345, 1035, 285, "Nr.", " Kennnummer des Spiels (z.B. \"M 03-11\") ", grau,
         rgb(128, 0, 0), Fett | Verriegelt, 0, {}, 8});
  {
    Gestaltung regel{"txtSpielregel", S::Textbereich, "", 840, 3675, 8895, 2490, {}, " Spielregel ", grau,
                     {}, Verriegelt};
    regel.punkte = 9;
    zeile(regel);
  }

  // The classification selectors of the top band and the background box.
  zeile({"cmbGruKat", S::Kombi, "", 240, 450, 4636, 315, "gruppenpädagogische Kategorie",
         " gruppenpädagogische Kategorie ", gelb, {}, Verriegelt});
  zeile({"cmbMatKat", S::Kombi, "", 4935, 450, 2580, 315, "Material", " Material ", gelb, {}, Verriegelt});
  zeile({"cmbSpieleart", S::Kombi, "", 7575, 450, 2925, 315, "Spieleart", " Spieleart ", gelb, {}, Verriegelt});
  zeile({"chkHintergrund", S::Kontrollkaestchen, "", 9135, 90, 1515, 255, "mit Hintergrund",
         " Karteikarte mit farbigem Hintergrund drucken ", {}, {}, Versteckt | Grau});

  // The templates of the mark pictures, hidden; the Load makes the marks
  // from them.
  zeile({"picGpKat(0)", S::Bildfeld, "", 855, 90, 375, 210, {}, {}, {}, {}, Versteckt, 0, "picGpKat"});
  zeile({"picMatKat(0)", S::Bildfeld, "", 4095, 90, 285, 210, {}, {}, rgb(128, 128, 0), {}, Versteckt, 0, "picMatKat"});
  for (int i = 0; i <= 7; ++i) {
    const bool vorlage = i == 0;
    zeile({QStringLiteral("picSpieleart(%1)").arg(i), S::Bildfeld, "", vorlage ? 8715 : 5520 + 420 * (i - 1),
           vorlage ? 90 : 180, 375, 210, {}, QString::fromUtf8(spieleart[i]), markenfarbe[i], {}, Versteckt, 0,
           QStringLiteral("picSpieleart%1").arg(i)});
  }
  zeile({"picBeteiligungHell(0)", S::Bildfeld, "", k == 4 ? 10140 : 10200, 900, 210, 465, {}, " Beteiligung ",
         rgb(255, 0, 0), {}, Versteckt, 0, "picBeteiligungHell"});
  zeile({"picBeteiligung(0)", S::Bildfeld, "", 10440, 900, 210, 465, {}, " Beteiligung ", rgb(255, 0, 0), {},
         Versteckt, 0, "picBeteiligung"});
  zeile({"picAnzahlHell(0)", S::Bildfeld, "", 10200, 3300, 210, 465, {}, {}, {}, {}, Versteckt, 0, "picAnzahlHell"});
  zeile({"picAnzahl(0)", S::Bildfeld, "", 10440, 3300, 210, 465, {}, {}, {}, {}, Versteckt, 0, "picAnzahl"});
  zeile({"picSpezial(0)", S::Bildfeld, "", 10440, 5700, 210, 465, {}, {}, {}, {}, Versteckt, 0, "picSpezial"});

  // Participation, group size and special marks.
  zeile({"cmbBeteiligung", S::Kombi, "", 8100, 6355, 1635, 315, "Beteiligung", " Beteiligung der Spieler ", rosa, {},
         Verriegelt});
  zeile({"cmbAnzahl", S::Kombi, "", 8100, 6720, 1635, 315, "Anzahl", " Anzahl der beteiligten Spieler ", blau, {},
         Verriegelt});
  zeile({"cmbSpezial", S::Kombi, "", 8100, 7080, 1635, 315, "Spezial", " Spezialeinteilung ", gruen, {}, Verriegelt});
  zeile({"chkStandard", S::Kontrollkaestchen, "", 8100, 7470, 2295, 195, "Standardeinstellungen", {}, {},
         rgb(0, 128, 0), Versteckt});

  // The pictogram selectors: hidden in window 1, under the game list in
  // the others; the "(links)" lists lie 120 twips left of the others.
  struct Piktogrammliste {
    const char* name;
    int oben;
    bool links;
    const char* text;
    const char* tip;
    QColor farbe;
  };
  const Piktogrammliste listen[] = {
      {"cmbForm1", 60, true, "Form (links)", " 1. Auswahl der äußeren Form des Spiels (links) ", blau},
      {"cmbForm2", 405, false, "Form (rechts)", " 2. Auswahl der äußeren Form des Spiels (rechts) ", blau},
      {"cmbOrt1", 825, false, "Ort (rechts)", " 1. Auswahl des Spielortes (rechts) ", orange},
      {"cmbOrt2", 1170, true, "Ort (links)", " 2. Auswahl des Spielortes (links) ", orange},
      {"cmbWann1", 1590, false, "Wann (rechts)", " 1. Auswahl Zeitpunkt des Spiels (rechts) ", gruen},
      {"cmbWann2", 1935, true, "Wann (links)", " 2. Auswahl Zeitpunkt des Spiels (links) ", gruen},
      {"cmbCharacter1", 2355, false, "Spielcharacter (rechts)", " 1. Auswahl Character des Spiels (rechts) ", rosa},
      {"cmbCharacter2", 2700, true, "Spielcharacter (links)", " 2. Auswahl Character des Spiels (links) ", rosa},
  };
  for (const auto& l : listen) {
    if (k == 1)
      zeile({l.name, S::Kombi, "", 10800, l.oben, 2580, 315, l.text, l.tip, l.farbe, {}, Versteckt});
    else
      zeile({l.name, S::Kombi, "", l.links ? 10920 : 11040, l.oben, 2460, 315, l.text, l.tip, l.farbe});
  }

  zeile({"lstSpiele", S::Listenfeld, "", 10740, 60, 2940, 7275, {},
         " Spieleliste - mit Linksklick entsprechende Tumbolin laden ", gruen});
  zeile({"cmdSchliessen", S::Knopf, "", 10740, 7410, 2940, 375, {}, " 4 Tumbolinkarten schließen "});
  return d;
}

}  // namespace

const Kartenfensterdesign& BlattfensterDesign(int k) {
  static const Kartenfensterdesign design[4] = {Entwerfen(1), Entwerfen(2), Entwerfen(3), Entwerfen(4)};
  if (k < 1 || k > 4) k = 1;
  return design[k - 1];
}
