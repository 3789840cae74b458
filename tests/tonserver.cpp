/*
 * Starts a PulseAudio server of the tests' own in the folder and at the socket that testheim
 * names, and waits for the ready line in its log before the constructor returns. Each failure
 * leaves a one-line reason in grund_ and no running server. Attrappen binds sockets beside it that
 * refuse, never answer, or never connect, and keeps their descriptors open until it is destroyed.
 * Eintraege parses pactl's listing into per-entry property maps for one process, and Gehoert
 * reports the state of the platform's sound device.
 */
#include "tonserver.h"
#include "kindprozess.h"
#include "platform/sounddevice.h"
#include "testheim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tonserver {

namespace {

// Used both for the wait to be ready and for the wait to end.
constexpr int kFrist = 10000;  // ms to start or end in
const char kBereit[] = "Daemon startup complete.";

}  // namespace

Tonserver::Tonserver() {
  const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
  if (pulseaudio.isEmpty()) {
    grund_ = QStringLiteral("no pulseaudio to start (Debian package pulseaudio)");
    return;
  }
  const QString ordner = testheim::Tonserverordner();
  const QString socket = testheim::Tonserversocket();
  if (!testheim::PasstInSocketadresse(socket)) {
    grund_ = QStringLiteral("its socket's path is too long: ") + socket;
    return;
  }
  // Clears what a killed server left, above all an old log: one that already held the ready line
  // would end the wait below at once.
  QDir(ordner).removeRecursively();  // what a server killed before it left
  if (!QDir().mkpath(ordner) ||
      !QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
    grund_ = QStringLiteral("no folder ") + ordner;
    return;
  }
  // Its log, in English, tells when it is ready.
  protokoll_ = ordner + QStringLiteral("/log");
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  // The C locale and no LANGUAGE keep the log untranslated, so that kBereit and the "E: " prefix
  // can be matched.
  umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  umgebung.remove(QStringLiteral("LANGUAGE"));
  umgebung.insert(QStringLiteral("PULSE_RUNTIME_PATH"), ordner);
  umgebung.insert(QStringLiteral("PULSE_STATE_PATH"), ordner);
  // No D-Bus: it would announce itself on the user's session bus, or
  // start a bus of its own under X.
  umgebung.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                  QStringLiteral("unix:path=") + ordner + QStringLiteral("/kein-bus"));
  umgebung.remove(QStringLiteral("DISPLAY"));
  umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
  server_.setProcessEnvironment(umgebung);
  server_.setStandardInputFile(QProcess::nullDevice());
  server_.setStandardOutputFile(QProcess::nullDevice());
  server_.setStandardErrorFile(QProcess::nullDevice());
  // Stays in the foreground so QProcess can follow it, skips the default script (-n), never exits
  // when idle, and plays into a null sink; anonymous authentication needs no cookie.
  QStringList befehl = {pulseaudio,
                        QStringLiteral("--daemonize=no"),
                        QStringLiteral("--system=no"),
                        QStringLiteral("-n"),
                        QStringLiteral("--use-pid-file=no"),
                        QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("--realtime=no"),
                        QStringLiteral("--high-priority=no"),
                        QStringLiteral("--log-level=info"),
                        QStringLiteral("--log-target=file:") + protokoll_,
                        QStringLiteral("--load=module-null-sink"),
                        QStringLiteral("--load=module-stream-restore"),
                        QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket};
  // It ends when the test process ends, however that ends.
  const QString programm = befehl.takeFirst();
  kindprozess::StartenMitEltern(server_, programm, befehl);
  // Stops waiting once the ready line is logged or the process has ended, whichever comes first.
  const bool bereit = QTest::qWaitFor(
      [&] { return server_.state() == QProcess::NotRunning || protokoll().contains(kBereit); }, kFrist);
  if (server_.state() == QProcess::Running && bereit) return;
  // Its last error, else how it ended.
  QByteArray fehler;
  // The last error line of the log wins.
  for (const QByteArray& zeile : protokoll().split('\n'))
    if (zeile.startsWith("E: ")) fehler = zeile;
  if (!fehler.isEmpty())
    grund_ = QString::fromLocal8Bit(fehler);
  else if (server_.error() == QProcess::FailedToStart)
    grund_ = server_.errorString();
  else if (server_.state() == QProcess::Running)
    grund_ = QStringLiteral("pulseaudio was not ready within 10 s");
  else
    grund_ = QStringLiteral("pulseaudio ended at its start");
  // Kills the server and waits, so that no half-started server stays running.
  server_.kill();
  server_.waitForFinished(kFrist);
}

// Reads the whole log on each call; empty where the file cannot be opened.
QByteArray Tonserver::protokoll() const {
  QFile f(protokoll_);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Tonserver::~Tonserver() { kindprozess::Beenden(server_, kFrist); }

// Makes the folder where no Tonserver has made it.
Attrappen::Attrappen() : ordner_(testheim::Tonserverordner()) { QDir().mkpath(ordner_); }

Attrappen::~Attrappen() {
  for (const int fd : offen_) ::close(fd);
  // Only these two are ever bound; "fehlt" is never made.
  for (const QString& name : {QStringLiteral("weist-ab"), QStringLiteral("nimmt-an")}) QFile::remove(pfad(name));
}

// A path that lokal never binds, so there is nothing to connect to.
QString Attrappen::fehlt() const { return QStringLiteral("unix:") + pfad(QStringLiteral("fehlt")); }

QString Attrappen::weistAb() { return lokal(QStringLiteral("weist-ab"), false); }

QString Attrappen::antwortetNie() { return lokal(QStringLiteral("nimmt-an"), true); }

QString Attrappen::unerreichbar() {
  const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t laenge = sizeof adresse;
  // Port 0 lets the system pick a free port; getsockname writes it back into adresse for the
  // filler to connect to. Any failure gives an empty address.
  if (server < 0 || ::bind(server, reinterpret_cast<sockaddr*>(&adresse), laenge) != 0 || ::listen(server, 0) != 0 ||
      ::getsockname(server, reinterpret_cast<sockaddr*>(&adresse), &laenge) != 0)
    return {};
  offen_ << server;
  const int fueller = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);  // fills the queue
  if (fueller < 0 || ::connect(fueller, reinterpret_cast<sockaddr*>(&adresse), laenge) != 0) return {};
  offen_ << fueller;
  return QStringLiteral("tcp:127.0.0.1:%1").arg(ntohs(adresse.sin_port));
}

QList<QMap<QString, QString>> Eintraege(const char* liste, qint64 prozess, QString& fehler) {
  QProcess pactl;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  pactl.setProcessEnvironment(umgebung);
  pactl.setProcessChannelMode(QProcess::MergedChannels);
  pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QString::fromLatin1(liste)});
  // A timeout, a crash or a non-zero exit all give an empty list, with pactl's output in fehler.
  if (!pactl.waitForFinished(30000) || pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0) {
    fehler = QStringLiteral("pactl: ") + pactl.errorString() + ' ' + QString::fromLocal8Bit(pactl.readAll());
    return {};
  }
  // An entry begins with a line such as "Client #3" or "Sink Input #12"
  // at the left margin; its properties are lines `name = "value"`.
  static const QRegularExpression anfang(QStringLiteral(R"re(^\S.* #\d+$)re"));
  static const QRegularExpression eigenschaft(QStringLiteral(R"re(^\s*(\S+) = "(.*)"$)re"));
  QList<QMap<QString, QString>> alle;
  for (const QString& zeile : QString::fromLocal8Bit(pactl.readAll()).split('\n')) {
    // Lines before the first header are dropped, because no map exists yet.
    if (anfang.match(zeile).hasMatch()) alle.append(QMap<QString, QString>());
    const QRegularExpressionMatch m = eigenschaft.match(zeile);
    // For example, `application.process.id = "1234"` is stored under that name with the value
    // 1234.
    if (m.hasMatch() && !alle.isEmpty()) alle.last().insert(m.captured(1), m.captured(2));
  }
  QList<QMap<QString, QString>> eigene;
  for (const auto& e : alle)
    if (e.value(QStringLiteral("application.process.id")) == QString::number(prozess)) eigene << e;
  return eigene;
}

QByteArray Gehoert() {
  const platform::SoundDevice* geraet = platform::soundDevice();
  // Without a loaded device there is no state to report, only the module path.
  if (!geraet) return "no audio module " + platform::soundModulePath().toUtf8();
  const platform::SoundDevice::State zustand = geraet->state();
  return zustand == platform::SoundDevice::State::Playing || zustand == platform::SoundDevice::State::Ended
             ? "played"
             : "not played";
}

QString Attrappen::pfad(const QString& name) const { return ordner_ + '/' + name; }

QString Attrappen::lokal(const QString& name, bool hoeren) {
  const QByteArray datei = QFile::encodeName(pfad(name));
  // Removes the file first, because bind fails on a path that is already there.
  QFile::remove(pfad(name));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  qstrncpy(adresse.sun_path, datei.constData(), sizeof adresse.sun_path);
  if (fd < 0 || !testheim::PasstInSocketadresse(pfad(name)) ||
      ::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 || (hoeren && ::listen(fd, 16) != 0)) {
    if (fd >= 0) ::close(fd);
    return {};
  }
  offen_ << fd;
  return QStringLiteral("unix:") + pfad(name);
}

}  // namespace tonserver
