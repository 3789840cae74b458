/*
 * Reads and writes sequential text files in the Windows-1252 code page. SeqWriter collects
 * comma-separated fields and CR LF lines in memory and writes them all at once in save().
 * SeqReader takes a whole file's bytes up front and walks them with one byte position. A field is
 * either quoted text, taken up to the next quote byte, or bare text trimmed of blanks, where
 * #TRUE#, #FALSE# and #NULL# mark booleans and null. Failures are raised through raiseError with
 * the runtime's error codes.
 */
#include "platform/seqfile.h"

#include "platform/vberror.h"
#include "platform/vbnumber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>

#include <array>
#include <cmath>
#include <cstring>

#include <sys/stat.h>

namespace platform {

namespace {

// Bytes 0x80..0x9F of Windows-1252. The five bytes the code page leaves
// undefined stand for the control characters of the same value, so that
// they survive a round trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char cp1252Byte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// A whole text that reads as a number: optional sign, digits with an
// optional decimal point, an optional exponent. Blanks around it are allowed.
bool parseNumber(const QString& text, double* value) {
  // Example: " 1.5D3 " trims to "1.5D3", counts 2 digits, rewrites to "1.5e3" and gives 1500; "."
  // has no digits and fails, and so does "1e" with its empty exponent.
  const QString t = text.trimmed();
  if (t.isEmpty()) return false;
  int i = 0;
  const int n = t.size();
  if (t[i] == u'+' || t[i] == u'-') ++i;
  int digits = 0;
  while (i < n && t[i] >= u'0' && t[i] <= u'9') ++i, ++digits;
  if (i < n && t[i] == u'.') {
    ++i;
    while (i < n && t[i] >= u'0' && t[i] <= u'9') ++i, ++digits;
  }
  if (digits == 0) return false;
  QString normal = t.left(i);
  if (i < n && (t[i] == u'E' || t[i] == u'e' || t[i] == u'D' || t[i] == u'd')) {
    int j = i + 1;
    if (j < n && (t[j] == u'+' || t[j] == u'-')) ++j;
    const int expStart = j;
    while (j < n && t[j] >= u'0' && t[j] <= u'9') ++j;
    if (j == expStart) return false;
    normal += u'e' + t.mid(i + 1, j - i - 1);
    i = j;
  }
  // Any text left after the number, as in "12abc", makes the whole text fail.
  if (i != n) return false;
  bool ok = false;
  const double v = normal.toDouble(&ok);
  if (!ok) return false;
  if (value) *value = v;
  return true;
}

bool isTrueMark(const QString& t) { return t.compare(u"#TRUE#", Qt::CaseInsensitive) == 0; }
bool isFalseMark(const QString& t) { return t.compare(u"#FALSE#", Qt::CaseInsensitive) == 0; }

QByteArray numberText(double v, int precision) {
  if (v == 0) return QByteArrayLiteral("0");  // no "-0"
  return QByteArray::number(v, 'g', precision);
}

}  // namespace

QByteArray toCp1252(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  // Works on whole code points, so a character outside the BMP becomes one '?' byte, not two.
  for (const char32_t cp : text.toUcs4()) out.append(cp1252Byte(cp));
  return out;
}

QString fromCp1252(const QByteArray& bytes) { return fromCp1252(bytes.constData(), bytes.size()); }

QString fromCp1252(const char* bytes, qsizetype size) {
  // Latin-1 but for the bytes 0x80..0x9F.
  QString out(size, Qt::Uninitialized);
  char16_t* ziel = reinterpret_cast<char16_t*>(out.data());
  const auto* quelle = reinterpret_cast<const unsigned char*>(bytes);
  for (qsizetype i = 0; i < size; ++i) {
    const unsigned char u = quelle[i];
    // (u & 0xE0) == 0x80 selects exactly 0x80..0x9F for the table; every other byte is its own
    // code point, so the result has one character per byte.
    ziel[i] = (u & 0xE0) == 0x80 ? kHighControls[u - 0x80] : char16_t(u);
  }
  return out;
}

QByteArray readFileBytes(const QString& path) {
  const QFileInfo info(path);
  // An empty path or a missing file is FileNotFound; a directory or a file that cannot be opened
  // or read is PathFileAccessError.
  if (path.isEmpty() || !info.exists()) raiseError(err::FileNotFound);
  if (info.isDir()) raiseError(err::PathFileAccessError);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) raiseError(err::PathFileAccessError);
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) raiseError(err::PathFileAccessError);
  return bytes;
}

std::optional<FileStamp> fileStamp(const QString& path) {
  struct stat st {};
  // Empty when the path is empty or stat fails; each time joins seconds and nanoseconds into one
  // count, so 2 s and 5 ns give 2000000005.
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
  FileStamp stamp;
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  stamp.size = st.st_size;
  stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return stamp;
}

QByteArray writeNotation(const QVariant& item) {
  // An invalid or null variant writes nothing, leaving an empty field between its commas.
  if (!item.isValid() || item.isNull()) return {};
  switch (item.typeId()) {
    case QMetaType::Bool:
      return item.toBool() ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#");
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
      return QByteArray::number(item.toLongLong());
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
      return QByteArray::number(item.toULongLong());
    case QMetaType::Double:
      // Doubles keep 15 significant digits and floats 7, in %g form; zero of either sign is
      // written as "0".
      return numberText(item.toDouble(), 15);
    case QMetaType::Float:
      return numberText(item.toFloat(), 7);
    default:
      // Every other type, strings included, is written as quoted Windows-1252 text.
      return '"' + toCp1252(item.toString()) + '"';
  }
}

void SeqWriter::writeLine(const QVariantList& items) {
  // Fields are joined by a bare comma, with no blank, and each call ends one record with CR LF.
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (i > 0) data_.append(',');
    data_.append(writeNotation(items[i]));
  }
  data_.append("\r\n");
}

void SeqWriter::printLine(const QString& text) {
  data_.append(toCp1252(text));
  data_.append("\r\n");
}

void SeqWriter::save(const QString& path) const {
  if (path.isEmpty()) raiseError(err::PathFileAccessError);
  const QFileInfo info(path);
  if (!info.absoluteDir().exists()) raiseError(err::PathNotFound);
  if (info.isDir()) raiseError(err::PathFileAccessError);
  QFile file(path);
  // Opening truncates the file; a permission failure is PermissionDenied, any other open failure
  // PathFileAccessError.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    raiseError(file.error() == QFileDevice::PermissionsError ? err::PermissionDenied
                                                        : err::PathFileAccessError);
  }
  // A short write, a failed flush or a failed close are all reported as DiskFull.
  if (file.write(data_) != data_.size() || !file.flush()) raiseError(err::DiskFull);
  file.close();
  if (file.error() != QFileDevice::NoError) raiseError(err::DiskFull);
}

SeqReader::SeqReader(QByteArray bytes) : data_(std::move(bytes)) {}

SeqReader SeqReader::open(const QString& path) { return SeqReader(readFileBytes(path)); }

bool SeqReader::atEnd() const { return pos_ >= data_.size(); }

// Finds the next field's byte range without copying it: skips leading blanks, reads quoted or bare
// text, then steps past one separator. lines counts the line ends consumed, both inside the quotes
// and at the separator.
SeqReader::Span SeqReader::readSpan() {
  if (atEnd()) raiseError(err::InputPastEndOfFile);
  const char* d = data_.constData();
  const qsizetype n = data_.size();
  qsizetype pos = pos_;
  while (pos < n && isBlank(d[pos])) ++pos;

  Span span{pos, 0, pos < n && d[pos] == '"', 0};
  if (span.quoted) {
    span.start = pos + 1;
    // A quoted field runs to the next quote byte, commas and line breaks included; without a
    // closing quote it runs to the end of the data.
    const void* close = std::memchr(d + span.start, '"', std::size_t(n - span.start));
    const qsizetype end = close ? static_cast<const char*>(close) - d : n;
    span.size = end - span.start;
    // Line ends inside the quotes: each LF, and each CR that no LF follows.
    for (qsizetype i = span.start; i < end; ++i)
      if (d[i] == '\n' || (d[i] == '\r' && (i + 1 >= end || d[i + 1] != '\n'))) ++span.lines;
    pos = end < n ? end + 1 : n;
    // Whatever stands between the closing quote and the separator is dropped.
    while (pos < n && d[pos] != ',' && !isLineEnd(d[pos])) ++pos;
  } else {
    while (pos < n && d[pos] != ',' && !isLineEnd(d[pos])) ++pos;
    qsizetype end = pos;
    while (end > span.start && isBlank(d[end - 1])) --end;
    span.size = end - span.start;
  }

  // Step over the separator; CR LF counts as one line end.
  if (pos < n) {
    if (isLineEnd(d[pos])) ++span.lines;
    // CR LF is stepped over as one separator, so the next read starts on the next line instead of
    // on an empty field.
    if (d[pos] == '\r' && pos + 1 < n && d[pos + 1] == '\n') ++pos;
    ++pos;
  }
  pos_ = pos;
  return span;
}

QString SeqReader::readRawField(bool* quoted) {
  const Span span = readSpan();
  if (quoted) *quoted = span.quoted;
  return fromCp1252(data_.constData() + span.start, span.size);
}

QString SeqReader::readField() { return readRawField(nullptr); }

qint16 SeqReader::readInteger() {
  const QString text = readField();
  // #TRUE# reads as -1 and #FALSE# as 0; other text goes through vbVal and toInteger.
  if (isTrueMark(text)) return -1;
  if (isFalseMark(text)) return 0;
  return toInteger(vbVal(text));
}

bool SeqReader::readBoolean() {
  const QString text = readField();
  // An empty field is false; a number is true unless it is zero, so "0.0" is false and "-1" true;
  // other text raises TypeMismatch.
  if (text.isEmpty() || isFalseMark(text)) return false;
  if (isTrueMark(text)) return true;
  double v = 0;
  if (parseNumber(text, &v)) return v != 0;
  raiseError(err::TypeMismatch);
}

QVariant SeqReader::readVariant() {
  bool quoted = false;
  const QString text = readRawField(&quoted);
  if (quoted) return QVariant(text);  // a quoted field stays text, even "12"
  // An unquoted empty field or #NULL# gives an invalid QVariant; an unquoted number becomes a
  // double, so 12 reads as 12.0.
  if (text.isEmpty() || text.compare(u"#NULL#", Qt::CaseInsensitive) == 0) return {};
  if (isTrueMark(text)) return true;
  if (isFalseMark(text)) return false;
  double v = 0;
  if (parseNumber(text, &v)) return v;
  return text;
}

// Reads a quoted string that may hold quote bytes of its own, given the text of the field that
// follows it. The ordinary read is kept when its closing quote ends the line and the next field,
// or the end of the data, matches nextItem. Otherwise the string runs to the last quote before a
// line holding only nextItem in quotes. An unquoted field goes to readString.
QString SeqReader::readStringBefore(const QString& nextItem) {
  if (atEnd()) raiseError(err::InputPastEndOfFile);
  const qsizetype n = data_.size();
  qsizetype open = pos_;
  while (open < n && isBlank(data_[open])) ++open;
  if (open >= n || data_[open] != '"') return readString();

  // Read as always, where that ends the line cleanly before nextItem.
  SeqReader plain = *this;
  const QString field = plain.readField();
  const qsizetype close = data_.indexOf('"', open + 1);
  qsizetype after = close < 0 ? n : close + 1;
  while (after < n && isBlank(data_[after])) ++after;
  if (close >= 0 && (after >= n || isLineEnd(data_[after]))) {
    SeqReader next = plain;
    if (next.atEnd() || next.readField() == nextItem) {
      *this = plain;
      return field;
    }
  }

  // The line of nextItem marks the end: the string closes at the last
  // quote before it, followed by nothing but blanks.
  const QByteArray line = '"' + toCp1252(nextItem) + '"';
  for (qsizetype at = data_.indexOf(line, open + 1); at >= 0; at = data_.indexOf(line, at + 1)) {
    const qsizetype end = at + line.size();
    // A match counts only when it fills a whole line: an LF before it, and a line end or the end
    // of the data after it.
    if (data_[at - 1] != '\n' || (end < n && !isLineEnd(data_[end]))) continue;
    qsizetype lineEnd = at - 1;
    // With the CR of a CR LF left out, lineEnd marks the end of the string's own last line.
    if (lineEnd > open && data_[lineEnd - 1] == '\r') --lineEnd;
    const qsizetype last = data_.lastIndexOf('"', lineEnd - 1);
    if (last <= open) break;
    qsizetype rest = last + 1;
    while (rest < lineEnd && isBlank(data_[rest])) ++rest;
    // Only blanks may follow the last quote; otherwise the search stops and readString takes over.
    if (rest != lineEnd) break;
    // The position moves to the start of nextItem's line, so the next read gets that field.
    pos_ = at;
    return fromCp1252(data_.mid(open + 1, last - open - 1));
  }
  return readString();
}

QString SeqReader::readLine() {
  if (atEnd()) raiseError(err::InputPastEndOfFile);
  const qsizetype n = data_.size();
  const qsizetype start = pos_;
  while (pos_ < n && !isLineEnd(data_[pos_])) ++pos_;
  const qsizetype end = pos_;
  if (pos_ < n) {
    if (data_[pos_] == '\r' && pos_ + 1 < n && data_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
  }
  return fromCp1252(data_.constData() + start, end - start);
}

}  // namespace platform
