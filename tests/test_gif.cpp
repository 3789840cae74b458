/*
 * Round-trips images through picgen::encodeGif and Qt's own GIF reader. Pictures with few colours
 * must come back pixel for pixel, while transparency and an image with more colours than a palette
 * holds are checked more loosely.
 */
#include "gifwriter.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {
// Reads the bytes through Qt's GIF plugin from an in-memory buffer and converts the result to
// ARGB32 so it compares directly with ARGB32 inputs; an unreadable GIF yields a null image, which
// then fails the size checks.
QImage decode(const QByteArray& gif) {
  QBuffer buffer;
  buffer.setData(gif);
  QImageReader reader(&buffer, "gif");
  return reader.read().convertToFormat(QImage::Format_ARGB32);
}
}  // namespace

TEST(Gif, PicturesReadBackPixelForPixel) {
  QImage flat(37, 37, QImage::Format_ARGB32);
  flat.fill(QColor(255, 159, 159));
  QPainter(&flat).fillRect(5, 5, 10, 20, Qt::black);

  QImage noise(300, 200, QImage::Format_ARGB32);  // 200 colours scattered: the code table fills and restarts
  auto* rng = QRandomGenerator::global();
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, qRgb(rng->bounded(200), 17, 99));

  QImage one(1, 1, QImage::Format_ARGB32);
  one.fill(Qt::white);

  // Three cases: a two-colour picture of odd size, 200 random reds of noise, and a single pixel as
  // the smallest image.
  for (const QImage& img : {flat, noise, one}) {
    const QImage back = decode(picgen::encodeGif(img));
    ASSERT_EQ(back.size(), img.size());
    // Exact equality is expected because none of the three uses more than 256 colours.
    EXPECT_EQ(back, img.convertToFormat(QImage::Format_ARGB32)) << img.width() << "x" << img.height();
  }
}

TEST(Gif, TransparencyAndManyColours) {
  QImage img(64, 16, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  // The left 32 columns are opaque green and the right half stays fully transparent, so x = 40
  // samples the transparent part and x = 10 the green one.
  QPainter(&img).fillRect(0, 0, 32, 16, QColor(0, 128, 0));
  const QImage back = decode(picgen::encodeGif(img));
  EXPECT_EQ(qAlpha(back.pixel(40, 8)), 0);
  EXPECT_EQ(back.pixel(10, 8), qRgb(0, 128, 0));

  QImage gradient(256, 64, QImage::Format_RGB32);  // more colours than a GIF holds
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 256; ++x) gradient.setPixel(x, y, qRgb(x, y * 4, 255 - x));
  const QImage g = decode(picgen::encodeGif(gradient));
  ASSERT_EQ(g.size(), gradient.size());
  const QRgb a = g.pixel(200, 40), b = gradient.pixel(200, 40);
  // The gradient has to be reduced to a palette, so only closeness is checked: the summed channel
  // differences at one sample must stay under 150.
  EXPECT_LT(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)), 150);
}
