/*
 * Starts a private Xvfb server and an openbox window manager on it, and keeps both running as
 * child processes for as long as the Xserver object lives; X tools are then run against that
 * display. Programm starts the child's work with that display's environment. It turns the child's
 * "name=value" lines into a history per name, which Erwarten and Fragen wait on under one shared
 * deadline. In the child, Bericht gathers window events into one queued check, writes only values
 * that changed, and answers a name read from its input with a "!" line. Fensterbild and its
 * parsers give both sides one text form of a window.
 */
#include "xserver.h"
#include "kindprozess.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <cerrno>
#include <unistd.h>

namespace xserver {

namespace {

// One QDeadlineTimer made from this value covers both Xvfb naming its display and openbox becoming
// ready, so the two together get 20 s. It is also the wait for each X tool and for each process
// being ended.
constexpr int kFrist = 20000;  // ms to start or end in
// openbox's startup command echoes this word, so reading it on openbox's standard output shows
// that the window manager has run its startup.
const char kBereit[] = "tumbolin-fensterverwalter-bereit";

// The programs of the X server and the window manager, and where they are
// missing, which Debian package brings them.
struct Werkzeuge {
  QString xvfb, openbox;
  QString fehlt;
};
// Looks up each program on PATH and gathers every missing one into a single reason, for example
// "no Xvfb (Debian package xvfb), no xprop (Debian package x11-utils)"; an empty fehlt means
// everything was found.
Werkzeuge Suchen() {
  Werkzeuge w;
  w.xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  w.openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
  QStringList fehlt;
  if (w.xvfb.isEmpty()) fehlt << QStringLiteral("Xvfb (Debian package xvfb)");
  if (w.openbox.isEmpty()) fehlt << QStringLiteral("openbox (Debian package openbox)");
  // xdotool and xprop are only checked here; Werkzeug later starts them by their bare name.
  for (const char* werkzeug : {"xdotool", "xprop"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(werkzeug)).isEmpty())
      fehlt << QString::fromLatin1(werkzeug) +
                   (qstrcmp(werkzeug, "xprop") == 0 ? QStringLiteral(" (Debian package x11-utils)")
                                                    : QStringLiteral(" (Debian package xdotool)"));
  if (!fehlt.isEmpty()) w.fehlt = QStringLiteral("no ") + fehlt.join(QStringLiteral(", no "));
  return w;
}

// The logs of the X server and the window manager, removed with the
// tests' home.
QString Protokollordner() {
  // Static, so there is one temporary directory per process, made on the first call; every Xserver
  // of the process appends to the same log files in it (QIODevice::Append below).
  static QTemporaryDir ordner(QDir::tempPath() + QStringLiteral("/tumbolin-xserver-XXXXXX"));
  return ordner.path();
}

}  // namespace

Xserver::Xserver() {
  const Werkzeuge w = Suchen();
  // With a tool missing, nothing is started and grund_ carries the reason; MitXserver::SetUp then
  // skips the test.
  if (!w.fehlt.isEmpty()) {
    grund_ = w.fehlt;
    return;
  }
  ordner_ = Protokollordner();
  // The servers get the test's environment without DISPLAY and WAYLAND_DISPLAY, so neither
  // inherits the surrounding desktop, and with LC_ALL=C.
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.remove(QStringLiteral("DISPLAY"));
  umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
  umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));

  // The server writes the display it found free to the descriptor given,
  // its standard output, once it takes connections.
  xvfb_.setProcessEnvironment(umgebung);
  xvfb_.setStandardInputFile(QProcess::nullDevice());
  xvfb_.setStandardErrorFile(ordner_ + QStringLiteral("/xvfb.log"), QIODevice::Append);
  // "-displayfd 1" makes Xvfb choose a free display itself and write its number to standard
  // output; "-nolisten tcp" keeps it to local connections.
  kindprozess::StartenMitEltern(xvfb_, w.xvfb,
                                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                 QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                 QStringLiteral("tcp")});
  const QDeadlineTimer frist(kFrist);
  // Waits in slices until a whole line is there, the server has exited, or the deadline has
  // passed. The max(1, …) keeps the timeout positive, because an expired timer's remainingTime of
  // 0, or -1, would not bound the wait.
  while (!xvfb_.canReadLine() && xvfb_.state() != QProcess::NotRunning && !frist.hasExpired())
    xvfb_.waitForReadyRead(int(std::max<qint64>(1, frist.remainingTime())));
  // Only a whole line counts, trimmed of its newline: "99\n" gives the display ":99".
  const QByteArray nummer = xvfb_.canReadLine() ? xvfb_.readLine().trimmed() : QByteArray();
  if (nummer.isEmpty()) {
    // A server that is still running only ran out of time; one that is no longer running failed at
    // its start, and QProcess's error string says why.
    grund_ = xvfb_.state() == QProcess::Running ? QStringLiteral("Xvfb named no display within 20 s")
                                                : QStringLiteral("Xvfb ended at its start: ") + xvfb_.errorString();
    kindprozess::Beenden(xvfb_, kFrist);
    return;
  }
  anzeige_ = QLatin1Char(':') + QString::fromLatin1(nummer);

  // The window manager runs its start command once it manages the screen.
  umgebung.insert(QStringLiteral("DISPLAY"), anzeige_);
  fensterverwalter_.setProcessEnvironment(umgebung);
  fensterverwalter_.setStandardInputFile(QProcess::nullDevice());
  // Standard output stays separate so that the ready word can be read from it alone, while
  // standard error goes to openbox.log.
  fensterverwalter_.setProcessChannelMode(QProcess::SeparateChannels);
  fensterverwalter_.setStandardErrorFile(ordner_ + QStringLiteral("/openbox.log"), QIODevice::Append);
  kindprozess::StartenMitEltern(fensterverwalter_, w.openbox,
                                {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                 QStringLiteral("echo ") + QString::fromLatin1(kBereit)});
  QByteArray ausgabe;
  // The output is gathered across reads because the ready word may arrive split over two reads.
  while (!ausgabe.contains(kBereit) && fensterverwalter_.state() != QProcess::NotRunning && !frist.hasExpired()) {
    fensterverwalter_.waitForReadyRead(int(std::max<qint64>(1, frist.remainingTime())));
    ausgabe += fensterverwalter_.readAllStandardOutput();
  }
  // On failure the window manager is ended first, and then the X server it is a client of; grund_
  // makes the tests skip.
  if (!ausgabe.contains(kBereit)) {
    grund_ = fensterverwalter_.state() == QProcess::Running ? QStringLiteral("openbox was not ready within 20 s")
                                                             : QStringLiteral("openbox ended at its start");
    kindprozess::Beenden(fensterverwalter_, kFrist);
    kindprozess::Beenden(xvfb_, kFrist);
  }
}

// Ends the window manager before the X server, in the same order as a failed start does.
Xserver::~Xserver() {
  kindprozess::Beenden(fensterverwalter_, kFrist);
  kindprozess::Beenden(xvfb_, kFrist);
}

// Built from the test process's current environment on every call, not from the one the servers
// got, so LC_ALL is not forced for programs on the display.
QProcessEnvironment Xserver::umgebung() const {
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("DISPLAY"), anzeige_);
  umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
  return umgebung;
}

// Runs the tool and waits for it. A tool that does not end within kFrist is killed and waited for
// once more before nothing is returned.
std::optional<QByteArray> Xserver::Werkzeug(const QString& name, const QStringList& argumente) const {
  QProcess werkzeug;
  werkzeug.setProcessEnvironment(umgebung());
  werkzeug.setStandardInputFile(QProcess::nullDevice());
  werkzeug.start(name, argumente);
  if (!werkzeug.waitForFinished(kFrist)) {
    werkzeug.kill();
    werkzeug.waitForFinished(kFrist);
    return std::nullopt;
  }
  // A crash or a non-zero exit code counts as failure just like a timeout; xdotool, for example,
  // can fail on a window id it cannot find.
  if (werkzeug.exitStatus() != QProcess::NormalExit || werkzeug.exitCode() != 0) return std::nullopt;
  return werkzeug.readAllStandardOutput();
}

bool Xserver::Eingeben(const QStringList& argumente) const {
  return Werkzeug(QStringLiteral("xdotool"), argumente).has_value();
}

// xprop prints a message rather than a value when the property is absent; such lines, and a failed
// run (value_or gives ""), both become empty.
QByteArray Xserver::Eigenschaft(const QByteArray& fenster, const QString& name) const {
  const QByteArray zeile =
      Werkzeug(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::fromLatin1(fenster), name}).value_or("").trimmed();
  return zeile.contains("not found") || zeile.contains("no such atom") ? QByteArray() : zeile;
}

// ----- The child's work ------------------------------------------------------------

Programm::Programm(const Xserver& xserver, const char* arbeit, const QStringList& argumente,
                   QProcessEnvironment umgebung, int fristMs)
    : frist_(fristMs) {
  // An empty environment stands for none given, so the server's environment is used; DISPLAY and
  // the xcb platform are set over a given one too.
  if (umgebung.isEmpty()) umgebung = xserver.umgebung();
  umgebung.insert(QStringLiteral("DISPLAY"), xserver.anzeige());
  umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  prozess_.setProcessEnvironment(umgebung);
  // ADD_FAILURE records the failure and lets the test go on; the waits that follow then fail at
  // the deadline or on the ended child.
  if (!kindprozess::Starten(prozess_, arbeit, argumente)) ADD_FAILURE() << "the child did not start: " << arbeit;
}

Programm::~Programm() {
  if (prozess_.state() == QProcess::NotRunning) return;
  prozess_.closeWriteChannel();
  if (prozess_.waitForFinished(kFrist)) return;
  prozess_.kill();
  prozess_.waitForFinished(kFrist);
}

// A leading '!' marks an answer. A line without '=' or starting with it goes to andere_ for the
// failure report. For example, "!zustand=max" appends "max" to verlauf_["zustand"] and sets
// *antwort to "zustand", while "qt.qpa: warning" only lands in andere_.
bool Programm::ZeileNehmen(QDeadlineTimer frist, QByteArray* antwort) {
  const std::optional<QByteArray> zeile = kindprozess::ZeileLesen(prozess_, frist);
  if (!zeile) return false;
  const bool istAntwort = zeile->startsWith('!');
  const QByteArray inhalt = istAntwort ? zeile->mid(1) : *zeile;
  const qsizetype gleich = inhalt.indexOf('=');
  if (gleich <= 0) {
    andere_ += *zeile + '\n';
    return true;
  }
  const QByteArray name = inhalt.left(gleich);
  verlauf_[name].append(inhalt.mid(gleich + 1));
  if (istAntwort && antwort) *antwort = name;
  return true;
}

std::optional<QByteArray> Programm::Erwarten(const QByteArray& name,
                                             const std::function<bool(const QByteArray&)>& bedingung,
                                             std::optional<QDeadlineTimer> eigene) {
  // Takes the earlier of the caller's deadline and frist_. frist_ started in the constructor, so
  // every wait of one Programm draws on the same budget.
  const QDeadlineTimer frist = eigene && *eigene < frist_ ? *eigene : frist_;
  for (;;) {
    const QList<QByteArray> werte = verlauf_.value(name);
    // Looks at the history before reading, so a value already reported satisfies the wait at once;
    // only the latest value is tested, and earlier ones that would have matched are ignored.
    if (!werte.isEmpty() && bedingung(werte.last())) return werte.last();
    if (!ZeileNehmen(frist)) break;
  }
  ADD_FAILURE() << "the child reported no fitting value of " << name.toStdString()
                << (laeuft() ? " in its time" : ", and ended") << "; its values:\n  "
                << verlauf_.value(name).join("\n  ").toStdString() << "\nits other lines:\n"
                << andere_.toStdString();
  return std::nullopt;
}

bool Programm::Erwarten(const QByteArray& name, const QByteArray& wert, std::optional<QDeadlineTimer> frist) {
  return Erwarten(name, [&wert](const QByteArray& w) { return w == wert; }, frist).has_value();
}

std::optional<QByteArray> Programm::Fragen(const QByteArray& name) {
  // Bericht::Lesen answers the name line with "!name=value". Ordinary lines and answers for other
  // names that arrive first are still recorded by ZeileNehmen, and the loop ends only at this
  // name's answer.
  prozess_.write(name + '\n');
  prozess_.waitForBytesWritten(int(std::max<qint64>(1, frist_.remainingTime())));
  QByteArray beantwortet;
  while (beantwortet != name)
    if (!ZeileNehmen(frist_, &beantwortet)) {
      ADD_FAILURE() << "the child did not answer for " << name.toStdString();
      return std::nullopt;
    }
  // The answer was just appended by ZeileNehmen, so the history's last entry is that answer.
  return verlauf_.value(name).last();
}

// ----- In the child ---------------------------------------------------------------

Bericht::Bericht() : eingabe_(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this)) {
  // The notifier fires when the test writes to the child's standard input or closes it.
  connect(eingabe_, &QSocketNotifier::activated, this, &Bericht::Lesen);
  // As a filter on the application, it sees the events of every object, and every window among
  // them.
  qApp->installEventFilter(this);
}

Bericht::~Bericht() { qApp->removeEventFilter(this); }

// Checks straight away, so a newly watched value is written once even before any event comes.
void Bericht::Beobachten(const QByteArray& name, std::function<QByteArray()> wert) {
  werte_.append({name, std::move(wert), std::nullopt});
  Pruefen();
}

// Returns false, so events are never consumed; the listed types only schedule a check.
bool Bericht::eventFilter(QObject*, QEvent* ereignis) {
  switch (ereignis->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
    case QEvent::ActivationChange:
    case QEvent::FontChange:
    case QEvent::Expose:
    case QEvent::PlatformSurface:
    case QEvent::WinIdChange:
    case QEvent::WindowTitleChange:
    case QEvent::EnabledChange:
    case QEvent::DeferredDelete:
    case QEvent::Paint:
      Anstossen();  // looked at once the change is done
      break;
    default:
      break;
  }
  return false;
}

// geplant_ gathers many events into one check: however many arrive before the queued call runs,
// Pruefen runs once.
void Bericht::Anstossen() {
  if (geplant_) return;
  geplant_ = true;
  // Queued, so the values are read after the current event has been handled and the change has
  // taken effect.
  QMetaObject::invokeMethod(this, &Bericht::Pruefen, Qt::QueuedConnection);
}

// geplant_ is cleared before reading, so an event raised while the values are read schedules
// another pass.
void Bericht::Pruefen() {
  geplant_ = false;
  for (Wert& w : werte_) {
    const QByteArray jetzt = w.lesen();
    // zuletzt starts as nullopt, so the first pass writes every value, even an empty one; after
    // that, only changes are written.
    if (w.zuletzt == jetzt) continue;
    w.zuletzt = jetzt;
    kindprozess::Melden(w.name + '=' + jetzt);
  }
}

// Appends what it read to gelesen_, where a partial line stays until its newline arrives.
void Bericht::Lesen() {
  char puffer[256];
  const ssize_t n = ::read(STDIN_FILENO, puffer, sizeof puffer);
  // Interrupted before reading anything: the notifier fires again while data is waiting.
  if (n < 0 && errno == EINTR) return;
  // 0 is end of input, which means the test closed the channel; _exit ends the child at once,
  // without running destructors or exit handlers.
  if (n <= 0) ::_exit(0);  // the test has ended
  gelesen_.append(puffer, n);
  for (qsizetype ende = gelesen_.indexOf('\n'); ende >= 0; ende = gelesen_.indexOf('\n')) {
    const QByteArray name = gelesen_.left(ende);
    gelesen_.remove(0, ende + 1);
    for (Wert& w : werte_)
      if (w.name == name) {
        // The answer also updates zuletzt, so Pruefen does not write the same value again
        // afterwards. A name that nobody watches gets no answer, and Fragen then waits until its
        // deadline.
        w.zuletzt = w.lesen();
        kindprozess::Melden('!' + name + '=' + *w.zuletzt);
        break;
      }
  }
}

// Describes the top-level window of the given widget. Minimized is checked first, so a minimized
// window that was maximized reads "min".
QByteArray Fensterbild(QWidget* fenster) {
  if (!fenster) return "-";
  fenster = fenster->window();
  const QWindow* handle = fenster->windowHandle();
  const QByteArray zustand = fenster->isMinimized()    ? "min"
                             : fenster->isMaximized()  ? "max"
                             : fenster->isFullScreen() ? "voll"
                                                       : "normal";
  const QRect r = fenster->frameGeometry();
  // internalWinId is 0 while the window has no native window yet, which gives "id=0x0".
  return "id=0x" + QByteArray::number(qulonglong(fenster->internalWinId()), 16) +
         " sichtbar=" + QByteArray::number(fenster->isVisible()) +
         " belichtet=" + QByteArray::number(handle && handle->isExposed()) + " zustand=" + zustand +
         " aktiv=" + QByteArray::number(fenster->isActiveWindow()) + " rahmen=" + QByteArray::number(r.x()) + ',' +
         QByteArray::number(r.y()) + ',' + QByteArray::number(r.width()) + ',' + QByteArray::number(r.height());
}

// Gives the part after "name=" of the first field with that name; for example "rahmen" gives
// "0,0,1280,1024". A missing field gives an empty value.
QByteArray Feld(const QByteArray& bild, const QByteArray& name) {
  for (const QByteArray& teil : bild.split(' '))
    if (teil.startsWith(name + '=')) return teil.mid(name.size() + 1);
  return {};
}

// Anything other than four comma-separated numbers, for example an empty field, gives a null
// QRect.
QRect Rahmen(const QByteArray& bild) {
  const QList<QByteArray> z = Feld(bild, "rahmen").split(',');
  if (z.size() != 4) return {};
  return {z[0].toInt(), z[1].toInt(), z[2].toInt(), z[3].toInt()};
}

// A null point stands for the widget's centre, so the point (0,0) itself cannot be asked for.
QByteArray Bildschirmstelle(QWidget* w, QPoint stelle) {
  if (!w || !w->isVisible()) return "-";
  const QPoint p = w->mapToGlobal(stelle.isNull() ? w->rect().center() : stelle);
  return QByteArray::number(p.x()) + ',' + QByteArray::number(p.y());
}

// The opposite of Bildschirmstelle: "-" or any text that is not two parts gives (0,0).
QPoint Stelle(const QByteArray& wert) {
  const QList<QByteArray> z = wert.split(',');
  return z.size() == 2 ? QPoint(z[0].toInt(), z[1].toInt()) : QPoint();
}

}  // namespace xserver
