// The benchmark of the game database and of the start: generates databases
// of 1 000, 10 000 and 100 000 games in the notation of the sample database
// and times each job with the program's own routines (offscreen, or the
// platform QT_QPA_PLATFORM names) as the user meets it, beside the floor:
// reading the file into memory.
//
//   tumbolin-bench [--runs N] [--games 1000,10000,100000] [--keep]
//
// --keep leaves the generated databases in the build folder's "bench".
//
// Every run of a job is a process of its own, started like the program
// (main window, German), so the job's first use is the first in a process,
// with nothing of the database read before: the first use after start.
// Then the file changes and the job runs again (the program reads it anew),
// then once more with the file unchanged (the repeat, which the program
// serves from what it read). The search is timed as the user meets it: the
// search window opened and the first criterion ticked, together. The floor
// is timed in the same processes, right before the first use and before
// the use after the change, as the least of three readings. A use that did
// not open the file (watched with inotify) gets no ratio but that reason,
// and so does one below its floor: the floor's readings were slowed. The
// runs of the jobs take turns, so that no job gets a quieter moment.
//
// The start-up row starts the built program and a bare Qt Widgets main
// window (leeres-fenster), in turns, each to its main window's first paint
// (platform/erstemalung.h), with its memory then.
//
// The last row fits the text of the notice that the web engine module
// does not load into the notice's box, with a module path of 4 096
// characters (the longest a path can be) and a reason of five lines,
// beside the floor: one wrap of that path to the box's width.

#include "card/frmKarteikarte.h"
#include "frame/Bildknopf.h"
#include "frame/Kindfenster.h"
#include "frame/Nachbarn.h"
#include "frame/frmBrowser.h"
#include "frame/frmMDI.h"
#include "frame/frmMeldung.h"
#include "games/Daten.h"
#include "games/frmSpielesuche.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/programstart.h"
#include "platform/registry.h"
#include "platform/textfit.h"
#include "platform/twips.h"
#include "platform/webengine.h"
#include "sheets/Blattfenster.h"
#include "shared/Variablen.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <map>
#include <spawn.h>
#include <sys/inotify.h>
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
  std::function<void()> vorher;   // what the job needs open before it; not timed
  std::function<void()> messen;   // timed
  std::function<void()> nachher;  // undoes it; not timed
};

void Ereignisse() { QCoreApplication::processEvents(); }

void SchliessenBlaetter() {
  for (QWidget* w : std::initializer_list<QWidget*>{FormIfLoaded<frmKarteikarte1>(), FormIfLoaded<frmKarteikarte2>(),
                                                   FormIfLoaded<frmKarteikarte3>(), FormIfLoaded<frmKarteikarte4>()})
    if (w) SchliessenFenster(w);
  Ereignisse();
}

// The file read into memory.
void Lesen(const QString& datei) {
  QFile f(datei);
  f.open(QIODevice::ReadOnly);
  const QByteArray bytes = f.readAll();
  if (bytes.isEmpty()) std::exit(1);
}

// The job of that name.
Lauf Job(const QString& name, const QString& datei) {
  if (name == QLatin1String("lesen")) return {{}, [=] { LesenSpieledatenbank(datei, 0, 0); }, {}};
  if (name == QLatin1String("designer"))
    return {[] {
              Form<frmKarteikarte>();
              Ereignisse();
            },
            [] {
              Form<frmKarteikarte>().cmdListe->click();
              Ereignisse();
            },
            [] {
              Form<frmKarteikarte>().cmdListeAus->click();
              Ereignisse();
            }};
  // The search as the user meets it: the window opens (it lists every
  // game) and the first criterion is ticked.
  if (name == QLatin1String("suche"))
    return {{},
            [] {
              ZeigenSpielesuche();
              Ereignisse();
              FormIfLoaded<frmSpielesuche>()->chkMatKat[3]->click();
              Ereignisse();
            },
            [] {
              SchliessenFenster(FormIfLoaded<frmSpielesuche>());
              Ereignisse();
            }};
  if (name == QLatin1String("suchfenster"))
    return {{},
            [] {
              ZeigenSpielesuche();
              Ereignisse();
            },
            [] {
              SchliessenFenster(FormIfLoaded<frmSpielesuche>());
              Ereignisse();
            }};
  if (name == QLatin1String("blaetter"))
    return {{},
            [] {
              OeffnenVierKarteikarten();
              Ereignisse();
            },
            SchliessenBlaetter};
  std::fprintf(stderr, "bench: no job %s\n", qPrintable(name));
  std::exit(2);
}

double Millisekunden(const std::function<void()>& f) {
  const qint64 t0 = Jetzt();
  f();
  return double(Jetzt() - t0) / 1e6;
}

// The floor: the least of three readings of the file into memory, so that
// a moment of other work on the machine does not raise it above what
// reading costs.
double Boden(const QString& datei) {
  double kleinste = Millisekunden([&] { Lesen(datei); });
  for (int i = 0; i < 2; ++i) kleinste = std::min(kleinste, Millisekunden([&] { Lesen(datei); }));
  return kleinste;
}

// Tells whether the program opened the database file since the last
// question: the file is watched for being opened (inotify), which a
// cached use, that only looks at the file's stamp, does not do.
class Dateiwache {
 public:
  explicit Dateiwache(const QString& datei) : fd_(inotify_init1(IN_NONBLOCK)) {
    if (fd_ < 0 || inotify_add_watch(fd_, QFile::encodeName(datei).constData(), IN_OPEN) < 0) {
      std::fprintf(stderr, "bench: cannot watch %s\n", qPrintable(datei));
      std::exit(1);
    }
  }
  ~Dateiwache() { close(fd_); }
  bool geoeffnet() {
    bool ja = false;
    char puffer[4096];
    while (read(fd_, puffer, sizeof puffer) > 0) ja = true;
    return ja;
  }

 private:
  int fd_;
};

// In a process of its own, started like the program: the job's first use,
// its use after the file changed and its repeat with the file unchanged,
// each after the floor (the repeat aside). Prints the five times in ms, the
// peak memory of the first use in kB, the number of notices given and
// whether each of the three uses opened the database file (1) or not (0).
int AusfuehrenJob(const QString& name, const QString& ordner) {
  platform::setProgramFolder(QStringLiteral(TUMBOLIN_PROGRAM_DIR));
  auto* hauptfenster = new frmMDI;
  hauptfenster->setAttribute(Qt::WA_DeleteOnClose);
  hauptfenster->show();
  Ereignisse();
  strKarteikartenpfad = ordner;
  blnSound = blnSprache = blnMeldungenImmer = blnSpezialmeldungen = false;
  // No dialog waits for anybody; a notice would be counted.
  platform::ScriptedAnswers antworten;
  antworten.defaultAnswer = 6;
  const QString datei = Datenbankdatei(ordner);
  const Lauf lauf = Job(name, datei);
  if (lauf.vorher) lauf.vorher();
  Dateiwache wache(datei);
  int gelesen[3] = {};
  const auto einmal = [&](int i) {
    wache.geoeffnet();
    const double ms = Millisekunden(lauf.messen);
    gelesen[i] = wache.geoeffnet() ? 1 : 0;
    if (lauf.nachher) lauf.nachher();
    return ms;
  };
  // The peak counts from what the program holds now.
  const double boden1 = Boden(datei);
  ZuruecksetzenSpitze();
  const qint64 grund = Status("VmRSS:");
  const double erstes = einmal(0);
  const qint64 spitze = Status("VmHWM:") - grund;
  Beruehren(datei);
  const double boden2 = Boden(datei);
  const double geaendert = einmal(1);
  const double wieder = einmal(2);
  std::printf("%.3f %.3f %.3f %.3f %.3f %lld %lld %d %d %d\n", erstes, geaendert, wieder, boden1, boden2,
              static_cast<long long>(spitze), static_cast<long long>(antworten.asked().size()), gelesen[0],
              gelesen[1], gelesen[2]);
  std::fflush(stdout);
  std::_Exit(0);
}

// --- The module notice's text ---------------------------------------------------------------

// The time of fitting the module notice's text, with a module path of
// 4 096 characters and a reason of five lines, and of one wrap of the path
// to the notice's width (the floor), in ms: medians of that many runs of
// each, in turns.
std::pair<double, double> MessenModulmeldung(int laeufe) {
  constexpr int kPfadlaenge = 4096;
  // The window font comes from the program folder, before that moves.
  platform::setProgramFolder(QStringLiteral(TUMBOLIN_PROGRAM_DIR));
  platform::windowFont();
  // Folders up to about 100 characters short of it, then one of "z" as
  // long as the module's file name leaves.
  QString ordner = QStringLiteral("/home/anna");
  for (int i = 1; ordner.size() < kPfadlaenge - 100; ++i)
    ordner += QStringLiteral("/Gruppenspiele %1 der Jugendgruppe").arg(i);
  ordner += QStringLiteral("/z");
  platform::setProgramFolder(ordner);
  ordner += QString(kPfadlaenge - platform::webEngineModulePath().size(), QLatin1Char('z'));
  platform::setProgramFolder(ordner);
  const QString pfad = platform::webEngineModulePath();
  const QString grund = QStringLiteral(
      "Die Datei lässt sich nicht laden: Die Metadaten des Plugins 'tumbolin-webengine.so' konnten nicht bestimmt "
      "werden: 'tumbolin-webengine.so' ist keine gültige ELF-Objektdatei (Datei zu kurz) und noch ein Grund dazu, "
      "der so lang ist, dass er zwei weitere Zeilen füllt, bis zum Ende der Meldung.");
  const int breite = platform::twipsToPixels(frmMeldung::kBreite - 300);
  std::vector<double> anpassen, umbrechen;
  for (int i = 0; i < laeufe; ++i) {
    anpassen.push_back(Millisekunden([&] { BrowserFehltText(grund); }));
    umbrechen.push_back(Millisekunden([&] { platform::wrapToWidth(Meldungsschrift(), pfad, breite); }));
  }
  platform::setProgramFolder(QString());
  return {Median(anpassen), Median(umbrechen)};
}

// --- The driver ---------------------------------------------------------------------------------

// A started program's standard error, kept until it ends (an unnamed
// temporary file).
int Fehlerausgabe() {
  static const int fd = [] {
    std::FILE* datei = std::tmpfile();
    if (!datei) std::exit(1);
    fcntl(fileno(datei), F_SETFD, FD_CLOEXEC);  // only as the started program's standard error
    return fileno(datei);
  }();
  return fd;
}

// Passes on what the program that ended wrote to its standard error, but
// for the platform plug-in's notes of what it cannot do ("This plugin does
// not support propagateSizeHints()" from the offscreen platform when the
// main window takes its size): they say nothing about the figures.
void FehlerausgabeWeitergeben() {
  const int fd = Fehlerausgabe();
  QByteArray text;
  char puffer[4096];
  lseek(fd, 0, SEEK_SET);
  for (ssize_t n; (n = read(fd, puffer, sizeof puffer)) > 0;) text.append(puffer, n);
  if (ftruncate(fd, 0) != 0) std::exit(1);
  lseek(fd, 0, SEEK_SET);
  if (text.endsWith('\n')) text.chop(1);
  if (text.isEmpty()) return;
  for (const QByteArray& zeile : text.split('\n'))
    if (!zeile.startsWith("This plugin does not support ")) std::fprintf(stderr, "%s\n", zeile.constData());
}

// Runs the program with the arguments and the extra environment; its
// first line of output. *gestartet: the moment just before its start.
QByteArray Kind(const QString& programm, const QStringList& argumente, const char* umgebung = nullptr,
                qint64* gestartet = nullptr) {
  int rohr[2];
  if (pipe(rohr) != 0) std::exit(1);
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_adddup2(&aktionen, rohr[1], 1);
  posix_spawn_file_actions_adddup2(&aktionen, Fehlerausgabe(), 2);
  posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
  std::vector<QByteArray> teile{QFile::encodeName(programm)};
  for (const QString& a : argumente) teile.push_back(a.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& t : teile) argv.push_back(t.data());
  argv.push_back(nullptr);
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) env.push_back(*e);
  QByteArray extra(umgebung ? umgebung : "");
  if (umgebung) env.push_back(extra.data());
  env.push_back(nullptr);
  pid_t pid = 0;
  if (gestartet) *gestartet = Jetzt();
  if (posix_spawn(&pid, teile[0].constData(), &aktionen, nullptr, argv.data(), env.data()) != 0) std::exit(1);
  posix_spawn_file_actions_destroy(&aktionen);
  close(rohr[1]);
  QByteArray ausgabe;
  char puffer[256];
  for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;) ausgabe.append(puffer, n);
  close(rohr[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  FehlerausgabeWeitergeben();
  return ausgabe.split('\n').value(0).trimmed();
}

// The figures of the runs of one job at one size.
struct Messung {
  std::vector<double> erstes, geaendert, wieder, boden;
  std::vector<double> spitze;  // kB
  int hinweise = 0;
  // The runs in which the first use, the use after the change and the
  // repeat opened the database file.
  int gelesen[3] = {};
};

void Messen(Messung& m, const QString& job, const QString& ordner) {
  const QList<QByteArray> teile =
      Kind(QCoreApplication::applicationFilePath(), {QStringLiteral("--job"), job, QStringLiteral("--ordner"), ordner})
          .split(' ');
  if (teile.size() != 10) {
    std::fprintf(stderr, "bench: job %s failed\n", qPrintable(job));
    return;
  }
  m.erstes.push_back(teile[0].toDouble());
  m.geaendert.push_back(teile[1].toDouble());
  m.wieder.push_back(teile[2].toDouble());
  m.boden.push_back(teile[3].toDouble());
  m.boden.push_back(teile[4].toDouble());
  m.spitze.push_back(teile[5].toDouble());
  m.hinweise = qMax(m.hinweise, teile[6].toInt());
  for (int i = 0; i < 3; ++i) m.gelesen[i] += teile[7 + i].toInt();
}

// The starts to the main window's first paint: time in s, memory then and
// peak in kB, as medians.
struct Start {
  std::vector<double> zeit, rss, spitze;
};

void Starten(Start& s, const QString& programm) {
  qint64 gestartet = 0;
  const QList<QByteArray> teile = Kind(programm, {}, "TUMBOLIN_FIRST_PAINT=1", &gestartet).split(' ');
  if (teile.size() != 3) {
    std::fprintf(stderr, "bench: %s did not report its first paint\n", qPrintable(programm));
    return;
  }
  s.zeit.push_back(double(teile[0].toLongLong() - gestartet) / 1e9);
  s.rss.push_back(teile[1].toDouble());
  s.spitze.push_back(teile[2].toDouble());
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

QString Speicher(double kb) {
  if (kb >= 10 * 1024) return QStringLiteral("%1 MB").arg(kb / 1024, 0, 'f', 0);
  return QStringLiteral("%1 MB").arg(kb / 1024, 0, 'f', 1);
}

QString Verhaeltnis(double a, double b) { return b > 0 ? QStringLiteral("%1×").arg(a / b, 0, 'f', 1) : QStringLiteral("–"); }

int Treiber(const QList<int>& groessen, int laeufeVorgabe, bool behalten) {
  struct Aufgabe {
    QString job, titel;
    double ziel10k;  // ms; 0: no goal of its own
  };
  const QList<Aufgabe> aufgaben = {
      {QStringLiteral("lesen"), QStringLiteral("read the database"), 50},
      {QStringLiteral("designer"), QStringLiteral("fill the designer's game list"), 60},
      {QStringLiteral("suchfenster"), QStringLiteral("open the search window"), 100},
      {QStringLiteral("suche"), QStringLiteral("search: open the search window and tick one material"), 120},
      {QStringLiteral("blaetter"), QStringLiteral("open the four sheet windows"), 300},
  };
  struct Art {
    QString titel;
    std::vector<double> Messung::*werte;
    int nummer;  // of the use in a run: 0 first, 1 after the change, 2 repeat
  };
  const QList<Art> arten = {
      {QStringLiteral("first use after start"), &Messung::erstes, 0},
      {QStringLiteral("after the file changed"), &Messung::geaendert, 1},
      {QStringLiteral("repeat, file unchanged (the program's cache)"), &Messung::wieder, 2},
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
    for (int i = 0; i < laeufe; ++i)
      for (const Aufgabe& a : aufgaben) Messen(ergebnis[{a.job, spiele}], a.job, ordner);
    if (!behalten) QFile::remove(Datenbankdatei(ordner));
  }
  const int starts = laeufeVorgabe > 0 ? laeufeVorgabe : 15;
  std::fprintf(stderr, "bench: %d starts each of the program and of a bare window\n", starts);
  Start programm, leer;
  for (int i = 0; i < starts; ++i) {
    Starten(programm, QStringLiteral(TUMBOLIN_PROGRAM));
    Starten(leer, QStringLiteral(TUMBOLIN_BARE_WINDOW));
  }

  // The table: median time, ratio to the floor of the same runs and peak
  // memory of each job; the goal at 10 000 games; how the time grows from
  // 10 000 to 100 000 games against the file.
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
  for (int spiele : groessen) groesse += QStringLiteral(" %1 |").arg(Speicher(double(dateigroesse[spiele]) / 1024));
  std::printf("%s |%s\n", qPrintable(groesse), wachstum ? " |" : "");
  // The floor of a size: every reading beside every job.
  std::map<int, double> boden;
  for (int spiele : groessen) {
    std::vector<double> alle;
    for (const Aufgabe& a : aufgaben) {
      const Messung& m = ergebnis[{a.job, spiele}];
      alle.insert(alle.end(), m.boden.begin(), m.boden.end());
    }
    boden[spiele] = Median(alle);
  }
  bool nichtGelesen = false, unterBoden = false;  // which footnotes the table needs
  for (const Aufgabe& a : aufgaben)
    for (const Art& art : arten) {
      QString zeile = QStringLiteral("| %1: %2 |").arg(a.titel, art.titel);
      for (int spiele : groessen) {
        const Messung& m = ergebnis[{a.job, spiele}];
        const double ms = Median(m.*art.werte), unten = Median(m.boden);
        // A use that did not read the file has no ratio to reading it; one
        // that did and still took less than the floor had its floor slowed.
        if (2 * m.gelesen[art.nummer] < int(m.erstes.size())) {
          zeile += QStringLiteral(" %1 (file not read¹)").arg(Zeit(ms));
          nichtGelesen = true;
        } else if (ms >= unten) {
          zeile += QStringLiteral(" %1 (%2 floor)").arg(Zeit(ms), Verhaeltnis(ms, unten));
        } else {
          zeile += QStringLiteral(" %1 (below the floor of %2²)").arg(Zeit(ms), Zeit(unten));
          unterBoden = true;
        }
        if (art.werte == &Messung::erstes) {
          zeile += QStringLiteral(", peak %1").arg(Speicher(Median(m.spitze)));
          if (a.job == QLatin1String("lesen"))
            zeile += QStringLiteral(" = %1× file").arg(Median(m.spitze) * 1024 / double(dateigroesse[spiele]), 0, 'f', 2);
          if (m.hinweise) zeile += QStringLiteral(", %1 notices").arg(m.hinweise);
        }
        zeile += QStringLiteral(" |");
      }
      const auto gemessen = ergebnis.find({a.job, 10000});
      if (a.ziel10k > 0 && gemessen != ergebnis.end()) {
        const double ms = Median(gemessen->second.*art.werte);
        zeile += QStringLiteral(" ≤ %1 ms: %2 |").arg(a.ziel10k).arg(ms <= a.ziel10k ? QStringLiteral("met") : QStringLiteral("NOT met"));
      } else {
        zeile += QStringLiteral(" |");
      }
      if (wachstum) {
        const double vorher = Median(ergebnis[{a.job, 10000}].*art.werte);
        const double nachher = Median(ergebnis[{a.job, 100000}].*art.werte);
        zeile += vorher >= 0.05 ? QStringLiteral(" %1× |").arg(nachher / vorher, 0, 'f', 1) : QStringLiteral(" – |");
      }
      std::printf("%s\n", qPrintable(zeile));
    }
  QString bodenzeile = QStringLiteral("| floor: read the file into memory (in the same runs, beside each job) |");
  for (int spiele : groessen) bodenzeile += QStringLiteral(" %1 |").arg(Zeit(boden[spiele]));
  bodenzeile += QStringLiteral(" |");
  if (wachstum)
    bodenzeile += boden[10000] > 0 ? QStringLiteral(" %1× |").arg(boden[100000] / boden[10000], 0, 'f', 1) : QStringLiteral(" – |");
  std::printf("%s\n", qPrintable(bodenzeile));
  std::printf("\nThe floor is the least of three readings of the file in each run; a job's time is shown beside "
              "the median of its own runs' floors.\n");
  if (nichtGelesen)
    std::printf("¹ The program did not open the file in most of these runs: it served the job from what it had "
                "read before (the file unchanged), so reading the file is no measure for it; no ratio is given.\n");
  if (unterBoden)
    std::printf("² Below the floor although the program read the file in most of these runs: the floor's "
                "readings in the same runs were slowed by other work on the machine; no ratio is given.\n");
  if (groessen.contains(100000)) {
    const double faktor = Median(ergebnis[{QStringLiteral("lesen"), 100000}].spitze) * 1024 / double(dateigroesse[100000]);
    std::printf("\npeak memory of reading 100 000 games: %.2f × the file's size (goal ≤ 3): %s\n", faktor,
                faktor <= 3 ? "met" : "NOT met");
  }

  // The start-up: the program beside a bare Qt Widgets main window.
  const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
  std::printf("\n| start-up to the main window's first paint (%d starts each, in turns, platform %s) | time | memory then (RSS) | peak memory |\n",
              starts, plattform.constData());
  std::printf("|---|---|---|---|\n");
  const auto startzeile = [](const char* name, const Start& s) {
    std::printf("| %s | %.3f s | %s | %s |\n", name, Median(s.zeit), qPrintable(Speicher(Median(s.rss))),
                qPrintable(Speicher(Median(s.spitze))));
  };
  startzeile("the program (" TUMBOLIN_PROGRAM ")", programm);
  startzeile("a bare Qt Widgets main window", leer);
  const double zeitfaktor = Median(programm.zeit) / Median(leer.zeit);
  const double rssfaktor = Median(programm.rss) / Median(leer.rss);
  const double spitzefaktor = Median(programm.spitze) / Median(leer.spitze);
  const auto erfuellt = [](double f) { return f <= 2 ? "met" : "NOT met"; };
  std::printf("| the program / the bare window (goal ≤ 2×) | %.2f× %s | %.2f× %s | %.2f× %s |\n", zeitfaktor,
              erfuellt(zeitfaktor), rssfaktor, erfuellt(rssfaktor), spitzefaktor, erfuellt(spitzefaktor));

  // The module notice's text, fitted into its box.
  const auto [anpassen, umbrechen] = MessenModulmeldung(starts);
  const double umbrueche = umbrechen > 0 ? anpassen / umbrechen : 0;
  std::printf("\n| module notice, path of 4 096 characters, reason of five lines (%d runs each, in turns) | time | "
              "floor: one wrap of the path | fit / wrap (goal ≤ 24) |\n",
              starts);
  std::printf("|---|---|---|---|\n");
  std::printf("| fit the text into the notice's box | %s | %s | %.1f× %s |\n", qPrintable(Zeit(anpassen)),
              qPrintable(Zeit(umbrechen)), umbrueche, umbrueche <= 24 ? "met" : "NOT met");
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Offscreen unless the platform is named (QT_QPA_PLATFORM=xcb under X).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QString ordner = QDir::tempPath() + QStringLiteral("/runtime-%1").arg(getuid());
    QDir().mkpath(ordner);
    QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(ordner));
  }
  const platform::ProgramStart start(argc, argv);  // as the program starts
  const QStringList args = QCoreApplication::arguments();
  const auto wert = [&](const QString& name) {
    const qsizetype i = args.indexOf(name);
    return i >= 0 ? args.value(i + 1) : QString();
  };
  if (args.contains(QStringLiteral("--job"))) {
    // The measuring processes say nothing but their figures.
    qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& text) {
      if (typ == QtCriticalMsg || typ == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    return AusfuehrenJob(wert(QStringLiteral("--job")), wert(QStringLiteral("--ordner")));
  }
  QList<int> groessen = {1000, 10000, 100000};
  if (!wert(QStringLiteral("--games")).isEmpty()) {
    groessen.clear();
    for (const QString& g : wert(QStringLiteral("--games")).split(QLatin1Char(','))) groessen << g.toInt();
  }
  return Treiber(groessen, wert(QStringLiteral("--runs")).toInt(), args.contains(QStringLiteral("--keep")));
}
