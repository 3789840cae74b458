/*
 * Turns address texts into URLs the browser control accepts and provides three controls behind
 * WebBrowser: one on a web engine view, a notice for when the engine cannot be loaded, and a
 * scripted one for tests. createWebBrowser picks among them through a process-wide factory slot
 * that a ScriptedWebBrowsers object fills while it lives. A PDF address gets a width-fitting
 * fragment on its way into the engine, and each address and title reported back loses that
 * fragment again.
 */
#include "platform/webbrowser.h"

#include "platform/vberror.h"
#include "platform/webengine.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

namespace platform {

namespace {

std::function<WebBrowser*(QWidget*)>& factory() {
  // This slot is empty unless a ScriptedWebBrowsers object has installed its maker.
  static std::function<WebBrowser*(QWidget*)> f;
  return f;
}

// errorText has no entry for err::BrowserFailed, so this German detail becomes the error's
// description. Callers rely on this function not returning, which skips the move.
[[noreturn]] void keineSeite(const char* methode) {
  raiseError(err::BrowserFailed, QStringLiteral("Methode '%1' fehlgeschlagen: keine Seite in dieser Richtung")
                                     .arg(QLatin1String(methode)));
}

}  // namespace

QUrl browserUrl(const QString& address) {
  const QString text = address.trimmed();
  if (text.isEmpty()) return QUrl(QStringLiteral("about:blank"));
  QUrl url;
  // "file://" followed by the path of an existing file or folder is taken
  // as that path, whatever characters it holds ("#", "%", blanks).
  if (text.startsWith(QLatin1String("file://"), Qt::CaseInsensitive)) {
    const QString pfad = text.mid(7);
    if (!pfad.isEmpty() && QFileInfo::exists(pfad)) url = QUrl::fromLocalFile(pfad);
  }
  if (!url.isValid()) url = QUrl::fromUserInput(text);
  if (!url.isValid()) return {};
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("file"))
    return url;
  // Apart from the three schemes, only the exact about:blank page passes.
  if (url == QUrl(QStringLiteral("about:blank"))) return url;
  return {};
}

QString refusedAddressText(const QString& address) {
  return QStringLiteral("Diese Adresse öffnet der Browser nicht (nur http, https und Dateien): ") + address;
}

QString locationNameOf(const QUrl& url, const QString& title) {
  if (!title.trimmed().isEmpty()) return title;
  if (url.isEmpty()) return {};
  const QString datei = url.fileName();
  return datei.isEmpty() ? url.toString() : datei;
}

namespace {
const QString kBreite = QStringLiteral("view=FitH");
bool istPdf(const QUrl& url) { return url.path().endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive); }
}  // namespace

QUrl readableDocumentUrl(const QUrl& url) {
  // A fragment that is already there, such as "#page=3", is left alone.
  if (url.hasFragment() || !istPdf(url)) return url;
  QUrl lesbar = url;
  lesbar.setFragment(kBreite);
  return lesbar;
}

QUrl shownDocumentUrl(const QUrl& url) {
  // Only the exact fragment that readableDocumentUrl adds is removed, so a fragment of the
  // caller's own is still reported.
  if (!istPdf(url) || url.fragment() != kBreite) return url;
  return url.adjusted(QUrl::RemoveFragment);
}

QString shownDocumentTitle(const QString& title) {
  const QString anhang = QLatin1Char('#') + kBreite;
  return title.endsWith(anhang) ? title.chopped(anhang.size()) : title;
}

WebBrowser::WebBrowser(QWidget* parent) : QWidget(parent) {}

void WebBrowser::Navigate(const QString& url) {
  const QUrl ziel = browserUrl(url);
  // A refused address never reaches open(), so the page and the history stay as they were.
  if (!ziel.isValid()) {
    emit StatusTextChange(refusedAddressText(url));
    return;
  }
  open(ziel);
}

void WebBrowser::Navigate2(const QString& url) { Navigate(url); }

namespace {

// The control without the web engine module: it says so and opens nothing.
class OhneBrowser : public WebBrowser {
 public:
  OhneBrowser(const QString& grund, QWidget* parent) : WebBrowser(parent), text_(webBrowserMissingText(grund)) {
    auto* layout = new QVBoxLayout(this);
    // The notice uses CR LF line breaks; the label gets LF alone.
    auto* label = new QLabel(QString(text_).remove(QLatin1Char('\r')), this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
  }
  void GoBack() override { keineSeite("GoBack"); }
  void GoForward() override { keineSeite("GoForward"); }
  void Stop() override {}
  void Refresh() override {}
  QString LocationName() const override { return {}; }
  QString LocationURL() const override { return {}; }

 protected:
  void open(const QUrl&) override { emit StatusTextChange(text_); }

 private:
  QString text_;
};

}  // namespace

WebBrowser* createWebBrowser(QWidget* parent) {
  if (factory()) return factory()(parent);
  QString grund;
  if (WebEngine* engine = webEngine(&grund)) return new EngineWebBrowser(*engine, parent);
  return new OhneBrowser(grund, parent);
}

// With a factory installed, webEngine is not asked and *reason stays untouched.
bool webBrowserAvailable(QString* reason) { return factory() || webEngine(reason); }

QString webBrowserMissingText(const QString& reason) {
  return QStringLiteral("Den Browser des Programms kann ich nicht starten:\r\n") + webEngineModulePath() +
         QStringLiteral("\r\n") + reason;
}

// --- The real control -----------------------------------------------------------

EngineWebBrowser::EngineWebBrowser(WebEngine& engine, QWidget* parent) : WebBrowser(parent) {
  WebViewEvents e;
  e.urlChanged = [this](const QUrl& u) { emit NavigateComplete2(shownDocumentUrl(u).toString()); };
  e.titleChanged = [this](const QString& t) { emit TitleChange(shownDocumentTitle(t)); };
  e.loadStarted = [this] { emit StatusTextChange(QStringLiteral("Seite wird geladen ...")); };
  e.loadFinished = [this](bool ok) {
    emit StatusTextChange(ok ? QStringLiteral("Fertig") : QStringLiteral("Die Seite konnte nicht geladen werden."));
    // DownloadComplete follows a failed load too, after the failure status.
    emit DownloadComplete();
  };
  e.linkHovered = [this](const QString& link) { emit StatusTextChange(link); };
  view_ = engine.createView(this, std::move(e));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_->widget());
}

EngineWebBrowser::~EngineWebBrowser() { delete view_->widget(); }

void EngineWebBrowser::GoBack() {
  // keineSeite does not return, so goBack runs only when there is a page behind.
  if (!view_->hasBack()) keineSeite("GoBack");
  view_->goBack();
}

void EngineWebBrowser::GoForward() {
  if (!view_->hasForward()) keineSeite("GoForward");
  view_->goForward();
}

void EngineWebBrowser::Stop() { view_->stopLoading(); }
void EngineWebBrowser::Refresh() { view_->reloadPage(); }
QString EngineWebBrowser::LocationName() const {
  return locationNameOf(shownDocumentUrl(view_->address()), shownDocumentTitle(view_->pageTitle()));
}
QString EngineWebBrowser::LocationURL() const { return shownDocumentUrl(view_->address()).toString(); }
void EngineWebBrowser::open(const QUrl& url) { view_->open(readableDocumentUrl(url)); }

// --- The scripted control ---------------------------------------------------------

ScriptedWebBrowser::ScriptedWebBrowser(QWidget* parent) : WebBrowser(parent) {}

void ScriptedWebBrowser::open(const QUrl& url) {
  requested.append(url);
  // A second open before finish replaces the pending address, and only the last one can complete.
  pending_ = url;
}

void ScriptedWebBrowser::finish(const QString& title) {
  if (!pending_.isValid()) return;
  const QUrl url = pending_;
  pending_ = QUrl();
  while (history.size() > position + 1) history.removeLast();
  history.append({url, title});
  show(static_cast<int>(history.size()) - 1);
}

void ScriptedWebBrowser::show(int index) {
  position = index;
  const Page& seite = history[index];
  emit NavigateComplete2(seite.url.toString());
  if (!seite.title.isEmpty()) emit TitleChange(seite.title);
  emit DownloadComplete();
}

void ScriptedWebBrowser::GoBack() {
  // std::exchange resets nextError before raising, so the injected error fires once and the
  // position stays put.
  if (nextError != 0) raiseError(std::exchange(nextError, 0));
  if (position <= 0) keineSeite("GoBack");
  // Moving cancels an unfinished navigation, so a later finish() does nothing.
  pending_ = QUrl();
  show(position - 1);
}

void ScriptedWebBrowser::GoForward() {
  if (nextError != 0) raiseError(std::exchange(nextError, 0));
  if (position + 1 >= history.size()) keineSeite("GoForward");
  pending_ = QUrl();
  show(position + 1);
}

void ScriptedWebBrowser::Stop() {
  ++stops;
  pending_ = QUrl();
}

void ScriptedWebBrowser::Refresh() { ++refreshes; }

QString ScriptedWebBrowser::LocationName() const {
  if (position < 0) return {};
  return locationNameOf(history[position].url, history[position].title);
}

QString ScriptedWebBrowser::LocationURL() const { return position < 0 ? QString() : history[position].url.toString(); }

ScriptedWebBrowsers::ScriptedWebBrowsers() : previous_(factory()) {
  // The lambda captures this. The destructor puts back the saved factory, so objects destroyed in
  // reverse order of creation each restore the one before.
  factory() = [this](QWidget* parent) {
    auto* b = new ScriptedWebBrowser(parent);
    created.append(b);
    return static_cast<WebBrowser*>(b);
  };
}

ScriptedWebBrowsers::~ScriptedWebBrowsers() { factory() = previous_; }

}  // namespace platform
