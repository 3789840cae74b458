#include "platform/textfit.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace platform {

namespace {

// The largest pixel size, at most `largest`, at which the font passes
// `passt`; never below 6.
int GroessteGroesse(QFont font, int largest, const std::function<bool(const QFontMetrics&)>& passt) {
  constexpr int kKleinste = 6;
  int groesse = std::max(largest, kKleinste);
  for (; groesse > kKleinste; --groesse) {
    font.setPixelSize(groesse);
    if (passt(QFontMetrics(font))) break;
  }
  return groesse;
}

// The height a word-wrapping label `width` pixels wide lays `zeilen` out
// in (line breaks LF).
int Umbruchhoehe(const QFontMetrics& m, const QString& zeilen, int width) {
  return m.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, zeilen).height();
}

}  // namespace

int pixelSizeToFitAll(const QFont& font, const QList<TextRoom>& texts, int height, int largest) {
  return GroessteGroesse(font, largest, [&](const QFontMetrics& m) {
    const bool passt = std::all_of(texts.begin(), texts.end(), [&](const TextRoom& t) {
      return m.horizontalAdvance(t.text) <= t.width;
    });
    return passt && (height <= 0 || m.height() <= height);
  });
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

namespace {

// `absatz` less its middle: `bleibt` characters of it around " ... ". A
// path gives up whole folders where that keeps two thirds of them at
// least: its beginning then ends after a "/" and its end starts at one.
// Else half comes from its beginning and half from its end.
QString OhneMitte(const QString& absatz, qsizetype bleibt) {
  const QLatin1Char schraeg('/');
  qsizetype vorn = bleibt / 2, hinten = bleibt - vorn, ordner = 0;
  for (qsizetype i = absatz.indexOf(schraeg); i >= 0 && i < bleibt; i = absatz.indexOf(schraeg, i + 1)) {
    const qsizetype j = absatz.indexOf(schraeg, std::max(absatz.size() - (bleibt - i - 1), i + 1));
    if (j < 0 || i + 1 + absatz.size() - j < ordner) continue;
    ordner = i + 1 + absatz.size() - j;
    if (3 * ordner >= 2 * bleibt) vorn = i + 1, hinten = absatz.size() - j;
  }
  return absatz.left(vorn) + QStringLiteral(" ... ") + absatz.right(hinten);
}

// `absatz` in at most `zeilen` lines of `breite`: as it is where it fits,
// else as much of its beginning and its end as fits.
QStringList Gekuerzt(const QFont& font, const QString& absatz, int breite, qsizetype zeilen) {
  const QStringList ganz = wrapToWidth(font, absatz, breite);
  if (ganz.size() <= zeilen) return ganz;
  qsizetype passt = 0, zuviel = absatz.size();
  while (zuviel - passt > 1) {
    const qsizetype mitte = (passt + zuviel) / 2;
    (wrapToWidth(font, OhneMitte(absatz, mitte), breite).size() <= zeilen ? passt : zuviel) = mitte;
  }
  return wrapToWidth(font, OhneMitte(absatz, passt), breite);
}

}  // namespace

QString fitToBox(const QFont& font, const QString& text, int width, int height) {
  const QFontMetrics m(font);
  const QStringList absaetze = Absaetze(text);
  QList<QStringList> zeilen;
  for (const QString& a : absaetze) zeilen << wrapToWidth(font, a, width);
  const auto alle = [&] {
    QStringList z;
    for (const QStringList& a : zeilen) z << a;
    return z;
  };
  // A line at a time from the paragraph before the last that has the most
  // (the earliest of equals), down to one line each.
  while (Umbruchhoehe(m, alle().join(QLatin1Char('\n')), width) > height) {
    qsizetype k = -1;
    for (qsizetype i = 0; i + 1 < absaetze.size(); ++i)
      if (zeilen[i].size() > 1 && (k < 0 || zeilen[i].size() > zeilen[k].size())) k = i;
    if (k < 0) break;
    zeilen[k] = Gekuerzt(font, absaetze[k], width, zeilen[k].size() - 1);
  }
  return alle().join(QStringLiteral("\r\n"));
}

int pixelSizeToFitWrapped(const QFont& font, const QString& text, int width, int height, int largest) {
  const QString zeilen = Absaetze(text).join(QLatin1Char('\n'));
  return GroessteGroesse(font, largest, [&](const QFontMetrics& m) { return Umbruchhoehe(m, zeilen, width) <= height; });
}

}  // namespace platform
