// The chart types and the series types, and what the model knows of each.
#pragma once

#include <cstdint>

namespace pz {

enum class ChartType : int16_t {
  kBar3d,
  kBar2d,
  kLine3d,
  kLine2d,
  kArea3d,
  kArea2d,
  kStep3d,
  kStep2d,
  kCombination3d,
  kCombination2d,
  kHorizontalBar3d,
  kHorizontalBar2d,
  kClusteredBar3d,
  kPie3d,
  kPie2d,
  kDoughnut3d,
  kXy,
  kPolar,
  kRadar,
  kBubble,
  kHiLo,
  kGantt2d,
  kGantt3d,
  kSurface,
  kContour,
  kScatter3d,
  kXyz,
};
inline constexpr int kChartTypeCount = 27;

constexpr bool IsValid(ChartType type) {
  return type >= ChartType::kBar3d && type <= ChartType::kXyz;
}

// Hosts may ask for any number, and the setter and the file reader hold a series to these.
enum class SeriesType : int16_t {
  kDefault = -1,  // As a request: whatever the chart type shows first.
  kBar3d,
  kBar2d,
  kHorizontalBar3d,
  kHorizontalBar2d,
  kClusteredBar3d,
  kLine3d,
  kLine2d,
  kArea3d,
  kArea2d,
  kStep3d,
  kStep2d,
  kXy,
  kPolar,
  kRadarLine,
  kRadarArea,
  kBubble,
  kHiLo,
  kHiLoClose,
  kHiLoCloseRight,
  kOpenHiLoClose,
  kOpenHiLoCloseBar,
  kGantt2d,
  kGantt3d,
  kPie3d,
  kPie2d,
  kDoughnut3d,
  kDates,
  kFloatingBar3d,
  kFloatingBar2d,
  kFloatingHorizontalBar3d,
  kFloatingHorizontalBar2d,
  kFloatingClusteredBar3d,
  kSurface,
  kContour,
  kXyz,
};
inline constexpr int kSeriesTypeCount = 35;

constexpr bool IsValid(SeriesType type) {
  return type >= SeriesType::kBar3d && type <= SeriesType::kXyz;
}

// How series of one type take their data and share the plot with others.
struct PzSeriesTraits {
  int values_per_point = 1;     // Each in a data column of its own.
  bool points_on_ticks = true;  // It does not need the space between two ticks.
  bool allows_secondary_axis = false;
  bool is_stackable = false;
  bool stacks_signed_values = false;   // Otherwise a stack that it joins adds absolute values.
  bool breaks_at_empty_cells = false;  // Otherwise a stack that it joins closes the gaps.
  bool is_clustered = false;           // It stands beside others within a category.
  bool uses_value_x = false;           // Its base is where the axes cross.
  bool is_excluded = false;            // Never drawn: its column dates the other series' points.
};

PzSeriesTraits GetSeriesTraits(SeriesType type);

// Both want a valid chart type.
SeriesType DefaultSeriesType(ChartType chart_type);
// The nearest to `requested` that the chart type can show; `current` when it has nothing near.
SeriesType ValidateSeriesType(ChartType chart_type, SeriesType requested, SeriesType current);

}  // namespace pz
