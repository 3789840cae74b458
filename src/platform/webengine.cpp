#include "platform/webengine.h"

#include "platform/paths.h"

#include <QFileInfo>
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

// The share context, made when the engine first comes, not at the start:
// it loads the system's OpenGL, tens of MB. The engine wants one in any
// case; where it cannot be created (no OpenGL) the engine draws without.
void TeilenOpenGL() {
  if (QOpenGLContext::globalShareContext()) return;
  auto* kontext = new QOpenGLContext;
  kontext->create();
  qt_gl_set_global_share_context(kontext);
}

}  // namespace

void prepareWebEngine() {
  if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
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
