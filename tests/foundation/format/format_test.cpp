/*
 * Formats values with codes and compares text, colour and fill. Apply() parses a code and formats
 * one value with it, failing the test if either step reports an error; ExpectTexts() runs it over
 * a table. Keywords and separators follow the current locale, so a ScopedLocale must be alive
 * while a localized code is parsed and formatted. Codes that must be refused go to Parse()
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/format/format_group.h"
#include "foundation/format/format_keywords.h"
#include "foundation/values/numbers.h"
#include "foundation/values/string.h"
#include "support/foundation/printers.h"
#include "support/foundation/scoped_locale.h"
#include "support/local_text.h"

namespace pz {
namespace {

using namespace test;

PzFormatted Apply(std::string_view code, const PzValue& value) {
  PzFormatGroup group;
  int position = 0;
  EXPECT_EQ(group.Parse(code, position), PzError::kOk) << code;
  PzFormatted result;
  EXPECT_EQ(group.Format(value, result), PzError::kOk) << code;
  return result;
}

struct Case {
  std::string code;
  double value;
  std::string text;
};

void ExpectTexts(std::initializer_list<Case> cases) {
  const ScopedLocale locale;
  for (const auto& [code, value, text] : cases) {
    EXPECT_EQ(Apply(Local(code), PzDouble(value)).text, Local(text)) << code << " of " << value;
  }
}

// A tie rounds away from zero (2.5 gives 3), and rounding may carry into a new digit: 9.96 under
// "0.0E-0" becomes 10.0 and is shown as 1.0E1. A ? without a digit leaves a space and a # leaves
// nothing, so 0.04 under "#.#" is a lone point.
TEST(Format, Decimals) {
  ExpectTexts({{"#,##0.00", -1234.5, "-1,234.50"},
               {"#,##0.00", 0.005, "0.01"},
               {"0", 2.5, "3"},
               {"0.0", 99.96, "100.0"},
               {"0.00", -0.001, "-0.00"},
               {"#.#", 0.04, "."},
               {"00,000", 123, "00,123"},
               {"#,###", 1234567, "1,234,567"},
               {"??0.0?", 1.5, "  1.5 "},
               {"0%", 0.256, "26%"},
               {"$0_)", 5, "$5"},
               {"0\\年\"a;b\"", 5, "5年a;b"},
               {"0.00E+00", 123.45, "1.23E+02"},
               {"0.00e-0", 0.00012345, "1.23e-4"},
               {"0.0E-0", 9.96, "1.0E1"},
               {"0.00E+00", 0, "0.00E+00"},
               {"##0.0E+0", 0, "0.0E+0"}});
}

// The percent sign multiplies by 100, which takes 1e308 past the largest double; the value is then
// shown unscaled.
TEST(Format, GeneralShowsFifteenDigitsWithoutAnExponent) {
  ExpectTexts({{"普通", 1234.5, "1234.5"},
               {"普通", -0.0001, "-0.0001"},
               {"普通", 0, "0"},
               {"普通", 0.1 + 0.2, "0.3"},
               {"普通", 1e300, "1" + std::string(300, '0')},
               {"普通", 1e-300, "0." + std::string(299, '0') + "1"},
               {"普通", INFINITY, "inf"},
               {"0%", 1e308, "1e+308"},
               {"yyyy", NAN, "nan"}});
}

// The code's digits limit the denominator, and the nearest fraction is taken: 0.09 lies closer to
// 1/9 than to 0. When 1.999 rounds to 2 under "# ?/?", spaces fill the places of the fraction.
TEST(Format, Fractions) {
  ExpectTexts({{"# ?/?", 2.5, "2 1/2"},
               {"# ?/?", 0, "0    "},
               {"?/?", 2.5, "5/2"},
               {"# ?/?", 0.25, " 1/4"},
               {"# ?/?", -0.75, "- 3/4"},
               {"# ?/??", 1.0 / 3, " 1/3 "},
               {"# ?/?", 0.09, " 1/9"},
               {"# ?/?", 1.999, "2    "},
               {"0/0", 1e-300, "0/1"},
               {"\\00/0", 0.5, "01/2"},
               {"0/0000000000", 0.125, "1/0000000008"}});
}

// Next to hours or seconds, m and mm are minutes, otherwise months. Brackets show the whole
// elapsed time: 0.0625 days are 90 minutes, and 30,000 days are 2,592,000,000 seconds, more than a
// signed 32-bit number holds.
TEST(Format, DatesAndTimes) {
  constexpr double kThursday = 34774 + (13 * 60 + 7) / 1440.0;  // 16 March 1995
  ExpectTexts({{"yyyy-mm-dd", kThursday, "1995-03-16"},
               {"ddd, mmm d yy", kThursday, "Thur, Mar 16 95"},
               {"dddd WW mmmm", kThursday, "Thursday Thursday March"},
               {"hh:mm AM/PM", kThursday, "01:07 PM"},
               {"m月d日 h时m分", kThursday, "3月16日 13时7分"},
               {"mm:ss", 754.0 / 86400, "12:34"},
               {"[h]:mm", 1.5, "36:00"},
               {"[mm]:ss", 0.0625, "90:00"},
               {"[s]", 30000, "2592000000"}});
}

// The second section drops the minus sign, and an empty section shows nothing. A number that meets
// no condition falls back to the general form, as 2.5 does under [>100].
TEST(Format, ChoosesTheSection) {
  ExpectTexts({{"0.00;(0.00)", -2, "(2.00)"},
               {"0;;\\z", -2, ""},
               {"0;;\\z", 0, "z"},
               {"[>100]\\b", 101, "b"},
               {"[>100]\\b", 2.5, "2.5"},
               {"[<-1]\\l;\\o", 0, "o"},
               {"[>1]0;@;@;@", 0.5, "0.5"},
               {"", 7, "7"}});
  const std::string label(1000, 'x');
  EXPECT_EQ(Apply("0;0;0;\"Total: \"@", PzString(label)).text, "Total: " + label);
  EXPECT_EQ(Apply("0", PzString(label)).text, label);
}

TEST(Format, ReportsColourAndFill) {
  const ScopedLocale locale;
  EXPECT_EQ(Apply(Local("[红色]0"), PzDouble(1)).color, (PzRgb{255, 0, 0}));
  // A component above 255 wraps: 259 - 256 = 3.
  EXPECT_EQ(Apply(Local("[颜色(1, 2, 259)]"), PzDouble(1)).color, (PzRgb{1, 2, 3}));
  EXPECT_EQ(Apply("0", PzDouble(1)).color, std::nullopt);
  const PzFormatted filled = Apply("$*-0", PzDouble(5));
  EXPECT_EQ(filled.text + filled.fill, "$5-");
  // The fill belongs between the $ and the 5.
  EXPECT_EQ(filled.fill_position, 1u);
}

TEST(Format, SaysWhereACodeGoesWrong) {
  const ScopedLocale locale;
  const struct {
    std::string code;
    int position;
  } kCases[] = {{"0\"ab", 4},
                {"*a*b", 3},
                {"[>1][<2]", 6},
                {"[>1", 3},
                {"[hh]", 3},
                {"[Red]0", 1},
                {"0\\", 2},
                {"0d", 2},
                {"0/", 2},
                {"?/?0", 4},
                {"@;0", 3},
                {"0;0;0;0", 7},
                {std::string(300, '0'), 256}};
  for (const auto& [code, position] : kCases) {
    // Positions count from 0: the first code has four characters and its quote is still open at
    // the end, so parsing stops at 4. Starting from -1 shows up a position that was not set.
    int stopped = -1;
    EXPECT_EQ(PzFormatGroup().Parse(code, stopped), PzError::kInvalidArgument) << code;
    EXPECT_EQ(stopped, position) << code;
  }
}

TEST(Format, CurrencyFormatsCompileAndShowTheSignInEveryLocaleForm) {
  PzLocaleSettings settings = GermanLocale();
  // The loop counts in the settings field itself, through forms 0 to 15. Some forms show a minus
  // and others a bracket, so the check accepts either.
  for (settings.negative_currency_form = 0; settings.negative_currency_form < 16;
       ++settings.negative_currency_form) {
    const ScopedLocale locale(settings);
    const std::string code = PzFormatKeywords::Current().CurrencyFormat(true, true);
    EXPECT_EQ(Apply(code, PzDouble(1234.5)).text, "1.234,50 EUR");
    const PzFormatted negative = Apply(code, PzDouble(-1));
    EXPECT_NE(negative.text.find_first_of("-("), std::string::npos) << code;
    EXPECT_TRUE(negative.color);
    EXPECT_EQ(PzLocalizeFormatCode(FormatCategory::kNumber, "#,##0.0"), "#.##0,0");
  }
}

}  // namespace
}  // namespace pz
