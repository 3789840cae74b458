// The real browser control, once, as the program makes it: from the web
// engine module of the program folder, loaded on demand. A local page opens
// with its title, the engine speaks German, a manual opens inside the
// control (the PDF viewer), and back and forward fail with the control's
// error where there is no page. Skipped where the web engine cannot run.

#include "platform/vberror.h"
#include "platform/webbrowser.h"
#include "platform/webengine.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

QString Seite(const QTemporaryDir& ordner, const QString& name, const QByteArray& html) {
  const QString pfad = ordner.filePath(name);
  QFile f(pfad);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(html);
  return pfad;
}

}  // namespace

TEST(EchterBrowser, OpensPagesAndManualsInGermanAndFailsBackWithoutHistory) {
  // The engine ends the whole process when it is started as root with its
  // sandbox on; ctest starts the tests with the sandbox off.
  if (geteuid() == 0 && !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox"))
    GTEST_SKIP() << "as root the web engine needs QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox";
  QString grund;
  ASSERT_NE(platform::webEngine(&grund), nullptr) << grund.toStdString();
  ASSERT_TRUE(platform::webBrowserAvailable());
  QTemporaryDir ordner;
  const QString probe = Seite(ordner, "probe.html", "<html><head><title>Probe</title></head><body>Hallo</body></html>");
  // A page that names the language the engine speaks as its title.
  const QString sprache = Seite(ordner, "sprache.html", "<html><script>document.title = navigator.language;</script></html>");
  std::unique_ptr<platform::WebBrowser> browser(platform::createWebBrowser(nullptr));
  ASSERT_NE(qobject_cast<platform::EngineWebBrowser*>(browser.get()), nullptr);
  browser->resize(600, 400);

  // No page yet: both directions fail with the control's error.
  for (auto schritt : {&platform::WebBrowser::GoBack, &platform::WebBrowser::GoForward}) {
    try {
      (browser.get()->*schritt)();
      ADD_FAILURE() << "no failure";
    } catch (const platform::VbError& e) {
      EXPECT_EQ(e.number(), -2147467259);
    }
  }

  QSignalSpy titel(browser.get(), &platform::WebBrowser::TitleChange);
  QSignalSpy fertig(browser.get(), &platform::WebBrowser::DownloadComplete);
  QSignalSpy status(browser.get(), &platform::WebBrowser::StatusTextChange);
  browser->show();
  const auto oeffnen = [&](const QString& pfad) {
    titel.clear();
    fertig.clear();
    browser->Navigate2("file://" + pfad);
    return fertig.wait(20000) || !fertig.isEmpty();
  };
  if (!oeffnen(probe)) GTEST_SKIP() << "the web engine does not run here";
  EXPECT_EQ(browser->LocationURL(), QUrl::fromLocalFile(probe).toString());
  if (titel.isEmpty()) titel.wait(2000);
  ASSERT_FALSE(titel.isEmpty());
  EXPECT_EQ(titel.last().at(0).toString(), "Probe");
  EXPECT_EQ(browser->LocationName(), "Probe");
  EXPECT_EQ(status.last().at(0).toString(), "Fertig");

  // The engine speaks German, as its controls (the PDF viewer's) do: the
  // tests start German like the program, and the engine comes later.
  ASSERT_TRUE(oeffnen(sprache));
  for (int i = 0; i < 40 && (titel.isEmpty() || titel.last().at(0).toString().endsWith(".html")); ++i)
    titel.wait(50);
  ASSERT_FALSE(titel.isEmpty());
  EXPECT_TRUE(titel.last().at(0).toString().startsWith("de")) << titel.last().at(0).toString().toStdString();

  // A manual of the program folder shows inside the control, and the
  // control reports it without the width it asked the viewer for.
  const QString anleitung = QStringLiteral(TUMBOLIN_PROGRAM_DIR "/Hilfe/Tumbolinprogramm.pdf");
  ASSERT_TRUE(QFile::exists(anleitung));
  ASSERT_TRUE(oeffnen(anleitung));
  EXPECT_EQ(browser->LocationURL(), QUrl::fromLocalFile(anleitung).toString());
  EXPECT_EQ(status.last().at(0).toString(), "Fertig");
  EXPECT_EQ(browser->LocationName(), "Tumbolinprogramm.pdf");

  // Now there are pages behind: back goes to the one before.
  fertig.clear();
  browser->GoBack();
  ASSERT_TRUE(fertig.wait(20000) || !fertig.isEmpty());
  EXPECT_EQ(browser->LocationURL(), QUrl::fromLocalFile(sprache).toString());
}
