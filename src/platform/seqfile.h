#pragma once
// Sequential text files as the original runtime wrote and read them:
// Windows-1252 text, lines ending in CR LF, items written by "Write #" and
// read back by "Input #".
//
// Writing: each writeLine() call writes its items separated by commas and
// ends the line with CR LF. A string is enclosed in double quotes and written
// unchanged (nothing escaped, line breaks kept inside the quotes); an integer
// as its decimal digits; a Boolean as #TRUE# or #FALSE#; an empty item
// (a null QVariant) as nothing at all.
//
// Reading: fields are separated by a comma or a line end (CR LF, or LF
// alone); blanks and tabs before a field are skipped; a field beginning with
// a double quote runs to the next double quote, line breaks and commas
// included, and whatever follows up to the next comma or line end is read
// past; any other field runs to the next comma or line end, trailing blanks
// removed. Reading beyond the end of the file raises run-time error 62.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

namespace platform {

// Windows-1252 <-> Unicode. Characters that Windows-1252 cannot hold are
// written as "?".
QByteArray toCp1252(const QString& text);
QString fromCp1252(const QByteArray& bytes);
QString fromCp1252(const char* bytes, qsizetype size);

// A file's whole content. Raises 53 when it does not exist, 75 when it is a
// folder or cannot be read.
QByteArray readFileBytes(const QString& path);

// What tells one state of a file from another: the file itself (device and
// inode), its size and the times of its last write and last change.
struct FileStamp {
  quint64 device = 0;
  quint64 inode = 0;
  qint64 size = 0;
  qint64 modifiedNs = 0;
  qint64 changedNs = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
// The stamp of the file at path; none when it cannot be looked at.
std::optional<FileStamp> fileStamp(const QString& path);

// One item of a "Write #" line, in the runtime's notation.
QByteArray writeNotation(const QVariant& item);

class SeqWriter {
 public:
  // Collects the lines in memory; save() writes them to a file.
  SeqWriter() = default;
  void writeLine(const QVariantList& items);
  // "Print #": the text as it is, then CR LF.
  void printLine(const QString& text);
  const QByteArray& bytes() const { return data_; }
  // Writes the collected bytes to path (created, or emptied when it
  // exists). Raises 76 when the folder does not exist, 75 or 70 when the
  // file cannot be written, 61 when not all bytes could be written.
  void save(const QString& path) const;

 private:
  QByteArray data_;
};

class SeqReader {
 public:
  explicit SeqReader(QByteArray bytes);
  // Opens a file for input: raises 53 when it does not exist, 75 when it
  // cannot be read.
  static SeqReader open(const QString& path);

  bool atEnd() const;  // "EOF": no further field
  // The next field as raw text (quotes removed for a quoted field).
  QString readField();
  // The next field, taken as a string.
  QString readString() { return readField(); }
  // The next field, taken as a string that a line of its own holding the
  // item nextItem follows (a label, written in quotes). Files of the
  // original notation hold a double quote inside such a string as it was
  // typed, so that reading it as readString() does would end it at its
  // first inner quote. Where that reading leaves more than blanks behind
  // the closing quote on its line, or the item after it is not nextItem,
  // the string runs from its opening quote to the last double quote before
  // the line of nextItem. Where there is no such line, or no closing quote
  // before it, the field is read as readString() reads it.
  QString readStringBefore(const QString& nextItem);
  // The next field as a 16-bit integer: an empty field gives 0, a text that
  // is not a number gives 0, a number beyond -32768..32767 raises error 6.
  qint16 readInteger();
  // The next field as a Boolean: #TRUE# or #FALSE#; an empty field gives
  // false; a number gives its truth (non-zero); other text raises error 13.
  bool readBoolean();
  // The next field as a variant: #TRUE#/#FALSE# give a Boolean, an empty
  // field (or #NULL#) gives a null QVariant, a number gives a double, other
  // text a string. A quoted field is always a string.
  QVariant readVariant();
  // "Line Input #": the rest of the current line, without its line end.
  QString readLine();

  // The next field where it lies in bytes(), undecoded: start and size of
  // its text (without the quotes of a quoted field), and the line ends it
  // took: those inside its quotes and the one that ended it. Read to the end
  // of the file, the fields' line ends, and one more for a last line
  // without its own, are the lines that "Line Input #" would read.
  struct Span {
    qsizetype start = 0;
    qsizetype size = 0;
    bool quoted = false;
    qsizetype lines = 0;
  };
  Span readSpan();
  const QByteArray& bytes() const { return data_; }
  qsizetype position() const { return pos_; }  // of the next byte to read

 private:
  QByteArray data_;
  qsizetype pos_ = 0;
  QString readRawField(bool* quoted);
};

}  // namespace platform
