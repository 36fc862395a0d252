// The class records of the mouse managers, of the selections that share a class here, of the
// window map's entries and of the companion libraries. None of these objects is made by name or
// stored, so the records carry only the names and the class tree; a chart file that names one of
// them is refused.

#include "chart/selection/item_selection.h"

namespace pz {
namespace {

const PzClassRecord& kRoot = PzObject::ClassRecord();

// Mouse managers. The framing manager answers every event with nothing, and no window installs it.
const PzClassRecord kMouseManager("PzMouseManager", kRoot);
const PzClassRecord kSelectManager("PzSelectManager", kMouseManager);
const PzClassRecord kChSelectManager("PzChSelectManager", kSelectManager);
const PzClassRecord kFramingManager("PzFramingManager", kMouseManager);
const PzClassRecord kDragManager("PzDragManager", kMouseManager);
const PzClassRecord kResizeManager("PzResizeManager", kMouseManager);
const PzClassRecord kChRotateManager("PzChRotateManager", kMouseManager);

// The section, axis and label selections of each kind.
const PzClassRecord& kItemSelection = PzChartItemSelection::ClassRecord();
const PzClassRecord kChartSelection("PzChartSelection", kItemSelection);
const PzClassRecord kTitleSelection("PzChTitleSelection", kItemSelection);
const PzClassRecord kFootnoteSelection("PzChFootnoteSelection", kItemSelection);
const PzClassRecord kLegendSelection("PzChLegendSelection", kItemSelection);
const PzClassRecord kAxisLabelSelection("PzChAxisLabelSelection", kItemSelection);
const PzClassRecord kAxisTitleSelection("PzChAxisTitleSelection", kItemSelection);
const PzClassRecord kBaseLabelSelection("PzChBaseLabelSelection", kItemSelection);
const PzClassRecord kSeriesLabelSelection("PzChSeriesLabelSelection", kBaseLabelSelection);
const PzClassRecord kDataPointLabelSelection("PzChDataPointLabelSelection", kBaseLabelSelection);

const PzClassRecord kWindowMapper("PzWindowMapper", kRoot);

const PzClassRecord kDynamicLinkLibrary("PzDynamicLinkLibrary", kRoot);
const PzClassRecord kTabulonDLL("TabulonDLL", kDynamicLinkLibrary);
const PzClassRecord kChartWizardDLL("ChartWizardDLL", kDynamicLinkLibrary);
const PzClassRecord kChartUiDLL("ChartUiDLL", kDynamicLinkLibrary);

}  // namespace
}  // namespace pz
