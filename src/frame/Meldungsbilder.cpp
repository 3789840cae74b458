// Drawings of the notice window and the question box: friendly, bright
// pictures with dark outlines, so that they read well at their small sizes.

#include "frame/Meldungsbilder.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

#include "platform/pictures.h"

namespace Meldungsbilder {

namespace {

const QColor kBoxgrund(216, 212, 204);  // the question box's background colour
const QColor kFeld(238, 237, 232);      // the notice card's field

// Each picture starts as a premultiplied ARGB image filled with one colour. It is transparent by
// default, so pointers and symbols keep see-through corners, while the buttons and backgrounds
// pass a fill colour.
QImage leeresBild(QSize size, QColor fill = Qt::transparent) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(fill);
  return img;
}

// Antialiasing for shapes, text and scaled pixmaps; knopfflaeche and antwortknopf switch shape
// antialiasing off for their one-pixel lines.
void glatt(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The first installed family of the list is used; the pixel size is rounded and kept at least 1,
// so 0.4 gives 1.
QFont fetteSchrift(double pixel) {
  QFont f;
  f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans")});
  f.setPixelSize(qMax(1, qRound(pixel)));
  f.setBold(true);
  return f;
}

// A line drawn twice: a dark outline under a coloured stroke.
void umrandeteLinie(QPainter& p, const QPainterPath& path, QColor farbe, QColor rand, double breite) {
  // The outline pen is 2.2 pixels wider than the stroke, leaving 1.1 pixels of rand on each side;
  // save and restore give the caller back its pen and brush.
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(rand, breite + 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(farbe, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.restore();
}

// A glossy disc: a radial gradient from a light to the full colour, with a
// darker rim.
void glanzscheibe(QPainter& p, QRectF r, QColor farbe) {
  // The gradient centre lies 35 % across and 30 % down, with a radius of three quarters of the
  // width, so the light sits top left; a disc at (0, 0) 32 wide gets centre (11.2, 9.6) and radius
  // 24.
  QRadialGradient g(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3, r.width() * 0.75);
  g.setColorAt(0, farbe.lighter(160));
  g.setColorAt(0.55, farbe);
  g.setColorAt(1, farbe.darker(125));
  // The rim is a twentieth of the width and at least 1 pixel wide; the ellipse is inset half a
  // pixel so the rim stays inside r.
  p.setPen(QPen(farbe.darker(190), qMax(1.0, r.width() / 20)));
  p.setBrush(g);
  p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Reduces an opaque picture to at most 255 colours, as a GIF file holds
// them: the most frequent colours stay exact (the faces and gradients), the
// rarer ones (soft edges) take the nearest of them. The pictures of the
// window and the files then look alike.
QImage aufPalette(const QImage& bild) {
  // Colours are counted with alpha forced to full, so pixels that differ only in alpha count as
  // one colour.
  QImage img = bild.convertToFormat(QImage::Format_ARGB32);
  QHash<QRgb, int> anzahl;
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* zeile = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) ++anzahl[zeile[x] | 0xFF000000u];
  }
  // With 255 colours or fewer the picture comes back with only its format changed.
  if (anzahl.size() <= 255) return img;
  QList<QRgb> farben = anzahl.keys();
  // Most frequent first; equal counts are ordered by colour value, so the same 255 colours are
  // kept whatever order the hash yields them in.
  std::sort(farben.begin(), farben.end(),
            [&](QRgb a, QRgb b) { return anzahl[a] != anzahl[b] ? anzahl[a] > anzahl[b] : a < b; });
  farben.resize(255);
  // naechste maps each colour seen to its replacement: each kept colour to itself, and any other
  // colour to its nearest kept colour, found once and then cached for later pixels.
  QHash<QRgb, QRgb> naechste;
  for (QRgb f : farben) naechste.insert(f, f);
  for (int y = 0; y < img.height(); ++y) {
    QRgb* zeile = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = zeile[x] | 0xFF000000u;
      auto it = naechste.constFind(c);
      if (it == naechste.constEnd()) {
        QRgb best = farben.first();
        int bestAbstand = INT_MAX;
        for (QRgb f : farben) {
          const int dr = qRed(f) - qRed(c), dg = qGreen(f) - qGreen(c), db = qBlue(f) - qBlue(c);
          // Weighted squared distance with green heaviest and blue lightest; a difference of (10,
          // 0, 0) gives 300 and (0, 10, 0) gives 400. With the strict < a tie goes to the more
          // frequent colour.
          const int abstand = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
          if (abstand < bestAbstand) {
            bestAbstand = abstand;
            best = f;
          }
        }
        it = naechste.insert(c, best);
      }
      // Every pixel is written back opaque, including the ones that kept their own colour.
      zeile[x] = it.value();
    }
  }
  return img;
}

// ---- small signs, drawn into a rectangle --------------------------------

void zeichneHaken(QPainter& p, QRectF r, QColor farbe) {
  QPainterPath path;
  // The points are fractions of r, so the tick scales with the rectangle; its stroke is 17 % of
  // the width.
  path.moveTo(r.left() + r.width() * 0.12, r.top() + r.height() * 0.55);
  path.lineTo(r.left() + r.width() * 0.40, r.top() + r.height() * 0.82);
  path.lineTo(r.left() + r.width() * 0.88, r.top() + r.height() * 0.16);
  umrandeteLinie(p, path, farbe, farbe.darker(220), r.width() * 0.17);
}

void zeichneVerbot(QPainter& p, QRectF r) {
  glanzscheibe(p, r, QColor(222, 38, 38));
  // The white bar is a fifth of the height thick and 60 % of the width long, centred, with corners
  // rounded by a third of its thickness.
  const double h = r.height() * 0.2;
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(r.left() + r.width() * 0.2, r.center().y() - h / 2, r.width() * 0.6, h), h / 3, h / 3);
}

void zeichneKreuz(QPainter& p, QRectF r, QColor farbe, QColor rand, double anteil = 0.2) {
  QPainterPath path;
  // The cross spans the middle 60 % of r; anteil sets its stroke width as a share of r's width.
  const QRectF k = r.adjusted(r.width() * 0.2, r.height() * 0.2, -r.width() * 0.2, -r.height() * 0.2);
  path.moveTo(k.topLeft());
  path.lineTo(k.bottomRight());
  path.moveTo(k.topRight());
  path.lineTo(k.bottomLeft());
  umrandeteLinie(p, path, farbe, rand, r.width() * anteil);
}

// A character as an outlined shape, centred in r; hoehe is the height the
// glyph itself takes.
void zeichneZeichen(QPainter& p, QRectF r, const QString& zeichen, QColor farbe, QColor rand, double hoehe) {
  QPainterPath path;
  // The glyph is laid out at 100 pixels and then scaled down, so its outline comes from a large
  // glyph and not from a tiny font size.
  path.addText(0, 0, fetteSchrift(100), zeichen);
  const QRectF b = path.boundingRect();
  QTransform t;
  // The scale comes from the glyph's own bounding box, not the font's line height; hoehe 20 on a
  // box 72 high gives f of about 0.28, and the two translations put the box centre on r's centre.
  const double f = hoehe / b.height();
  t.translate(r.center().x(), r.center().y());
  t.scale(f, f);
  t.translate(-b.center().x(), -b.center().y());
  path = t.map(path);
  p.save();
  // A transparent rand skips the outline and leaves only the fill; the outline pen is a ninth of
  // hoehe and at least 1.2 pixels.
  if (rand.alpha() > 0) {
    p.setPen(QPen(rand, qMax(1.2, hoehe / 9), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(farbe);
  p.drawPath(path);
  p.restore();
}

void zeichneAusrufezeichen(QPainter& p, QRectF r, QColor farbe, QColor rand) {
  // a tapering bar and, clearly apart from it, a round dot
  const double h = r.height(), x = r.center().x();
  // The bar runs from 4 % to 60 % of the height; its width is 28 % of r and at least 2.4, so it
  // stays visible in small rectangles.
  const double oben = r.top() + h * 0.04, unten = r.top() + h * 0.6;
  const double b = qMax(2.4, r.width() * 0.28);
  QPainterPath strich;
  strich.moveTo(x - b / 2, oben + b * 0.3);
  strich.quadTo(x, oben - b * 0.25, x + b / 2, oben + b * 0.3);
  strich.lineTo(x + b * 0.22, unten);
  strich.lineTo(x - b * 0.22, unten);
  strich.closeSubpath();
  // The dot's radius is 10.5 % of the height and at least 1.2; its centre is set so its lower edge
  // sits 4 % above r's bottom, leaving a gap to the bar.
  const double d = qMax(1.2, h * 0.105);
  QPainterPath punkt;
  punkt.addEllipse(QPointF(x, r.bottom() - h * 0.04 - d), d, d);
  p.save();
  if (rand.alpha() > 0) {
    p.setPen(QPen(rand, qMax(1.0, r.width() / 16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  } else {
    p.setPen(Qt::NoPen);
  }
  p.setBrush(farbe);
  p.drawPath(strich);
  p.drawPath(punkt);
  p.restore();
}

void zeichneKreispfeil(QPainter& p, QRectF r, QColor farbe) {
  const QRectF k = r.adjusted(r.width() * 0.16, r.height() * 0.16, -r.width() * 0.16, -r.height() * 0.16);
  QPainterPath bogen;
  // The arc starts at 110 degrees and turns 280 degrees counter-clockwise in Qt's angles, ending
  // at 30 degrees and leaving an 80-degree gap at the top right.
  bogen.arcMoveTo(k, 110);
  bogen.arcTo(k, 110, 280);
  umrandeteLinie(p, bogen, farbe, farbe.darker(220), r.width() * 0.14);
  // the head at the arc's end, pointing along the turn
  const double a = qDegreesToRadians(30.0);
  // The point at 30 degrees where the arc ends; its y is subtracted because Qt's angles count
  // upward while y grows downward.
  const QPointF ende(k.center().x() + k.width() / 2 * std::cos(a), k.center().y() - k.height() / 2 * std::sin(a));
  const double s = r.width() * 0.26;
  QPainterPath kopf;
  kopf.moveTo(ende + QPointF(-s * 0.95, -s * 0.15));
  kopf.lineTo(ende + QPointF(s * 0.55, -s * 0.55));
  kopf.lineTo(ende + QPointF(s * 0.25, s * 0.95));
  kopf.closeSubpath();
  p.save();
  p.setPen(QPen(farbe.darker(220), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(farbe);
  p.drawPath(kopf);
  p.restore();
}

void zeichneWinkel(QPainter& p, QRectF r, bool nachUnten, QColor farbe) {
  QPainterPath path;
  // nachUnten swaps the two heights: the ends at 36 % and the tip at 62 % point down, and the
  // reverse points up.
  const double y1 = r.top() + r.height() * (nachUnten ? 0.36 : 0.62);
  const double y2 = r.top() + r.height() * (nachUnten ? 0.62 : 0.36);
  path.moveTo(r.left() + r.width() * 0.26, y1);
  path.lineTo(r.center().x(), y2);
  path.lineTo(r.right() - r.width() * 0.26, y1);
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(farbe, r.width() * 0.15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.restore();
}

// ---- symbols -------------------------------------------------------------

void symbolStangen(QPainter& p, QRectF r) {
  const QColor gelb(255, 205, 30), rand(120, 80, 0);
  QPainterPath links, rechts, quer;
  links.moveTo(r.left() + r.width() * 0.14, r.bottom() - r.height() * 0.06);
  links.lineTo(r.left() + r.width() * 0.62, r.top() + r.height() * 0.06);
  rechts.moveTo(r.right() - r.width() * 0.14, r.bottom() - r.height() * 0.06);
  rechts.lineTo(r.right() - r.width() * 0.62, r.top() + r.height() * 0.06);
  quer.moveTo(r.left() + r.width() * 0.3, r.top() + r.height() * 0.64);
  quer.lineTo(r.right() - r.width() * 0.3, r.top() + r.height() * 0.64);
  // The crossbar is drawn first, so the poles cover its ends.
  umrandeteLinie(p, quer, gelb, rand, r.width() * 0.1);
  umrandeteLinie(p, links, gelb, rand, r.width() * 0.15);
  umrandeteLinie(p, rechts, gelb, rand, r.width() * 0.15);
  // a red ribbon where the poles cross
  p.setPen(QPen(QColor(120, 20, 20), 1));
  p.setBrush(QColor(230, 50, 50));
  p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.24), r.width() * 0.08, r.width() * 0.08);
}

void symbolKarteikarte(QPainter& p, QRectF r) {
  // The card is 88 % wide and 64 % high; a translucent copy drawn 1.2 right and 1.4 down first
  // gives it a shadow.
  const QRectF karte(r.left() + r.width() * 0.06, r.top() + r.height() * 0.18, r.width() * 0.88, r.height() * 0.64);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 50));
  p.drawRoundedRect(karte.translated(1.2, 1.4), 2, 2);
  p.setPen(QPen(QColor(110, 100, 80), 1));
  p.setBrush(QColor(255, 253, 240));
  p.drawRoundedRect(karte, 2, 2);
  p.setPen(QPen(QColor(225, 60, 60), 1.2));
  const double kopf = karte.top() + karte.height() * 0.25;
  p.drawLine(QPointF(karte.left() + 2, kopf), QPointF(karte.right() - 2, kopf));
  p.setPen(QPen(QColor(90, 140, 220), 0.9));
  for (int i = 1; i <= 3; ++i) {
    // Three blue lines below the red header line, 18 % of the card height apart, ending 30 % of r
    // short of the right edge to leave room for the dots.
    const double y = kopf + karte.height() * 0.18 * i;
    p.drawLine(QPointF(karte.left() + 2, y), QPointF(karte.right() - r.width() * 0.3, y));
  }
  const QColor punkte[] = {QColor(230, 50, 50), QColor(40, 170, 60), QColor(40, 110, 220), QColor(250, 190, 20)};
  const double d = r.width() * 0.085;
  for (int i = 0; i < 4; ++i) {
    // Four dots in a 2 by 2 grid from the card's right edge: i % 2 picks the column and i / 2 the
    // row, in steps of 2.3 radii.
    const QPointF c(karte.right() - d * 1.4 - (i % 2) * d * 2.3, kopf + karte.height() * 0.2 + (i / 2) * d * 2.3);
    p.setPen(QPen(punkte[i].darker(150), 0.8));
    p.setBrush(punkte[i]);
    p.drawEllipse(c, d, d);
  }
}

void symbolInfo(QPainter& p, QRectF r) {
  glanzscheibe(p, r.adjusted(1, 1, -1, -1), QColor(35, 110, 225));
  const double w = r.width() * 0.14;
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.27), w * 0.62, w * 0.62);
  // White i on the disc, inset one pixel: the dot at 27 % of the height, the stem from 41 % for 38
  // % of the height.
  p.drawRoundedRect(QRectF(r.center().x() - w / 2, r.top() + r.height() * 0.41, w, r.height() * 0.38), w / 3, w / 3);
}

void symbolWarnung(QPainter& p, QRectF r) {
  QPainterPath dreieck;
  dreieck.moveTo(r.center().x(), r.top() + r.height() * 0.06);
  dreieck.lineTo(r.right() - r.width() * 0.04, r.bottom() - r.height() * 0.08);
  dreieck.lineTo(r.left() + r.width() * 0.04, r.bottom() - r.height() * 0.08);
  dreieck.closeSubpath();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(255, 236, 110));
  g.setColorAt(1, QColor(255, 196, 0));
  p.setPen(QPen(QColor(60, 45, 0), r.width() * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(dreieck);
  // The exclamation mark fills a box half as wide and half as high in the lower part of the
  // triangle, with no outline because rand is transparent.
  zeichneAusrufezeichen(
      p, QRectF(r.center().x() - r.width() * 0.25, r.top() + r.height() * 0.32, r.width() * 0.5, r.height() * 0.5),
      Qt::black, Qt::transparent);
}

void symbolSprechblase(QPainter& p, QRectF r, QColor fuellung, QColor rand, QColor zeichen) {
  QPainterPath blase;
  const QRectF k(r.left() + r.width() * 0.05, r.top() + r.height() * 0.06, r.width() * 0.9, r.height() * 0.68);
  blase.addRoundedRect(k, r.width() * 0.22, r.height() * 0.22);
  QPainterPath zipfel;
  zipfel.moveTo(r.left() + r.width() * 0.26, k.bottom() - 3);
  zipfel.lineTo(r.left() + r.width() * 0.16, r.bottom() - r.height() * 0.04);
  zipfel.lineTo(r.left() + r.width() * 0.5, k.bottom() - 3);
  zipfel.closeSubpath();
  // Bubble and tail are united into one path, so the outline runs round both without a seam; the
  // tail starts 3 pixels above the bubble's bottom so that they overlap.
  blase = blase.united(zipfel);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, fuellung.lighter(112));
  g.setColorAt(1, fuellung);
  p.setPen(QPen(rand, qMax(1.2, r.width() / 22), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(blase);
  // The question mark takes 72 % of the bubble's height, centred in the bubble without the tail.
  zeichneZeichen(p, k, QStringLiteral("?"), zeichen, Qt::transparent, k.height() * 0.72);
}

void symbolDiskette(QPainter& p, QRectF r) {
  const QRectF d = r.adjusted(r.width() * 0.08, r.height() * 0.08, -r.width() * 0.08, -r.height() * 0.08);
  QPainterPath koerper;
  koerper.moveTo(d.topLeft());
  // The body's top right corner is cut off at 14 % of the width and height.
  koerper.lineTo(d.right() - d.width() * 0.14, d.top());
  koerper.lineTo(d.right(), d.top() + d.height() * 0.14);
  koerper.lineTo(d.bottomRight());
  koerper.lineTo(d.bottomLeft());
  koerper.closeSubpath();
  QLinearGradient g(d.topLeft(), d.bottomRight());
  g.setColorAt(0, QColor(70, 110, 200));
  g.setColorAt(1, QColor(30, 55, 130));
  p.setPen(QPen(QColor(15, 25, 70), 1));
  p.setBrush(g);
  p.drawPath(koerper);
  // metal shutter and label
  p.setPen(QPen(QColor(110, 110, 120), 0.8));
  p.setBrush(QColor(205, 210, 220));
  p.drawRect(QRectF(d.left() + d.width() * 0.24, d.top(), d.width() * 0.48, d.height() * 0.3));
  p.setBrush(QColor(60, 70, 90));
  p.drawRect(QRectF(d.left() + d.width() * 0.52, d.top() + d.height() * 0.05, d.width() * 0.1, d.height() * 0.2));
  p.setPen(QPen(QColor(150, 150, 150), 0.8));
  p.setBrush(QColor(255, 255, 250));
  p.drawRect(QRectF(d.left() + d.width() * 0.14, d.top() + d.height() * 0.5, d.width() * 0.72, d.height() * 0.44));
  // the green arrow into the disk
  QPainterPath pfeil;
  // The arrow runs from 34 % of the height to just above the bottom. Its shaft is 22 % of the
  // width, and its head is half the width across and a quarter of the width high.
  const double cx = d.center().x(), oben = r.top() + r.height() * 0.34, unten = r.bottom() - r.height() * 0.02;
  const double b = r.width() * 0.11, kb = r.width() * 0.25;
  pfeil.moveTo(cx - b, oben);
  pfeil.lineTo(cx + b, oben);
  pfeil.lineTo(cx + b, unten - kb);
  pfeil.lineTo(cx + kb, unten - kb);
  pfeil.lineTo(cx, unten);
  pfeil.lineTo(cx - kb, unten - kb);
  pfeil.lineTo(cx - b, unten - kb);
  pfeil.closeSubpath();
  p.setPen(QPen(QColor(10, 80, 20), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(60, 200, 70));
  p.drawPath(pfeil);
}

void symbolSchild(QPainter& p, QRectF r) {
  QPainterPath schild;
  const double l = r.left() + r.width() * 0.12, re = r.right() - r.width() * 0.12;
  const double o = r.top() + r.height() * 0.06, u = r.bottom() - r.height() * 0.04;
  schild.moveTo(l, o + r.height() * 0.08);
  schild.quadTo(r.center().x(), o - r.height() * 0.04, re, o + r.height() * 0.08);
  schild.lineTo(re, r.top() + r.height() * 0.5);
  schild.quadTo(re, u - r.height() * 0.16, r.center().x(), u);
  schild.quadTo(l, u - r.height() * 0.16, l, r.top() + r.height() * 0.5);
  schild.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 210, 30));
  p.drawPath(schild);
  p.save();
  // Clipped to the shield, so the checks and the gloss stay inside it; restore drops the clip
  // before the outline is drawn.
  p.setClipPath(schild);
  p.setBrush(QColor(25, 25, 25));
  // Squares a quarter of the shield's width, 4 across and 5 down, black where x + y is odd.
  const double f = (re - l) / 4;
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 4; ++x)
      if ((x + y) % 2 == 1) p.drawRect(QRectF(l + x * f, o - r.height() * 0.04 + y * f, f, f));
  // a gloss over the upper half
  QLinearGradient g(r.topLeft(), QPointF(r.left(), r.center().y()));
  g.setColorAt(0, QColor(255, 255, 255, 110));
  g.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(g);
  p.drawRect(r);
  p.restore();
  // The outline comes last, over the checks and the gloss.
  p.setPen(QPen(QColor(90, 60, 0), r.width() * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(schild);
}

void symbolAnker(QPainter& p, QRectF r) {
  const QRectF k = r.adjusted(1, 1, -1, -1);
  glanzscheibe(p, k, QColor(30, 85, 190));
  p.setPen(QPen(QColor(255, 255, 255, 200), 1));
  p.setBrush(Qt::NoBrush);
  // A thin translucent ring 2.2 pixels inside the disc's edge.
  p.drawEllipse(k.adjusted(2.2, 2.2, -2.2, -2.2));
  const double cx = r.center().x(), s = r.width();
  QPen pen(Qt::white, s * 0.075, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.drawEllipse(QPointF(cx, r.top() + s * 0.24), s * 0.065, s * 0.065);
  p.drawLine(QPointF(cx, r.top() + s * 0.31), QPointF(cx, r.top() + s * 0.78));
  p.drawLine(QPointF(cx - s * 0.16, r.top() + s * 0.4), QPointF(cx + s * 0.16, r.top() + s * 0.4));
  QPainterPath bogen;
  bogen.moveTo(cx - s * 0.27, r.top() + s * 0.55);
  bogen.quadTo(cx - s * 0.22, r.top() + s * 0.8, cx, r.top() + s * 0.78);
  bogen.quadTo(cx + s * 0.22, r.top() + s * 0.8, cx + s * 0.27, r.top() + s * 0.55);
  p.drawPath(bogen);
  p.setBrush(Qt::white);
  p.setPen(Qt::NoPen);
  // The two barbs at the arc's upper ends, mirrored by seite at 27 % of the width either side of
  // the centre.
  for (int seite : {-1, 1}) {
    QPainterPath spitze;
    const QPointF a(cx + seite * s * 0.27, r.top() + s * 0.5);
    spitze.moveTo(a + QPointF(-s * 0.07, s * 0.06));
    spitze.lineTo(a + QPointF(0, -s * 0.05));
    spitze.lineTo(a + QPointF(s * 0.07, s * 0.06));
    spitze.closeSubpath();
    p.drawPath(spitze);
  }
}

void symbolDrucker(QPainter& p, QRectF r) {
  const double s = r.width();
  // paper in the feeder
  p.setPen(QPen(QColor(120, 120, 120), 0.8));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(r.left() + s * 0.25, r.top() + s * 0.06, s * 0.5, s * 0.34));
  p.setPen(QPen(QColor(90, 140, 220), 0.8));
  for (int i = 1; i <= 3; ++i)
    p.drawLine(QPointF(r.left() + s * 0.31, r.top() + s * (0.06 + 0.08 * i)),
               QPointF(r.left() + s * 0.69, r.top() + s * (0.06 + 0.08 * i)));
  // body
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(190, 195, 205));
  g.setColorAt(1, QColor(110, 115, 130));
  p.setPen(QPen(QColor(45, 50, 60), 1));
  p.setBrush(g);
  // The body covers the lower part of the feeder sheet, and the printed sheet drawn next overlaps
  // the body.
  p.drawRoundedRect(QRectF(r.left() + s * 0.06, r.top() + s * 0.36, s * 0.88, s * 0.36), 3, 3);
  // the printed sheet coming out
  p.setPen(QPen(QColor(110, 110, 110), 0.8));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(r.left() + s * 0.22, r.top() + s * 0.62, s * 0.56, s * 0.3));
  p.setPen(QPen(QColor(230, 70, 70), 0.9));
  p.drawLine(QPointF(r.left() + s * 0.28, r.top() + s * 0.74), QPointF(r.left() + s * 0.66, r.top() + s * 0.74));
  p.setPen(QPen(QColor(90, 140, 220), 0.9));
  p.drawLine(QPointF(r.left() + s * 0.28, r.top() + s * 0.83), QPointF(r.left() + s * 0.58, r.top() + s * 0.83));
  // the green lamp
  p.setPen(QPen(QColor(0, 80, 0), 0.6));
  p.setBrush(QColor(80, 230, 80));
  p.drawEllipse(QPointF(r.left() + s * 0.82, r.top() + s * 0.47), s * 0.045, s * 0.045);
}

void symbolRotesKreuz(QPainter& p, QRectF r) {
  glanzscheibe(p, r.adjusted(1, 1, -1, -1), QColor(220, 35, 35));
  p.save();
  // k is r inset by 12 % and x is k inset by a further 20 %; the white cross is one round-capped
  // stroke 14 % of the width thick.
  const QRectF k = r.adjusted(r.width() * 0.12, r.height() * 0.12, -r.width() * 0.12, -r.height() * 0.12);
  QPainterPath path;
  const QRectF x = k.adjusted(k.width() * 0.2, k.height() * 0.2, -k.width() * 0.2, -k.height() * 0.2);
  path.moveTo(x.topLeft());
  path.lineTo(x.bottomRight());
  path.moveTo(x.topRight());
  path.lineTo(x.bottomLeft());
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, r.width() * 0.14, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
  p.restore();
}

// ---- the picture buttons -------------------------------------------------

struct Knopffarben {
  // The gradient's top and bottom, the outer edge, the bevel light on top and left, and the shadow
  // on bottom and right.
  QColor oben, unten, rand, licht, schatten;
};

// Down is darker at the top of its gradient and its light line is darker than its shadow line, so
// the bevel reads as pressed in. Up also covers any other value.
Knopffarben farbenFuer(Aussehen a) {
  switch (a) {
    case Aussehen::Move:
      return {QColor(255, 253, 226), QColor(255, 214, 92), QColor(196, 140, 10), QColor(255, 255, 240),
              QColor(226, 176, 56)};
    case Aussehen::Down:
      return {QColor(222, 212, 188), QColor(246, 238, 214), QColor(110, 96, 66), QColor(178, 166, 138),
              QColor(250, 244, 228)};
    case Aussehen::Up:
    default:
      return {QColor(255, 255, 252), QColor(226, 221, 208), QColor(132, 124, 108), QColor(255, 255, 255),
              QColor(184, 176, 158)};
  }
}

// The face of a rectangular button: gradient, a dark edge and a bevel of
// light and shadow (turned round when pressed).
void knopfflaeche(QPainter& p, QSize size, Aussehen a) {
  const Knopffarben f = farbenFuer(a);
  const QRectF r(0, 0, size.width(), size.height());
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, f.oben);
  g.setColorAt(1, f.unten);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(r);
  // Antialiasing is off so that the one-pixel bevel and edge lines fall on whole pixels; it is
  // switched back on for what the caller draws next.
  p.setRenderHint(QPainter::Antialiasing, false);
  const int w = size.width(), h = size.height();
  p.setPen(f.licht);
  // The bevel runs one pixel in from the edge; the rectangle (0, 0, w - 1, h - 1) then draws the
  // outermost pixels as the edge.
  p.drawLine(1, 1, w - 2, 1);
  p.drawLine(1, 1, 1, h - 2);
  p.setPen(f.schatten);
  p.drawLine(1, h - 2, w - 2, h - 2);
  p.drawLine(w - 2, 1, w - 2, h - 2);
  p.setPen(f.rand);
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, w - 1, h - 1);
  p.setRenderHint(QPainter::Antialiasing, true);
}

void zeichneAntwortzeichen(QPainter& p, const QString& name, QRectF r) {
  // Ja and OK share the green tick; any name not listed here gets no sign.
  if (name == QLatin1String("Ja") || name == QLatin1String("OK"))
    zeichneHaken(p, r, QColor(40, 175, 50));
  else if (name == QLatin1String("Nein"))
    zeichneVerbot(p, r);
  else if (name == QLatin1String("Abbrechen"))
    zeichneKreuz(p, r, QColor(230, 40, 40), QColor(110, 0, 0), 0.2);
  else if (name == QLatin1String("Hilfe"))
    zeichneZeichen(p, r, QStringLiteral("?"), QColor(255, 210, 20), QColor(120, 80, 0), r.height() * 0.92);
  else if (name == QLatin1String("Nochmal"))
    zeichneKreispfeil(p, r, QColor(40, 175, 50));
  else if (name == QLatin1String("Ignorieren"))
    zeichneAusrufezeichen(p, r, QColor(40, 110, 230), QColor(10, 40, 110));
}

QImage antwortknopf(const QString& name, Aussehen a) {
  const QSize size(102, 29);
  QImage img = leeresBild(size, kBoxgrund);
  QPainter p(&img);
  glatt(p);
  knopfflaeche(p, size, a);
  // A pressed button moves both sign and text one pixel right and down.
  const QPointF versatz = a == Aussehen::Down ? QPointF(1, 1) : QPointF(0, 0);
  // The sign sits in a 19-pixel square at (6, 5); the text starts at x 30.
  zeichneAntwortzeichen(p, name, QRectF(QPointF(6, 5), QSizeF(19, 19)).translated(versatz));
  // the name, its first letter underlined
  // the name in a bold face, narrowed until it fits beside the sign
  QFont f = fetteSchrift(12);
  // The stretch narrows from 100 % in steps of 5 until the name fits in 68 pixels (102 - 34); at
  // 70 % the loop ends whether or not it fits.
  for (int breite = 100; breite >= 70; breite -= 5) {
    f.setStretch(breite);
    if (QFontMetricsF(f).horizontalAdvance(name) <= size.width() - 34) break;
  }
  p.setFont(f);
  const QFontMetricsF fm(f);
  const double x = 30 + versatz.x();
  const double grundlinie = 19 + versatz.y();
  p.setPen(QColor(20, 20, 20));
  p.drawText(QPointF(x, grundlinie), name);
  // The underline is the first letter's advance less one pixel, two pixels below the baseline,
  // drawn without antialiasing so that it stays one sharp pixel.
  const double erster = fm.horizontalAdvance(name.left(1));
  p.setRenderHint(QPainter::Antialiasing, false);
  p.drawLine(QPointF(x, grundlinie + 2), QPointF(x + erster - 1, grundlinie + 2));
  return img;
}

QImage pfeilknopf(bool nachUnten, Aussehen a) {
  const QSize size(29, 29);
  QImage img = leeresBild(size, kBoxgrund);
  QPainter p(&img);
  glatt(p);
  const QColor farbe = nachUnten ? QColor(35, 110, 225) : QColor(220, 40, 40);
  // Down shifts the disc one pixel and darkens it; Move paints a yellow halo first and uses a
  // smaller, lighter disc, 23 instead of 25 pixels.
  const double v = a == Aussehen::Down ? 1 : 0;
  QRectF k(1.5 + v, 1.5 + v, 25, 25);
  if (a == Aussehen::Move) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 60));
    p.drawEllipse(QRectF(0, 0, 28, 28));
    k = QRectF(2.5, 2.5, 23, 23);
  }
  glanzscheibe(p, k, a == Aussehen::Down ? farbe.darker(120) : a == Aussehen::Move ? farbe.lighter(115) : farbe);
  zeichneWinkel(p, k, nachUnten, Qt::white);
  return img;
}

QImage kenntnisknopf(Aussehen a) {
  const QSize size(310, 23);
  QImage img = leeresBild(size, kFeld);
  QPainter p(&img);
  glatt(p);
  knopfflaeche(p, size, a);
  // coloured game pieces at both ends
  const QColor steine[] = {QColor(230, 50, 50), QColor(250, 190, 20), QColor(40, 170, 60), QColor(40, 110, 220)};
  const double v = a == Aussehen::Down ? 1 : 0;
  for (int i = 0; i < 4; ++i) {
    const double y = 11.5 + v;
    // Each piece i appears twice, at x = 9 + 8i from the left and 301 - 8i from the right, so i =
    // 3 gives 33 and 277; Down shifts them one pixel right and down.
    for (double x : {9.0 + i * 8.0, 301.0 - i * 8.0}) {
      p.setPen(QPen(steine[i].darker(160), 0.8));
      p.setBrush(steine[i]);
      p.drawEllipse(QPointF(x + v, y), 2.8, 2.8);
    }
  }
  return img;
}

// ---- backgrounds ---------------------------------------------------------

void zeichneWuerfel(QPainter& p, QPointF mitte, double groesse, double winkel, int augen, QColor farbe) {
  p.save();
  p.translate(mitte);
  p.rotate(winkel);
  const QRectF w(-groesse / 2, -groesse / 2, groesse, groesse);
  p.setPen(QPen(farbe.darker(160), 1.2));
  p.setBrush(farbe);
  p.drawRoundedRect(w, groesse * 0.18, groesse * 0.18);
  p.setPen(Qt::NoPen);
  p.setBrush(farbe.darker(220));
  // Pips sit at offset d = 27 % of the size with radius 8 %. Odd counts add the centre, 2 and up
  // add one diagonal, 4 and up the other, and 6 the middle row; so 5 gives the centre and four
  // corners.
  const double d = groesse * 0.27, r = groesse * 0.08;
  QList<QPointF> punkte;
  if (augen % 2 == 1) punkte << QPointF(0, 0);
  if (augen >= 2) punkte << QPointF(-d, -d) << QPointF(d, d);
  if (augen >= 4) punkte << QPointF(d, -d) << QPointF(-d, d);
  if (augen == 6) punkte << QPointF(-d, 0) << QPointF(d, 0);
  for (const QPointF& pt : punkte) p.drawEllipse(pt, r, r);
  p.restore();
}

void zeichneSpielfigur(QPainter& p, QPointF fuss, double h, QColor farbe) {
  QPainterPath figur;
  figur.moveTo(fuss + QPointF(-h * 0.32, 0));
  figur.quadTo(fuss + QPointF(-h * 0.3, -h * 0.2), fuss + QPointF(-h * 0.12, -h * 0.55));
  figur.lineTo(fuss + QPointF(h * 0.12, -h * 0.55));
  figur.quadTo(fuss + QPointF(h * 0.3, -h * 0.2), fuss + QPointF(h * 0.32, 0));
  figur.closeSubpath();
  figur.addEllipse(fuss + QPointF(0, -h * 0.72), h * 0.2, h * 0.2);
  p.setPen(QPen(farbe.darker(160), 1));
  p.setBrush(farbe);
  // Body and head overlap in one path; simplified merges them, so the overlap gets a single
  // outline.
  p.drawPath(figur.simplified());
}

void zeichneBlatt(QPainter& p, QPointF mitte, QSizeF groesse, double winkel, QColor linien) {
  p.save();
  p.translate(mitte);
  p.rotate(winkel);
  const QRectF b(-groesse.width() / 2, -groesse.height() / 2, groesse.width(), groesse.height());
  p.setPen(QPen(QColor(150, 140, 120), 1));
  p.setBrush(QColor(255, 255, 250));
  p.drawRect(b);
  p.setPen(QPen(linien, 1));
  // Ruled lines every 5 pixels, starting 6 below the top and stopping more than 3 above the
  // bottom; a height of 58 gives lines from -23 up to 22.
  for (double y = b.top() + 6; y < b.bottom() - 3; y += 5)
    p.drawLine(QPointF(b.left() + 4, y), QPointF(b.right() - 4, y));
  p.restore();
}

void zeichneStift(QPainter& p, QPointF spitze, double laenge, double winkel, QColor farbe) {
  p.save();
  p.translate(spitze);
  p.rotate(winkel);
  const double b = 5;
  p.setPen(QPen(farbe.darker(170), 0.9));
  p.setBrush(farbe);
  // Drawn along the x axis from the tip: an 8-pixel wooden cone, then the body up to laenge;
  // winkel turns the whole pencil round the tip.
  p.drawRect(QRectF(8, -b / 2, laenge - 8, b));
  QPainterPath holz;
  holz.moveTo(0, 0);
  holz.lineTo(8, -b / 2);
  holz.lineTo(8, b / 2);
  holz.closeSubpath();
  p.setBrush(QColor(235, 200, 150));
  p.drawPath(holz);
  p.setBrush(QColor(60, 60, 60));
  p.drawEllipse(QPointF(1.5, 0), 1.2, 1.2);
  p.restore();
}

// A game case with its lid open, seen from the front.
void zeichneKoffer(QPainter& p, QRectF r) {
  const QColor braun(170, 110, 60);
  // the open lid behind
  QPainterPath deckel;
  deckel.moveTo(r.left() + r.width() * 0.04, r.top() + r.height() * 0.45);
  deckel.lineTo(r.left() + r.width() * 0.12, r.top());
  deckel.lineTo(r.right() - r.width() * 0.12, r.top());
  deckel.lineTo(r.right() - r.width() * 0.04, r.top() + r.height() * 0.45);
  deckel.closeSubpath();
  p.setPen(QPen(braun.darker(150), 1.5));
  p.setBrush(braun.lighter(120));
  p.drawPath(deckel);
  // the body
  const QRectF koerper(r.left(), r.top() + r.height() * 0.45, r.width(), r.height() * 0.55);
  p.setBrush(braun);
  p.drawRoundedRect(koerper, 5, 5);
  p.setPen(QPen(braun.darker(170), 1.2));
  p.drawLine(QPointF(koerper.left() + 4, koerper.top() + 7), QPointF(koerper.right() - 4, koerper.top() + 7));
  // locks and handle
  p.setBrush(QColor(220, 190, 90));
  p.drawRect(QRectF(koerper.left() + koerper.width() * 0.2, koerper.top() + 3, 8, 8));
  p.drawRect(QRectF(koerper.right() - koerper.width() * 0.2 - 8, koerper.top() + 3, 8, 8));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(braun.darker(170), 3, Qt::SolidLine, Qt::RoundCap));
  // The handle is the lower half of an ellipse: start 0 and span -180·16, in Qt's sixteenths of a
  // degree, clockwise.
  p.drawArc(QRectF(r.center().x() - 14, koerper.bottom() - 4, 28, 14), 0, -180 * 16);
}

QImage meldungshintergrund() {
  const QSize size(337, 187);
  QImage img = leeresBild(size, QColor(255, 210, 60));
  QPainter p(&img);
  glatt(p);
  // the striped border: red stripes across a yellow ground
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(215, 45, 40));
  // Stripes 6 wide every 12 pixels, each slanting by the full height, i.e. 45 degrees; starting at
  // -height and running past width + height covers both corners.
  for (int x = -size.height(); x < size.width() + size.height(); x += 12) {
    QPainterPath streifen;
    streifen.moveTo(x, size.height());
    streifen.lineTo(x + 6, size.height());
    streifen.lineTo(x + 6 + size.height(), 0);
    streifen.lineTo(x + size.height(), 0);
    streifen.closeSubpath();
    p.drawPath(streifen);
  }
  // The field leaves a 5-pixel band of stripes on every side.
  const QRectF feld(5, 5, size.width() - 10, size.height() - 10);
  QLinearGradient g(feld.topLeft(), feld.bottomLeft());
  g.setColorAt(0, QColor(245, 245, 241));
  g.setColorAt(0.7, kFeld);
  g.setColorAt(1, kFeld);
  p.setBrush(g);
  p.setPen(QPen(QColor(150, 60, 40), 1));
  p.drawRect(feld.adjusted(-0.5, -0.5, 0.5, 0.5));
  // the faded drawing of a game case with dice, pieces, papers and pencils
  p.setOpacity(0.14);
  zeichneBlatt(p, QPointF(86, 92), QSizeF(46, 58), -14, QColor(90, 140, 220));
  zeichneBlatt(p, QPointF(252, 90), QSizeF(44, 56), 11, QColor(220, 90, 90));
  zeichneKoffer(p, QRectF(118, 58, 102, 74));
  zeichneWuerfel(p, QPointF(142, 116), 20, -12, 5, QColor(255, 255, 255));
  zeichneWuerfel(p, QPointF(196, 118), 18, 16, 3, QColor(240, 60, 60));
  zeichneSpielfigur(p, QPointF(169, 128), 26, QColor(60, 160, 70));
  zeichneSpielfigur(p, QPointF(62, 140), 20, QColor(60, 110, 220));
  zeichneSpielfigur(p, QPointF(283, 138), 20, QColor(240, 190, 20));
  zeichneStift(p, QPointF(36, 70), 54, 32, QColor(230, 70, 60));
  zeichneStift(p, QPointF(300, 62), 50, 148, QColor(60, 130, 220));
  p.setOpacity(1);
  return img;
}

QImage nachrichtenhintergrund() {
  const QSize size(445, 140);
  QImage img = leeresBild(size, QColor(246, 244, 238));
  QPainter p(&img);
  glatt(p);
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0, QColor(250, 249, 245));
  g.setColorAt(1, QColor(236, 232, 223));
  p.fillRect(img.rect(), g);
  // The backdrop drawings here use 13 % opacity.
  p.setOpacity(0.13);
  zeichneBlatt(p, QPointF(150, 58), QSizeF(54, 68), -18, QColor(90, 140, 220));
  zeichneBlatt(p, QPointF(196, 52), QSizeF(50, 64), 7, QColor(220, 90, 90));
  zeichneBlatt(p, QPointF(372, 60), QSizeF(48, 62), 20, QColor(60, 160, 70));
  zeichneKoffer(p, QRectF(232, 30, 116, 82));
  zeichneWuerfel(p, QPointF(312, 96), 22, 14, 6, QColor(255, 255, 255));
  p.setOpacity(1);
  return img;
}

// ---- pointers and icon -----------------------------------------------------

QPixmap zeigerbild(const std::function<void(QPainter&)>& malen) {
  // A transparent 32 by 32 image; the painter ends before the conversion, so all the drawing is in
  // the image.
  QImage img = leeresBild(QSize(32, 32));
  QPainter p(&img);
  glatt(p);
  malen(p);
  p.end();
  return QPixmap::fromImage(img);
}

}  // namespace

QString Dateiendung(Aussehen aussehen) {
  // Up and any other value give "-Up.gif".
  switch (aussehen) {
    case Aussehen::Move:
      return QStringLiteral("-Move.gif");
    case Aussehen::Down:
      return QStringLiteral("-Down.gif");
    case Aussehen::Up:
    default:
      return QStringLiteral("-Up.gif");
  }
}

QString Knopfdatei(const QString& name, Aussehen aussehen) {
  // For example, "Ja" with Aussehen::Down gives "Button/Ja-Down.gif".
  return QStringLiteral("Button/") + name + Dateiendung(aussehen);
}

QStringList Knopfnamen() {
  // Knopf draws only these names; any other name gives an empty image.
  return {QStringLiteral("Kenntnis"), QStringLiteral("Ja"),  QStringLiteral("Nein"),    QStringLiteral("Abbrechen"),
          QStringLiteral("Hilfe"),    QStringLiteral("OK"),  QStringLiteral("Nochmal"), QStringLiteral("Ignorieren"),
          QStringLiteral("Unten"),    QStringLiteral("Oben")};
}

QSize Knopfgroesse(const QString& name) {
  // The same sizes the drawing functions use.
  if (name == QLatin1String("Kenntnis")) return {310, 23};
  if (name == QLatin1String("Unten") || name == QLatin1String("Oben")) return {29, 29};
  return {102, 29};
}

QImage Knopf(const QString& name, Aussehen aussehen) {
  if (!Knopfnamen().contains(name)) return {};
  if (name == QLatin1String("Kenntnis")) return aufPalette(kenntnisknopf(aussehen));
  if (name == QLatin1String("Unten")) return aufPalette(pfeilknopf(true, aussehen));
  if (name == QLatin1String("Oben")) return aufPalette(pfeilknopf(false, aussehen));
  // Every button passes through aufPalette, so the window's picture and the written file match.
  return aufPalette(antwortknopf(name, aussehen));
}

QImage Knopfumriss() {
  // A transparent 310 by 23 image holding only a classic edge: white top and left, a grey inner
  // line and a black outer line on bottom and right, with no palette reduction.
  QImage img = leeresBild(QSize(310, 23));
  QPainter p(&img);
  const int w = img.width(), h = img.height();
  p.setPen(Qt::white);
  p.drawLine(0, 0, w - 1, 0);
  p.drawLine(0, 0, 0, h - 1);
  p.setPen(QColor(128, 128, 128));
  p.drawLine(1, h - 2, w - 2, h - 2);
  p.drawLine(w - 2, 1, w - 2, h - 2);
  p.setPen(Qt::black);
  p.drawLine(0, h - 1, w - 1, h - 1);
  p.drawLine(w - 1, 0, w - 1, h - 1);
  return img;
}

QImage Meldungssymbol(int index) {
  // Nine symbols, 0 to 8; any other index gives a null image. The diskette (5) is drawn 33 pixels
  // square, the others 32.
  if (index < 0 || index > 8) return {};
  const int s = index == 5 ? 33 : 32;
  QImage img = leeresBild(QSize(s, s));
  QPainter p(&img);
  glatt(p);
  const QRectF r(0, 0, s, s);
  switch (index) {
    case 0:
      symbolStangen(p, r);
      break;
    case 1:
      symbolKarteikarte(p, r);
      break;
    case 2:
      symbolInfo(p, r);
      break;
    case 3:
      symbolWarnung(p, r);
      break;
    case 4:
      symbolSprechblase(p, r, QColor(205, 230, 255), QColor(40, 100, 200), QColor(25, 90, 210));
      break;
    case 5:
      symbolDiskette(p, r);
      break;
    case 6:
      symbolSchild(p, r);
      break;
    case 7:
      symbolAnker(p, r);
      break;
    case 8:
      symbolDrucker(p, r);
      break;
  }
  return img;
}

QImage Nachrichtensymbol(int index) {
  // Eight symbols, 0 to 7, reusing the notice drawings under other indices; here the diskette is 6
  // and the 33-pixel one, and the speech bubble takes darker colours with a white mark.
  if (index < 0 || index > 7) return {};
  const int s = index == 6 ? 33 : 32;
  QImage img = leeresBild(QSize(s, s));
  QPainter p(&img);
  glatt(p);
  const QRectF r(0, 0, s, s);
  switch (index) {
    case 0:
      symbolRotesKreuz(p, r);
      break;
    case 1:
      symbolKarteikarte(p, r);
      break;
    case 2:
      symbolSprechblase(p, r, QColor(45, 120, 230), QColor(15, 55, 140), Qt::white);
      break;
    case 3:
      symbolSchild(p, r);
      break;
    case 4:
      symbolInfo(p, r);
      break;
    case 5:
      symbolWarnung(p, r);
      break;
    case 6:
      symbolDiskette(p, r);
      break;
    case 7:
      symbolDrucker(p, r);
      break;
  }
  return img;
}

QImage Meldungshintergrund() { return meldungshintergrund(); }
QImage Nachrichtenhintergrund() { return nachrichtenhintergrund(); }
// The colour the notice field's gradient ends in, also the ground of the wide notice button.
QColor Meldungsfeldfarbe() { return kFeld; }

QCursor Federpfeil() {
  const QPixmap bild = zeigerbild([](QPainter& p) {
    // the shaft from the feathers at the bottom left to the tip at the top right
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 26), QPointF(25, 7));
    p.setPen(QPen(QColor(90, 55, 20), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 26), QPointF(25, 7));
    // feathers
    for (int i = 0; i < 3; ++i) {
      const QPointF a(5 + i * 3, 27 - i * 3);
      p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(a, a + QPointF(-4, -5));
      p.drawLine(a, a + QPointF(5, 4));
      p.setPen(QPen(QColor(220, 40, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(a, a + QPointF(-4, -5));
      p.drawLine(a, a + QPointF(5, 4));
    }
    // the head
    QPainterPath kopf;
    kopf.moveTo(30, 2);
    kopf.lineTo(19, 6);
    kopf.lineTo(26, 13);
    kopf.closeSubpath();
    p.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(30, 30, 30));
    p.drawPath(kopf);
  });
  // The hot spot (30, 2) is the tip of the arrow head.
  return QCursor(bild, 30, 2);
}

QCursor KleinerPfeil() {
  const QPixmap bild = zeigerbild([](QPainter& p) {
    QPainterPath pfeil;
    pfeil.moveTo(1, 1);
    pfeil.lineTo(1, 17);
    pfeil.lineTo(5, 13);
    pfeil.lineTo(8, 20);
    pfeil.lineTo(11, 19);
    pfeil.lineTo(8, 12);
    pfeil.lineTo(13, 12);
    pfeil.closeSubpath();
    p.setPen(QPen(QColor(10, 40, 110), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient g(0, 0, 0, 20);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(200, 225, 255));
    p.setBrush(g);
    p.drawPath(pfeil);
  });
  // The hot spot (1, 1) is the arrow's tip.
  return QCursor(bild, 1, 1);
}

QCursor Zeigehand(bool gruen) {
  const QPixmap bild = zeigerbild([gruen](QPainter& p) {
    QPainterPath hand;
    // index finger up, the others folded, the thumb at the left
    hand.moveTo(10, 4);
    hand.quadTo(10, 1.5, 12.5, 1.5);
    hand.quadTo(15, 1.5, 15, 4);
    hand.lineTo(15, 12);
    hand.quadTo(17.5, 10.5, 19.5, 12);
    hand.quadTo(22, 10.8, 23.5, 12.8);
    hand.quadTo(26, 12, 27, 14.5);
    hand.lineTo(27, 21);
    hand.quadTo(27, 25, 24, 26);
    hand.lineTo(12, 26);
    hand.quadTo(9, 24, 7, 20);
    hand.lineTo(4.5, 15.5);
    hand.quadTo(3.8, 13.5, 5.8, 13.2);
    hand.quadTo(7.5, 13, 10, 16.5);
    hand.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setPen(QPen(QColor(120, 120, 120), 0.9));
    p.drawLine(QPointF(19.5, 12.5), QPointF(19.5, 17));
    p.drawLine(QPointF(23.5, 13.2), QPointF(23.5, 17));
    // the cuff
    const QColor manschette = gruen ? QColor(40, 170, 60) : QColor(40, 100, 220);
    p.setPen(QPen(manschette.darker(200), 1));
    p.setBrush(manschette);
    p.drawRoundedRect(QRectF(11, 26, 16, 5), 1.5, 1.5);
  });
  return QCursor(bild, 12, 2);
}

QIcon Karteikartensymbol() {
  QImage img = leeresBild(QSize(32, 32));
  QPainter p(&img);
  glatt(p);
  symbolKarteikarte(p, QRectF(0, 0, 32, 32));
  p.end();
  // The card-file symbol as a 32-pixel icon.
  return QIcon(QPixmap::fromImage(img));
}

}  // namespace Meldungsbilder

// The picture files of the picture buttons, written into the program folder
// by the build.
static const int kKnopfbilderAngemeldet = platform::registerProgramPictures([] {
  // Ten names times three looks give 30 entries; each lambda captures name and look by value and
  // draws its picture only when called.
  QList<platform::ProgramPicture> bilder;
  using Meldungsbilder::Aussehen;
  for (const QString& name : Meldungsbilder::Knopfnamen())
    for (Aussehen a : {Aussehen::Up, Aussehen::Move, Aussehen::Down})
      bilder.append({Meldungsbilder::Knopfdatei(name, a), [name, a] { return Meldungsbilder::Knopf(name, a); }});
  return bilder;
});
