/*
 * Tests reading the game database: each record is 100 lines of "name;value" items, and the first
 * record names the columns. LesenSpieledatenbank turns the file into a Spieletabelle with one row
 * per line of the file. HolenSpalte gives one slot per row after the header, holding a value only
 * for game records. Spielanzahl counts the filled slots, and FilternDaten builds a table of the
 * header plus the matching records. Broken files throw platform::VbError, while unknown headings
 * are reported through message boxes captured by platform::ScriptedAnswers. Reading an unchanged
 * file again gives back the same table.
 */
#include "games/Daten.h"
#include "platform/modal.h"
#include "platform/seqfile.h"
#include "platform/vberror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A database file of records made of (column name, value) pairs; every
// record is filled up to 100 items.
QString Datenbank(QTemporaryDir& dir, const QList<QStringList>& saetze, const QByteArray& zusatz = {}) {
  // Items are written in the card file's encoding with CR LF. Missing items are padded with "-;-"
  // to make a full record of 100, and the extra bytes go on the end unchanged so broken tails can
  // be tested.
  QByteArray text;
  for (const QStringList& satz : saetze) {
    for (int i = 0; i < 100; ++i) text += (i < satz.size() ? platform::toCp1252(satz[i]) : QByteArray("-;-")) + "\r\n";
  }
  text += zusatz;
  const QString pfad = dir.filePath("Spieledatenbank.TXT");
  QFile f(pfad);
  f.open(QIODevice::WriteOnly);
  f.write(text);
  return pfad;
}
}  // namespace

// The value is the text after the first ";" up to the next ";". Quotes around the whole item or
// around the value are dropped, and outer blanks are trimmed. A lone opening quote gives "".
TEST(Daten, ItemValues) {
  const struct {
    QString eintrag, wert;
  } cases[] = {{"Titel;Blinde Kuh", "Blinde Kuh"},
               {"\"Titel;Blinde Kuh\"", "Blinde Kuh"},
               {"Titel;\"Blinde Kuh\"", "Blinde Kuh"},
               {"Nr;", ""},
               {"Spielregel;Fangen; mit Ball", "Fangen"},
               {"x;\"\"", ""},
               {"x;\"", ""},
               {"  x;eingerückt  ", "eingerückt"}};
  QStringList satz;
  for (const auto& c : cases) satz << c.eintrag;
  QTemporaryDir dir;
  // The header record "S;Kopf" comes first, so the test items are record 1. zelle takes the record
  // and then the item within it.
  const Spieletabelle t = LesenSpieledatenbank(Datenbank(dir, {{"S;Kopf"}, satz}));
  for (int i = 0; i < int(std::size(cases)); ++i) EXPECT_EQ(t.zelle(1, i), cases[i].wert) << cases[i].eintrag.toStdString();

  QTemporaryDir d2;
  // An item without ";" aborts the read with SubscriptOutOfRange. ADD_FAILURE is reached only if
  // nothing is thrown.
  try {
    LesenSpieledatenbank(Datenbank(d2, {{"S;Kopf"}, {"Nr;1", "ohne Semikolon"}}));
    ADD_FAILURE();
  } catch (const platform::VbError& e) {
    EXPECT_EQ(e.number(), platform::err::SubscriptOutOfRange);
  }
}

TEST(Daten, TableColumnsAndCount) {
  QTemporaryDir dir;
  const QString pfad = Datenbank(dir, {{"S;Nr", "S;Art", "S;Titel"},
                                       {"Nr;M 03-11", "Art;2", "\"Titel;Blinde Kuh\""},
                                       {"Nr;M 07-01", "Art;5", "\"Titel;Korken, rund\""}});
  const Spieletabelle t = LesenSpieledatenbank(pfad);
  // Three records of 100 lines give 300 rows, and the header counts as a record.
  EXPECT_EQ(t.zeilen(), 300);
  EXPECT_EQ(t.datensaetze(), 3);
  const auto titel = HolenSpalte(t, "Titel");
  ASSERT_TRUE(titel);
  // The column has one slot per row after the header, 300 − 1 = 299. Only the first two slots are
  // filled, so Spielanzahl gives 2.
  EXPECT_EQ(titel->size(), 299);
  EXPECT_EQ(Spielanzahl(*titel), 2);
  EXPECT_EQ(titel->at(0), QString("Blinde Kuh"));
  EXPECT_EQ(titel->at(1), QString("Korken, rund"));
  EXPECT_FALSE(titel->at(2).has_value());  // past the last record: no value

  // Any message box shown while this object lives is recorded instead of shown. The list must stay
  // empty until the bad heading.
  platform::ScriptedAnswers answers;
  // Mode 1 keeps records whose Art equals "5". The filtered table has one row per record, so
  // header plus "M 07-01" gives 2.
  const auto gefiltert = FilternDaten(t, "Art", 1, "5");
  ASSERT_TRUE(gefiltert);
  EXPECT_EQ(gefiltert->zeilen(), 2);
  EXPECT_EQ(HolenSpalte(*gefiltert, "Nr")->at(0), QString("M 07-01"));
  const auto nichts = FilternDaten(t, "Art", 1, "7");
  // Only the header survives a filter that matches nothing.
  EXPECT_EQ(nichts->zeilen(), 1);
  EXPECT_EQ(HolenSpalte(*nichts, "Nr"), Spaltenvektor{QString()});  // one "" and no notice
  EXPECT_TRUE(answers.asked().isEmpty());
  EXPECT_EQ(FilternDaten(t, "Titel", 2, "kuh")->zeilen(), 2);  // mode 2: contains, without case

  // A heading the header lacks: message box, reading notice, filter notice.
  EXPECT_FALSE(FilternDaten(t, "titel", 1, "1"));  // column names count with their case
  // The three messages come in order: the heading message from HolenSpalte, then the reading
  // notice, then the filtering notice.
  ASSERT_EQ(answers.asked().size(), 3);
  EXPECT_EQ(answers.asked()[0].text, "Keine gültige Überschrift gefunden!");
  EXPECT_TRUE(answers.asked()[1].text.startsWith("Ich habe Probleme mit dem lesen der Daten !"));
  EXPECT_TRUE(answers.asked()[2].text.startsWith("Ich habe Probleme mit dem filtern der Daten !"));
}

TEST(Daten, HeaderAloneAndBrokenFiles) {
  QTemporaryDir dir;
  platform::ScriptedAnswers answers;
  const Spieletabelle kopf = LesenSpieledatenbank(Datenbank(dir, {{"S;Nr"}}));
  // A header alone still makes 100 rows.
  EXPECT_EQ(kopf.zeilen(), 100);
  EXPECT_FALSE(HolenSpalte(kopf, "Nr"));  // found, but no game: messages and no value
  EXPECT_EQ(answers.asked().size(), 2);

  QTemporaryDir d2;
  try {
    // A line after the header starts a record that ends before its 100 items, so reading runs past
    // the end of the file.
    LesenSpieledatenbank(Datenbank(d2, {{"S;Nr"}}, "Nr;M 01-01\r\n"));
    ADD_FAILURE();
  } catch (const platform::VbError& e) {
    EXPECT_EQ(e.number(), platform::err::InputPastEndOfFile);
  }
  // A missing file throws as well.
  EXPECT_THROW(LesenSpieledatenbank(dir.filePath("fehlt.TXT")), platform::VbError);
}

TEST(Daten, SampleDatabaseListsEveryCard) {
  // TUMBOLIN_SOURCE_DIR is given by the build, so the test reads the sample database shipped with
  // the sources.
  const QString pfad = QStringLiteral(TUMBOLIN_SOURCE_DIR) + "/sample/Tumbolinkarten/Daten/Spieledatenbank.TXT";
  const Spieletabelle t = LesenSpieledatenbank(pfad);
  const auto nr = HolenSpalte(t, "Nr");
  ASSERT_TRUE(nr);
  // Every record except the header has a number.
  EXPECT_EQ(Spielanzahl(*nr), t.datensaetze() - 1);
  EXPECT_GE(Spielanzahl(*nr), 16);
  platform::ScriptedAnswers answers;
  const auto alle = FilternDaten(t, "M0", 1, "1");  // every game meets the head column
  // The result holds the header plus every game, as many rows as the source has records.
  EXPECT_EQ(alle->zeilen(), t.datensaetze());
}

TEST(Daten, TheRowsAreTheLinesOfTheFile) {
  // Two records of short items: the title item, then ";" lines.
  const auto datenbank = [](const QByteArray& titel, const QByteArray& ende, const QByteArray& schluss) {
    QByteArray text;
    for (const QByteArray& item : {QByteArray(";Titel"), titel}) {
      text += item + ende;
      for (int i = 1; i < 100; ++i) text += ";" + ende;
    }
    text.chop(ende.size());
    return text + schluss;
  };
  const struct {
    const char* name;
    QByteArray text;
    qsizetype zeilen;
    QString titel;
  } faelle[] = {
      {"CR LF", datenbank(";Kuh", "\r\n", "\r\n"), 200, "Kuh"},
      {"LF alone", datenbank(";Kuh", "\n", "\n"), 200, "Kuh"},
      {"CR alone", datenbank(";Kuh", "\r", "\r"), 200, "Kuh"},
      {"no line end at the end", datenbank(";Kuh", "\r\n", ""), 200, "Kuh"},
      {"a line break inside quotes", datenbank("\"t;Blinde\r\nKuh\"", "\r\n", "\r\n"), 201, "Blinde\r\nKuh"},
      {"a CR before the closing quote", datenbank("\"t;Kuh\r\"", "\r\n", "\r\n"), 201, "Kuh\r"},
      {"two items on one line", datenbank(";Kuh,;x", "\r\n", "\r\n").replace(";x\r\n;\r\n", ";x\r\n"), 199, "Kuh"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    QTemporaryDir dir;
    const QString pfad = dir.filePath("Spieledatenbank.TXT");
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fall.text);
    f.close();
    const Spieletabelle t = LesenSpieledatenbank(pfad);
    EXPECT_EQ(t.zeilen(), fall.zeilen);
    // SeqReader counts lines the same way, so the table's rows must equal that count in every
    // case.
    platform::SeqReader zeilen(fall.text);  // the lines "Line Input" reads
    qsizetype gelesen = 0;
    for (; !zeilen.atEnd(); ++gelesen) zeilen.readLine();
    EXPECT_EQ(gelesen, fall.zeilen);
    EXPECT_EQ(t.datensaetze(), 2);
    EXPECT_EQ(t.zelle(1, 0), fall.titel);
    EXPECT_EQ(Spielanzahl(*HolenSpalte(t, "Titel")), 1);
  }
}

TEST(Daten, AFileIsReadAgainOnlyWhenItChanged) {
  QTemporaryDir dir;
  const QString pfad = Datenbank(dir, {{"S;Nr"}, {"Nr;M 01-01"}});
  qsizetype n = 0;
  const Spieletabelle erste = LesenSpieledatenbank(pfad);
  // The second read of the unchanged file must yield the same table, which is checked by comparing
  // roh on the same cell of both.
  EXPECT_EQ(LesenSpieledatenbank(pfad).roh(1, 0, &n), erste.roh(1, 0, &n)) << "unchanged: the same table";

  // The same size, written again: the new values.
  Datenbank(dir, {{"S;Nr"}, {"Nr;M 01-02"}});
  const Spieletabelle zweite = LesenSpieledatenbank(pfad);
  // Although the size is the same, the change must be seen.
  EXPECT_EQ(zweite.zelle(1, 0), QString("M 01-02"));
  EXPECT_EQ(erste.zelle(1, 0), QString("M 01-01")) << "a table read earlier keeps its values";

  // Another file put in its place, its times set back to the old ones.
  const QString anderer = dir.filePath("anderer.TXT");
  // A copy gets one byte changed and its modification time set back to the original's, then it
  // replaces the original. Size and modification time are therefore both unchanged.
  QFile::copy(pfad, anderer);
  QFile a(anderer), b(pfad);
  ASSERT_TRUE(a.open(QIODevice::ReadWrite) && b.open(QIODevice::ReadOnly));
  // The offset of "M 01-02" plus 6 lands on its final "2", which becomes "3".
  a.seek(a.readAll().indexOf("M 01-02") + 6), a.write("3");
  a.setFileTime(b.fileTime(QFileDevice::FileModificationTime), QFileDevice::FileModificationTime);
  a.close(), b.close();
  ASSERT_TRUE(QFile::remove(pfad) && QFile::rename(anderer, pfad));
  // The new value is read, so the change check cannot rest on size and modification time alone.
  EXPECT_EQ(LesenSpieledatenbank(pfad).zelle(1, 0), QString("M 01-03"));
}
