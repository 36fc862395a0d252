#include "ui/framework/tab_dialog.h"

#include <cstdlib>

#include "resources/dialogs_ids.h"
#include "ui/framework/tab_sheet.h"
#include "win/gdi_scopes.h"

namespace pz {

CTabDlg::CTabDlg(PzTabSheet& sheet, int template_id)
    : PzDialog(template_id, sheet.GetOwner()), sheet_(sheet) {
  OnCommand(IDC_APPLY, [this] { OnApply(); });
  OnNotify({IDC_SHOW_HELP, ID_HELP_COMMAND}, BN_CLICKED, [this] { OnHelp(); });
}

bool CTabDlg::EnableDlgItem(int id, bool enable) {
  const PzHwnd control = Item(id);
  if (!control) return false;
  const bool was_disabled = !control.IsEnabled();
  // A disabled control would keep the keyboard to itself.
  if (!enable && control.HasFocus()) Send(WM_NEXTDLGCTL);
  control.Enable(enable);
  const PzHwnd before = GetWindow(control.Handle(), GW_HWNDPREV);
  if (before.Id() == IDC_LABEL && control.Text().find('&') == std::string::npos) {
    before.Enable(enable);
  }
  return was_disabled;
}

void CTabDlg::EnableDlgItems(bool enable, int master, std::initializer_list<int> ids) {
  if (master <= 0) return;
  enable = enable && Item(master).IsEnabled();
  for (int id : ids) {
    if (id != 0) EnableDlgItem(id, enable);
  }
}

void CTabDlg::EnableTab(int title, bool enable) { sheet_.EnableTab(title, enable); }

void CTabDlg::EnableOtherTabs(bool enable) { sheet_.EnableOtherTabs(enable); }

void CTabDlg::UpdateTabs() { sheet_.UpdateCurrentTabs(*this); }

void CTabDlg::ApplyDialogFont(PzHwnd dialog, PzOwnedFont& font) {
  if (WindowsMajorVersion() != 3) return;
  LOGFONTA description{.lfHeight = std::atoi(FillInString(IDS_DIALOG_FONT_HEIGHT).c_str()),
                       .lfCharSet = DEFAULT_CHARSET};
  FillInString(IDS_DIALOG_FONT_FACE).copy(description.lfFaceName, LF_FACESIZE - 1);
  font.Reset(CreateFontIndirectA(&description));
  for (const PzHwnd& control : dialog.Children()) control.SetFont(font.Get());
}

void CTabDlg::OnApply() {
  if (sheet_.IsBusy() || !SaveControls()) return;
  sheet_.ApplyPage(*this);
  Refresh();
}

void CTabDlg::OnHelp() { sheet_.ShowHelp(); }

void CTabDlg::OnControlChange() {
  if (sheet_.IsBusy()) return;
  SaveControls();
  UpdateControls();
  UpdateTabs();
}

void CTabDlg::OnPaint(HDC dc) { sheet_.PaintTabs(dc); }

void CTabDlg::OnInitDialog() {
  LoadControls();
  sheet_.ShowPage(*this);
  UpdateControls();
  UpdateTabs();
}

std::optional<LRESULT> CTabDlg::OnMessage(const PzWindowMessage& message) {
  switch (message.id) {
    case WM_PAINT: OnPaint(PzPaintDc(handle_).Get()); return 0;
    case WM_MOVE: sheet_.FollowPage(*this); break;
    case WM_HELP: OnHelp(); return TRUE;
  }
  return PzDialog::OnMessage(message);
}

void CTabDlg::WatchControls(std::initializer_list<int> ids) {
  static_assert(CBN_SELCHANGE == LBN_SELCHANGE);
  for (int code : {BN_CLICKED, CBN_SELCHANGE}) OnNotify(ids, code, [this] { OnControlChange(); });
}

void CTabDlg::WatchSwitch(int id, int dependent) {
  OnCommand(id, [this, dependent] {
    OnControlChange();
    FocusItem(dependent);
  });
}

void CTabDlg::Refresh() {
  LoadControls();
  UpdateControls();
  UpdateTabs();
}

}  // namespace pz
