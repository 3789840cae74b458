#include "platform/webengine.h"

#include "platform/paths.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <unistd.h>

QT_BEGIN_NAMESPACE
// Qt's global share context, which the engine draws through; Qt makes it
// at the start only when asked (Qt::AA_ShareOpenGLContexts).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace platform {

namespace {

// The share context, made when the engine first comes, not at the start,
// where it would load the system's OpenGL. The engine's views draw in
// software, but Qt WebEngine, loaded after the application has started,
// looks for one all the same and warns without it; by then it has loaded
// the system's OpenGL itself, and the context adds little. Where it cannot
// be created (no OpenGL) the engine draws all the same.
void TeilenOpenGL() {
  if (QOpenGLContext::globalShareContext()) return;
  auto* kontext = new QOpenGLContext;
  kontext->create();
  qt_gl_set_global_share_context(kontext);
}

}  // namespace

QByteArray webEngineFlags(const QByteArray& given, bool root, bool log) {
  QByteArray flags = given.trimmed();
  const auto dazu = [&flags](const QByteArray& flag) {
    const qsizetype gleich = flag.indexOf('=');
    const QByteArray name = gleich < 0 ? flag : flag.left(gleich + 1);
    if (flags.contains(name)) return;  // as the caller set it
    if (!flags.isEmpty()) flags += ' ';
    flags += flag;
  };
  if (root) dazu("--no-sandbox");
  if (!log) dazu("--log-level=3");
  return flags;
}

void prepareWebEngine() {
  // The engine's own log (its report of the graphics it found, its
  // messages at the level of errors and below, the pages' script console)
  // stays off the terminal unless a developer asks for it; the program's
  // warnings still show.
  const bool log = !qEnvironmentVariableIsEmpty(kWebEngineLogVariable);
  const QByteArray flags = webEngineFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), geteuid() == 0, log);
  if (!flags.isEmpty()) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
  if (!log) QLoggingCategory::setFilterRules(QStringLiteral("qt.webengine*=false\njs=false"));
}

QString webEngineModulePath() { return joinPath(programFolder(), QStringLiteral(TUMBOLIN_WEBENGINE_MODULE)); }

WebEngine* webEngine(QString* reason) {
  const QString pfad = webEngineModulePath();
  if (!QFileInfo::exists(pfad)) {
    if (reason) *reason = QStringLiteral("Die Datei ist nicht vorhanden.");
    return nullptr;
  }
  // A module loaded once stays loaded: every later loader of the same file
  // gets the same instance.
  QPluginLoader lader(pfad);
  if (!lader.isLoaded()) TeilenOpenGL();
  auto* engine = qobject_cast<WebEngine*>(lader.instance());
  // The loader's reason names the module by its path, which the notice
  // shows already: the file name is enough there.
  if (!engine && reason)
    *reason = QStringLiteral("Die Datei lässt sich nicht laden: ") +
              lader.errorString().replace(pfad, QFileInfo(pfad).fileName());
  return engine;
}

}  // namespace platform
