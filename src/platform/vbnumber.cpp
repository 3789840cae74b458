/*
 * Converts doubles the way the runtime does: rounding into 16- and 32-bit integers with error 6 on
 * overflow or NaN, and producing or reading the texts of Str, Format and Val. Failures leave
 * through raiseError, so callers get a VbError rather than a wrapped value.
 */
#include "platform/vbnumber.h"

#include "platform/vberror.h"

#include <QLocale>
#include <cmath>

namespace platform {

// std::nearbyint rounds in the current floating-point mode, which is round half to even by
// default.
double roundHalfEven(double value) { return std::nearbyint(value); }

Integer toInteger(double value) {
  // NaN fails every comparison, so without this check it would slip past the range test.
  if (std::isnan(value)) raiseError(err::Overflow);
  const double r = roundHalfEven(value);
  // The range is tested after rounding: 32767.4 becomes 32767 and passes, while 32767.5 rounds to
  // the even 32768 and overflows.
  if (r < -32768.0 || r > 32767.0) raiseError(err::Overflow);
  return static_cast<Integer>(r);
}

Long toLong(double value) {
  if (std::isnan(value)) raiseError(err::Overflow);
  const double r = roundHalfEven(value);
  if (r < -2147483648.0 || r > 2147483647.0) raiseError(err::Overflow);
  return static_cast<Long>(r);
}

Integer truncToInteger(double value) {
  if (std::isnan(value)) raiseError(err::Overflow);
  const double r = std::trunc(value);
  if (r < -32768.0 || r > 32767.0) raiseError(err::Overflow);
  return static_cast<Integer>(r);
}

QString vbStr(double value) {
  // Fifteen significant digits hide binary noise such as that of 0.1 + 0.2. Only a leading "0."
  // loses its zero, so -0.25 gives "-.25".
  QString digits = QString::number(std::fabs(value), 'g', 15);
  if (digits.startsWith(QLatin1String("0."))) digits.remove(0, 1);
  return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

QString vbFormat(double value, const QString& pattern) {
  const int point = pattern.indexOf(QLatin1Char('.'));
  const int intZeros = (point < 0 ? pattern : pattern.left(point)).count(QLatin1Char('0'));
  const int decimals = point < 0 ? 0 : pattern.mid(point + 1).count(QLatin1Char('0'));

  // Round half away from zero at the wanted number of decimals.
  const double scale = std::pow(10.0, decimals);
  double scaled = std::fabs(value) * scale;
  // Guard against binary fractions just below a half (2.675 * 100 = 267.4999..).
  scaled = std::floor(scaled + 0.5 + 1e-9);
  // A value that rounds to zero loses its sign: -0.004 with "0.00" gives "0.00".
  const bool negative = value < 0 && scaled > 0;

  QString whole = QString::number(static_cast<long long>(std::floor(scaled / scale)));
  QString frac;
  if (decimals > 0) {
    // scaled is whole after the floor, so this is the remainder below one unit: 2.675 with "0.00"
    // gives scaled 268, whole 2 and frac 68.
    const long long f = static_cast<long long>(scaled - std::floor(scaled / scale) * scale);
    frac = QString::number(f).rightJustified(decimals, QLatin1Char('0'));
  }
  whole = whole.rightJustified(intZeros, QLatin1Char('0'));
  // A pattern with no zero before its point, such as ".00", writes 0.5 as ".50".
  if (whole == QLatin1String("0") && intZeros == 0) whole.clear();
  QString text = whole;
  if (decimals > 0) text += QLocale().decimalPoint() + frac;
  return negative ? QLatin1Char('-') + text : text;
}

double vbVal(const QString& text) {
  int i = 0;
  const int n = text.size();
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
  QString number;
  if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) number += text[i++];
  bool point = false;
  for (; i < n; ++i) {
    const QChar c = text[i];
    if (c.isDigit() && c.unicode() < 128) {
      number += c;
    } else if (c == QLatin1Char('.') && !point) {
      point = true;
      number += c;
    } else if (c == QLatin1Char(' ')) {
      continue;  // Val() reads past blanks inside a number
    } else {
      break;
    }
  }
  bool ok = false;
  const double v = number.toDouble(&ok);
  return ok ? v : 0.0;
}

}  // namespace platform
