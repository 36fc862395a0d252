#pragma once

#include <vector>

#include "ui/datasheet/sheet_view.h"
#include "win/dialog.h"

namespace pz {

class PzChart;

// Edits a copy of a chart's data. Apply and OK put the copy into the chart.
class PzDataGridDlg final : public PzDialog {
 public:
  // False when the dialog ended with neither OK nor Cancel.
  static bool Run(PzChart& chart);

  explicit PzDataGridDlg(PzChart& chart);
  ~PzDataGridDlg() override;

 private:
  // One of the four edits for the size of the grid.
  struct Count;
  // A control's place when the dialog opened.
  struct Anchor {
    PzHwnd control;
    RECT rect;
  };

  void OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  std::optional<LRESULT> OnMessage(const PzWindowMessage& message) override;

  void RouteCommands(const Count& count);
  void Reshape(const Count& count, const std::function<PzError()>& change, bool grows);
  void ShowCounts();
  void ApplyCount(const Count& count);
  void ShowRangeError(const Count& count);
  void OnApply();
  void OnSize();
  void EnableMenuItems();

  PzChart& chart_;
  PzRef<PzDgView> view_ = MakeRef<PzDgView>();
  std::vector<Anchor> anchors_;
  RECT first_client_{};
  POINT least_size_{};
  bool counts_are_busy_ = false;  // Their own message box takes the focus from them too.
};

}  // namespace pz
