// Clicks that come while the program is busy: a print drawing its cards,
// the sheet windows closing after their question, a sound. Each click is
// put into the event queue before the job starts, as a user's click during
// the job would be. It waits until the job has ended and then runs as
// usual, on the card of the window it belongs to; no window is closed
// while a job still works with it. Each case ends with what was asked and
// what lies in which file.
#include "card/Datei.h"
#include "card/Dateinamen.h"
#include "card/Kartenzustand.h"
#include "card/frmKarteikarte.h"
#include "frame/Hauptfenster.h"
#include "frame/Kartensatzbefehle.h"
#include "frame/Meldung.h"
#include "frame/Sound.h"
#include "platform/job.h"
#include "platform/printsurface.h"
#include "test_blatt_helfer.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>

using namespace dateitest;
using platform::FormIfLoaded;
using platform::PrintOp;
using platform::ScriptedAnswers;
using platform::WindowRegistry;

namespace {

const QString kBlindeKuh = QStringLiteral("M 14 sonstiges Material/M 14-02 Blinde Kuh.tmb");

// What happened around a job with a click waiting in the queue.
struct Ablauf {
  QList<QWidget*> geschlossenImAuftrag;  // windows closed while the job ran
  int geloeschtImAuftrag = 0;            // windows deleted while the job ran
  QStringList fragenImAuftrag;           // asked by the job
  QStringList fragenDanach;              // asked by the click, after the job
};

struct Auftragseingabe : Blattfixture {
  void SetUp() override {
    Blattfixture::SetUp();
    blnBackUp = true;
    blnSound = blnSprache = false;
    blnMeldungenImmer = blnSpezialmeldungen = false;
    Karten::SetzenProgrammende([] {});
  }
  void TearDown() override {
    Karten::SetzenProgrammende({});
    Blattfixture::TearDown();
  }

  // The designer with the Zeitungsstaffel opened; `titel`, when given,
  // typed by the user.
  frmKarteikarte& Designer(const QString& titel = {}) {
    antworten.then(karten(kZeitungsstaffel));
    mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("oeffnen"));
    frmKarteikarte* d = FormIfLoaded<frmKarteikarte>();
    if (!d) throw std::runtime_error("no designer");
    if (!titel.isEmpty()) d->txtTitel->setText(titel);
    return *d;
  }
  // The four sheet windows: the Zeitungsstaffel in window 1, the Blinde
  // Kuh in the others.
  void VierKarten() {
    Karten::OeffnenVierKarteikarten();
    Waehlen(1, QStringLiteral("M 03-01"));
    for (int k = 2; k <= 4; ++k) Waehlen(k, QStringLiteral("M 14-02"));
  }

  QWidget* Werkzeugknopf(const QString& schluessel) const {
    for (int nr = 1; nr <= 35; ++nr)
      if (mdi->knopf(nr)->objectName() == schluessel) return mdi->tbrHaupttoolbar()->widgetForAction(mdi->knopf(nr));
    return nullptr;
  }

  // A left click on the middle of `knopf`, put into the event queue.
  static void KlickEinreihen(QWidget* knopf) {
    ASSERT_NE(knopf, nullptr);
    const QPointF mitte = QRectF(knopf->rect()).center();
    const QPointF global = knopf->mapToGlobal(mitte);
    QCoreApplication::postEvent(knopf, new QMouseEvent(QEvent::MouseButtonPress, mitte, global, Qt::LeftButton,
                                                       Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(knopf, new QMouseEvent(QEvent::MouseButtonRelease, mitte, global, Qt::LeftButton,
                                                       Qt::NoButton, Qt::NoModifier));
  }

  // Puts a click on `knopf` into the queue, runs the job, then lets the
  // events run that waited.
  Ablauf Waehrend(QWidget* knopf, const std::function<void()>& auftrag) {
    Ablauf a;
    bool laeuft = false;
    const QList<QWidget*> vorher = WindowRegistry::instance().windows();
    QList<QMetaObject::Connection> verbindungen;
    for (QWidget* w : vorher)
      verbindungen << QObject::connect(w, &QObject::destroyed, [&] {
        if (laeuft) ++a.geloeschtImAuftrag;
      });
    KlickEinreihen(knopf);
    const int ab = antworten.asked().size();
    laeuft = true;
    auftrag();
    laeuft = false;
    for (QWidget* w : vorher)
      if (!WindowRegistry::instance().contains(w)) a.geschlossenImAuftrag << w;
    a.fragenImAuftrag = Fragen(ab);
    const int danach = antworten.asked().size();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    a.fragenDanach = Fragen(danach);
    for (const auto& v : verbindungen) QObject::disconnect(v);
    return a;
  }

  QStringList Fragen(int ab) const {
    QStringList t;
    for (int i = ab; i < antworten.asked().size(); ++i) t << antworten.asked()[i].title;
    return t;
  }

  ScriptedAnswers antworten;
};

// The texts a print drew.
QStringList Texte(const platform::RecordingPrinter& drucker) {
  QStringList t;
  for (const PrintOp& op : drucker.ops(PrintOp::Text)) t << op.text;
  return t;
}

}  // namespace

// "Neue Karteikarte" clicked while a job runs, with a card the user changed
// in the designer: the command waits for the job's end, then asks about
// the designer's card; Nein keeps it as the user left it.
TEST_F(Auftragseingabe, NewCardClickedDuringAJobRunsAfterItOnTheDesignersChangedCard) {
  const QString staffel = karten(kZeitungsstaffel);
  const QByteArray original = Inhalt(staffel), kuh = Inhalt(karten(kBlindeKuh));
  const struct {
    const char* was;
    std::function<void()> auftrag;
    QVariantList antworten;  // to the job's own questions
    QStringList fragen;
    int schliesst = 0;  // windows the job closes itself
  } faelle[] = {
      {"the four-card print", [this] { mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("drucken4")); }, {}, {}},
      {"the designer's print of two cards",
       [this] {
         FormIfLoaded<frmKarteikarte>()->optBeide->setValue(true);
         mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("drucken"));
       },
       {},
       {}},
      {"the blank card print", [this] { mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("layoutdruck")); },
       {QString()},
       {"Name des Spieles"}},
      {"closing the sheet windows", [] { Fenster(2).cmdSchliessen->click(); }, {AntwortJa},
       {"Tumbolinkarten schließen"}, 4},
      {"a sound", [] { AbspielenSound(QStringLiteral("gesichert")); }, {}, {}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.was);
    frmKarteikarte& d = Designer(QStringLiteral("Zeitungsstaffel mit Hindernissen"));
    VierKarten();
    for (const QVariant& a : fall.antworten) antworten.then(a);
    antworten.then(AntwortNein);  // the new card's question
    platform::RecordingPrinter drucker;

    const Ablauf a = Waehrend(Werkzeugknopf(QStringLiteral("neu")), fall.auftrag);

    EXPECT_EQ(a.geschlossenImAuftrag.size(), fall.schliesst);
    EXPECT_FALSE(a.geschlossenImAuftrag.contains(&d));
    EXPECT_EQ(a.geloeschtImAuftrag, 0);
    EXPECT_EQ(a.fragenImAuftrag, fall.fragen);
    EXPECT_EQ(a.fragenDanach, QStringList{"Neue Tumbolinkarte"}) << "asked about the designer's card, after the job";
    EXPECT_EQ(antworten.pending(), 0);
    ASSERT_EQ(FormIfLoaded<frmKarteikarte>(), &d);
    EXPECT_EQ(d.txtTitel->text(), "Zeitungsstaffel mit Hindernissen");
    EXPECT_EQ(strTitel, "Zeitungsstaffel mit Hindernissen");
    EXPECT_EQ(strDateiname, staffel);
    EXPECT_TRUE(blnGeaendert);
    EXPECT_EQ(Inhalt(staffel), original) << "nothing saved";
    EXPECT_EQ(Inhalt(karten(kBlindeKuh)), kuh);
    if (FormIfLoaded<frmKarteikarte1>()) {
      const ImKartenfenster eins(1);
      EXPECT_EQ(strTitel, "Zeitungsstaffel") << "window 1 keeps its own card";
      EXPECT_EQ(strSpielnummer, "M 03-01");
    }
    d.SchliessenOhneFrage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A click on the button of a window that the job draws from: the window
// stays until the print has drawn all its cards, then the click closes it.
TEST_F(Auftragseingabe, AWindowClosedByAClickDuringItsPrintClosesAfterThePrint) {
  const QString staffel = karten(kZeitungsstaffel);
  const QByteArray original = Inhalt(staffel);
  const struct {
    const char* was;
    std::function<QWidget*()> vorbereiten;  // returns the button clicked
    QString auftrag;                                // the toolbar's print command
    QStringList fragenDanach;
    QStringList titel;  // the titles drawn, in their order
  } faelle[] = {
      {"\"4 Karten schließen\" during the four-card print",
       [this]() -> QWidget* {
         VierKarten();
         return Fenster(1).cmdSchliessen;
       },
       "drucken4",
       {"Tumbolinkarten schließen"},
       {"Zeitungsstaffel", "Blinde Kuh", "Blinde Kuh", "Blinde Kuh"}},
      {"the designer's \"Abbrechen\" while it prints two cards",
       [this]() -> QWidget* {
         frmKarteikarte& d = Designer(QStringLiteral("Zeitungsstaffel mit Hindernissen"));
         d.optBeide->setValue(true);
         return d.cmdAbbrechen;
       },
       "drucken",
       {"Tumbolin schließen"},
       {"Zeitungsstaffel mit Hindernissen", "Zeitungsstaffel mit Hindernissen"}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.was);
    QWidget* knopf = fall.vorbereiten();
    QPointer<QWidget> fenster(knopf);
    while (fenster && !WindowRegistry::instance().contains(fenster)) fenster = fenster->parentWidget();
    ASSERT_TRUE(fenster);
    antworten.then(AntwortJa);  // close: Ja
    platform::RecordingPrinter drucker;

    const Ablauf a = Waehrend(knopf, [&] { mdi->tbrHaupttoolbar_ButtonClick(fall.auftrag); });

    EXPECT_EQ(a.geschlossenImAuftrag, QList<QWidget*>());
    EXPECT_EQ(a.geloeschtImAuftrag, 0);
    EXPECT_EQ(a.fragenImAuftrag, QStringList());
    EXPECT_EQ(a.fragenDanach, fall.fragenDanach);
    EXPECT_EQ(drucker.documents(), 1) << "the whole sheet printed";
    QStringList titel;
    for (const QString& t : Texte(drucker))
      if (t.startsWith(QStringLiteral("Zeitungsstaffel")) || t == QStringLiteral("Blinde Kuh")) titel << t;
    EXPECT_EQ(titel, fall.titel);
    EXPECT_FALSE(fenster && WindowRegistry::instance().contains(fenster)) << "closed after the print";
    EXPECT_EQ(Inhalt(staffel), original) << "the discarded change is saved nowhere";
  }
}

// The four-card print with "Neue Karteikarte" clicked meanwhile and the
// designer's card unchanged: no question, the designer begins an empty
// card, window 1 keeps its card as it shows it.
TEST_F(Auftragseingabe, NewCardDuringTheFourCardPrintLeavesWindowOneItsCard) {
  const QString staffel = karten(kZeitungsstaffel), kuh = karten(kBlindeKuh);
  const QByteArray staffelVorher = Inhalt(staffel), kuhVorher = Inhalt(kuh);
  Designer();
  VierKarten();
  platform::RecordingPrinter drucker;

  const Ablauf a = Waehrend(Werkzeugknopf(QStringLiteral("neu")),
                            [&] { mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("drucken4")); });

  EXPECT_EQ(a.geloeschtImAuftrag, 0);
  EXPECT_EQ(a.fragenImAuftrag, QStringList());
  EXPECT_EQ(a.fragenDanach, QStringList()) << "nobody changed the designer's card";
  EXPECT_EQ(drucker.documents(), 1);
  frmKarteikarte* d = FormIfLoaded<frmKarteikarte>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(strDateiname, QString()) << "the designer's new card has no file yet";
  EXPECT_EQ(strSpielnummer, "M 00-00");
  {
    const ImKartenfenster eins(1);
    EXPECT_EQ(strTitel, "Zeitungsstaffel");
    EXPECT_EQ(strSpielnummer, "M 03-01");
    EXPECT_EQ(strDateiname, staffel);
  }
  EXPECT_EQ(Fenster(1).txtTitel->text(), "Zeitungsstaffel");
  EXPECT_EQ(Inhalt(staffel), staffelVorher);
  EXPECT_EQ(Inhalt(kuh), kuhVorher);
}

// The main window resized while the four-card print draws: its status
// panel names the designer's card file, not the file of a sheet window
// whose card the print has in hand.
TEST_F(Auftragseingabe, AResizeDuringTheFourCardPrintShowsTheDesignersFile) {
  Designer();
  const QString designerDatei = strDateiname;
  VierKarten();
  Waehlen(1, QStringLiteral("M 14-02"));  // window 1 with a file of its own
  // The resize comes while the first card is drawn.
  bool imAuftrag = false;
  QTimer::singleShot(0, mdi, [&] {
    imAuftrag = platform::Job::running();
    mdi->resize(mdi->width() - 40, mdi->height());
    mdi->MDIForm_Resize();
  });
  platform::RecordingPrinter drucker;
  mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("drucken4"));
  ASSERT_TRUE(imAuftrag);
  ASSERT_EQ(drucker.documents(), 1);
  QString datei = designerDatei;
  EXPECT_EQ(mdi->paneltext(4), TextDateipanel(datei, mdi->panel4Breite()));
}

// The designer's list animation handles a click on the designer at once,
// inside the animation; a click on the main window waits for its end.
TEST_F(Auftragseingabe, TheListAnimationHandlesTheDesignersClickAndLetsOthersWait) {
  frmKarteikarte& d = Designer();
  d.cmdListe->click();
  bool ausgeblendetImAuftrag = false;
  bool laeuft = false;
  QObject::connect(d.cmdListeAus, &QPushButton::clicked, [&] { ausgeblendetImAuftrag = laeuft; });
  QPointer<frmKarteikarte> designer(&d);
  int geloeschtImAuftrag = 0;
  QObject::connect(&d, &QObject::destroyed, [&] { geloeschtImAuftrag += laeuft; });
  KlickEinreihen(Werkzeugknopf(QStringLiteral("neu")));
  KlickEinreihen(d.cmdListeAus);
  laeuft = true;
  d.cmdListeGross->click();
  laeuft = false;
  EXPECT_TRUE(ausgeblendetImAuftrag) << "the designer's own click runs during the animation";
  EXPECT_EQ(geloeschtImAuftrag, 0);
  ASSERT_TRUE(designer);
  EXPECT_TRUE(d.lstSpiele->isHidden());
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(designer) << "then the new card replaces the designer";
  ASSERT_NE(FormIfLoaded<frmKarteikarte>(), nullptr);
  EXPECT_EQ(strDateiname, QString());
  EXPECT_TRUE(antworten.asked().size() == 1) << "only the open dialog was asked";
}

// A card from Datei > Neu that nobody touched keeps the changed mark and
// the red Save button the new card gets, but closes, quits and gives way
// to another card without the question whether to save it; a typed title
// asks.
TEST_F(Auftragseingabe, AnUntouchedNewCardGoesWithoutTheQuestion) {
  const QString wechseln = QStringLiteral("Tumbolin wechseln");
  const struct {
    const char* was;
    std::function<void()> tun;
    QString frage;        // what a typed title is asked first
    QVariantList vorher;  // answers to what comes before that question
    QVariantList danach;  // and after it
    QStringList sonst;    // what the action asks beside it
  } faelle[] = {
      {"the designer's close box", [] { Fensterrahmen(FormIfLoaded<frmKarteikarte>())->close(); }, wechseln},
      {"Datei > Schließen", [this] { mdi->mnuDatei_Click(4); }, wechseln},
      {"the toolbar's close", [this] { mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("schliessen")); },
       "Tumbolin schließen"},
      {"closing the main window", [this] { mdi->close(); }, wechseln},
      {"Ende", [this] { mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("ende")); }, wechseln, {}, {AntwortNein},
       {"Tumbolin beenden"}},
      {"opening another card", [this] { mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("oeffnen")); }, wechseln,
       {karten(kBlindeKuh)}},
      {"Datei > Neu once more", [this] { mdi->mnuDatei_Click(1); }, "Neue Tumbolinkarte"},
  };
  for (const auto& fall : faelle) {
    for (const bool getippt : {false, true}) {
      SCOPED_TRACE(std::string(fall.was) + (getippt ? ", title typed" : ", untouched"));
      if (!mdi->isVisible()) zeigenNormal();
      mdi->mnuDatei_Click(1);
      frmKarteikarte* d = FormIfLoaded<frmKarteikarte>();
      ASSERT_NE(d, nullptr);
      EXPECT_TRUE(blnGeaendert) << "the new card's changed mark";
      EXPECT_EQ(Befehle::instanz().knopfbild(6), kBildSpeichernRot);
      if (getippt) d->txtTitel->setText(QStringLiteral("Wer fängt den Ball?"));
      const int ab = antworten.asked().size();
      for (const QVariant& a : fall.vorher) antworten.then(a);
      if (getippt) antworten.then(AntwortNein);  // not saved
      for (const QVariant& a : fall.danach) antworten.then(a);

      fall.tun();

      QStringList fragen;  // the questions, without the open dialog
      for (int i = ab; i < antworten.asked().size(); ++i)
        if (antworten.asked()[i].kind != QLatin1String("Open")) fragen << antworten.asked()[i].title;
      EXPECT_EQ(fragen, (getippt ? QStringList{fall.frage} : QStringList()) + fall.sonst);
      EXPECT_EQ(antworten.pending(), 0);
      if (frmKarteikarte* offen = FormIfLoaded<frmKarteikarte>()) offen->SchliessenOhneFrage();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

// A click that reaches the program through the window system while the
// four-card print draws (the main window's "Neue Karteikarte") waits as a
// queued one does, and runs after the print.
TEST_F(Auftragseingabe, AClickFromTheWindowSystemDuringAPrintWaitsToo) {
  zeigenNormal();
  Designer();
  VierKarten();
  QWidget* knopf = Werkzeugknopf(QStringLiteral("neu"));
  ASSERT_NE(knopf, nullptr);
  QPointer<frmKarteikarte> designer(FormIfLoaded<frmKarteikarte>());
  bool geklickt = false, designerImAuftrag = true;
  QTimer::singleShot(0, mdi, [&] {
    geklickt = platform::Job::running();
    const QPoint mitte = knopf->mapTo(knopf->window(), knopf->rect().center());
    QTest::mouseClick(knopf->window()->windowHandle(), Qt::LeftButton, {}, mitte);
    designerImAuftrag = FormIfLoaded<frmKarteikarte>() != designer.data();  // closed and opened anew
  });
  platform::RecordingPrinter drucker;
  mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("drucken4"));
  ASSERT_TRUE(geklickt) << "clicked while the print ran";
  EXPECT_FALSE(designerImAuftrag);
  EXPECT_TRUE(designer) << "nothing ran during the print";
  EXPECT_EQ(drucker.documents(), 1);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(designer) << "then the new card replaced the designer";
  ASSERT_NE(FormIfLoaded<frmKarteikarte>(), nullptr);
  EXPECT_EQ(strDateiname, QString());
}

// The main window's close box while the four-card print draws: the window
// closes once the print has ended, with its child windows.
TEST_F(Auftragseingabe, TheMainWindowClosedDuringAPrintClosesAfterIt) {
  zeigenNormal();
  VierKarten();
  bool imAuftrag = false;
  QTimer::singleShot(0, mdi, [&] {
    imAuftrag = platform::Job::running();
    mdi->close();
  });
  platform::RecordingPrinter drucker;
  mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("drucken4"));
  ASSERT_TRUE(imAuftrag);
  EXPECT_EQ(drucker.documents(), 1);
  EXPECT_TRUE(mdi->isVisible()) << "still open when the print ends";
  EXPECT_NE(FormIfLoaded<frmKarteikarte1>(), nullptr);
  QCoreApplication::processEvents();
  EXPECT_FALSE(mdi->isVisible());
  EXPECT_EQ(FormIfLoaded<frmKarteikarte1>(), nullptr);
  EXPECT_TRUE(antworten.asked().isEmpty());
}
