/*
 * Checks where a chart lands on a printed page, for fixed settings and a made-up page, without a
 * printer. Sizes are in twips, while offsets are in dots from the corner of the printable area,
 * not of the paper.
 */
#include "chart/print_settings.h"

#include <gtest/gtest.h>

#include "foundation/locale/units.h"

namespace pz {
namespace {

// 10 by 8 inches at 100 dots to the inch, with a border of a quarter of an inch.
constexpr PzPrinterPage kPage{{100, 100}, {13680, 10800}, {14400, 11520}};

// The margins of half an inch leave 12960 by 10080 twips. Centred at actual size, 200 dots on 1000
// start at 400, less the border of 25: 375. Best fit takes the smaller of 4.5 and 7 as its scale,
// so 100 dots become 450.
TEST(PrintSettings, PlaceTheChartWithinTheMargins) {
  const struct {
    PrintSize mode;
    bool centred;
    bool lay_out;
    PzPagePlacement expected;
  } kCases[] = {
      {PrintSize::kActual, false, false, {{2880, 1440}, {25, 25}, {100, 100}}},
      {PrintSize::kActual, true, false, {{2880, 1440}, {375, 325}, {100, 100}}},
      {PrintSize::kBestFit, true, false, {{12960, 6480}, {25, 150}, {450, 450}}},
      {PrintSize::kStretch, true, false, {{12960, 10080}, {25, 25}, {450, 700}}},
      {PrintSize::kBestFit, true, true, {{12959, 10079}, {25, 25}, {100, 100}}},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(&test - kCases);
    const PzChPrintInformation settings{.size_mode = test.mode,
                                        .centre_horizontally{test.centred},
                                        .centre_vertically{test.centred},
                                        .lay_out_for_page{test.lay_out}};
    const auto placement = settings.Place({2880, 1440}, kPage);
    ASSERT_TRUE(placement);
    EXPECT_TRUE(placement->size == test.expected.size);
    EXPECT_TRUE(placement->offset == test.expected.offset);
    EXPECT_TRUE(placement->resolution == test.expected.resolution);
  }
}

// A margin of -1 is raised to the border, so the offset is 0; 1801 twips are 125 dots, less 25. An
// unknown size mode becomes actual size.
TEST(PrintSettings, MarginsCoverTheBorderAndMustLeaveRoom) {
  PzChPrintInformation settings;
  PzChPrintInformationRec record{
      .size_mode = 5,
      .left_margin = -1,
      .top_margin = static_cast<float>(PzUnitsFromTwips(1801, LengthUnit::kLocale))};
  settings.Set(record);
  EXPECT_EQ(settings.Get().size_mode, PZCH_PRINT_ACTUAL_SIZE);
  EXPECT_TRUE(settings.Place({10, 10}, kPage)->offset == (PzFPoint{0, 100}));
  EXPECT_FALSE(settings.Place({0, 10}, kPage));
  record.left_margin = record.right_margin = 1e30f;
  settings.Set(record);
  EXPECT_FALSE(settings.Place({10, 10}, kPage));
}

}  // namespace
}  // namespace pz
