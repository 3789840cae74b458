// Every window that lists the games of the game database: the designer's
// list, the sheet windows' lists and the search window, with databases of
// more games than a 16-bit count holds and with a damaged database.
#include "card/Spieleliste.h"
#include "card/frmKarteikarte.h"
#include "frame/Kartensatzbefehle.h"
#include "frame/Nachbarn.h"
#include "games/frmSpielesuche.h"
#include "platform/modal.h"
#include "test_blatt_helfer.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

using dateitest::Gefragt;
using dateitest::Text;
using platform::Form;
using platform::FormIfLoaded;
using platform::ScriptedAnswers;

namespace {

// A database of that many games with the shortest values: the header names
// "Nr", "Titel" and "Material"; game g has the number g and the title tg.
QByteArray KurzeDatenbank(int spiele) {
  QByteArray text;
  text.reserve(qsizetype(spiele + 1) * 320);
  const auto satz = [&](const QByteArray& nr, const QByteArray& titel, const QByteArray& material) {
    text += ";" + nr + "\r\n;" + titel + "\r\n;" + material + "\r\n";
    for (int i = 3; i < 100; ++i) text += ";\r\n";
  };
  satz("Nr", "Titel", "Material");
  for (int g = 1; g <= spiele; ++g) satz(QByteArray::number(g), "t" + QByteArray::number(g), "");
  return text;
}

// Three games, the second of them one line short: every record after it is
// out of step and the last one runs past the end of the file.
QByteArray BeschaedigteDatenbank() {
  QByteArray text = KurzeDatenbank(3);
  const qsizetype zeile = text.indexOf(";\r\n", text.indexOf(";t2\r\n"));
  return text.remove(zeile, 3);
}

const QString kLesehinweis = QStringLiteral(
    "frmMeldung: Ich habe Probleme mit dem lesen der Daten !\r\n"
    "Möglicherweise fehlt ein Satzzeichen oder ein Eintrag?!");

QStringList Eintraege(const QListWidget* liste) {
  QStringList l;
  for (int i = 0; i < liste->count(); ++i) l << liste->item(i)->text();
  return l;
}

struct Spielelisten : Blattfixture {};

}  // namespace

TEST_F(Spielelisten, EveryListCountsPast32767GamesAndReportsADamagedDatabase) {
  const struct {
    const char* name;
    QByteArray datenbank;
    int spiele;
    // The reading notices: the designer's list, the four sheet windows
    // together, the search window.
    int designer, blaetter, suche;
  } faelle[] = {
      {"32 767 games", KurzeDatenbank(32767), 32767, 0, 0, 0},
      {"32 768 games", KurzeDatenbank(32768), 32768, 0, 0, 0},
      {"one line missing", BeschaedigteDatenbank(), 0, 3, 8, 3},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    dateitest::Schreiben(karten("Daten/Spieledatenbank.TXT"), fall.datenbank);
    const QStringList lesehinweise = QStringList(fall.designer, kLesehinweis);
    const QString letzte = QString::number(fall.spiele);

    ScriptedAnswers antworten;
    frmKarteikarte& d = Form<frmKarteikarte>();
    d.cmdListe->click();
    EXPECT_EQ(Text(Gefragt(antworten)), Text(lesehinweise));
    EXPECT_FALSE(d.lstSpiele->isHidden());
    ASSERT_EQ(d.lstSpiele->count(), fall.spiele);
    if (fall.spiele) {
      EXPECT_EQ(d.lstSpiele->item(fall.spiele - 1)->text(), letzte + " : t" + letzte);
    }
    d.cmdListeAus->click();

    const qsizetype vorher = antworten.asked().size();
    Karten::OeffnenVierKarteikarten();
    EXPECT_EQ(Text(Gefragt(antworten, int(vorher))), Text(QStringList(fall.blaetter, kLesehinweis)));
    for (int k = 1; k <= 4; ++k) {
      ASSERT_EQ(Fenster(k).lstSpiele->count(), fall.spiele) << k;
      if (fall.spiele) {
        EXPECT_EQ(Fenster(k).lstSpiele->item(0)->text(), "1 : t1");
      }
    }
    for (int k = 1; k <= 4; ++k) SchliessenFenster(&Fenster(k));

    ScriptedAnswers suchen;
    ZeigenSpielesuche();
    frmSpielesuche& f = *FormIfLoaded<frmSpielesuche>();
    EXPECT_EQ(Text(Gefragt(suchen)), Text(QStringList(fall.suche, kLesehinweis)));
    ASSERT_EQ(f.lstSpiele->count(), fall.spiele);
    if (fall.spiele) {
      EXPECT_EQ(f.lstSpiele->item(fall.spiele - 1)->text(), letzte + "  :  t" + letzte);
      EXPECT_EQ(f.fraSpieleliste->title(), "Spieleliste : " + letzte + " Spiele gefunden");
    }
    SchliessenFenster(&f);
  }
}

TEST_F(Spielelisten, AnEarlierListIsEmptiedWhenTheDatabaseTurnsUnreadable) {
  frmKarteikarte& d = Form<frmKarteikarte>();
  d.cmdListe->click();
  ASSERT_EQ(d.lstSpiele->count(), 28);
  d.cmdListeAus->click();
  dateitest::Schreiben(karten("Daten/Spieledatenbank.TXT"), BeschaedigteDatenbank());
  ScriptedAnswers antworten;
  d.cmdListe->click();
  EXPECT_EQ(antworten.asked().size(), 3);
  EXPECT_EQ(antworten.asked()[0].details.value("nummer").toInt(), 16);
  EXPECT_EQ(antworten.asked()[0].details.value("knopf").toString(),
            "Das liegt wahrscheinlich an der [Spieledatenbank.txt]");
  EXPECT_EQ(d.lstSpiele->count(), 0);
  EXPECT_FALSE(d.lstSpiele->isHidden());

  // Mended, the file is read again at the next show.
  dateitest::Schreiben(karten("Daten/Spieledatenbank.TXT"), KurzeDatenbank(2));
  d.cmdListeAus->click();
  d.cmdListe->click();
  EXPECT_EQ(Eintraege(d.lstSpiele), (QStringList{"1 : t1", "2 : t2"}));
  EXPECT_EQ(antworten.asked().size(), 3);
}

TEST_F(Spielelisten, AFilledListScrollsAsFarAsItsWidestEntry) {
  QListWidget liste;
  liste.resize(120, 100);
  const QString lang = QStringLiteral("M 08-02 : Knopf, du musst wandern, bis du ihn findest");
  FuellenSpieleliste(&liste, {"M 01-01 : Kuh", lang, "M 01-03 : Tanz"}, QColor(1, 2, 3));
  liste.show();
  liste.doItemsLayout();
  EXPECT_EQ(Eintraege(&liste), (QStringList{"M 01-01 : Kuh", lang, "M 01-03 : Tanz"}));
  EXPECT_EQ(Hintergrundfarbe(&liste), QColor(1, 2, 3));
  const int breite = QFontMetrics(liste.font()).horizontalAdvance(lang);
  EXPECT_GE(liste.horizontalScrollBar()->maximum() + liste.viewport()->width(), breite);
  EXPECT_EQ(liste.visualItemRect(liste.item(2)).height(), liste.visualItemRect(liste.item(0)).height());
  FuellenSpieleliste(&liste, {}, QColor(4, 5, 6));
  EXPECT_EQ(liste.count(), 0);
  EXPECT_EQ(Hintergrundfarbe(&liste), QColor(1, 2, 3)) << "no entry, no new colour";
}
