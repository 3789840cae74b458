// The web engine module (tumbolin-webengine.so in the program folder): the
// views of Qt WebEngine behind the program's browser control, loaded only
// when the help viewer or the web page window first opens. It needs
// nothing of the program but platform/webengine.h.

#include "platform/webengine.h"

#include <QObject>
#include <QQuickWindow>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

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

// A view with the PDF viewer on, which opens links meant for a new window
// in itself: the web page window has no second window to offer.
class Ansicht : public QWebEngineView, public platform::WebView {
 public:
  Ansicht(QWidget* parent, const platform::WebViewEvents& e) : QWebEngineView(parent) {
    QWebEngineSettings* s = settings();
    s->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
    OhneSeitenleiste(page()->profile());
    // The view itself is the receiver: nothing is reported once it is gone.
    if (e.urlChanged) connect(this, &QWebEngineView::urlChanged, this, e.urlChanged);
    if (e.titleChanged) connect(this, &QWebEngineView::titleChanged, this, e.titleChanged);
    if (e.loadStarted) connect(this, &QWebEngineView::loadStarted, this, e.loadStarted);
    if (e.loadFinished) connect(this, &QWebEngineView::loadFinished, this, e.loadFinished);
    if (e.linkHovered) connect(page(), &QWebEnginePage::linkHovered, this, e.linkHovered);
  }

  QWidget* widget() override { return this; }
  void open(const QUrl& url) override { setUrl(url); }
  QUrl address() const override { return url(); }
  QString pageTitle() const override { return title(); }
  bool hasBack() const override { return history()->canGoBack(); }
  bool hasForward() const override { return history()->canGoForward(); }
  void goBack() override { back(); }
  void goForward() override { forward(); }
  void stopLoading() override { stop(); }
  void reloadPage() override { reload(); }

 protected:
  QWebEngineView* createWindow(QWebEnginePage::WebWindowType) override { return this; }
};

}  // namespace

class TumbolinWebEngine : public QObject, public platform::WebEngine {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID TUMBOLIN_WEBENGINE_IID)
  Q_INTERFACES(platform::WebEngine)

 public:
  // The views draw with Qt Quick's software renderer, chosen here, before
  // the first view. A view that draws through OpenGL is a texture that the
  // window it lies in composes, and Qt makes that window anew for OpenGL
  // the first time such a view enters it: the main window, with the help
  // viewer inside, got a new native window and lost its maximized state.
  // In software a view paints like any other widget, into its window's
  // image, above and below the other child windows as they lie, and the
  // engine draws and composes its pages without OpenGL.
  TumbolinWebEngine() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

  platform::WebView* createView(QWidget* parent, platform::WebViewEvents events) override {
    return new Ansicht(parent, events);
  }
};

#include "webenginemodule.moc"
