#pragma once

#include "win/hwnd.h"

namespace pz {

struct PzWindowMessage {
  UINT id;
  WPARAM wparam;
  LPARAM lparam;

  template <class T>
  T& Record() const {
    return *reinterpret_cast<T*>(lparam);
  }
};

// A system control with behaviour of our own. The window and this object may end in either order.
class PzSubclassed : public PzHwnd {
 public:
  PzSubclassed() = default;
  PzSubclassed(const PzSubclassed&) = delete;
  virtual ~PzSubclassed();

  // The object that is attached to a window, if any.
  static PzSubclassed* From(HWND window);

  // Takes over an existing control. False when there is none, or either of the two is taken.
  bool Attach(PzHwnd control);
  // Makes a child window, which is destroyed with this object at the latest.
  bool CreateChild(const char* window_class, const std::string& text, DWORD style, const RECT& rect,
                   PzHwnd parent, int id);

  // What the control tells its dialog, handed back by PzDialog. The dialog still hears of a
  // notification afterwards.
  virtual void OnDrawItem(const DRAWITEMSTRUCT&) {}
  virtual void OnNotification(int /*code*/) {}

 protected:
  virtual void OnAttached() {}
  // An override passes on to its base what it does not take. The last base is the control itself.
  virtual LRESULT OnMessage(const PzWindowMessage& message);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wparam, LPARAM lparam);
  void Detach();

  WNDPROC control_procedure_ = nullptr;
  bool owns_window_ = false;
};

}  // namespace pz
