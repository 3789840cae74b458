// The pictogram overview: every pictogram of the four groups in the sets
// of no game type, game type 1 and game type 5, at four times their size,
// one row per group, written as a picture into the file given, for looking
// the drawings over at a glance.
//
//   piktogrammbogen bogen.png

#include "card/Piktogramme.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: piktogrammbogen FILE.png\n");
    return 2;
  }
  const Piktogrammgruppe gruppen[] = {Piktogrammgruppe::Form, Piktogrammgruppe::Ort, Piktogrammgruppe::Wann,
                                      Piktogrammgruppe::Character};
  const int zoom = 4, feld = 37 * zoom + 8, saetze[] = {0, 1, 5};
  QImage bogen(10 * feld + 8, 3 * 4 * feld + 2 * 16 + 8, QImage::Format_ARGB32);
  bogen.fill(QColor(235, 235, 235));
  QPainter p(&bogen);
  int y = 8;
  for (int satz : saetze) {
    for (Piktogrammgruppe g : gruppen) {
      for (int bild = 1; bild <= PiktogrammAnzahl(g); ++bild)
        p.drawImage(QRect(8 + (bild - 1) * feld, y, 37 * zoom, 37 * zoom), Piktogramm(g, bild, satz));
      y += feld;
    }
    y += 16;
  }
  p.end();
  const QString ziel = QString::fromLocal8Bit(argv[1]);
  if (!bogen.save(ziel)) {
    std::fprintf(stderr, "piktogrammbogen: could not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
