#pragma once
// Handing a link to the desktop (the mail program for a "mailto:" link),
// and the screen's mouse pointer.

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool open(const QUrl& url) = 0;
};

UrlOpener& urlOpener();
void setUrlOpener(UrlOpener* opener);  // nullptr: back to the desktop's

// ShellExecute(…, "Open", link, …): turns the link text into a URL (blanks
// and characters outside ASCII percent-encoded, everything else as it
// stands) and asks the desktop to open it. Returns false when the desktop
// could not.
bool ShellExecuteOpen(const QString& link);
// The URL that ShellExecuteOpen makes of a link text.
QUrl linkToUrl(const QString& link);

// The desktop's opener for a URL, as Qt's desktop services look for it,
// found along the PATH of `environment`: xdg-open; else, for a link that
// is neither a "mailto:" one nor a file's, the browser named in
// DEFAULT_BROWSER or BROWSER; else the desktop's own opener (KDE, GNOME);
// else a known web browser. The program (its path) with its first
// arguments, to which the URL is added; empty when there is none. The
// desktop's opener (urlOpener() unless a test installed another) starts
// it, found along the user's PATH, with the user's environment as the
// program was started with it (usersEnvironment(), programstart.h), and
// returns false where there is none.
QStringList desktopOpener(const QUrl& url, const QProcessEnvironment& environment);

// Records the URLs instead of opening them; installed while it lives.
class RecordingUrlOpener : public UrlOpener {
 public:
  RecordingUrlOpener();
  ~RecordingUrlOpener() override;
  bool open(const QUrl& url) override {
    opened.append(url);
    return true;
  }
  QList<QUrl> opened;

 private:
  UrlOpener* previous_;
};

// Screen.MousePointer: 0 default, 11 hourglass.
inline constexpr int vbDefault = 0;
inline constexpr int vbHourglass = 11;
void setScreenMousePointer(int pointer);
int screenMousePointer();

}  // namespace platform
