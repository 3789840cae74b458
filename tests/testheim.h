#pragma once
// The tests' home folder: a temporary one in place of the user's, so that
// what the program, Qt and the libraries under it keep in a home folder
// (Qt's settings and caches, the web engine's profile, the font and shader
// caches, PulseAudio's cookie) goes there, and a test run leaves the
// user's home folder as it was. The test binary sets it up
// first thing in main(); every program a test starts (the test binary
// again, cmake, a shell) inherits it through the environment, and a
// test binary started so uses the same folder instead of making its own.
// The process that made the folder removes it when it ends.

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace testheim {

// The web engine's flag that keeps it off the network in the tests: it
// resolves no host name, so a page on the network fails at once.
inline constexpr char kOhneNetz[] = "--host-resolver-rules=\"MAP * ~NOTFOUND\"";

// The environment variable that hands the folder on to the children.
inline constexpr char kVariable[] = "TUMBOLIN_TESTHEIM";

// The folders a home may be made in, in this order: $TMPDIR where it is
// set, then /tmp.
QStringList Orte();

// A new home, "tumbolin-testheim-XXXXXX" with its home/ and its mark, in
// the first of `orte` that is a folder it can be made in; nothing where
// there is none.
std::unique_ptr<QTemporaryDir> Anlegen(const QStringList& orte);

// Whether `ordner` is a home that Anlegen() made: named so, with its mark
// and its home/. Only such a folder is taken over from kVariable.
bool IstTestheim(const QString& ordner);

// The folder, for the life of the object; see above. Within the folder:
//   home/      HOME, with the XDG folders for config, cache, data and state
//   laufzeit/  XDG_RUNTIME_DIR, also where one is given: nothing goes
//              into the session's
//   tonserver/ the tests' own sound server (tonserver.h), its socket
//              `native` named in PULSE_SERVER, which every test process
//              is given: no test reaches the user's sound server. Where
//              the path is too long for a socket's address, the folder
//              is /tmp/tumbolin-ton-XXXXXX instead, removed with the home.
//   testheim   the mark, an empty file
// TMPDIR is set to the folder it is in, so that Qt's temporary folder and
// the programs the tests start use that one too. Where there is no
// folder to make it in, the process ends with a message that names the
// folders tried.
class Testheim {
 public:
  explicit Testheim(const QStringList& orte = Orte());
  Testheim(const Testheim&) = delete;
  Testheim& operator=(const Testheim&) = delete;

 private:
  std::unique_ptr<QTemporaryDir> eigener_;   // when this process made it
  std::unique_ptr<QTemporaryDir> tonserver_;  // the sound server's short folder
};

// Whether a socket's path fits the address of a local socket.
bool PasstInSocketadresse(const QString& socket);

// The tests' own sound server's socket, as PULSE_SERVER names it, and its
// folder.
QString Tonserverordner();
QString Tonserversocket();

}  // namespace testheim
