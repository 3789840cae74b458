#pragma once
// The web engine (Qt WebEngine) lives in a module of its own beside the
// program, loaded when the first browser control is made: the help viewer
// or the web page window opens. The program starts without it, so its start
// and its memory stay those of a plain widgets program.
//
// The module and the program share nothing but this header: the module
// makes views that report through plain callbacks, and the program's
// browser control (webbrowser.h) builds on them.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtPlugin>
#include <functional>

class QWidget;

namespace platform {

// What a view reports.
struct WebViewEvents {
  std::function<void(const QUrl&)> urlChanged;
  std::function<void(const QString&)> titleChanged;
  std::function<void()> loadStarted;
  std::function<void(bool ok)> loadFinished;
  std::function<void(const QString&)> linkHovered;
};

// One view of the engine: a widget of the module, deleted with its parent.
class WebView {
 public:
  virtual ~WebView() = default;
  virtual QWidget* widget() = 0;
  virtual void open(const QUrl& url) = 0;
  virtual QUrl address() const = 0;
  virtual QString pageTitle() const = 0;
  virtual bool hasBack() const = 0;
  virtual bool hasForward() const = 0;
  virtual void goBack() = 0;
  virtual void goForward() = 0;
  virtual void stopLoading() = 0;
  virtual void reloadPage() = 0;
};

// The module's interface. Its views show PDF documents in the engine's PDF
// viewer (without its pane of page pictures) and open links meant for a
// new window in themselves. They draw in software: a window they open in
// keeps its native window and its state, the main window too.
class WebEngine {
 public:
  virtual ~WebEngine() = default;
  virtual WebView* createView(QWidget* parent, WebViewEvents events) = 0;
};

// The environment variable that lets the web engine's own log through to
// the terminal (any value but empty): for developers.
inline constexpr char kWebEngineLogVariable[] = "TUMBOLIN_WEBENGINE_LOG";

// Before the application object is made: what the engine needs then, as it
// may be loaded later (run by root, the engine's sandbox off, which it
// would refuse to start with), and its log kept quiet unless
// TUMBOLIN_WEBENGINE_LOG is set. Flags the caller gave the engine in
// QTWEBENGINE_CHROMIUM_FLAGS stay. The OpenGL share context that Qt
// WebEngine looks for is made when the module loads, not at the start.
void prepareWebEngine();

// The engine's flags: those given (QTWEBENGINE_CHROMIUM_FLAGS), each kept
// as given, and what the program adds where the caller set no value of
// its own: --no-sandbox when run by root, --log-level=3 (fatal errors only)
// unless the engine's log is asked for.
QByteArray webEngineFlags(const QByteArray& given, bool root, bool log);

// The module's file in the program folder.
QString webEngineModulePath();

// The module, loaded on the first call; nullptr when it is missing or
// cannot be loaded, with the reason in *reason.
WebEngine* webEngine(QString* reason = nullptr);

}  // namespace platform

#define TUMBOLIN_WEBENGINE_IID "de.tumbolin.WebEngine/1"
Q_DECLARE_INTERFACE(platform::WebEngine, TUMBOLIN_WEBENGINE_IID)
