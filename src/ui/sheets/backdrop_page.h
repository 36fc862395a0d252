#pragma once

#include "ui/controls/binders.h"
#include "ui/framework/chart_sheet.h"
#include "ui/sheets/picture_page.h"

namespace pz {

// A sheet's working copy of a backdrop.
class PzBackdropCopy {
 public:
  PzBackdropRec* Get() { return &record_; }
  // An empty record for a getter to fill.
  PzBackdropRec* Receive() {
    loan_.Return();
    return &(record_ = {});
  }

 private:
  alignas(float) PzBackdropRec record_{};
  PzPictureLoan loan_{record_.fill.picture};
};

// The frame, the shadow, the fill and the picture of a backdrop, edited in place.
class PzChBackdropTabDlg final : public PzPictureTabDlg {
 public:
  PzChBackdropTabDlg(PzChTabDlgMgr& sheet, PzBackdropCopy& backdrop);

 private:
  void DoDataExchange(PzDlgExchange& form) override;
  void ExchangeFrame(PzDlgExchange& form);
  void ExchangeShadow(PzDlgExchange& form);
  void ExchangeFill(PzDlgExchange& form);
  void UpdateControls() override;

  PzBackdropRec& backdrop_;
  const bool allows_pictures_;
  PzFillBinder fill_;
  PzColorBinder frame_color_;
  // One pair of pickers serves the brush and the gradient. This is what they were last given.
  PzBrushRec shown_brush_{};
};

}  // namespace pz
