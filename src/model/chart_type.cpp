/*
 * Holds the rules about which series a chart type can show and how each series type behaves.
 * GetSeriesTraits answers how a series reads its values, stacks and sits on the axis.
 * ValidateSeriesType turns a requested series type into one that the chart type can show, by way
 * of the request's kind and the chart type's row in `kChartTypes`. Both rely on KindOf, and so on
 * the order of the SeriesType enumerators.
 */
#include "model/chart_type.h"

#include <iterator>
#include <optional>

namespace pz {
namespace {

using enum SeriesType;

// Only bars of a single value can be stacked; a floating bar has two, its own start and end.
constexpr PzSeriesTraits Bars(int values, bool secondary_axis, bool clustered) {
  return {.values_per_point = values,
          .points_on_ticks = false,
          .allows_secondary_axis = secondary_axis,
          .is_stackable = values == 1,
          .stacks_signed_values = true,
          .breaks_at_empty_cells = true,
          .is_clustered = clustered};
}

constexpr PzSeriesTraits Lines(bool stacks_signed) {
  return {.allows_secondary_axis = true,
          .is_stackable = true,
          .stacks_signed_values = stacks_signed,
          .breaks_at_empty_cells = true};
}

// Sets `uses_value_x` even for the one value per point of radar series.
constexpr PzSeriesTraits Curves(int values) {
  return {.values_per_point = values,
          .stacks_signed_values = true,
          .breaks_at_empty_cells = true,
          .uses_value_x = true};
}

constexpr PzSeriesTraits Stocks(int values) {
  return {.values_per_point = values, .allows_secondary_axis = true};
}

constexpr PzSeriesTraits kSteps{
    .points_on_ticks = false, .allows_secondary_axis = true, .is_stackable = true};

// What a chart type makes of a request, by the kind of series that is asked for.
enum Kind { kBarKind, kFloatingBarKind, kLineKind, kAreaKind, kStepKind, kStockKind, kOtherKind };

// The ranges depend on the order of SeriesType: an enumerator added between two limits joins that
// kind. `kDates` counts as a stock type, so it is accepted as requested only where stocks are
// shown.
constexpr Kind KindOf(SeriesType type) {
  if (type >= kBar3d && type <= kClusteredBar3d) return kBarKind;
  if (type >= kFloatingBar3d && type <= kFloatingClusteredBar3d) return kFloatingBarKind;
  if (type == kLine3d || type == kLine2d || type == kRadarLine) return kLineKind;
  if (type == kArea3d || type == kArea2d || type == kRadarArea) return kAreaKind;
  if (type == kStep3d || type == kStep2d) return kStepKind;
  if ((type >= kHiLo && type <= kOpenHiLoCloseBar) || type == kDates) return kStockKind;
  return kOtherKind;
}

struct PzChartTypeInfo {
  SeriesType default_type;
  // For a kind that the chart type cannot show: its default, or else the type stays as it was.
  bool falls_back = true;
  // Indexed by Kind, with one entry for each kind before `kStockKind`, so the order of Kind
  // matters here. An empty entry means that the chart type has no counterpart for that kind.
  std::optional<SeriesType> shown_as[kStockKind] = {};
  bool shows_stocks = false;
};

// Other kinds are refused without falling back, so a series that is asked to become a line stays
// the bar it was.
constexpr PzChartTypeInfo BarChart(SeriesType plain, SeriesType floating) {
  return {plain, false, {plain, floating}};
}

constexpr PzChartTypeInfo Combination2d(SeriesType default_type, bool shows_stocks) {
  return {default_type, true, {kBar2d, kFloatingBar2d, kLine2d, kArea2d, kStep2d}, shows_stocks};
}

// One row for each ChartType, in the order of that enumeration, since InfoOf uses the type as an
// index. A row with just a default turns every request into that default. The radar row leaves
// both bar entries empty, so a request for bars there keeps the current type.
constexpr PzChartTypeInfo kChartTypes[] = {
    BarChart(kBar3d, kFloatingBar3d),
    BarChart(kBar2d, kFloatingBar2d),
    {kLine3d},
    {kLine2d},
    {kArea3d},
    {kArea2d},
    {kStep3d},
    {kStep2d},
    {kBar3d, false, {kBar3d, kFloatingBar3d, kLine3d, kArea3d, kStep3d}},
    Combination2d(kBar2d, /*shows_stocks=*/false),
    BarChart(kHorizontalBar3d, kFloatingHorizontalBar3d),
    BarChart(kHorizontalBar2d, kFloatingHorizontalBar2d),
    BarChart(kClusteredBar3d, kFloatingClusteredBar3d),
    {kPie3d},
    {kPie2d},
    {kDoughnut3d},
    {kXy},
    {kPolar},
    {kRadarLine, false, {{}, {}, kRadarLine, kRadarArea}},
    {kBubble},
    Combination2d(kHiLo, /*shows_stocks=*/true),
    {kGantt2d},
    {kGantt3d},
    {kSurface},
    {kContour},
    {kXyz},
    {kXyz},
};
// Catches a missing or an extra row, but not two rows in the wrong order.
static_assert(std::size(kChartTypes) == kChartTypeCount);

// The index isn't checked, so `type` must be one of the chart types in the table.
const PzChartTypeInfo& InfoOf(ChartType type) { return kChartTypes[static_cast<size_t>(type)]; }

}  // namespace

PzSeriesTraits GetSeriesTraits(SeriesType type) {
  // Lets a plain bar type and its floating counterpart share a case below, as they differ just in
  // this number.
  const int bar_values = KindOf(type) == kFloatingBarKind ? 2 : 1;
  switch (type) {
    case kBar3d:
    case kFloatingBar3d: return Bars(bar_values, /*secondary_axis=*/true, /*clustered=*/false);
    case kBar2d:
    case kFloatingBar2d:
    case kClusteredBar3d:
    case kFloatingClusteredBar3d:
      return Bars(bar_values, /*secondary_axis=*/true, /*clustered=*/true);
    case kHorizontalBar3d:
    case kFloatingHorizontalBar3d:
    case kHorizontalBar2d:
    case kFloatingHorizontalBar2d:
      return Bars(bar_values, /*secondary_axis=*/false, /*clustered=*/true);
    case kGantt2d:
    case kGantt3d: return Bars(2, /*secondary_axis=*/false, /*clustered=*/true);
    // Dates take after flat bars, but are kept out of stacking and marked as excluded. The call
    // goes one level deep, since `kBar2d` returns directly.
    case kDates: {
      PzSeriesTraits dates = GetSeriesTraits(kBar2d);
      dates.is_stackable = false;
      dates.is_excluded = true;
      return dates;
    }
    case kLine3d:
    case kArea3d: return Lines(/*stacks_signed=*/false);
    case kLine2d:
    case kArea2d: return Lines(/*stacks_signed=*/true);
    case kStep3d:
    case kStep2d: return kSteps;
    case kXy:
    case kPolar: return Curves(2);
    case kRadarLine:
    case kRadarArea: return Curves(1);
    case kBubble: return {.values_per_point = 3, .uses_value_x = true};
    case kHiLo: return Stocks(2);
    case kHiLoClose:
    case kHiLoCloseRight: return Stocks(3);
    case kOpenHiLoClose:
    case kOpenHiLoCloseBar: return Stocks(4);
    case kXyz: return {.values_per_point = 3};
    default: return {};
  }
}

SeriesType DefaultSeriesType(ChartType chart_type) { return InfoOf(chart_type).default_type; }

// In a flat bar chart, `kFloatingBar3d` becomes `kFloatingBar2d`, `kLine3d` leaves `current` in
// place and `kDefault` gives `kBar2d`. In a flat line chart all three give `kLine2d`. `current` is
// returned unchecked, so it should already suit the chart type.
SeriesType ValidateSeriesType(ChartType chart_type, SeriesType requested, SeriesType current) {
  const PzChartTypeInfo& info = InfoOf(chart_type);
  const Kind kind = KindOf(requested);
  if (kind == kStockKind && info.shows_stocks) return requested;
  // The comparison comes first because `shown_as` has no entry for stocks or other kinds.
  if (kind < kStockKind && info.shown_as[kind]) return *info.shown_as[kind];
  return requested == kDefault || info.falls_back ? info.default_type : current;
}

}  // namespace pz
