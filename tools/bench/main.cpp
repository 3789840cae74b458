// The benchmark of the game database: generates databases of 1 000, 10 000
// and 100 000 games in the notation of the sample database, runs each job
// with the program's own routines (offscreen) and prints the median time,
// the peak memory and the ratio to the floor: reading the file into memory.
//
//   tumbolin-bench [--runs N] [--games 1000,10000,100000] [--keep]
//
// --keep leaves the generated databases in the build folder's "bench".
//
// Every job of every size runs in a process of its own, so that its peak
// memory is its own; the start-up is timed from the start of a process to
// the first paint of the main window.

#include "card/frmKarteikarte.h"
#include "frame/Kindfenster.h"
#include "frame/Nachbarn.h"
#include "frame/frmMDI.h"
#include "games/Daten.h"
#include "games/frmSpielesuche.h"
#include "platform/controls.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/seqfile.h"
#include "sheets/Blattfenster.h"
#include "shared/Variablen.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using platform::Form;
using platform::FormIfLoaded;

// --- Measuring --------------------------------------------------------------------------

qint64 Jetzt() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// A value of /proc/self/status in kB.
qint64 Status(const char* name) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& zeile : f.readAll().split('\n'))
    if (zeile.startsWith(name)) return zeile.mid(qsizetype(std::strlen(name))).trimmed().split(' ').value(0).toLongLong();
  return 0;
}

// Sets the peak of the resident memory back to what is resident now.
void ZuruecksetzenSpitze() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

double Median(std::vector<double> werte) {
  std::sort(werte.begin(), werte.end());
  const std::size_t n = werte.size();
  return n == 0 ? 0 : n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

// --- The databases ------------------------------------------------------------------------

QString Datenbankdatei(const QString& kartenordner) { return kartenordner + QStringLiteral("/Daten/Spieledatenbank.TXT"); }

// A database of that many games: the records of the sample database again
// and again, each with a number and a title of its own.
qint64 Erzeugen(const QString& kartenordner, int spiele) {
  QFile vorlage(QStringLiteral(TUMBOLIN_SOURCE_DIR "/sample/Tumbolinkarten/Daten/Spieledatenbank.TXT"));
  if (!vorlage.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "bench: no sample database\n");
    std::exit(1);
  }
  QList<QByteArray> zeilen = vorlage.readAll().split('\n');
  if (zeilen.last().isEmpty()) zeilen.removeLast();
  const qsizetype saetze = zeilen.size() / 100;
  QByteArray text;
  text.reserve(qsizetype(spiele + 1) * 2000);
  for (int i = 0; i < 100; ++i) text += zeilen[i] + '\n';
  std::map<QByteArray, int> laufend;  // the last number of each material code
  for (int s = 0; s < spiele; ++s) {
    const qsizetype anfang = 100 * (1 + s % (saetze - 1));
    for (int i = 0; i < 100; ++i) {
      const QByteArray& zeile = zeilen[anfang + i];
      if (i == 0) {
        const QByteArray code = zeile.mid(3, 4);  // "Nr;M 03-01"
        text += "Nr;" + code + '-' + QByteArray::number(++laufend[code]).rightJustified(2, '0') + "\r\n";
      } else if (zeile.startsWith("\"Titel;")) {
        text += zeile.chopped(2) + ' ' + QByteArray::number(s / (saetze - 1) + 1) + "\"\r\n";
      } else {
        text += zeile + '\n';
      }
    }
  }
  QDir().mkpath(kartenordner + QStringLiteral("/Daten"));
  QFile datei(Datenbankdatei(kartenordner));
  if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) || datei.write(text) != text.size()) {
    std::fprintf(stderr, "bench: cannot write %s\n", qPrintable(datei.fileName()));
    std::exit(1);
  }
  return text.size();
}

// The file counts as changed: the next show reads it again.
void Beruehren(const QString& datei) {
  QFile f(datei);
  if (!f.open(QIODevice::ReadWrite) ||
      !f.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime))
    std::fprintf(stderr, "bench: cannot touch %s\n", qPrintable(datei));
}

// --- The jobs ---------------------------------------------------------------------------------

struct Lauf {
  std::function<void()> vorher;   // not timed
  std::function<void()> messen;   // timed
  std::function<void()> nachher;  // not timed
};

void Ereignisse() { QCoreApplication::processEvents(); }

void SchliessenBlaetter() {
  for (QWidget* w : std::initializer_list<QWidget*>{FormIfLoaded<frmKarteikarte1>(), FormIfLoaded<frmKarteikarte2>(),
                                                   FormIfLoaded<frmKarteikarte3>(), FormIfLoaded<frmKarteikarte4>()})
    if (w) SchliessenFenster(w);
  Ereignisse();
}

// The job of that name on the card folder; a "kalt" job finds the file
// changed since the last read, a "warm" one unchanged.
Lauf Job(const QString& name, const QString& ordner) {
  const QString datei = Datenbankdatei(ordner);
  const bool kalt = name.endsWith(QLatin1String("-kalt"));
  const auto aendern = [=] {
    if (kalt) Beruehren(datei);
  };
  if (name == QLatin1String("boden"))
    return {{}, [=] {
              QFile f(datei);
              f.open(QIODevice::ReadOnly);
              const QByteArray bytes = f.readAll();
              if (bytes.isEmpty()) std::exit(1);
            },
            {}};
  if (name.startsWith(QLatin1String("lesen")))
    return {aendern, [=] { LesenSpieledatenbank(datei, 0, 0); }, {}};
  if (name.startsWith(QLatin1String("designer"))) {
    return {aendern,
            [] {
              Form<frmKarteikarte>().cmdListe->click();
              Ereignisse();
            },
            [] {
              Form<frmKarteikarte>().cmdListeAus->click();
              Ereignisse();
            }};
  }
  if (name.startsWith(QLatin1String("suche"))) {
    return {aendern,
            [] {
              FormIfLoaded<frmSpielesuche>()->chkMatKat[3]->click();
              Ereignisse();
            },
            [] {
              FormIfLoaded<frmSpielesuche>()->chkMatKat[3]->click();
              Ereignisse();
            }};
  }
  if (name.startsWith(QLatin1String("suchfenster"))) {
    return {aendern,
            [] {
              ZeigenSpielesuche();
              Ereignisse();
            },
            [] {
              SchliessenFenster(FormIfLoaded<frmSpielesuche>());
              Ereignisse();
            }};
  }
  if (name.startsWith(QLatin1String("blaetter"))) {
    return {aendern,
            [] {
              OeffnenVierKarteikarten();
              Ereignisse();
            },
            SchliessenBlaetter};
  }
  std::fprintf(stderr, "bench: no job %s\n", qPrintable(name));
  std::exit(2);
}

// The main window as the program starts it.
frmMDI* StartenHauptfenster() {
  platform::setProgramFolder(QStringLiteral(TUMBOLIN_PROGRAM_DIR));
  QApplication::setApplicationName(QStringLiteral("Tumbolin"));
  static QTranslator qtTexte;
  if (qtTexte.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexte);
  auto* hauptfenster = new frmMDI;
  hauptfenster->setAttribute(Qt::WA_DeleteOnClose);
  hauptfenster->show();
  return hauptfenster;
}

// In a process of its own: runs a job and prints its median time in ms,
// its peak memory in kB and the number of notices it gave.
int AusfuehrenJob(const QString& name, const QString& ordner, int laeufe) {
  StartenHauptfenster();
  Ereignisse();
  strKarteikartenpfad = ordner;
  blnSound = blnSprache = blnMeldungenImmer = blnSpezialmeldungen = false;
  // No dialog waits for anybody; a notice would be counted.
  platform::ScriptedAnswers antworten;
  antworten.defaultAnswer = 6;
  // What the job needs open before it.
  if (name.startsWith(QLatin1String("designer"))) {
    Form<frmKarteikarte>();
    Ereignisse();
  }
  if (name.startsWith(QLatin1String("suche"))) {
    ZeigenSpielesuche();
    Ereignisse();
  }
  const Lauf lauf = Job(name, ordner);
  // The peak counts from what the program holds now, before the job first
  // reads the database.
  ZuruecksetzenSpitze();
  const qint64 grund = Status("VmRSS:");
  // Once unmeasured, so that the program's own first use does not count.
  if (lauf.vorher) lauf.vorher();
  lauf.messen();
  if (lauf.nachher) lauf.nachher();
  std::vector<double> zeiten;
  for (int i = 0; i < laeufe; ++i) {
    if (lauf.vorher) lauf.vorher();
    const qint64 t0 = Jetzt();
    lauf.messen();
    zeiten.push_back(double(Jetzt() - t0) / 1e6);
    if (lauf.nachher) lauf.nachher();
  }
  const qint64 spitze = Status("VmHWM:") - grund;
  std::printf("%.3f %lld %lld\n", Median(zeiten), static_cast<long long>(spitze),
              static_cast<long long>(antworten.asked().size()));
  std::fflush(stdout);
  std::_Exit(0);
}

// In a process of its own: the main window's first paint; prints when it
// came and ends at once.
class ErsteMalung : public QObject {
 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // The paint of the window and its controls ends before the next
    // round of the event loop.
    if (e->type() == QEvent::Paint && o == ziel)
      QTimer::singleShot(0, [] {
        std::printf("%lld\n", static_cast<long long>(Jetzt()));
        std::fflush(stdout);
        std::_Exit(0);
      });
    return false;
  }

 public:
  QObject* ziel = nullptr;
};

int Starten(bool klein) {
  ErsteMalung malung;
  if (klein) {
    auto* w = new QWidget;
    w->resize(400, 300);
    malung.ziel = w;
    w->installEventFilter(&malung);
    w->show();
  } else {
    frmMDI* mdi = StartenHauptfenster();
    malung.ziel = mdi;
    mdi->installEventFilter(&malung);
  }
  return QApplication::exec();
}

// --- The driver ---------------------------------------------------------------------------------

// Runs this program again with the arguments; its first line of output.
QByteArray Kind(const QStringList& argumente, qint64* gestartet = nullptr) {
  int rohr[2];
  if (pipe(rohr) != 0) std::exit(1);
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_adddup2(&aktionen, rohr[1], 1);
  posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
  const QByteArray programm = QFile::encodeName(QCoreApplication::applicationFilePath());
  std::vector<QByteArray> teile{programm};
  for (const QString& a : argumente) teile.push_back(a.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& t : teile) argv.push_back(t.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (gestartet) *gestartet = Jetzt();
  if (posix_spawn(&pid, programm.constData(), &aktionen, nullptr, argv.data(), environ) != 0) std::exit(1);
  posix_spawn_file_actions_destroy(&aktionen);
  close(rohr[1]);
  QByteArray ausgabe;
  char puffer[256];
  for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;) ausgabe.append(puffer, n);
  close(rohr[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return ausgabe.split('\n').value(0).trimmed();
}

struct Messung {
  double ms = 0;
  qint64 kb = 0;
  int hinweise = 0;
};

Messung Messen(const QString& job, const QString& ordner, int laeufe) {
  const QList<QByteArray> teile =
      Kind({QStringLiteral("--job"), job, QStringLiteral("--ordner"), ordner, QStringLiteral("--runs"),
            QString::number(laeufe)})
          .split(' ');
  if (teile.size() != 3) {
    std::fprintf(stderr, "bench: job %s failed\n", qPrintable(job));
    return {};
  }
  return {teile[0].toDouble(), teile[1].toLongLong(), teile[2].toInt()};
}

double StartMedian(bool klein, int laeufe) {
  std::vector<double> zeiten;
  for (int i = 0; i < laeufe; ++i) {
    qint64 gestartet = 0;
    const QByteArray gemalt = Kind({klein ? QStringLiteral("--start-klein") : QStringLiteral("--start")}, &gestartet);
    if (gemalt.isEmpty()) continue;
    zeiten.push_back(double(gemalt.toLongLong() - gestartet) / 1e9);
  }
  return Median(zeiten);
}

QString Tausender(qint64 n) {
  QString s = QString::number(n);
  for (qsizetype i = s.size() - 3; i > 0; i -= 3) s.insert(i, QLatin1Char(' '));
  return s;
}

QString Zeit(double ms) {
  if (ms >= 1000) return QStringLiteral("%1 s").arg(ms / 1000, 0, 'f', 2);
  if (ms >= 10) return QStringLiteral("%1 ms").arg(ms, 0, 'f', 0);
  return QStringLiteral("%1 ms").arg(ms, 0, 'f', 1);
}

QString Speicher(qint64 kb) {
  if (kb >= 10 * 1024) return QStringLiteral("%1 MB").arg(double(kb) / 1024, 0, 'f', 0);
  return QStringLiteral("%1 MB").arg(double(kb) / 1024, 0, 'f', 1);
}

int Treiber(const QList<int>& groessen, int laeufeVorgabe, bool behalten) {
  struct Zeile {
    QString job, titel;
    double ziel10k;  // ms; 0: no goal of its own
  };
  const QList<Zeile> zeilen = {
      {QStringLiteral("lesen-kalt"), QStringLiteral("read the database (file changed since the last read)"), 50},
      {QStringLiteral("lesen-warm"), QStringLiteral("read the database (file unchanged)"), 0},
      {QStringLiteral("designer-kalt"), QStringLiteral("fill the designer's game list (file changed)"), 60},
      {QStringLiteral("designer-warm"), QStringLiteral("fill the designer's game list (file unchanged)"), 60},
      {QStringLiteral("suche-warm"), QStringLiteral("one criteria search, tick one material"), 20},
      {QStringLiteral("suche-kalt"), QStringLiteral("one criteria search (file changed just before)"), 0},
      {QStringLiteral("suchfenster-kalt"), QStringLiteral("open the search window (file changed)"), 100},
      {QStringLiteral("suchfenster-warm"), QStringLiteral("open the search window (file unchanged)"), 100},
      {QStringLiteral("blaetter-kalt"), QStringLiteral("open the four sheet windows (file changed)"), 300},
      {QStringLiteral("blaetter-warm"), QStringLiteral("open the four sheet windows (file unchanged)"), 300},
      {QStringLiteral("boden"), QStringLiteral("floor: read the file into memory"), 0},
  };
  const QString basis = QDir(QStringLiteral(TUMBOLIN_BENCH_DIR)).absolutePath();
  std::map<int, qint64> dateigroesse;
  std::map<std::pair<QString, int>, Messung> ergebnis;
  for (int spiele : groessen) {
    const QString ordner = QStringLiteral("%1/Tumbolinkarten-%2").arg(basis).arg(spiele);
    dateigroesse[spiele] = Erzeugen(ordner, spiele);
    const int laeufe = laeufeVorgabe > 0 ? laeufeVorgabe : spiele >= 100000 ? 5 : spiele >= 10000 ? 9 : 15;
    std::fprintf(stderr, "bench: %d games, %s bytes, %d runs per job\n", spiele,
                 qPrintable(Tausender(dateigroesse[spiele])), laeufe);
    for (const Zeile& z : zeilen) ergebnis[{z.job, spiele}] = Messen(z.job, ordner, laeufe);
    if (!behalten) QFile::remove(Datenbankdatei(ordner));
  }
  const double start = StartMedian(false, 7), klein = StartMedian(true, 7);

  // The table: time, ratio to the floor and peak memory of each job; the
  // goal at 10 000 games; how the time grows from 10 000 to 100 000 games
  // against the file.
  const bool wachstum = groessen.contains(10000) && groessen.contains(100000);
  const double dateiWachstum = wachstum ? double(dateigroesse[100000]) / double(dateigroesse[10000]) : 0;
  QString kopf = QStringLiteral("| job |"), linie = QStringLiteral("|---|");
  for (int spiele : groessen) {
    kopf += QStringLiteral(" %1 games |").arg(Tausender(spiele));
    linie += QStringLiteral("---|");
  }
  kopf += QStringLiteral(" goal at 10 000 games |");
  linie += QStringLiteral("---|");
  if (wachstum) {
    kopf += QStringLiteral(" time 100 000 / 10 000 (file: %1×) |").arg(dateiWachstum, 0, 'f', 1);
    linie += QStringLiteral("---|");
  }
  std::printf("%s\n%s\n", qPrintable(kopf), qPrintable(linie));
  QString groesse = QStringLiteral("| file size |");
  for (int spiele : groessen) groesse += QStringLiteral(" %1 |").arg(Speicher(dateigroesse[spiele] / 1024));
  std::printf("%s |%s\n", qPrintable(groesse), wachstum ? " |" : "");
  for (const Zeile& z : zeilen) {
    QString zeile = QStringLiteral("| %1 |").arg(z.titel);
    for (int spiele : groessen) {
      const Messung& m = ergebnis[{z.job, spiele}];
      const Messung& boden = ergebnis[{QStringLiteral("boden"), spiele}];
      zeile += QStringLiteral(" %1").arg(Zeit(m.ms));
      if (z.job != QLatin1String("boden") && boden.ms > 0) zeile += QStringLiteral(" (%1×)").arg(m.ms / boden.ms, 0, 'f', 1);
      zeile += QStringLiteral(", peak %1").arg(Speicher(m.kb));
      if (z.job == QLatin1String("lesen-kalt"))
        zeile += QStringLiteral(" = %1× file").arg(double(m.kb) * 1024 / double(dateigroesse[spiele]), 0, 'f', 2);
      if (m.hinweise) zeile += QStringLiteral(", %1 notices").arg(m.hinweise);
      zeile += QStringLiteral(" |");
    }
    const auto gemessen = ergebnis.find({z.job, 10000});
    if (z.ziel10k > 0 && gemessen != ergebnis.end())
      zeile += QStringLiteral(" ≤ %1 ms: %2 |")
                   .arg(z.ziel10k)
                   .arg(gemessen->second.ms <= z.ziel10k ? QStringLiteral("met") : QStringLiteral("NOT met"));
    else
      zeile += QStringLiteral(" |");
    if (wachstum) {
      const double vorher = ergebnis[{z.job, 10000}].ms, nachher = ergebnis[{z.job, 100000}].ms;
      zeile += vorher >= 0.05 ? QStringLiteral(" %1× |").arg(nachher / vorher, 0, 'f', 1) : QStringLiteral(" – |");
    }
    std::printf("%s\n", qPrintable(zeile));
  }
  std::printf("| start-up to the main window's first paint (a minimal Qt Widgets window: %.3f s) | %.3f s |%s < 0.15 s: %s |%s\n",
              klein, start, qPrintable(QStringLiteral(" |").repeated(int(groessen.size()) - 1)),
              start < 0.15 ? "met" : "NOT met", wachstum ? " |" : "");
  if (groessen.contains(100000)) {
    const Messung& m = ergebnis[{QStringLiteral("lesen-kalt"), 100000}];
    const double faktor = double(m.kb) * 1024 / double(dateigroesse[100000]);
    std::printf("\npeak memory of reading 100 000 games: %.2f × the file's size (goal ≤ 3): %s\n", faktor,
                faktor <= 3 ? "met" : "NOT met");
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QString ordner = QDir::tempPath() + QStringLiteral("/runtime-%1").arg(getuid());
    QDir().mkpath(ordner);
    QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(ordner));
  }
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
  QApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  const auto wert = [&](const QString& name) {
    const qsizetype i = args.indexOf(name);
    return i >= 0 ? args.value(i + 1) : QString();
  };
  // The measuring processes say nothing but their figures.
  if (args.contains(QStringLiteral("--start")) || args.contains(QStringLiteral("--start-klein")) ||
      args.contains(QStringLiteral("--job")))
    qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& text) {
      if (typ == QtCriticalMsg || typ == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
    });
  if (args.contains(QStringLiteral("--start"))) return Starten(false);
  if (args.contains(QStringLiteral("--start-klein"))) return Starten(true);
  if (args.contains(QStringLiteral("--job")))
    return AusfuehrenJob(wert(QStringLiteral("--job")), wert(QStringLiteral("--ordner")),
                         wert(QStringLiteral("--runs")).toInt());
  QList<int> groessen = {1000, 10000, 100000};
  if (!wert(QStringLiteral("--games")).isEmpty()) {
    groessen.clear();
    for (const QString& g : wert(QStringLiteral("--games")).split(QLatin1Char(','))) groessen << g.toInt();
  }
  return Treiber(groessen, wert(QStringLiteral("--runs")).toInt(), args.contains(QStringLiteral("--keep")));
}
