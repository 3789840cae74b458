/*
 * Tests the sequential file format. SeqWriter turns "Write #" items (quoted text, #TRUE#/#FALSE#,
 * numbers, empty slots) and "Print #" lines into Windows-1252 bytes with CRLF line ends. SeqReader
 * splits such bytes into fields and typed values. The tests check the exact bytes, read-back, a
 * byte-exact rewrite, a save/open round trip through a real file, the error codes that tryRun
 * reports, the code page table, line-end variants, field splitting, and the integer, boolean and
 * variant conversions.
 */
#include "platform/seqfile.h"
#include "platform/vberror.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

using namespace platform;

namespace {

// Stops at atEnd(), because readField() raises InputPastEndOfFile once nothing is left.
QStringList allFields(SeqReader& reader) {
  QStringList fields;
  while (!reader.atEnd()) fields << reader.readField();
  return fields;
}

QStringList allFields(const QByteArray& bytes) {
  SeqReader reader(bytes);
  return allFields(reader);
}

// A card record as the program keeps it: text with commas and line breaks,
// umlauts, numbers, flags, an empty slot and a plain "Print #" line.
SeqWriter sampleRecord() {
  SeqWriter w;
  w.writeLine({QStringLiteral("Karte 1, Seite A"), 3, -12, true});
  w.writeLine({QStringLiteral("Zeile 1\r\nZeile 2\r\nZeile 3")});
  // The empty QString is written as a quoted "", while the null QVariant on the line below writes
  // an empty line.
  w.writeLine({QString(""), QStringLiteral("Grüße für 5 €")});
  w.writeLine({false});
  w.writeLine({QVariant()});
  // -32768 is the lowest value that readInteger accepts without Overflow.
  w.writeLine({0.5, -32768});
  w.printLine(QStringLiteral("Ende"));
  return w;
}

// Fields per "Write #" line of sampleRecord(), followed by one "Print #" line.
const std::vector<int> kSampleShape = {4, 1, 2, 1, 1, 2};

// Reads the record back through readVariant() and writes it again.
QByteArray rewrite(SeqReader& reader) {
  SeqWriter w;
  // kSampleShape decides how many readVariant() calls each line gets. Unquoted numbers come back
  // as doubles (3 reads as 3.0), so the byte-exact comparison also requires the writer to print
  // 3.0 as "3".
  for (const int count : kSampleShape) {
    QVariantList items;
    for (int i = 0; i < count; ++i) items << reader.readVariant();
    w.writeLine(items);
  }
  // readLine() returns the raw rest of the line, and printLine writes it unquoted, so "Ende" comes
  // out as it went in.
  w.printLine(reader.readLine());
  // Fails if kSampleShape consumed fewer fields than the record holds.
  EXPECT_TRUE(reader.atEnd());
  return w.bytes();
}

}  // namespace

TEST(SeqWriter, WritesRuntimeNotation) {
  // The umlauts and the euro sign appear as single Windows-1252 bytes. The literal is split after
  // \xDF because "\xDFe" would be read as one longer hex escape. The line breaks inside the quoted
  // field stay as raw CRLF.
  const QByteArray expected =
      "\"Karte 1, Seite A\",3,-12,#TRUE#\r\n"
      "\"Zeile 1\r\nZeile 2\r\nZeile 3\"\r\n"
      "\"\",\"Gr\xFC\xDF" "e f\xFCr 5 \x80\"\r\n"
      "#FALSE#\r\n"
      "\r\n"
      "0.5,-32768\r\n"
      "Ende\r\n";
  EXPECT_EQ(sampleRecord().bytes(), expected);
}

TEST(SeqFile, RecordReadsBackAndRewritesByteExact) {
  const SeqWriter original = sampleRecord();

  SeqReader reader(original.bytes());
  EXPECT_EQ(reader.readString(), QStringLiteral("Karte 1, Seite A"));
  EXPECT_EQ(reader.readInteger(), 3);
  EXPECT_EQ(reader.readInteger(), -12);
  EXPECT_TRUE(reader.readBoolean());
  EXPECT_EQ(reader.readString(), QStringLiteral("Zeile 1\r\nZeile 2\r\nZeile 3"));
  EXPECT_EQ(reader.readString(), QString());
  EXPECT_EQ(reader.readString(), QStringLiteral("Grüße für 5 €"));
  EXPECT_FALSE(reader.readBoolean());
  // The empty line reads back as a null variant, not as an empty string.
  EXPECT_TRUE(reader.readVariant().isNull());
  EXPECT_EQ(reader.readVariant(), QVariant(0.5));
  EXPECT_EQ(reader.readInteger(), -32768);
  EXPECT_EQ(reader.readLine(), QStringLiteral("Ende"));
  EXPECT_TRUE(reader.atEnd());

  SeqReader again(original.bytes());
  EXPECT_EQ(rewrite(again), original.bytes());
}

TEST(SeqFile, SaveAndOpenKeepTheBytes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("karte.dat"));
  // An existing longer file is emptied first.
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // 4096 bytes is longer than the record, so any tail that save() left behind would show up in
    // the readAll() comparison below.
    old.write(QByteArray(4096, 'x'));
  }
  const SeqWriter original = sampleRecord();
  original.save(path);

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), original.bytes());

  SeqReader reader = SeqReader::open(path);
  EXPECT_EQ(rewrite(reader), original.bytes());
}

TEST(SeqFile, FileErrors) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  SeqWriter w;
  w.writeLine({1});
  // A missing parent folder gives PathNotFound. Saving onto the folder itself gives
  // PathFileAccessError.
  EXPECT_EQ(tryRun([&] { w.save(dir.filePath(QStringLiteral("fehlt/karte.dat"))); }),
            err::PathNotFound);
  EXPECT_EQ(tryRun([&] { w.save(dir.path()); }), err::PathFileAccessError);
  // A missing file gives FileNotFound, which is a different code from the PathNotFound raised for
  // a missing folder on save.
  EXPECT_EQ(tryRun([&] { SeqReader::open(dir.filePath(QStringLiteral("fehlt.dat"))); }),
            err::FileNotFound);
  EXPECT_EQ(tryRun([&] { SeqReader::open(dir.path()); }), err::PathFileAccessError);
}

TEST(SeqCp1252, TableSpotChecks) {
  const struct {
    char32_t unicode;
    unsigned char byte;
  } cases[] = {
      {U'A', 0x41},    {U'€', 0x80},    {0x81, 0x81},    {U'„', 0x84},    {0x8D, 0x8D},
      {U'Ž', 0x8E},    {0x8F, 0x8F},    {0x90, 0x90},    {U'“', 0x93},    {U'–', 0x96},
      {0x9D, 0x9D},    {U'Ÿ', 0x9F},    {0xA0, 0xA0},    {U'ä', 0xE4},    {U'ß', 0xDF},
      {U'ÿ', 0xFF},
  };
  // Each entry is checked in both directions. The hex value streamed into the failure message
  // names the entry that failed.
  for (const auto& c : cases) {
    const QString text = QString::fromUcs4(&c.unicode, 1);
    const QByteArray byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(toCp1252(text), byte) << std::hex << static_cast<unsigned>(c.unicode);
    EXPECT_EQ(fromCp1252(byte), text) << std::hex << static_cast<unsigned>(c.byte);
  }
}

TEST(SeqCp1252, EveryByteSurvivesRoundTrip) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  const QString text = fromCp1252(all);
  // A size of 256 means every byte decodes to exactly one UTF-16 unit. Encoding back to the same
  // 256 bytes shows the mapping loses nothing.
  EXPECT_EQ(text.size(), 256);
  EXPECT_EQ(toCp1252(text), all);
}

TEST(SeqCp1252, UnmappableBecomesQuestionMark) {
  // U+0080 is no Windows-1252 character (the byte 0x80 is the euro sign);
  // a character outside the BMP is one "?", not two.
  EXPECT_EQ(toCp1252(QString::fromUtf8("a\u0080b\u0100c\u4E2D\U0001F600d")), QByteArray("a?b?c??d"));
}

TEST(SeqReader, LineEndsReadAlike) {
  const QByteArray crlf = "\"a, b\",1\r\ntext  \r\n\r\n  z\r\n";
  const QStringList expected = {"a, b", "1", "text", "", "z"};
  // CRLF, a lone LF and a lone CR must all end a line alike. Blanks around plain fields are
  // trimmed, and the empty line yields one empty field.
  for (const QByteArray& lineEnd : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
    QByteArray data = crlf;
    data.replace("\r\n", lineEnd);
    EXPECT_EQ(allFields(data), expected) << data.toStdString();
  }
}

TEST(SeqReader, FieldSplitting) {
  const struct {
    const char* data;
    QStringList fields;
  } cases[] = {
      {"ab\"c,d\r\n", {"ab\"c", "d"}},           // a quote inside a plain field is text
      {"\"q\" rest,x\r\n", {"q", "x"}},          // text after the closing quote is dropped
      {"\"offen, bis\r\nzum Ende", {"offen, bis\r\nzum Ende"}},  // no closing quote
      {"a,\r\nb\r\n", {"a", "", "b"}},           // comma before the line end: empty field
      {"\t  x ,  y\t\r\n", {"x", "y"}},          // blanks around plain fields
      {"  \"  x \"  ,y", {"  x ", "y"}},          // blanks inside quotes stay
      {"a\r\n\r\n", {"a", ""}},                  // an empty line is one empty field
      {",,\r\n", {"", "", ""}},
  };
  // The raw data is streamed so that a failure names its case.
  for (const auto& c : cases) EXPECT_EQ(allFields(QByteArray(c.data)), c.fields) << c.data;
}

TEST(SeqReader, ReadingPastEndRaises62) {
  // Reading the only field also consumes its CRLF, so atEnd() is already true after it.
  SeqReader reader(QByteArray("1\r\n"));
  EXPECT_EQ(reader.readInteger(), 1);
  EXPECT_TRUE(reader.atEnd());
  EXPECT_EQ(tryRun([&] { reader.readField(); }), err::InputPastEndOfFile);
  EXPECT_EQ(tryRun([&] { reader.readLine(); }), err::InputPastEndOfFile);

  // The braces matter: "SeqReader empty(QByteArray())" would declare a function instead of an
  // object.
  SeqReader empty{QByteArray()};
  EXPECT_TRUE(empty.atEnd());
  EXPECT_EQ(tryRun([&] { empty.readInteger(); }), err::InputPastEndOfFile);
}

TEST(SeqReader, ReadInteger) {
  const struct {
    const char* field;
    int value;
  } cases[] = {
      {"", 0},         {"abc", 0},      {"12abc", 12},    {" -7 ", -7},
      {"32767", 32767}, {"-32768", -32768}, {"2.5", 2},    {"3.5", 4},
      {"#TRUE#", -1},  {"#FALSE#", 0},  {"\"42\"", 42},
  };
  // Fractions round half to even (2.5 gives 2, 3.5 gives 4). Quotes are stripped before the number
  // is parsed, and #TRUE# counts as -1.
  for (const auto& c : cases) {
    SeqReader reader(QByteArray(c.field) + "\r\n");
    EXPECT_EQ(reader.readInteger(), c.value) << c.field;
  }
  // 32767.5 rounds to 32768, one past the top of the range, so it overflows like 40000 does.
  for (const char* field : {"40000", "-32769", "32767.5"}) {
    // The braces again avoid a function declaration with a parameter named field.
    SeqReader reader{QByteArray(field)};
    EXPECT_EQ(tryRun([&] { reader.readInteger(); }), err::Overflow) << field;
  }
}

TEST(SeqReader, ReadBooleanAndVariant) {
  // An empty field reads as false and any nonzero number as true. A word like "ja" raises
  // TypeMismatch.
  SeqReader bools(QByteArray("#TRUE#,#FALSE#,,1,0,-1,ja"));
  EXPECT_TRUE(bools.readBoolean());
  EXPECT_FALSE(bools.readBoolean());
  EXPECT_FALSE(bools.readBoolean());
  EXPECT_TRUE(bools.readBoolean());
  EXPECT_FALSE(bools.readBoolean());
  EXPECT_TRUE(bools.readBoolean());
  EXPECT_EQ(tryRun([&] { bools.readBoolean(); }), err::TypeMismatch);

  // Quoting keeps "12" and "#TRUE#" as strings. An unquoted empty field is null, while a quoted
  // empty one is a non-null empty string.
  SeqReader vars(QByteArray("\"12\",12,-1.5,#TRUE#,\"#TRUE#\",,\"\",Text 3\r\n"));
  const QVariant quotedNumber = vars.readVariant();
  EXPECT_EQ(quotedNumber.typeId(), QMetaType::QString);
  EXPECT_EQ(quotedNumber.toString(), QStringLiteral("12"));
  EXPECT_EQ(vars.readVariant(), QVariant(12.0));
  EXPECT_EQ(vars.readVariant(), QVariant(-1.5));
  EXPECT_EQ(vars.readVariant(), QVariant(true));
  EXPECT_EQ(vars.readVariant(), QVariant(QStringLiteral("#TRUE#")));
  EXPECT_TRUE(vars.readVariant().isNull());
  const QVariant quotedEmpty = vars.readVariant();
  EXPECT_FALSE(quotedEmpty.isNull());
  EXPECT_EQ(quotedEmpty.typeId(), QMetaType::QString);
  EXPECT_EQ(vars.readVariant(), QVariant(QStringLiteral("Text 3")));
  EXPECT_TRUE(vars.atEnd());
}

TEST(SeqReader, ReadLineTakesRestOfLine) {
  // readInteger stops after the comma, and readLine() then returns the rest of that line unparsed,
  // keeping its quotes and trailing blank. The next readLine() ends at the lone LF.
  SeqReader reader(QByteArray("5,\"a\", b \r\nnext\n"));
  EXPECT_EQ(reader.readInteger(), 5);
  EXPECT_EQ(reader.readLine(), QStringLiteral("\"a\", b "));
  EXPECT_EQ(reader.readLine(), QStringLiteral("next"));
  EXPECT_TRUE(reader.atEnd());
}
