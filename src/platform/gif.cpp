/*
 * Encodes a QImage as a one-frame GIF89a. encodeGif builds a palette of up to 255 opaque colours
 * plus a transparent slot, maps each pixel to an index, and writes the header, colour table and
 * optional transparency block. lzw then compresses the indices, and CodeWriter packs them into
 * length-led sub-blocks.
 */
#include "platform/gif.h"

#include <QFile>
#include <QHash>
#include <vector>

namespace platform {

namespace {

// Packs variable-length codes, least significant bit first, into
// sub-blocks of at most 255 bytes.
class CodeWriter {
 public:
  // Fewer than 8 bits wait in acc_ between calls, so with codes of at most 12 bits it holds at
  // most 19 of its 32.
  void put(int code, int bits) {
    acc_ |= static_cast<quint32>(code) << nbits_;
    nbits_ += bits;
    while (nbits_ >= 8) {
      bytes_.push_back(static_cast<char>(acc_ & 0xFF));
      acc_ >>= 8;
      nbits_ -= 8;
    }
  }
  // Flushes the last partial byte, then sends the bytes in blocks led by their length. For
  // example, 300 bytes become 255, its bytes, 45, its bytes, and a closing 0.
  QByteArray finish() {
    if (nbits_ > 0) bytes_.push_back(static_cast<char>(acc_ & 0xFF));
    QByteArray out;
    for (qsizetype i = 0; i < bytes_.size(); i += 255) {
      const qsizetype n = std::min<qsizetype>(255, bytes_.size() - i);
      out.append(static_cast<char>(n));
      out.append(bytes_.constData() + i, n);
    }
    out.append('\0');
    return out;
  }

 private:
  QByteArray bytes_;
  quint32 acc_ = 0;
  int nbits_ = 0;
};

QByteArray lzw(const std::vector<uchar>& pixels, int minCodeSize) {
  // With minCodeSize 2, clear is 4 and end is 5, and new codes start at 6 in 3 bits. Once code 8
  // is assigned, next is 9 > 8, so later codes take 4 bits.
  const int clear = 1 << minCodeSize;
  const int end = clear + 1;
  CodeWriter out;
  QHash<quint32, int> table;  // (prefix code << 8 | byte) -> code
  int next = end + 1;
  int bits = minCodeSize + 1;
  out.put(clear, bits);
  if (pixels.empty()) {
    out.put(end, bits);
    return out.finish();
  }
  // prefix is the code of the longest run so far that is in the table; a single pixel is its own
  // code.
  int prefix = pixels[0];
  for (size_t i = 1; i < pixels.size(); ++i) {
    const uchar c = pixels[i];
    const quint32 key = (static_cast<quint32>(prefix) << 8) | c;
    auto it = table.constFind(key);
    if (it != table.constEnd()) {
      prefix = it.value();
      continue;
    }
    out.put(prefix, bits);
    if (next < 4096) {
      table.insert(key, next++);
      if (next > (1 << bits) && bits < 12) ++bits;
    } else {
      out.put(clear, bits);
      table.clear();
      next = end + 1;
      bits = minCodeSize + 1;
    }
    prefix = c;
  }
  out.put(prefix, bits);
  out.put(end, bits);
  return out.finish();
}

void putWord(QByteArray& b, int v) {
  b.append(static_cast<char>(v & 0xFF));
  b.append(static_cast<char>((v >> 8) & 0xFF));
}

}  // namespace

QByteArray encodeGif(const QImage& source) {
  QImage argb = source.convertToFormat(QImage::Format_ARGB32);
  const int w = argb.width();
  const int h = argb.height();

  // Collect the colours; more than 256 (with transparency in one slot) are
  // reduced by Qt's palette conversion.
  bool transparent = false;
  QHash<QRgb, int> index;
  QList<QRgb> palette;
  bool tooMany = false;
  for (int y = 0; y < h && !tooMany; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      // Alpha below 128 counts as transparent. Other pixels count with full alpha, so a
      // half-transparent red and an opaque red share an entry.
      if (qAlpha(line[x]) < 128) {
        transparent = true;
        continue;
      }
      const QRgb c = line[x] | 0xFF000000u;
      if (!index.contains(c)) {
        if (palette.size() >= 255) {  // one entry stays free for transparency
          tooMany = true;
          break;
        }
        index.insert(c, static_cast<int>(palette.size()));
        palette.append(c);
      }
    }
  }
  if (tooMany) {
    QImage opaque = argb.convertToFormat(QImage::Format_RGB32);
    // Qt reduces the image to an indexed one. Up to 255 distinct colours of its table become the
    // palette, and each opaque pixel takes its indexed colour.
    QImage indexed = opaque.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    palette.clear();
    index.clear();
    for (QRgb c : indexed.colorTable()) {
      c |= 0xFF000000u;
      if (!index.contains(c) && palette.size() < 255) {
        index.insert(c, static_cast<int>(palette.size()));
        palette.append(c);
      }
    }
    // Map every pixel to its nearest palette entry.
    QImage mapped(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const QRgb src = argb.pixel(x, y);
        if (qAlpha(src) < 128) {
          mapped.setPixel(x, y, 0);
          continue;
        }
        mapped.setPixel(x, y, indexed.color(indexed.pixelIndex(x, y)) | 0xFF000000u);
      }
    argb = mapped;
  }

  const int transparentIndex = transparent ? static_cast<int>(palette.size()) : -1;
  int colours = static_cast<int>(palette.size()) + (transparent ? 1 : 0);
  // Takes the smallest power of two that holds every entry. For example, 5 colours (4 plus
  // transparent) give depth 3 and a table of 8, with the rest filled white.
  int depth = 1;
  while ((1 << depth) < colours) ++depth;
  const int tableSize = 1 << depth;

  std::vector<uchar> pixels;
  pixels.reserve(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      if (qAlpha(line[x]) < 128) {
        pixels.push_back(static_cast<uchar>(transparentIndex));
      } else {
        pixels.push_back(static_cast<uchar>(index.value(line[x] | 0xFF000000u)));
      }
    }
  }

  QByteArray gif("GIF89a");
  putWord(gif, w);
  putWord(gif, h);
  // Sets the global colour table flag, with the colour resolution and the table size both depth −
  // 1; for depth 3 that is 0xA2.
  gif.append(static_cast<char>(0x80 | ((depth - 1) << 4) | (depth - 1)));
  gif.append('\0');  // background colour
  gif.append('\0');  // aspect ratio
  for (int i = 0; i < tableSize; ++i) {
    const QRgb c = i < palette.size() ? palette[i] : 0xFFFFFFFFu;
    gif.append(static_cast<char>(qRed(c)));
    gif.append(static_cast<char>(qGreen(c)));
    gif.append(static_cast<char>(qBlue(c)));
  }
  if (transparent) {
    gif.append("\x21\xF9\x04", 3);
    gif.append('\x01');  // transparent colour flag
    putWord(gif, 0);
    gif.append(static_cast<char>(transparentIndex));
    gif.append('\0');
  }
  gif.append('\x2C');
  putWord(gif, 0);
  putWord(gif, 0);
  putWord(gif, w);
  putWord(gif, h);
  gif.append('\0');
  // GIF's code size is at least 2, so a two-colour image still starts with 3-bit codes.
  const int minCodeSize = std::max(2, depth);
  gif.append(static_cast<char>(minCodeSize));
  gif.append(lzw(pixels, minCodeSize));
  gif.append('\x3B');
  return gif;
}

bool saveGif(const QImage& image, const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  const QByteArray data = encodeGif(image);
  // Returns false when the file cannot be opened or when not every byte was written.
  return f.write(data) == data.size();
}

}  // namespace platform
