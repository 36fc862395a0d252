/*
 * Checks how numbers, strings, byte blocks and dates are read, written and converted. Much of it
 * concerns input that is refused: the tests look at the error and also at what the value holds
 * afterwards. Tests that read typed text set a ScopedLocale first, since separators, currency and
 * date order come from it.
 */
#include <cmath>

#include "foundation/values/bytes.h"
#include "foundation/values/date_time.h"
#include "foundation/values/numbers.h"
#include "foundation/values/string.h"
#include "support/foundation/archiving.h"
#include "support/foundation/scoped_locale.h"
#include "support/local_text.h"

namespace pz {
namespace {

using namespace test;
using enum PzError;

// Put into the number before parsing, so finding it afterwards means that nothing was stored. No
// case may therefore have 42 as its proper result.
constexpr double kRefused = 42;

double Typed(std::string_view text) {
  PzDouble number(kRefused);
  const PzError error = number.SetFromText(text);
  EXPECT_EQ(error, number.GetAsDouble() == kRefused ? kNotDone : kOk) << text;
  return number.GetAsDouble();
}

TEST(Numbers, AreReadAsTheUserTypesThem) {
  const ScopedLocale locale;
  // Brackets or a minus at either end negate, so "(1E5)" is -100000. Empty text reads as 0, but a
  // sign, a currency mark or an E with no digits is refused.
  const struct {
    const char* text;
    double value;
  } kCases[] = {
      {"(1,234.5)", -1234.5}, {" $12 ", 12},       {"12-", -12},       {"1.5E-3", 1.5e-3},
      {"(1E5)", -1e5},        {"1e2-", -100},      {".5", 0.5},        {"", 0},
      {"-", kRefused},        {"$", kRefused},     {"E", kRefused},    {"1.2.3", kRefused},
      {"1E5E2", kRefused},    {"12abc", kRefused}, {"1e999", kRefused}};
  for (const auto& [text, value] : kCases) EXPECT_EQ(Typed(text), value) << text;
  // The value, about 1.1e100, would fit a double; it is the length of the text that is refused.
  EXPECT_EQ(Typed(std::string(101, '1')), kRefused);

  const ScopedLocale german(GermanLocale());
  EXPECT_EQ(Typed("1,5"), 1.5);
  EXPECT_EQ(Typed("-1.234,50 EUR"), -1234.5);
}

TEST(Numbers, IntegersDropTheFractionAndSaturate) {
  PzInteger number;
  EXPECT_EQ(number.SetFromText("-12.9"), kOk);
  EXPECT_EQ(number.Get(), -12);
  // Out of range is no error here: the value is clamped and kOk returned.
  EXPECT_EQ(number.SetFromDouble(1e20), kOk);
  EXPECT_EQ(number.Get(), INT32_MAX);
  EXPECT_EQ(number.CopyFrom(PzDouble(5)), kCopyFailed);
  // Values of different classes do not compare equal, even when both hold 5.
  EXPECT_GT(PzInteger(5).Compare(PzDouble(5)), 0);
}

TEST(Numbers, FormatThemselves) {
  EXPECT_EQ(PzDouble(0.1).ToText(), "0.1");
  EXPECT_EQ(PzDouble(1e20).ToText(), "1e+20");
  EXPECT_EQ(PzDouble(1234567).ToText(), "1.23457e+06");
  EXPECT_EQ(PzDouble(3.14159, 2).ToText(), "3.14");
  // The clone does not take over the limit of 2 decimals.
  EXPECT_EQ(CloneOf(MakeRef<PzDouble>(3.14159, 2))->ToText(), "3.14159");

  char buffer[] = "xxxxxxx";
  EXPECT_EQ(PzInteger(-12345).FormatToBuffer({buffer, 0}), kInvalidArgument);
  EXPECT_STREQ(buffer, "xxxxxxx");
  // "-12345" needs 7 bytes with its terminator. With 6 the result is empty rather than a shortened
  // number, and with 0 nothing is written at all.
  EXPECT_EQ(PzInteger(-12345).FormatToBuffer({buffer, 6}), kNoRoom);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(PzInteger(-12345).FormatToBuffer({buffer, 7}), kOk);
  EXPECT_STREQ(buffer, "-12345");
}

TEST(String, IsCutBetweenCharactersAndEditsItselfSafely) {
  char buffer[5];
  // In UTF-8, a and 图 take 1 + 3 bytes and the terminator fills the fifth. The last character is
  // dropped whole.
  EXPECT_EQ(PzString(Local("a图表")).FormatToBuffer(buffer), kTextCut);
  EXPECT_EQ(buffer, Local("a图"));

  PzString text("abcdefghijklmnop");
  // The source is the string's own text, so it has to survive any growth of the buffer during the
  // append.
  text.AppendText(text.Text());
  // The count reaches past the end and is clipped: of 32 characters the first 18 remain.
  text.Delete(18, 99);
  EXPECT_EQ(text.Text(), "abcdefghijklmnopab");
  // The result counts from the starting position: the second a is at index 16, and 16 - 1 = 15.
  EXPECT_EQ(text.Find('a', 1), 15);
  EXPECT_EQ(text.InsertChar('x', 18), kInvalidArgument);
  EXPECT_EQ(PzString("-0.25").GetAsDouble(), -0.25);
  EXPECT_EQ(PzString("12 ").GetAsDouble(), 0);
}

TEST(String, DoesNotTrustItsStoredLengthOrTerminator) {
  const Bytes stored = Save(PzString("ab"));
  PzString text;
  // With the terminator overwritten by c, the stored length of 2 still ends the text after "ab".
  EXPECT_EQ(Load(Patched(stored, "'ab' 00", "'abc'"), text), kOk);
  EXPECT_EQ(text.Text(), "ab");
  // FEFF, low byte first, announces 65534 characters where only a few bytes follow.
  EXPECT_EQ(Load(Patched(stored, "0200 'ab'", "FEFF 'ab'"), text), kUnrecognisedData);
}

TEST(String, NamesAMissingResource) {
  PzString text;
  EXPECT_EQ(text.LoadString(3200, 128), kOk);
  EXPECT_EQ(text.Text(), "January");
  // The text then holds the start of a message with the number in it, cut to 7 characters and a
  // terminator.
  EXPECT_EQ(text.LoadString(9, 8), kMissingString);
  EXPECT_EQ(text.Text(), "(9)Can'");
}

TEST(Bytes, CarryOtherValues) {
  PzBytes bytes;
  PzString("ab").AppendToBytes(bytes);
  PzInteger(-2).AppendToBytes(bytes);
  // Length 2 in four bytes, low byte first, then "ab" with its zero, then -2. Reading must follow
  // the same order, as offset moves on to 7 and then 11.
  EXPECT_EQ(bytes.ToText(), "02000000616200feffffff");
  size_t offset = 0;
  PzString text;
  PzInteger number;
  EXPECT_EQ(text.ReadFromBytes(bytes, offset), kOk);
  EXPECT_EQ(number.ReadFromBytes(bytes, offset), kOk);
  // No bytes are left, and the failed read keeps the -2 that the last check relies on.
  EXPECT_EQ(number.ReadFromBytes(bytes, offset), kInvalidArgument);
  EXPECT_EQ(text.Text() + number.ToText(), "ab-2");
}

TEST(DateTime, CountsDaysFrom1900AsALeapYear) {
  // Serial 60 is a 29 February that 1900 never had, and 0 is the day before 1 January. 1.9999999
  // lies under a hundredth of a second before midnight and rounds up into day 2.
  const struct {
    double serial;
    const char* fields;
  } kCases[] = {{0, "1900 01 00 00 00 00"},         {1.75, "1900 01 01 18 00 00"},
                {1.9999999, "1900 01 02 00 00 00"}, {60, "1900 02 29 00 00 00"},
                {61, "1900 03 01 00 00 00"},        {366, "1900 12 31 00 00 00"},
                {36526, "2000 01 01 00 00 00"},     {65380, "2078 12 31 00 00 00"}};
  for (const auto& [serial, fields] : kCases) EXPECT_EQ(PzDateTime(serial).ToText(), fields);
  // 1 January 2000 was a Saturday, so the week counts from Sunday as 1.
  EXPECT_EQ(PzDateTime(36526).Weekday(), 7);

  PzDateTime date;
  for (int day = 1; day <= PzDateTime::kLastDay; day += 13) {
    ASSERT_EQ(date.SetFields(PzDateTime(day).GetFields()), kOk);
    ASSERT_EQ(date.GetAsDouble(), day);
  }
  // Month 14 of 1995 is February 1996, and day 0 of that is the last day of January.
  EXPECT_EQ(date.SetFields({95, 14, 0}), kOk);
  EXPECT_EQ(date.ToText(), "1996 01 31 00 00 00");
  // This would be serial 65381, one past the last day.
  EXPECT_EQ(date.SetFields({2078, 12, 32}), kInvalidArgument);
  for (const double serial : {-1.0, 65381.0, double{NAN}})
    EXPECT_EQ(date.SetFromDouble(serial), kInvalidArgument);
}

TEST(DateTime, ReadsDatesAndTimesOrStaysAsItWas) {
  const ScopedLocale locale;
  // Time-only cases leave out the year, so the check covers just the month, day and time.
  const struct {
    const char *text, *ending;
  } kCases[] = {{"3/15/95", "1995 03 15 00 00 00"},
                {"15-Mar-05", "2005 03 15 00 00 00"},
                {"mar 15, 1995 2:30:09 pm", "1995 03 15 14 30 09"},
                {"Feb/96", "1996 02 01 00 00 00"},
                {"12:10 AM", " 01 01 00 10 00"},
                {"13:00 PM", " 01 01 13 00 00"},
                {"2/30/96", "1900 01 05 00 00 00"},
                {"soon", "1900 01 05 00 00 00"}};
  for (const auto& [text, ending] : kCases) {
    PzDateTime date(5);
    // Serial 5 is 5 January 1900, so an ending that starts with 1900 marks text that must fail and
    // leave the date alone.
    EXPECT_EQ(Failed(date.SetFromText(text)), std::string_view(ending).starts_with("1900")) << text;
    EXPECT_TRUE(date.ToText().ends_with(ending)) << text << ": " << date.ToText();
  }
  const ScopedLocale german(GermanLocale());
  EXPECT_EQ(ParseDateTime("3.10.1990"), (PzDateFields{1990, 10, 3}));
}

}  // namespace
}  // namespace pz
