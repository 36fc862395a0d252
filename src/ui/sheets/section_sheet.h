#pragma once

#include "chart/dialog_table.h"

namespace pz {

void UiChTitleTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget&, StartPage page);
void UiChFootnoteTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget&, StartPage page);
void UiChLegendTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget&, StartPage page);

}  // namespace pz
