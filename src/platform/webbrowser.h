#pragma once
// The web browser control that the help viewer and the web page window
// embed: it opens an address in the background and reports through its
// events what it reached, what its status line should say, the title of
// the page and the end of a download.
//
// In the running program the control is a view of the web engine module
// (webengine.h: Qt WebEngine with its PDF viewer switched on, so that the
// manuals show inside it, fitted to the width and without the viewer's
// pane of page pictures), loaded when the first control is made; in
// tests a ScriptedWebBrowsers object makes every new control a scripted
// one, which only records what it is asked and completes a navigation
// when the test says so. No test reaches a network.
//
// Addresses: the control opens http, https and file addresses, and an
// empty address as the empty page "about:blank". A text without a scheme
// is completed as a browser's address bar does ("www.dbjr.de" becomes
// "http://www.dbjr.de", "/tmp/x.pdf" the local file). Any other scheme
// ("javascript:", "data:", "ftp:", ...) is refused: the control stays on
// its page and reports the refusal as its status text.

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

namespace platform {

class WebEngine;
class WebView;

namespace err {
// The browser control's unspecified failure (E_FAIL), raised by GoBack and
// GoForward when there is no page in that direction.
inline constexpr int BrowserFailed = -2147467259;
}  // namespace err

// The URL the control makes of an address text; an empty (invalid) URL
// when it refuses the address.
QUrl browserUrl(const QString& address);

// The status text that reports a refused address.
QString refusedAddressText(const QString& address);

// The name of a document as LocationName reports it: its title, else the
// file name of its address, else the address itself.
QString locationNameOf(const QUrl& url, const QString& title);

// The address the real control opens for a URL: a PDF document (a name
// ending in ".pdf") without a fragment of its own is asked to open fitted
// to the control's width ("#view=FitH"), readable in a window of half the
// screen's width; every other URL stays as it is.
QUrl readableDocumentUrl(const QUrl& url);
// What the control reports of such an address and of a title the engine
// makes of it: without the fragment it added.
QUrl shownDocumentUrl(const QUrl& url);
QString shownDocumentTitle(const QString& title);

class WebBrowser : public QWidget {
  Q_OBJECT
 public:
  explicit WebBrowser(QWidget* parent = nullptr);

  // Opens the address (see the rules above) in the background; the events
  // report the progress. A refused address changes nothing but the status
  // text.
  void Navigate(const QString& url);
  // The same; the original control took more kinds of targets here.
  void Navigate2(const QString& url);
  // One page back or forward in the history; with no page in that
  // direction they raise run-time error err::BrowserFailed.
  virtual void GoBack() = 0;
  virtual void GoForward() = 0;
  virtual void Stop() = 0;
  virtual void Refresh() = 0;
  // The name and the address of the document shown ("" before the first).
  virtual QString LocationName() const = 0;
  virtual QString LocationURL() const = 0;

 signals:
  // The control has reached an address (the document begins to load).
  void NavigateComplete2(const QString& url);
  void StatusTextChange(const QString& text);
  void TitleChange(const QString& text);
  // A download (a page, a document) has ended, with or without success.
  void DownloadComplete();

 protected:
  // Opens an address that the rules have let through.
  virtual void open(const QUrl& url) = 0;
};

// A new browser control inside parent: the scripted one while a
// ScriptedWebBrowsers object lives, else the real one. Without the web
// engine module the control only says so in German (see
// webBrowserAvailable).
WebBrowser* createWebBrowser(QWidget* parent);

// Whether createWebBrowser makes a working control: the scripted one, or
// the real one with the web engine module loaded. Else false, with the
// reason in *reason.
bool webBrowserAvailable(QString* reason = nullptr);
// The German notice of a missing control, with the reason.
QString webBrowserMissingText(const QString& reason);

// The real control, on a view of the web engine module that fills it.
class EngineWebBrowser : public WebBrowser {
  Q_OBJECT
 public:
  EngineWebBrowser(WebEngine& engine, QWidget* parent = nullptr);
  // The view goes first, so that it reports nothing to a control half gone.
  ~EngineWebBrowser() override;

  void GoBack() override;
  void GoForward() override;
  void Stop() override;
  void Refresh() override;
  QString LocationName() const override;
  QString LocationURL() const override;

 protected:
  void open(const QUrl& url) override;

 private:
  WebView* view_ = nullptr;
};

// A control for tests: a history of pages, the addresses it was asked to
// open, and navigations that complete only when the test calls finish().
class ScriptedWebBrowser : public WebBrowser {
  Q_OBJECT
 public:
  explicit ScriptedWebBrowser(QWidget* parent = nullptr);

  struct Page {
    QUrl url;
    QString title;
  };

  // Every address opened, in order (refused ones are not listed).
  QList<QUrl> requested;
  int stops = 0;
  int refreshes = 0;
  // The pages visited and the one shown (-1 before the first).
  QList<Page> history;
  int position = -1;
  // When set, the next GoBack or GoForward raises this error number
  // instead of moving (once).
  int nextError = 0;

  // The address opened last and not completed yet.
  bool pending() const { return pending_.isValid(); }
  // Completes the pending navigation as the real control does: the page
  // replaces every page after the current one in the history, then
  // NavigateComplete2, TitleChange (when the title is not empty) and
  // DownloadComplete follow. Without a pending navigation it does nothing.
  void finish(const QString& title = {});

  // Back and forward move at once and report the page reached.
  void GoBack() override;
  void GoForward() override;
  void Stop() override;
  void Refresh() override;
  QString LocationName() const override;
  QString LocationURL() const override;

 protected:
  void open(const QUrl& url) override;

 private:
  void show(int index);
  QUrl pending_;
};

// While it lives, every new browser control is a ScriptedWebBrowser; the
// controls it made are listed in order.
class ScriptedWebBrowsers {
 public:
  ScriptedWebBrowsers();
  ~ScriptedWebBrowsers();
  ScriptedWebBrowsers(const ScriptedWebBrowsers&) = delete;
  ScriptedWebBrowsers& operator=(const ScriptedWebBrowsers&) = delete;

  QList<QPointer<ScriptedWebBrowser>> created;
  // The control made last (nullptr when none or when it is gone).
  ScriptedWebBrowser* last() const { return created.isEmpty() ? nullptr : created.last().data(); }

 private:
  std::function<WebBrowser*(QWidget*)> previous_;
};

}  // namespace platform
