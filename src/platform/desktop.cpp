#include "platform/desktop.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>

namespace platform {

namespace {
class DesktopOpener : public UrlOpener {
 public:
  bool open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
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
