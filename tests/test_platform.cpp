#include "platform/controls.h"
#include "platform/disabledlook.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/registry.h"
#include "platform/twips.h"
#include "platform/vberror.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {
class FensterA : public QWidget {
  Q_OBJECT
 public:
  FensterA() {
    ++loads;
    WindowRegistry::instance().add(this, "A");
  }
  static inline int loads = 0;
};
class FensterB : public QWidget {
  Q_OBJECT
};
}  // namespace

TEST(Registry, DefaultInstanceCreatedByFirstReference) {
  auto& reg = WindowRegistry::instance();
  reg.reset();
  QWidget main;
  reg.add(&main, "MDI");
  FensterA::loads = 0;
  EXPECT_EQ(reg.find<FensterA>(), nullptr);
  FensterA& a = Form<FensterA>();
  EXPECT_EQ(&Form<FensterA>(), &a);
  EXPECT_EQ(FensterA::loads, 1);
  FensterB& b = Form<FensterB>();
  EXPECT_EQ(reg.windows(), (QList<QWidget*>{&main, &a, &b}));
  WindowRegistry::setTag(&b, "A");
  EXPECT_EQ(reg.findByTag("A"), &b);  // walked from the last window down
  EXPECT_EQ(reg.findByTag("MDI"), nullptr);  // the first window is not looked at

  // Unload and load anew: a new instance runs its Load again.
  reg.remove(&a);
  delete &a;
  EXPECT_EQ(FormIfLoaded<FensterA>(), nullptr);
  FensterA& a2 = Form<FensterA>();
  EXPECT_EQ(FensterA::loads, 2);
  EXPECT_EQ(reg.windows().last(), &a2);
  delete &b;  // a window deleted without unloading drops out as well
  EXPECT_EQ(reg.windows(), (QList<QWidget*>{&main, &a2}));
  reg.remove(&main);
  reg.reset();
  EXPECT_TRUE(reg.windows().isEmpty());
}

TEST(Controls, ListRunsClickOnlyWhenCodeChangesTheRow) {
  VbComboBox cmb;
  cmb.addItems({"", "Wiese", "Halle"});
  QSignalSpy click(&cmb, &VbComboBox::Click);
  cmb.setListIndex(1);
  cmb.setListIndex(1);
  EXPECT_EQ(click.count(), 1);
  emit cmb.activated(1);  // the user picks the row that is already selected
  EXPECT_EQ(click.count(), 2);
  cmb.setText("halle");  // a pure list takes a row's text and selects it
  EXPECT_EQ(cmb.listIndex(), 2);
  EXPECT_EQ(click.count(), 3);
  try {
    cmb.setText("Wald");
    ADD_FAILURE();
  } catch (const VbError& e) {
    EXPECT_EQ(e.number(), err::PropertyReadOnly);
  }
  try {
    cmb.setListIndex(3);
    ADD_FAILURE();
  } catch (const VbError& e) {
    EXPECT_EQ(e.number(), err::InvalidPropertyValue);
  }
  EXPECT_EQ(cmb.listIndex(), 2);
  cmb.setListIndex(-1);
  EXPECT_EQ(cmb.text(), "");
  EXPECT_EQ(click.count(), 4);
}

TEST(Controls, UserPickWithTheMouseRunsClickAlsoForTheSameRow) {
  VbComboBox cmb;
  cmb.addItems({"eins", "zwei"});
  cmb.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&cmb));
  cmb.setListIndex(0);
  QSignalSpy click(&cmb, &VbComboBox::Click);
  cmb.setFocus();
  QTest::keyClick(&cmb, Qt::Key_Down);  // the keyboard picks row 1
  EXPECT_EQ(cmb.listIndex(), 1);
  EXPECT_EQ(click.count(), 1);
}

TEST(Controls, EditableListRunsChangeForEveryText) {
  VbComboBox cmb(nullptr, true);
  cmb.addItems({"", "1 Zeitung"});
  QSignalSpy change(&cmb, &VbComboBox::Change);
  QSignalSpy click(&cmb, &VbComboBox::Click);
  cmb.setText("Material");
  cmb.setText("Material");
  EXPECT_EQ(change.count(), 2);
  EXPECT_EQ(click.count(), 0);
  EXPECT_EQ(cmb.text(), "Material");
  EXPECT_EQ(cmb.listIndex(), -1);
  cmb.setListIndex(1);
  EXPECT_EQ(click.count(), 1);
  EXPECT_EQ(cmb.text(), "1 Zeitung");
}

TEST(Controls, ATextSetByCodeShowsItsStart) {
  const QString lang = QStringLiteral("pro Spieler 3 kleine Zettel, einen Stift und eine Zeitung");
  VbComboBox cmb(nullptr, true);
  cmb.addItems({"", lang});
  VbTextBox txt;
  for (QWidget* w : std::initializer_list<QWidget*>{&cmb, &txt}) {
    w->resize(60, 22);
    w->show();
  }
  cmb.setText(lang);
  EXPECT_EQ(cmb.lineEdit()->cursorPosition(), 0);
  // Filling the list keeps the text as it shows.
  VbComboBox leer(nullptr, true);
  leer.setText(lang);
  leer.addItem("65 %");
  EXPECT_EQ(leer.text(), lang);
  EXPECT_EQ(leer.lineEdit()->cursorPosition(), 0);
  cmb.setText(QString());
  cmb.setListIndex(1);
  EXPECT_EQ(cmb.lineEdit()->cursorPosition(), 0);
  txt.setText(lang);
  EXPECT_EQ(txt.cursorPosition(), 0);
}

TEST(Controls, OptionRunsClickOnlyWhenItBecomesSelected) {
  QWidget frame;
  auto* a6 = new VbOptionButton("A6", &frame);
  auto* a7 = new VbOptionButton("A7", &frame);
  QSignalSpy c6(a6, &VbOptionButton::Click), c7(a7, &VbOptionButton::Click);
  a6->setValue(true);
  a6->setValue(true);
  EXPECT_EQ(c6.count(), 1);
  a7->setValue(true);
  EXPECT_FALSE(a6->value());
  EXPECT_EQ(c7.count(), 1);
  a7->setValue(false);  // runs nothing, leaves none selected
  EXPECT_FALSE(a7->value());
  EXPECT_EQ(c7.count(), 1);
  EXPECT_EQ(c6.count(), 1);
  a6->click();  // the user's click on a option that is not selected
  EXPECT_EQ(c6.count(), 2);
  a6->click();  // ... and on the selected one: nothing changes
  EXPECT_EQ(c6.count(), 2);
}

TEST(Controls, CheckBoxAndTextBoxes) {
  VbCheckBox chk;
  QSignalSpy click(&chk, &VbCheckBox::Click);
  chk.setValue(1);
  chk.setValue(1);
  chk.setValue(0);
  EXPECT_EQ(click.count(), 2);
  chk.click();
  EXPECT_EQ(click.count(), 3);
  EXPECT_EQ(chk.value(), 1);

  VbTextBox txt;
  QSignalSpy change(&txt, &VbTextBox::Change);
  txt.setText("Nr.");
  txt.setText("Nr.");
  EXPECT_EQ(change.count(), 2);

  VbTextArea regel;
  QSignalSpy regelChange(&regel, &VbTextArea::Change);
  regel.setText("Erster Absatz\r\nZweiter Absatz");
  EXPECT_EQ(regelChange.count(), 1);
  EXPECT_EQ(regel.text(), "Erster Absatz\r\nZweiter Absatz");
  EXPECT_EQ(regel.toPlainText(), "Erster Absatz\nZweiter Absatz");
}

// The contrast of two colours as the web's accessibility guidelines
// reckon it, and the grey of a disabled caption: where a face lets it, the
// grey of a button's shadow, else the lightest darker grey that stands out
// with room above 3 : 1, or, on a face too dark for any grey, the white
// shadow does.
TEST(DisabledLook, ContrastAndTheGreyOfADisabledCaption) {
  EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::white), 21.0);
  EXPECT_DOUBLE_EQ(contrastRatio(QColor(196, 192, 184), QColor(196, 192, 184)), 1.0);
  EXPECT_DOUBLE_EQ(contrastRatio(Qt::white, kButtonShadow), contrastRatio(kButtonShadow, Qt::white));
  EXPECT_NEAR(contrastRatio(kButtonShadow, Qt::white), 3.95, 0.005);
  // The light grey of a disabled text on two faces of a kind of game.
  EXPECT_NEAR(contrastRatio(QColor(190, 190, 189), QColor(196, 192, 184)), 1.03, 0.005);
  EXPECT_NEAR(contrastRatio(QColor(190, 190, 189), QColor(225, 189, 178)), 1.07, 0.005);
  // sRGB's channels are not linear: mid grey is a fifth of white's light.
  EXPECT_NEAR(relativeLuminance(kButtonShadow), 0.216, 0.001);
  EXPECT_NEAR(relativeLuminance(QColor(255, 0, 0)), 0.2126, 1e-9);

  EXPECT_EQ(disabledTextColour(Qt::white), kButtonShadow);
  EXPECT_EQ(disabledTextColour(QColor(196, 192, 184)), QColor(101, 101, 101));
  for (int g = 0; g <= 255; ++g) {
    const QColor grund(g, g, g);
    const QColor text = disabledTextColour(grund);
    SCOPED_TRACE(g);
    EXPECT_TRUE(text.red() == text.green() && text.green() == text.blue());
    EXPECT_LE(text.red(), kButtonShadow.red());
    EXPECT_GE(std::max(contrastRatio(text, grund), contrastRatio(Qt::white, grund)), kDisabledTextContrast);
  }
}

TEST(Paths, JoinAndCaseInsensitiveLookup) {
  EXPECT_EQ(joinPath("/a", "b"), "/a/b");
  EXPECT_EQ(joinPath("/a/", "/b"), "/a/b");
  EXPECT_EQ(joinPath("", "b"), "b");
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath("M 03 Zeitungen"));
  QFile f(dir.filePath("M 03 Zeitungen/M 03-01 Zeitungsrennen.TMB"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  const QString asked = dir.path() + "/m 03 zeitungen/M 03-01 Zeitungsrennen.tmb";
  EXPECT_EQ(findCaseInsensitive(asked), f.fileName());
  EXPECT_TRUE(existsCaseInsensitive(asked));
  const QString missing = dir.path() + "/M 03 Zeitungen/fehlt.tmb";
  EXPECT_EQ(findCaseInsensitive(missing), missing);
  EXPECT_FALSE(existsCaseInsensitive(missing));
}

TEST(Twips, ConversionsAndFrameMetrics) {
  EXPECT_EQ(twipsToPixels(16020), 1068);
  EXPECT_EQ(twipsToPixels(7.5), 0);  // half to even
  EXPECT_EQ(twipsToPixels(22.5), 2);
  EXPECT_EQ(twipsRect(60, 60, 13740, 8295), QRect(4, 4, 916, 553));
  // Without a window frame of its own, the platform answers fixed values,
  // the same every time.
  const FrameMetrics m = frameMetrics();
  EXPECT_EQ(GetSystemMetrics(SM_CXFRAME), m.cxFrame);
  EXPECT_EQ(GetSystemMetrics(SM_CYFRAME), m.cyFrame);
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), m.cyCaption);
  EXPECT_GT(m.cyCaption, 0);
  EXPECT_EQ(frameMetrics().cxFrame, m.cxFrame);
}

TEST(Modal, ScriptAnswersInOrderAndRecordsWhatWasAsked) {
  ScriptedAnswers answers;
  answers.then(vbNo).then("Name");
  EXPECT_EQ(MsgBox("Wirklich?", vbYesNo, "Frage"), vbNo);
  EXPECT_EQ(InputBox("Titel:", "", "Spiel"), "Name");
  EXPECT_EQ(MsgBox("Noch eins"), vbOK);  // nothing left: default answer, counted
  ASSERT_EQ(answers.asked().size(), 3);
  EXPECT_EQ(answers.asked()[0].title, "Frage");
  EXPECT_EQ(answers.asked()[1].kind, "InputBox");
  EXPECT_EQ(answers.asked()[1].title, appTitle());
  EXPECT_EQ(answers.unexpected(), 1);
}

#include "test_platform.moc"

// A print into a file never replaces an earlier one: the next number after
// the highest one beside the chosen file, which counts as 1.
TEST(Druckdatei, NextPrintFileIsNumberedAfterTheHighest) {
  const struct {
    QStringList vorhanden;
    QString gewaehlt;
    QString ergebnis;
  } faelle[] = {
      {{}, "Tumbolinkarte.pdf", "Tumbolinkarte.pdf"},
      {{"Tumbolinkarte.pdf"}, "Tumbolinkarte.pdf", "Tumbolinkarte 2.pdf"},
      {{"Tumbolinkarte.pdf", "Tumbolinkarte 2.pdf", "Tumbolinkarte 5.pdf"}, "Tumbolinkarte.pdf",
       "Tumbolinkarte 6.pdf"},
      // the first deleted: still after the highest, so the latest is last
      {{"Tumbolinkarte 3.pdf"}, "Tumbolinkarte.pdf", "Tumbolinkarte 4.pdf"},
      // other files beside it do not count
      {{"Tumbolinkarte x.pdf", "Tumbolinkarte 7.pdf.bak", "Andere 9.pdf", "Tumbolinkarte 8.txt"},
       "Tumbolinkarte.pdf", "Tumbolinkarte.pdf"},
      {{"Karte (1).pdf", "Karte (1) 2.pdf"}, "Karte (1).pdf", "Karte (1) 3.pdf"},
      {{"karte"}, "karte", "karte 2"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.vorhanden.join(", ").toStdString());
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    for (const QString& name : f.vorhanden) {
      QFile datei(ordner.filePath(name));
      ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(nextPrintFile(ordner.filePath(f.gewaehlt)), ordner.filePath(f.ergebnis));
  }
  // a folder that does not exist yet
  EXPECT_EQ(nextPrintFile("/tmp/tumbolin-fehlt/Dokumente/Tumbolinkarte.pdf"),
            "/tmp/tumbolin-fehlt/Dokumente/Tumbolinkarte.pdf");
}

// A modal box that a window manager minimises alone takes every window of
// the program along, its owner (the main window) and a top-level window
// beside it (the web page window); any of them or the box coming back
// brings all back. A window minimised before stays minimised.
TEST(Dialogbesitzer, AMinimisedModalBoxTakesEveryWindowAlongAndAllComeBack) {
  for (const char* zurueck : {"haupt", "seite", "box"}) {
    SCOPED_TRACE(zurueck);
    QWidget haupt, seite, klein;
    haupt.show();
    seite.show();
    klein.show();
    klein.setWindowState(Qt::WindowMinimized);
    platform::setDialogOwner(&haupt);
    {
      QDialog box(platform::dialogOwner());
      box.setModal(true);
      box.show();
      ASSERT_EQ(QApplication::activeModalWidget(), &box);
      box.setWindowState(Qt::WindowMinimized);
      EXPECT_TRUE(haupt.isMinimized());
      EXPECT_TRUE(seite.isMinimized());
      QWidget* kommt = qstrcmp(zurueck, "haupt") == 0 ? &haupt : qstrcmp(zurueck, "seite") == 0 ? &seite : &box;
      kommt->setWindowState(Qt::WindowNoState);
      for (QWidget* w : {&haupt, &seite, static_cast<QWidget*>(&box)}) {
        EXPECT_FALSE(w->isMinimized());
        EXPECT_TRUE(w->isVisible());
      }
      EXPECT_TRUE(klein.isMinimized());
      // A window that is no modal box takes nothing along.
      box.hide();
      QWidget anderes;
      anderes.show();
      anderes.setWindowState(Qt::WindowMinimized);
      EXPECT_FALSE(haupt.isMinimized());
      EXPECT_FALSE(seite.isMinimized());
    }
    platform::setDialogOwner(nullptr);
  }
}
