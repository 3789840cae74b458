// The sample card folder as the source tree holds it: every card reads back
// and writes again unchanged, its export record beside it is the one the
// program writes, and the game database holds one record per card under a
// header whose column names line up with the record lines.
#include "card/Dateinamen.h"
#include "card/Karteikartensatz.h"
#include "games/Datensatz.h"
#include "platform/seqfile.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>

namespace {

const QString kOrdner = QStringLiteral(TUMBOLIN_SOURCE_DIR "/sample/Tumbolinkarten");

QByteArray Inhalt(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The sample cards by card number, read from their files.
struct Beispielkarte {
  QString pfad;
  Karteikartensatz satz;
};
QMap<QString, Beispielkarte> Beispielkarten() {
  QMap<QString, Beispielkarte> karten;
  QDirIterator it(kOrdner, {"*.tmb"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString pfad = it.next();
    platform::SeqReader in = platform::SeqReader::open(pfad);
    const Karteikartensatz satz = LesenKarteikartensatz(in, Karteikartensatz{});
    karten.insert(satz.strSpielnummer, {pfad, satz});
  }
  return karten;
}

}  // namespace

TEST(Beispielkarten, CardsReadBackAndWriteAgainUnchanged) {
  const auto karten = Beispielkarten();
  ASSERT_GE(karten.size(), 16);
  QMap<int, int> arten;
  for (const auto& [pfad, s] : karten) {
    SCOPED_TRACE(pfad.toStdString());
    EXPECT_EQ(Karteikartendatei(s), Inhalt(pfad));
    EXPECT_EQ(SchreibenDatensatz(s), Inhalt(Exportdateiname(pfad)));
    // The card lies in the folder of its main material, named by its number
    // and title, and its number belongs to that folder.
    const QFileInfo info(pfad);
    EXPECT_EQ(info.dir().dirName(), s.strMaterialname);
    EXPECT_TRUE(IstMaterialordner(s.strMaterialname));
    EXPECT_EQ(s.strSpielnummer.left(4), s.strMaterialname.left(4));
    EXPECT_EQ(info.fileName(), s.strSpielnummer + ' ' + s.strTitel + ".tmb");
    EXPECT_EQ(s.arrMatKat[s.strMaterialname.mid(2, 2).toInt()], 1);
    for (const QString& text : {s.strTitel, s.strMaterial, s.strSpielregel}) EXPECT_FALSE(text.contains('"'));
    for (int g = 1; g <= 4; ++g) {
      EXPECT_FALSE(s.arrBeteiligung[2 * g - 1] && s.arrBeteiligung[2 * g]) << "Beteiligung " << g;
      EXPECT_FALSE(s.arrAnzahl[2 * g - 1] && s.arrAnzahl[2 * g]) << "Anzahl " << g;
    }
    ++arten[s.intSpieleart];
  }
  for (int art = 1; art <= 7; ++art) EXPECT_GE(arten.value(art), 2) << "Spieleart " << art;
}

TEST(Beispielkarten, DatabaseHoldsEveryCardUnderItsColumns) {
  const auto karten = Beispielkarten();
  const QStringList zeilen = platform::fromCp1252(Inhalt(kOrdner + "/Daten/Spieledatenbank.TXT")).split("\r\n");
  ASSERT_EQ(zeilen.last(), "");  // the last line ends in CR LF too
  const QStringList z = zeilen.mid(0, zeilen.size() - 1);
  ASSERT_EQ(z.size() % 100, 0);
  ASSERT_EQ(z.size() / 100, karten.size() + 1);
  for (const QString& zeile : z) EXPECT_TRUE(zeile.contains(';')) << zeile.toStdString();

  // The header names a column for each line of a record; its names line up
  // with the lines they name.
  QStringList kopf;
  for (int i = 0; i < 100; ++i) kopf << z[i].section(';', 1);
  const Karteikartensatz& erste = karten.first().satz;
  QStringList beispiel = Exportzeilen(erste);
  beispiel.remove(67, 4);
  const struct {
    const char* spalte;
    const char* zeilenanfang;
  } spalten[] = {
      {"Nr", "Nr;"},           {"M0", "Material "},     {"M1", "Luftballons "},  {"M15", "ohne Material "},
      {"G0", "Gruppenpäd"},    {"G8", "1 oder 2 Eing"}, {"Art", "Spieleart;"},   {"F0", "Form "},
      {"F9", "keine besondere"}, {"O0", "Ort "},        {"O7", "gr. Raum"},      {"Z0", "Zeit "},
      {"Z5", "mit verb. Augen"}, {"C0", "Character "},  {"C8", "spannend "},     {"Zahl", "Spielerzahl;"},
      {"B0", "Beteiligung;"},  {"B8", "einzelne "},     {"A0", "Anzahl "},       {"A8", "ab 21 "},
      {"P0", "Spezial 0;"},    {"P2", "Spezial 2;"},    {"Titel", "\"Titel;"},   {"Material", "\"Material;"},
      {"Spielregel", "\"Spielregel;"},
  };
  for (const auto& s : spalten) {
    const int i = kopf.indexOf(QString::fromUtf8(s.spalte));
    ASSERT_GE(i, 0) << s.spalte;
    EXPECT_TRUE(beispiel[i].startsWith(QString::fromUtf8(s.zeilenanfang))) << s.spalte << ": " << beispiel[i].toStdString();
  }
  for (int i = 0; i < 100; ++i)
    if (kopf[i].startsWith('|')) {
      EXPECT_EQ(beispiel[i], kopf[i] + ';' + kopf[i]);
    }

  // One record per card, in the order of the card numbers, each the card's
  // export record without the legend of the player count.
  QStringList nummern;
  for (int r = 1; r < z.size() / 100; ++r) {
    const QStringList satz = z.mid(r * 100, 100);
    const QString nr = satz[0].section(';', 1);
    nummern << nr;
    ASSERT_TRUE(karten.contains(nr)) << nr.toStdString();
    QStringList erwartet = Exportzeilen(karten[nr].satz);
    erwartet.remove(67, 4);
    EXPECT_EQ(satz, erwartet) << nr.toStdString();
  }
  EXPECT_EQ(nummern, karten.keys());
}
