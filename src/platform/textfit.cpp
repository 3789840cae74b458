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

// The position after the character at `i` of `text`: a character outside
// the BMP takes two UTF-16 units, and neither is cut from the other.
qsizetype NachZeichen(const QString& text, qsizetype i) {
  const bool paar = i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
  return paar ? i + 2 : i + 1;
}

// A word wider than the line, in pieces that fit: each as long as fits,
// at least one character, ending after its last "/" where there is one.
QStringList zerlegen(const QFontMetrics& m, QString wort, int breite) {
  QStringList teile;
  while (m.horizontalAdvance(wort) > breite && NachZeichen(wort, 0) < wort.size()) {
    qsizetype n = NachZeichen(wort, 0);
    while (n < wort.size() && m.horizontalAdvance(wort.left(NachZeichen(wort, n))) <= breite) n = NachZeichen(wort, n);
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
// Else half comes from its beginning and half from its end, a character
// outside the BMP whole or not at all.
QString OhneMitte(const QString& absatz, qsizetype bleibt) {
  const QLatin1Char schraeg('/');
  qsizetype vorn = bleibt / 2;
  qsizetype hinten = bleibt - vorn;
  if (vorn > 0 && absatz[vorn - 1].isHighSurrogate()) --vorn;
  if (hinten > 0 && absatz[absatz.size() - hinten].isLowSurrogate()) --hinten;
  // The characters kept by the best cut at whole folders so far.
  qsizetype ordnerZeichen = 0;
  for (qsizetype i = absatz.indexOf(schraeg); i >= 0 && i < bleibt; i = absatz.indexOf(schraeg, i + 1)) {
    const qsizetype j = absatz.indexOf(schraeg, std::max(absatz.size() - (bleibt - i - 1), i + 1));
    if (j < 0 || i + 1 + absatz.size() - j < ordnerZeichen) continue;
    ordnerZeichen = i + 1 + absatz.size() - j;
    if (3 * ordnerZeichen >= 2 * bleibt) {
      vorn = i + 1;
      hinten = absatz.size() - j;
    }
  }
  return absatz.left(vorn) + QStringLiteral(" ... ") + absatz.right(hinten);
}

// The fewest lines of `breite` that `absatz`, in the lines `ganz` as it
// is, can be shortened to: those of " ... " alone, which is one unless the
// box is narrower than that, and never more than it has whole.
qsizetype WenigsteZeilen(const QFont& font, const QString& absatz, const QStringList& ganz, int breite) {
  return std::min(ganz.size(), wrapToWidth(font, OhneMitte(absatz, 0), breite).size());
}

// `absatz`, in the lines `ganz` as it is, in at most `zeilen` lines of
// `breite`: as it is where it fits, else as much of its beginning and its
// end as fits. Where no shortening fits that many lines, the fewest lines
// it can take (WenigsteZeilen).
QStringList Gekuerzt(const QFont& font, const QString& absatz, const QStringList& ganz, int breite,
                     qsizetype zeilen) {
  if (ganz.size() <= zeilen) return ganz;
  const QStringList ohneAlles = wrapToWidth(font, OhneMitte(absatz, 0), breite);
  if (ohneAlles.size() >= ganz.size()) return ganz;
  if (ohneAlles.size() > zeilen) return ohneAlles;
  // The most characters that fit, searched between none, which fit, and
  // all, which do not: each step wraps about as many characters as it tries.
  qsizetype passt = 0;
  qsizetype zuviel = absatz.size();
  while (zuviel - passt > 1) {
    const qsizetype mitte = (passt + zuviel) / 2;
    if (wrapToWidth(font, OhneMitte(absatz, mitte), breite).size() <= zeilen) {
      passt = mitte;
    } else {
      zuviel = mitte;
    }
  }
  return wrapToWidth(font, OhneMitte(absatz, passt), breite);
}

// How many lines a word-wrapping label `height` pixels high holds: the
// height of one line and what each further line adds.
qsizetype Zeilenplatz(const QFontMetrics& m, int width, int height) {
  const int eine = Umbruchhoehe(m, QString(), width);
  const int jede = Umbruchhoehe(m, QStringLiteral("\n"), width) - eine;
  if (eine > height) return 0;
  return jede > 0 ? 1 + (height - eine) / jede : 1;
}

}  // namespace

QString fitToBox(const QFont& font, const QString& text, int width, int height) {
  const QFontMetrics m(font);
  const QStringList absaetze = Absaetze(text);
  QList<QStringList> ganz;
  for (const QString& a : absaetze) ganz << wrapToWidth(font, a, width);
  QList<QStringList> zeilen = ganz;
  const auto alle = [&] {
    QStringList z;
    for (const QStringList& a : zeilen) z << a;
    return z;
  };
  if (Umbruchhoehe(m, alle().join(QLatin1Char('\n')), width) <= height) return alle().join(QStringLiteral("\r\n"));
  // The lines each paragraph keeps, and the fewest it can keep; the last
  // one keeps all of its lines.
  QList<qsizetype> behalten;
  QList<qsizetype> wenigste;
  for (qsizetype i = 0; i < absaetze.size(); ++i) {
    behalten << ganz[i].size();
    wenigste << (i + 1 < absaetze.size() ? WenigsteZeilen(font, absaetze[i], ganz[i], width) : ganz[i].size());
  }
  // The lines the box holds, as high as the font's own; where they come
  // out higher (a character from a taller font), a line fewer each round.
  qsizetype platz = Zeilenplatz(m, width, height);
  for (;;) {
    // A line at a time from the paragraph before the last that keeps the
    // most (the earliest of equals), down to the fewest it can keep. Then
    // each paragraph that gives up lines is shortened to them in one go.
    qsizetype summe = 0;
    for (const qsizetype n : behalten) summe += n;
    while (summe > platz) {
      qsizetype k = -1;
      for (qsizetype i = 0; i + 1 < absaetze.size(); ++i)
        if (behalten[i] > wenigste[i] && (k < 0 || behalten[i] > behalten[k])) k = i;
      if (k < 0) break;
      --behalten[k];
      --summe;
    }
    for (qsizetype i = 0; i < absaetze.size(); ++i)
      if (zeilen[i].size() > behalten[i]) zeilen[i] = Gekuerzt(font, absaetze[i], ganz[i], width, behalten[i]);
    // Done where it fits or where no paragraph has a line left to give.
    if (summe > platz || Umbruchhoehe(m, alle().join(QLatin1Char('\n')), width) <= height) break;
    platz = summe - 1;
  }
  return alle().join(QStringLiteral("\r\n"));
}

int pixelSizeToFitWrapped(const QFont& font, const QString& text, int width, int height, int largest) {
  const QString zeilen = Absaetze(text).join(QLatin1Char('\n'));
  return GroessteGroesse(font, largest, [&](const QFontMetrics& m) { return Umbruchhoehe(m, zeilen, width) <= height; });
}

}  // namespace platform
