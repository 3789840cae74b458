#include "platform/webbrowser.h"

#include "platform/vberror.h"

#include <QFileInfo>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <utility>

namespace platform {

namespace {

std::function<WebBrowser*(QWidget*)>& factory() {
  static std::function<WebBrowser*(QWidget*)> f;
  return f;
}

// A view that opens links meant for a new window in itself: the web page
// window has no second window to offer.
class EinFensterAnsicht : public QWebEngineView {
 public:
  using QWebEngineView::QWebEngineView;

 protected:
  QWebEngineView* createWindow(QWebEnginePage::WebWindowType) override { return this; }
};

// The engine's PDF viewer opens with its pane of page pictures beside the
// page unless its own storage says the pane was closed: a script of the
// profile, which also runs in the viewer's frame, says so before the viewer
// starts.
void OhneSeitenleiste(QWebEngineProfile* profil) {
  const QString name = QStringLiteral("Tumbolin: PDF ohne Seitenleiste");
  if (!profil || !profil->scripts()->find(name).isEmpty()) return;
  QWebEngineScript skript;
  skript.setName(name);
  skript.setInjectionPoint(QWebEngineScript::DocumentCreation);
  skript.setRunsOnSubFrames(true);
  skript.setWorldId(QWebEngineScript::MainWorld);
  skript.setSourceCode(QStringLiteral(
      "if (location.protocol === 'chrome-extension:') {"
      "  try { localStorage.setItem('sidenavCollapsed', '1'); } catch (e) {}"
      "}"));
  profil->scripts()->insert(skript);
}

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
  if (url.hasFragment() || !istPdf(url)) return url;
  QUrl lesbar = url;
  lesbar.setFragment(kBreite);
  return lesbar;
}

QUrl shownDocumentUrl(const QUrl& url) {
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
  if (!ziel.isValid()) {
    emit StatusTextChange(refusedAddressText(url));
    return;
  }
  open(ziel);
}

void WebBrowser::Navigate2(const QString& url) { Navigate(url); }

WebBrowser* createWebBrowser(QWidget* parent) {
  if (factory()) return factory()(parent);
  return new EngineWebBrowser(parent);
}

// --- The real control -----------------------------------------------------------

EngineWebBrowser::EngineWebBrowser(QWidget* parent) : WebBrowser(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new EinFensterAnsicht(this);
  layout->addWidget(view_);
  QWebEngineSettings* s = view_->settings();
  s->setAttribute(QWebEngineSettings::PluginsEnabled, true);
  s->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
  OhneSeitenleiste(view_->page()->profile());

  connect(view_, &QWebEngineView::urlChanged, this,
          [this](const QUrl& u) { emit NavigateComplete2(shownDocumentUrl(u).toString()); });
  connect(view_, &QWebEngineView::titleChanged, this,
          [this](const QString& t) { emit TitleChange(shownDocumentTitle(t)); });
  connect(view_, &QWebEngineView::loadStarted, this,
          [this] { emit StatusTextChange(QStringLiteral("Seite wird geladen ...")); });
  connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
    emit StatusTextChange(ok ? QStringLiteral("Fertig") : QStringLiteral("Die Seite konnte nicht geladen werden."));
    emit DownloadComplete();
  });
  connect(view_->page(), &QWebEnginePage::linkHovered, this,
          [this](const QString& link) { emit StatusTextChange(link); });
}

void EngineWebBrowser::GoBack() {
  if (!view_->history()->canGoBack()) keineSeite("GoBack");
  view_->back();
}

void EngineWebBrowser::GoForward() {
  if (!view_->history()->canGoForward()) keineSeite("GoForward");
  view_->forward();
}

void EngineWebBrowser::Stop() { view_->stop(); }
void EngineWebBrowser::Refresh() { view_->reload(); }
QString EngineWebBrowser::LocationName() const {
  return locationNameOf(shownDocumentUrl(view_->url()), shownDocumentTitle(view_->title()));
}
QString EngineWebBrowser::LocationURL() const { return shownDocumentUrl(view_->url()).toString(); }
void EngineWebBrowser::open(const QUrl& url) { view_->setUrl(readableDocumentUrl(url)); }

// --- The scripted control ---------------------------------------------------------

ScriptedWebBrowser::ScriptedWebBrowser(QWidget* parent) : WebBrowser(parent) {}

void ScriptedWebBrowser::open(const QUrl& url) {
  requested.append(url);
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
  if (nextError != 0) raiseError(std::exchange(nextError, 0));
  if (position <= 0) keineSeite("GoBack");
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
  factory() = [this](QWidget* parent) {
    auto* b = new ScriptedWebBrowser(parent);
    created.append(b);
    return static_cast<WebBrowser*>(b);
  };
}

ScriptedWebBrowsers::~ScriptedWebBrowsers() { factory() = previous_; }

}  // namespace platform
