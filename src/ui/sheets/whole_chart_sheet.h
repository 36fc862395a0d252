#pragma once

#include "chart/dialog_table.h"

namespace pz {

void UiChartTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget&, StartPage page);

}  // namespace pz
