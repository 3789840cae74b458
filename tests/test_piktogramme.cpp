/*
 * Tests the pictogram functions by drawing every picture of every group in every set. The checks
 * cover the count per group and the ground colour per set, and that a picture number out of range
 * throws a VbError. Each picture must be a 37×37 ARGB32 image with a frame and ground corners, and
 * set k must be set 0 over another ground. Picture 1 must stay blank while every other picture
 * differs from the rest, and repeated calls must be served from the cache.
 */
#include "card/Piktogramme.h"

#include "platform/vberror.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

const Piktogrammgruppe kGruppen[] = {Piktogrammgruppe::Form, Piktogrammgruppe::Ort,
                                     Piktogrammgruppe::Wann, Piktogrammgruppe::Character};

// A value matched by no case leaves the switch and also gets "Character".
QString name(Piktogrammgruppe g) {
  switch (g) {
    case Piktogrammgruppe::Form: return "Form";
    case Piktogrammgruppe::Ort: return "Ort";
    case Piktogrammgruppe::Wann: return "Wann";
    case Piktogrammgruppe::Character: break;
  }
  return "Character";
}

// Pixels inside the frame that are not the ground colour.
int tintenPixel(const QImage& img, QRgb grund) {
  int n = 0;
  // Starting at 1 and stopping before the last row and column skips the one-pixel frame, so a
  // 37×37 picture has 35×35 = 1225 pixels counted.
  for (int y = 1; y < img.height() - 1; ++y)
    for (int x = 1; x < img.width() - 1; ++x)
      if (img.pixel(x, y) != grund) ++n;
  return n;
}

}  // namespace

TEST(Piktogramme, AnzahlUndGrundfarben) {
  EXPECT_EQ(PiktogrammAnzahl(Piktogrammgruppe::Form), 10);
  EXPECT_EQ(PiktogrammAnzahl(Piktogrammgruppe::Ort), 8);
  EXPECT_EQ(PiktogrammAnzahl(Piktogrammgruppe::Wann), 6);
  EXPECT_EQ(PiktogrammAnzahl(Piktogrammgruppe::Character), 9);

  // The index is the set number; sets outside 0 to 7, such as -1 and 8, fall back to white.
  const QColor grund[] = {{255, 255, 255}, {255, 159, 159}, {255, 255, 159}, {191, 255, 255},
                          {207, 207, 255}, {255, 207, 111}, {191, 255, 191}, {191, 191, 191}};
  for (int satz = 0; satz < 8; ++satz) EXPECT_EQ(Piktogrammgrund(satz), grund[satz]) << satz;
  EXPECT_EQ(Piktogrammgrund(-1), QColor(Qt::white));
  EXPECT_EQ(Piktogrammgrund(8), QColor(Qt::white));
}

TEST(Piktogramme, BildnummerAusserhalbDerListeIstUngueltigerAufruf) {
  for (Piktogrammgruppe g : kGruppen) {
    // Picture numbers run from 1 to the count, so 0, -1 and count+1 each lie just outside that
    // range.
    for (int bild : {0, -1, PiktogrammAnzahl(g) + 1}) {
      try {
        // Returning normally is a failure; an exception of any type other than VbError escapes the
        // try and fails the test.
        Piktogramm(g, bild, 0);
        ADD_FAILURE() << name(g).toStdString() << " " << bild << " raised nothing";
      } catch (const platform::VbError& e) {
        EXPECT_EQ(e.number(), platform::err::InvalidProcedureCall);
      }
    }
  }
}

// Every picture of every set: the size, the frame, and the ground in all
// four corners inside the frame.
TEST(Piktogramme, GroesseRahmenUndGrundJedesSatzes) {
  // The frame colour is read once from a corner of one picture, and every frame pixel of every
  // other picture must match it.
  const QImage vorlage = Piktogramm(Piktogrammgruppe::Form, 2, 0);
  const QRgb rahmen = vorlage.pixel(0, 0);
  EXPECT_NE(rahmen, qRgb(255, 255, 255));
  for (Piktogrammgruppe g : kGruppen)
    for (int bild = 1; bild <= PiktogrammAnzahl(g); ++bild)
      for (int satz = 0; satz < 8; ++satz) {
        const QImage img = Piktogramm(g, bild, satz);
        SCOPED_TRACE(QString("%1 %2 Satz %3").arg(name(g)).arg(bild).arg(satz).toStdString());
        // ASSERT ends this case here, so the pixel reads below never run on an image of the wrong
        // size.
        ASSERT_EQ(img.size(), QSize(37, 37));
        EXPECT_EQ(img.format(), QImage::Format_ARGB32);
        const QRgb grund = Piktogrammgrund(satz).rgb();
        for (QPoint ecke : {QPoint(1, 1), QPoint(35, 1), QPoint(1, 35), QPoint(35, 35)})
          EXPECT_EQ(img.pixel(ecke), grund) << ecke.x() << "," << ecke.y();
        for (int i = 0; i < 37; ++i) {
          EXPECT_EQ(img.pixel(i, 0), rahmen);
          EXPECT_EQ(img.pixel(i, 36), rahmen);
          EXPECT_EQ(img.pixel(0, i), rahmen);
          EXPECT_EQ(img.pixel(36, i), rahmen);
        }
      }
  // a set outside the eight draws on white
  EXPECT_EQ(Piktogramm(Piktogrammgruppe::Ort, 2, 9), Piktogramm(Piktogrammgruppe::Ort, 2, 0));
}

// Set k is set 0 with another ground: each pixel is the same ink over
// either ground, with the same share of ground showing through (none where
// the symbol covers it, some along its smoothed edges, all beside it).
TEST(Piktogramme, SymbolIstInAllenSaetzenDasselbe) {
  const QRgb weiss = Piktogrammgrund(0).rgb();
  for (Piktogrammgruppe g : kGruppen)
    for (int bild = 1; bild <= PiktogrammAnzahl(g); ++bild) {
      const QImage ohne = Piktogramm(g, bild, 0);
      for (int satz = 1; satz < 8; ++satz) {
        const QImage mit = Piktogramm(g, bild, satz);
        const QRgb grund = Piktogrammgrund(satz).rgb();
        // The ground difference per channel, e.g. set 1 (255,159,159) against white gives
        // {0,96,96}.
        const int d[3] = {qRed(weiss) - qRed(grund), qGreen(weiss) - qGreen(grund),
                          qBlue(weiss) - qBlue(grund)};
        // the channel in which the two grounds differ most
        int k = 0;
        // Choosing the largest difference keeps the division below off a zero; for set 1 green
        // wins with 96, since red's difference is 0.
        for (int c = 1; c < 3; ++c)
          if (std::abs(d[c]) > std::abs(d[k])) k = c;
        int fehler = 0;
        for (int y = 0; y < 37; ++y)
          for (int x = 0; x < 37; ++x) {
            const QRgb a = ohne.pixel(x, y), b = mit.pixel(x, y);
            const int diff[3] = {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)};
            // share of the ground that shows through this pixel
            const double durch = double(diff[k]) / d[k];
            // The 0.03 margin around 0 to 1 and the 3 per channel absorb rounding in the blended
            // colours.
            bool gut = durch > -0.03 && durch < 1.03;
            for (int c = 0; c < 3; ++c) gut = gut && std::abs(diff[c] - durch * d[c]) <= 3;
            // Only the first three bad pixels of a picture and set are reported, though every one
            // is counted.
            if (!gut && ++fehler <= 3)
              ADD_FAILURE() << name(g).toStdString() << " " << bild << " Satz " << satz << " at " << x << ","
                            << y << ": " << std::hex << a << " vs " << b;
          }
      }
    }
}

TEST(Piktogramme, LeereZeileOhneTinteUndJedeZeileEigen) {
  for (Piktogrammgruppe g : kGruppen) {
    SCOPED_TRACE(name(g).toStdString());
    for (int satz : {0, 3, 7})
      EXPECT_EQ(tintenPixel(Piktogramm(g, 1, satz), Piktogrammgrund(satz).rgb()), 0) << satz;
    for (int bild = 2; bild <= PiktogrammAnzahl(g); ++bild) {
      EXPECT_GT(tintenPixel(Piktogramm(g, bild, 0), qRgb(255, 255, 255)), 60) << bild;
      for (int anderes = 1; anderes < bild; ++anderes)
        EXPECT_NE(Piktogramm(g, bild, 0), Piktogramm(g, anderes, 0)) << bild << " = " << anderes;
    }
  }
}

TEST(Piktogramme, WiederholteAbfrageKommtAusDemVorrat) {
  const QImage erst = Piktogramm(Piktogrammgruppe::Wann, 3, 4);
  // An equal cacheKey means the second call hands back the same shared image data, not a fresh
  // drawing.
  EXPECT_EQ(Piktogramm(Piktogrammgruppe::Wann, 3, 4).cacheKey(), erst.cacheKey());
  const QPixmap pix = PiktogrammPixmap(Piktogrammgruppe::Wann, 3, 4);
  // The pixmap converted back to ARGB32 must match the cached image pixel for pixel.
  EXPECT_EQ(pix.toImage().convertToFormat(QImage::Format_ARGB32), erst);
}
