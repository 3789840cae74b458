// The main window's pictures. Each motif is designed on a grid (18 units
// for the toolbar and menu images, 32 for the window icon) and drawn at
// the size asked for, with edges rounded to whole pixels so that outlines
// stay sharp at 13 and 18 pixels.
#include "frame/Bilder.h"

#include "platform/pictures.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <functional>

namespace {

// Colours of the program's pictures.
const QColor kKarte(255, 252, 232);
// The card colours: cream face, brown outline, red head line and blue writing lines, used by
// karte, fenstersymbol and the label lines of diskette.
const QColor kKarteRand(120, 96, 60);
const QColor kKopflinie(214, 40, 40);
const QColor kLinie(140, 172, 222);
// The grey set replaces the card colours when karte is called with grau true, as for toolbar
// images 13 to 15.
const QColor kGrauKarte(226, 226, 226);
const QColor kGrauRand(128, 128, 128);
const QColor kGrauLinie(176, 176, 176);
// Folder colours: kOrdner for the front, kOrdnerDunkel for the back with its tab, kOrdnerRand for
// every folder outline.
const QColor kOrdner(246, 204, 86);
const QColor kOrdnerDunkel(222, 170, 50);
const QColor kOrdnerRand(150, 104, 20);
const QColor kPfeilGruen(40, 160, 60);
const QColor kPfeilRot(206, 44, 44);
const QColor kTitelBlau(40, 78, 168);
const QColor kFragezeichen(34, 92, 206);

// A picture of `groesse` pixels drawn on a grid of `raster` units.
struct Z {
  // p paints into the image that zeichnen made; f is the scale in pixels per grid unit.
  QPainter& p;
  double f;
  // Rounds a grid coordinate to the nearest pixel; with f = 13/18, 3 units give 2.17, so pixel 2.
  int px(double v) const { return qRound(v * f); }
  // A rectangle of whole pixels, at least one pixel wide and high.
  QRect r(double x, double y, double w, double h) const {
    // Both edges are rounded on their own and the width is their difference, so boxes that meet on
    // the grid also meet in pixels. Example with f = 13/18, r(1, 3, 16, 12): x0 = 1, px(17) = 12,
    // width 11; y0 = 2, px(15) = 11, height 9.
    const int x0 = px(x), y0 = px(y);
    return QRect(x0, y0, std::max(1, px(x + w) - x0), std::max(1, px(y + h) - y0));
  }
  // Unrounded, for antialiased paths and polygons whose edges need not fall on whole pixels.
  QPointF pt(double x, double y) const { return QPointF(x * f, y * f); }
};

QImage leeresBild(int groesse) {
  // Premultiplied ARGB filled transparent, so every pixel a motif does not paint stays
  // see-through.
  QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
  bild.fill(Qt::transparent);
  return bild;
}

// Every picture but the pointer goes through here: a blank image, an antialiasing painter and the
// scale, then the motif draws in pixels through z.
QImage zeichnen(int groesse, double raster, const std::function<void(Z&)>& motiv) {
  QImage bild = leeresBild(groesse);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  // Example scales: 18/18 = 1 for toolbar images, 13/18 for most menu images, 16/32 = 0.5 for the
  // small window icon.
  Z z{p, groesse / raster};
  motiv(z);
  return bild;
}

// A box with a one-pixel outline, sharp.
void kasten(Z& z, const QRect& r, const QColor& fuellung, const QColor& rand) {
  z.p.setPen(QPen(rand, 1));
  z.p.setBrush(fuellung);
  // Pulling the rectangle in by half a pixel puts the one-pixel pen on pixel centres, so the
  // outline covers exactly the border pixels of r instead of being smeared over two rows.
  z.p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
}

void waagrecht(Z& z, int x1, int x2, int y, const QColor& farbe) {
  // Fills the one-pixel row from x1 up to but not including x2; draws nothing when x2 is not
  // greater than x1.
  if (x2 > x1) z.p.fillRect(QRect(x1, y, x2 - x1, 1), farbe);
}

// A text (a digit, a question mark) filled into a box, centred, as large
// as fits.
void zeichen(Z& z, const QRectF& kasten, const QString& text, const QColor& farbe, const QColor& rand = {}) {
  // The outline of each text is taken once: the font system hands out an
  // outline that differs in the last bits with what it drew before, and a
  // picture would then not always be drawn alike.
  static QHash<QString, QPainterPath> umrisse;
  // The outline is taken at 100 pixels with its origin on the baseline; only its shape matters,
  // because it is scaled to the box below.
  if (!umrisse.contains(text)) {
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setBold(true);
    schrift.setPixelSize(100);
    QPainterPath umriss;
    umriss.addText(0, 0, schrift, text);
    umrisse.insert(text, umriss);
  }
  const QPainterPath pfad = umrisse.value(text);
  const QRectF b = pfad.boundingRect();
  const QRectF ziel(kasten.x() * z.f, kasten.y() * z.f, kasten.width() * z.f, kasten.height() * z.f);
  // The smaller of the two ratios keeps the glyph's proportions and makes it fit the box in both
  // directions; it then touches two sides and is centred along the other.
  const double s = std::min(ziel.width() / b.width(), ziel.height() / b.height());
  // The steps act from the last to the first: move the glyph's centre to the origin, scale by s,
  // then move it to the box's centre.
  QTransform t;
  t.translate(ziel.center().x(), ziel.center().y());
  t.scale(s, s);
  t.translate(-b.center().x(), -b.center().y());
  z.p.setPen(rand.isValid() ? QPen(rand, 1.0 / s * 1.0) : Qt::NoPen);
  z.p.setBrush(farbe);
  const QPainterPath gezeichnet = t.map(pfad);
  // With an edge colour the outline is stroked first with a round 1.2-pixel pen and the fill is
  // drawn over it without a pen, so only the outer part of the stroke shows.
  if (rand.isValid()) {
    z.p.setPen(QPen(rand, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    z.p.drawPath(gezeichnet);
    z.p.setPen(Qt::NoPen);
  }
  z.p.drawPath(gezeichnet);
}

// A broad arrow from a to b (grid units), with a dark edge.
void pfeil(Z& z, QPointF a, QPointF b, const QColor& farbe, double breite = 2.4) {
  const QPointF d = b - a;
  const double laenge = std::hypot(d.x(), d.y());
  // A zero-length arrow has no direction to divide by, so nothing is drawn.
  if (laenge <= 0) return;
  // e is the unit direction from a to b and n the unit normal to it; the polygon is built from
  // offsets along both.
  const QPointF e = d / laenge, n(-e.y(), e.x());
  // The head takes at most 55 % of the length, else twice the width; for a length of 10.5 and a
  // width of 3 that is min(5.775, 6) = 5.775 units.
  const double kopf = std::min(laenge * 0.55, breite * 2.0);
  const QPointF basis = b - e * kopf;
  const double h = breite / 2;
  QPolygonF poly;
  // The shaft is breite wide; at the head's base the outline steps out to 2.3 times the half width
  // on each side and meets at the tip b.
  poly << a + n * h << basis + n * h << basis + n * (h * 2.3) << b << basis - n * (h * 2.3) << basis - n * h
       << a - n * h;
  // The points are worked out in grid units and scaled to pixels only here, so the proportions
  // hold at every size.
  for (QPointF& q : poly) q *= z.f;
  z.p.setPen(QPen(farbe.darker(160), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  z.p.setBrush(farbe);
  z.p.drawPolygon(poly);
}

// --- Motifs ------------------------------------------------------------------

enum class Inhalt { Leer, Linien, Marken, Liste };

// An index card: cream with a red head line and blue lines, or grey.
void karte(Z& z, const QRect& r, Inhalt inhalt, bool grau = false, const QString& ziffer = {}) {
  kasten(z, r, grau ? kGrauKarte : kKarte, grau ? kGrauRand : kKarteRand);
  // r.right() is the last pixel column, so the writing runs from two pixels inside the left edge
  // to one pixel inside the right.
  const int links = r.left() + 2, rechts = r.right() - 1;
  // The head line sits two pixels below the top on cards at least 8 pixels high, else one; cards
  // under 5 pixels high get none.
  const int kopf = r.top() + (r.height() >= 8 ? 2 : 1);
  if (r.height() >= 5) waagrecht(z, r.left() + 1, r.right(), kopf, grau ? kGrauRand : kKopflinie);
  const QColor linie = grau ? kGrauLinie : kLinie;
  // With a digit the lines stop at the card's middle, leaving the right half for the digit.
  const int rechtsText = ziffer.isEmpty() ? rechts : r.left() + r.width() / 2;
  switch (inhalt) {
    case Inhalt::Leer: break;
    case Inhalt::Linien:
      // Writing lines go on every second row, from two rows below the head line to two rows above
      // the bottom.
      for (int y = kopf + 2; y <= r.bottom() - 2; y += 2) waagrecht(z, links, rechtsText, y, linie);
      break;
    case Inhalt::Marken: {
      const QColor farben[] = {QColor(220, 50, 50), QColor(40, 160, 60), QColor(40, 90, 210), QColor(245, 190, 20)};
      // Marks are 3 pixels square on cards at least 10 pixels high, else 2, one pixel apart; a
      // mark that would pass rechts is left out together with those after it.
      const int s = r.height() >= 10 ? 3 : 2;
      int x = links;
      const int y = kopf + 2;
      for (const QColor& c : farben) {
        if (x + s > rechts) break;
        // On a grey card each mark takes the grey of its colour's brightness.
        const int g = qGray(c.rgb());
        z.p.fillRect(QRect(x, y, s, s), grau ? QColor(g, g, g) : c);
        x += s + 1;
      }
      for (int yy = y + s + 2; yy <= r.bottom() - 2; yy += 2) waagrecht(z, links, rechts, yy, linie);
      break;
    }
    case Inhalt::Liste:
      for (int y = kopf + 2; y <= r.bottom() - 2; y += 2) {
        z.p.fillRect(QRect(links, y, 1, 1), grau ? kGrauRand : kKopflinie);
        // Each row gets a one-pixel bullet and a line two pixels after it; rows where y / 2 is odd
        // end two pixels earlier, so the lengths alternate.
        waagrecht(z, links + 2, rechts - ((y / 2) % 2 ? 2 : 0), y, linie);
      }
      break;
  }
  if (!ziffer.isEmpty()) {
    // Pixel positions are divided by f back into grid units, because zeichen scales its box by f
    // again.
    const double x = (r.left() + r.width() / 2.0) / z.f, y = (kopf + 1.5) / z.f;
    const double w = (r.right() - 1) / z.f - x, h = (r.bottom() - 0.5) / z.f - y;
    // The box starts 0.3 units right of the middle so that the digit keeps a gap to the shortened
    // lines.
    zeichen(z, QRectF(x + 0.3, y, w - 0.3, h), ziffer, QColor(190, 30, 30));
  }
}

// A folder, closed or open, seen from the front.
void ordner(Z& z, bool offen) {
  // The back with its tab.
  QPainterPath hinten;
  // The points lie on half units so that at scale 1 the one-pixel pen falls on pixel centres.
  hinten.moveTo(z.pt(1.5, 4.5));
  hinten.lineTo(z.pt(6.5, 4.5));
  hinten.lineTo(z.pt(8, 6));
  hinten.lineTo(z.pt(15.5, 6));
  hinten.lineTo(z.pt(15.5, 15.5));
  hinten.lineTo(z.pt(1.5, 15.5));
  hinten.closeSubpath();
  z.p.setPen(QPen(kOrdnerRand, 1));
  z.p.setBrush(kOrdnerDunkel);
  z.p.drawPath(hinten);
  if (offen) {
    // A sheet inside and the front flap tipped forward.
    kasten(z, z.r(3.5, 5, 10, 8), Qt::white, QColor(150, 150, 150));
    QPolygonF vorne;
    // The flap's top edge reaches 17.3, past the back's right edge at 15.5, while its bottom
    // matches the back, so it appears tipped towards the viewer.
    vorne << z.pt(4, 8.5) << z.pt(17.3, 8.5) << z.pt(14.5, 15.5) << z.pt(1.5, 15.5);
    z.p.setPen(QPen(kOrdnerRand, 1));
    z.p.setBrush(kOrdner);
    z.p.drawPolygon(vorne);
  } else {
    kasten(z, z.r(1, 7.5, 15, 8.5), kOrdner, kOrdnerRand);
  }
}

// A floppy disk.
void diskette(Z& z, const QRect& r, const QColor& farbe) {
  // r is in pixels, already rounded by the caller, unlike most motifs that take grid units.
  const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
  QPolygonF koerper;
  // The cut corner at the top right is 14 % of the width, at least 1.5 pixels.
  const double ecke = std::max(1.5, w * 0.14);
  koerper << QPointF(x + 0.5, y + 0.5) << QPointF(x + w - ecke, y + 0.5) << QPointF(x + w - 0.5, y + ecke)
          << QPointF(x + w - 0.5, y + h - 0.5) << QPointF(x + 0.5, y + h - 0.5);
  z.p.setPen(QPen(farbe.darker(190), 1));
  z.p.setBrush(farbe);
  z.p.drawPolygon(koerper);
  // The metal shutter with its slot.
  const QRect verschluss(qRound(x + w * 0.28), int(y) + 1, std::max(3, qRound(w * 0.46)), std::max(2, qRound(h * 0.32)));
  z.p.fillRect(verschluss, QColor(206, 210, 218));
  z.p.fillRect(QRect(verschluss.right() - std::max(1, verschluss.width() / 3), verschluss.top() + 1,
                     std::max(1, verschluss.width() / 4), std::max(1, verschluss.height() - 2)),
               QColor(90, 94, 104));
  // The label.
  const QRect etikett(int(x) + 2, qRound(y + h * 0.55), int(w) - 4, int(h) - qRound(h * 0.55) - 1);
  z.p.fillRect(etikett, Qt::white);
  if (etikett.height() >= 3) waagrecht(z, etikett.left() + 1, etikett.right(), etikett.top() + 1, kLinie);
  if (etikett.height() >= 5) waagrecht(z, etikett.left() + 1, etikett.right() - 1, etikett.top() + 3, kLinie);
}

// A printer with a sheet in it and one in front of it.
void drucker(Z& z, const std::function<void(const QRect&)>& blatt = {}) {
  // The sheet at the top is drawn first, so the body drawn next covers its lower part.
  kasten(z, z.r(4, 1, 10, 7), Qt::white, QColor(130, 130, 130));
  // The body.
  QPainterPath koerper;
  koerper.addRoundedRect(QRectF(z.pt(0.5, 6.5), z.pt(17.5, 13.5)), 1.5 * z.f, 1.5 * z.f);
  QLinearGradient verlauf(z.pt(0, 6), z.pt(0, 13));
  verlauf.setColorAt(0, QColor(226, 228, 234));
  verlauf.setColorAt(1, QColor(160, 164, 176));
  z.p.setPen(QPen(QColor(70, 72, 84), 1));
  z.p.setBrush(verlauf);
  z.p.drawPath(koerper);
  // The green light on the right of the body.
  z.p.fillRect(z.r(14, 8, 2, 1.4), QColor(60, 200, 80));
  // The sheet that comes out in front.
  const QRect vorne = z.r(3.5, 10.5, 11, 7);
  kasten(z, vorne, Qt::white, QColor(110, 110, 110));
  if (blatt) blatt(vorne);
}

void textzeilen(Z& z, const QRect& r) {
  // Grey text rows on every second row, from two below the top to one above the bottom.
  for (int y = r.top() + 2; y <= r.bottom() - 1; y += 2) waagrecht(z, r.left() + 2, r.right() - 1, y, QColor(90, 90, 90));
}

// An application window with a title bar.
void fenster(Z& z, const QRect& r, const QColor& titel = kTitelBlau, const QColor& innen = Qt::white) {
  kasten(z, r, innen, QColor(54, 58, 74));
  // The title bar is 24 % of the height, at least 2 pixels, and filled inside the outline, so h −
  // 1 rows.
  const int h = std::max(2, qRound(r.height() * 0.24));
  z.p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, h - 1), titel);
}

void globus(Z& z, const QRectF& r) {
  const QRectF k(r.x() * z.f, r.y() * z.f, r.width() * z.f, r.height() * z.f);
  // The light spot is set towards the upper left of the circle to shade the sea.
  QRadialGradient meer(k.center() - QPointF(k.width() * 0.2, k.height() * 0.2), k.width() * 0.75);
  meer.setColorAt(0, QColor(150, 205, 255));
  meer.setColorAt(1, QColor(30, 96, 200));
  z.p.setPen(Qt::NoPen);
  z.p.setBrush(meer);
  z.p.drawEllipse(k.adjusted(0.5, 0.5, -0.5, -0.5));
  // Land.
  z.p.save();
  QPainterPath kreis;
  kreis.addEllipse(k.adjusted(0.5, 0.5, -0.5, -0.5));
  z.p.setClipPath(kreis);
  z.p.setBrush(QColor(70, 170, 70));
  // Maps fractions of the globe's box to pixels, so the land keeps its shape at any size.
  auto punkt = [&](double u, double v) { return QPointF(k.x() + u * k.width(), k.y() + v * k.height()); };
  QPolygonF land1, land2;
  land1 << punkt(0.15, 0.25) << punkt(0.45, 0.15) << punkt(0.55, 0.35) << punkt(0.4, 0.5) << punkt(0.45, 0.75)
        << punkt(0.3, 0.8) << punkt(0.18, 0.55);
  land2 << punkt(0.65, 0.4) << punkt(0.9, 0.45) << punkt(0.85, 0.75) << punkt(0.65, 0.85) << punkt(0.6, 0.6);
  z.p.drawPolygon(land1);
  z.p.drawPolygon(land2);
  // Meridian and equator.
  z.p.setPen(QPen(QColor(255, 255, 255, 110), 0.8));
  z.p.setBrush(Qt::NoBrush);
  // The meridian is a narrow ellipse 44 % of the globe wide, the full height.
  z.p.drawEllipse(QRectF(k.center().x() - k.width() * 0.22, k.y(), k.width() * 0.44, k.height()));
  z.p.drawLine(QPointF(k.left(), k.center().y()), QPointF(k.right(), k.center().y()));
  z.p.restore();
  z.p.setPen(QPen(QColor(20, 60, 130), 1));
  z.p.setBrush(Qt::NoBrush);
  z.p.drawEllipse(k.adjusted(0.5, 0.5, -0.5, -0.5));
}

void brief(Z& z, const QRect& r) {
  kasten(z, r, QColor(255, 250, 236), QColor(120, 100, 70));
  z.p.setPen(QPen(QColor(120, 100, 70), 1));
  const QRectF i = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
  // The flap lines run from both top corners to the middle, 60 % of the way down.
  z.p.drawLine(i.topLeft(), QPointF(i.center().x(), i.top() + i.height() * 0.6));
  z.p.drawLine(i.topRight(), QPointF(i.center().x(), i.top() + i.height() * 0.6));
  // Stamp.
  if (r.width() >= 14) z.p.fillRect(QRect(r.right() - 3, r.top() + 2, 2, 2), QColor(214, 40, 40));
}

// The program's emblem: a golden badge with a red "T".
void emblem(Z& z, const QRectF& r) {
  const QRectF k(r.x() * z.f, r.y() * z.f, r.width() * z.f, r.height() * z.f);
  QRadialGradient gold(k.center() - QPointF(k.width() * 0.18, k.height() * 0.2), k.width() * 0.7);
  gold.setColorAt(0, QColor(255, 240, 150));
  gold.setColorAt(0.6, QColor(248, 196, 40));
  gold.setColorAt(1, QColor(214, 140, 10));
  z.p.setPen(QPen(QColor(150, 80, 10), 1));
  z.p.setBrush(gold);
  z.p.drawEllipse(k.adjusted(0.5, 0.5, -0.5, -0.5));
  const double w = r.width(), h = r.height();
  // The letter is fitted into the middle 52 % of the width and 60 % of the height.
  zeichen(z, QRectF(r.x() + w * 0.24, r.y() + h * 0.2, w * 0.52, h * 0.6), QStringLiteral("T"), QColor(190, 24, 24));
}

void ball(Z& z, const QRectF& r, const QColor& farbe) {
  const QRectF k(r.x() * z.f, r.y() * z.f, r.width() * z.f, r.height() * z.f);
  // The highlight is off centre to the upper left; the colour darkens towards the rim.
  QRadialGradient g(k.center() - QPointF(k.width() * 0.2, k.height() * 0.22), k.width() * 0.65);
  g.setColorAt(0, farbe.lighter(170));
  g.setColorAt(0.5, farbe);
  g.setColorAt(1, farbe.darker(150));
  z.p.setPen(QPen(farbe.darker(200), 0.8));
  z.p.setBrush(g);
  z.p.drawEllipse(k.adjusted(0.4, 0.4, -0.4, -0.4));
}

void dreiBaelle(Z& z) {
  ball(z, QRectF(1, 8, 8.5, 8.5), QColor(220, 40, 40));
  ball(z, QRectF(8.5, 8, 8.5, 8.5), QColor(40, 100, 220));
  // The yellow ball is drawn last, so it lies over the other two.
  ball(z, QRectF(4.8, 1.5, 8.5, 8.5), QColor(250, 200, 20));
}

void fragezeichen(Z& z, const QRectF& r, const QColor& farbe = kFragezeichen) {
  // The edge is the fill colour darkened, drawn as zeichen's outer stroke.
  zeichen(z, r, QStringLiteral("?"), farbe, farbe.darker(150));
}

void lampe(Z& z, const QRectF& r) {
  const double w = r.width(), h = r.height();
  // The glass takes the upper 72 % of the box; the grey socket runs from 70 % to the bottom across
  // the middle 40 % of the width.
  const QRectF kolben(r.x(), r.y(), w, h * 0.72);
  const QRectF k(kolben.x() * z.f, kolben.y() * z.f, kolben.width() * z.f, kolben.height() * z.f);
  QRadialGradient licht(k.center(), k.width() * 0.6);
  licht.setColorAt(0, QColor(255, 255, 200));
  licht.setColorAt(1, QColor(250, 206, 30));
  z.p.setPen(QPen(QColor(170, 120, 10), 0.9));
  z.p.setBrush(licht);
  z.p.drawEllipse(k.adjusted(0.4, 0.4, -0.4, -0.4));
  z.p.fillRect(QRectF(z.pt(r.x() + w * 0.3, r.y() + h * 0.7), z.pt(r.x() + w * 0.7, r.y() + h)),
               QColor(120, 124, 134));
}

void tuer(Z& z) {
  // Frame and the open door.
  kasten(z, z.r(2, 1, 10, 16), QColor(60, 40, 24), QColor(60, 40, 24));
  QPolygonF blatt;
  blatt << z.pt(2.5, 1.5) << z.pt(8.5, 3) << z.pt(8.5, 17.5) << z.pt(2.5, 16.5);
  z.p.setPen(QPen(QColor(90, 50, 20), 1));
  z.p.setBrush(QColor(196, 120, 56));
  z.p.drawPolygon(blatt);
  z.p.fillRect(z.r(7, 9, 1, 1.2), QColor(250, 220, 80));
  // The green arrow points out of the door, reaching the right edge.
  pfeil(z, QPointF(9, 9.5), QPointF(17.5, 9.5), kPfeilGruen, 3);
}

void seite(Z& z, const QRect& r) {
  QPolygonF blatt;
  const QRectF i = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
  // The folded corner is 30 % of the width, at least 2 pixels; the triangle drawn after it shows
  // the fold.
  const double knick = std::max(2.0, r.width() * 0.3);
  blatt << i.topLeft() << QPointF(i.right() - knick, i.top()) << QPointF(i.right(), i.top() + knick) << i.bottomRight()
        << i.bottomLeft();
  z.p.setPen(QPen(QColor(110, 110, 120), 1));
  z.p.setBrush(Qt::white);
  z.p.drawPolygon(blatt);
  QPolygonF ecke;
  ecke << QPointF(i.right() - knick, i.top()) << QPointF(i.right() - knick, i.top() + knick)
       << QPointF(i.right(), i.top() + knick);
  z.p.setBrush(QColor(220, 220, 228));
  z.p.drawPolygon(ecke);
}

void vierFenster(Z& z, const QString& vorne) {
  const QColor farben[] = {QColor(214, 60, 60), QColor(40, 150, 70), QColor(230, 160, 20), kTitelBlau};
  for (int i = 0; i < 4; ++i) {
    // The first three windows get their colour lightened by 10 %, the front one the plain title
    // blue; each is 2.5 units further down and to the right.
    const QColor titel = i == 3 ? kTitelBlau : farben[i].lighter(110);
    fenster(z, z.r(1 + i * 2.5, 1 + i * 2.5, 9.5, 8.5), titel);
  }
  // The optional text goes at the lower right, over the front window.
  if (!vorne.isEmpty()) zeichen(z, QRectF(10, 10.2, 6, 5.6), vorne, QColor(190, 30, 30));
}

void vierFensterRaster(Z& z) {
  const QColor farben[] = {QColor(214, 60, 60), QColor(40, 150, 70), QColor(230, 160, 20), kTitelBlau};
  fenster(z, z.r(0.5, 0.5, 8.5, 8.5), farben[0]);
  fenster(z, z.r(9, 0.5, 8.5, 8.5), farben[1]);
  fenster(z, z.r(0.5, 9, 8.5, 8.5), farben[2]);
  fenster(z, z.r(9, 9, 8.5, 8.5), farben[3]);
}

void vierKarten(Z& z) {
  // Four cards stepping down to the right; only the front one, drawn last, is lined.
  for (int i = 0; i < 4; ++i) karte(z, z.r(1 + i * 2, 1 + i * 2.3, 11, 8), i == 3 ? Inhalt::Linien : Inhalt::Leer);
}

// --- Toolbar images ------------------------------------------------------------

void werkzeugmotiv(Z& z, int n) {
  // n is the number in the toolbar's image list; a number without a case gives a transparent
  // picture.
  switch (n) {
    case 1: karte(z, z.r(1, 3, 16, 12), Inhalt::Linien); break;
    case 2:
      karte(z, z.r(5, 1.5, 12, 9), Inhalt::Leer);
      karte(z, z.r(1, 7.5, 12, 9), Inhalt::Linien);
      break;
    case 3: ordner(z, true); break;
    case 4:
      ordner(z, false);
      pfeil(z, QPointF(7, 11.5), QPointF(17.5, 11.5), kPfeilRot, 3);
      break;
    // Images 5 and 6 differ only in colour, the two looks of the save button.
    case 5: diskette(z, z.r(1.5, 1.5, 15, 15), QColor(44, 96, 210)); break;
    case 6: diskette(z, z.r(1.5, 1.5, 15, 15), QColor(214, 40, 40)); break;
    case 7:
      diskette(z, z.r(0.5, 4, 13, 13.5), QColor(44, 96, 210));
      pfeil(z, QPointF(17.5, 0.5), QPointF(11, 7), kPfeilGruen, 2.6);
      break;
    case 8: drucker(z, [&](const QRect& r) { textzeilen(z, r); }); break;
    case 9:
      drucker(z, [&](const QRect& r) {
        // Four small cards in two rows and two columns, with three pixels taken for margins and
        // gaps. At scale 1 the sheet is 11 by 7 pixels, so each card is (11 − 3) / 2 = 4 by (7 −
        // 3) / 2 = 2.
        const int w = (r.width() - 3) / 2, h = (r.height() - 3) / 2;
        for (int i = 0; i < 4; ++i)
          kasten(z, QRect(r.left() + 1 + (i % 2) * (w + 1), r.top() + 1 + (i / 2) * (h + 1), w, h), kKarte,
                 kKopflinie);
      });
      break;
    case 10: drucker(z); break;
    case 37:
      drucker(z, [&](const QRect& r) {
        // The sheet's pixel box is divided by f back into grid units for zeichen.
        zeichen(z, QRectF((r.left() + 2) / z.f, (r.top() + 1) / z.f, (r.width() - 4) / z.f, (r.height() - 1.5) / z.f),
                QStringLiteral("4"), QColor(200, 30, 30));
      });
      break;
    case 11: karte(z, z.r(1, 3, 16, 12), Inhalt::Marken); break;
    case 12: karte(z, z.r(1, 2, 16, 14), Inhalt::Liste); break;
    case 13: karte(z, z.r(1, 3, 16, 12), Inhalt::Linien, true); break;
    case 14: karte(z, z.r(1, 3, 16, 12), Inhalt::Marken, true); break;
    case 15: karte(z, z.r(1, 2, 16, 14), Inhalt::Liste, true); break;
    case 16:
    case 17:
    case 18:
    // Images 16 to 19 differ only in the digit on the card: n − 15 gives 1 to 4.
    case 19: karte(z, z.r(1, 3, 16, 12), Inhalt::Linien, false, QString::number(n - 15)); break;
    case 20:
      seite(z, z.r(3, 1, 12, 16));
      fragezeichen(z, QRectF(5.5, 4.5, 7, 11));
      break;
    case 21: tuer(z); break;
    case 22: globus(z, QRectF(1.5, 1.5, 15, 15)); break;
    case 23: brief(z, z.r(1, 4, 16, 11)); break;
    case 24:
    // Some images share a motif: 24 with 26, 25 with 27, and 35 with 36.
    case 26: dreiBaelle(z); break;
    case 25:
    case 27: emblem(z, QRectF(1, 1, 16, 16)); break;
    case 28:
      fenster(z, z.r(1, 1.5, 16, 15));
      fragezeichen(z, QRectF(5.5, 6, 7, 9.5));
      break;
    case 29:
      fragezeichen(z, QRectF(0.5, 2, 9, 15));
      lampe(z, QRectF(9.5, 0.5, 8, 12));
      break;
    case 30: vierFensterRaster(z); break;
    case 31:
      brief(z, z.r(0.5, 2, 15, 10));
      emblem(z, QRectF(8.5, 8.5, 9, 9));
      break;
    case 32:
      globus(z, QRectF(0.5, 0.5, 14, 14));
      emblem(z, QRectF(8.5, 8.5, 9, 9));
      break;
    case 33: vierFenster(z, QStringLiteral("1")); break;
    case 34: vierFenster(z, QStringLiteral("4")); break;
    case 35:
    case 36: vierKarten(z); break;
    default: break;
  }
}

// --- Menu images ----------------------------------------------------------------

void menuemotiv(Z& z, int n) {
  // Drawn on the same 18 grid but most into 13 pixels, so the boxes are larger than in the toolbar
  // versions to stay legible.
  switch (n) {
    case 1: karte(z, z.r(0.5, 3, 17, 12.5), Inhalt::Linien); break;
    case 2:
      karte(z, z.r(5, 0.5, 13, 10), Inhalt::Leer);
      karte(z, z.r(0, 7.5, 13, 10.5), Inhalt::Linien);
      break;
    case 3: ordner(z, true); break;
    case 4:
      ordner(z, false);
      pfeil(z, QPointF(6, 11.5), QPointF(18, 11.5), kPfeilRot, 4);
      break;
    case 5: diskette(z, z.r(0.5, 0.5, 17, 17), QColor(44, 96, 210)); break;
    case 6:
      diskette(z, z.r(0, 4, 14, 14), QColor(44, 96, 210));
      pfeil(z, QPointF(18, 0), QPointF(11, 7.5), kPfeilGruen, 3.6);
      break;
    case 7: drucker(z, [&](const QRect& r) { textzeilen(z, r); }); break;
    case 8: drucker(z); break;
    case 9: karte(z, z.r(0.5, 3, 17, 12.5), Inhalt::Marken); break;
    case 10: karte(z, z.r(0.5, 1, 17, 16.5), Inhalt::Liste); break;
    case 11:
      fenster(z, z.r(0.5, 0.5, 17, 8.5));
      fenster(z, z.r(0.5, 9, 17, 8.5));
      break;
    case 12:
      fenster(z, z.r(0.5, 0.5, 8.5, 17));
      fenster(z, z.r(9, 0.5, 8.5, 17));
      break;
    case 13:
      fenster(z, z.r(0.5, 0.5, 11, 10), QColor(120, 140, 190));
      fenster(z, z.r(3.5, 3.5, 11, 10), QColor(90, 114, 180));
      fenster(z, z.r(6.5, 7, 11, 10.5));
      break;
    case 14:
      // A grey desktop with three small windows in a row along its bottom.
      kasten(z, z.r(0, 0, 18, 18), QColor(226, 226, 226), QColor(140, 140, 140));
      for (int i = 0; i < 3; ++i) fenster(z, z.r(1.5 + i * 5.2, 12.5, 4.6, 4));
      break;
    case 15:
      for (int i = 0; i < 3; ++i) fenster(z, z.r(0.5 + i * 3, 2 + i * 5.3, 14, 4));
      break;
    case 16: fenster(z, z.r(2.5, 3, 13, 12)); break;
    case 17: fenster(z, z.r(0, 0, 18, 18)); break;
    case 18:
      fenster(z, z.r(0.5, 1, 16, 15));
      // The pen is 2f wide, about 1.44 pixels at 13 pixels, for the red cross over the window.
      z.p.setPen(QPen(QColor(214, 30, 30), 2.6 * z.f / 1.3, Qt::SolidLine, Qt::RoundCap));
      z.p.drawLine(z.pt(4, 6), z.pt(14, 16));
      z.p.drawLine(z.pt(14, 6), z.pt(4, 16));
      break;
    case 19: vierFenster(z, QStringLiteral("1")); break;
    case 20: vierFenster(z, QStringLiteral("4")); break;
    case 21: vierFensterRaster(z); break;
    case 22: fragezeichen(z, QRectF(3, 0.5, 12, 17)); break;
    case 23:
      fragezeichen(z, QRectF(0, 1.5, 10, 16));
      lampe(z, QRectF(9, 0, 9, 13));
      break;
    case 24: emblem(z, QRectF(0, 0, 18, 18)); break;
    case 25: globus(z, QRectF(0, 0, 18, 18)); break;
    case 26: brief(z, z.r(0, 3, 18, 12.5)); break;
    case 27: tuer(z); break;
    case 28: emblem(z, QRectF(1, 1, 16, 16)); break;
    default: break;
  }
}

// --- Window icon, panel icons, pointer ---------------------------------------------

void fenstersymbol(Z& z) {
  // A card on a 32 grid with its marks and the emblem.
  kasten(z, z.r(1, 4, 27, 20), kKarte, kKarteRand);
  // The same rounded box as the one just drawn, to place the head line and marks inside it.
  const QRect k = z.r(1, 4, 27, 20);
  // The head line lies 3 units below the top, at least one pixel, whatever the scale.
  waagrecht(z, k.left() + 1, k.right(), k.top() + std::max(1, z.px(3)), kKopflinie);
  const QColor farben[] = {QColor(220, 50, 50), QColor(40, 160, 60), QColor(40, 90, 210)};
  for (int i = 0; i < 3; ++i) z.p.fillRect(z.r(4 + i * 5, 9, 4, 4), farben[i]);
  // The writing lines are drawn only at scale 0.9 or more, so in the 32-pixel icon (f = 1) but not
  // in the 16-pixel one (f = 0.5); rows at 16, 18.5 and 21 units.
  if (z.f >= 0.9)
    for (double y = 16; y <= 21; y += 2.5) waagrecht(z, z.px(4), z.px(17), z.px(y), kLinie);
  // The emblem overlaps the card's lower right and reaches the edge of the 32 grid.
  emblem(z, QRectF(15, 14, 17, 17));
}

void panelmotiv(Z& z, int panel) {
  switch (panel) {
    case 1: {  // calendar
      kasten(z, z.r(1, 2, 14, 13), Qt::white, QColor(90, 90, 100));
      z.p.fillRect(z.r(1.5, 2.5, 13, 3.5), QColor(206, 40, 40));
      z.p.fillRect(z.r(4, 1, 1, 3), QColor(60, 60, 60));
      z.p.fillRect(z.r(11, 1, 1, 3), QColor(60, 60, 60));
      // Three rows of four day marks; the one in row 1, column 2 is red.
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
          z.p.fillRect(z.r(3 + c * 3, 7.5 + r * 2.5, 2, 1.5), r == 1 && c == 2 ? QColor(206, 40, 40) : QColor(120, 120, 130));
      break;
    }
    case 2: {  // clock
      const QRectF k(z.pt(1, 1), z.pt(15, 15));
      z.p.setPen(QPen(QColor(40, 60, 120), 1.4));
      z.p.setBrush(Qt::white);
      z.p.drawEllipse(k);
      z.p.setPen(QPen(QColor(40, 40, 40), 1.2, Qt::SolidLine, Qt::RoundCap));
      const QPointF m = k.center();
      z.p.drawLine(m, m + QPointF(-3.2, -2.0) * z.f);
      z.p.drawLine(m, m + QPointF(3.0, -4.6) * z.f);
      z.p.setPen(QPen(QColor(120, 120, 140), 1));
      // Four dots at a quarter turn apart, 5.3 units from the centre.
      for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        z.p.drawPoint(m + QPointF(std::cos(a), std::sin(a)) * 5.3 * z.f);
      }
      break;
    }
    case 3: {  // stopwatch
      // The crown button and its stem above the dial.
      z.p.fillRect(z.r(6.5, 0, 3, 2), QColor(90, 90, 100));
      z.p.fillRect(z.r(7.5, 1.5, 1, 2), QColor(90, 90, 100));
      const QRectF k(z.pt(1.5, 3), z.pt(14.5, 16));
      z.p.setPen(QPen(QColor(30, 120, 60), 1.6));
      z.p.setBrush(Qt::white);
      z.p.drawEllipse(k);
      const QPointF m = k.center();
      z.p.setPen(QPen(QColor(206, 30, 30), 1.2, Qt::SolidLine, Qt::RoundCap));
      z.p.drawLine(m, m + QPointF(3.2, -3.0) * z.f);
      z.p.setPen(Qt::NoPen);
      z.p.setBrush(QColor(40, 40, 40));
      z.p.drawEllipse(m, 1.0 * z.f, 1.0 * z.f);
      break;
    }
    default: break;
  }
}

}  // namespace

// Toolbar images are 18 pixels on the 18 grid, so f is 1.
QImage Werkzeugbild(int n) { return zeichnen(18, 18, [n](Z& z) { werkzeugmotiv(z, n); }); }

QImage Menuebild(int n) {
  // Menu image 28 is drawn at 18 pixels, every other menu image at 13.
  const int groesse = n == 28 ? 18 : 13;
  return zeichnen(groesse, 18, [n](Z& z) { menuemotiv(z, n); });
}

QImage ZeichnenFenstersymbol(int groesse) { return zeichnen(groesse, 32, fenstersymbol); }

QIcon Fenstersymbol() {
  QIcon symbol;
  // The icon holds the window symbol at 16 and at 32 pixels.
  for (int g : {16, 32}) symbol.addPixmap(QPixmap::fromImage(ZeichnenFenstersymbol(g)));
  return symbol;
}

QImage Panelsymbol(int panel) { return zeichnen(16, 16, [panel](Z& z) { panelmotiv(z, panel); }); }

// The pointer's hot spot in its 32-pixel picture, at the upper right where the mirrored arrow has
// its tip.
QPoint Mauszeigerspitze() { return QPoint(30, 1); }

QImage Mauszeigerbild() {
  QImage bild = leeresBild(32);
  QPainter p(&bild);
  // The system's arrow, mirrored so that it points to the upper right;
  // sharp, without smoothing, as a pointer is drawn.
  const QPoint spitze = Mauszeigerspitze();
  // The arrow's outline with its tip at the origin; subtracting x from the tip's column mirrors
  // it, so (12, 12) lands at (18, 13).
  const QPoint form[] = {{0, 0}, {0, 17}, {4, 13}, {7, 20}, {10, 19}, {7, 12}, {12, 12}};
  QPolygon pfeil;
  for (const QPoint& q : form) pfeil << QPoint(spitze.x() - q.x(), spitze.y() + q.y());
  p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::white);
  p.drawPolygon(pfeil);
  return bild;
}

// The file name under which the pointer picture is registered below.
QString Mauszeigerdatei() { return QStringLiteral("Icons/Cursor/Pfeil_rechts_oben.ico"); }

// The int is kept only so that the registration runs while statics are initialized at program
// start; the list pairs the file name with the function that draws the picture.
static const int registriert = platform::registerProgramPictures([] {
  return QList<platform::ProgramPicture>{{Mauszeigerdatei(), Mauszeigerbild}};
});
