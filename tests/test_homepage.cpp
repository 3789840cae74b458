// The web page window: its size and start page, the buttons with the
// switching of back and forward, the address box, the close question, the
// layout that Resize fits, and the addresses the browser control accepts.

#include "frame/Befehle.h"
#include "frame/Kindfenster.h"
#include "frame/Nachbarn.h"
#include "frame/frmHomepage.h"
#include "hauptfenster_fixture.h"
#include "platform/controls.h"
#include "platform/modal.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "platform/webbrowser.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using platform::ScriptedAnswers;
using platform::ScriptedWebBrowser;
using platform::ScriptedWebBrowsers;
using platform::twipsRect;
using platform::twipsToPixels;

namespace {

class Webseitenfenster : public MitHauptfenster {
 protected:
  void SetUp() override {
    MitHauptfenster::SetUp();
    rahmenY_ = intRahmenY;
  }
  void TearDown() override {
    if (f) delete f.data();
    intRahmenY = rahmenY_;
    MitHauptfenster::TearDown();
  }
  // Opens the window as the main window's menu item does.
  void oeffnen() {
    mdi->mnuInternet_Click();
    f = qobject_cast<frmHomepage*>(GeladenesFenster("frmHomepage"));
    ASSERT_NE(f, nullptr);
    browser = qobject_cast<ScriptedWebBrowser*>(f->broBrowser);
    ASSERT_NE(browser, nullptr);
  }
  bool an(int knopf) const { return f->cmdBrowser[knopf]->isEnabled(); }

  ScriptedWebBrowsers browsers;
  QPointer<frmHomepage> f;
  ScriptedWebBrowser* browser = nullptr;

 private:
  platform::Integer rahmenY_ = 0;
};

}  // namespace

TEST_F(Webseitenfenster, LoadSizesTheWindowAndOpensTheDownloadPage) {
  oeffnen();
  EXPECT_EQ(f->parentWidget(), nullptr) << "a window of its own, not a child of the main window";
  EXPECT_TRUE(f->isVisible());
  // Outer size 12210 x 8520 twips: client area plus the frame (4, 4, 19 pixels).
  EXPECT_EQ(f->width() + 8, twipsToPixels(12210));
  EXPECT_EQ(f->height() + 27, twipsToPixels(8520));
  EXPECT_EQ(browser->requested, QList<QUrl>{QUrl(kDownloadseite)});
  // The maker's pages lie under the address that the menus and tool tips show.
  EXPECT_EQ(QUrl(kDownloadseite).host(), kHerstellerWebadresse);
  EXPECT_EQ(QUrl(kHerstellerHomepage).host(), kHerstellerWebadresse);
  EXPECT_EQ(f->windowTitle(), "1");
  EXPECT_EQ(f->txtWWW->text(), "Text1");
  EXPECT_EQ(f->lblWWW->text(), "Label1");
  for (int i = 0; i < 9; ++i) EXPECT_EQ(an(i), i >= 2) << "button " << i;

  // A second command shows the same window.
  mdi->tbrHaupttoolbar_ButtonClick("internet");
  EXPECT_EQ(GeladenesFenster("frmHomepage"), f.data());
  EXPECT_EQ(browsers.created.size(), 1);

  // Closing the main window leaves it open.
  mdi->close();
  EXPECT_FALSE(f.isNull());
  EXPECT_TRUE(f->isVisible());
}

TEST_F(Webseitenfenster, BrowserEventsReachCaptionAddressBoxAndStatusLine) {
  oeffnen();
  browser->finish("Tumbolin-Designer: Download");
  EXPECT_EQ(f->windowTitle(), " Tumbolin-Designer: Download");
  EXPECT_TRUE(an(0)) << "the first title enables back";
  EXPECT_FALSE(an(1));
  EXPECT_EQ(f->txtWWW->text(), kDownloadseite);
  emit browser->StatusTextChange("Fertig");
  EXPECT_EQ(f->lblWWW->text(), "Fertig");
}

TEST_F(Webseitenfenster, BackAndForwardSwitchThemselvesByWhatTheControlReports) {
  oeffnen();
  browser->finish("Download");

  // Back on the first page fails: back goes off, forward comes on all the same.
  f->cmdBrowser[0]->click();
  EXPECT_FALSE(an(0));
  EXPECT_TRUE(an(1));
  EXPECT_EQ(browser->position, 0);
  // Forward with no later page fails and goes off.
  f->cmdBrowser[1]->click();
  EXPECT_FALSE(an(1));

  // Two more pages; back and forward move through them.
  f->cmdBrowser[4]->click();
  browser->finish("Start");
  f->cmdBrowser[7]->click();
  browser->finish("Suche");
  EXPECT_TRUE(an(0));
  f->cmdBrowser[0]->click();
  EXPECT_EQ(browser->position, 1);
  EXPECT_EQ(f->windowTitle(), " Start");
  EXPECT_TRUE(an(0));
  EXPECT_TRUE(an(1));
  f->cmdBrowser[1]->click();
  EXPECT_EQ(browser->position, 2);
  EXPECT_TRUE(an(1)) << "a successful step forward leaves the button on";

  // Any other failure leaves the buttons as they are (forward still comes on).
  browser->nextError = platform::err::InvalidPropertyValue;
  f->cmdBrowser[0]->click();
  EXPECT_TRUE(an(0));
  browser->nextError = platform::err::InvalidPropertyValue;
  f->cmdBrowser[1]->click();
  EXPECT_TRUE(an(1));

  // A double click on the window's surface goes back without touching the buttons.
  f->cmdBrowser[1]->setEnabled(false);
  f->Form_DblClick();
  EXPECT_EQ(browser->position, 1);
  EXPECT_FALSE(an(1));
  f->Form_DblClick();
  f->Form_DblClick();  // no earlier page: nothing happens
  EXPECT_EQ(browser->position, 0);
  EXPECT_TRUE(an(0));
}

TEST_F(Webseitenfenster, StopRefreshAndTheFourPagesOneCallEach) {
  oeffnen();
  browser->requested.clear();
  f->cmdBrowser_Click(2);
  f->cmdBrowser_Click(3);
  EXPECT_EQ(browser->stops, 1);
  EXPECT_EQ(browser->refreshes, 1);
  for (int i : {4, 5, 6, 7}) f->cmdBrowser_Click(i);
  EXPECT_EQ(browser->requested,
            (QList<QUrl>{QUrl(kHerstellerHomepage), QUrl(kDownloadseite), QUrl(kJugendverband), QUrl(kSuchmaschine)}));
  // Indices outside 0 to 8 do nothing.
  f->cmdBrowser_Click(9);
  f->cmdBrowser_Click(-1);
  EXPECT_EQ(browser->requested.size(), 4);
  EXPECT_EQ(browser->stops, 1);
}

TEST_F(Webseitenfenster, EnterInTheAddressBoxOpensWhatWasTyped) {
  oeffnen();
  browser->requested.clear();
  f->txtWWW->clear();
  QTest::keyClicks(f->txtWWW, "www.dbjr.de");
  EXPECT_TRUE(browser->requested.isEmpty()) << "only Enter navigates";
  QTest::keyClick(f->txtWWW, Qt::Key_Return);
  EXPECT_EQ(browser->requested, QList<QUrl>{QUrl("http://www.dbjr.de")});
  EXPECT_EQ(f->txtWWW->text(), "www.dbjr.de") << "the key does not clear the box";

  // An empty box opens the empty page.
  f->txtWWW->clear();
  QTest::keyClick(f->txtWWW, Qt::Key_Enter);
  EXPECT_EQ(browser->requested.last(), QUrl("about:blank"));

  // A refused address stays unopened and the status line says why.
  f->txtWWW->setText("javascript:alert(1)");
  QTest::keyClick(f->txtWWW, Qt::Key_Return);
  EXPECT_EQ(browser->requested.size(), 2);
  EXPECT_EQ(f->lblWWW->text(), platform::refusedAddressText("javascript:alert(1)"));
}

TEST_F(Webseitenfenster, CloseButtonAsksUntilJaOrNein) {
  oeffnen();
  {
    ScriptedAnswers antworten;
    antworten.then(0).then(7);
    f->cmdBrowser[8]->click();
    ASSERT_EQ(antworten.asked().size(), 2) << "a box closed from its title bar asks again";
    const platform::ModalRequest& frage = antworten.asked()[0];
    EXPECT_EQ(frage.kind, "frmNachricht");
    EXPECT_EQ(frage.title, "Browser");
    EXPECT_EQ(frage.text, "Ich schließe jetzt den Browser !");
    EXPECT_EQ(frage.details.value("symbol").toInt(), 7);
    EXPECT_EQ(frage.details.value("knoepfe").toInt(), 1);
    EXPECT_EQ(frage.details.value("nummer").toInt(), 1119);
    EXPECT_EQ(frage.details.value("zusatz").toString(), "Weitere Optionen enthält der Standardbrowser !");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(GeladenesFenster("frmHomepage"), f.data());
  }
  {
    ScriptedAnswers antworten;
    antworten.then(6);
    f->BrowserSchliessen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull()) << "unloaded";
    EXPECT_EQ(GeladenesFenster("frmHomepage"), nullptr);
  }
  // Shown again: a new window, reset to its size and start page.
  oeffnen();
  EXPECT_EQ(browsers.created.size(), 2);
  EXPECT_EQ(browser->requested, QList<QUrl>{QUrl(kDownloadseite)});
  EXPECT_FALSE(an(0));
  // The close box closes without a question.
  ScriptedAnswers antworten;
  f->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(antworten.asked().isEmpty());
  EXPECT_TRUE(f.isNull());
}

TEST_F(Webseitenfenster, ResizeFitsBrowserAddressBoxAndStatusLine) {
  oeffnen();
  intRahmenBreite = intRahmenHoehe = intRahmenY = 0;
  f->resize(700, 500);
  // Frame allowances of 4, 4 and 19 pixels, in twips.
  EXPECT_EQ(intRahmenBreite, 120);
  EXPECT_EQ(intRahmenHoehe, 405);
  EXPECT_EQ(intRahmenY, 60);
  const QRect browserPlatz = twipsRect(30, 570, 700 * 15 - 60, 500 * 15 - 60 - 870);
  EXPECT_EQ(f->broBrowser->geometry(), browserPlatz);
  EXPECT_EQ(f->txtWWW->width(), twipsToPixels(700 * 15 - 60 - 5310 - 120));
  EXPECT_EQ(f->txtWWW->geometry().left(), twipsToPixels(5460));
  EXPECT_EQ(f->lblWWW->width(), browserPlatz.width());
  EXPECT_EQ(f->lblWWW->y(), twipsToPixels((500 + 27) * 15 - 60 - 750));
  EXPECT_EQ(f->lblWWW->x(), twipsToPixels(30));

  // Minimised: the controls stay; restored: they fit again.
  f->setWindowState(Qt::WindowMinimized);
  f->resize(640, 420);
  f->Form_Resize();
  EXPECT_EQ(f->broBrowser->geometry(), browserPlatz);
  f->setWindowState(Qt::WindowNoState);
  f->Form_Resize();
  EXPECT_EQ(f->broBrowser->geometry(), twipsRect(30, 570, 640 * 15 - 60, 420 * 15 - 60 - 870));

  // Too small: what cannot be sized is left as it was, nothing fails.
  const QRect vorher = f->broBrowser->geometry();
  f->resize(60, 40);
  EXPECT_EQ(f->broBrowser->geometry(), vorher);
}

// The addresses the control opens and those it refuses.
TEST(Browseradressen, OnlyWebPagesFilesAndTheEmptyPageAreOpened) {
  const struct {
    const char* eingabe;
    const char* url;  // "" for refused
  } faelle[] = {
      {"https://www.dbjr.de/", "https://www.dbjr.de/"},
      {"HTTP://Example.org/a?b=1#c", "http://example.org/a?b=1#c"},
      {"www.dbjr.de", "http://www.dbjr.de"},
      {"  duckduckgo.com  ", "http://duckduckgo.com"},
      {"", "about:blank"},
      {"   ", "about:blank"},
      {"about:blank", "about:blank"},
      {"file:///tmp/tumbolin-fehlt/a%20b.pdf", "file:///tmp/tumbolin-fehlt/a%20b.pdf"},
      {"/tmp/tumbolin-fehlt/x.pdf", "file:///tmp/tumbolin-fehlt/x.pdf"},
      {"javascript:alert(1)", ""},
      {"data:text/html,<b>x</b>", ""},
      {"ftp://example.org/", ""},
      {"chrome://settings", ""},
      {"view-source:https://www.dbjr.de/", ""},
      {"mailto:a@b.de", ""},
      {"about:config", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.eingabe);
    EXPECT_EQ(platform::browserUrl(QString::fromUtf8(f.eingabe)), QUrl(QString::fromUtf8(f.url)));
  }

  // A file link to an existing file is that file, whatever its name holds.
  QTemporaryDir ordner;
  const QString pfad = ordner.path() + "/Mein Ordner #2/Hilfe/Tumbolin 100%.pdf";
  QDir().mkpath(ordner.path() + "/Mein Ordner #2/Hilfe");
  QFile datei(pfad);
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  datei.close();
  EXPECT_EQ(platform::browserUrl("file://" + pfad), QUrl::fromLocalFile(pfad));
  EXPECT_EQ(platform::browserUrl("file://" + pfad).toLocalFile(), pfad);
}

TEST(Browseradressen, LocationNameIsTheTitleElseTheFileName) {
  EXPECT_EQ(platform::locationNameOf(QUrl("file:///a/Hilfe/Tumbolinlayout.pdf"), ""), "Tumbolinlayout.pdf");
  EXPECT_EQ(platform::locationNameOf(QUrl("file:///a/Hilfe/Tumbolinlayout.pdf"), "Kartenlayout"), "Kartenlayout");
  EXPECT_EQ(platform::locationNameOf(QUrl("https://www.dbjr.de/"), ""), "https://www.dbjr.de/");
  EXPECT_EQ(platform::locationNameOf(QUrl(), ""), "");
}

// A PDF document opens fitted to the control's width; other addresses and
// a document with a place of its own stay as they are.
TEST(Browseradressen, PdfDocumentsOpenFittedToTheWidth) {
  const struct {
    QUrl url;
    QString fragment;  // after opening
  } faelle[] = {
      {QUrl::fromLocalFile("/p/Hilfe/Tumbolinprogramm.pdf"), "view=FitH"},
      {QUrl::fromLocalFile("/p/Hilfe/ANLEITUNG.PDF"), "view=FitH"},
      {QUrl::fromLocalFile("/p/Mein Ordner #2/Tumbolin 100%.pdf"), "view=FitH"},
      {QUrl("https://example.org/regeln.pdf"), "view=FitH"},
      {QUrl("https://example.org/regeln.pdf#page=3"), "page=3"},
      {QUrl::fromLocalFile("/p/seite.html"), ""},
      {QUrl("https://www.dbjr.de/"), ""},
      {QUrl("about:blank"), ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.url.toString().toStdString());
    const QUrl lesbar = platform::readableDocumentUrl(f.url);
    EXPECT_EQ(lesbar.fragment(), f.fragment);
    EXPECT_EQ(lesbar.adjusted(QUrl::RemoveFragment), f.url.adjusted(QUrl::RemoveFragment));
    if (f.url.isLocalFile()) {
      EXPECT_EQ(lesbar.toLocalFile(), f.url.toLocalFile());
    }
    // what the control reports is the address it was given
    EXPECT_EQ(platform::shownDocumentUrl(lesbar), f.url);
  }
  EXPECT_EQ(platform::shownDocumentTitle("Tumbolinprogramm.pdf#view=FitH"), "Tumbolinprogramm.pdf");
  EXPECT_EQ(platform::shownDocumentTitle("Anleitung Tumbolinkartenprogramm"), "Anleitung Tumbolinkartenprogramm");
}
