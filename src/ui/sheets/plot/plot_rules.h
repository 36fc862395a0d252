// Which tabs and controls of the plot sheet are enabled.
#pragma once

#include <vector>

#include "ui/sheets/plot/plot_copy.h"

namespace pz {

struct PzEnabling {
  int id;  // Of a control, or a tab's title. What no rule names stays enabled.
  bool enabled;
};
using PzEnablings = std::vector<PzEnabling>;

// The selected item of the contour page's list.
struct PzContourSelection {
  // With gradient colours the first and the last item are the ends of the gradient.
  bool IsGradientEnd() const;
  // Otherwise the last level takes all values above the one before it.
  bool IsOpenEnded() const;

  int16_t colors;
  int number;
  int count;
};

bool IsSurfaceType(ChartType type);

PzEnablings PlotTabRules(ChartType type);
// Without one type for all selected series, `series_type` is empty.
PzEnablings ChartTypePageRules(ChartType type, std::optional<SeriesType> series_type);
PzEnablings OptionsPageRules(ChartType type, int weight_basis);
PzEnablings WallPageRules(ChartType type);
PzEnablings ViewPageRules(ChartType type);
PzEnablings ElevationPageRules(ChartType type);
PzEnablings ContourPageRules(const PzContourSelection& selection, bool automatic_levels);

}  // namespace pz
