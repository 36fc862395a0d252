// Lists of a chart's series and axes. Each entry has its number, or its id, as its data. The one
// asked for is selected, else the first; both answer the number of entries.
#pragma once

#include <vector>

#include "pzchart/base.h"
#include "win/hwnd.h"

namespace pz {

struct PzChartCounts {
  int16_t series = 0;
  int16_t points = 0;
};
PzChartCounts CountSeriesAndPoints(PzChHandle chart);

// The axes that the chart's type shows.
std::vector<int16_t> ListAxes(PzChHandle chart);

// Leaves out the series whose columns are another's further values.
int PzFillSeriesList(PzChHandle chart, const PzItemList& list, int selected);
int PzFillAxisList(PzChHandle chart, const PzItemList& list, int selected);

}  // namespace pz
