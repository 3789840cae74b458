/*
 * Tests for number conversions and error handling: rounding ties to even, overflow raising an
 * error number, the string form's leading blank, formatting with the default locale's decimal
 * separator, reading a number from the front of a string, and carrying on past raised errors. Each
 * test checks one function against fixed pairs of input and expected result.
 */
#include "platform/vberror.h"
#include "platform/vbnumber.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace platform;

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -0.5 gives 0. A value below the
// tie, such as 2.4999, rounds down as usual.
TEST(VbNumber, RoundsHalfToEven) {
  const struct {
    double in;
    double out;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {157.3, 157}, {-0.5, 0}};
  for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

TEST(VbNumber, IntegerOverflowRaisesError6) {
  EXPECT_EQ(toInteger(32767.4), 32767);
  // -32768.5 rounds to the even -32768, which is in range, while 32767.5 rounds to 32768 and
  // overflows.
  EXPECT_EQ(toInteger(-32768.5), -32768);  // half to even stays in range
  for (double v : {32767.5, 32768.0, -32769.0, 1e12}) {
    try {
      toInteger(v);
      ADD_FAILURE() << v << " did not overflow";
    } catch (const VbError& e) {
      EXPECT_EQ(e.number(), err::Overflow) << v;
    }
  }
  // -125/60 is about -2.083; truncation goes toward zero, giving -2, not -3.
  EXPECT_EQ(truncToInteger(-125.0 / 60), -2);
  EXPECT_THROW(toLong(3e9), VbError);
}

TEST(VbNumber, StrHasLeadingBlankForNonNegative) {
  EXPECT_EQ(vbStr(12), " 12");
  EXPECT_EQ(vbStr(0), " 0");
  EXPECT_EQ(vbStr(-7), "-7");
  // A zero integer part is left out: 0.5 gives " .5".
  EXPECT_EQ(vbStr(0.5), " .5");
  EXPECT_EQ(vbStr(1.25), " 1.25");
}

TEST(VbNumber, FormatUsesSystemDecimalSeparator) {
  // The default locale is saved here and set back at the end, so later tests do not run in German.
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(vbFormat(2012, "0000"), "2012");
  EXPECT_EQ(vbFormat(7, "0000"), "0007");
  EXPECT_EQ(vbFormat(3, "00"), "03");
  EXPECT_EQ(vbFormat(123, "00"), "123");
  // Unlike roundHalfEven, format rounds ties away from zero: 74.25 gives 74,3 and -1.25 gives
  // -1,3.
  EXPECT_EQ(vbFormat(74.25, "0.0"), "74,3");  // half away from zero
  EXPECT_EQ(vbFormat(105, "0.0"), "105,0");
  EXPECT_EQ(vbFormat(0.04, "0.0"), "0,0");
  EXPECT_EQ(vbFormat(-1.25, "0.0"), "-1,3");
  EXPECT_EQ(vbFormat(11.5, "0"), "12");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(vbFormat(74.25, "0.0"), "74.3");
  QLocale::setDefault(saved);
}

TEST(VbNumber, ValReadsLeadingNumber) {
  EXPECT_EQ(vbVal("36"), 36);
  EXPECT_EQ(vbVal("  -12abc"), -12);
  // The comma ends the number, so only 90 is read.
  EXPECT_EQ(vbVal("90,6 %"), 90);
  EXPECT_EQ(vbVal("1.5"), 1.5);
  EXPECT_EQ(vbVal("abc"), 0);
  EXPECT_EQ(vbVal(""), 0);
}

TEST(VbError, ResumeNextGoesOnAndKeepsTheNumber) {
  ResumeNext on;
  int ran = 0;
  // The raised error does not escape; the next call still runs, and the error number stays in
  // lastError() and Err().
  on([&] { raiseError(err::FileNotFound); });
  on([&] { ++ran; });
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(on.lastError(), err::FileNotFound);
  EXPECT_EQ(Err().number, err::FileNotFound);
  // tryRun gives 0 where nothing was raised, else the number of the raised error.
  EXPECT_EQ(tryRun([] {}), 0);
  EXPECT_EQ(tryRun([] { toInteger(1e9); }), err::Overflow);
}
