#include "umgebungswaechter.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace umgebungswaechter {

namespace {

std::atomic<bool> beobachtet{false};

// The writes noted: the first names (shortened), and their count.
constexpr int kPlaetze = 32;
constexpr std::size_t kLaenge = 64;
char namen[kPlaetze][kLaenge];
std::atomic<int> anzahl{0};

// Notes a write to the variable whose name begins `name` and ends at the
// end or at `ende` (putenv's "NAME=value").
void Notieren(const char* name, char ende = '\0') {
  if (!beobachtet.load()) return;
  const int platz = anzahl.fetch_add(1);
  if (platz >= kPlaetze) return;
  std::size_t i = 0;
  for (; name && name[i] && name[i] != ende && i + 1 < kLaenge; ++i) namen[platz][i] = name[i];
  namen[platz][i] = '\0';
}

// The C library's function of that name, behind the test binary's own.
template <typename F>
F Echt(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void Beginnen() { beobachtet = true; }

QStringList Geschrieben() {
  QStringList geschrieben;
  const int n = anzahl.load();
  for (int i = 0; i < n && i < kPlaetze; ++i) geschrieben << QString::fromLocal8Bit(namen[i]);
  if (n > kPlaetze) geschrieben << QStringLiteral("(%1 more)").arg(n - kPlaetze);
  return geschrieben;
}

}  // namespace umgebungswaechter

// The test binary's own, in front of the C library's (the linker exports
// them, CMakeLists.txt).
extern "C" {

int setenv(const char* name, const char* value, int overwrite) noexcept {
  umgebungswaechter::Notieren(name);
  static const auto echt = umgebungswaechter::Echt<int (*)(const char*, const char*, int)>("setenv");
  return echt(name, value, overwrite);
}

int unsetenv(const char* name) noexcept {
  umgebungswaechter::Notieren(name);
  static const auto echt = umgebungswaechter::Echt<int (*)(const char*)>("unsetenv");
  return echt(name);
}

int putenv(char* string) noexcept {
  umgebungswaechter::Notieren(string, '=');
  static const auto echt = umgebungswaechter::Echt<int (*)(char*)>("putenv");
  return echt(string);
}

int clearenv() noexcept {
  umgebungswaechter::Notieren("clearenv");
  static const auto echt = umgebungswaechter::Echt<int (*)()>("clearenv");
  return echt();
}

}
