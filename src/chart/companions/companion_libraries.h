// The wizard and the spreadsheet component, which are products of their own. Each is looked for
// beside this library, beside the host and in the system's folder, and nowhere else. One that lacks
// an entry counts as absent.
#pragma once

#include "model/data/link_host.h"
#include "win/owned_handle.h"

namespace pz {

// The wizard library, loaded for as long as this lives.
class ChartWizardDLL {
 public:
  ChartWizardDLL();

  bool IsPresent() const { return use_wizard_ != nullptr; }
  // It must be present.
  PzChResult UseWizard(PzChHandle chart) const { return use_wizard_(chart); }

 private:
  PzOwnedLibrary library_;
  PzChResult(PZCH_CALL* use_wizard_)(PzChHandle) = nullptr;
};

// Null when the component is absent.
PzRef<PzSpreadsheet> PzLoadSpreadsheet();

}  // namespace pz
