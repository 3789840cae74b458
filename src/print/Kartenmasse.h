#pragma once
// The layout of a card on the printer page, in millimetres from the page's
// top-left corner: every measure is a multiple of the card scale s, from
// the card's top-left corner (X, Y). A card to be laminated is widened by
// the factor 1.03 in five measures and all that derives from them.

#include <QString>

class QLabel;

struct Kartenmasse {
  float sngKartenhoehe = 0;
  float sngKarteOben = 0;
  float sngKartenbreite = 0;
  float sngEckmarke = 0;
  float sngRandspalte = 0;
  float sngMarkengroesse = 0;
  float sngBlockabstand = 0;
  float sngKategorieLinks = 0;
  float sngKategorieRechts = 0;
  float sngKategorieZelle = 0;
  float sngMaterialLinks = 0;
  float sngMaterialRechts = 0;
  float sngMaterialZelle = 0;
  float sngSpielartLinks = 0;
  float sngSpielartBreite = 0;
  float sngTextRechts = 0;
  float sngHoeheKopf = 0;
  float sngHoeheFuss = 0;
  float sngMarkenspalteLinks = 0;
  float sngMarkenspalteOben = 0;
  float sngMarkenspalteUnten = 0;
  float sngMarkenzeile = 0;
  float sngNull = 0;
  float sngSymbolspalteLinks = 0;
  float sngSymbolspalteRechts = 0;
  float sngHoeheTitel = 0;
  float sngHoeheSpieler = 0;
  float sngHoeheMaterial = 0;
  float sngObenTitel = 0;
  float sngObenSpieler = 0;
  float sngObenText = 0;

  bool operator==(const Kartenmasse&) const = default;
};

// The width of the base card (DIN A6 landscape) and its height, in mm.
inline constexpr double kA6Breite = 148.5;
inline constexpr double kA6Hoehe = 105.0;
inline constexpr float kLaminierfaktor = 1.03f;

// The layout of a card with its top-left corner at (links, oben) and the
// scale s; laminated widens it.
Kartenmasse Kartenlayout(float links, float oben, float s, bool laminiert);

// "148,5 mm * 105,0 mm": width and height with one decimal, in the
// system's number format.
QString Groessentext(const Kartenmasse& m);

// The inputs and the last computed layout, shared by the print code.
inline float sngLinks = 0;
inline float sngOben = 0;
inline float sngAusgabefaktor = 0;
inline Kartenmasse Masse;

// Computes the layout from sngLinks, sngOben and sngAusgabefaktor into
// Masse and shows the card's size in the size label.
void BerechnenKartenmasse(QLabel* lblGroesse);
void BerechnenKartenmasseLaminiert(QLabel* lblGroesse);
