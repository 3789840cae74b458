// The designer and the four sheet windows together: each window keeps its
// own card, file names, changed state and print format, whatever the
// others do, and a changed card in the designer is never replaced or
// dropped without the question whether to save it first. Each case ends
// with what lies in which file.
#include "card/Datei.h"
#include "card/Dateinamen.h"
#include "card/Kartenzustand.h"
#include "card/frmKarteikarte.h"
#include "frame/Kartensatzbefehle.h"
#include "frame/Meldung.h"
#include "frame/Nachbarn.h"
#include "platform/printsurface.h"
#include "test_blatt_helfer.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QPointer>

using namespace dateitest;
using platform::FormIfLoaded;
using platform::PrintOp;
using platform::ScriptedAnswers;

namespace {

const QString kBlindeKuh = QStringLiteral("M 14 sonstiges Material/M 14-02 Blinde Kuh.tmb");
const QString kStillePost = QStringLiteral("M 15 ohne besonderes Material/M 15-01 Stille Post.tmb");

struct Kartenfenstereigentum : Blattfixture {
  void SetUp() override {
    Blattfixture::SetUp();
    blnBackUp = true;
    Karten::SetzenProgrammende([this] { ++beendet; });
  }
  void TearDown() override {
    Karten::SetzenProgrammende({});
    Blattfixture::TearDown();
  }

  // The open command with a card of the card folder, and the answers to
  // what follows.
  void Oeffnen(const QString& relativ, const QVariantList& danach = {}) {
    antworten.then(karten(relativ));
    for (const QVariant& a : danach) antworten.then(a);
    mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("oeffnen"));
  }
  // The Zeitungsstaffel in the designer, its title changed by the user.
  frmKarteikarte& GeaenderterDesigner() {
    Oeffnen(kZeitungsstaffel);
    frmKarteikarte* d = FormIfLoaded<frmKarteikarte>();
    if (!d) throw std::runtime_error("no designer");
    d->txtTitel->setText(QStringLiteral("Zeitungsstaffel mit Hindernissen"));
    return *d;
  }
  // The titles of the questions and notices asked from `ab` on.
  QStringList Fragen(int ab = 0) const {
    QStringList t;
    for (int i = ab; i < antworten.asked().size(); ++i) t << antworten.asked()[i].title;
    return t;
  }
  static QString TitelIn(const QString& pfad) { return Gelesen(Inhalt(pfad)).strTitel; }

  ScriptedAnswers antworten;
  int beendet = 0;
};

// What a print draws, coordinates to a hundredth of a millimetre.
QStringList Abdruck(const platform::RecordingPrinter& drucker) {
  QStringList a;
  for (const PrintOp& op : drucker.ops()) {
    if (op.kind == PrintOp::Picture) continue;
    a << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
             .arg(op.kind)
             .arg(op.p1.x(), 0, 'f', 2)
             .arg(op.p1.y(), 0, 'f', 2)
             .arg(op.p2.x(), 0, 'f', 2)
             .arg(op.p2.y(), 0, 'f', 2)
             .arg(op.text)
             .arg(op.orientation)
             .arg(op.paper.width());
  }
  return a;
}

}  // namespace

// What the sheet windows do never reaches the designer's card, file or
// print format, nor the files of the cards they show.
TEST_F(Kartenfenstereigentum, TheSheetWindowsLeaveTheDesignersCardAndItsFileAlone) {
  const QString staffel = karten(kZeitungsstaffel), kuh = karten(kBlindeKuh);
  const QByteArray kuhVorher = Inhalt(kuh), kuhExport = Inhalt(Exportdateiname(kuh));
  frmKarteikarte& d = GeaenderterDesigner();
  const Karteikartensatz designerKarte = Karte;
  const QString designerDatei = strDateiname;
  const int vorher = antworten.asked().size();

  // Four cards, B in window 2, printed together, one sheet window closed
  // by hand is not possible: all four close after one question.
  Karten::OeffnenVierKarteikarten();
  Waehlen(2, QStringLiteral("M 14-02"));
  Waehlen(3, QStringLiteral("M 15-01"));
  Fenster(1).optA3Quer->setValue(true);
  {
    platform::RecordingPrinter drucker;
    DruckenVierKarteikarten();
  }
  EXPECT_EQ(Fragen(vorher), QStringList()) << "nothing of the designer is replaced, so nothing is asked";
  EXPECT_TRUE(blnGeaendert) << "the designer's card is still changed";
  EXPECT_EQ(Befehle::instanz().knopfbild(6), kBildSpeichernRot);
  EXPECT_EQ(Karte, designerKarte);
  EXPECT_EQ(strDateiname, designerDatei);

  // Save in the designer: its own card into its own file.
  mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("speichernblau"));
  const Karteikartensatz gespeichert = Gelesen(Inhalt(staffel));
  EXPECT_EQ(gespeichert.strTitel, "Zeitungsstaffel mit Hindernissen");
  EXPECT_EQ(gespeichert.strSpielregel, designerKarte.strSpielregel);
  EXPECT_EQ(gespeichert.strSpielnummer, "M 03-01");
  EXPECT_TRUE(gespeichert.blnA4Hoch && gespeichert.blnOben) << "the designer's own format";
  EXPECT_FALSE(gespeichert.blnA4Quer || gespeichert.blnVier || gespeichert.blnA3Quer);
  EXPECT_TRUE(Inhalt(Exportdateiname(staffel)).contains("Zeitungsstaffel mit Hindernissen"));
  EXPECT_EQ(Inhalt(kuh), kuhVorher) << "B's card file is untouched";
  EXPECT_EQ(Inhalt(Exportdateiname(kuh)), kuhExport);
  EXPECT_FALSE(QFile::exists(Sicherungsname(kuh))) << "nothing was saved over B";
  EXPECT_FALSE(blnGeaendert);

  // The sheet windows still show their own cards and files.
  {
    const ImKartenfenster karte(2);
    EXPECT_EQ(strDateiname, kuh);
    EXPECT_EQ(strTitel, "Blinde Kuh");
    EXPECT_TRUE(blnA4Quer && blnVier);
  }
  EXPECT_EQ(Fenster(2).txtTitel->text(), "Blinde Kuh");
  EXPECT_EQ(d.txtTitel->text(), "Zeitungsstaffel mit Hindernissen");
}

TEST_F(Kartenfenstereigentum, OpeningAndClosingTheSheetWindowsKeepsTheDesignersNumberAndFile) {
  frmKarteikarte& d = platform::Form<frmKarteikarte>();
  d.txtNr->setText(QStringLiteral("M 07-04"));
  d.txtTitel->setText(QStringLiteral("Korkenschnippen"));
  Karten::OeffnenVierKarteikarten();
  antworten.then(6);  // close all four: Ja
  Fenster(1).cmdSchliessen->click();
  ASSERT_EQ(FormIfLoaded<frmKarteikarte1>(), nullptr);

  // A new card: saving asks for the name and proposes the designer's.
  blnOhnePruefung = true;
  antworten.then(QVariant());  // the notice about the name
  antworten.then(QString());   // the save dialog, cancelled
  mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("speichernblau"));
  const platform::ModalRequest* dialog = nullptr;
  for (const platform::ModalRequest& r : antworten.asked())
    if (r.kind == "Save") dialog = &r;
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->details.value("fileName").toString(), "M 07-04 Korkenschnippen");
  EXPECT_EQ(strSpielnummer, "M 07-04");
  EXPECT_TRUE(blnGeaendert);
}

TEST_F(Kartenfenstereigentum, TheDesignerPrintsTheCardItShowsAfterTheSheetWindowsPrinted) {
  GeaenderterDesigner();
  frmKarteikarte& d = *FormIfLoaded<frmKarteikarte>();
  QStringList vorher;
  {
    platform::RecordingPrinter drucker;
    mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("drucken"));
    vorher = Abdruck(drucker);
    ASSERT_FALSE(vorher.isEmpty());
    EXPECT_EQ(drucker.ops().first().orientation, platform::OrientationPortrait);
  }
  Karten::OeffnenVierKarteikarten();
  for (int k = 1; k <= 4; ++k) Waehlen(k, QStringLiteral("M 14-02"));
  {
    platform::RecordingPrinter drucker;
    DruckenVierKarteikarten();
    ASSERT_EQ(drucker.documents(), 1);
  }
  EXPECT_EQ(strPosition, "oben");
  EXPECT_EQ(d.lblGroesse->text(), Groessentext(Kartenlayout(0, 0, 1.0f, false)));
  platform::RecordingPrinter drucker;
  mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("drucken"));
  EXPECT_EQ(Text(Abdruck(drucker)), Text(vorher)) << "A6 at the top of an A4 portrait sheet, at 100 %, as before";
}

TEST_F(Kartenfenstereigentum, AListedGameWithoutFileLeavesTheDesignerItsFile) {
  frmKarteikarte& d = GeaenderterDesigner();
  const QString staffel = karten(kZeitungsstaffel);
  mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("speichernblau"));
  ASSERT_EQ(TitelIn(staffel), "Zeitungsstaffel mit Hindernissen");
  ASSERT_TRUE(QFile::remove(karten(kStillePost)));

  d.cmdListe->click();
  for (int i = 0; i < d.lstSpiele->count(); ++i)
    if (d.lstSpiele->item(i)->text().startsWith(QStringLiteral("M 15-01 : "))) d.lstSpiele->setCurrentRow(i);
  EXPECT_EQ(strDateiname, staffel) << "the failed load keeps the card's file";
  EXPECT_EQ(d.windowTitle(), " Karteikarte    M 03-01 : Zeitungsstaffel mit Hindernissen   (M 03-01 Zeitungsstaffel.tmb)");

  d.txtSpielregel->setText(QStringLiteral("Neue Regel."));
  mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("speichernblau"));
  EXPECT_EQ(Gelesen(Inhalt(staffel)).strSpielregel, "Neue Regel.");
  EXPECT_FALSE(QFile::exists(karten(kStillePost))) << "nothing is written under the missing game's name";
}

// Every way of replacing or dropping the designer's changed card asks
// first, under the name of what the user chose: Nein lets the change go,
// Ja saves the card file and its export record first, and a save that
// writes nothing keeps the card and stops.
TEST_F(Kartenfenstereigentum, AChangedCardIsOfferedForSavingBeforeItIsReplacedOrDropped) {
  enum Ende { Ersetzt, Geschlossen, Beendet };
  const struct {
    const char* was;
    std::function<void(frmMDI&, frmKarteikarte&)> tun;
    QVariantList vorher;  // answers to what comes before the question
    QVariantList nachher;  // answers after Ja or Nein, when the action goes on
    Ende ende;
    const char* titel;  // the question's
  } faelle[] = {
      {"the open command",
       [](frmMDI& m, frmKarteikarte&) { m.tbrHaupttoolbar_ButtonClick(QStringLiteral("oeffnen")); },
       {}, {}, Ersetzt, "Tumbolin öffnen"},
      {"Datei > Öffnen", [](frmMDI& m, frmKarteikarte&) { m.mnuDatei_Click(3); }, {}, {}, Ersetzt,
       "Tumbolin öffnen"},
      {"the designer's close box",
       [](frmMDI&, frmKarteikarte& d) { Fensterrahmen(&d)->close(); }, {}, {}, Geschlossen, "Tumbolin schließen"},
      {"Datei > Schließen", [](frmMDI& m, frmKarteikarte&) { m.mnuDatei_Click(4); }, {}, {},
       Geschlossen, "Tumbolin schließen"},
      {"Fenster alle schließen", [](frmMDI& m, frmKarteikarte&) { m.mnuFenster_Click(8); }, {}, {},
       Geschlossen, "Fenster alle schließen"},
      {"closing the main window", [](frmMDI& m, frmKarteikarte&) { m.close(); }, {}, {},
       Geschlossen, "Tumbolin beenden"},
      {"Ende", [](frmMDI& m, frmKarteikarte&) { m.tbrHaupttoolbar_ButtonClick(QStringLiteral("ende")); },
       {}, {6}, Beendet, "Tumbolin beenden"},
      {"Datei > Beenden", [](frmMDI& m, frmKarteikarte&) { m.mnuDatei_Click(11); }, {}, {6},
       Beendet, "Tumbolin beenden"},
      {"Ende > Ende", [](frmMDI& m, frmKarteikarte&) { m.mnuEndeEnde_Click(); }, {}, {6},
       Beendet, "Tumbolin beenden"},
  };
  const QString staffel = karten(kZeitungsstaffel);
  const QByteArray original = Inhalt(staffel), originalExport = Inhalt(Exportdateiname(staffel));
  for (const auto& fall : faelle) {
    for (const int antwort : {AntwortNein, AntwortJa}) {
      SCOPED_TRACE(std::string(fall.was) + (antwort == AntwortJa ? ", Ja" : ", Nein"));
      Schreiben(staffel, original);
      Schreiben(Exportdateiname(staffel), originalExport);
      if (!mdi->isVisible()) zeigenNormal();
      frmKarteikarte& d = GeaenderterDesigner();
      QPointer<frmKarteikarte> designer(&d);
      beendet = 0;
      const int ab = antworten.asked().size();
      if (fall.ende == Ersetzt) antworten.then(karten(kBlindeKuh));
      antworten.then(antwort);
      for (const QVariant& a : fall.nachher) antworten.then(a);

      fall.tun(*mdi, d);

      QStringList fragen;  // the questions, without the open dialog
      for (int i = ab; i < antworten.asked().size(); ++i)
        if (antworten.asked()[i].kind != QLatin1String("Open")) fragen << antworten.asked()[i].title;
      QStringList erwartet{fall.titel};
      if (fall.ende == Beendet) erwartet << "Tumbolin beenden";  // then whether to quit
      EXPECT_EQ(fragen, erwartet);
      EXPECT_EQ(antworten.pending(), 0) << fragen.join(" | ").toStdString();
      const bool ja = antwort == AntwortJa;
      EXPECT_EQ(TitelIn(staffel), ja ? "Zeitungsstaffel mit Hindernissen" : "Zeitungsstaffel");
      EXPECT_EQ(Inhalt(Exportdateiname(staffel)).contains("Hindernissen"), ja);
      switch (fall.ende) {
        case Ersetzt:
          ASSERT_TRUE(designer);
          EXPECT_EQ(designer->txtTitel->text(), "Blinde Kuh");
          EXPECT_EQ(strDateiname, karten(kBlindeKuh));
          break;
        case Geschlossen: EXPECT_EQ(FormIfLoaded<frmKarteikarte>(), nullptr); break;
        case Beendet: EXPECT_EQ(beendet, 1); break;
      }
      if (frmKarteikarte* offen = FormIfLoaded<frmKarteikarte>()) offen->SchliessenOhneFrage();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

TEST_F(Kartenfenstereigentum, ASaveThatWritesNothingKeepsTheChangedCardWhereItIs) {
  const QString staffel = karten(kZeitungsstaffel);
  const QByteArray original = Inhalt(staffel);
  const struct {
    const char* was;
    std::function<void(frmMDI&, frmKarteikarte&)> tun;
    const char* titel;
  } faelle[] = {
      {"the designer's close box", [](frmMDI&, frmKarteikarte& d) { Fensterrahmen(&d)->close(); },
       "Tumbolin schließen"},
      {"Fenster alle schließen", [](frmMDI& m, frmKarteikarte&) { m.mnuFenster_Click(8); }, "Fenster alle schließen"},
      {"closing the main window", [](frmMDI& m, frmKarteikarte&) { m.close(); }, "Tumbolin beenden"},
      {"Ende", [](frmMDI& m, frmKarteikarte&) { m.tbrHaupttoolbar_ButtonClick(QStringLiteral("ende")); },
       "Tumbolin beenden"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.was);
    if (!mdi->isVisible()) zeigenNormal();
    frmKarteikarte& d = GeaenderterDesigner();
    d.txtSpielregel->setText(QString());  // a field missing: saving asks first
    beendet = 0;
    const int ab = antworten.asked().size();
    antworten.then(AntwortJa).then(AntwortNein);  // save first: Ja; save with a field missing: Nein
    fall.tun(*mdi, d);
    EXPECT_EQ(Fragen(ab), QStringList({fall.titel, " Tumbolinkarte speichern"}));
    EXPECT_EQ(FormIfLoaded<frmKarteikarte>(), &d) << "the designer stays open";
    EXPECT_TRUE(mdi->isVisible());
    EXPECT_TRUE(blnGeaendert);
    EXPECT_EQ(beendet, 0);
    EXPECT_EQ(Inhalt(staffel), original);
    d.SchliessenOhneFrage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// "Fenster alle schließen" asks under its own name only while it closes:
// when the designer stays, its close box and Datei > Schließen ask as
// "Tumbolin schließen" again.
TEST_F(Kartenfenstereigentum, AfterACloseOfAllWindowsThatSavedNothingTheDesignerClosesUnderItsOwnName) {
  frmKarteikarte& d = GeaenderterDesigner();
  d.txtSpielregel->setText(QString());  // a field missing: saving asks first
  const struct {
    const char* was;
    std::function<void()> tun;
    const char* titel;
  } schritte[] = {
      {"Fenster alle schließen", [this] { mdi->mnuFenster_Click(8); }, "Fenster alle schließen"},
      {"the designer's close box", [&d] { Fensterrahmen(&d)->close(); }, "Tumbolin schließen"},
      {"Fenster alle schließen", [this] { mdi->mnuFenster_Click(8); }, "Fenster alle schließen"},
      {"Datei > Schließen", [this] { mdi->mnuDatei_Click(4); }, "Tumbolin schließen"},
  };
  for (const auto& schritt : schritte) {
    SCOPED_TRACE(schritt.was);
    const int ab = antworten.asked().size();
    antworten.then(AntwortJa).then(AntwortNein);  // save first: Ja; save with a field missing: Nein
    schritt.tun();
    EXPECT_EQ(Fragen(ab), QStringList({schritt.titel, " Tumbolinkarte speichern"}));
    ASSERT_EQ(FormIfLoaded<frmKarteikarte>(), &d) << "the designer stays open";
  }
  d.SchliessenOhneFrage();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
