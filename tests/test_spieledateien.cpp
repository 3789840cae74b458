// The card-file browser: its lists over a card folder, the pattern options,
// picking a card file (with the save question) or another file, docking the
// designer with the pin, closing, and folders that are not there.
#include "card/Karteikartensatz.h"
#include "card/Kartenfenster.h"
#include "card/Kartenzustand.h"
#include "card/frmKarteikarte.h"
#include "frame/Meldung.h"
#include "frame/Sound.h"
#include "frame/Befehle.h"
#include "frame/Kindfenster.h"
#include "frame/Nachbarn.h"
#include "games/frmSpieledateien.h"
#include "hauptfenster_fixture.h"
#include "platform/controls.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "test_datei_helfer.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QPushButton>

using namespace dateitest;
using platform::ScriptedAnswers;

namespace {

struct Spieledateien : MitHauptfenster {
  void SetUp() override {
    MitHauptfenster::SetUp();
    strKarteikartenpfad = karten.pfad;
    Karte = {};
    blnAngedockt = blnGeaendert = blnLaden = blnOhnePruefung = false;
    blnMeldungenImmer = blnSpezialmeldungen = false;
    strGewaehlteDatei.clear();
  }
  void TearDown() override {
    MitHauptfenster::TearDown();
    Karte = {};
    blnAngedockt = blnGeaendert = blnLaden = blnOhnePruefung = false;
    strGewaehlteDatei.clear();
    strTxtDateiname.clear();
    strKarteikartenname.clear();
  }

  frmSpieledateien& Browser() {
    ZeigenSpieledateien();
    return *qobject_cast<frmSpieledateien*>(GeladenesFenster(QStringLiteral("frmSpieledateien")));
  }
  frmKarteikarte& Designer() {
    auto& d = *qobject_cast<frmKarteikarte*>(&Formular(QStringLiteral("frmKarteikarte")));
    ZeigenVorne(&d);
    return d;
  }

  // A release of the mouse on a folder of the folder list.
  static void OeffnenOrdner(frmSpieledateien& b, const QString& name) {
    auto* liste = b.dirVerzeichnisliste;
    for (int i = 0; i < liste->listCount(); ++i)
      if (QFileInfo(liste->list(i)).fileName() == name) liste->setCurrentRow(i);
    b.dirVerzeichnisliste_MouseUp();
  }
  // A click on a file of the file list.
  static void Waehlen(frmSpieledateien& b, const QString& name) {
    const auto gefunden = b.filDateiliste->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(gefunden.size(), 1) << name.toStdString();
    b.filDateiliste->setCurrentItem(gefunden[0]);
    b.filDateiliste_Click();
  }
  static QStringList Dateien(const frmSpieledateien& b) {
    QStringList l;
    for (int i = 0; i < b.filDateiliste->count(); ++i) l << b.filDateiliste->item(i)->text();
    return l;
  }
  static QString Titel(const ScriptedAnswers& s, int i) { return s.asked().value(i).title; }

  Kartenordner karten;
  ScriptedAnswers antworten;
  platform::RecordingSound klang;
};

const QString kZeitungen = QStringLiteral("M 03 Zeitungen");

}  // namespace

TEST(Dateimuster, MatchesWithoutRegardToCase) {
  const struct {
    const char* name;
    const char* muster;
    bool passt;
  } faelle[] = {
      {"M 03-01 Zeitungsstaffel.tmb", "*.TMB", true}, {"KARTE.TMB", "*.TMB", true},
      {"karte.tmb.bak", "*.TMB", false},               {"karte_TMB.BAK", "*.BAK", true},
      {"Spieledatenbank.TXT", "*.txt", true},          {"ohne Endung", "*.*", false},
      {"a.b", "*.*", true},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(PasstZumMuster(QString::fromUtf8(f.name), QString::fromUtf8(f.muster)), f.passt) << f.name;
}

TEST_F(Spieledateien, OpensOnTheCardFolderAndListsTheCardFilesOfAFolder) {
  frmSpieledateien& b = Browser();
  EXPECT_EQ(b.windowTitle(), " Spielesammlung");
  EXPECT_EQ(platform::WindowRegistry::tag(&b), "Spieledateien");
  EXPECT_EQ(b.dirVerzeichnisliste->path(), karten.pfad);
  EXPECT_EQ(b.drive(), LaufwerkVon(b.laufwerke, karten.pfad));
  EXPECT_TRUE(b.optPattern[0]->value());
  EXPECT_EQ(b.filDateiliste->pattern(), "*.TMB");
  EXPECT_TRUE(Befehle::instanz().knopfAktiv(18));
  EXPECT_FALSE(b.cmdPin->isEnabled());  // no designer open
  // Opened at its narrowest, as high as the main window allows.
  EXPECT_EQ(BreiteTwips(&b), intRahmenBreite + 3330);
  EXPECT_EQ(LinksTwips(&b), 0);

  // A folder opened by the mouse lists its card files only, in name order.
  OeffnenOrdner(b, kZeitungen);
  EXPECT_EQ(b.dirVerzeichnisliste->path(), karten(kZeitungen));
  EXPECT_EQ(Dateien(b), QStringList({"M 03-01 Zeitungsstaffel.tmb", "M 03-02 Schlagzeilenrätsel.tmb"}));
  EXPECT_EQ(Hintergrundfarbe(b.filDateiliste), QColor(255, 255, 191));
  EXPECT_FALSE(b.txtGefunden->isVisibleTo(&b));

  // The patterns; one that finds nothing turns the list red and says so.
  b.optPattern[2]->setValue(true);
  EXPECT_EQ(Dateien(b), QStringList({"M 03-01 ZEITUNGSSTAFFEL.TXT", "M 03-02 SCHLAGZEILENRÄTSEL.TXT"}));
  b.optPattern[1]->setValue(true);
  EXPECT_TRUE(Dateien(b).isEmpty());
  EXPECT_EQ(Hintergrundfarbe(b.filDateiliste), QColor(255, 191, 191));
  EXPECT_TRUE(b.txtGefunden->isVisibleTo(&b));
  EXPECT_EQ(b.txtGefunden->text(), "keine Datei gefunden");
  b.optPattern[3]->setValue(true);
  EXPECT_EQ(Dateien(b).size(), 4);
  EXPECT_FALSE(b.txtGefunden->isVisibleTo(&b));

  // Up again: the card folder itself holds no card file.
  b.optPattern[0]->setValue(true);
  OeffnenOrdner(b, QStringLiteral("Tumbolinkarten"));
  EXPECT_EQ(b.dirVerzeichnisliste->path(), karten.pfad);
  EXPECT_TRUE(b.txtGefunden->isVisibleTo(&b));
  EXPECT_EQ(antworten.asked().size(), 0);
}

// The folders on the path and the subfolders show in rows of one height,
// as many as the list's height holds.
TEST_F(Spieledateien, TheFolderListShowsRowsOfOneHeightAsManyAsItHolds) {
  frmSpieledateien& b = Browser();
  Verzeichnisliste* liste = b.dirVerzeichnisliste;
  const int pfad = liste->currentRow() + 1;  // the root down to the card folder
  ASSERT_GT(liste->count(), pfad) << "the card folder's subfolders";
  liste->scrollToTop();
  const int zeile = liste->visualItemRect(liste->item(0)).height();
  int sichtbar = 0;
  for (int i = 0; i < liste->count(); ++i) {
    const QRect r = liste->visualItemRect(liste->item(i));
    EXPECT_EQ(r.height(), zeile) << liste->item(i)->text().toStdString();
    // Shown whole from top to bottom; a long folder name may run past the
    // right edge.
    if (r.top() >= 0 && r.bottom() < liste->viewport()->height()) ++sichtbar;
  }
  EXPECT_EQ(sichtbar, std::min(liste->count(), liste->viewport()->height() / zeile))
      << "rows of " << zeile << " in " << liste->viewport()->height();
}

TEST_F(Spieledateien, PickingACardFileAsksAboutTheChangedCardAndOpensItInTheDesigner) {
  frmKarteikarte& d = Designer();
  frmSpieledateien& b = Browser();
  EXPECT_TRUE(b.cmdPin->isEnabled());  // the designer is open
  OeffnenOrdner(b, kZeitungen);
  d.txtTitel->setText(QStringLiteral("Wer fängt den Ball?"));  // changed by the user

  antworten.then(AntwortGeschlossen).then(AntwortNein);  // closed box: asked again
  Waehlen(b, QStringLiteral("M 03-01 Zeitungsstaffel.tmb"));
  ASSERT_EQ(antworten.asked().size(), 2);  // read twice, asked only before the first
  EXPECT_EQ(Titel(antworten, 0), "Tumbolin wechseln");
  EXPECT_EQ(antworten.unexpected(), 0);
  EXPECT_EQ(d.txtNr->text(), "M 03-01");
  EXPECT_EQ(strTitel, "Zeitungsstaffel");
  EXPECT_FALSE(blnGeaendert);
  EXPECT_FALSE(blnLaden);
  EXPECT_EQ(strDateiname, karten(kZeitungsstaffel));  // as it lies in its folder
  EXPECT_EQ(strGewaehlteDatei, karten(kZeitungsstaffel).toUpper());
  EXPECT_TRUE(b.cmdPin->isEnabled());
}

TEST_F(Spieledateien, EveryEntryTheUserSelectsOpensByTheMouseOrByTheKeys) {
  frmKarteikarte& d = Designer();
  frmSpieledateien& b = Browser();
  OeffnenOrdner(b, kZeitungen);
  Dateiliste* liste = b.filDateiliste;
  SetzenGeaendert(false);
  ASSERT_EQ(liste->count(), 2);
  auto klick = [&](int zeile) {
    const QPoint mitte = liste->visualItemRect(liste->item(zeile)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
  };
  auto gezeigt = [&] { return d.txtNr->text(); };
  QSignalSpy click(liste, &Dateiliste::Click);

  klick(0);
  EXPECT_EQ(click.count(), 1);
  EXPECT_EQ(gezeigt(), "M 03-01");
  QTest::keyClick(liste, Qt::Key_Down);
  EXPECT_EQ(click.count(), 2);
  EXPECT_EQ(gezeigt(), "M 03-02");
  EXPECT_EQ(strGewaehlteDatei, karten(kZeitungen + "/" + liste->item(1)->text()).toUpper());
  QTest::keyClick(liste, Qt::Key_End);  // the last entry already: nothing runs
  EXPECT_EQ(click.count(), 2);
  QTest::keyClick(liste, Qt::Key_Home);
  EXPECT_EQ(click.count(), 3);
  EXPECT_EQ(gezeigt(), "M 03-01");
  klick(0);  // the entry that is selected already
  EXPECT_EQ(click.count(), 4);
  klick(1);
  EXPECT_EQ(click.count(), 5);
  EXPECT_EQ(gezeigt(), "M 03-02");
  // What code selects runs nothing.
  liste->setCurrentRow(0);
  liste->refresh();
  EXPECT_EQ(click.count(), 5);
  EXPECT_EQ(antworten.asked().size(), 0);
}

TEST_F(Spieledateien, ASaveThatWritesNothingKeepsTheCard) {
  frmKarteikarte& d = Designer();
  frmSpieledateien& b = Browser();
  OeffnenOrdner(b, kZeitungen);
  d.txtTitel->setText(QStringLiteral("Wer fängt den Ball?"));  // changed by the user
  const QString nummer = d.txtNr->text();
  // Ja, then the new card's missing fields: not saved after all.
  antworten.then(AntwortJa).then(AntwortNein);
  Waehlen(b, QStringLiteral("M 03-02 Schlagzeilenrätsel.tmb"));
  ASSERT_EQ(antworten.asked().size(), 2);
  EXPECT_EQ(Titel(antworten, 0), "Tumbolin wechseln");
  EXPECT_EQ(Titel(antworten, 1), " Tumbolinkarte speichern");
  EXPECT_EQ(d.txtNr->text(), nummer) << "the changed card stays";
  EXPECT_TRUE(blnGeaendert);
  EXPECT_EQ(dateitest::Dateien(QFileInfo(karten(kZeitungsstaffel)).path()).size(), 4);  // nothing written
}

TEST_F(Spieledateien, AFileThatIsNoCardOrIsGoneLeavesTheDesignerItsCard) {
  frmKarteikarte& d = Designer();
  frmSpieledateien& b = Browser();
  OeffnenOrdner(b, kZeitungen);
  SetzenGeaendert(false);
  Waehlen(b, QStringLiteral("M 03-01 Zeitungsstaffel.tmb"));
  const int vorher = antworten.asked().size();

  // An export record: told once, nothing read.
  b.optPattern[2]->setValue(true);
  Waehlen(b, QStringLiteral("M 03-02 SCHLAGZEILENRÄTSEL.TXT"));
  EXPECT_EQ(Gefragt(antworten, vorher),
            QStringList({"frmMeldung: Diese Datei ist keine Tumbolinkartendatei !\r\n"
                         "(Tumbolinkarten haben die Endung '*.tmb'.)"}));
  EXPECT_EQ(strGewaehlteDatei, karten("M 03 Zeitungen/M 03-02 SCHLAGZEILENRÄTSEL.TXT").toUpper());
  EXPECT_EQ(strDateiname, karten(kZeitungsstaffel));
  EXPECT_EQ(d.txtNr->text(), "M 03-01");

  // A card file removed since the list was filled.
  b.optPattern[0]->setValue(true);
  ASSERT_TRUE(QFile::remove(karten("M 03 Zeitungen/M 03-02 Schlagzeilenrätsel.tmb")));
  Waehlen(b, QStringLiteral("M 03-02 Schlagzeilenrätsel.tmb"));
  ASSERT_EQ(antworten.asked().size(), vorher + 2);
  EXPECT_TRUE(antworten.asked().last().text.contains("M 03-02 Schlagzeilenrätsel.tmb"));
  EXPECT_EQ(strDateiname, karten(kZeitungsstaffel));
  EXPECT_EQ(d.txtNr->text(), "M 03-01");
  EXPECT_EQ(Dateien(b), QStringList({"M 03-01 Zeitungsstaffel.tmb"}));
}

TEST_F(Spieledateien, ThePinDocksTheDesignerAtTheBrowsersRightEdgeAndClosingItUndocks) {
  frmKarteikarte& d = Designer();
  frmSpieledateien& b = Browser();
  SetzenPositionTwips(&b, 1500, 900);
  EXPECT_EQ(b.cmdPin->toolTip(), " Spieleauswahl links andocken  ");

  b.cmdPin->click();
  EXPECT_TRUE(blnAngedockt);
  EXPECT_EQ(b.pinbilddatei(), "Icons/Pin lose.ico");
  EXPECT_EQ(b.cmdPin->toolTip(), " andocken der Spieleauswahl aufheben ");
  EXPECT_EQ(QPoint(LinksTwips(&b), ObenTwips(&b)), QPoint(0, 0));
  EXPECT_EQ(LinksTwips(&d), BreiteTwips(&b));
  EXPECT_EQ(ObenTwips(&d), 0);

  // Widening a docked browser is taken back, and the designer stays beside it.
  Fensterrahmen(&b)->resize(Fensterrahmen(&b)->width() + 100, Fensterrahmen(&b)->height());
  b.Form_Resize();
  EXPECT_EQ(BreiteTwips(&b), intRahmenBreite + 3330);
  EXPECT_EQ(LinksTwips(&d), BreiteTwips(&b));

  // Undocked: no window moves.
  b.cmdPin->click();
  EXPECT_FALSE(blnAngedockt);
  EXPECT_EQ(b.pinbilddatei(), "Icons/Pin fest.ico");
  EXPECT_EQ(b.cmdPin->toolTip(), " Spieleauswahl links andocken ");
  EXPECT_EQ(LinksTwips(&d), BreiteTwips(&b));

  // Docked again, then the designer is closed.
  b.cmdPin->click();
  ASSERT_TRUE(blnAngedockt);
  SetzenGeaendert(false);
  d.cmdAbbrechen_Click();
  EXPECT_EQ(GeladenesFenster(QStringLiteral("frmKarteikarte")), nullptr);
  EXPECT_FALSE(blnAngedockt);
  EXPECT_FALSE(b.cmdPin->isEnabled());
  EXPECT_EQ(b.pinbilddatei(), "Icons/Pin fest.ico");
  EXPECT_EQ(b.cmdPin->toolTip(), " Spieleauswahl links andocken ");
}

TEST_F(Spieledateien, DockingWithoutADesignerOpensOneAndAReopenedBrowserDocksAtOnce) {
  frmSpieledateien& b = Browser();
  b.cmdPin_Click();
  auto* d = GeladenesFenster(QStringLiteral("frmKarteikarte"));
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(Fensterrahmen(d)->isHidden());
  EXPECT_EQ(LinksTwips(d), BreiteTwips(&b));

  // Closed while docked: the docking stays, and the next browser docks.
  b.cmdAbbruch_Click();
  EXPECT_TRUE(blnAngedockt);
  frmSpieledateien& neu = Browser();
  EXPECT_NE(&neu, &b);
  EXPECT_EQ(QPoint(LinksTwips(&neu), ObenTwips(&neu)), QPoint(0, 0));
  EXPECT_EQ(neu.pinbilddatei(), "");  // its own picture
}

TEST_F(Spieledateien, CancelPlaysItsSoundAndClosesTheBrowser) {
  frmSpieledateien& b = Browser();
  blnSound = true;
  blnSprache = false;
  b.cmdAbbruch->click();
  EXPECT_EQ(GeladenesFenster(QStringLiteral("frmSpieledateien")), nullptr);
  EXPECT_FALSE(Befehle::instanz().knopfAktiv(18));
  ASSERT_FALSE(klang.played.isEmpty());
  EXPECT_TRUE(klang.played.last().file.endsWith(Klangdateien(QStringLiteral("falscherWeg"), true, false).last().datei));
}

TEST_F(Spieledateien, AMissingCardFolderIsReportedAndAFolderThatVanishesIsLeft) {
  strKarteikartenpfad = karten.pfad + QStringLiteral("-fehlt");
  frmSpieledateien& b = Browser();
  ASSERT_EQ(antworten.asked().size(), 1);
  EXPECT_EQ(antworten.asked()[0].kind, "frmMeldung");
  EXPECT_TRUE(antworten.asked()[0].text.startsWith("Spieledateien : Form_Load"));
  // The browser opens all the same, on the drive of the card folder.
  EXPECT_TRUE(QFileInfo(b.dirVerzeichnisliste->path()).isDir());
  EXPECT_TRUE(karten.pfad.startsWith(b.dirVerzeichnisliste->path()));
  EXPECT_TRUE(Befehle::instanz().knopfAktiv(18));

  // A folder removed while it is listed: the list stays where it is, without it.
  b.dirVerzeichnisliste->setPath(karten.pfad);
  ASSERT_TRUE(QDir(karten(kZeitungen)).removeRecursively());
  OeffnenOrdner(b, kZeitungen);
  EXPECT_EQ(b.dirVerzeichnisliste->path(), karten.pfad);
  for (int i = 0; i < b.dirVerzeichnisliste->listCount(); ++i)
    EXPECT_NE(QFileInfo(b.dirVerzeichnisliste->list(i)).fileName(), kZeitungen);
  EXPECT_TRUE(b.txtGefunden->isVisibleTo(&b));
  EXPECT_EQ(antworten.asked().size(), 1);
}

TEST_F(Spieledateien, ADriveThatCannotBeReadIsToldAndTheListReturnsToTheFoldersDrive) {
  frmSpieledateien& b = Browser();
  b.laufwerke << karten.pfad + QStringLiteral("-ohne-medium");
  b.drvList->addItem(b.laufwerke.last());
  b.drvList->setListIndex(b.laufwerke.size() - 1);
  ASSERT_EQ(antworten.asked().size(), 1);
  EXPECT_EQ(antworten.asked()[0].kind, "MsgBox");
  EXPECT_EQ(antworten.asked()[0].text, "Diskette - Festplatte - USB-Stick?");
  EXPECT_EQ(b.dirVerzeichnisliste->path(), karten.pfad);
  EXPECT_EQ(b.drive(), LaufwerkVon(b.laufwerke, karten.pfad));
}

TEST_F(Spieledateien, LayoutKeepsTheMinimumWidthAndAFileListOfAtLeast480) {
  frmSpieledateien& b = Browser();
  QWidget* rahmen = Fensterrahmen(&b);
  rahmen->resize(100, 60);
  b.Form_Resize();
  EXPECT_EQ(BreiteTwips(&b), intRahmenBreite + 3330);
  EXPECT_GE(platform::pixelsToTwips(b.filDateiliste->height()), 480);
  // The double click's narrow width is raised to the minimum as well.
  b.Form_DblClick();
  EXPECT_EQ(BreiteTwips(&b), intRahmenBreite + 3330);
}
