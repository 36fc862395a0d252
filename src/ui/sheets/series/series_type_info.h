#pragma once

#include "pzchart/base.h"
#include "ui/sheets/type_sets.h"

namespace pz {

// The series that a sheet is about, with the types that decide what the sheet offers.
struct PzChSeriesTypeInfo {
  PzChSeriesTypeInfo(PzChHandle chart, int16_t series_number);

  bool IsOneOf(SeriesTypes types) const { return types.Has(type); }

  int16_t series;
  ChartType chart_type;
  SeriesType type;
};

// Groups of series types that several pages know.
namespace series_types {

using enum SeriesType;

// One line or one area for all points.
inline constexpr SeriesTypes kConnected = SeriesTypes::Run(kLine3d, kRadarArea);
inline constexpr SeriesTypes kStocks = SeriesTypes::Run(kHiLo, kOpenHiLoCloseBar);
inline constexpr SeriesTypes kUnfilledStocks = SeriesTypes::Run(kHiLo, kOpenHiLoClose);
inline constexpr SeriesTypes kPies{kPie3d, kPie2d, kDoughnut3d};
inline constexpr SeriesTypes kBars = SeriesTypes::Run(kBar3d, kClusteredBar3d) |
                                     SeriesTypes{kGantt2d, kGantt3d} |
                                     SeriesTypes::Run(kFloatingBar3d, kFloatingClusteredBar3d);
inline constexpr SeriesTypes kWithoutMarkers = SeriesTypes{kBubble} | kStocks | kPies;

}  // namespace series_types
}  // namespace pz
