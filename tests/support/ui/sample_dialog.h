#pragma once

#include <functional>
#include <vector>

#include "win/dialog.h"

namespace pz::test {

enum class ControlKind { kLabel, kEdit, kCheck, kRadio, kButton, kChoice, kPicker };

struct SampleControl {
  ControlKind kind;
  int id;
};

// Fills a dialog on an empty template with rows of four controls, and OK, Cancel and Apply.
void AddControls(PzHwnd dialog, std::vector<SampleControl> controls);

// A dialog of these controls, with the exchange that a test gives it.
class SampleDialog final : public PzDialog {
 public:
  SampleDialog(std::vector<SampleControl> controls, std::function<void(PzDlgExchange&)> exchange);

  using PzDialog::OnNotify;

 private:
  void OnInitDialog() override;
  void DoDataExchange(PzDlgExchange& form) override { exchange_(form); }

  std::vector<SampleControl> controls_;
  std::function<void(PzDlgExchange&)> exchange_;
};

}  // namespace pz::test
