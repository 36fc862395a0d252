/*
 * Builds dialogs at run time from a list of control kinds and ids, so that a test needs no
 * template of its own. The dialog keeps the list until it is initialised, and AddControls then
 * turns each entry into a child window.
 */
#include "support/ui/sample_dialog.h"

#include "resources/dialogs_ids.h"

namespace pz::test {
namespace {

// By ControlKind.
constexpr struct {
  const char* window_class;
  DWORD style;
  int height;
} kKinds[] = {{"Static", 0, 20},
              {"Edit", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 20},
              {"Button", WS_TABSTOP | BS_AUTOCHECKBOX, 20},
              {"Button", BS_AUTORADIOBUTTON, 20},
              {"Button", WS_TABSTOP | WS_GROUP, 20},
              {"ComboBox", WS_TABSTOP | CBS_DROPDOWNLIST, 200},
              {"ComboBox", WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, 220}};

}  // namespace

void AddControls(PzHwnd dialog, std::vector<SampleControl> controls) {
  for (int id : {IDOK, IDCANCEL, IDC_APPLY}) controls.push_back({ControlKind::kButton, id});
  // Entry i goes to column i % 4 and row i / 4, so entry 5 stands at x = 4 + 90 = 94 and y = 4 +
  // 32 = 36.
  for (int i = 0; const auto& [kind, id] : controls) {
    const auto& [window_class, style, height] = kKinds[static_cast<int>(kind)];
    const PzHwnd control = CreateWindowExA(
        0, window_class, "", WS_CHILD | WS_VISIBLE | style, 4 + i % 4 * 90, 4 + i / 4 * 32, 84,
        height, dialog.Handle(), reinterpret_cast<HMENU>(INT_PTR{id}), nullptr, nullptr);
    control.SetFont(dialog.Font());
    ++i;
  }
}

SampleDialog::SampleDialog(std::vector<SampleControl> controls,
                           std::function<void(PzDlgExchange&)> exchange)
    : PzDialog(IDD_SHEET, nullptr),
      controls_(std::move(controls)),
      exchange_(std::move(exchange)) {}

void SampleDialog::OnInitDialog() {
  CenterOnDesktop();
  // The controls come first, so that the base class finds them in place.
  AddControls(*this, controls_);
  PzDialog::OnInitDialog();
}

}  // namespace pz::test
