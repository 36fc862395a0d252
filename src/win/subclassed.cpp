/*
 * Puts an object in front of a system control. Attach stores the object in a window property and
 * swaps the window's procedure for the static one, which looks the object up again and hands it
 * each message; what no override keeps goes on to the control's former procedure. The tie is
 * undone by whichever ends first, the object in its destructor or the window at WM_NCDESTROY.
 */
#include "win/subclassed.h"

#include <exception>

#include "win/resources.h"

namespace pz {
namespace {

constexpr char kObjectProperty[] = "PzSubclassed";

}  // namespace

PzSubclassed::~PzSubclassed() {
  // Detach clears handle_, so the window is remembered first.
  const HWND window = handle_;
  Detach();
  if (window && owns_window_) DestroyWindow(window);
}

PzSubclassed* PzSubclassed::From(HWND window) {
  return window ? static_cast<PzSubclassed*>(GetPropA(window, kObjectProperty)) : nullptr;
}

bool PzSubclassed::Attach(PzHwnd control) {
  const HWND window = control.Handle();
  if (handle_ || !window || From(window) || !SetPropA(window, kObjectProperty, this)) return false;
  handle_ = window;
  owns_window_ = false;
  control_procedure_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
  OnAttached();
  return true;
}

bool PzSubclassed::CreateChild(const char* window_class, const std::string& text, DWORD style,
                               const RECT& rect, PzHwnd parent, int id) {
  const HWND window =
      CreateWindowExA(0, window_class, text.c_str(), style | WS_CHILD, rect.left, rect.top,
                      Width(rect), Height(rect), parent.Handle(),
                      reinterpret_cast<HMENU>(INT_PTR{id}), ResourceModule(), nullptr);
  if (!Attach(window)) {
    DestroyWindow(window);
    return false;
  }
  owns_window_ = true;
  return true;
}

void PzSubclassed::Detach() {
  if (!handle_) return;
  SetWindowLongPtrA(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(control_procedure_));
  RemovePropA(handle_, kObjectProperty);
  handle_ = nullptr;
}

LRESULT PzSubclassed::OnMessage(const PzWindowMessage& message) {
  if (!handle_) return 0;
  return CallWindowProcA(control_procedure_, handle_, message.id, message.wparam, message.lparam);
}

LRESULT PzSubclassed::Procedure(HWND window, UINT id, WPARAM wparam, LPARAM lparam) {
  PzSubclassed* control = From(window);
  if (!control) return DefWindowProcA(window, id, wparam, lparam);
  if (id == WM_NCDESTROY) {
    // With handle_ cleared, the destructor will not destroy this window a second time.
    // control_procedure_ stays set and still gets this last message.
    control->Detach();
    return CallWindowProcA(control->control_procedure_, window, id, wparam, lparam);
  }
  try {
    return control->OnMessage({id, wparam, lparam});
  } catch (const std::exception&) {
    // An exception must not unwind through the system's frames that called this procedure.
    return 0;
  }
}

}  // namespace pz
