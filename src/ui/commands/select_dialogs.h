// The dialogs that ask which part of a chart a command is for; see ChartUiDLL::Chooser.
#pragma once

#include "chart/dialog_table.h"

namespace pz {

// Asks nothing when the chart has only one axis.
bool UiDoCSelectAxisDlg(const PzDialogOwner& owner, PzDialogTarget& target);
bool UiDoCSelectAxisLabelDlg(const PzDialogOwner& owner, PzDialogTarget& target);
bool UiDoCSelectSeriesDlg(const PzDialogOwner& owner, PzDialogTarget& target);
// Point 0 stands for the series' defaults.
bool UiDoCSelectDataPointDlg(const PzDialogOwner& owner, PzDialogTarget& target);

}  // namespace pz
