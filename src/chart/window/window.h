#pragma once

#include <optional>

#include "chart/mouse/mouse_manager.h"
#include "chart/selection/selection.h"
#include "foundation/archive/stored.h"
#include "foundation/object/observer_links.h"
#include "foundation/object/scoped_value.h"
#include "foundation/values/host_flag.h"
#include "win/gdi_scopes.h"

namespace pz {

// The codes of a window's notifications.
enum class WindowChange { kFocusGained = 1, kFocusLost, kSize };

// The object behind a window that somebody else makes and destroys. It turns messages into virtual
// calls, and keeps the selection and the mouse manager.
class PzWindow : public PzStored<PzWindow, PzObject>, public PzObserverLinks {
 public:
  static constexpr PzClassInfo kClass{"PzWindow", /*schema=*/2};
  static constexpr StdCursor kDefaultCursor = StdCursor::kArrow;

  // The object that a handle is attached to, or null.
  static PzWindow* FromHandle(HWND handle);
  // In screen coordinates.
  static PzIPoint GetCursorPosition();
  static PzWindow* WindowFromScreenPoint(PzIPoint point);
  // Whether the key is one that edits or navigates, Shift or Ctrl. No other reaches `OnKeyCommand`.
  static bool IsCommandKey(int key);

  PzWindow();
  PzWindow(const PzWindow&) = delete;
  ~PzWindow() override;
  // Takes the extent, the resolution and the dithering.
  PzError Assign(const PzWindow& other);

  // Null detaches. The window's procedure stays; its class loses its cursor.
  void AttachHwnd(HWND handle);
  // Reads the resolution and the client size, if there is a handle.
  virtual void InitFromHwnd();
  HWND GetHwnd() const { return handle_; }
  // The client size in pixels, and the pixels per inch.
  PzIPoint GetExtent() const { return extent_; }
  PzIPoint GetResolution() const { return resolution_; }
  PzHostFlag& AllowDithering() { return allow_dithering_; }
  PzIPoint ClientToScreen(PzIPoint point) const;
  PzIPoint ScreenToClient(PzIPoint point) const;

  // The caller holds a reference: a host's handler may let go of the window meanwhile.
  virtual LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam);

  // These do nothing without a handle. Between two paints the window is invalidated once: later
  // calls are noted, and one message posted to the window invalidates it again, should the host
  // have validated it meanwhile. That message comes before any paint.
  void InvalidateWindow(bool erase = false);
  void InvalidateDeviceRect(const PzIRect& rect, bool erase = false);
  // What `dc` shows of the window is current, and the next change must invalidate it again. A
  // change still waiting is left to the message, unless `dc`, if any, showed all of the window.
  void Painted(HDC dc);
  void Update();
  void SetFocus();

  bool HasFocus() const { return has_focus_; }
  // Whether the selection is to be seen.
  virtual bool IsActive() const { return handle_ && has_focus_; }
  virtual bool IsKeyDown(int key) const { return GetKeyState(key) < 0; }

  PzSelection* GetSelection() const { return selection_.Get(); }
  // Hides and deselects the one before.
  void SetSelection(PzRef<PzSelection> selection);
  // What lies under a point: the selection itself, or a copy to press. Null for nothing.
  virtual PzRef<PzSelection> SelectionAt(PzIPoint point);
  virtual PzRef<PzSelection> HitTest(PzIPoint point);

  // What the button went down on, until it comes up.
  PzRef<PzSelection> GetPressedSelection() const { return pressed_; }
  void SetPressedSelection(PzRef<PzSelection> selection) { pressed_ = std::move(selection); }
  PzMouseManager* GetMouseManager() const { return manager_; }
  // Without a manager the mouse is ignored.
  void SetMouseManager(PzMouseManager* manager);
  virtual PzMouseManager* DefaultMouseManager() const;
  // Gives up a pending click or a drag, and goes back to the default manager.
  void CancelPress();

  // These go to the selection, if there is one.
  virtual PzError EditCut() { return Edit(&PzSelection::Cut); }
  virtual PzError EditCopy() { return Edit(&PzSelection::Copy); }
  virtual PzError EditClear() { return Edit(&PzSelection::Clear); }
  virtual PzError EditPaste() { return Edit(&PzSelection::Paste); }

 protected:
  // Draws the focus frame and the selection; an override draws its contents first.
  virtual PzError PaintContents(const PzIRect& update);
  // Inverts, so that a second call removes the frame.
  virtual void DrawFocusFrame() {}

  virtual void OnSize(PzIPoint size);
  virtual void OnSetFocus();
  virtual void OnKillFocus();
  virtual void OnKeyDown(int key, int repeats);
  virtual void OnKeyUp(int key, int repeats);
  // Once for each repeat of a command key, going down or up, and of a typed tab or line end.
  virtual void OnKeyCommand(int key);
  virtual void OnCharTyped(char) {}

  // Replaces the selection, telling nobody, for as long as the answer lives.
  auto SuspendSelection(PzRef<PzSelection> stand_in = nullptr) {
    return PzScopedValue(selection_, std::move(stand_in));
  }

 private:
  friend PzStored;
  friend class PzDisplayDc;

  void Members(PzArchive& archive);
  int CompareMembers(const PzObject&) const override { return 0; }

  void Unlist();
  void NoteChangeToShow();
  void ShowChanges(WPARAM sender);
  PzError Edit(PzError (PzSelection::*command)());
  void OnPaint();
  void ShowFocusFrame();
  void OnChar(char character, int repeats);
  void OnMouse(UINT message, const PzMouseEvent& event);
  UINT RealizePalette();

  HWND handle_ = nullptr;
  PzWindow* next_attached_ = nullptr;
  // Tells this window's posted messages from those of another that had the handle before.
  uint32_t serial_;
  bool all_invalid_ = false;  // Since the last paint.
  bool change_to_show_ = false;
  bool show_posted_ = false;
  HDC paint_dc_ = nullptr;
  PzIPoint extent_;
  PzIPoint resolution_{96, 96};
  PzHostFlag allow_dithering_;
  bool has_focus_ = false;
  bool focus_frame_shown_ = false;
  PzRef<PzSelection> selection_;
  PzRef<PzSelection> pressed_;
  PzMouseManager* manager_ = nullptr;
};

// The device context to draw into a window with: that of the running paint, or else one of its own.
class PzDisplayDc {
 public:
  explicit PzDisplayDc(const PzWindow& window) : paint_dc_(window.paint_dc_) {
    if (!paint_dc_) own_dc_.emplace(window.GetHwnd());
  }

  HDC Get() const { return own_dc_ ? own_dc_->Get() : paint_dc_; }

 private:
  HDC paint_dc_;
  std::optional<PzWindowDc> own_dc_;
};

// The procedure of a window class whose windows are attached to PzWindow objects.
LRESULT CALLBACK PzWindowProc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace pz
