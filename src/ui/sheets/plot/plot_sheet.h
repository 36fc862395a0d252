#pragma once

#include "chart/dialog_table.h"

namespace pz {

// Shows the plot's property sheet: all of the plot but its axes and the look of its series.
void UiChPlotTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget&, StartPage start_page);

}  // namespace pz
