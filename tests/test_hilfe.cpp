// The help viewer: the notices for a missing manual and a missing web
// engine module, the viewer's place, size and caption, reuse of one window,
// the toolbar button it switches, and the two manuals the build writes into
// the program folder.

#include "frame/Befehle.h"
#include "frame/Kindfenster.h"
#include "frame/Nachbarn.h"
#include "frame/frmBrowser.h"
#include "hauptfenster_fixture.h"
#include "modulmeldung_helfer.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/twips.h"
#include "platform/webbrowser.h"
#include "platform/webengine.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

using platform::ScriptedAnswers;
using platform::ScriptedWebBrowser;
using platform::ScriptedWebBrowsers;
using platform::pixelsToTwips;
using platform::twipsRect;
using platform::twipsToPixels;

namespace {

constexpr int kKnopfAnleitung = 26;

// A main window whose program folder is a temporary one, with or without
// the two manuals (their content does not matter to the viewer).
class Hilfefenster : public MitHauptfenster {
 protected:
  void SetUp() override {
    MitHauptfenster::SetUp();
    ASSERT_TRUE(ordner.isValid());
    strSpielepfad = ordner.path() + "/Tumbolin";
    QDir().mkpath(strSpielepfad + "/Hilfe");
  }
  void anlegenAnleitungen() {
    for (const QString& name : {kAnleitungProgramm, kAnleitungLayout}) {
      QFile f(strSpielepfad + "/Hilfe/" + name);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("%PDF-1.4\n");
    }
  }
  frmBrowser* viewer() const { return qobject_cast<frmBrowser*>(GeladenesFenster("frmBrowser")); }
  ScriptedWebBrowser* browser() const {
    return viewer() ? qobject_cast<ScriptedWebBrowser*>(viewer()->brwWebBrowser) : nullptr;
  }
  static QUrl link(const QString& datei) { return QUrl::fromLocalFile(Anleitungspfad(datei)); }

  QTemporaryDir ordner;
  ScriptedWebBrowsers browsers;
};

}  // namespace

TEST_F(Hilfefenster, MissingManualGivesANoticeWithItsFullPathAndOpensNothing) {
  const struct {
    void (*oeffnen)();
    QString datei;
  } faelle[] = {{OeffnenHilfeProgramm, kAnleitungProgramm}, {OeffnenHilfeLayout, kAnleitungLayout}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.datei.toStdString());
    ScriptedAnswers antworten;
    f.oeffnen();
    ASSERT_EQ(antworten.asked().size(), 1);
    const platform::ModalRequest& m = antworten.asked()[0];
    EXPECT_EQ(m.kind, "frmMeldung");
    EXPECT_EQ(m.text, "Die Datei\r\n" + strSpielepfad + "/Hilfe/" + f.datei + "\r\nscheint nicht vorhanden zu sein.");
    EXPECT_EQ(m.details.value("knopf").toString(), "Dann brich ab !");
    EXPECT_EQ(m.details.value("symbol").toInt(), 0);
    EXPECT_EQ(m.details.value("nummer").toInt(), 1);
    EXPECT_EQ(viewer(), nullptr);
    EXPECT_TRUE(browsers.created.isEmpty());
    EXPECT_FALSE(Befehle::instanz().knopfAktiv(kKnopfAnleitung));
  }
}

TEST_F(Hilfefenster, MissingManualLeavesAnOpenViewerAsItWas) {
  anlegenAnleitungen();
  OeffnenHilfeProgramm();
  browser()->finish();
  QFile::remove(Anleitungspfad(kAnleitungLayout));
  ScriptedAnswers antworten;
  OeffnenHilfeLayout();
  EXPECT_EQ(antworten.asked().size(), 1);
  EXPECT_EQ(browser()->requested, QList<QUrl>{link(kAnleitungProgramm)});
  EXPECT_EQ(browser()->LocationName(), kAnleitungProgramm);
}

TEST_F(Hilfefenster, OpeningPlacesTheViewerAndEnablesItsButton) {
  anlegenAnleitungen();
  zeigenNormal();
  mdi->resize(1200, 800);
  QCoreApplication::processEvents();
  ScriptedAnswers antworten;  // no notice

  OeffnenHilfeLayout();

  frmBrowser* f = viewer();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(antworten.asked().isEmpty());
  EXPECT_EQ(platform::WindowRegistry::tag(f), "Anleitung");
  QWidget* rahmen = Fensterrahmen(f);
  ASSERT_NE(rahmen, f) << "a child window of the main window";
  EXPECT_TRUE(rahmen->isVisible());
  EXPECT_EQ(rahmen->pos(), QPoint(0, 0));
  EXPECT_EQ(rahmen->height(), twipsToPixels(mdi->HoeheTwips() - intRahmenHoehe - 1065));
  EXPECT_EQ(rahmen->width(), twipsToPixels(mdi->BreiteTwips() / 2));
  EXPECT_TRUE(Befehle::instanz().knopfAktiv(kKnopfAnleitung));
  EXPECT_FALSE(Befehle::instanz().knopfSichtbar(kKnopfAnleitung)) << "the button stays hidden";

  // The manual goes to the control as a file link, and the caption waits
  // for the end of the download.
  ASSERT_NE(browser(), nullptr);
  EXPECT_EQ(browser()->requested, QList<QUrl>{link(kAnleitungLayout)});
  EXPECT_EQ(f->windowTitle(), " Anleitung");
  browser()->finish();
  EXPECT_EQ(f->windowTitle(), kAnleitungLayout);
  browser()->Navigate("https://example.org/");
  browser()->finish("Eine Seite");
  EXPECT_EQ(f->windowTitle(), "Eine Seite") << "the location name as it is, no blank added";

  // The control keeps 60 twips to the left and top, 40 to the right and bottom.
  EXPECT_EQ(f->brwWebBrowser->geometry(),
            twipsRect(60, 60, pixelsToTwips(f->width()) - 100, pixelsToTwips(f->height()) - 100));
  rahmen->resize(500, 420);
  EXPECT_EQ(f->brwWebBrowser->geometry(),
            twipsRect(60, 60, pixelsToTwips(f->width()) - 100, pixelsToTwips(f->height()) - 100));
  // Too small for the margins: the control keeps its size, nothing fails.
  const QSize vorher = f->brwWebBrowser->size();
  f->resize(5, 5);
  EXPECT_EQ(f->brwWebBrowser->size(), vorher);
}

TEST_F(Hilfefenster, ASecondRequestReusesTheViewerAndBringsItToTheFront) {
  anlegenAnleitungen();
  zeigenNormal();
  OeffnenHilfeLayout();
  frmBrowser* f = viewer();
  browser()->finish();
  auto* anderes = new Stellvertreter("frmKarteikarte", "Karteikarte");
  ASSERT_NE(mdi->mdiArea()->activeSubWindow(), Fensterrahmen(f));
  // The user has moved the viewer: a reused window stays where it is.
  Fensterrahmen(f)->move(40, 30);

  mdi->mnuAnleitung_Click(0);

  EXPECT_EQ(viewer(), f);
  EXPECT_EQ(browsers.created.size(), 1);
  EXPECT_EQ(browser()->requested, (QList<QUrl>{link(kAnleitungLayout), link(kAnleitungProgramm)}));
  EXPECT_EQ(mdi->mdiArea()->activeSubWindow(), Fensterrahmen(f));
  EXPECT_EQ(Fensterrahmen(f)->pos(), QPoint(40, 30));
  browser()->finish();
  EXPECT_EQ(f->windowTitle(), kAnleitungProgramm);

  // Toolbar button 26 brings it to the front as well.
  ZeigenVorne(anderes);
  mdi->tbrHaupttoolbar_ButtonClick("anleitung1");
  EXPECT_EQ(mdi->mdiArea()->activeSubWindow(), Fensterrahmen(f));
}

TEST_F(Hilfefenster, ClosingDisablesTheButtonAndTheNextRequestMakesANewWindow) {
  anlegenAnleitungen();
  zeigenNormal();
  mdi->tbrHaupttoolbar_ButtonClick("programm");
  ASSERT_NE(viewer(), nullptr);
  EXPECT_EQ(browser()->requested, QList<QUrl>{link(kAnleitungProgramm)});
  Fensterrahmen(viewer())->move(100, 80);

  ASSERT_TRUE(SchliessenFenster(viewer()));
  EXPECT_EQ(viewer(), nullptr);
  EXPECT_FALSE(Befehle::instanz().knopfAktiv(kKnopfAnleitung));
  EXPECT_FALSE(mdi->knopf(kKnopfAnleitung)->isEnabled());

  mdi->tbrHaupttoolbar_ButtonClick("layout");
  ASSERT_NE(viewer(), nullptr);
  EXPECT_EQ(browsers.created.size(), 2);
  EXPECT_EQ(Fensterrahmen(viewer())->pos(), QPoint(0, 0)) << "placed anew";
  EXPECT_EQ(viewer()->windowTitle(), " Anleitung");
  EXPECT_TRUE(Befehle::instanz().knopfAktiv(kKnopfAnleitung));

  // "Fenster alle schließen" closes the viewer with the other windows.
  mdi->mnuFenster_Click(8);
  EXPECT_EQ(viewer(), nullptr);
  EXPECT_FALSE(Befehle::instanz().knopfAktiv(kKnopfAnleitung));
}

// The manuals that the build makes: PDF documents with pages, in the
// program folder where the viewer looks for them.
TEST(Anleitungen, BothManualsArePdfDocumentsInTheProgramFolder) {
  const struct {
    QString datei;
    int mindestensSeiten;
  } anleitungen[] = {{kAnleitungProgramm, 6}, {kAnleitungLayout, 3}};
  for (const auto& a : anleitungen) {
    SCOPED_TRACE(a.datei.toStdString());
    QFile f(platform::joinPath(platform::programFolder(), "Hilfe/" + a.datei));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.startsWith("%PDF-"));
    EXPECT_TRUE(inhalt.trimmed().endsWith("%%EOF"));
    // Page objects, not the page tree ("/Type /Pages").
    static const QRegularExpression seite("/Type\\s*/Page(?![A-Za-z])");
    EXPECT_GE(QString::fromLatin1(inhalt).count(seite), a.mindestensSeiten);
  }
}

// Without a working web engine module in the program folder neither the
// help viewer nor the web page window opens: a notice names the module and
// why it cannot start, in German, and nothing crashes.
class OhneBrowsermodul : public MitHauptfenster {
 protected:
  void SetUp() override {
    MitHauptfenster::SetUp();
    vorher_ = platform::programFolder();
    strSpielepfad = ordner_.path();
    QDir().mkpath(strSpielepfad + "/Hilfe");
    QFile f(Anleitungspfad(kAnleitungProgramm));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n");
  }
  void TearDown() override {
    platform::setProgramFolder(vorher_);
    MitHauptfenster::TearDown();
  }

 private:
  QTemporaryDir ordner_;
  QString vorher_;
};

// However long the program folder's path: the notice names the module,
// whole where its path fits and else by its beginning and its end, and
// gives the loader's reason whole.
TEST_F(OhneBrowsermodul, ViewerAndWebPageWindowGiveANoticeAndOpenNothing) {
  const QString kopf = QStringLiteral("Den Browser des Programms kann ich nicht starten:");
  const struct {
    const char* fall;
    QByteArray inhalt;  // null: no file
    QString grund;      // how the reason begins
    int tiefe;          // characters the program folder's path takes at least
  } faelle[] = {{"missing", {}, "Die Datei ist nicht vorhanden.", 0},
                {"not a library", "kein Modul", "Die Datei lässt sich nicht laden: ", 0},
                {"missing, deep down", {}, "Die Datei ist nicht vorhanden.", 300},
                {"not a library, deep down", "kein Modul", "Die Datei lässt sich nicht laden: ", 300}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.fall);
    QTemporaryDir tmp;
    QString programm = tmp.path();
    for (int i = 1; programm.size() < fall.tiefe; ++i) programm += QStringLiteral("/Ordner %1 der Sammlung").arg(i);
    programm += QStringLiteral("/Tumbolin");
    ASSERT_TRUE(QDir().mkpath(programm));
    platform::setProgramFolder(programm);
    const QString modul = platform::webEngineModulePath();
    ASSERT_EQ(modul, programm + "/tumbolin-webengine.so");
    if (!fall.inhalt.isNull()) {
      QFile datei(modul);
      ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
      datei.write(fall.inhalt);
    }
    QString grund;
    ASSERT_EQ(platform::webEngine(&grund), nullptr);
    EXPECT_TRUE(grund.startsWith(fall.grund)) << grund.toStdString();
    EXPECT_FALSE(grund.contains(modul)) << "the path once, in its own line";

    ScriptedAnswers antworten;
    OeffnenHilfeProgramm();
    mdi->mnuInternet_Click();
    ASSERT_EQ(antworten.asked().size(), 2);
    for (const platform::ModalRequest& m : antworten.asked()) {
      EXPECT_EQ(m.kind, "frmMeldung");
      EXPECT_TRUE(HaeltModulmeldung(m.text, kopf, modul, grund));
      EXPECT_EQ(m.details.value("knopf").toString(), "Dann brich ab !");
    }
    EXPECT_EQ(GeladenesFenster("frmBrowser"), nullptr);
    EXPECT_EQ(GeladenesFenster("frmHomepage"), nullptr);
    EXPECT_FALSE(Befehle::instanz().knopfAktiv(kKnopfAnleitung));
    // A control made all the same says so, the path whole, and opens
    // nothing.
    std::unique_ptr<platform::WebBrowser> ersatz(platform::createWebBrowser(nullptr));
    QSignalSpy status(ersatz.get(), &platform::WebBrowser::StatusTextChange);
    ersatz->Navigate("https://example.org/");
    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status[0][0].toString(), kopf + "\r\n" + modul + "\r\n" + grund);
    EXPECT_EQ(ersatz->LocationURL(), "");
  }
}

// The web engine's log stays off the terminal unless a developer asks for
// it; flags the caller gave stay as given.
TEST(Browsermodul, TheEnginesLogIsQuietUnlessAskedForAndGivenFlagsStay) {
  const struct {
    const char* gegeben;
    bool root, log;
    const char* erwartet;
  } faelle[] = {
      {"", false, false, "--log-level=3"},
      {"", true, false, "--no-sandbox --log-level=3"},
      {"", true, true, "--no-sandbox"},
      {"", false, true, ""},
      {" --no-sandbox ", true, false, "--no-sandbox --log-level=3"},
      {"--log-level=0", false, false, "--log-level=0"},  // a developer's level stays
      {"--enable-logging=stderr --v=1", false, false, "--enable-logging=stderr --v=1 --log-level=3"},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(platform::webEngineFlags(f.gegeben, f.root, f.log), QByteArray(f.erwartet)) << f.gegeben;

  // This process was prepared as the program is (tests/main.cpp): the
  // engine's categories say nothing, the program's warnings still do.
  if (!qEnvironmentVariableIsEmpty(platform::kWebEngineLogVariable)) GTEST_SKIP() << "the engine's log is asked for";
  EXPECT_FALSE(QLoggingCategory("qt.webenginecontext").isInfoEnabled());
  EXPECT_FALSE(QLoggingCategory("qt.webenginecontext").isWarningEnabled());
  EXPECT_FALSE(QLoggingCategory("js").isWarningEnabled());
  EXPECT_TRUE(QLoggingCategory::defaultCategory()->isWarningEnabled());
  EXPECT_TRUE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--log-level=3"));
}
