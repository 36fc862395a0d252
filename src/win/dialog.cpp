#include "win/dialog.h"

#include <exception>
#include <utility>

#include "win/resources.h"

namespace pz {
namespace {

// A common dialog has its own use for the window's user word.
constexpr char kObjectProperty[] = "PzDialog";

// A dialog procedure returns the results of these itself, and stores all others.
bool IsAnsweredDirectly(UINT id) {
  return (id >= WM_CTLCOLORMSGBOX && id <= WM_CTLCOLORSTATIC) || id == WM_VKEYTOITEM ||
         id == WM_CHARTOITEM || id == WM_COMPAREITEM || id == WM_QUERYDRAGICON;
}

class [[nodiscard]] RaisedFlag {
 public:
  explicit RaisedFlag(bool& flag) : flag_(flag), previous_(std::exchange(flag, true)) {}
  ~RaisedFlag() { flag_ = previous_; }

 private:
  bool& flag_;
  bool previous_;
};

}  // namespace

PzDialog::~PzDialog() {
  const HWND window = handle_;
  Detach();
  if (window) DestroyWindow(window);
}

int PzDialog::RunModal() {
  const INT_PTR result = DialogBoxParamA(ResourceModule(), MAKEINTRESOURCEA(template_id_), owner_,
                                         Procedure, reinterpret_cast<LPARAM>(this));
  return result > 0 ? result : kNotShown;
}

bool PzDialog::CreateModeless() {
  return CreateDialogParamA(ResourceModule(), MAKEINTRESOURCEA(template_id_), owner_, Procedure,
                            reinterpret_cast<LPARAM>(this));
}

void PzDialog::End(int result) {
  if (!hooked_) {
    EndDialog(handle_, result);
    return;
  }
  // A common dialog must close itself, or it would not fill in its record.
  const RaisedFlag ending(ending_);
  Send(WM_COMMAND, result);
}

void PzDialog::FocusItem(int id) const {
  const PzHwnd item = Item(id);
  if (item.IsEnabled()) Send(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item.Handle()), TRUE);
}

void PzDialog::OnOK() {
  if (SaveControls()) End(IDOK);
}

void PzDialog::OnNotify(std::initializer_list<int> ids, int code, std::function<void()> handler) {
  for (int id : ids) routes_.insert(routes_.begin(), {id, code, handler});
}

std::optional<LRESULT> PzDialog::OnMessage(const PzWindowMessage& message) {
  if (message.id == WM_COMMAND) {
    const auto control = reinterpret_cast<HWND>(message.lparam);
    if (RouteCommand(LOWORD(message.wparam), HIWORD(message.wparam), control)) return 0;
  } else if (message.id == WM_DRAWITEM) {
    const auto& item = message.Record<DRAWITEMSTRUCT>();
    PzSubclassed* control = item.CtlType == ODT_MENU ? nullptr : PzSubclassed::From(item.hwndItem);
    if (control) {
      control->OnDrawItem(item);
      return TRUE;
    }
  }
  return std::nullopt;
}

bool PzDialog::RouteCommand(int id, int code, HWND control) {
  if (ending_) return false;
  if (exchanging_) return true;
  if (PzSubclassed* own = PzSubclassed::From(control)) own->OnNotification(code);
  for (const Route& route : routes_) {
    if (route.id != id || route.code != code) continue;
    route.handler();
    return true;
  }
  if (code != BN_CLICKED || (id != IDOK && id != IDCANCEL)) return false;
  id == IDOK ? OnOK() : OnCancel();
  return true;
}

bool PzDialog::Exchange(PzDlgExchange::Direction direction) {
  if (!handle_) return false;
  const RaisedFlag exchanging(exchanging_);
  PzDlgExchange form(*this, direction);
  DoDataExchange(form);
  return !form.HasFailed();
}

INT_PTR PzDialog::Start(HWND window) {
  try {
    if (SetPropA(window, kObjectProperty, this)) {
      handle_ = window;
      OnInitDialog();
      return !IsChild(window, GetFocus());
    }
  } catch (const std::exception&) {
  }
  // Half-filled controls must never be saved.
  if (hooked_) {
    PzHwnd(window).PostCommand(IDCANCEL);
  } else {
    EndDialog(window, kNotShown);
  }
  return FALSE;
}

void PzDialog::Detach() {
  if (handle_) RemovePropA(std::exchange(handle_, nullptr), kObjectProperty);
}

INT_PTR PzDialog::Procedure(HWND window, UINT id, WPARAM wparam, LPARAM lparam) {
  if (id == WM_INITDIALOG) return reinterpret_cast<PzDialog*>(lparam)->Start(window);
  auto* dialog = static_cast<PzDialog*>(GetPropA(window, kObjectProperty));
  if (!dialog) return FALSE;
  if (id == WM_NCDESTROY) {
    dialog->Detach();
    return FALSE;
  }
  try {
    const std::optional<LRESULT> result = dialog->OnMessage({id, wparam, lparam});
    if (!result) return FALSE;
    if (IsAnsweredDirectly(id)) return *result;
    SetWindowLongPtrA(window, DWLP_MSGRESULT, *result);
    return TRUE;
  } catch (const std::exception&) {
    return FALSE;
  }
}

PzDisabledOwner::PzDisabledOwner(HWND window) {
  const PzHwnd top = GetAncestor(window, GA_ROOT);
  if (!top.IsEnabled()) return;
  disabled_ = top;
  disabled_.Enable(false);
}

}  // namespace pz
