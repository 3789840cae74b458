// The real browser control, once: PDF viewing switched on (without the
// viewer's pane of page pictures), a local page opened with its title
// reported in German surroundings, and back and forward failing with the
// control's error where there is no page. Skipped where the web engine
// cannot run.

#include "platform/vberror.h"
#include "platform/webbrowser.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(EchterBrowser, OpensALocalPageAndFailsBackWithoutHistory) {
  // The engine ends the whole process when it is started as root with its
  // sandbox on; ctest starts the tests with the sandbox off.
  if (geteuid() == 0 && !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox"))
    GTEST_SKIP() << "as root the web engine needs QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox";
  QTemporaryDir ordner;
  const QString seite = ordner.path() + "/seite.html";
  {
    QFile f(seite);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><head><title>Probe</title></head><body>Hallo</body></html>");
  }
  platform::EngineWebBrowser browser;
  browser.resize(400, 300);
  const QWebEngineSettings* s = browser.view()->settings();
  EXPECT_TRUE(s->testAttribute(QWebEngineSettings::PdfViewerEnabled));
  EXPECT_TRUE(s->testAttribute(QWebEngineSettings::PluginsEnabled));
  // The PDF viewer starts with its pane of page pictures closed: a script
  // of the profile that reaches the viewer's own frame, before it starts.
  const QList<QWebEngineScript> skripte =
      browser.view()->page()->profile()->scripts()->find("Tumbolin: PDF ohne Seitenleiste");
  ASSERT_EQ(skripte.size(), 1);
  EXPECT_TRUE(skripte[0].runsOnSubFrames());
  EXPECT_EQ(skripte[0].injectionPoint(), QWebEngineScript::DocumentCreation);
  EXPECT_TRUE(skripte[0].sourceCode().contains("sidenavCollapsed"));
  platform::EngineWebBrowser zweiter;  // one script for every control
  EXPECT_EQ(zweiter.view()->page()->profile()->scripts()->find("Tumbolin: PDF ohne Seitenleiste").size(), 1);

  // No page yet: both directions fail with the control's error.
  for (auto schritt : {&platform::WebBrowser::GoBack, &platform::WebBrowser::GoForward}) {
    try {
      (browser.*schritt)();
      ADD_FAILURE() << "no failure";
    } catch (const platform::VbError& e) {
      EXPECT_EQ(e.number(), -2147467259);
    }
  }

  QSignalSpy titel(&browser, &platform::WebBrowser::TitleChange);
  QSignalSpy fertig(&browser, &platform::WebBrowser::DownloadComplete);
  browser.show();
  browser.Navigate2("file://" + seite);
  if (!fertig.wait(20000) && fertig.isEmpty()) GTEST_SKIP() << "the web engine does not run here";
  EXPECT_EQ(browser.LocationURL(), QUrl::fromLocalFile(seite).toString());
  if (titel.isEmpty()) titel.wait(2000);
  ASSERT_FALSE(titel.isEmpty());
  EXPECT_EQ(titel.last().at(0).toString(), "Probe");
  EXPECT_EQ(browser.LocationName(), "Probe");

  // The engine speaks German, as its controls do (the tests start German
  // like the program).
  QString sprache;
  browser.view()->page()->runJavaScript("navigator.language", [&](const QVariant& v) { sprache = v.toString(); });
  for (int i = 0; i < 100 && sprache.isEmpty(); ++i) QTest::qWait(50);
  EXPECT_TRUE(sprache.startsWith("de")) << sprache.toStdString();
}
