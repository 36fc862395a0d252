#pragma once

#include "chart/dialog_table.h"

namespace pz {

// The pen, the grid, the scale and the tick marks of the target's axis. The scale's page is the one
// that suits the axis, and is where kValueScale and kFirst start.
void UiChAxisTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget& target, StartPage page);
// One level of its labels.
void UiChAxisLabelTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget& target,
                            StartPage page);
void UiChAxisTitleTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget& target,
                            StartPage page);

}  // namespace pz
