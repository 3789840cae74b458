#pragma once
// A watch on the writes to the process's environment. The test binary
// puts its own setenv, unsetenv, putenv and clearenv in front of the C
// library's (every library that calls them, Qt included, calls these) and
// notes each call made once the watch has begun: main() begins it as soon
// as the application object exists, so that a test can check that nothing
// writes the environment while the program's threads run (the C library
// does not make that safe).

#include <QStringList>

namespace umgebungswaechter {

// From now on, every write is noted.
void Beginnen();

// The writes noted, in order: the variable's name, or "clearenv".
QStringList Geschrieben();

}  // namespace umgebungswaechter
