#include "testheim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/un.h>

namespace testheim {

namespace {

void Setzen(const char* name, const QString& wert) { qputenv(name, QFile::encodeName(wert)); }

const QString kName = QStringLiteral("tumbolin-testheim-");
const QString kMarke = QStringLiteral("testheim");
const QString kKurz = QStringLiteral("tumbolin-ton-");

// Whether `socket` lies in a short sound server folder that a home made.
bool IstKurzerTonserverordner(const QString& socket) {
  const QFileInfo ordner(QFileInfo(socket).path());
  return ordner.path() == QLatin1String("/tmp") && ordner.fileName().startsWith(kKurz);
}

}  // namespace

QStringList Orte() {
  QStringList orte = {qEnvironmentVariable("TMPDIR"), QStringLiteral("/tmp")};
  orte.removeAll(QString());
  orte.removeDuplicates();
  return orte;
}

std::unique_ptr<QTemporaryDir> Anlegen(const QStringList& orte) {
  for (const QString& ort : orte) {
    // Only a folder that is there: a name of nothing gives an empty one,
    // which would put the home in "/".
    const QString ordner = QFileInfo(ort).canonicalFilePath();
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir()) continue;
    auto heim = std::make_unique<QTemporaryDir>(ordner + '/' + kName + QStringLiteral("XXXXXX"));
    QFile marke(heim->filePath(kMarke));
    if (heim->isValid() && QDir(heim->path()).mkdir(QStringLiteral("home")) && marke.open(QIODevice::NewOnly))
      return heim;
  }
  return nullptr;
}

bool IstTestheim(const QString& ordner) {
  return QFileInfo(ordner).fileName().startsWith(kName) && QFileInfo(ordner + '/' + kMarke).isFile() &&
         QFileInfo(ordner + QStringLiteral("/home")).isDir();
}

Testheim::Testheim(const QStringList& orte) {
  QString ordner = qEnvironmentVariable(kVariable);
  if (!IstTestheim(ordner)) {
    eigener_ = Anlegen(orte);
    if (!eigener_)
      qFatal("no temporary home folder for the tests in %s", qPrintable(orte.join(QStringLiteral(" or "))));
    ordner = eigener_->path();
    Setzen(kVariable, ordner);
  }
  ordner = QFileInfo(ordner).canonicalFilePath();
  Setzen("TMPDIR", QFileInfo(ordner).path());
  const QString home = ordner + QStringLiteral("/home");
  Setzen("HOME", home);
  Setzen("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
  Setzen("XDG_CACHE_HOME", home + QStringLiteral("/.cache"));
  Setzen("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
  Setzen("XDG_STATE_HOME", home + QStringLiteral("/.local/state"));
  // Private to the user, as a runtime folder must be.
  QDir(ordner).mkdir(QStringLiteral("laufzeit"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  Setzen("XDG_RUNTIME_DIR", ordner + QStringLiteral("/laufzeit"));
  // The sound server is the tests' own, or none: libpulse looks for no
  // other where one is named, and starts none. What else names the
  // user's sound server or its files goes. Its socket lies in the home;
  // where that path is too long for a socket's address, in a short folder
  // of its own in /tmp, which goes with the home. A process that takes
  // the home over keeps the socket it is given, or an address on this
  // machine's loopback (a test's stand-in for a server).
  const QString geerbt = Tonserversocket();
  QString socket = ordner + QStringLiteral("/tonserver/native");
  if (!eigener_ && qEnvironmentVariable("PULSE_SERVER").startsWith(QLatin1String("tcp:127.0.0.1:"))) {
    socket.clear();
  } else if (!eigener_ && (QFileInfo(geerbt).path() == QFileInfo(socket).path() || IstKurzerTonserverordner(geerbt))) {
    socket = geerbt;
  } else if (!PasstInSocketadresse(socket)) {
    tonserver_ = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/") + kKurz + QStringLiteral("XXXXXX"));
    if (tonserver_->isValid()) socket = tonserver_->filePath(QStringLiteral("native"));
  }
  if (!socket.isEmpty()) Setzen("PULSE_SERVER", QStringLiteral("unix:") + socket);
  for (const char* name :
       {"PULSE_RUNTIME_PATH", "PULSE_STATE_PATH", "PULSE_CONFIG_PATH", "PULSE_COOKIE", "PULSE_CLIENTCONFIG"})
    qunsetenv(name);
}

bool PasstInSocketadresse(const QString& socket) {
  return QFile::encodeName(socket).size() < qsizetype(sizeof(sockaddr_un::sun_path));
}

QString Tonserverordner() { return QFileInfo(Tonserversocket()).path(); }

QString Tonserversocket() {
  const QString server = qEnvironmentVariable("PULSE_SERVER");
  return server.startsWith(QLatin1String("unix:")) ? server.mid(5) : QString();
}

}  // namespace testheim
