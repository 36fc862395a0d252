#pragma once

#include "win/dialog.h"
#include "win/owned_handle.h"

namespace pz {

class PzTabSheet;

// A page of a property sheet: its fields, their `DoDataExchange`, and the rules of
// `UpdateControls`. A page that is one of the system's common dialogs overrides `RunModal`; see
// PzDialog::HookInto.
class CTabDlg : public PzDialog {
 public:
  CTabDlg(PzTabSheet& sheet, int template_id);

  // Answers whether the control was disabled. Its label follows it, unless its text has a mnemonic.
  bool EnableDlgItem(int id, bool enable);
  // Enables the controls if `enable` is set and the control `master` is enabled, else disables
  // them. An id of 0 stands for no control; without a master nothing happens.
  void EnableDlgItems(bool enable, int master, std::initializer_list<int> ids);

  void EnableTab(int title, bool enable);
  void EnableOtherTabs(bool enable);
  // Has the sheet apply its rules for the tabs.
  void UpdateTabs();

  // On Windows 3, whose common dialogs ignore their template's font, gives every control the
  // library's. `font` must outlive the window.
  static void ApplyDialogFont(PzHwnd dialog, PzOwnedFont& font);

 protected:
  // Enables and disables controls by the page's fields.
  virtual void UpdateControls() {}
  virtual void OnApply();
  virtual void OnHelp();
  // Saves the controls, then updates them and the tabs even if an entry was refused.
  virtual void OnControlChange();
  // Draws the tabs.
  virtual void OnPaint(HDC dc);

  // Loads the controls, joins the sheet, and updates the controls and the tabs.
  void OnInitDialog() override;
  std::optional<LRESULT> OnMessage(const PzWindowMessage& message) override;

  // A click on these buttons, or a choice in these lists, runs `OnControlChange`.
  void WatchControls(std::initializer_list<int> ids);
  // The same for a button, after which the focus goes to the control that it may have enabled.
  void WatchSwitch(int id, int dependent);
  // Shows the fields anew, with the controls and the tabs updated.
  void Refresh();

  PzTabSheet& Sheet() const { return sheet_; }

 private:
  PzTabSheet& sheet_;
};

}  // namespace pz
