#include "platform/desktop.h"
#include "platform/programstart.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {
// Started detached, as Qt's desktop services start it, but with the
// user's environment, looked for along the user's PATH: a mail program or
// browser started while the program runs has nothing of what the program
// put into its own environment (the web engine's flags).
class DesktopOpener : public UrlOpener {
 public:
  bool open(const QUrl& url) override {
    const QProcessEnvironment environment = usersEnvironment();
    QStringList command = desktopOpener(url, environment);
    if (command.isEmpty()) {
      qWarning("No program found to open '%s'", qPrintable(url.toString()));
      return false;
    }
    QProcess opener;
    opener.setProgram(command.takeFirst());
    opener.setArguments(command << QString::fromLatin1(url.toEncoded()));
    opener.setProcessEnvironment(environment);
    return opener.startDetached();
  }
};

UrlOpener*& installed() {
  static UrlOpener* opener = nullptr;
  return opener;
}

int& pointer() {
  static int p = vbDefault;
  return p;
}
}  // namespace

UrlOpener& urlOpener() {
  if (installed()) return *installed();
  static DesktopOpener desktop;
  return desktop;
}

void setUrlOpener(UrlOpener* opener) { installed() = opener; }

QUrl linkToUrl(const QString& link) {
  // Percent-encode only what a URL cannot hold as it stands; characters
  // with a meaning in the link ("&", "?", "=", "%") keep it.
  QByteArray encoded;
  const QByteArray utf8 = link.toUtf8();
  for (unsigned char c : utf8) {
    if (c <= 0x20 || c >= 0x7F || c == '"' || c == '<' || c == '>' || c == '\\' || c == '^' || c == '`' ||
        c == '{' || c == '|' || c == '}') {
      encoded += '%';
      encoded += QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
    } else {
      encoded += static_cast<char>(c);
    }
  }
  return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

QStringList desktopOpener(const QUrl& url, const QProcessEnvironment& environment) {
  const QStringList path = environment.value(QStringLiteral("PATH")).split(QDir::listSeparator(), Qt::SkipEmptyParts);
  QList<QStringList> candidates = {{QStringLiteral("xdg-open")}};
  // A mail link or a file goes to the desktop's opener of documents, any
  // other link to its web browser.
  if (url.scheme() != QLatin1String("mailto") && !url.isLocalFile()) {
    const QString browser = environment.value(QStringLiteral("DEFAULT_BROWSER"));
    candidates.append({browser.isEmpty() ? environment.value(QStringLiteral("BROWSER")) : browser});
  }
  QString desktop = environment.value(QStringLiteral("XDG_CURRENT_DESKTOP")).toUpper();
  if (desktop.isEmpty() && !environment.value(QStringLiteral("KDE_FULL_SESSION")).isEmpty())
    desktop = QStringLiteral("KDE");
  if (desktop.isEmpty() && !environment.value(QStringLiteral("GNOME_DESKTOP_SESSION_ID")).isEmpty())
    desktop = QStringLiteral("GNOME");
  if (desktop == QLatin1String("KDE"))
    candidates.append({{QStringLiteral("kde-open5")}, {QStringLiteral("kfmclient"), QStringLiteral("exec")}});
  else if (desktop == QLatin1String("GNOME"))
    candidates.append({QStringLiteral("gnome-open")});
  for (const char* browser : {"google-chrome", "firefox", "mozilla", "opera"})
    candidates.append({QString::fromLatin1(browser)});
  for (QStringList& candidate : candidates) {
    const QString& name = candidate.first();
    if (name.isEmpty() || (path.isEmpty() && !QDir::isAbsolutePath(name))) continue;
    const QString program = QStandardPaths::findExecutable(name, path);
    if (program.isEmpty()) continue;
    candidate.first() = program;
    return candidate;
  }
  return {};
}

bool ShellExecuteOpen(const QString& link) {
  const QUrl url = linkToUrl(link);
  if (!url.isValid()) return false;
  return urlOpener().open(url);
}

RecordingUrlOpener::RecordingUrlOpener() : previous_(installed()) { installed() = this; }
RecordingUrlOpener::~RecordingUrlOpener() { installed() = previous_; }

void setScreenMousePointer(int p) {
  if (pointer() == vbHourglass && p != vbHourglass && QApplication::overrideCursor())
    QApplication::restoreOverrideCursor();
  if (p == vbHourglass && pointer() != vbHourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
  pointer() = p;
}

int screenMousePointer() { return pointer(); }

}  // namespace platform
