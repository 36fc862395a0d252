#pragma once

#include "chart/dialog_table.h"

namespace pz {

// A cancel leaves the record as it is. The choice of printer is the library's, and stays.
PzPrintSheetResult UiChPrintTabDlgMgr(const PzDialogOwner& owner,
                                      PzChPrintInformationRec& settings);

}  // namespace pz
