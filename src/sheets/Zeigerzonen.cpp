/*
 * Finds which zone of the card picture lies under a point, names the pointer file for each zone,
 * sets a widget's pointer from such a file, and draws the pointer pictures: an arrow whose tip is
 * at kZeigerspitze, with an emblem in the 12-pixel field at the lower right. At static
 * initialization, a list pairing each file path from Zeigerdatei and FormZeigerdatei with a
 * function that draws its picture is passed to registerProgramPictures. The list covers the four
 * window arrows, the six zones and the form pointer. SetzenZeigerAusDatei reads such a file, while
 * Zeiger builds its cursor straight from the drawn image. Both put the hot spot on the drawn tip.
 */
#include "sheets/Zeigerzonen.h"

#include "platform/paths.h"
#include "platform/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>
#include <cmath>

using namespace platform;

namespace {

// Both bounds are exclusive, so a point exactly on a bound is outside: Zwischen(75, 75, 285) is
// false.
bool Zwischen(double wert, double unten, double oben) { return unten < wert && wert < oben; }

// Gives the suffix of a zone's file name. Standard yields an empty string, but Zeigerdatei never
// passes Standard here.
QString Zonenname(Zeigerzone zone) {
  switch (zone) {
    case Zeigerzone::Kategorie: return QStringLiteral("Kategorie");
    case Zeigerzone::Material: return QStringLiteral("Material");
    case Zeigerzone::Spieleart: return QStringLiteral("Spieleart");
    case Zeigerzone::Beteiligung: return QStringLiteral("Beteiligung");
    case Zeigerzone::Anzahl: return QStringLiteral("Anzahl");
    case Zeigerzone::Spezial: return QStringLiteral("Spezial");
    case Zeigerzone::Standard: break;
  }
  return {};
}

// The figure fills the height h from y downward: a head of radius 0.18h centred at y + 0.18h, then
// a body from y + 0.4h to y + h. For h = 11 and y = 20, the body spans 24.4 to 31.
void Figur(QPainter& p, double x, double y, double h, const QColor& farbe) {
  p.setPen(Qt::NoPen);
  p.setBrush(farbe);
  p.drawEllipse(QPointF(x, y + h * 0.18), h * 0.18, h * 0.18);
  p.drawRoundedRect(QRectF(x - h * 0.22, y + h * 0.4, h * 0.44, h * 0.6), 1.5, 1.5);
}

// A sheet of paper in the emblem's field, portrait or landscape, and the
// cards on it as filled rectangles (in parts of the sheet).
void Blatt(QPainter& p, bool quer, const QList<QRectF>& karten, const QColor& farbe) {
  // Both orientations sit inside the field from 19 to 31.
  const QRectF blatt = quer ? QRectF(19.5, 21.5, 11, 8) : QRectF(21.5, 19.5, 8, 11);
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  p.drawRect(blatt);
  p.setPen(Qt::NoPen);
  p.setBrush(farbe);
  // Card rectangles are fractions of the sheet's inner area, which is inset by 1 on each side. On
  // the landscape sheet the inner width is 9, so QRectF(0.55, 0, 0.45, 0.42) starts at x = 19.5 +
  // 1 + 0.55 × 9 = 25.45 and is 4.05 wide.
  for (const QRectF& k : karten)
    p.drawRect(QRectF(blatt.x() + 1 + k.x() * (blatt.width() - 2), blatt.y() + 1 + k.y() * (blatt.height() - 2),
                      k.width() * (blatt.width() - 2), k.height() * (blatt.height() - 2)));
}

// A card with the size's digit.
void Karte(QPainter& p, const QString& ziffer) {
  p.setPen(QPen(QColor(128, 0, 0), 1));
  p.setBrush(QColor(255, 240, 200));
  // Same rectangle as the landscape sheet in Blatt.
  p.drawRect(QRectF(19.5, 21.5, 11, 8));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(8);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRectF(19.5, 21.5, 11, 8), Qt::AlignCenter, ziffer);
}

void Emblem(QPainter& p, Zeigerbild bild, int fensterindex) {
  const QRectF feld(19, 19, 12, 12);
  const QColor blattblau(0, 0, 192), druckbraun(128, 64, 0);
  switch (bild) {
    case Zeigerbild::Fenster:
      // Only indices 1 to 4 get a digit. Any other index, including the default 0 that Zeiger
      // passes, leaves the arrow bare.
      if (fensterindex >= 1 && fensterindex <= 4) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(128, 128, 0));
        p.drawText(feld, Qt::AlignCenter, QString::number(fensterindex));
      }
      break;
    case Zeigerbild::Kategorie: {
      QFont f(QStringLiteral("DejaVu Sans"));
      f.setPixelSize(12);
      f.setBold(true);
      p.setFont(f);
      p.setPen(QColor(0, 0, 255));
      p.drawText(feld, Qt::AlignCenter, QStringLiteral("K"));
      break;
    }
    case Zeigerbild::Material:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 0, 0));
      p.drawEllipse(QPointF(22.5, 27.5), 3, 3);
      p.setBrush(QColor(0, 160, 0));
      p.drawEllipse(QPointF(28, 27.5), 3, 3);
      p.setBrush(QColor(0, 0, 255));
      p.drawEllipse(QPointF(25.3, 22.5), 3, 3);
      break;
    case Zeigerbild::Spieleart:
      p.setPen(QPen(Qt::black, 0.5));
      p.setBrush(QColor(255, 0, 0));
      p.drawRect(QRectF(19.5, 19.5, 6, 6));
      p.setBrush(QColor(0, 0, 255));
      p.drawRect(QRectF(22.5, 22.5, 6, 6));
      p.setBrush(QColor(0, 200, 0));
      p.drawRect(QRectF(25.5, 25.5, 5.5, 5.5));
      break;
    case Zeigerbild::Beteiligung:
      Figur(p, 23, 20, 11, QColor(255, 0, 0));
      Figur(p, 28.5, 20, 11, QColor(255, 128, 128));
      break;
    case Zeigerbild::Anzahl:
      Figur(p, 22, 21, 9, QColor(0, 0, 255));
      Figur(p, 26, 19, 9, QColor(0, 0, 200));
      Figur(p, 29.5, 22, 9, QColor(128, 128, 255));
      break;
    case Zeigerbild::Spezial: {
      QFont f(QStringLiteral("DejaVu Sans"));
      f.setPixelSize(13);
      f.setBold(true);
      p.setFont(f);
      p.setPen(QColor(0, 146, 58));
      p.drawText(feld, Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    case Zeigerbild::Form:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 170, 0));
      // Seven dots spaced 2π/7 apart on a circle of radius 4.5 around the field's centre (25, 25).
      for (int i = 0; i < 7; ++i) {
        const double w = i * 2 * M_PI / 7;
        p.drawEllipse(QPointF(25 + 4.5 * std::cos(w), 25 + 4.5 * std::sin(w)), 1.4, 1.4);
      }
      break;
    case Zeigerbild::Ort: {
      QPainterPath haus;
      haus.moveTo(19.5, 25);
      haus.lineTo(25, 19.5);
      haus.lineTo(30.5, 25);
      haus.closeSubpath();
      p.setPen(QPen(QColor(90, 90, 90), 0.8));
      p.setBrush(QColor(200, 60, 40));
      p.drawPath(haus);
      p.setBrush(QColor(170, 170, 170));
      p.drawRect(QRectF(21, 25, 8, 6));
      break;
    }
    case Zeigerbild::Wann:
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(25, 25), 5.5, 5.5);
      p.drawLine(QPointF(25, 25), QPointF(25, 21));
      p.drawLine(QPointF(25, 25), QPointF(28, 25));
      break;
    case Zeigerbild::Character:
      p.setPen(QPen(QColor(220, 0, 0), 1.6));
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(QPolygonF{{19.5, 30}, {22.5, 21}, {25, 29}, {27.5, 20}, {30.5, 28}});
      break;
    case Zeigerbild::Spieler:
      Figur(p, 23, 20, 11, QColor(0, 0, 160));
      Figur(p, 28.5, 20, 11, QColor(160, 0, 0));
      break;
    case Zeigerbild::KarteA7: Karte(p, QStringLiteral("7")); break;
    case Zeigerbild::KarteA6: Karte(p, QStringLiteral("6")); break;
    case Zeigerbild::KarteA5: Karte(p, QStringLiteral("5")); break;
    case Zeigerbild::BlattA4Hoch: Blatt(p, false, {}, blattblau); break;
    case Zeigerbild::BlattA4Quer: Blatt(p, true, {}, blattblau); break;
    case Zeigerbild::BlattA3Quer: {
      Blatt(p, true, {}, blattblau);
      QFont f(QStringLiteral("DejaVu Sans"));
      f.setPixelSize(7);
      f.setBold(true);
      p.setFont(f);
      p.setPen(blattblau);
      p.drawText(QRectF(19.5, 21.5, 11, 8), Qt::AlignCenter, QStringLiteral("3"));
      break;
    }
    // Brown bands mark where cards print on a portrait sheet: top, both halves, bottom, and for
    // Vier four quarters of a landscape sheet.
    case Zeigerbild::Oben: Blatt(p, false, {QRectF(0, 0, 1, 0.45)}, druckbraun); break;
    case Zeigerbild::Beide: Blatt(p, false, {QRectF(0, 0, 1, 0.42), QRectF(0, 0.58, 1, 0.42)}, druckbraun); break;
    case Zeigerbild::Unten: Blatt(p, false, {QRectF(0, 0.55, 1, 0.45)}, druckbraun); break;
    case Zeigerbild::Vier:
      Blatt(p, true,
            {QRectF(0, 0, 0.45, 0.42), QRectF(0.55, 0, 0.45, 0.42), QRectF(0, 0.58, 0.45, 0.42),
             QRectF(0.55, 0.58, 0.45, 0.42)},
            druckbraun);
      break;
  }
}

// Each window index k gets its own arrow and file. The lambda captures k by value, so each entry
// draws its own digit.
QList<ProgramPicture> Zeigerdateien() {
  QList<ProgramPicture> liste;
  for (int k = 1; k <= 4; ++k)
    liste.append({Zeigerdatei(Zeigerzone::Standard, k), [k] { return ZeichnenZeiger(Zeigerbild::Fenster, k); }});
  const std::pair<Zeigerzone, Zeigerbild> zonen[] = {
      {Zeigerzone::Kategorie, Zeigerbild::Kategorie},     {Zeigerzone::Material, Zeigerbild::Material},
      {Zeigerzone::Spieleart, Zeigerbild::Spieleart},     {Zeigerzone::Beteiligung, Zeigerbild::Beteiligung},
      {Zeigerzone::Anzahl, Zeigerbild::Anzahl},           {Zeigerzone::Spezial, Zeigerbild::Spezial},
  };
  for (const auto& [zone, bild] : zonen) {
    // A structured binding cannot be captured by a lambda before C++20, so the picture is first
    // copied into b.
    const Zeigerbild b = bild;
    liste.append({Zeigerdatei(zone, 0), [b] { return ZeichnenZeiger(b); }});
  }
  liste.append({FormZeigerdatei(), [] { return ZeichnenZeiger(Zeigerbild::Form); }});
  return liste;
}

// The initializer runs during static initialization, so the pictures are registered without any
// call from elsewhere.
const int registriert = registerProgramPictures(Zeigerdateien);

}  // namespace

// The top band is checked first. A point in the right column but inside the band therefore never
// yields Beteiligung: (10400, 200) gives Standard, while (10400, 1000) gives Beteiligung. Gaps
// between zones, such as x between 3870 and 4005 in the band, also give Standard.
Zeigerzone ZoneAufKartenbild(double x, double y) {
  if (Zwischen(y, 75, 285)) {
    if (Zwischen(x, 750, 3870)) return Zeigerzone::Kategorie;
    if (Zwischen(x, 4005, 8475)) return Zeigerzone::Material;
    if (Zwischen(x, 8625, 8985)) return Zeigerzone::Spieleart;
    return Zeigerzone::Standard;
  }
  if (Zwischen(x, 10335, 10530)) {
    if (Zwischen(y, 870, 2790)) return Zeigerzone::Beteiligung;
    if (Zwischen(y, 3285, 5190)) return Zeigerzone::Anzahl;
    if (Zwischen(y, 5685, 6630)) return Zeigerzone::Spezial;
  }
  return Zeigerzone::Standard;
}

QString Zeigerdatei(Zeigerzone zone, int fensterindex) {
  // Outside the zones the window index names the file, e.g. "Pfeil_3.ico". For any other zone its
  // name does, e.g. "Pfeil_Material.ico".
  if (zone == Zeigerzone::Standard) return QStringLiteral("Icons/Cursor/Pfeil_%1.ico").arg(fensterindex);
  return QStringLiteral("Icons/Cursor/Pfeil_%1.ico").arg(Zonenname(zone));
}

QString FormZeigerdatei() { return QStringLiteral("Icons/Cursor/Pfeil_Form.ico"); }

bool SetzenZeigerAusDatei(QWidget* fenster, const QString& relativ) {
  if (!fenster) return false;
  // The relative path is joined to the program folder and passed through findCaseInsensitive
  // before it is loaded.
  const QPixmap bild(findCaseInsensitive(joinPath(programFolder(), relativ)));
  if (bild.isNull()) return false;
  // The hot spot matches the tip drawn by ZeichnenZeiger. The property records the relative path
  // only after the cursor has been set, so a failed read changes neither.
  fenster->setCursor(QCursor(bild, kZeigerspitze.x(), kZeigerspitze.y()));
  fenster->setProperty("Zeigerdatei", relativ);
  return true;
}

// The image starts fully transparent, so everything outside the arrow and emblem stays see-through
// in the cursor.
QImage ZeichnenZeiger(Zeigerbild bild, int fensterindex) {
  QImage b(32, 32, QImage::Format_ARGB32);
  b.fill(Qt::transparent);
  QPainter p(&b);
  p.setRenderHint(QPainter::Antialiasing);
  // The arrow from its fletching at the lower left to its tip at the hot
  // spot: olive shaft, white head, red fletching.
  const QPointF spitze(kZeigerspitze);
  // Image y grows downward, so richtung is the unit vector up and to the right and quer is
  // perpendicular to it, down and to the right. With the tip at (18, 13), fuss, the base of the
  // head, is about (13.05, 17.95) and ende is about (5.98, 25.02).
  const QPointF richtung(M_SQRT1_2, -M_SQRT1_2), quer(M_SQRT1_2, M_SQRT1_2);
  const QPointF fuss = spitze - 7 * richtung;
  const QPointF ende = spitze - 17 * richtung;
  // The shaft is drawn twice: a 3.2-wide dark line, then a 1.8-wide olive line on top, leaving a
  // dark edge of 0.7 on each side.
  p.setPen(QPen(QColor(40, 40, 0), 3.2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(fuss, ende);
  p.setPen(QPen(QColor(128, 128, 0), 1.8, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(fuss, ende);
  p.setPen(QPen(QColor(200, 0, 0), 1.6));
  // Two V-shaped fletchings, one at the shaft's end and one 2.5 further along, each with strokes
  // reaching 3 back and 3 to each side.
  for (double s : {0.0, 2.5}) {
    const QPointF a = ende + s * richtung;
    p.drawLine(a, a - 3 * richtung + 3 * quer);
    p.drawLine(a, a - 3 * richtung - 3 * quer);
  }
  // The head is a triangle from the tip to points 4 either side of fuss. It is drawn after the
  // shaft, so its outline lies over the shaft's front end.
  QPolygonF kopf{spitze, fuss + 4 * quer, fuss - 4 * quer};
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawPolygon(kopf);
  // The emblem is drawn last, so it covers the arrow wherever the two overlap.
  Emblem(p, bild, fensterindex);
  return b;
}

QCursor Zeiger(Zeigerbild bild) {
  // No file is read here. With the default window index 0, Fenster draws no digit.
  return QCursor(QPixmap::fromImage(ZeichnenZeiger(bild)), kZeigerspitze.x(), kZeigerspitze.y());
}
