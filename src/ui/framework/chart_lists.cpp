#include "ui/framework/chart_lists.h"

#include <algorithm>

#include "model/chart_type.h"
#include "pzchart.h"
#include "ui/framework/host_text.h"

namespace pz {
namespace {

constexpr int16_t kAxisNameSize = 21;

int SelectByData(const PzItemList& list, int data) {
  list.Select(std::max(list.FindData(data), 0));
  return list.Count();
}

}  // namespace

PzChartCounts CountSeriesAndPoints(PzChHandle chart) {
  int16_t rows = 0, columns = 0, in_rows = 0;
  PzChGetRowCount(chart, &rows);
  PzChGetColumnCount(chart, &columns);
  PzChGetDataSeriesInRows(chart, &in_rows);
  return in_rows ? PzChartCounts{rows, columns} : PzChartCounts{columns, rows};
}

std::vector<int16_t> ListAxes(PzChHandle chart) {
  int16_t type = 0, is_3d = 0;
  PzChGetChartType(chart, &type);
  PzChGet3dChart(chart, &is_3d);
  using enum ChartType;
  switch (ChartType{type}) {
    case kPie3d:
    case kPie2d:
    case kDoughnut3d: return {PZCH_AXIS_X};
    case kContour: return {PZCH_AXIS_X, PZCH_AXIS_Z};
    case kGantt2d:
    case kHorizontalBar2d:
    case kXy:
    case kPolar:
    case kRadar:
    case kBubble: return {PZCH_AXIS_X, PZCH_AXIS_Y};
    case kXyz:
    case kHorizontalBar3d:
    case kGantt3d: return {PZCH_AXIS_X, PZCH_AXIS_Y, PZCH_AXIS_Z};
    default: break;
  }
  if (is_3d) return {PZCH_AXIS_X, PZCH_AXIS_Y, PZCH_AXIS_Y2, PZCH_AXIS_Z};
  return {PZCH_AXIS_X, PZCH_AXIS_Y, PZCH_AXIS_Y2};
}

int PzFillSeriesList(PzChHandle chart, const PzItemList& list, int selected) {
  const int count = CountSeriesAndPoints(chart).series;
  for (int next = 1; next <= count;) {
    const auto series = static_cast<int16_t>(next);
    int16_t type = 0;
    if (PzChGetSeriesType(chart, series, &type) != PZCH_OK) break;
    const std::string name = ReadHostText(PzChGetSeriesLegendText, chart, series);
    if (list.Add(name, series) < 0) break;
    next += std::max(GetSeriesTraits(SeriesType{type}).values_per_point, 1);
  }
  return SelectByData(list, selected);
}

int PzFillAxisList(PzChHandle chart, const PzItemList& list, int selected) {
  for (const int16_t axis : ListAxes(chart)) {
    char name[kAxisNameSize] = "";
    PzChGetAxisTypeName(chart, axis, 0, name, kAxisNameSize);
    list.Add(name, axis);
  }
  return SelectByData(list, selected);
}

}  // namespace pz
