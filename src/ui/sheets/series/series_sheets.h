// The sheets of the target's series and of its point. A point below 1 stands for all of them.
#pragma once

#include "chart/dialog_table.h"

namespace pz {

void UiChSeriesTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget& target, StartPage page);
// Selects the whole chart afterwards when the label is not shown.
void UiChSeriesLabelTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget& target,
                              StartPage page);
// These two choose their first page themselves.
void UiChDataPointTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget& target, StartPage);
void UiChDataPointLabelTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget& target,
                                 StartPage);

}  // namespace pz
