// Input that the user gives while the program is busy: a print drawing its
// cards, the sheet windows closing after their question, a sound. The
// input is queued as the window system queues it and arrives after the job
// through Qt's own routing. Each case runs twice, with the input given
// during the job and with the same input given after it, and both must end
// alike, as each case states: no window deleted during the job, no box
// shown inside another of its kind, the same questions, the same cards in
// the same windows and files, typed text in the same field. The boxes the
// input brings up are the real ones, answered by a click.
#include "card/Datei.h"
#include "card/Dateinamen.h"
#include "card/Kartenzustand.h"
#include "card/frmKarteikarte.h"
#include "fenstersystem_eingabe.h"
#include "frame/Hauptfenster.h"
#include "frame/Kartensatzbefehle.h"
#include "frame/Meldung.h"
#include "frame/Sound.h"
#include "platform/job.h"
#include "platform/printsurface.h"
#include "test_blatt_helfer.h"

#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <functional>

using namespace dateitest;
using fenstersystem::Klicken;
using fenstersystem::Taste;
using platform::FormIfLoaded;
using platform::PrintOp;
using platform::ScriptedAnswers;
using platform::WindowRegistry;

namespace {

const QString kBlindeKuh = QStringLiteral("M 14 sonstiges Material/M 14-02 Blinde Kuh.tmb");
const QString kGeaenderterTitel = QStringLiteral("Zeitungsstaffel mit Hindernissen");

struct Auftragseingabe : Blattfixture {
  using MitHauptfenster::mdi;  // the cases act on it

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
    Werkzeug(QStringLiteral("oeffnen"));
    frmKarteikarte* d = FormIfLoaded<frmKarteikarte>();
    if (!d) throw std::runtime_error("no designer");
    if (!titel.isEmpty()) d->txtTitel->setText(titel);
    designer = d;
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
  void Werkzeug(const QString& schluessel) { mdi->tbrHaupttoolbar_ButtonClick(schluessel); }
  // The close button of the sheet window whose button no other window
  // covers.
  QWidget* SichtbarerSchliessknopf() const {
    for (int k = 4; k >= 1; --k) {
      QWidget* knopf = Fenster(k).cmdSchliessen;
      if (mdi->childAt(knopf->mapTo(mdi, knopf->rect().center())) == knopf) return knopf;
    }
    return nullptr;
  }
  // A main window large enough for the whole designer.
  void GrossesHauptfenster() {
    mdi->setWindowState(Qt::WindowNoState);
    mdi->resize(1200, 820);
    ASSERT_NO_FATAL_FAILURE(fenstersystem::ZeigenUndAktivieren(mdi));
  }

  // The titles of the questions and notices asked so far, the open dialog
  // left out.
  QStringList Gefragt() const {
    QStringList t;
    for (const platform::ModalRequest& r : antworten.asked())
      if (r.kind == QLatin1String("frmNachricht")) t << r.title;
      else if (r.kind == QLatin1String("frmMeldung")) t << QStringLiteral("Meldung: ") + r.text;
      else if (r.kind != QLatin1String("Open")) t << r.kind + QStringLiteral(": ") + r.title;
    return t;
  }
  // The card titles a print drew, in their order.
  QStringList GedruckteTitel() const {
    QStringList t;
    for (const PrintOp& op : drucker.ops(PrintOp::Text))
      if (op.text.startsWith(QStringLiteral("Zeitungsstaffel")) || op.text == QStringLiteral("Blinde Kuh")) t << op.text;
    return t;
  }

  // The designer's card after the input: as the user left it, nothing
  // saved, the sheet windows' cards their own.
  void DesignerKarteUnveraendertGespeichert(const QString& titel) {
    ASSERT_EQ(FormIfLoaded<frmKarteikarte>(), designer.data());
    EXPECT_EQ(designer->txtTitel->text(), titel);
    EXPECT_EQ(strTitel, titel);
    EXPECT_EQ(strDateiname, karten(kZeitungsstaffel));
    EXPECT_TRUE(blnGeaendert);
    KartenUnveraendert();
  }
  void KartenUnveraendert() {
    EXPECT_EQ(Inhalt(karten(kZeitungsstaffel)), staffel) << "nothing saved";
    EXPECT_EQ(Inhalt(karten(kBlindeKuh)), kuh);
    if (FormIfLoaded<frmKarteikarte1>()) {
      const ImKartenfenster eins(1);
      EXPECT_EQ(strTitel, "Zeitungsstaffel") << "window 1 keeps its own card";
      EXPECT_EQ(strSpielnummer, "M 03-01");
      EXPECT_EQ(strDateiname, karten(kZeitungsstaffel));
    }
  }

  ScriptedAnswers antworten;
  platform::RecordingPrinter drucker;
  QPointer<frmKarteikarte> designer;
  const QByteArray staffel = Inhalt(karten(kZeitungsstaffel));
  const QByteArray kuh = Inhalt(karten(kBlindeKuh));
};

// A job: what the user started before giving the input.
struct Auftrag {
  const char* name;
  std::function<void(Auftragseingabe&)> vorbereiten;  // its options and scripted answers
  std::function<void(Auftragseingabe&)> tun;
  QStringList fragen = {};  // what the job asks itself
  int schliesstBlaetter = 0;
};

const Auftrag kVierKartenDruck{"FourCardPrint", [](Auftragseingabe&) {},
                               [](Auftragseingabe& t) { t.Werkzeug(QStringLiteral("drucken4")); }};
const Auftrag kZweiKartenDruck{"DesignerPrintsTwoCards",
                               [](Auftragseingabe& t) {
                                 if (t.designer) t.designer->optBeide->setValue(true);
                               },
                               [](Auftragseingabe& t) { t.Werkzeug(QStringLiteral("drucken")); }};
const Auftrag kLeerkartendruck{"BlankCardPrint", [](Auftragseingabe& t) { t.antworten.then(QString()); },
                               [](Auftragseingabe& t) { t.Werkzeug(QStringLiteral("layoutdruck")); },
                               {"InputBox: Name des Spieles"}};
const Auftrag kBlaetterSchliessen{"SheetWindowsClosing", [](Auftragseingabe& t) { t.antworten.then(AntwortJa); },
                                  [](Auftragseingabe& t) { t.Fenster(2).cmdSchliessen->click(); },
                                  {"Tumbolinkarten schließen"},
                                  4};
const Auftrag kKlang{"Sound", [](Auftragseingabe&) {},
                     [](Auftragseingabe&) { AbspielenSound(QStringLiteral("gesichert")); }};

// A case: the windows, the input, the job, the answers to the boxes the
// input brings up, and what must hold afterwards.
struct Fall {
  std::string name;
  std::function<void(Auftragseingabe&)> vorbereiten;
  std::function<void(Auftragseingabe&)> eingabe;
  Auftrag auftrag;
  QList<int> antworten;
  std::function<void(Auftragseingabe&)> pruefen;
};

std::vector<Fall> Faelle() {
  std::vector<Fall> f;
  // "Neue Karteikarte" with a card the user changed in the designer: asked
  // about the designer's card; Nein keeps it as the user left it.
  for (const Auftrag& a : {kVierKartenDruck, kZweiKartenDruck, kLeerkartendruck, kBlaetterSchliessen, kKlang})
    f.push_back({std::string("NewCardOnAChangedCard_") + a.name,
                 [](Auftragseingabe& t) {
                   t.Designer(kGeaenderterTitel);
                   t.VierKarten();
                 },
                 [](Auftragseingabe& t) { Klicken(t.Werkzeugknopf(QStringLiteral("neu"))); },
                 a,
                 {IndexNein},
                 [a](Auftragseingabe& t) {
                   EXPECT_EQ(t.Gefragt(), a.fragen + QStringList{"Neue Tumbolinkarte"});
                   EXPECT_EQ(FormIfLoaded<frmKarteikarte1>() == nullptr, a.schliesstBlaetter == 4);
                   t.DesignerKarteUnveraendertGespeichert(kGeaenderterTitel);
                 }});
  // "Neue Karteikarte" with the designer's card untouched: no question, a
  // new card in the designer, window 1 keeps its card.
  f.push_back({"NewCardOnAnUntouchedCard_FourCardPrint",
               [](Auftragseingabe& t) {
                 t.Designer();
                 t.VierKarten();
               },
               [](Auftragseingabe& t) { Klicken(t.Werkzeugknopf(QStringLiteral("neu"))); }, kVierKartenDruck, {},
               [](Auftragseingabe& t) {
                 EXPECT_EQ(t.Gefragt(), QStringList());
                 EXPECT_EQ(t.drucker.documents(), 1);
                 EXPECT_FALSE(t.designer) << "the new card replaced the designer";
                 ASSERT_NE(FormIfLoaded<frmKarteikarte>(), nullptr);
                 EXPECT_EQ(strDateiname, QString());
                 EXPECT_EQ(strSpielnummer, "M 00-00");
                 EXPECT_EQ(t.Fenster(1).txtTitel->text(), "Zeitungsstaffel");
                 t.KartenUnveraendert();
               }});
  // A sheet window's "4 Karten schließen" during the four-card print: the
  // whole sheet is printed, then the question closes the four windows.
  f.push_back({"CloseTheSheetWindows_FourCardPrint", [](Auftragseingabe& t) { t.VierKarten(); },
               [](Auftragseingabe& t) { Klicken(t.SichtbarerSchliessknopf()); }, kVierKartenDruck, {IndexJa},
               [](Auftragseingabe& t) {
                 EXPECT_EQ(t.Gefragt(), QStringList{"Tumbolinkarten schließen"});
                 EXPECT_EQ(t.drucker.documents(), 1);
                 EXPECT_EQ(t.GedruckteTitel(),
                           (QStringList{"Zeitungsstaffel", "Blinde Kuh", "Blinde Kuh", "Blinde Kuh"}));
                 EXPECT_EQ(FormIfLoaded<frmKarteikarte1>(), nullptr);
                 EXPECT_EQ(FormIfLoaded<frmKarteikarte4>(), nullptr);
                 t.KartenUnveraendert();
               }});
  // The designer's "Abbrechen" while it prints two cards of its changed
  // card: both printed, then the question; Ja drops the change.
  f.push_back({"DesignersCancel_DesignerPrintsTwoCards", [](Auftragseingabe& t) { t.Designer(kGeaenderterTitel); },
               [](Auftragseingabe& t) { Klicken(t.designer->cmdAbbrechen); }, kZweiKartenDruck, {IndexJa},
               [](Auftragseingabe& t) {
                 EXPECT_EQ(t.Gefragt(), QStringList{"Tumbolin schließen"});
                 EXPECT_EQ(t.GedruckteTitel(), (QStringList{kGeaenderterTitel, kGeaenderterTitel}));
                 EXPECT_FALSE(t.designer);
                 t.KartenUnveraendert();
               }});
  // "Abbrechen" and then "Neue Karteikarte": the second click comes while
  // the question about closing is open, and the main window behind the
  // question takes no click; so no second question, no new designer.
  f.push_back({"DesignersCancelThenNewCard_DesignerPrintsTwoCards",
               [](Auftragseingabe& t) { t.Designer(kGeaenderterTitel); },
               [](Auftragseingabe& t) {
                 Klicken(t.designer->cmdAbbrechen);
                 Klicken(t.Werkzeugknopf(QStringLiteral("neu")));
               },
               kZweiKartenDruck, {IndexJa},
               [](Auftragseingabe& t) {
                 EXPECT_EQ(t.Gefragt(), QStringList{"Tumbolin schließen"});
                 EXPECT_FALSE(t.designer);
                 EXPECT_EQ(FormIfLoaded<frmKarteikarte>(), nullptr);
                 t.KartenUnveraendert();
               }});
  // "Neue Karteikarte" and then the main window's close box: the close
  // request comes while the question about the card is open and is
  // refused; the program stays open with the card as the user left it.
  f.push_back({"NewCardThenTheMainWindowsCloseBox_FourCardPrint",
               [](Auftragseingabe& t) {
                 t.Designer(kGeaenderterTitel);
                 t.VierKarten();
               },
               [](Auftragseingabe& t) {
                 Klicken(t.Werkzeugknopf(QStringLiteral("neu")));
                 fenstersystem::Schliessfeld(t.mdi);
               },
               kVierKartenDruck, {IndexNein},
               [](Auftragseingabe& t) {
                 EXPECT_EQ(t.Gefragt(), QStringList{"Neue Tumbolinkarte"});
                 EXPECT_TRUE(t.mdi->isVisible());
                 EXPECT_NE(FormIfLoaded<frmKarteikarte1>(), nullptr);
                 t.DesignerKarteUnveraendertGespeichert(kGeaenderterTitel);
               }});
  // The main window's close box alone: it closes, with its child windows,
  // once nothing else is open.
  f.push_back({"TheMainWindowsCloseBox_FourCardPrint", [](Auftragseingabe& t) { t.VierKarten(); },
               [](Auftragseingabe& t) { fenstersystem::Schliessfeld(t.mdi); }, kVierKartenDruck, {},
               [](Auftragseingabe& t) {
                 EXPECT_EQ(t.Gefragt(), QStringList());
                 EXPECT_EQ(t.drucker.documents(), 1);
                 EXPECT_FALSE(t.mdi->isVisible());
                 EXPECT_EQ(FormIfLoaded<frmKarteikarte1>(), nullptr);
                 t.KartenUnveraendert();
               }});
  // Tab and Q typed in the title: the Tab moves on to the player count,
  // the q goes there, the title stays.
  f.push_back({"TabThenQ_DesignerPrintsTwoCards",
               [](Auftragseingabe& t) {
                 t.Designer();
                 t.designer->txtTitel->setFocus();
               },
               [](Auftragseingabe& t) {
                 Taste(t.mdi, Qt::Key_Tab);
                 Taste(t.mdi, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
               },
               kZweiKartenDruck, {},
               [](Auftragseingabe& t) {
                 ASSERT_TRUE(t.designer);
                 EXPECT_EQ(t.designer->txtTitel->text(), "Zeitungsstaffel");
                 QComboBox* spieler = t.designer->cmbSpielerzahl;
                 EXPECT_EQ(QApplication::focusWidget(), spieler) << "the field after the title";
                 EXPECT_EQ(spieler->currentText(), "q") << "Tab selects the field's text, q replaces it";
               }});
  // Alt+D and N: Datei > Neu, a new card in the designer; the menu is closed
  // and nothing is typed.
  f.push_back({"AltDThenN_FourCardPrint",
               [](Auftragseingabe& t) {
                 t.Designer();
                 t.VierKarten();
                 t.designer->txtTitel->setFocus();
               },
               [](Auftragseingabe& t) {
                 Taste(t.mdi, Qt::Key_D, Qt::AltModifier, QStringLiteral("d"));
                 Taste(t.mdi, Qt::Key_N, Qt::NoModifier, QStringLiteral("n"));
               },
               kVierKartenDruck, {},
               [](Auftragseingabe& t) {
                 EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
                 EXPECT_FALSE(t.designer) << "Datei > Neu began a new card";
                 frmKarteikarte* neu = FormIfLoaded<frmKarteikarte>();
                 ASSERT_NE(neu, nullptr);
                 EXPECT_EQ(neu->txtTitel->text(), "Spiel ohne Namen") << "the new card's title, no n typed";
                 EXPECT_EQ(strDateiname, QString());
                 t.KartenUnveraendert();
               }});
  // A wheel turn over the designer's game list scrolls it.
  f.push_back({"WheelOverTheGameList_DesignerPrintsTwoCards",
               [](Auftragseingabe& t) {
                 t.GrossesHauptfenster();
                 t.Designer();
                 t.designer->cmdListe->click();
               },
               [](Auftragseingabe& t) { fenstersystem::Rad(t.designer->lstSpiele->viewport()); }, kZweiKartenDruck,
               {},
               [](Auftragseingabe& t) {
                 ASSERT_TRUE(t.designer);
                 EXPECT_GT(t.designer->lstSpiele->verticalScrollBar()->value(), 0);
               }});
  return f;
}

const std::vector<Fall>& AlleFaelle() {
  static const std::vector<Fall> faelle = Faelle();
  return faelle;
}

struct EingabeImAuftrag : Auftragseingabe, ::testing::WithParamInterface<std::tuple<int, bool>> {};

}  // namespace

TEST_P(EingabeImAuftrag, EndsAsTheSameInputGivenAfterTheJob) {
  if (!fenstersystem::ImEigenenProzess()) return;
  const Fall& fall = AlleFaelle()[std::get<0>(GetParam())];
  const bool waehrend = std::get<1>(GetParam());
  ASSERT_NO_FATAL_FAILURE(fenstersystem::ZeigenUndAktivieren(mdi));
  fall.vorbereiten(*this);
  fall.auftrag.vorbereiten(*this);

  bool imAuftrag = false;
  int geloeschtImAuftrag = 0;
  // The windows outlive the body (TearDown closes them): the counting ends
  // with the variables it counts in.
  QObject zaehlen;
  for (QWidget* w : WindowRegistry::instance().windows())
    QObject::connect(w, &QObject::destroyed, &zaehlen, [&] { geloeschtImAuftrag += imAuftrag; });
  const auto auftrag = [&] {
    imAuftrag = true;
    fall.auftrag.tun(*this);
    imAuftrag = false;
  };
  if (waehrend) {
    fall.eingabe(*this);
    auftrag();
  } else {
    auftrag();
    fall.eingabe(*this);
  }
  // From here on the boxes are the real ones, answered by a click.
  antworten.showReal(QStringLiteral("frmNachricht")).showReal(QStringLiteral("frmMeldung"));
  fenstersystem::Antworter antworter;
  for (int a : fall.antworten) antworter.dann(a);
  ASSERT_TRUE(fenstersystem::AllesAngekommen());

  EXPECT_EQ(geloeschtImAuftrag, 0) << "no window goes while the job runs";
  EXPECT_EQ(antworter.fragenInFragen, 0);
  EXPECT_EQ(antworter.meldungenInMeldungen, 0);
  EXPECT_EQ(antworter.ohneAntwort, 0) << "a question nobody expected";
  EXPECT_EQ(antworter.offen(), 0) << "a question expected was not asked";
  EXPECT_EQ(antworten.unexpected(), 0);
  fall.pruefen(*this);
}

INSTANTIATE_TEST_SUITE_P(, EingabeImAuftrag,
                         ::testing::Combine(::testing::Range(0, int(AlleFaelle().size())), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>>& info) {
                           return AlleFaelle()[std::get<0>(info.param)].name +
                                  (std::get<1>(info.param) ? "_During" : "_After");
                         });

// The designer's list animation handles the designer's own clicks as they
// come: "größer" and at once "kleiner" end with the list in its normal
// place and the "größer" button shown, "kleiner" and then hiding with the
// list hidden.
TEST_F(Auftragseingabe, TheListAnimationEndsInTheStateOfTheLastClick) {
  if (!fenstersystem::ImEigenenProzess()) return;
  GrossesHauptfenster();
  frmKarteikarte& d = Designer();
  d.cmdListe->click();
  const QRect normal = d.lstSpiele->geometry();

  Klicken(d.cmdListeGross);
  Klicken(d.cmdListeGross);  // the same place, where "kleiner" shows by then
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  QTRY_VERIFY_WITH_TIMEOUT(!d.ListeAnimiert(), 10000);
  EXPECT_EQ(d.lstSpiele->geometry(), normal);
  EXPECT_TRUE(d.cmdListeGross->isVisible());
  EXPECT_FALSE(d.cmdListeKlein->isVisible());

  Klicken(d.cmdListeGross);
  Klicken(d.cmdListeAus);
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  QTRY_VERIFY_WITH_TIMEOUT(!d.ListeAnimiert(), 10000);
  EXPECT_TRUE(d.lstSpiele->isHidden());
  EXPECT_EQ(d.lstSpiele->geometry(), normal);
  EXPECT_TRUE(d.cmdListe->isVisible());
}

// A click on the main window's "Neue Karteikarte" while the list grows: the
// designer gives way to the new card in the middle of the animation, and
// nothing is left of the animation.
TEST_F(Auftragseingabe, TheListAnimationEndsWithItsWindow) {
  if (!fenstersystem::ImEigenenProzess()) return;
  GrossesHauptfenster();
  frmKarteikarte& d = Designer();
  d.cmdListe->click();
  Klicken(d.cmdListeGross);
  Klicken(Werkzeugknopf(QStringLiteral("neu")));
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  EXPECT_FALSE(designer) << "the new card replaced the designer";
  frmKarteikarte* neu = FormIfLoaded<frmKarteikarte>();
  ASSERT_NE(neu, nullptr);
  EXPECT_FALSE(neu->ListeAnimiert());
  EXPECT_TRUE(neu->lstSpiele->isHidden());
  EXPECT_EQ(Gefragt(), QStringList());
}

// A question asked while the question box is open, and a notice shown while
// the notice window is open, as something that runs from the event loop
// would: each waits until the open box is answered, then shows; each
// caller gets its own answer.
TEST_F(Auftragseingabe, ABoxAskedWhileItsKindIsOpenWaitsForTheOpenOne) {
  if (!fenstersystem::ImEigenenProzess()) return;
  ASSERT_NO_FATAL_FAILURE(fenstersystem::ZeigenUndAktivieren(mdi));
  antworten.showReal(QStringLiteral("frmNachricht")).showReal(QStringLiteral("frmMeldung"));
  fenstersystem::Antworter antworter;
  antworter.dann(IndexJa).dann(IndexNein);
  std::optional<bool> zweite;
  bool zweiteMeldung = false;
  // The second question and the second notice come from the event loop
  // while the first ones are open.
  struct BeimErstenZeigen : QObject {
    std::function<void()> tun;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Show && (qobject_cast<frmNachricht*>(o) || qobject_cast<frmMeldung*>(o)) && tun) {
        QMetaObject::invokeMethod(this, std::exchange(tun, {}), Qt::QueuedConnection);
      }
      return false;
    }
  } ausloeser;
  qApp->installEventFilter(&ausloeser);
  ausloeser.tun = [&] {
    zweite = FragenBisJaOderNein(0, QStringLiteral("Zweite Frage"), QStringLiteral("Noch eine?"), 1, {});
  };
  const bool erste = FragenBisJaOderNein(0, QStringLiteral("Erste Frage"), QStringLiteral("Eine?"), 1, {});
  EXPECT_TRUE(erste) << "the first question's own answer";
  ASSERT_TRUE(zweite.has_value());
  EXPECT_FALSE(*zweite);

  ausloeser.tun = [&] {
    ZeigenMeldung(0, 1, QStringLiteral("Zweite Meldung"), 2, QStringLiteral("Gut"));
    zweiteMeldung = true;
  };
  ZeigenMeldung(0, 1, QStringLiteral("Erste Meldung"), 1, QStringLiteral("Gut"));
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  qApp->removeEventFilter(&ausloeser);
  EXPECT_TRUE(zweiteMeldung);

  EXPECT_EQ(Gefragt(), (QStringList{"Erste Frage", "Zweite Frage", "Meldung: Erste Meldung",
                                    "Meldung: Zweite Meldung"}));
  EXPECT_EQ(antworter.fragen, 2);
  EXPECT_EQ(antworter.meldungen, 2);
  EXPECT_EQ(antworter.fragenInFragen, 0);
  EXPECT_EQ(antworter.meldungenInMeldungen, 0);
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
  Werkzeug(QStringLiteral("drucken4"));
  ASSERT_TRUE(imAuftrag);
  ASSERT_EQ(drucker.documents(), 1);
  QString datei = designerDatei;
  EXPECT_EQ(mdi->paneltext(4), TextDateipanel(datei, mdi->panel4Breite()));
}

// A close of the main window that comes during a job otherwise than from
// the window system (which keeps it until the job has ended) is refused:
// the print draws every card and the program stays open.
TEST_F(Auftragseingabe, TheMainWindowRefusesToCloseDuringAJob) {
  zeigenNormal();
  VierKarten();
  bool imAuftrag = false, geschlossen = true;
  QTimer::singleShot(0, mdi, [&] {
    imAuftrag = platform::Job::running();
    geschlossen = mdi->close();
  });
  Werkzeug(QStringLiteral("drucken4"));
  ASSERT_TRUE(imAuftrag);
  EXPECT_FALSE(geschlossen);
  EXPECT_EQ(drucker.documents(), 1);
  EXPECT_EQ(GedruckteTitel(), (QStringList{"Zeitungsstaffel", "Blinde Kuh", "Blinde Kuh", "Blinde Kuh"}));
  EXPECT_TRUE(mdi->isVisible());
  EXPECT_NE(FormIfLoaded<frmKarteikarte1>(), nullptr);
  EXPECT_TRUE(antworten.asked().isEmpty());
}

// A card from Datei > Neu that nobody touched keeps the changed mark and
// the red Save button the new card gets, but closes, quits and gives way
// to another card without the question whether to save it; a typed title
// asks.
TEST_F(Auftragseingabe, AnUntouchedNewCardGoesWithoutTheQuestion) {
  const struct {
    const char* was;
    std::function<void()> tun;
    QString frage;        // what a typed title is asked first
    QVariantList vorher = {};  // answers to what comes before that question
    QVariantList danach = {};  // and after it
    QStringList sonst = {};    // what the action asks beside it
  } faelle[] = {
      {"the designer's close box", [] { Fensterrahmen(FormIfLoaded<frmKarteikarte>())->close(); },
       "Tumbolin schließen"},
      {"Datei > Schließen", [this] { mdi->mnuDatei_Click(4); }, "Tumbolin schließen"},
      {"the toolbar's close", [this] { Werkzeug(QStringLiteral("schliessen")); }, "Tumbolin schließen"},
      {"closing the main window", [this] { mdi->close(); }, "Tumbolin beenden"},
      {"Ende", [this] { Werkzeug(QStringLiteral("ende")); }, "Tumbolin beenden", {}, {AntwortNein},
       {"Tumbolin beenden"}},
      {"opening another card", [this] { Werkzeug(QStringLiteral("oeffnen")); }, "Tumbolin öffnen",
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
