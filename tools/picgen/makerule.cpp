/*
 * Builds make rule text: the escaped target, a colon, then each escaped prerequisite on its own
 * backslash-continued line, ending in a newline.
 */
#include "makerule.h"

namespace picgen {

namespace {

QByteArray escaped(const QString& path) {
  QByteArray out;
  for (const char c : path.toUtf8()) {
    if (c == ' ' || c == '#')
      out += '\\';
    else if (c == '$')
      out += '$';
    out += c;
  }
  return out;
}

}  // namespace

QByteArray makeRule(const QString& target, const QStringList& prerequisites) {
  QByteArray rule = escaped(target) + ':';
  for (const QString& p : prerequisites) rule += " \\\n  " + escaped(p);
  return rule + '\n';
}

}  // namespace picgen
