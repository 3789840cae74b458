// The rows that the designer and the sheet windows share, with the
// designer's values; the windows' own design files state how they differ.

#include "card/Kartenfensterdesign.h"

#include "platform/textfit.h"
#include "platform/twips.h"
#include "print/Kartenmasse.h"

#include <QtGlobal>

namespace {

using S = Steuerart;

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

// The size label's font: 7.5 points, or less where the widest text it
// shows (an A5 card for laminating) would not fit its 1560 twips.
double Groessenpunkte() {
  // Sets up the size text of an A5 card for laminating, which is the widest text the size label
  // shows.
  Kartenmasse a5;
  a5.sngKartenbreite = 216.3f;
  a5.sngKartenhoehe = 148.5f;
  // Finds a pixel size between 0 and the pixel size of the 7.5-point font at which that text fits
  // 1560 twips. The label's font can therefore shrink but never grow past 7.5 points.
  const int pixel = platform::pixelSizeToFit(Fensterschrift(7.5), Groessentext(a5), platform::twipsToPixels(1560), 0,
                                             Fensterschrift(7.5).pixelSize());
  // Turns pixels into points at 96 pixels per inch. For example, 10 pixels give 10 * 72 / 96 = 7.5
  // points.
  return pixel * 72.0 / 96.0;
}

// Builds the designer's own rows. Grunddesign calls this once, so Groessenpunkte is worked out
// only once as well.
Kartenfensterdesign Entwerfen() {
  const QColor gelb = rgb(255, 255, 192), blau = rgb(192, 192, 255), orange = rgb(255, 224, 192),
               gruen = rgb(192, 255, 192), rosa = rgb(255, 192, 192), lila = rgb(255, 192, 255),
               grau = rgb(224, 224, 224), weiss = rgb(255, 255, 255);
  // Entry k is the back colour of game-type mark k, and spieleart[k] is its tool tip. Entry 0
  // belongs to the hidden template, which gets an empty tip.
  const QColor markenfarbe[8] = {rgb(255, 0, 0),   rgb(255, 0, 0),   rgb(255, 255, 0), rgb(0, 192, 192),
                                 rgb(0, 0, 255),   rgb(255, 128, 0), rgb(0, 255, 0),   rgb(128, 128, 128)};
  const char* const spieleart[8] = {"", " Bewegungsspiele ", " Geschicklichkeitsspiele ", " Konzentrationsspiele ",
                                    " Aufteilungs- und Kennenlernspiele ", " Quizspiele ",
                                    " Dorf- und Geländespiele ", " sonstige Spiele "};
  // The three sheet-format options share this one tool tip.
  const QString blattTip = QStringLiteral(" Auf dieses Blattformat wird gedruckt ");

  Kartenfensterdesign d;
  // Braced rows fill Gestaltung in field order: name, kind, container, left, top, width, height,
  // text, tool tip, back colour, text colour, marks, points and picture. Any field left off keeps
  // its default. Rows are appended in the order written. Each frame or picture box comes before
  // the rows that name it as their container.
  auto zeile = [&d](Gestaltung g) { d.append(std::move(g)); };

  // The card picture at the bottom of everything.
  zeile({"imgKarteikarte", S::Bild, "", 60, 60, 10620, 7725, {}, {}, {}, {}, 0, 0, "Karteikartenlayout0"});

  // The print options along the lower edge of the card picture.
  zeile({"fraKarteiFormat", S::Rahmen, "", 825, 6270, 2595, 600, "Karteikartenformat > DIN ...", {}, {},
         rgb(128, 0, 0)});
  // A7 is the card format selected at start.
  zeile({"optA7", S::Option, "fraKarteiFormat", 120, 270, 750, 225, "... A7", " Größe der Karteikarte : DIN A7 ", {},
         {}, Gewaehlt});
  zeile({"optA6", S::Option, "fraKarteiFormat", 960, 270, 750, 225, "... A6", " Größe der Karteikarte : DIN A6 "});
  zeile({"optA5", S::Option, "fraKarteiFormat", 1800, 270, 720, 225, "... A5", " Größe der Karteikarte : DIN A5 "});
  zeile({"fraKarteikartengroesse", S::Rahmen, "", 825, 6930, 2595, 735, "Größe der einzelnen Karteikarte", {}, {},
         rgb(0, 128, 0)});
  // Green back colour and a 7.5-point font, with the text colour left at the default.
  zeile({"cmbAusgabegroesse", S::Kombi, "fraKarteikartengroesse", 120, 285, 795, 315, "100 %",
         " Größe der Karteikarte in % bezogen auf das Format ", gruen, {}, 0, 7.5});
  // Groessenpunkte gives the label a font small enough for its widest text.
  zeile({"lblGroesse", S::Beschriftung, "fraKarteikartengroesse", 960, 300, 1560, 195, "Größe", {}, {},
         rgb(0, 128, 0), 0, Groessenpunkte()});
  // Laminating starts disabled.
  zeile({"chkLaminieren", S::Kontrollkaestchen, "fraKarteikartengroesse", 960, 495, 1560, 210, "zum Laminieren", {},
         {}, {}, Gesperrt});
  zeile({"fraFormat", S::Rahmen, "", 3540, 6270, 1635, 825, "Blattformat", {}, {}, rgb(0, 0, 192)});
  zeile({"optA4Hoch", S::Option, "fraFormat", 180, 270, 1320, 225, "DIN A4 hoch", blattTip});
  zeile({"optA4Quer", S::Option, "fraFormat", 180, 525, 1320, 225, "DIN A4 quer", blattTip, {}, {}, Gewaehlt});
  // A3 landscape starts hidden.
  zeile({"optA3Quer", S::Option, "fraFormat", 540, 360, 1320, 375, "DIN A3 quer", blattTip, {}, {}, Versteckt});
  zeile({"fraAbstand", S::Rahmen, "", 3540, 7125, 1635, 545, "Abstand"});
  zeile({"chkAbstand", S::Kontrollkaestchen, "fraAbstand", 180, 270, 1410, 210, "Druckabstand",
         " 4 mm Abstand zwischen den Tumbolinkarten ", {}, {}, Gesperrt});
  zeile({"fraAusdrucke", S::Rahmen, "", 5280, 6270, 2715, 1395, "Karteikartenausdrucke", {}, {}, rgb(128, 64, 0)});
  zeile({"imgOben", S::Bild, "fraAusdrucke", 180, 270, 765, 1005, {}, {}, {}, {}, 0, 0, "imgOben"});
  zeile({"imgOundU", S::Bild, "fraAusdrucke", -240, 780, 765, 1005, {}, {}, {}, {}, Versteckt, 0, "imgOundU"});
  zeile({"imgUnten", S::Bild, "fraAusdrucke", 420, 780, 765, 1005, {}, {}, {}, {}, Versteckt, 0, "imgUnten"});
  zeile({"imgA4quer", S::Bild, "fraAusdrucke", 900, 780, 1005, 765, {}, {}, {}, {}, Versteckt, 0, "imgA4quer"});
  zeile({"optOben", S::Option, "fraAusdrucke", 1230, 240, 1440, 225, "oben",
         " 1 Karteikarte im gewählten Format im oberen Blattbereich "});
  zeile({"optBeide", S::Option, "fraAusdrucke", 1230, 465, 1440, 225, "oben + unten",
         " 2 gleiche Karteikarten im gewählten Format untereinander "});
  zeile({"optUnten", S::Option, "fraAusdrucke", 1230, 915, 1440, 225, "unten",
         " 1 Karteikarte im gewählten Format im unteren Blattbereich "});
  zeile({"optVier", S::Option, "fraAusdrucke", 1230, 1140, 1440, 225, "4 * auf A4 quer",
         " 4 gleiche Karteikarten im gewählten Format neben- und untereinander "});

  // The rows of the card: labels, pictograms and fields.
  zeile({"lblSpieler", S::Beschriftung, "", 870, 1935, 750, 255, "Spieler"});
  zeile({"Label3", S::Beschriftung, "", 1620, 1935, 195, 195, ":"});
  zeile({"lblMaterial", S::Beschriftung, "", 855, 2700, 750, 255, "Material"});
  zeile({"Label2", S::Beschriftung, "", 1620, 2700, 195, 195, ":"});
  zeile({"lblSpielregel", S::Beschriftung, "", 855, 3390, 750, 255, "Spielregel"});
  zeile({"Label1", S::Beschriftung, "", 1620, 3390, 195, 195, ":"});

  // Each entry names a pictogram's picture box and the image inside it, together with the box's
  // place and the image's tool tip.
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
  // Each place gives two rows: a white, sunken 675-twip picture box, then a 555-twip image 30
  // twips in from the box's corner. The box row has to come first because the image names it as
  // its container.
  for (const auto& p : piktogramme) {
    zeile({p.feld, S::Bildfeld, "", p.links, p.oben, 675, 675, {}, {}, weiss, {}, Rand});
    zeile({p.bild, S::Bild, p.feld, 30, 30, 555, 555, {}, p.tip});
  }

  // Yellow back, dark-blue text, centred and bold at 12 points. The tool tip says the game is
  // saved under this name.
  zeile({"txtTitel", S::Textfeld, "", 2835, 1065, 4905, 420, "Titel",
         " Unter diesem Namen wird das Spiel gespeichert ", gelb, rgb(0, 0, 192), Zentriert | Fett, 12});
  zeile({"cmbSpielerzahl", S::Kombi, "", 1860, 1890, 5880, 315, "Spieler", " Wie viele Spieler sind erforderlich? ",
         gelb});
  zeile({"cmbMaterial", S::Kombi, "", 1860, 2655, 5895, 315, "Material", " Welches Material wird gebraucht? ", lila});
  // Starts hidden, with dark-red text aligned right.
  zeile({"lblNrAnpassen", S::Beschriftung, "", 4110, 3390, 4515, 195,
         "Achtung! - Spielenummer muss ergänzt werden! »", {}, {}, rgb(192, 0, 0), Versteckt | Rechtsbuendig});
  zeile({"txtNr", S::Textfeld, "", 8700, 3345, 1035, 285, "Nr.", " Kennnummer des Spiels (z.B. \"M 03-11\") ", grau,
         rgb(128, 0, 0), Fett});
  {
    // Built as a variable so that only the font size is set afterwards. The fields between the
    // tool tip and the points keep their defaults this way.
    Gestaltung regel{"txtSpielregel", S::Textbereich, "", 840, 3675, 8895, 2490, {}, " Spielregel ", grau};
    regel.punkte = 9;
    zeile(regel);
  }

  // The classification selectors of the top band and the background box.
  zeile({"cmbGruKat", S::Liste, "", 240, 450, 4636, 315, {}, " gruppenpädagogische Kategorie ", gelb});
  zeile({"cmbMatKat", S::Liste, "", 4935, 450, 2580, 315, {}, " Material ", gelb});
  zeile({"cmbSpieleart", S::Liste, "", 7575, 450, 2925, 315, {}, " Spieleart ", gelb});
  // Starts hidden and ticked.
  zeile({"chkHintergrund", S::Kontrollkaestchen, "", 9135, 90, 1515, 255, "mit Hintergrund",
         " Karteikarte mit farbigem Hintergrund drucken ", {}, {}, Versteckt | Gewaehlt});

  // The templates of the mark pictures, hidden; the Load makes the marks
  // from them.
  zeile({"picGpKat(0)", S::Bildfeld, "", 855, 90, 375, 210, {}, {}, {}, {}, Versteckt, 0, "picGpKat"});
  // This template's back colour is olive.
  zeile({"picMatKat(0)", S::Bildfeld, "", 4095, 90, 285, 210, {}, {}, rgb(128, 128, 0), {}, Versteckt, 0, "picMatKat"});
  // Unlike the other mark arrays, all eight elements of picSpieleart are design rows. Element 0
  // sits at 8715 and elements 1 to 7 sit 420 twips apart from 5520, so element 7 lands at 5520 +
  // 420 * 6 = 8040. Each element takes its colour, tip and picture from index k, and all start
  // hidden.
  for (int k = 0; k <= 7; ++k) {
    const bool vorlage = k == 0;
    zeile({QStringLiteral("picSpieleart(%1)").arg(k), S::Bildfeld, "", vorlage ? 8715 : 5520 + 420 * (k - 1),
           vorlage ? 90 : 180, 375, 210, {}, QString::fromUtf8(spieleart[k]), markenfarbe[k], {}, Versteckt, 0,
           QStringLiteral("picSpieleart%1").arg(k)});
  }
  // The conditional and full participation templates sit side by side, 240 twips apart.
  // ErzeugenGruppenmarken later places the marks of both on the full mark's spot.
  zeile({"picBeteiligungHell(0)", S::Bildfeld, "", 10200, 900, 210, 465, {}, " Beteiligung ", rgb(255, 0, 0), {},
         Versteckt, 0, "picBeteiligungHell"});
  zeile({"picBeteiligung(0)", S::Bildfeld, "", 10440, 900, 210, 465, {}, " Beteiligung ", rgb(255, 0, 0), {},
         Versteckt, 0, "picBeteiligung"});
  zeile({"picAnzahlHell(0)", S::Bildfeld, "", 10200, 3300, 210, 465, {}, {}, {}, {}, Versteckt, 0, "picAnzahlHell"});
  zeile({"picAnzahl(0)", S::Bildfeld, "", 10440, 3300, 210, 465, {}, {}, {}, {}, Versteckt, 0, "picAnzahl"});
  zeile({"picSpezial(0)", S::Bildfeld, "", 10440, 5700, 210, 465, {}, {}, {}, {}, Versteckt, 0, "picSpezial"});

  // Participation, group size and special marks.
  zeile({"cmbBeteiligung", S::Kombi, "", 8100, 6355, 1635, 315, "Beteiligung", " Beteiligung der Spieler ", rosa});
  zeile({"cmbAnzahl", S::Kombi, "", 8100, 6720, 1635, 315, "Anzahl", " Anzahl der beteiligten Spieler ", blau});
  zeile({"cmbSpezial", S::Kombi, "", 8100, 7080, 1635, 315, "Spezial", " Spezialeinteilung ", gruen});

  // The pictogram selectors at the right.
  zeile({"cmbForm1", S::Kombi, "", 10740, 285, 2940, 315, "Form des Spieles (1. Wahl)",
         " 1. Auswahl der äußeren Form des Spiels (links) ", blau});
  // The pictogram selectors form one column at 10740, right of the card picture's edge at 60 +
  // 10620 = 10680.
  zeile({"cmbForm2", S::Kombi, "", 10740, 630, 2940, 315, "Form des Spieles (2. Wahl)",
         " 2. Auswahl der äußeren Form des Spiels (rechts) ", blau});
  zeile({"cmbOrt1", S::Kombi, "", 10740, 1260, 2940, 315, "Ort des Spieles (1. Wahl)",
         " 1. Auswahl des Spielortes (rechts) ", orange});
  zeile({"cmbOrt2", S::Kombi, "", 10740, 1605, 2940, 315, "Ort des Spieles (2. Wahl)",
         " 2. Auswahl des Spielortes (links) ", orange});
  zeile({"cmbWann1", S::Kombi, "", 10740, 2235, 2940, 315, "Wann und wie (1. Wahl)",
         " 1. Auswahl Zeitpunkt des Spiels (rechts) ", gruen});
  zeile({"cmbWann2", S::Kombi, "", 10740, 2580, 2940, 315, "Wann und wie (2. Wahl)",
         " 2. Auswahl Zeitpunkt des Spiels (links) ", gruen});
  zeile({"cmbCharacter1", S::Kombi, "", 10740, 3210, 2940, 315, "Spielcharacter (1. Wahl)",
         " 1. Auswahl Character des Spiels (rechts) ", rosa});
  zeile({"cmbCharacter2", S::Kombi, "", 10740, 3555, 2940, 315, "Spielcharacter (2. Wahl)",
         " 2. Auswahl Character des Spiels (links) ", rosa});

  // The game list takes the same column from the top down and starts hidden.
  zeile({"lstSpiele", S::Listenfeld, "", 10740, 60, 2940, 3765, {},
         " Spieleliste - mit Linksklick entsprechende Tumbolin laden ", gruen, {}, Versteckt});
  return d;
}

}  // namespace

// The base design is made on the first call as a function-local static, which C++ initialises once
// even with several threads. Every later call returns the same list.
const Kartenfensterdesign& Grunddesign() {
  static const Kartenfensterdesign design = Entwerfen();
  return design;
}

// Each entwurf starts from its own copy of the base design, so its changes leave the shared design
// as it was.
Kartenfensterentwurf::Kartenfensterentwurf() : zeilen_(Grunddesign()) {}

// Searches the rows by name and returns the first match. A name not in the rows stops the program
// through qFatal, and the return of -1 after it is never reached.
qsizetype Kartenfensterentwurf::stelle(const QString& name) const {
  for (qsizetype i = 0; i < zeilen_.size(); ++i)
    if (zeilen_[i].name == name) return i;
  qFatal("Kartenfensterentwurf: no control %s in the design", qPrintable(name));
  return -1;
}

Kartenfensterentwurf& Kartenfensterentwurf::aendern(const QString& name,
                                                    const std::function<void(Gestaltung&)>& aenderung) {
  // Changes the row in place, so a window's later steps see the changed values.
  aenderung(zeilen_[stelle(name)]);
  return *this;
}

Kartenfensterentwurf& Kartenfensterentwurf::aendern(std::initializer_list<const char*> namen,
                                                    const std::function<void(Gestaltung&)>& aenderung) {
  // Each name is read as Latin-1 and passed to the single-name aendern, so any missing name is
  // fatal.
  for (const char* name : namen) aendern(QString::fromLatin1(name), aenderung);
  return *this;
}

// Replaces all four place fields at once. The other fields stay as they were.
Kartenfensterentwurf& Kartenfensterentwurf::platz(const QString& name, int links, int oben, int breite, int hoehe) {
  return aendern(name, [=](Gestaltung& g) {
    g.links = links;
    g.oben = oben;
    g.breite = breite;
    g.hoehe = hoehe;
  });
}

// Takes the row out of the design. Per the header, a window built from it then has nullptr for
// that control.
Kartenfensterentwurf& Kartenfensterentwurf::ohne(const QString& name) {
  zeilen_.removeAt(stelle(name));
  return *this;
}

Kartenfensterentwurf& Kartenfensterentwurf::nach(const QString& name, const QList<Gestaltung>& zeilen) {
  // An empty name appends at the end. Any other name inserts right after that row, and the name
  // must exist.
  qsizetype i = name.isEmpty() ? zeilen_.size() : stelle(name) + 1;
  // i moves on after each insert, so the rows keep their given order. For example, A, B with
  // nach("A", {X, Y}) becomes A, X, Y, B.
  for (const Gestaltung& g : zeilen) zeilen_.insert(i++, g);
  return *this;
}
