// The chart types and the series types as the dialogs offer them.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

#include "model/chart_type.h"

namespace pz {

struct PzChartTypeRow {
  int name;  // A string resource.
  ChartType type;
  bool is_3d;
  bool allows_stacking;
  std::initializer_list<SeriesType> series_types;
};

struct PzSeriesTypeRow {
  int name;  // A string resource.
  SeriesType type;
  int values_per_point;  // It takes so many consecutive series.
  bool has_lines;        // Whether lines, and markers, can be switched on and off.
  bool has_markers;
  bool is_stackable;
};

template <class T>
constexpr bool IsAnyOf(T value, std::initializer_list<T> values) {
  return std::ranges::find(values, value) != values.end();
}

// In the order of the gallery. The three questions are false for a type that is not in it.
std::span<const PzChartTypeRow> PzChartTypeTable();
bool PzChartTypeIs3d(ChartType type);
bool PzChartTypeAllowsStacking(ChartType type);
// Whether the axis, a PZCH_AXIS_ code, carries a value scale and so may show percentages.
bool PzChartTypeHasValueAxis(ChartType type, int axis);

// What the chart type offers, in the order of its list. For any other series type the three lookups
// answer null, 0 and false.
std::vector<PzSeriesTypeRow> PzSeriesTypeTable(ChartType chart_type);
const PzSeriesTypeRow* PzSeriesTypeFindRow(ChartType chart_type, SeriesType type);
int PzSeriesTypeValuesPerPoint(ChartType chart_type, SeriesType type);
bool PzSeriesTypeIsStackable(ChartType chart_type, SeriesType type);

}  // namespace pz
