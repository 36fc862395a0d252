#pragma once

#include <functional>
#include <optional>

#include "win/dialog_exchange.h"
#include "win/subclassed.h"

namespace pz {

// A dialog on a template of the library's resources, or one of the system's common dialogs.
class PzDialog : public PzHwnd {
 public:
  static constexpr int kNotShown = -1;

  PzDialog(int template_id, HWND owner) : template_id_(template_id), owner_(owner) {}
  PzDialog(const PzDialog&) = delete;
  virtual ~PzDialog();

  // What was given to `End`, as a rule IDOK or IDCANCEL; kNotShown when the window cannot be made
  // or is destroyed from outside.
  virtual int RunModal();
  // The window lasts as long as this object.
  bool CreateModeless();
  void End(int result);

  // Run `DoDataExchange` from the fields to the controls, and back. False after a failed check.
  // Commands and notifications are ignored meanwhile.
  bool LoadControls() { return Exchange(PzDlgExchange::Direction::kLoad); }
  bool SaveControls() { return Exchange(PzDlgExchange::Direction::kSave); }

  int TemplateId() const { return template_id_; }
  HWND Owner() const { return owner_; }
  // As the Tab key would, so an edit's text gets selected. Not for a disabled control.
  void FocusItem(int id) const;

 protected:
  virtual void DoDataExchange(PzDlgExchange&) {}
  // Loads the controls. The first tab stop gets the focus unless this gives it to a control.
  virtual void OnInitDialog() { LoadControls(); }
  // Ends the dialog if the controls can be saved.
  virtual void OnOK();
  virtual void OnCancel() { End(IDCANCEL); }
  // The message's result, or nothing to leave it to the system. An override passes on to its base
  // what it does not take.
  virtual std::optional<LRESULT> OnMessage(const PzWindowMessage& message);

  // Both are called once, as a rule by the constructor; a later handler hides an earlier one.
  // A command comes from a button or a menu.
  void OnCommand(int id, std::function<void()> handler) { OnNotify({id}, BN_CLICKED, handler); }
  void OnNotify(std::initializer_list<int> ids, int code, std::function<void()> handler);

  // Makes this object the common dialog that `record` describes, for a `RunModal` that shows it:
  //   record.lpfnHook = HookInto(record);
  // The system's own procedure gets every message and command that is not taken here.
  template <class Record>
  auto HookInto(Record& record) {
    hooked_ = true;
    record.lCustData = reinterpret_cast<LPARAM>(this);
    return &Hook<Record>;
  }

 private:
  struct Route {
    int id;
    int code;
    std::function<void()> handler;
  };

  template <class Record>
  static UINT_PTR CALLBACK Hook(HWND window, UINT id, WPARAM wparam, LPARAM lparam) {
    if (id == WM_INITDIALOG) lparam = reinterpret_cast<const Record*>(lparam)->lCustData;
    return Procedure(window, id, wparam, lparam);
  }
  static INT_PTR CALLBACK Procedure(HWND window, UINT id, WPARAM wparam, LPARAM lparam);
  INT_PTR Start(HWND window);
  bool RouteCommand(int id, int code, HWND control);
  bool Exchange(PzDlgExchange::Direction direction);
  void Detach();

  int template_id_;
  HWND owner_;
  std::vector<Route> routes_;
  bool hooked_ = false;
  bool ending_ = false;  // A hooked dialog is being told to close.
  bool exchanging_ = false;
};

// Keeps input from the top-level ancestor of a window, across several modal dialogs.
class [[nodiscard]] PzDisabledOwner {
 public:
  explicit PzDisabledOwner(HWND window);
  PzDisabledOwner(const PzDisabledOwner&) = delete;
  ~PzDisabledOwner() { disabled_.Enable(true); }

 private:
  PzHwnd disabled_;
};

}  // namespace pz
