#include "testheim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testheim {

namespace {

void Setzen(const char* name, const QString& wert) { qputenv(name, QFile::encodeName(wert)); }

const QString kName = QStringLiteral("tumbolin-testheim-");
const QString kMarke = QStringLiteral("testheim");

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
  // user's sound server or its files goes.
  Setzen("PULSE_SERVER", QStringLiteral("unix:") + Tonserversocket());
  for (const char* name :
       {"PULSE_RUNTIME_PATH", "PULSE_STATE_PATH", "PULSE_CONFIG_PATH", "PULSE_COOKIE", "PULSE_CLIENTCONFIG"})
    qunsetenv(name);
}

QString Tonserverordner() {
  return QFileInfo(qEnvironmentVariable(kVariable)).canonicalFilePath() + QStringLiteral("/tonserver");
}

QString Tonserversocket() { return Tonserverordner() + QStringLiteral("/native"); }

}  // namespace testheim
