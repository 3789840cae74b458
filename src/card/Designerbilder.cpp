// The pictures of the card windows' design: the solid mark pictures, the
// six previews of a card's place on the sheet, the pictures of the
// designer's buttons, and the pointer over the designer's surface, which
// the designer loads from the program folder at every move.

#include "card/Kartenfenster.h"
#include "card/Kartenlayoutbild.h"
#include "platform/pictures.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <functional>

namespace {

// Opaque pictures of one colour, used for the solid mark pictures.
QImage Vollbild(int breite, int hoehe, const QColor& farbe) {
  QImage bild(breite, hoehe, QImage::Format_RGB32);
  bild.fill(farbe);
  return bild;
}

// A sheet seen from above with the cards printed on it; rectangles in
// millimetres of the sheet.
QImage Blattvorschau(double blattBreite, double blattHoehe, const QList<QRectF>& karten) {
  // Portrait sheets get a 51×67 picture, landscape sheets a 67×51 one.
  const bool hoch = blattHoehe > blattBreite;
  const int bildBreite = hoch ? 51 : 67, bildHoehe = hoch ? 67 : 51;
  QImage bild(bildBreite, bildHoehe, QImage::Format_ARGB32);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  // The scale keeps one pixel free on each side in the tighter direction and centres the sheet in
  // the other. Example: A4 portrait (210×297 mm) in 51×67 gives min(49/210, 65/297) ≈ 0.219. That
  // makes a sheet of about 46×65 pixels starting at about (2.5, 1).
  const double f = std::min((bildBreite - 2) / blattBreite, (bildHoehe - 2) / blattHoehe);
  const QSizeF blatt(blattBreite * f, blattHoehe * f);
  const QPointF ursprung((bildBreite - blatt.width()) / 2, (bildHoehe - blatt.height()) / 2);
  // A shadow, the sheet, the cards with a hint of their rows.
  p.fillRect(QRectF(ursprung + QPointF(1.5, 1.5), blatt), QColor(150, 150, 150));
  p.fillRect(QRectF(ursprung, blatt), Qt::white);
  p.setPen(QPen(QColor(96, 96, 96), 1));
  // Moving half a pixel inward puts the 1-pixel outline inside the sheet's area.
  p.drawRect(QRectF(ursprung, blatt).adjusted(0.5, 0.5, -0.5, -0.5));
  for (const QRectF& k : karten) {
    const QRectF r(ursprung.x() + k.x() * f, ursprung.y() + k.y() * f, k.width() * f, k.height() * f);
    p.fillRect(r, QColor(255, 255, 191));
    p.setPen(QPen(QColor(160, 120, 40), 1));
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QPen(QColor(0, 0, 160), 1));
    // A title line sits at 30 % of the card's height, then rule lines at 50, 68 and 86 %. The loop
    // stops once z passes 0.9.
    const double y = r.top() + r.height() * 0.3;
    p.drawLine(QPointF(r.left() + r.width() * 0.2, y), QPointF(r.right() - r.width() * 0.2, y));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    for (double z = 0.5; z < 0.9; z += 0.18)
      p.drawLine(QPointF(r.left() + r.width() * 0.12, r.top() + r.height() * z),
                 QPointF(r.right() - r.width() * 0.12, r.top() + r.height() * z));
  }
  return bild;
}

QImage Vorschau(const QString& name) {
  // Card rectangles are in millimetres on A4. x 30.75 = (210 − 148.5) / 2 centres an A6 card
  // across, y 96 = (297 − 105) / 2 centres it down, and y 172 leaves 20 mm below it, as y 20 does
  // above. The landscape middle is a 210×148.5 card centred with 43.5 and 30.75. The four A6 cards
  // of imgA4quer fill the 297×210 sheet two by two.
  const double b = 148.5, h = 105;  // an A6 card
  if (name == QLatin1String("imgOben")) return Blattvorschau(210, 297, {{30.75, 20, b, h}});
  if (name == QLatin1String("imgOundU")) return Blattvorschau(210, 297, {{30.75, 20, b, h}, {30.75, 172, b, h}});
  if (name == QLatin1String("imgMitte")) return Blattvorschau(210, 297, {{30.75, 96, b, h}});
  if (name == QLatin1String("imgUnten")) return Blattvorschau(210, 297, {{30.75, 172, b, h}});
  if (name == QLatin1String("imgMitteQuer")) return Blattvorschau(297, 210, {{43.5, 30.75, 210, 148.5}});
  if (name == QLatin1String("imgA4quer"))
    return Blattvorschau(297, 210, {{0, 0, b, h}, {b, 0, b, h}, {0, h, b, h}, {b, h, b, h}});
  // An unknown name gives a null image, which lets Designbild try its next source.
  return {};
}

// A push button's picture: a small symbol and a word, on a transparent
// ground, so that the button's own face shows around them.
QImage Knopfbild(int breite, int hoehe, const std::function<void(QPainter&, const QRectF&)>& symbol,
                 const QString& wort) {
  QImage bild(breite, hoehe, QImage::Format_ARGB32);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  // The symbol gets a 16×16 field at the left, centred vertically. The word starts at x 22 and
  // keeps 2 pixels free at the right.
  const QRectF feld(2, (hoehe - 16) / 2.0, 16, 16);
  symbol(p, feld);
  if (!wort.isEmpty()) {
    p.setFont(Fensterschrift(0, true));
    p.setPen(QColor(32, 32, 32));
    p.drawText(QRectF(22, 0, breite - 24, hoehe), Qt::AlignVCenter | Qt::AlignLeft, wort);
  }
  return bild;
}

void Pfeil(QPainter& p, QPointF von, QPointF nach, const QColor& farbe) {
  p.setPen(QPen(farbe, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(von, nach);
  const QPointF d = nach - von;
  const double l = std::hypot(d.x(), d.y());
  // e is the unit direction and n its normal. The head's tip lies 1.5 pixels beyond nach, and its
  // base lies 4 pixels back and 3.5 to either side.
  const QPointF e = d / l, n(-e.y(), e.x());
  QPolygonF spitze{nach + e * 1.5, nach - e * 4 + n * 3.5, nach - e * 4 - n * 3.5};
  p.setBrush(farbe);
  p.setPen(Qt::NoPen);
  p.drawPolygon(spitze);
  // The brush is reset so that shapes drawn later with the same painter are not filled.
  p.setBrush(Qt::NoBrush);
}

void Blattsymbol(QPainter& p, const QRectF& r, const QColor& zeilen) {
  p.setPen(QPen(QColor(80, 80, 80), 1));
  p.setBrush(Qt::white);
  // The sheet is 5 pixels narrower than the field, and its lines follow every 3 pixels from 4.5
  // below its top.
  p.drawRect(r.adjusted(2.5, 0.5, -2.5, -0.5));
  p.setPen(QPen(zeilen, 1));
  for (double y = r.top() + 4.5; y < r.bottom() - 2; y += 3) p.drawLine(QPointF(r.left() + 5, y), QPointF(r.right() - 5, y));
  p.setBrush(Qt::NoBrush);
}

QImage Schaltbild(const QString& name) {
  const QColor blau(0, 64, 160), rot(192, 0, 0), gruen(0, 128, 0);
  if (name == QLatin1String("cmdLeeren"))
    return Knopfbild(164, 19,
                     [&](QPainter& p, const QRectF& r) {
                       Blattsymbol(p, r, QColor(200, 200, 200));
                       p.setPen(QPen(blau, 2));
                       // drawArc counts in sixteenths of a degree. The arc starts at 30° and spans
                       // 300°, leaving a gap on the right where the arrow head is drawn.
                       p.drawArc(r.adjusted(3, 3, -3, -3), 30 * 16, 300 * 16);
                       Pfeil(p, r.center() + QPointF(4, -4), r.center() + QPointF(5, -1), blau);
                     },
                     QStringLiteral("Formular leeren"));
  if (name == QLatin1String("cmdAbbrechen"))
    return Knopfbild(164, 19,
                     [&](QPainter& p, const QRectF& r) {
                       p.setPen(QPen(rot, 3, Qt::SolidLine, Qt::RoundCap));
                       p.drawLine(r.topLeft() + QPointF(3, 3), r.bottomRight() - QPointF(3, 3));
                       p.drawLine(r.topRight() + QPointF(-3, 3), r.bottomLeft() + QPointF(3, -3));
                     },
                     QStringLiteral("Karte verwerfen"));
  // One symbol serves both list buttons; only the width and the word differ.
  auto liste = [&](QPainter& p, const QRectF& r) { Blattsymbol(p, r, gruen); };
  if (name == QLatin1String("cmdListe")) return Knopfbild(188, 19, liste, QStringLiteral("Spieleliste einblenden"));
  if (name == QLatin1String("cmdListeAus")) return Knopfbild(88, 19, liste, QStringLiteral("ausblenden"));
  if (name == QLatin1String("cmdListeGross"))
    return Knopfbild(88, 19,
                     [&](QPainter& p, const QRectF& r) {
                       Pfeil(p, QPointF(r.center().x(), r.bottom() - 1), QPointF(r.center().x(), r.top() + 2), gruen);
                     },
                     QStringLiteral("vergrößern"));
  if (name == QLatin1String("cmdListeKlein"))
    return Knopfbild(88, 19,
                     [&](QPainter& p, const QRectF& r) {
                       Pfeil(p, QPointF(r.center().x(), r.top() + 1), QPointF(r.center().x(), r.bottom() - 2), gruen);
                     },
                     QStringLiteral("verkleinern"));
  // Both 21×19 pictures share the two bars at the edges. cmdBreit points its arrows from the
  // middle outward, cmdSchmal from the bars inward.
  if (name == QLatin1String("cmdBreit") || name == QLatin1String("cmdSchmal")) {
    QImage bild(21, 19, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(QPointF(1.5, 3), QPointF(1.5, 16));
    p.drawLine(QPointF(19.5, 3), QPointF(19.5, 16));
    if (name == QLatin1String("cmdBreit")) {
      Pfeil(p, QPointF(10.5, 9.5), QPointF(4, 9.5), blau);
      Pfeil(p, QPointF(10.5, 9.5), QPointF(17, 9.5), blau);
    } else {
      Pfeil(p, QPointF(3, 9.5), QPointF(8.5, 9.5), blau);
      Pfeil(p, QPointF(18, 9.5), QPointF(12.5, 9.5), blau);
    }
    return bild;
  }
  return {};
}

QImage Markenbild(const QString& name) {
  struct Marke {
    const char* name;
    int breite, hoehe;
    QColor farbe;
  };
  // Mark pictures by name: the group category picture is 64×32, and every other one is 25×31. A
  // name not in the table gives a null image.
  static const Marke marken[] = {
      {"picGpKat", 64, 32, QColor(128, 0, 128)},
      {"picMatKat", 25, 31, QColor(64, 64, 0)},
      {"picSpieleart0", 25, 31, QColor(255, 0, 0)},
      {"picSpieleart1", 25, 31, QColor(255, 0, 0)},
      {"picSpieleart2", 25, 31, QColor(255, 255, 0)},
      {"picSpieleart3", 25, 31, QColor(0, 192, 192)},
      {"picSpieleart4", 25, 31, QColor(0, 0, 255)},
      {"picSpieleart5", 25, 31, QColor(255, 128, 0)},
      {"picSpieleart6", 25, 31, QColor(0, 255, 0)},
      {"picSpieleart7", 25, 31, QColor(128, 128, 128)},
      {"picBeteiligungHell", 25, 31, QColor(255, 128, 128)},
      {"picBeteiligung", 25, 31, QColor(255, 0, 0)},
      {"picAnzahlHell", 25, 31, QColor(128, 128, 255)},
      {"picAnzahl", 25, 31, QColor(0, 0, 255)},
      {"picSpezial", 25, 31, QColor(0, 146, 58)},
  };
  for (const Marke& m : marken)
    if (name == QLatin1String(m.name)) return Vollbild(m.breite, m.hoehe, m.farbe);
  return {};
}

// The pointer over the designer: an arrow pointing up to the right, its
// tip in the top right corner.
QImage PfeilRechtsOben() {
  QImage bild(32, 32, QImage::Format_ARGB32);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  // Seven points form a head with its tip at (30, 1) and a shaft running down to the lower left,
  // drawn white with a black outline.
  QPolygonF pfeil{{30, 1}, {30, 14}, {25.5, 9.5}, {12, 23}, {8, 19}, {21.5, 5.5}, {17, 1}};
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::white);
  p.drawPolygon(pfeil);
  return bild;
}

// Registers the generated pointer under its path in the program folder. The call runs while this
// file's namespace-scope objects are initialized, and its result is only kept in registriert.
const int registriert = platform::registerProgramPictures([] {
  return QList<platform::ProgramPicture>{
      {QStringLiteral("Icons/Cursor/Pfeil_rechts_oben.ico"), [] { return PfeilRechtsOben(); }},
  };
});

}  // namespace

QPixmap Designbild(const QString& name) {
  // Every name looked up is cached, a null pixmap included, so an unknown name is searched for
  // only once. The sources are tried in this order: marks, previews, buttons, then the layout
  // picture.
  static QHash<QString, QPixmap> schon;
  if (auto it = schon.constFind(name); it != schon.constEnd()) return *it;
  QImage bild = Markenbild(name);
  if (bild.isNull()) bild = Vorschau(name);
  if (bild.isNull()) bild = Schaltbild(name);
  // Only layout 0 is reachable, and only through this name.
  if (bild.isNull() && name == QLatin1String("Karteikartenlayout0")) bild = Kartenlayoutbild(0);
  const QPixmap pixmap = bild.isNull() ? QPixmap() : QPixmap::fromImage(bild);
  schon.insert(name, pixmap);
  return pixmap;
}
