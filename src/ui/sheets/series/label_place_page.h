#pragma once

#include "pzchart/points.h"
#include "ui/framework/tab_dialog.h"

namespace pz {

struct PzLabelPlace {
  int16_t location = PZCH_LABEL_NONE;
  int16_t leader = PZCH_LEADER_NONE;
};

// Where a label stands and how it is joined to its point. The sheet's other tabs are enabled only
// for a label that is shown. The template need not have a button for every location.
class PzChLabelPlaceTabDlg : public CTabDlg {
 public:
  PzChLabelPlaceTabDlg(PzTabSheet& sheet, int template_id, PzLabelPlace& place);

 protected:
  void DoDataExchange(PzDlgExchange& form) override;
  void UpdateControls() override;

 private:
  PzLabelPlace& place_;
};

}  // namespace pz
