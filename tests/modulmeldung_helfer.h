#pragma once
// What the notice about a web engine module that cannot be loaded promises
// of its text, whatever the length of the module's path: its heading, the
// path whole where it fits, else its beginning and its end around " ... ",
// and the loader's reason whole. The notice wraps its lines at blanks and,
// in a path, after a "/", so the text is compared without its blanks and
// line breaks.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

inline QString OhneLeerraum(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

inline ::testing::AssertionResult HaeltModulmeldung(const QString& text, const QString& kopf, const QString& pfad,
                                                    const QString& grund) {
  const QString flach = OhneLeerraum(text), k = OhneLeerraum(kopf), p = OhneLeerraum(pfad), g = OhneLeerraum(grund);
  const auto fehler = [&](const char* was) {
    return ::testing::AssertionFailure() << was << ":\n" << text.toStdString();
  };
  if (!flach.startsWith(k)) return fehler("the heading is not whole");
  if (!flach.endsWith(g) || flach.size() < k.size() + g.size()) return fehler("the reason is not whole");
  const QString mitte = flach.mid(k.size(), flach.size() - k.size() - g.size());
  if (mitte == p) return ::testing::AssertionSuccess();
  const qsizetype punkte = mitte.indexOf(QStringLiteral("..."));
  const QString anfang = mitte.left(punkte), ende = mitte.mid(punkte + 3);
  if (punkte <= 0 || ende.isEmpty() || !p.startsWith(anfang) || !p.endsWith(ende) ||
      anfang.size() + ende.size() >= p.size())
    return fehler("the path is neither whole nor its beginning and its end");
  return ::testing::AssertionSuccess();
}
