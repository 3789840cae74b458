// The main window keeps its window of the window system when the real web
// engine's views open: the help viewer inside it and the web page window
// beside it leave it the same native window, maximized as it started or at
// the place and size the user gave it. Qt made that window anew for a view
// that drew through OpenGL. Skipped where the web engine cannot run.

#include "frame/Kindfenster.h"
#include "frame/Nachbarn.h"
#include "frame/frmBrowser.h"
#include "frame/frmHomepage.h"
#include "frame/frmMDI.h"
#include "kindprozess.h"
#include "platform/registry.h"
#include "platform/webbrowser.h"
#include "platform/webengine.h"

#include <QPointer>
#include <QProcess>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QWindow>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The place and size a user gave the main window in its normal state.
const QRect kGewaehlt(30, 20, 600, 450);

// Whether the browser control has ended a download (of a page, or with an
// error), within the limit.
bool Geladen(platform::WebBrowser* browser) {
  QSignalSpy fertig(browser, &platform::WebBrowser::DownloadComplete);
  return fertig.wait(20000) || !fertig.isEmpty();
}

// The main window as the window system has it: its native window (the one
// it was shown with or another), the window's id, the kind of its surface,
// its state, and its place and size in the normal state.
QByteArray Zustand(frmMDI* mdi, const QPointer<QWindow>& fenster, WId kennung) {
  QWindow* jetzt = mdi->windowHandle();
  QString text = QStringLiteral("%1, %2, %3 surface, state %4")
                     .arg(jetzt && jetzt == fenster ? QStringLiteral("its window") : QStringLiteral("another window"))
                     .arg(mdi->winId() == kennung ? QStringLiteral("its id") : QStringLiteral("another id"))
                     .arg(jetzt && jetzt->surfaceType() == QSurface::RasterSurface ? QStringLiteral("raster")
                                                                                    : QStringLiteral("another"))
                     .arg(int(mdi->windowState()));
  if (!(mdi->windowState() & Qt::WindowMaximized)) {
    const QRect g = mdi->geometry();
    text += QStringLiteral(" at %1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
  }
  return text.toUtf8();
}

// In a process of its own, so that Qt Quick starts there as on a desktop
// with OpenGL, whatever the tests before did: the main window, maximized
// or normal (the first argument), then the manual, the layout manual and
// the web page window, with the real engine module; it reports the main
// window's state before and after each, or why it skips.
const bool kHauptfensterBrowser =
    kindprozess::Registrieren("hauptfenster-browser", [](const QStringList& argumente) -> int {
      // Qt Quick, which the engine's views are made of, as it draws on a
      // desktop with OpenGL (on the offscreen platform it would draw in
      // software of its own accord) until the engine's module comes.
      QQuickWindow::setSceneGraphBackend(QStringLiteral("rhi"));
      QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
      QString grund;
      if (!platform::webEngine(&grund)) {
        kindprozess::Melden("skip: " + grund.toUtf8());
        return 0;
      }
      auto* mdi = new frmMDI;
      if (argumente.value(0) == QLatin1String("normal")) {
        mdi->setWindowState(Qt::WindowNoState);
        mdi->setGeometry(kGewaehlt);
      }
      mdi->show();
      QCoreApplication::processEvents();
      const QPointer<QWindow> fenster = mdi->windowHandle();
      const WId kennung = mdi->winId();
      kindprozess::Melden("shown: " + Zustand(mdi, fenster, kennung));

      OeffnenHilfeProgramm();
      auto* hilfe = qobject_cast<frmBrowser*>(GeladenesFenster(QStringLiteral("frmBrowser")));
      if (!hilfe || !qobject_cast<platform::EngineWebBrowser*>(hilfe->brwWebBrowser)) {
        kindprozess::Melden("no viewer with the engine's control");
        return 1;
      }
      if (!Geladen(hilfe->brwWebBrowser)) {
        kindprozess::Melden("skip: the web engine does not run here");
        return 0;
      }
      kindprozess::Melden("manual: " + Zustand(mdi, fenster, kennung));

      OeffnenHilfeLayout();
      Geladen(hilfe->brwWebBrowser);
      kindprozess::Melden("layout manual: " + Zustand(mdi, fenster, kennung));

      mdi->mnuInternet_Click();
      QPointer<frmHomepage> seite = qobject_cast<frmHomepage*>(GeladenesFenster(QStringLiteral("frmHomepage")));
      if (seite) Geladen(seite->broBrowser);
      kindprozess::Melden("web page window: " + Zustand(mdi, fenster, kennung));

      delete seite.data();
      delete mdi;
      platform::WindowRegistry::instance().reset();
      return 0;
    });

}  // namespace

TEST(HauptfensterMitBrowser, KeepsItsNativeWindowAndStateWhenTheViewerAndTheWebPageWindowOpen) {
  // The engine ends the whole process when it is started as root with its
  // sandbox on; ctest starts the tests with the sandbox off.
  if (geteuid() == 0 && !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox"))
    GTEST_SKIP() << "as root the web engine needs QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox";
  for (const char* fall : {"maximized", "normal"}) {
    SCOPED_TRACE(fall);
    QProcess kind;
    ASSERT_TRUE(kindprozess::Starten(kind, "hauptfenster-browser", {QString::fromLatin1(fall)}));
    const QByteArray gezeigt = kindprozess::ZeileLesen(kind).value_or("(nothing)");
    if (gezeigt.startsWith("skip: ")) GTEST_SKIP() << gezeigt.mid(6).toStdString();
    ASSERT_TRUE(gezeigt.startsWith("shown: ")) << gezeigt.toStdString();
    const QByteArray zustand = gezeigt.mid(7);
    EXPECT_TRUE(zustand.startsWith("its window, its id, raster surface, ")) << zustand.toStdString();
    if (QByteArrayView(fall) == "normal")
      EXPECT_TRUE(zustand.endsWith("state 0 at 30,20 600x450")) << zustand.toStdString();
    else
      EXPECT_TRUE(zustand.endsWith("state 2")) << zustand.toStdString();

    const QByteArray anleitung = kindprozess::ZeileLesen(kind).value_or("(nothing)");
    if (anleitung.startsWith("skip: ")) GTEST_SKIP() << anleitung.mid(6).toStdString();
    EXPECT_EQ(anleitung.toStdString(), "manual: " + zustand.toStdString());
    for (const char* danach : {"layout manual: ", "web page window: "})
      EXPECT_EQ(kindprozess::ZeileLesen(kind).value_or("(nothing)").toStdString(), danach + zustand.toStdString());
    kind.waitForFinished(30000);  // false when it has ended already
    ASSERT_EQ(kind.state(), QProcess::NotRunning);
    EXPECT_EQ(kind.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kind.exitCode(), 0);
  }
}
