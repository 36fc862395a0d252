/*
 * Checks unit conversion in both directions, and the time and date formats derived from locale
 * settings. A ScopedLocale comes first in the unit tests, because kLocale, the decimal sign and
 * the unit names depend on it.
 */
#include "foundation/locale/units.h"

#include <gtest/gtest.h>

#include "support/foundation/scoped_locale.h"
#include "support/local_text.h"

namespace pz {
namespace {

using namespace test;
using enum LengthUnit;
using enum AngleUnit;

TEST(Units, ParseANumberWithOrWithoutAUnitName) {
  const ScopedLocale locale;
  EXPECT_EQ(PzUnitsParseLength("2.5", kInches, kTwips), 3600);
  // The name in the text wins over the default of inches, whatever its case: 2.5 points * 20 = 50
  // twips.
  EXPECT_EQ(PzUnitsParseLength(" 2.5 PT", kInches, kTwips), 50);
  EXPECT_EQ(PzUnitsParseLength("1\"", kPoints, kCentimetres), 2.54f);
  EXPECT_EQ(PzUnitsParseLength("1", kLocale, kPoints), 72);
  EXPECT_EQ(PzUnitsParseLength("1 furlong", kInches, kTwips), std::nullopt);
  EXPECT_EQ(PzUnitsParseAngle("100 grad", kRadians, kDegrees), 90);
  EXPECT_EQ(PzUnitsToTwips(5, static_cast<LengthUnit>(9)), 0);
}

TEST(Units, FormatWhatParsesBackAsTheSameUnit) {
  const ScopedLocale locale(GermanLocale());
  EXPECT_EQ(PzUnitsFormatLength(1440, kTwips, kLocale), Local("2,54厘米"));
  EXPECT_EQ(PzUnitsFormatLength(0.999f, kInches, kInches, 2), Local("1,00英寸"));
  // The last argument cuts digits off instead of rounding, so 0.999 stays below 1.
  EXPECT_EQ(PzUnitsFormatLength(0.999f, kInches, kInches, 2, true), Local("0,99英寸"));
  for (const LengthUnit unit : {kTwips, kInches, kPoints, kMillimetres, kCentimetres}) {
    // kLocale means centimetres here, so inches written without a readable name would come back as
    // a different length.
    EXPECT_EQ(PzUnitsParseLength(PzUnitsFormatLength(1440, kTwips, unit), kLocale, kTwips), 1440);
  }
  for (const AngleUnit unit : {kDegrees, kRadians, kGrads}) {
    EXPECT_EQ(PzUnitsParseAngle(PzUnitsFormatAngle(90, kDegrees, unit), kGrads, kDegrees), 90);
  }
}

TEST(Environment, BuildsTimeFormatsFromKeywordsOnly) {
  EXPECT_EQ(PzEnvironment({.pm_designator = "nachm."}).long_time_format, "h:mm:ss AM/PM");
  EXPECT_EQ(PzEnvironment(GermanLocale()).short_time_format, "hh:mm");
  // Quoted words stay literal but change to double quotes, while the month letters become lower
  // case.
  EXPECT_EQ(PzEnvironment({.long_date = "d 'de' MMMM"}).long_date_format, "d \"de\" mmmm");
}

}  // namespace
}  // namespace pz
