#pragma once

namespace pz {

// Enters every dialog and command into the table through which charts reach them.
void PzFillDialogTable();

}  // namespace pz
