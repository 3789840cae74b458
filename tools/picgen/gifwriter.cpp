/*
 * Turns drawn images into picture files below the program folder: GIF through giflib, every other
 * extension through QImageWriter. For GIF, toIndexed first maps the image to a palette of at most
 * 255 opaque colours plus one extra index for transparent pixels. encodeGif then sizes the colour
 * table to a power of two and streams the header, an optional transparency extension and the pixel
 * rows into a QByteArray through appendBytes. writeProgramPicture creates the folders, draws the
 * picture and chooses the writer by extension.
 */
#include "gifwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <gif_lib.h>
#include <vector>

namespace picgen {

namespace {

// An image as palette indices: at most 255 colours and, when any pixel is
// transparent, one more index for them.
struct Indexed {
  QList<QRgb> palette;
  int transparent = -1;  // the index of transparent pixels, -1 for none
  std::vector<GifByteType> pixels;
};

// Alpha below 128 counts as transparent, so half-transparent edges end up either fully clear or
// fully opaque.
bool isTransparent(QRgb c) { return qAlpha(c) < 128; }

Indexed toIndexed(const QImage& source) {
  QImage argb = source.convertToFormat(QImage::Format_ARGB32);
  const int w = argb.width(), h = argb.height();
  Indexed out;
  QHash<QRgb, int> index;
  bool tooMany = false, anyTransparent = false;
  for (int y = 0; y < h; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      if (isTransparent(line[x])) {
        anyTransparent = true;
        continue;
      }
      // Opaque pixels are keyed with alpha forced to 255, so colours that differ only in alpha
      // share one palette entry.
      const QRgb c = line[x] | 0xFF000000u;
      if (index.contains(c)) continue;
      // The cap is 255 so that the transparent index, placed right after the palette, still fits
      // in one byte.
      if (out.palette.size() == 255) {
        tooMany = true;
        continue;
      }
      index.insert(c, int(out.palette.size()));
      out.palette.append(c);
    }
  }
  if (tooMany) {
    // Qt's conversion picks a palette; each opaque pixel takes its colour.
    const QImage reduced = argb.convertToFormat(QImage::Format_RGB32)
                               .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    out.palette.clear();
    index.clear();
    QImage mapped(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (isTransparent(argb.pixel(x, y))) {
          // Transparent pixels are stored as 0, which has alpha 0, so isTransparent still finds
          // them when the indices are written below.
          mapped.setPixel(x, y, 0);
          continue;
        }
        const QRgb c = reduced.color(reduced.pixelIndex(x, y)) | 0xFF000000u;
        if (!index.contains(c) && out.palette.size() < 255) {
          index.insert(c, int(out.palette.size()));
          out.palette.append(c);
        }
        mapped.setPixel(x, y, c);
      }
    argb = mapped;
  }
  // The transparent index is one past the last opaque colour: 12 colours give index 12.
  if (anyTransparent) out.transparent = int(out.palette.size());
  out.pixels.reserve(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < w; ++x)
      out.pixels.push_back(GifByteType(isTransparent(line[x]) ? out.transparent
                                                              : index.value(line[x] | 0xFF000000u, 0)));
  }
  return out;
}

int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

}  // namespace

QByteArray encodeGif(const QImage& image) {
  if (image.isNull()) return {};
  Indexed bild = toIndexed(image);
  const int farben = int(bild.palette.size()) + (bild.transparent >= 0 ? 1 : 0);
  // Smallest bit depth, at least 1, whose table holds every entry: 3 colours plus transparency
  // make 4, so tiefe is 2; 255 plus transparency make 256, so tiefe is 8. Unused slots stay white.
  int tiefe = 1;
  while ((1 << tiefe) < farben) ++tiefe;
  std::vector<GifColorType> tabelle(size_t(1) << tiefe, GifColorType{255, 255, 255});
  for (int i = 0; i < bild.palette.size(); ++i)
    tabelle[size_t(i)] = GifColorType{GifByteType(qRed(bild.palette[i])), GifByteType(qGreen(bild.palette[i])),
                                      GifByteType(qBlue(bild.palette[i]))};

  QByteArray out;
  int fehler = 0;
  // giflib passes each block of output to appendBytes, which appends it to out through UserData.
  GifFileType* gif = EGifOpen(&out, appendBytes, &fehler);
  if (!gif) return {};
  ColorMapObject* palette = GifMakeMapObject(1 << tiefe, tabelle.data());
  bool gut = palette != nullptr;
  // true selects GIF89a, the version that allows the graphics control extension written below.
  EGifSetGifVersion(gif, true);
  gut = gut && EGifPutScreenDesc(gif, image.width(), image.height(), tiefe, 0, palette) == GIF_OK;
  if (gut && bild.transparent >= 0) {
    GraphicsControlBlock steuerung{DISPOSAL_UNSPECIFIED, false, 0, bild.transparent};
    GifByteType erweiterung[4];
    const size_t laenge = EGifGCBToExtension(&steuerung, erweiterung);
    gut = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(laenge), erweiterung) == GIF_OK;
  }
  gut = gut && EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
  for (int y = 0; gut && y < image.height(); ++y)
    gut = EGifPutLine(gif, bild.pixels.data() + size_t(y) * size_t(image.width()), image.width()) == GIF_OK;
  // Closing comes first in the expression so that it runs even after a failed step and the handle
  // is always released.
  gut = EGifCloseFile(gif, &fehler) == GIF_OK && gut;
  GifFreeMapObject(palette);
  return gut ? out : QByteArray();
}

bool writeProgramPicture(const QString& programFolder, const platform::ProgramPicture& picture) {
  const QString path = QDir(programFolder).filePath(picture.path);
  // Creates every missing parent folder of the picture's path before the picture is drawn.
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  const QImage image = picture.draw();
  if (image.isNull()) return false;
  const QString ext = QFileInfo(path).suffix().toLower();
  if (ext == QLatin1String("gif")) {
    const QByteArray data = encodeGif(image);
    QFile f(path);
    return !data.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
  }
  QImageWriter writer(path, ext.toLatin1());
  // ICO images are converted to 32-bit ARGB first; other formats get the image as drawn.
  return writer.write(ext == QLatin1String("ico") ? image.convertToFormat(QImage::Format_ARGB32) : image);
}

}  // namespace picgen
