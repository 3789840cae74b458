// The design of the four sheet windows: the rows they share with the
// designer (Kartenfensterdesign.cpp) and how they differ from it. A sheet
// window shows a finished card: its fields and selectors are locked, the
// print options are laid out for the four-card sheet, and windows 2 to 4
// cover them with a panel whose button brings window 1 to the front. The
// four windows are one design; where they differ from each other is told
// where it is laid out.

#include "card/Kartenfensterdesign.h"
#include "sheets/Blattfenster.h"

namespace {

using S = Steuerart;

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

Kartenfensterdesign Entwerfen(int k) {
  const QColor rosa = rgb(255, 192, 192), grau = rgb(224, 224, 224);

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
  auto schrift = [](const QColor& farbe, unsigned merkmale) {
    return [=](Gestaltung& g) {
      g.schrift = farbe;
      g.merkmale = merkmale;
    };
  };

  Kartenfensterentwurf e;

  // The Load gives the card picture its layout.
  e.aendern("imgKarteikarte", [](Gestaltung& g) { g.bild.clear(); });

  // Card size, output size and the size label.
  e.aendern("fraKarteiFormat", schrift(groesseFarbe, 0));
  const int kartenOben = hoheOptionen ? 240 : 270, kartenHoch = hoheOptionen ? 300 : 225;
  for (const auto& [name, text, links, breite, merkmale] :
       {std::tuple{"optA7", ".. A7", 120, 750, 0u}, {"optA6", ".. A6", 960, 750, unsigned(Gewaehlt)},
        {"optA5", ".. A5", 1800, 720, 0u}}) {
    e.platz(name, links, kartenOben, breite, kartenHoch);
    e.aendern(name, [&, text = text, merkmale = merkmale](Gestaltung& g) {
      g.text = QString::fromLatin1(text);
      schrift(groesseFarbe, merkmale)(g);
    });
  }
  e.aendern("fraKarteikartengroesse", schrift(ausgabeFarbe, 0));
  e.aendern("cmbAusgabegroesse", [&](Gestaltung& g) {
    g.grund = rosa;
    g.punkte = 0;
  });
  e.aendern("lblGroesse", [&](Gestaltung& g) {
    g.oben = 330;
    g.schrift = etikettFarbe;
  });
  if (k == 1) e.platz("chkLaminieren", 960, 510, 1560, 195);
  else e.ohne("chkLaminieren");

  // The sheet: A4 portrait is chosen and cannot be chosen by the user.
  e.aendern("fraFormat", [&](Gestaltung& g) {
    g.hoehe = hoheOptionen ? 1395 : 825;
    g.schrift = blattFarbe;
  });
  if (hoheOptionen) {
    e.platz("optA4Hoch", 180, 240, 1320, 375).aendern("optA4Hoch", schrift({}, Gesperrt | Gewaehlt));
    e.platz("optA4Quer", 180, 600, 1320, 375).aendern("optA4Quer", schrift({}, 0));
    e.platz("optA3Quer", 180, 960, 1320, 375).aendern("optA3Quer", schrift({}, 0));
  } else {
    e.aendern("optA4Hoch", schrift(blattFarbe, Gesperrt | Gewaehlt));
    e.aendern("optA4Quer", schrift(blattFarbe, 0));
    e.aendern("optA3Quer", [&](Gestaltung& g) {
      g.oben = k == 1 ? 360 : 300;
      schrift(blattFarbe, Versteckt)(g);
    });
  }

  switch (k) {
    case 2: e.platz("fraAbstand", 2760, 7080, 1455, 555); break;
    case 3: e.platz("fraAbstand", 3000, 7020, 1095, 555); break;
    default: break;
  }
  if (hoheOptionen) e.aendern("fraAbstand", [](Gestaltung& g) { g.text = QStringLiteral("Frame1"); });
  e.aendern("chkAbstand", [&](Gestaltung& g) {
    g.oben = 240;
    g.hoehe = 195;
    if (k == 4) g.tooltip.clear();
  });

  // The positions: only four per sheet can be chosen by the user.
  e.aendern("fraAusdrucke", schrift(druckFarbe, 0));
  e.aendern("imgA4quer", [](Gestaltung& g) { g.hoehe = 1005; });
  e.platz("optOben", 1230, 270, 720, 225).aendern("optOben", schrift(druckFarbe, Gesperrt));
  e.platz("optBeide", 1230, 525, 1410, 225).aendern("optBeide", schrift(druckFarbe, Gesperrt));
  e.platz("optUnten", 1230, 780, 780, 225).aendern("optUnten", schrift(druckFarbe, Gesperrt));
  e.platz("optVier", 1230, 1035, 1440, 225).aendern("optVier", [&](Gestaltung& g) {
    g.tooltip = QStringLiteral(" 4 Karteikarten im gewählten Format neben- und untereinander ");
    g.schrift = druckFarbe;
  });

  // The cover over the print options: in window 1 below the client area,
  // never seen; in windows 2 to 4 over the four frames, with the button
  // that brings window 1 to the front.
  if (k == 1)
    e.nach("optVier", {{"picDruckverdeck", S::Bildfeld, "", 1500, 7980, 495, 735, {}, {}, grau},
                       {"lblDruckverdeck", S::Beschriftung, "picDruckverdeck", 60, 120, 375, 315}});
  else
    e.nach("optVier", {{"picDruckverdeck", S::Bildfeld, "", 825, 6300, 7170, 1365},
                       {"cmdKarte1", S::Knopf, "picDruckverdeck", 15, 420, 6975, 315,
                        "Druckoptionen auf Tumbolinkarte Nr. 1 einstellen !"}});

  // The card's fields and selectors are locked: code still sets them.
  e.aendern({"txtTitel", "cmbSpielerzahl", "txtNr", "txtSpielregel", "cmbGruKat", "cmbMatKat", "cmbSpieleart",
             "cmbBeteiligung", "cmbAnzahl", "cmbSpezial"},
            [](Gestaltung& g) { g.merkmale |= Verriegelt; });
  e.aendern("txtTitel", [](Gestaltung& g) { g.tooltip = QStringLiteral(" kurzer \"griffiger\" Name für das Spiel "); });
  e.aendern("cmbMaterial", [](Gestaltung& g) { g.tooltip.clear(); });
  // The locked number box takes at most 8 characters.
  e.aendern("txtNr", [](Gestaltung& g) { g.maxLaenge = 8; });
  e.aendern("lblNrAnpassen", [](Gestaltung& g) {
    g.text = QStringLiteral("Achtung! - Spielenummer muss angepasst werden! »");
    g.merkmale |= Fett;
  });
  // The top band's selectors are boxes with a text of their own.
  for (const auto& [name, text] : {std::pair{"cmbGruKat", "gruppenpädagogische Kategorie"},
                                   {"cmbMatKat", "Material"}, {"cmbSpieleart", "Spieleart"}})
    e.aendern(name, [text = text](Gestaltung& g) {
      g.art = S::Kombi;
      g.text = QString::fromUtf8(text);
    });
  e.aendern("chkHintergrund", [](Gestaltung& g) { g.merkmale = Versteckt | Grau; });
  if (k == 4) e.aendern("picBeteiligungHell(0)", [](Gestaltung& g) { g.links = 10140; });
  e.nach("cmbSpezial", {{"chkStandard", S::Kontrollkaestchen, "", 8100, 7470, 2295, 195, "Standardeinstellungen", {},
                         {}, rgb(0, 128, 0), Versteckt}});

  // The pictogram selectors: hidden in window 1, under the game list in
  // the others; the "(links)" lists lie 120 twips left of the others.
  struct Piktogrammliste {
    const char* name;
    int oben;
    bool links;
    const char* text;
  };
  const Piktogrammliste listen[] = {
      {"cmbForm1", 60, true, "Form (links)"},
      {"cmbForm2", 405, false, "Form (rechts)"},
      {"cmbOrt1", 825, false, "Ort (rechts)"},
      {"cmbOrt2", 1170, true, "Ort (links)"},
      {"cmbWann1", 1590, false, "Wann (rechts)"},
      {"cmbWann2", 1935, true, "Wann (links)"},
      {"cmbCharacter1", 2355, false, "Spielcharacter (rechts)"},
      {"cmbCharacter2", 2700, true, "Spielcharacter (links)"},
  };
  for (const auto& l : listen) {
    if (k == 1) e.platz(l.name, 10800, l.oben, 2580, 315);
    else e.platz(l.name, l.links ? 10920 : 11040, l.oben, 2460, 315);
    e.aendern(l.name, [&](Gestaltung& g) {
      g.text = QString::fromLatin1(l.text);
      if (k == 1) g.merkmale |= Versteckt;
    });
  }

  // The game list over the whole right side, and the close button.
  e.aendern("lstSpiele", [](Gestaltung& g) {
    g.hoehe = 7275;
    g.merkmale = 0;
  });
  e.nach({}, {{"cmdSchliessen", S::Knopf, "", 10740, 7410, 2940, 375, {}, " 4 Tumbolinkarten schließen "}});
  return e.design();
}

}  // namespace

const Kartenfensterdesign& BlattfensterDesign(int k) {
  static const Kartenfensterdesign design[4] = {Entwerfen(1), Entwerfen(2), Entwerfen(3), Entwerfen(4)};
  if (k < 1 || k > 4) k = 1;
  return design[k - 1];
}
