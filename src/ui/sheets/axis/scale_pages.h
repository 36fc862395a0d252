// The pages of which the axis sheet shows one on its scale tab.
#pragma once

#include "ui/framework/tab_dialog.h"
#include "ui/sheets/axis/axis_copy.h"

namespace pz {

// The blocks from which the scale pages are made. A page's template has those that it needs.
class PzChScaleTabDlg : public CTabDlg {
 protected:
  // The focus goes to `first_manual` when the scale stops being automatic.
  PzChScaleTabDlg(PzTabSheet& sheet, int template_id, PzAxisCopy& copy, int first_manual);

  // The three check boxes and the crossing.
  void DoDataExchange(PzDlgExchange& form) override;
  void UpdateControls() override;
  virtual bool IsShown() const { return copy_.shown; }
  virtual bool MayCross() const { return true; }

  void ExchangeDivisions(PzDlgExchange& form);
  // Takes the range that has been read from the edits, unless it is empty.
  void CommitRange(PzDlgExchange& form, double minimum, double maximum);
  // Enables controls that only a manual scale has use for.
  void EnableManualItems(std::initializer_list<int> ids);

  PzAxisCopy& copy_;
};

class PzChValueScaleTabDlg final : public PzChScaleTabDlg {
 public:
  // The template of an XYZ chart has a crossing on each of the three axes.
  PzChValueScaleTabDlg(PzTabSheet& sheet, int template_id, PzAxisCopy& copy);

 private:
  void DoDataExchange(PzDlgExchange& form) override;
  void UpdateControls() override;
  bool IsShown() const override;
  bool MayCross() const override;
  void ExchangeBound(PzDlgExchange& form, int id, double& bound) const;
};

class PzChDateScaleTabDlg final : public PzChScaleTabDlg {
 public:
  PzChDateScaleTabDlg(PzTabSheet& sheet, PzAxisCopy& copy);

 private:
  void DoDataExchange(PzDlgExchange& form) override;
  void UpdateControls() override;
  void ExchangeFormat(PzDlgExchange& form, int id, std::string& code);
};

class PzChCategoryScaleTabDlg final : public PzChScaleTabDlg {
 public:
  PzChCategoryScaleTabDlg(PzTabSheet& sheet, PzAxisCopy& copy);

 private:
  void DoDataExchange(PzDlgExchange& form) override;
  void UpdateControls() override;
};

// For the angle axis of a polar chart.
class PzChPolarScaleTabDlg final : public PzChScaleTabDlg {
 public:
  PzChPolarScaleTabDlg(PzTabSheet& sheet, PzAxisCopy& copy);

 private:
  void DoDataExchange(PzDlgExchange& form) override;
  void UpdateControls() override;
};

// For the spokes of a radar chart, which can only be shown or hidden.
class PzChRadarScaleTabDlg final : public PzChScaleTabDlg {
 public:
  PzChRadarScaleTabDlg(PzTabSheet& sheet, PzAxisCopy& copy);
};

}  // namespace pz
