/*
 * Derives every measure of a card from its top-left corner and scale. It also keeps the layout
 * last computed from the shared inputs in Masse and shows its size in a label. Positions chain
 * left to right from the margin column and top to bottom from the header, so later fields use
 * earlier ones.
 */
#include "print/Kartenmasse.h"

#include "platform/vberror.h"
#include "platform/vbnumber.h"

#include <QLabel>

Kartenmasse Kartenlayout(float links, float oben, float s, bool laminiert) {
  const double X = links;
  const double Y = oben;
  // Margin column, mark size and block gap stay unwidened, so only the widened blocks move the
  // right-hand positions.
  const double breit = laminiert ? kLaminierfaktor : 1.0;  // widens the five horizontal measures
  Kartenmasse m;
  m.sngKartenhoehe = float(105 * s);
  m.sngKarteOben = float(Y);
  // At s = 1 this is 148.5 x 105 mm, laminated 152.955 mm wide.
  m.sngKartenbreite = float(148.5 * s * breit);
  m.sngEckmarke = float(5 * s * breit);
  m.sngRandspalte = float(14 * s);
  m.sngMarkengroesse = float(3.5 * s);
  m.sngBlockabstand = float(2.5 * s);
  m.sngKategorieLinks = float(X + m.sngRandspalte);
  m.sngKategorieRechts = float(m.sngKategorieLinks + 50 * s * breit);
  // At s = 1, unlaminated, each of the eight cells is 50 / 8 = 6.25 mm.
  m.sngKategorieZelle = float((double(m.sngKategorieRechts) - m.sngKategorieLinks) / 8);
  m.sngMaterialLinks = float(double(m.sngKategorieRechts) + m.sngBlockabstand);
  m.sngMaterialRechts = float(m.sngMaterialLinks + 67.5 * s * breit);
  m.sngMaterialZelle = float((double(m.sngMaterialRechts) - m.sngMaterialLinks) / 15);
  m.sngSpielartLinks = float(double(m.sngMaterialRechts) + m.sngBlockabstand);
  m.sngSpielartBreite = float(6 * s * breit);
  m.sngTextRechts = float(double(m.sngSpielartLinks) + m.sngSpielartBreite);
  m.sngHoeheKopf = float(7 * s);
  m.sngHoeheFuss = float(6 * s);
  m.sngMarkenspalteLinks = float(double(m.sngKartenbreite) + X - m.sngMarkengroesse);
  m.sngMarkenspalteOben = float(m.sngHoeheKopf + Y);
  m.sngMarkenspalteUnten = float(double(m.sngKartenhoehe) + Y - m.sngHoeheFuss);
  // At s = 1, Y = 0: (99 - 7) / 12, about 7.67 mm per row.
  m.sngMarkenzeile = float((double(m.sngMarkenspalteUnten) - m.sngMarkenspalteOben) / 12);
  m.sngNull = 0;
  m.sngSymbolspalteLinks = float(m.sngRandspalte + X + 23 * s);
  m.sngSymbolspalteRechts = float(m.sngTextRechts - 23 * double(s));
  m.sngHoeheTitel = float(13 * s);
  m.sngHoeheSpieler = float(11 * s);
  m.sngHoeheMaterial = float(11 * s);
  m.sngObenTitel = float(m.sngHoeheKopf + Y);
  m.sngObenSpieler = float(double(m.sngObenTitel) + m.sngHoeheTitel);
  // At s = 1, Y = 0: 7 + 13 + 11 + 11 + 2 = 44 mm.
  m.sngObenText = float(Y + m.sngHoeheKopf + m.sngHoeheTitel + m.sngHoeheSpieler + m.sngHoeheMaterial + 2 * s);
  return m;
}

QString Groessentext(const Kartenmasse& m) {
  return platform::vbFormat(m.sngKartenbreite, QStringLiteral("0.0")) + QStringLiteral(" mm * ") +
         platform::vbFormat(m.sngKartenhoehe, QStringLiteral("0.0")) + QStringLiteral(" mm");
}

static void Berechnen(QLabel* lblGroesse, bool laminiert) {
  // Masse is set before the label check, so a null label still leaves the new layout there.
  Masse = Kartenlayout(sngLinks, sngOben, sngAusgabefaktor, laminiert);
  if (!lblGroesse) platform::raiseError(platform::err::ObjectRequired);
  lblGroesse->setText(Groessentext(Masse));
}

void BerechnenKartenmasse(QLabel* lblGroesse) { Berechnen(lblGroesse, false); }
void BerechnenKartenmasseLaminiert(QLabel* lblGroesse) { Berechnen(lblGroesse, true); }
