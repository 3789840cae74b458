#pragma once
// Numbers as the original runtime handled them: 16-bit integers that
// overflow with run-time error 6, rounding of a half to the even
// neighbour, and the runtime's number texts.

#include <QString>
#include <cstdint>

namespace platform {

using Integer = std::int16_t;  // 16-bit integer
using Long = std::int32_t;     // 32-bit integer

// Nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// Converts to a 16-bit integer the way an assignment to an Integer does:
// rounded half to even; beyond -32768..32767 raises run-time error 6.
Integer toInteger(double value);
// The same into a 32-bit integer.
Long toLong(double value);
// Truncation toward zero into a 16-bit integer (integer division, Fix),
// with the same overflow rule.
Integer truncToInteger(double value);

// Str(): a leading blank for a number of 0 or more, "-" for a negative one;
// "." as the decimal point, no leading zero before it (0.5 gives " .5").
QString vbStr(double value);

// Format(value, pattern) for the digit patterns the program uses ("0",
// "00", "0000", "0.0", "0.00"): at least as many integer digits as the
// pattern has zeros before its point, exactly as many decimals as after it,
// rounded half away from zero, written with the system's decimal separator.
QString vbFormat(double value, const QString& pattern);

// Reads a number as the runtime's Val(): leading blanks skipped, digits with
// an optional sign and "." as decimal point, stopping at the first other
// character; 0 when there is no number.
double vbVal(const QString& text);

}  // namespace platform
