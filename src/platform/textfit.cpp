#include "platform/textfit.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include <algorithm>

namespace platform {

int pixelSizeToFitAll(const QFont& font, const QList<TextRoom>& texts, int height, int largest) {
  constexpr int kKleinste = 6;
  QFont f = font;
  int groesse = std::max(largest, kKleinste);
  for (; groesse > kKleinste; --groesse) {
    f.setPixelSize(groesse);
    const QFontMetrics m(f);
    const bool passt = std::all_of(texts.begin(), texts.end(), [&](const TextRoom& t) {
      return m.horizontalAdvance(t.text) <= t.width;
    });
    if (passt && (height <= 0 || m.height() <= height)) break;
  }
  return groesse;
}

int pixelSizeToFit(const QFont& font, const QString& text, int width, int height, int largest) {
  return pixelSizeToFitAll(font, {{text, width}}, height, largest);
}

QFont fontToFit(QFont font, const QString& text, int width, int height, int largest) {
  font.setPixelSize(pixelSizeToFit(font, text, width, height, largest));
  return font;
}

namespace {

// The paragraphs of a text, at its line breaks (CR LF, LF or CR).
QStringList Absaetze(const QString& text) {
  static const QRegularExpression umbruch(QStringLiteral("\r\n|\n|\r"));
  return text.split(umbruch);
}

// A word wider than the line, in pieces that fit: each as long as fits,
// ending after its last "/" where there is one.
QStringList zerlegen(const QFontMetrics& m, QString wort, int breite) {
  QStringList teile;
  while (m.horizontalAdvance(wort) > breite && wort.size() > 1) {
    qsizetype n = 1;
    while (n < wort.size() && m.horizontalAdvance(wort.left(n + 1)) <= breite) ++n;
    const qsizetype schraeg = wort.lastIndexOf(QLatin1Char('/'), n - 1);
    if (schraeg > 0) n = schraeg + 1;
    teile << wort.left(n);
    wort.remove(0, n);
  }
  teile << wort;
  return teile;
}

}  // namespace

QStringList wrapToWidth(const QFont& font, const QString& text, int width) {
  const QFontMetrics m(font);
  QStringList zeilen;
  for (const QString& absatz : Absaetze(text)) {
    QString zeile;
    bool leer = true;
    for (const QString& wort : absatz.split(QLatin1Char(' '))) {
      const QString mit = leer ? wort : zeile + QLatin1Char(' ') + wort;
      if (leer || m.horizontalAdvance(mit) <= width) {
        zeile = mit;
        leer = false;
      } else {
        zeilen << zeile;
        zeile = wort;
      }
      // A word that is wider than the line on its own is broken.
      if (m.horizontalAdvance(zeile) > width) {
        const QStringList teile = zerlegen(m, zeile, width);
        zeilen << teile.mid(0, teile.size() - 1);
        zeile = teile.last();
      }
    }
    zeilen << zeile;
  }
  return zeilen;
}

QString fitToBox(const QFont& font, const QString& text, int width, int height) {
  const QFontMetrics m(font);
  // The height as a word-wrapping label lays the lines out.
  const auto hoehe = [&](const QStringList& zeilen) {
    return m.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, zeilen.join(QLatin1Char('\n'))).height();
  };
  const QStringList absaetze = Absaetze(text);
  // Each paragraph as given, less `weg` characters out of its middle.
  QList<qsizetype> weg(absaetze.size(), 0);
  const auto gekuerzt = [&](qsizetype k) {
    const QString& a = absaetze[k];
    if (weg[k] == 0) return a;
    const qsizetype bleibt = std::max<qsizetype>(a.size() - weg[k], 0);
    return a.left(bleibt / 2) + QStringLiteral(" ... ") + a.right(bleibt - bleibt / 2);
  };
  QStringList zeilen;
  for (;;) {
    zeilen.clear();
    // The paragraph that gives up a line: of those before the last, the
    // one of the most lines (the earliest of equals); the last one when
    // they are down to one line each.
    qsizetype laengster = -1, meiste = 1, letzte = 1;
    for (qsizetype k = 0; k < absaetze.size(); ++k) {
      const QStringList z = wrapToWidth(font, gekuerzt(k), width);
      const bool kuerzbar = absaetze[k].size() - weg[k] > 1;
      if (k + 1 < absaetze.size() && z.size() > meiste && kuerzbar) {
        meiste = z.size();
        laengster = k;
      }
      if (k + 1 == absaetze.size() && z.size() > 1 && kuerzbar) letzte = z.size();
      zeilen << z;
    }
    if (laengster < 0 && letzte > 1) {
      laengster = absaetze.size() - 1;
      meiste = letzte;
    }
    if (hoehe(zeilen) <= height || laengster < 0) break;
    weg[laengster] += std::max<qsizetype>(1, (absaetze[laengster].size() - weg[laengster]) / meiste);
  }
  // Still too many lines, of one line each: the first ones stay, and the
  // last one after " ... ".
  if (zeilen.size() > 1 && hoehe(zeilen) > height) {
    QString ende = QStringLiteral("... ") + zeilen.takeLast();
    while (ende.size() > 4 && m.horizontalAdvance(ende) > width) ende.remove(4, 1);
    do zeilen.removeLast();
    while (!zeilen.isEmpty() && hoehe(zeilen + QStringList{ende}) > height);
    zeilen << ende;
  }
  return zeilen.join(QStringLiteral("\r\n"));
}

}  // namespace platform
