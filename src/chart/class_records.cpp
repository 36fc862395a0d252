// The class records of the mouse managers, of the selections that share a class here, of the
// window map's entries and of the companion libraries. None of these objects is made by name or
// stored, so the records carry only the names and the class tree; a chart file that names one of
// them is refused.

#include "chart/selection/item_selection.h"

namespace pz {
namespace {

// Mouse managers, the window map's entries and the companion libraries. The framing manager answers
// every event with nothing, and no window installs it.
const PzClassTree kManagersAndLibraries(
    PzObject::ClassRecord(),
    {{"PzObject", {"PzMouseManager", "PzWindowMapper", "PzDynamicLinkLibrary"}},
     {"PzMouseManager",
      {"PzSelectManager", "PzFramingManager", "PzDragManager", "PzResizeManager",
       "PzChRotateManager"}},
     {"PzSelectManager", {"PzChSelectManager"}},
     {"PzDynamicLinkLibrary", {"TabulonDLL", "ChartWizardDLL", "ChartUiDLL"}}});

// The section, axis and label selections of each kind.
const PzClassTree kSelections(
    PzChartItemSelection::ClassRecord(),
    {{"PzChartItemSelection",
      {"PzChartSelection", "PzChTitleSelection", "PzChFootnoteSelection", "PzChLegendSelection",
       "PzChAxisLabelSelection", "PzChAxisTitleSelection", "PzChBaseLabelSelection"}},
     {"PzChBaseLabelSelection", {"PzChSeriesLabelSelection", "PzChDataPointLabelSelection"}}});

}  // namespace
}  // namespace pz
