#include "chart/selection/axis_selection.h"
#include "chart/selection/label_selection.h"
#include "chart/selection/section_selection.h"
#include "chart/selection/series_selection.h"

namespace pz {

PzRef<PzChartItemSelection> PzCreatePartSelection(PzChart& chart, const PzChartPart& part) {
  switch (part.kind) {
    using enum PartKind;
    case kTitle:
    case kFootnote:
    case kLegend: return MakeRef<PzChSectionSelection>(chart, part);
    case kPlot: return MakeRef<PzChPlotSelection>(chart, part);
    case kSeries: return MakeRef<PzChSeriesSelection>(chart, part);
    case kDataPoint: return MakeRef<PzChDataPointSelection>(chart, part);
    case kSeriesLabel:
    case kPointLabel: return MakeRef<PzChLabelSelection>(chart, part);
    case kAxis:
    case kAxisLabel:
    case kAxisTitle: return MakeRef<PzChAxisSelection>(chart, part);
    default: return MakeRef<PzChHandleSelection>(chart, part);
  }
}

}  // namespace pz
