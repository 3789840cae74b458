/*
 * Draws the card layout pictures from the card's millimetre geometry and registers one picture per
 * kind of game. Abbilden turns millimetres into window twips along piecewise-linear support
 * points. LayoutbildPunkt then turns those twips into picture pixels. Kartenlayoutbild fills the
 * card face and draws the corner marks, band cells, mark-column rows and heavy row lines through
 * that mapping.
 */
#include "card/Kartenlayoutbild.h"

#include "card/Spieleartfarben.h"
#include "platform/pictures.h"
#include "print/Kartenmasse.h"

#include <QPainter>
#include <array>
#include <utility>

namespace {

using Stuetzstellen = std::initializer_list<std::pair<double, double>>;

// Piecewise linear from card millimetres to window twips.
double Abbilden(double mm, Stuetzstellen punkte) {
  // The points must be in ascending millimetre order; the first one also serves as the value for
  // anything at or below it.
  auto prev = *punkte.begin();
  if (mm <= prev.first) return prev.second;
  for (const auto& p : punkte) {
    if (mm <= p.first) {
      if (p.first == prev.first) return p.second;
      // Linear between the two neighbouring points. In kRumpfX, 25.5 mm lies between (14, 840) and
      // (37, 2700): 840 + 11.5 × 1860 / 23 = 1770 twips.
      return prev.second + (mm - prev.first) * (p.second - prev.second) / (p.first - prev.first);
    }
    prev = p;
  }
  // Anything past the last point takes the last point's value.
  return prev.second;
}

// Window twips of the marks and fields that lie on the card picture (the
// picture itself starts at 60, 60).
const Stuetzstellen kKopfX = {{0, 60},        {14, 855},     {64, 855 + 8 * 390}, {66.5, 4095},
                              {134, 4095 + 15 * 300}, {136.5, 8715}, {142.5, 8715 + 375}, {145, 10185},
                              {148.5, 10665}};
// The body of the card has fewer fixed points than the top band, so its columns stretch more
// evenly.
const Stuetzstellen kRumpfX = {{0, 60}, {14, 840}, {37, 2700}, {119.5, 7890}, {142.5, 9800}, {145, 10185}, {148.5, 10665}};
// The right-hand column's twelve rows of 480 twips start at 900.
const Stuetzstellen kY = {{0, 60}, {3.5, 300}, {7, 900}, {99, 900 + 12 * 480}, {105, 900 + 12 * 480 + 380}};

}  // namespace

QPointF LayoutbildPunkt(double xMm, double yMm, bool kopfband) {
  const double x = Abbilden(xMm, kopfband ? kKopfX : kRumpfX);
  const double y = Abbilden(yMm, kY);
  // The picture's origin sits at 60 twips and each pixel covers 15 twips: 1770 twips gives (1770 −
  // 60) / 15 = 114 px.
  return QPointF((x - 60) / 15.0, (y - 60) / 15.0);
}

QImage Kartenlayoutbild(int spieleart) {
  // The returned measures are millimetres and go through punkt like every other coordinate.
  const Kartenmasse m = Kartenlayout(0, 0, 1, false);
  const double W = m.sngKartenbreite, H = m.sngKartenhoehe, E = m.sngEckmarke;

  // Everything outside the card face stays transparent.
  QImage bild(kLayoutbildBreite, kLayoutbildHoehe, QImage::Format_ARGB32);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  auto punkt = [](double x, double y, bool kopf = false) { return LayoutbildPunkt(x, y, kopf); };

  // The card face: white, or the print colour of the kind of game.
  const Spieleartfarbe* farbe = Spieleartfarben(spieleart);
  // If there is no colour entry, or the entry has no print colour, the face is white.
  const QColor grund = farbe && farbe->druck ? *farbe->druck : QColor(Qt::white);
  p.fillRect(QRectF(punkt(0, 0), punkt(W, H)), grund);

  const QColor tinte(40, 40, 40);
  auto linie = [&](QPointF a, QPointF b, double breite) {
    p.setPen(QPen(tinte, breite, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
  };
  // Only two pen widths come out of these four names: 1 px and 2 px.
  const double duenn = 1, normal = 1, dick = 2, dreifach = 2;

  // Corner marks.
  linie(punkt(0, 0, true), punkt(E, 0, true), duenn);
  // Horizontal marks on the top edge use the band's x mapping (kopf true); the vertical marks and
  // the bottom ones use the body's.
  linie(punkt(0, 0), punkt(0, E), duenn);
  linie(punkt(W, 0, true), punkt(W - E, 0, true), duenn);
  linie(punkt(W, 0), punkt(W, E), duenn);
  linie(punkt(0, H), punkt(E, H), duenn);
  linie(punkt(0, H), punkt(0, H - E), duenn);
  linie(punkt(W, H), punkt(W - E, H), duenn);
  linie(punkt(W, H), punkt(W, H - E), duenn);
  // Sharp corners: the picture's edge pixels of the marks.
  p.setRenderHint(QPainter::Antialiasing, false);

  // The top band: category, material and game-type cells.
  const double band = m.sngMarkengroesse;
  // Each vertical band line runs from the card's top edge down to the band height.
  auto senkrecht = [&](double x, double breite) { linie(punkt(x, 0, true), punkt(x, band, true), breite); };
  senkrecht(m.sngKategorieLinks, dreifach);
  // Seven inner lines give eight category cells, the same count as kKopfX's stretch of 8 × 390
  // twips.
  for (int i = 1; i <= 7; ++i) senkrecht(m.sngKategorieLinks + i * m.sngKategorieZelle, normal);
  senkrecht(m.sngKategorieRechts, dreifach);
  senkrecht(m.sngMaterialLinks, dreifach);
  // Fourteen inner lines give fifteen material cells, matching kKopfX's 15 × 300 twips.
  for (int i = 1; i <= 14; ++i) senkrecht(m.sngMaterialLinks + i * m.sngMaterialZelle, normal);
  senkrecht(m.sngMaterialRechts, dreifach);
  senkrecht(m.sngSpielartLinks, dreifach);
  senkrecht(m.sngTextRechts, dreifach);

  // The right-hand mark column: twelve rows, the groups framed heavier.
  auto waagerecht = [&](double y, double breite) {
    linie(punkt(m.sngMarkenspalteLinks, y), punkt(m.sngMarkenspalteLinks + band, y), breite);
  };
  for (int i = 1; i <= 11; ++i) waagerecht(m.sngMarkenspalteOben + i * m.sngMarkenzeile, normal);
  // These are drawn after the thin lines, so rows 4, 5, 9 and 10 are drawn over in the heavy
  // width. That frames groups of 4, 1, 4, 1 and 2 rows.
  for (int i : {0, 4, 5, 9, 10}) waagerecht(m.sngMarkenspalteOben + i * m.sngMarkenzeile, dreifach);
  waagerecht(m.sngMarkenspalteUnten, dreifach);

  // The heavy lines of the title, "Spieler" and "Material" rows.
  const double links = m.sngRandspalte, rechts = m.sngTextRechts;
  linie(punkt(links, m.sngObenTitel), punkt(rechts, m.sngObenTitel), dick);
  linie(punkt(links, m.sngObenSpieler), punkt(rechts, m.sngObenSpieler), dick);
  linie(punkt(m.sngSymbolspalteLinks, m.sngHoeheKopf), punkt(m.sngSymbolspalteLinks, m.sngHoeheKopf + m.sngHoeheTitel), dick);
  linie(punkt(m.sngSymbolspalteRechts, m.sngHoeheKopf), punkt(m.sngSymbolspalteRechts, m.sngHoeheKopf + m.sngHoeheTitel), dick);
  // The bottom of the Spieler row is the head, title and Spieler heights added up. The next line
  // adds the material height on top.
  const double spielerUnten = m.sngHoeheKopf + m.sngHoeheTitel + m.sngHoeheSpieler;
  linie(punkt(links, spielerUnten), punkt(rechts, spielerUnten), dick);
  linie(punkt(links, spielerUnten + m.sngHoeheMaterial), punkt(rechts, spielerUnten + m.sngHoeheMaterial), dick);
  return bild;
}

namespace {
// Runs during static initialisation. It pairs each name from index 0 to kSpielearten − 1 with a
// function that draws that picture. The names follow the same pattern SetzenKartenlayout loads.
const int registriert = platform::registerProgramPictures([] {
  QList<platform::ProgramPicture> bilder;
  for (int n = 0; n < kSpielearten; ++n)
    bilder.append({QStringLiteral("Bitmap/Karteikartenlayout%1.gif").arg(n), [n] { return Kartenlayoutbild(n); }});
  return bilder;
});
}  // namespace
