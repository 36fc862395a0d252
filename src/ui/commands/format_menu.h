#pragma once

#include "chart/dialog_table.h"
#include "foundation/geometry/point.h"

namespace pz {

// Shows the chart's menu, and carries out the command that the user chooses. The caller holds a
// reference to the chart.
void PzChBuildFormatMenu(PzChart& chart, PzIPoint point);
void PzChShowAboutDialog(const PzDialogOwner& owner);

}  // namespace pz
