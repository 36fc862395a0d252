// The pages of the axis sheet beside its scale.
#pragma once

#include "ui/controls/binders.h"
#include "ui/sheets/axis/axis_copy.h"

namespace pz {

// Edits the axis line through a single binder, which handles both the exchange and the dependent
// controls.
class PzChAxisOptionsTabDlg final : public CTabDlg {
 public:
  PzChAxisOptionsTabDlg(PzTabSheet& sheet, PzAxisCopy& copy);

 private:
  void DoDataExchange(PzDlgExchange& form) override { pen_.ExchangePen(form, copy_.pen); }
  void UpdateControls() override { pen_.UpdateDependents(); }

  PzAxisCopy& copy_;
  PzLineBinder pen_;
};

// Edits the major and minor grid pens through two separate binders, so that each keeps its own
// dependent controls.
class PzChAxisGridTabDlg final : public CTabDlg {
 public:
  PzChAxisGridTabDlg(PzTabSheet& sheet, PzAxisCopy& copy);

 private:
  void DoDataExchange(PzDlgExchange& form) override;
  void UpdateControls() override;

  PzAxisCopy& copy_;
  PzLineBinder major_;
  PzLineBinder minor_;
};

// Edits tick style and length directly in the shared copy, whose owner must outlive the page.
class PzChAxisTicksTabDlg final : public CTabDlg {
 public:
  PzChAxisTicksTabDlg(PzTabSheet& sheet, PzAxisCopy& copy);

 private:
  void DoDataExchange(PzDlgExchange& form) override;
  void UpdateControls() override;

  PzAxisCopy& copy_;
};

}  // namespace pz
