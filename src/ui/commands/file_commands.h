// Asking for a file, and saving a chart to it or reading one. A failure is shown and answered; a
// cancel is none.
#pragma once

#include "chart/dialog_table.h"

namespace pz {

enum class FileDialogStyle { kExplorer, kWindows3 };
FileDialogStyle SystemFileDialogStyle();

// As a chart file, a metafile or a bitmap.
PzChResult PzChSaveChartAs(const PzDialogOwner& owner,
                           FileDialogStyle style = SystemFileDialogStyle());
PzChResult PzChReadChartDlg(const PzDialogOwner& owner);

}  // namespace pz
