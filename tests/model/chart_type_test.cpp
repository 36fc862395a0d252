/*
 * Checks which series type a chart shows for a requested one and how many values each series type
 * takes per point. Validation receives the chart type, the request and the old series type, and
 * answers with the request, a close relative or the old type. Tables indexed by the enum numbers
 * hold the expected results.
 */
#include "model/chart_type.h"

#include <gtest/gtest.h>

namespace pz {
namespace {

TEST(ChartType, EachHasItsDefaultSeriesType) {
  // The position is the chart type's number and the entry that of its series type. Entries left
  // off the end would silently read as 0.
  const int kDefaults[kChartTypeCount] = {0,  1,  5,  6,  7,  8,  9,  10, 0,  1,  2,  3,  4, 23,
                                          24, 25, 11, 12, 13, 15, 16, 21, 22, 32, 33, 34, 34};
  for (int i = 0; i < kChartTypeCount; ++i) {
    const SeriesType type =
        ValidateSeriesType(static_cast<ChartType>(i), SeriesType::kDefault, SeriesType::kDates);
    EXPECT_EQ(static_cast<int>(type), kDefaults[i]) << i;
  }
}

TEST(ChartType, ShowsTheNearestSeriesTypeOrKeepsTheOldOne) {
  using enum SeriesType;
  // This number matches no type requested below, so getting it back proves that the old type was
  // returned.
  constexpr auto kOld = static_cast<SeriesType>(99);
  const struct {
    ChartType chart;
    SeriesType requested, shown;
  } kCases[] = {
      {ChartType::kBar2d, kHorizontalBar3d, kBar2d},
      {ChartType::kHorizontalBar3d, kFloatingBar2d, kFloatingHorizontalBar3d},
      {ChartType::kBar2d, kStep3d, kOld},
      {ChartType::kLine2d, kStep3d, kLine2d},
      {ChartType::kCombination2d, kStep3d, kStep2d},
      {ChartType::kCombination2d, kRadarArea, kArea2d},
      {ChartType::kCombination2d, kHiLoClose, kBar2d},
      {ChartType::kCombination3d, kLine2d, kLine3d},
      {ChartType::kCombination3d, kXy, kOld},
      {ChartType::kRadar, kArea3d, kRadarArea},
      {ChartType::kRadar, kBar2d, kOld},
      {ChartType::kHiLo, kOpenHiLoCloseBar, kOpenHiLoCloseBar},
      {ChartType::kHiLo, kDates, kDates},
      {ChartType::kHiLo, kStep3d, kStep2d},
      {ChartType::kHiLo, kBubble, kHiLo},
  };
  for (const auto& [chart, requested, shown] : kCases) {
    EXPECT_EQ(ValidateSeriesType(chart, requested, kOld), shown)
        << static_cast<int>(chart) << ' ' << static_cast<int>(requested);
  }
}

TEST(SeriesType, TakesItsNumberOfColumns) {
  const int kColumns[kSeriesTypeCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 3, 2, 3,
                                          3, 4, 4, 2, 2, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 3};
  for (int i = 0; i < kSeriesTypeCount; ++i) {
    EXPECT_EQ(GetSeriesTraits(static_cast<SeriesType>(i)).values_per_point, kColumns[i]) << i;
  }
}

}  // namespace
}  // namespace pz
