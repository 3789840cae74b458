#include "card/Piktogramme.h"

#include "card/Spieleartfarben.h"
#include "platform/vberror.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <utility>

namespace {

// ---------------------------------------------------------------------------
// Colours. The symbols use ink, a half tone and, sparingly, one accent;
// never the ground: the ground belongs to the set, the symbol to the row.

const QColor kTinte(34, 34, 34);       // strokes and silhouettes
const QColor kHalbton(128, 128, 128);  // figures further back, secondary lines
const QColor kAkzent(176, 24, 24);     // the one thing that matters: baton, mark on the rope
const QColor kRahmen(120, 120, 120);   // the 1 px frame around every tile

constexpr qreal kMitte = kPiktogrammGroesse / 2.0;

QPen stift(qreal breite, const QColor& farbe = kTinte) {
  return QPen(farbe, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void linie(QPainter& p, qreal x1, qreal y1, qreal x2, qreal y2) {
  p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void punkt(QPainter& p, QPointF m, qreal r, const QColor& farbe = kTinte) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(farbe);
  p.drawEllipse(m, r, r);
  p.restore();
}

void flaeche(QPainter& p, const QPainterPath& pfad, const QColor& farbe = kTinte) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(farbe);
  p.drawPath(pfad);
  p.restore();
}

// ---------------------------------------------------------------------------
// Little people. A figure is given by where it stands (or sits) and its
// height h, the height of the figure standing upright. The head stands
// clear of the body, so that the figure still reads at a dozen pixels.

// Unten: hanging; Seitlich: held out, as to join hands; Oben: raised in
// cheer.
enum class Arme { Unten, Seitlich, Oben };

struct Koerper {
  qreal r;       // radius of the head
  qreal w;       // width of arms and legs
  qreal tw;      // width of the trunk
  qreal luecke;  // gap between head and trunk
};

Koerper koerper(qreal h) {
  const qreal w = qMax(1.15, h * 0.095);
  return {h * 0.13, w, w * 1.7, qMax(0.7, h * 0.045)};
}

// A figure seen from the front, feet on `boden`.
void stehenderMensch(QPainter& p, qreal x, qreal boden, qreal h, const QColor& farbe,
                     Arme arme = Arme::Unten, qreal schritt = 0.12) {
  const Koerper k = koerper(h);
  const qreal kopfY = boden - h + k.r;
  const qreal schulter = kopfY + k.r + k.luecke + k.tw / 2;
  const qreal huefte = boden - h * 0.44;
  p.save();
  p.setPen(stift(k.tw, farbe));
  linie(p, x, schulter, x, huefte);
  p.setPen(stift(k.w, farbe));
  linie(p, x, huefte, x - h * schritt, boden - k.w / 2);
  linie(p, x, huefte, x + h * schritt, boden - k.w / 2);
  for (int seite : {-1, +1}) {
    switch (arme) {
      case Arme::Unten:
        linie(p, x, schulter, x + seite * h * 0.16, huefte + h * 0.05);
        break;
      case Arme::Seitlich:
        linie(p, x, schulter, x + seite * h * 0.32, schulter + h * 0.14);
        break;
      case Arme::Oben:
        linie(p, x + seite * k.tw * 0.3, schulter, x + seite * h * 0.3, kopfY - k.r * 0.8);
        break;
    }
  }
  p.restore();
  punkt(p, QPointF(x, kopfY), k.r, farbe);
}

// A figure seen from the side, standing and looking to `blick` (+1 right,
// -1 left), the front arm reaching forward.
void stehenderMenschSeitlich(QPainter& p, qreal x, qreal boden, qreal h, int blick,
                             const QColor& farbe) {
  const Koerper k = koerper(h);
  const qreal kopfY = boden - h + k.r;
  const qreal schulter = kopfY + k.r + k.luecke + k.tw / 2;
  const qreal huefte = boden - h * 0.44;
  p.save();
  p.setPen(stift(k.tw, farbe));
  linie(p, x, schulter, x, huefte);
  p.setPen(stift(k.w, farbe));
  linie(p, x, huefte, x - blick * h * 0.09, boden - k.w / 2);
  linie(p, x, huefte, x + blick * h * 0.09, boden - k.w / 2);
  linie(p, x, schulter, x + blick * h * 0.2, schulter + h * 0.17);
  p.restore();
  punkt(p, QPointF(x + blick * h * 0.025, kopfY), k.r, farbe);
}

// A figure seen from the side, sitting with its hip at (x, sitz) and
// looking to `blick`; with `handHoch`, a hand reaches forward to table
// height.
void sitzenderMensch(QPainter& p, qreal x, qreal sitz, qreal h, int blick, const QColor& farbe,
                     bool handHoch = false) {
  const Koerper k = koerper(h);
  const qreal schulter = sitz - h * 0.30;
  const qreal knieX = x + blick * h * 0.22;
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(stift(k.tw, farbe));
  linie(p, x, sitz, x, schulter);
  p.setPen(stift(k.w, farbe));
  linie(p, x, sitz, knieX, sitz);
  linie(p, knieX, sitz, knieX, sitz + h * 0.24);
  if (handHoch) linie(p, x, schulter, x + blick * h * 0.30, sitz - h * 0.17);
  p.restore();
  punkt(p, QPointF(x + blick * h * 0.03, schulter - k.tw / 2 - k.luecke - k.r), k.r, farbe);
}

// The upper body of a figure sitting on the floor, seen from the front,
// hip at (x, sitz), hands on the knees.
void sitzenderMenschVorn(QPainter& p, qreal x, qreal sitz, qreal h, const QColor& farbe) {
  const Koerper k = koerper(h);
  const qreal schulter = sitz - h * 0.30;
  p.save();
  p.setPen(stift(k.tw, farbe));
  linie(p, x, sitz, x, schulter);
  p.setPen(stift(k.w, farbe));
  linie(p, x, schulter, x - h * 0.2, sitz);
  linie(p, x, schulter, x + h * 0.2, sitz);
  p.restore();
  punkt(p, QPointF(x, schulter - k.tw / 2 - k.luecke - k.r), k.r, farbe);
}

// Head and shoulders seen from behind, as in an audience.
void zuschauer(QPainter& p, qreal x, qreal unten, qreal breite, const QColor& farbe) {
  QPainterPath schultern;
  schultern.moveTo(x - breite / 2, unten);
  schultern.cubicTo(x - breite / 2, unten - breite * 0.55, x + breite / 2, unten - breite * 0.55,
                    x + breite / 2, unten);
  schultern.closeSubpath();
  flaeche(p, schultern, farbe);
  punkt(p, QPointF(x, unten - breite * 0.66), breite * 0.26, farbe);
}

// A trophy cup, its rim centred at (x, oben), `breite` wide; it stands
// 1.16 times as high as it is wide.
void pokal(QPainter& p, qreal x, qreal oben, qreal breite) {
  const qreal b = breite / 2;
  const qreal tiefe = breite * 0.72;
  QPainterPath schale;
  schale.moveTo(x - b, oben);
  schale.lineTo(x + b, oben);
  schale.cubicTo(x + b, oben + tiefe * 0.8, x + b * 0.4, oben + tiefe, x, oben + tiefe);
  schale.cubicTo(x - b * 0.4, oben + tiefe, x - b, oben + tiefe * 0.8, x - b, oben);
  flaeche(p, schale);
  p.save();
  p.setPen(stift(qMax(1.0, breite * 0.11)));
  p.setBrush(Qt::NoBrush);
  // handles
  p.drawArc(QRectF(x - b - breite * 0.2, oben + breite * 0.06, breite * 0.36, breite * 0.36), 90 * 16, 180 * 16);
  p.drawArc(QRectF(x + b - breite * 0.16, oben + breite * 0.06, breite * 0.36, breite * 0.36), 270 * 16, 180 * 16);
  // stem and foot
  linie(p, x, oben + tiefe, x, oben + tiefe + breite * 0.28);
  p.restore();
  QPainterPath fuss;
  fuss.addRoundedRect(QRectF(x - b * 0.62, oben + tiefe + breite * 0.24, b * 1.24, breite * 0.2), 0.5, 0.5);
  flaeche(p, fuss);
}

// A five-pointed star.
void stern(QPainter& p, QPointF m, qreal r, const QColor& farbe = kTinte) {
  QPainterPath pfad;
  for (int i = 0; i < 10; ++i) {
    const qreal a = -M_PI / 2 + i * M_PI / 5;
    const qreal rr = (i % 2 == 0) ? r : r * 0.45;
    const QPointF q(m.x() + rr * qCos(a), m.y() + rr * qSin(a));
    if (i == 0)
      pfad.moveTo(q);
    else
      pfad.lineTo(q);
  }
  pfad.closeSubpath();
  flaeche(p, pfad, farbe);
}

// ---------------------------------------------------------------------------
// Form: the outer form of the game.

// x mirrored to the right half for the group looking left.
qreal gespiegelt(qreal x, int blick) { return blick > 0 ? x : kPiktogrammGroesse - x; }

// Tug of war: two teams lean back on one rope.
void gruppenwettkampf(QPainter& p) {
  const qreal seilY = 20.5;
  p.save();
  p.setPen(stift(1.3));
  linie(p, 3, seilY, 34, seilY);
  p.restore();
  // the mark in the middle of the rope
  QPainterPath fahne;
  fahne.moveTo(kMitte - 1.6, seilY);
  fahne.lineTo(kMitte + 1.6, seilY);
  fahne.lineTo(kMitte, seilY + 4.5);
  fahne.closeSubpath();
  flaeche(p, fahne, kAkzent);
  for (int blick : {+1, -1}) {
    for (qreal x : {7.0, 12.5}) {
      const qreal h = 18, boden = 32;
      const Koerper k = koerper(h);
      const qreal fx = gespiegelt(x, blick);
      const QPointF huefte(fx, boden - h * 0.42);
      const QPointF schulter(fx - blick * h * 0.1, boden - h * 0.74);
      const QLineF achse(huefte, schulter);
      const QPointF kopf = achse.pointAt((achse.length() + k.tw / 2 + k.luecke + k.r) / achse.length());
      p.save();
      p.setPen(stift(k.tw));
      p.drawLine(huefte, schulter);
      p.setPen(stift(k.w));
      p.drawLine(huefte, QPointF(fx + blick * h * 0.2, boden - k.w / 2));
      p.drawLine(huefte, QPointF(fx + blick * h * 0.02, boden - k.w / 2));
      p.drawLine(schulter, QPointF(fx + blick * h * 0.17, seilY));
      p.restore();
      punkt(p, kopf, k.r);
    }
  }
}

// A single winner on the podium.
void einzelwettkampf(QPainter& p) {
  QPainterPath podest;
  podest.addRect(QRectF(13.5, 23.5, 10, 9.5));
  podest.addRect(QRectF(4.5, 27, 8.5, 6));
  podest.addRect(QRectF(24, 29, 8.5, 4));
  QPainterPath eins;
  eins.moveTo(17.6, 26.5);
  eins.lineTo(19.8, 25.2);
  eins.lineTo(19.8, 31.2);
  eins.lineTo(18.3, 31.2);
  eins.lineTo(18.3, 27.8);
  eins.lineTo(17.6, 28.2);
  eins.closeSubpath();
  flaeche(p, podest.subtracted(eins));
  stehenderMensch(p, kMitte, 23, 17, kTinte, Arme::Oben);
}

// The line between two groups facing each other.
void mittellinie(QPainter& p) {
  p.save();
  QPen pen = stift(1.2, kHalbton);
  pen.setCapStyle(Qt::FlatCap);
  pen.setDashPattern({2, 1.5});
  p.setPen(pen);
  linie(p, kMitte, 5, kMitte, 32);
  p.restore();
}

void zweiGruppenSitzend(QPainter& p) {
  mittellinie(p);
  for (int blick : {+1, -1}) {
    sitzenderMensch(p, gespiegelt(5, blick), 24, 17, blick, kTinte);
    sitzenderMensch(p, gespiegelt(11.5, blick), 24, 17, blick, kTinte);
    p.save();
    p.setPen(stift(1.3));
    linie(p, gespiegelt(3, blick), 26.3, gespiegelt(13, blick), 26.3);
    p.restore();
  }
}

void zweiGruppenStehend(QPainter& p) {
  mittellinie(p);
  for (int blick : {+1, -1}) {
    stehenderMenschSeitlich(p, gespiegelt(5.5, blick), 31, 20, blick, kTinte);
    stehenderMenschSeitlich(p, gespiegelt(12, blick), 31, 20, blick, kTinte);
  }
}

void kreisSitzend(QPainter& p) {
  sitzenderMenschVorn(p, 12.5, 21.5, 12, kHalbton);
  sitzenderMenschVorn(p, 24.5, 21.5, 12, kHalbton);
  sitzenderMensch(p, 5.5, 25.5, 15, +1, kTinte);
  sitzenderMensch(p, 31.5, 25.5, 15, -1, kTinte);
  zuschauer(p, 13, 34.5, 8, kTinte);
  zuschauer(p, 24, 34.5, 8, kTinte);
}

void kreisStehend(QPainter& p) {
  // places on a ring on the floor, from the back to the front
  QList<QPointF> plaetze;
  for (int i = 0; i < 6; ++i) {
    const qreal a = -M_PI / 2 + i * M_PI / 3;
    plaetze.append(QPointF(kMitte + 12 * qCos(a), 26 + 6 * qSin(a)));
  }
  std::sort(plaetze.begin(), plaetze.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
  for (const QPointF& q : plaetze) {
    const bool hinten = q.y() < 26;
    stehenderMensch(p, q.x(), q.y(), hinten ? 12 : 15, hinten ? kHalbton : kTinte, Arme::Seitlich);
  }
}

void spielerVorAnderen(QPainter& p) {
  p.save();
  p.setPen(stift(1.6));
  linie(p, 10, 21.5, 27, 21.5);
  p.restore();
  stehenderMensch(p, kMitte, 20.5, 16, kTinte, Arme::Seitlich);
  for (qreal x : {7.0, 14.3, 21.7, 29.0}) zuschauer(p, x, 33, 7, kHalbton);
}

void amTischSitzend(QPainter& p) {
  p.save();
  p.setPen(stift(2.0));
  linie(p, 11.5, 20.5, 25.5, 20.5);
  p.setPen(stift(1.5));
  linie(p, 14, 21, 14, 31);
  linie(p, 23, 21, 23, 31);
  p.restore();
  sitzenderMensch(p, 5.5, 24, 17, +1, kTinte, true);
  sitzenderMensch(p, 31.5, 24, 17, -1, kTinte, true);
  // a jug and a cup on the table
  QPainterPath geschirr;
  geschirr.addRoundedRect(QRectF(15.5, 15, 3.2, 4.8), 0.8, 0.8);
  geschirr.addRect(QRectF(20, 17, 2.4, 2.8));
  flaeche(p, geschirr);
}

void keineBesondereForm(QPainter& p) {
  // players anywhere, in no fixed order
  stehenderMensch(p, 9.5, 17, 11, kTinte, Arme::Unten);
  stehenderMensch(p, 26, 14, 10, kHalbton, Arme::Seitlich);
  stehenderMensch(p, 18, 32, 12, kTinte, Arme::Oben);
  stehenderMensch(p, 29.5, 31, 10, kHalbton, Arme::Unten);
}

// ---------------------------------------------------------------------------
// Ort: the place.

void haus(QPainter& p) {
  p.save();
  p.setPen(stift(1.8));
  p.setBrush(Qt::NoBrush);
  // chimney behind the roof
  p.drawPolyline(QPolygonF({QPointF(24, 10.5), QPointF(24, 7), QPointF(27, 7), QPointF(27, 13)}));
  p.drawPolyline(QPolygonF({QPointF(5, 19), QPointF(18.5, 6), QPointF(32, 19)}));
  p.drawPolyline(QPolygonF({QPointF(9, 16), QPointF(9, 31), QPointF(28, 31), QPointF(28, 16)}));
  p.restore();
  flaeche(p, [] {
    QPainterPath tuer;
    tuer.addRect(QRectF(16, 23, 5, 8));
    tuer.addRect(QRectF(11.5, 21, 3.5, 3.5));
    tuer.addRect(QRectF(22, 21, 3.5, 3.5));
    return tuer;
  }());
  p.save();
  p.setPen(stift(1.8));
  linie(p, 4, 31, 33, 31);
  p.restore();
}

void dorfStadt(QPainter& p) {
  p.save();
  p.setPen(stift(1.5));
  p.setBrush(Qt::NoBrush);
  // tall block on the left
  p.drawRect(QRectF(4.5, 12.5, 7, 18.5));
  // church with spire
  p.drawPolyline(QPolygonF({QPointF(14, 31), QPointF(14, 14), QPointF(17, 7), QPointF(20, 14),
                            QPointF(20, 31)}));
  linie(p, 17, 7, 17, 3.5);
  linie(p, 15.5, 5, 18.5, 5);
  // house with gable on the right
  p.drawPolyline(QPolygonF({QPointF(22, 31), QPointF(22, 20), QPointF(27, 15), QPointF(32, 20),
                            QPointF(32, 31)}));
  p.setPen(stift(1.8));
  linie(p, 3, 31, 34, 31);
  p.restore();
  QPainterPath fenster;
  for (qreal y : {15.5, 19.5, 23.5}) {
    fenster.addRect(QRectF(6.3, y, 1.5, 2));
    fenster.addRect(QRectF(8.8, y, 1.5, 2));
  }
  fenster.addEllipse(QPointF(17, 17), 1.3, 1.3);
  fenster.addRect(QRectF(16, 25, 2, 6));
  fenster.addRect(QRectF(24.5, 22.5, 2, 2));
  fenster.addRect(QRectF(28, 22.5, 2, 2));
  fenster.addRect(QRectF(26, 27, 2, 4));
  flaeche(p, fenster);
}

// A fir tree of three tiers of branches on a short trunk.
QPainterPath tanne(qreal x, qreal spitze, qreal unten, qreal breite) {
  const qreal hoehe = unten - spitze;
  QPainterPath pfad;
  pfad.setFillRule(Qt::WindingFill);
  for (int i = 0; i < 3; ++i) {
    const qreal oben = spitze + i * hoehe * 0.24;
    const qreal fuss = oben + hoehe * 0.36;
    const qreal b = breite / 2 * (0.5 + 0.25 * i);
    pfad.addPolygon(QPolygonF({QPointF(x, oben), QPointF(x + b, fuss), QPointF(x - b, fuss)}));
    pfad.closeSubpath();
  }
  const qreal stamm = spitze + hoehe * 0.84;
  pfad.addRect(QRectF(x - 1.1, stamm, 2.2, unten - stamm));
  return pfad.simplified();
}

void wald(QPainter& p) {
  flaeche(p, tanne(9, 9, 30, 11), kHalbton);
  flaeche(p, tanne(28, 8, 30, 11), kHalbton);
  flaeche(p, tanne(18.5, 4, 32, 15));
}

// A flower: stem, one leaf, and a head of petals round an eye.
void blume(QPainter& p, qreal x, qreal boden, qreal hoehe, qreal r) {
  p.save();
  p.setPen(stift(1.2));
  p.setBrush(Qt::NoBrush);
  QPainterPath stiel;
  stiel.moveTo(x, boden);
  stiel.quadTo(x + 1, boden - hoehe / 2, x, boden - hoehe);
  p.drawPath(stiel);
  p.restore();
  QPainterPath blatt;
  blatt.moveTo(x + 0.4, boden - hoehe * 0.3);
  blatt.quadTo(x + 3.5, boden - hoehe * 0.55, x + 4.5, boden - hoehe * 0.3);
  blatt.quadTo(x + 2, boden - hoehe * 0.18, x + 0.4, boden - hoehe * 0.3);
  flaeche(p, blatt);
  // the head: a round eye and six petals around it
  const QPointF m(x, boden - hoehe);
  QPainterPath kopf;
  kopf.setFillRule(Qt::WindingFill);
  kopf.addEllipse(m, r * 0.34, r * 0.34);
  for (int i = 0; i < 6; ++i) {
    QPainterPath blatt;
    blatt.addEllipse(QPointF(0, -r * 0.75), r * 0.3, r * 0.42);
    kopf.addPath(QTransform().translate(m.x(), m.y()).rotate(i * 60).map(blatt));
  }
  flaeche(p, kopf);
}

void wiese(QPainter& p) {
  blume(p, 9, 30, 14, 4.2);
  blume(p, 20.5, 30, 19, 4.6);
  blume(p, 30, 30, 10, 3.6);
  // a strip of grass blades along the ground, of uneven height
  QPainterPath gras;
  gras.setFillRule(Qt::WindingFill);
  const qreal hoehen[] = {5.0, 7.0, 4.5, 6.5, 5.0, 7.5, 4.5, 6.0, 5.0, 7.0};
  for (int i = 0; i < 10; ++i) {
    const qreal x = 4 + i * 3.2;
    const qreal neigung = (i % 3 - 1) * 1.2;
    gras.addPolygon(QPolygonF({QPointF(x - 1.5, 31), QPointF(x + 1.5, 31), QPointF(x + neigung, 31 - hoehen[i])}));
    gras.closeSubpath();
  }
  gras.addRect(QRectF(3, 30.5, 31, 2));
  flaeche(p, gras);
}

void welle(QPainter& p, qreal y, qreal hoehe) {
  QPainterPath pfad;
  pfad.moveTo(4, y);
  const qreal laenge = 29.0 / 3;
  for (int i = 0; i < 3; ++i) {
    const qreal x = 4 + i * laenge;
    pfad.cubicTo(x + laenge * 0.3, y - hoehe, x + laenge * 0.45, y - hoehe, x + laenge * 0.5, y);
    pfad.cubicTo(x + laenge * 0.55, y + hoehe, x + laenge * 0.7, y + hoehe, x + laenge, y);
  }
  p.drawPath(pfad);
}

void wasser(QPainter& p) {
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(stift(2.0));
  welle(p, 12, 3);
  welle(p, 19.5, 3);
  welle(p, 27, 3);
  p.restore();
}

void schneeflocke(QPainter& p, QPointF m, qreal r, qreal breite) {
  p.save();
  p.setPen(stift(breite));
  p.translate(m);
  for (int i = 0; i < 6; ++i) {
    p.save();
    p.rotate(i * 60);
    linie(p, 0, 0, 0, -r);
    if (r > 6) {
      for (qreal f : {0.45, 0.72}) {
        const qreal ast = r * (f < 0.5 ? 0.32 : 0.24);
        linie(p, 0, -r * f, -ast, -r * f - ast);
        linie(p, 0, -r * f, ast, -r * f - ast);
      }
    }
    p.restore();
  }
  p.restore();
}

void schnee(QPainter& p) {
  schneeflocke(p, QPointF(kMitte, kMitte), 12.5, 1.8);
  schneeflocke(p, QPointF(6.5, 7), 2.8, 1.1);
  schneeflocke(p, QPointF(30.5, 30), 2.8, 1.1);
}

// A hall seen from inside: the back wall, the edges of floor and ceiling
// running to the viewer, tall windows along the side walls, and one small
// person in the back to show how big it is.
void grosserRaum(QPainter& p) {
  const QRectF aussen(3.5, 3.5, 30, 30);
  const QRectF hinten(12.5, 11, 12, 10);
  // a point on the left wall: t from the front edge (0) to the back wall
  // (1), v from the ceiling (0) to the floor (1)
  const auto wand = [&](qreal t, qreal v) {
    const qreal x = aussen.left() + t * (hinten.left() - aussen.left());
    const qreal oben = aussen.top() + t * (hinten.top() - aussen.top());
    const qreal unten = aussen.bottom() + t * (hinten.bottom() - aussen.bottom());
    return QPointF(x, oben + v * (unten - oben));
  };
  QPainterPath fenster;
  for (const auto& [t1, t2] : {std::pair{0.12, 0.38}, std::pair{0.55, 0.75}}) {
    QPolygonF links({wand(t1, 0.18), wand(t2, 0.18), wand(t2, 0.62), wand(t1, 0.62)});
    fenster.addPolygon(links);
    fenster.closeSubpath();
    QPolygonF rechts;
    for (const QPointF& q : links) rechts << QPointF(kPiktogrammGroesse - q.x(), q.y());
    fenster.addPolygon(rechts);
    fenster.closeSubpath();
  }
  flaeche(p, fenster, kHalbton);
  p.save();
  p.setPen(stift(1.3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(hinten);
  p.drawLine(aussen.topLeft(), hinten.topLeft());
  p.drawLine(aussen.topRight(), hinten.topRight());
  p.drawLine(aussen.bottomLeft(), hinten.bottomLeft());
  p.drawLine(aussen.bottomRight(), hinten.bottomRight());
  p.restore();
  stehenderMensch(p, kMitte, 24.5, 8, kTinte);
}

// ---------------------------------------------------------------------------
// Wann: the time and circumstances.

void tag(QPainter& p) {
  p.save();
  p.setPen(stift(2.0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(kMitte, kMitte), 6.5, 6.5);
  for (int i = 0; i < 12; ++i) {
    const qreal a = i * M_PI / 6;
    const qreal innen = 9.5, aussen = (i % 2 == 0) ? 14.5 : 12.5;
    linie(p, kMitte + innen * qCos(a), kMitte + innen * qSin(a), kMitte + aussen * qCos(a),
          kMitte + aussen * qSin(a));
  }
  p.restore();
}

void nacht(QPainter& p) {
  QPainterPath mond;
  mond.addEllipse(QPointF(16, 20), 11, 11);
  QPainterPath aus;
  aus.addEllipse(QPointF(21.5, 16.5), 9.5, 9.5);
  flaeche(p, mond.subtracted(aus));
  stern(p, QPointF(27, 9), 3.6);
  stern(p, QPointF(30.5, 22), 2.4);
  stern(p, QPointF(20, 27.5), 1.9);
}

// A room seen from the front: walls, floor and ceiling, dark or not.
void zimmer(QPainter& p, bool dunkel) {
  const QRectF raum(5, 5, 27, 27);
  if (dunkel) {
    QPainterPath innen;
    innen.addRect(raum);
    flaeche(p, innen, QColor(58, 58, 58));
  }
  p.save();
  p.setPen(stift(1.8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(raum);
  p.restore();
}

void lampe(QPainter& p, const QColor& farbe) {
  p.save();
  p.setPen(stift(1.2, farbe));
  linie(p, kMitte, 5, kMitte, 10);
  p.restore();
  QPainterPath schirm;
  schirm.moveTo(15.5, 10);
  schirm.lineTo(21.5, 10);
  schirm.lineTo(24, 15);
  schirm.lineTo(13, 15);
  schirm.closeSubpath();
  flaeche(p, schirm, farbe);
}

void hellerRaum(QPainter& p) {
  zimmer(p, false);
  lampe(p, kTinte);
  p.save();
  p.setPen(stift(1.3));
  linie(p, kMitte, 18, kMitte, 22);
  linie(p, 14, 17.5, 11.5, 21);
  linie(p, 23, 17.5, 25.5, 21);
  linie(p, 11.5, 15.5, 8, 17);
  linie(p, 25.5, 15.5, 29, 17);
  p.restore();
  punkt(p, QPointF(kMitte, 16), 1.6);
}

void dunklerRaum(QPainter& p) {
  zimmer(p, true);
  lampe(p, kHalbton);
  // two eyes in the dark
  const QColor weiss(255, 255, 255);
  for (qreal x : {15.0, 22.0}) {
    QPainterPath auge;
    auge.addEllipse(QPointF(x, 21), 2.0, 1.3);
    flaeche(p, auge, weiss);
    punkt(p, QPointF(x + 0.4, 21), 0.7, kTinte);
  }
}

void verbundeneAugen(QPainter& p) {
  p.save();
  p.setPen(stift(1.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(17.5, 18.5), 11, 12.5);
  // nose and mouth below the cloth
  p.setPen(stift(1.4));
  p.drawPolyline(QPolygonF({QPointF(17.5, 20.5), QPointF(16.3, 23.3), QPointF(17.8, 23.3)}));
  p.drawArc(QRectF(13, 21.5, 9, 6.5), 210 * 16, 120 * 16);
  p.restore();
  // the blindfold over the eyes, knotted at the side, its ends loose
  QPainterPath binde;
  binde.moveTo(5, 13.5);
  binde.quadTo(17.5, 11, 30, 13.5);
  binde.lineTo(30, 19.5);
  binde.quadTo(17.5, 17, 5, 19.5);
  binde.closeSubpath();
  binde.addEllipse(QPointF(30.5, 16.5), 2.3, 2.8);
  binde.moveTo(31, 17);
  binde.lineTo(35, 22);
  binde.lineTo(33, 24);
  binde.closeSubpath();
  binde.moveTo(31, 16);
  binde.lineTo(35.5, 17.5);
  binde.lineTo(35, 20.2);
  binde.closeSubpath();
  binde.setFillRule(Qt::WindingFill);
  flaeche(p, binde);
}

// ---------------------------------------------------------------------------
// Character of the game.

void pfeil(QPainter& p, QPointF von, QPointF nach, qreal spitze) {
  const QLineF l(von, nach);
  const qreal a = qDegreesToRadians(-l.angle());
  linie(p, von.x(), von.y(), nach.x() - spitze * 0.6 * qCos(a), nach.y() - spitze * 0.6 * qSin(a));
  QPainterPath kopf;
  kopf.moveTo(nach);
  kopf.lineTo(nach.x() - spitze * qCos(a) + spitze * 0.6 * qSin(a),
              nach.y() - spitze * qSin(a) - spitze * 0.6 * qCos(a));
  kopf.lineTo(nach.x() - spitze * qCos(a) - spitze * 0.6 * qSin(a),
              nach.y() - spitze * qSin(a) + spitze * 0.6 * qCos(a));
  kopf.closeSubpath();
  flaeche(p, kopf, p.pen().color());
}

// A runner seen from the side, running to the right, one arm held out
// forward or, with `handZurueck`, reaching back. Returns that hand.
QPointF laeufer(QPainter& p, qreal x, qreal boden, qreal h, bool handZurueck) {
  const Koerper k = koerper(h);
  const QPointF huefte(x, boden - h * 0.45);
  const QPointF schulter(x + h * 0.08, boden - h * 0.76);
  const QLineF achse(huefte, schulter);
  const QPointF kopf = achse.pointAt((achse.length() + k.tw / 2 + k.luecke + k.r) / achse.length());
  const QPointF hand = handZurueck ? QPointF(x - h * 0.34, boden - h * 0.56) : QPointF(x + h * 0.36, boden - h * 0.58);
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(stift(k.tw));
  p.drawLine(huefte, schulter);
  p.setPen(stift(k.w));
  p.drawPolyline(QPolygonF({huefte, QPointF(x + h * 0.22, boden - h * 0.28), QPointF(x + h * 0.16, boden - k.w / 2)}));
  p.drawPolyline(QPolygonF({huefte, QPointF(x - h * 0.04, boden - h * 0.2), QPointF(x - h * 0.28, boden - h * 0.12)}));
  p.drawLine(schulter, hand);
  // the other arm swings, bent at the elbow
  if (handZurueck)
    p.drawPolyline(QPolygonF({schulter, QPointF(x + h * 0.2, boden - h * 0.6), QPointF(x + h * 0.3, boden - h * 0.72)}));
  else
    p.drawPolyline(QPolygonF({schulter, QPointF(x - h * 0.06, boden - h * 0.56), QPointF(x - h * 0.2, boden - h * 0.5)}));
  p.restore();
  punkt(p, kopf, k.r);
  return hand;
}

// The hand-over in a relay: the runner behind holds out the baton, the
// runner ahead reaches back for it.
void staffelspiel(QPainter& p) {
  const QPointF von = laeufer(p, 7.5, 32, 20, false);
  const QPointF zu = laeufer(p, 28, 31, 20, true);
  const QLineF stab(von, zu);
  p.save();
  p.setPen(QPen(kAkzent, 3.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(stab.pointAt(0.05), stab.pointAt(0.8));
  p.restore();
}

void ausscheidung(QPainter& p) {
  p.save();
  p.setPen(stift(1.5));
  p.setBrush(Qt::NoBrush);
  const qreal ys[] = {6, 13, 24, 31};
  for (qreal y : ys) linie(p, 7, y, 13, y);
  p.drawPolyline(QPolygonF({QPointF(13, 6), QPointF(13, 13)}));
  p.drawPolyline(QPolygonF({QPointF(13, 24), QPointF(13, 31)}));
  linie(p, 13, 9.5, 20, 9.5);
  linie(p, 13, 27.5, 20, 27.5);
  linie(p, 20, 9.5, 20, 27.5);
  linie(p, 20, 18.5, 25, 18.5);
  p.restore();
  for (qreal y : ys) punkt(p, QPointF(5, y), 1.8, kHalbton);
  pokal(p, 29.5, 13, 9);
}

void gesicht(QPainter& p) {
  p.save();
  p.setPen(stift(1.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(kMitte, 19), 12.5, 12.5);
  p.restore();
}

void ruhig(QPainter& p) {
  gesicht(p);
  p.save();
  p.setPen(stift(1.5));
  p.setBrush(Qt::NoBrush);
  // closed eyes and a quiet smile
  p.drawArc(QRectF(11.5, 14, 5, 4), 200 * 16, 140 * 16);
  p.drawArc(QRectF(20.5, 14, 5, 4), 200 * 16, 140 * 16);
  p.drawArc(QRectF(14.5, 20, 8, 5), 220 * 16, 100 * 16);
  p.restore();
}

void ansteigend(QPainter& p) {
  QPainterPath balken;
  for (int i = 0; i < 4; ++i) balken.addRect(QRectF(6 + i * 6.5, 27 - i * 4.5, 4.5, 4 + i * 4.5));
  flaeche(p, balken, kHalbton);
  p.save();
  p.setPen(stift(2.2));
  pfeil(p, QPointF(5, 22), QPointF(31, 5), 5.5);
  linie(p, 4, 31.5, 33, 31.5);
  p.restore();
}

// A jump for joy, high above its shadow.
void lebhaft(QPainter& p) {
  QPainterPath schatten;
  schatten.addEllipse(QPointF(kMitte, 32), 6, 1.4);
  flaeche(p, schatten, kHalbton);
  stehenderMensch(p, kMitte, 26, 21, kTinte, Arme::Oben, 0.24);
  p.save();
  p.setPen(stift(1.3));
  p.setBrush(Qt::NoBrush);
  // lines of movement on either side
  p.drawArc(QRectF(3, 11, 7, 12), 120 * 16, 120 * 16);
  p.drawArc(QRectF(27, 11, 7, 12), -60 * 16, 120 * 16);
  p.drawArc(QRectF(5.5, 14, 5, 6), 120 * 16, 120 * 16);
  p.drawArc(QRectF(26.5, 14, 5, 6), -60 * 16, 120 * 16);
  p.restore();
}

void lustig(QPainter& p) {
  gesicht(p);
  p.save();
  p.setPen(stift(1.6));
  p.setBrush(Qt::NoBrush);
  // laughing eyes
  p.drawArc(QRectF(11.5, 12.5, 5, 5), 20 * 16, 140 * 16);
  p.drawArc(QRectF(20.5, 12.5, 5, 5), 20 * 16, 140 * 16);
  p.restore();
  QPainterPath mund;
  mund.moveTo(11.5, 20);
  mund.lineTo(25.5, 20);
  mund.cubicTo(25.5, 25, 22, 28, kMitte, 28);
  mund.cubicTo(15, 28, 11.5, 25, 11.5, 20);
  flaeche(p, mund);
}

void laut(QPainter& p) {
  QPainterPath lautsprecher;
  lautsprecher.addRect(QRectF(4, 14, 5, 9));
  lautsprecher.moveTo(8, 14);
  lautsprecher.lineTo(16, 7);
  lautsprecher.lineTo(16, 30);
  lautsprecher.lineTo(8, 23);
  lautsprecher.closeSubpath();
  flaeche(p, lautsprecher.simplified());
  p.save();
  p.setPen(stift(2.0));
  p.setBrush(Qt::NoBrush);
  for (qreal r : {5.0, 10.0, 15.0}) p.drawArc(QRectF(18.5 - r, 18.5 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
  p.restore();
}

void spannend(QPainter& p) {
  QPainterPath zacken;
  const int n = 12;
  for (int i = 0; i < 2 * n; ++i) {
    const qreal a = -M_PI / 2 + i * M_PI / n;
    const qreal r = (i % 2 == 0) ? 15.5 : 11;
    const QPointF q(kMitte + r * qCos(a), kMitte + r * qSin(a));
    if (i == 0)
      zacken.moveTo(q);
    else
      zacken.lineTo(q);
  }
  zacken.closeSubpath();
  p.save();
  p.setPen(stift(1.4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(zacken);
  p.restore();
  QPainterPath ausruf;
  ausruf.moveTo(16.3, 9.5);
  ausruf.lineTo(20.7, 9.5);
  ausruf.lineTo(19.6, 22);
  ausruf.lineTo(17.4, 22);
  ausruf.closeSubpath();
  ausruf.addEllipse(QPointF(kMitte, 26), 2.1, 2.1);
  flaeche(p, ausruf);
}

// ---------------------------------------------------------------------------

using Zeichnung = void (*)(QPainter&);

// Drawings of the rows, row 0 first; nullptr for an empty row.
const QList<Zeichnung>& zeichnungen(Piktogrammgruppe gruppe) {
  static const QList<Zeichnung> form = {nullptr,          gruppenwettkampf,   einzelwettkampf,
                                        zweiGruppenSitzend, zweiGruppenStehend, kreisSitzend,
                                        kreisStehend,     spielerVorAnderen,  amTischSitzend,
                                        keineBesondereForm};
  static const QList<Zeichnung> ort = {nullptr, haus, dorfStadt, wald, wiese, wasser, schnee, grosserRaum};
  static const QList<Zeichnung> wann = {nullptr, tag, nacht, hellerRaum, dunklerRaum, verbundeneAugen};
  static const QList<Zeichnung> character = {nullptr, staffelspiel, ausscheidung, ruhig, ansteigend,
                                             lebhaft, lustig,       laut,         spannend};
  switch (gruppe) {
    case Piktogrammgruppe::Form: return form;
    case Piktogrammgruppe::Ort: return ort;
    case Piktogrammgruppe::Wann: return wann;
    case Piktogrammgruppe::Character: break;
  }
  return character;
}

// The symbol of a picture alone, on a transparent layer.
QImage symbol(Zeichnung zeichnung) {
  QImage schicht(kPiktogrammGroesse, kPiktogrammGroesse, QImage::Format_ARGB32_Premultiplied);
  schicht.fill(Qt::transparent);
  if (zeichnung) {
    QPainter p(&schicht);
    p.setRenderHint(QPainter::Antialiasing);
    // keep the symbol off the frame
    p.setClipRect(QRect(1, 1, kPiktogrammGroesse - 2, kPiktogrammGroesse - 2));
    zeichnung(p);
  }
  return schicht;
}

QImage zeichnen(Zeichnung zeichnung, int satz) {
  QImage bild(kPiktogrammGroesse, kPiktogrammGroesse, QImage::Format_ARGB32);
  bild.fill(Piktogrammgrund(satz));
  QPainter p(&bild);
  p.drawImage(0, 0, symbol(zeichnung));
  p.setPen(QPen(kRahmen, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(0, 0, kPiktogrammGroesse - 1, kPiktogrammGroesse - 1));
  return bild;
}

}  // namespace

int PiktogrammAnzahl(Piktogrammgruppe gruppe) {
  return static_cast<int>(zeichnungen(gruppe).size());
}

QColor Piktogrammgrund(int satz) {
  // the screen colours of the kinds of game, set 0 being kind 0 (white)
  const Spieleartfarbe* farbe = Spieleartfarben(satz);
  return farbe ? farbe->bildschirm : QColor(Qt::white);
}

QImage Piktogramm(Piktogrammgruppe gruppe, int bild, int satz) {
  const QList<Zeichnung>& liste = zeichnungen(gruppe);
  if (bild < 1 || bild > liste.size()) platform::raiseError(platform::err::InvalidProcedureCall);
  if (satz < 0 || satz >= kSpielearten) satz = 0;

  static QMutex sperre;
  static QHash<quint32, QImage> vorrat;
  const quint32 schluessel = (static_cast<quint32>(gruppe) << 16) | (static_cast<quint32>(bild) << 8) |
                             static_cast<quint32>(satz);
  QMutexLocker locker(&sperre);
  auto it = vorrat.constFind(schluessel);
  if (it != vorrat.constEnd()) return *it;
  const QImage neu = zeichnen(liste[bild - 1], satz);
  vorrat.insert(schluessel, neu);
  return neu;
}

QPixmap PiktogrammPixmap(Piktogrammgruppe gruppe, int bild, int satz) {
  return QPixmap::fromImage(Piktogramm(gruppe, bild, satz));
}
