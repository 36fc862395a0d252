#include "chart/window/window.h"

#include <algorithm>
#include <new>

#include "chart/mouse/select_managers.h"
#include "graphics/gdi/gdi_resources.h"
#include "win/gdi_scopes.h"
#include "win/system_text.h"

namespace pz {
namespace {

constexpr int kLineFeedCommand = 224;

// The windows that have a handle, linked through `next_attached_`.
constinit PzWindow* first_attached = nullptr;
constinit uint32_t last_serial = 0;

// Posted by a window to itself, with its serial, to put changes on the screen that the host's own
// validating may have kept off.
UINT ShowChangesMessage() {
  static const UINT message = RegisterWindowMessageA("PzWindowShowChanges");
  return message;
}

PzIPoint PointOf(LPARAM lparam) {
  return {static_cast<int16_t>(LOWORD(lparam)), static_cast<int16_t>(HIWORD(lparam))};
}

PzIPoint PointOf(const POINT& point) {
  return {static_cast<int32_t>(point.x), static_cast<int32_t>(point.y)};
}

PzIRect RectOf(const RECT& rect) {
  return {PointOf(POINT{rect.left, rect.top}), PointOf(POINT{rect.right, rect.bottom})};
}

bool IsModifier(int key) { return key == VK_SHIFT || key == VK_CONTROL; }

}  // namespace

PzWindow* PzWindow::FromHandle(HWND handle) {
  PzWindow* window = first_attached;
  while (window && window->handle_ != handle) window = window->next_attached_;
  return window;
}

PzIPoint PzWindow::GetCursorPosition() {
  POINT position{};
  GetCursorPos(&position);
  return PointOf(position);
}

PzWindow* PzWindow::WindowFromScreenPoint(PzIPoint point) {
  return FromHandle(WindowFromPoint({point.x, point.y}));
}

bool PzWindow::IsCommandKey(int key) {
  constexpr int kKeys[] = {VK_BACK,  VK_TAB,  VK_RETURN, VK_SHIFT,  VK_CONTROL, VK_ESCAPE,
                           VK_PRIOR, VK_NEXT, VK_END,    VK_HOME,   VK_LEFT,    VK_UP,
                           VK_RIGHT, VK_DOWN, VK_INSERT, VK_DELETE, VK_HELP};
  return std::ranges::find(kKeys, key) != std::end(kKeys);
}

PzWindow::PzWindow() : serial_(++last_serial) {}

PzWindow::~PzWindow() {
  if (manager_) manager_->End(*this);
  Unlist();
}

PzError PzWindow::Assign(const PzWindow& other) {
  extent_ = other.extent_;
  resolution_ = other.resolution_;
  allow_dithering_ = other.allow_dithering_;
  return PzError::kOk;
}

void PzWindow::Members(PzArchive& archive) {
  if (archive.Schema() >= 2) {
    archive.Value(allow_dithering_);
  } else {
    allow_dithering_ = {PzHostFlag::kTrue};
  }
}

void PzWindow::Unlist() {
  if (!handle_) return;
  PzWindow** link = &first_attached;
  while (*link != this) link = &(*link)->next_attached_;
  *link = next_attached_;
}

void PzWindow::AttachHwnd(HWND handle) {
  if (handle_ && handle_ != handle) {
    if (has_focus_) OnKillFocus();
    CancelPress();
  }
  Unlist();
  handle_ = handle;
  all_invalid_ = change_to_show_ = show_posted_ = false;
  if (!handle) return;
  next_attached_ = std::exchange(first_attached, this);
  // No message will tell of a focus that the window has already, as a new pop-up does.
  has_focus_ = GetFocus() == handle;
  // With a class cursor the system would put that back at every move of the mouse.
  SetClassLongPtrA(handle, GCLP_HCURSOR, 0);
}

void PzWindow::InitFromHwnd() {
  if (!handle_) return;
  const PzIPoint resolution = DeviceResolution(PzWindowDc(handle_).Get());
  if (resolution.x > 0 && resolution.y > 0) resolution_ = resolution;
  RECT client{};
  GetClientRect(handle_, &client);
  OnSize(RectOf(client).Size());
}

PzIPoint PzWindow::ClientToScreen(PzIPoint point) const {
  POINT converted{point.x, point.y};
  ::ClientToScreen(handle_, &converted);
  return PointOf(converted);
}

PzIPoint PzWindow::ScreenToClient(PzIPoint point) const { return point - ClientToScreen({}); }

LRESULT PzWindow::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  const int key = static_cast<int>(wparam);
  switch (message) {
    case WM_CREATE: return -1;  // Objects are attached to windows that exist already.
    case WM_SIZE: OnSize(PointOf(lparam)); break;
    case WM_SETFOCUS: OnSetFocus(); return 0;
    case WM_KILLFOCUS: OnKillFocus(); return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_KEYDOWN: OnKeyDown(key, LOWORD(lparam)); return 0;
    case WM_KEYUP: OnKeyUp(key, LOWORD(lparam)); return 0;
    case WM_CHAR: OnChar(static_cast<char>(key), LOWORD(lparam)); return 0;
    case WM_QUERYNEWPALETTE: return RealizePalette();
    case WM_PALETTECHANGED:
      if (reinterpret_cast<HWND>(wparam) != handle_) UpdateColors(PzWindowDc(handle_).Get());
      return 0;
  }
  if (message == ShowChangesMessage()) {
    ShowChanges(wparam);
    return 0;
  }
  if (message < WM_MOUSEMOVE || message > WM_RBUTTONDBLCLK) {
    return DefWindowProcA(handle_, message, wparam, lparam);
  }
  OnMouse(message, {PointOf(lparam), static_cast<uint32_t>(wparam)});
  return 0;
}

// Each call to the system is a round trip to the window server, which a host that fills a chart
// cell by cell would otherwise pay for every cell.
void PzWindow::InvalidateWindow(bool erase) {
  if (!handle_) return;
  if (all_invalid_ && !erase) return NoteChangeToShow();
  InvalidateRect(handle_, nullptr, erase);
  all_invalid_ = true;
}

void PzWindow::InvalidateDeviceRect(const PzIRect& rect, bool erase) {
  if (!handle_) return;
  if (all_invalid_ && !erase) return NoteChangeToShow();
  const RECT area{rect.min.x, rect.min.y, rect.max.x, rect.max.y};
  InvalidateRect(handle_, &area, erase);
}

void PzWindow::Painted(HDC dc) {
  all_invalid_ = false;
  if (!change_to_show_) return;
  // A paint of part of the window, made at once, comes before the message.
  RECT shown;
  if (GetClipBox(dc, &shown) != SIMPLEREGION || shown.left > 0 || shown.top > 0 ||
      shown.right < extent_.x || shown.bottom < extent_.y) {
    return;
  }
  change_to_show_ = show_posted_ = false;
}

void PzWindow::NoteChangeToShow() {
  change_to_show_ = true;
  if (std::exchange(show_posted_, true)) return;
  if (PostMessageA(handle_, ShowChangesMessage(), serial_, 0)) return;
  show_posted_ = change_to_show_ = false;  // A full queue: the change cannot wait.
  InvalidateRect(handle_, nullptr, FALSE);
}

// Invalidating costs less than asking whether the window is still invalid, and also covers a host
// that has validated part of it.
void PzWindow::ShowChanges(WPARAM sender) {
  if (sender != serial_) return;
  show_posted_ = false;
  if (std::exchange(change_to_show_, false)) InvalidateRect(handle_, nullptr, FALSE);
}

void PzWindow::Update() {
  if (handle_) UpdateWindow(handle_);
}

void PzWindow::SetFocus() {
  if (handle_) ::SetFocus(handle_);
}

void PzWindow::SetSelection(PzRef<PzSelection> selection) {
  // Deselecting may end an edit, and that may select something.
  while (const PzRef<PzSelection> previous = std::exchange(selection_, nullptr)) {
    previous->Hide();
    IgnoreError(previous->Deselect());
  }
  selection_ = selection;
  if (selection && IsActive()) selection->Show();
}

PzRef<PzSelection> PzWindow::SelectionAt(PzIPoint point) {
  return selection_ && selection_->ContainsPoint(point) ? selection_ : nullptr;
}

PzRef<PzSelection> PzWindow::HitTest(PzIPoint point) { return CloneOf(SelectionAt(point)); }

void PzWindow::SetMouseManager(PzMouseManager* manager) {
  PzMouseManager* previous = std::exchange(manager_, manager);
  if (previous && previous != manager) previous->End(*this);
  if (manager) manager->Begin(*this);
}

PzMouseManager* PzWindow::DefaultMouseManager() const { return &PzSelectManager::Instance(); }

void PzWindow::CancelPress() {
  SetMouseManager(nullptr);
  pressed_.Reset();
  SetMouseManager(DefaultMouseManager());
}

PzError PzWindow::Edit(PzError (PzSelection::*command)()) {
  const PzRef<PzSelection> selection = selection_;
  return selection ? (*selection.*command)() : PzError::kOk;
}

void PzWindow::OnPaint() {
  const PzPaintDc paint(handle_);
  Painted(paint.Get());
  if (!paint.Get()) return;
  const PzScopedValue painting(paint_dc_, paint.Get());
  if (Failed(PaintContents(RectOf(paint.Rect())))) WriteDebugText("Paint failed\n");
}

PzError PzWindow::PaintContents(const PzIRect&) {
  if (has_focus_) ShowFocusFrame();
  if (selection_ && IsActive()) selection_->Show();
  return PzError::kOk;
}

void PzWindow::ShowFocusFrame() {
  focus_frame_shown_ = true;
  DrawFocusFrame();
}

void PzWindow::OnSize(PzIPoint size) {
  extent_ = size;
  if (selection_) selection_->OnWindowSize();
  Notify(static_cast<int>(WindowChange::kSize));
}

void PzWindow::OnSetFocus() {
  const bool was_active = IsActive();
  has_focus_ = true;
  if (selection_ && !was_active && IsActive()) selection_->Show();
  if (GetUpdateRect(handle_, nullptr, FALSE)) {
    // The coming paint draws the frame, and must then reach all of it.
    InvalidateWindow();
    focus_frame_shown_ = false;
  } else if (!focus_frame_shown_) {
    ShowFocusFrame();
  }
  Notify(static_cast<int>(WindowChange::kFocusGained));
}

void PzWindow::OnKillFocus() {
  has_focus_ = false;
  if (selection_ && !IsActive()) selection_->Hide();
  if (std::exchange(focus_frame_shown_, false)) DrawFocusFrame();
  Notify(static_cast<int>(WindowChange::kFocusLost));
}

void PzWindow::OnKeyDown(int key, int repeats) {
  if (!IsCommandKey(key)) return;
  for (int i = 0; i < repeats; ++i) OnKeyCommand(key);
}

void PzWindow::OnKeyUp(int key, int repeats) {
  PzWindow::OnKeyDown(key, repeats);
  if (IsModifier(key) && manager_) manager_->OnKeyRelease(*this, key);
}

void PzWindow::OnChar(char character, int repeats) {
  for (int i = 0; i < repeats; ++i) {
    switch (character) {
      case '\t': OnKeyCommand(VK_TAB); break;
      case '\r': OnKeyCommand(VK_RETURN); break;
      case '\n': OnKeyCommand(kLineFeedCommand); break;
      default: OnCharTyped(character);
    }
  }
}

void PzWindow::OnKeyCommand(int key) {
  if (key == VK_ESCAPE) SetSelection(nullptr);
  if (IsModifier(key) && manager_) manager_->OnKeyPress(*this, key);
}

void PzWindow::OnMouse(UINT message, const PzMouseEvent& event) {
  if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
    SetCapture(handle_);
    SetFocus();
  }
  if (message == WM_LBUTTONUP || message == WM_RBUTTONUP) ReleaseCapture();
  if (!manager_) return;
  switch (message) {
    case WM_MOUSEMOVE: return manager_->OnMouseMove(*this, event);
    case WM_LBUTTONDOWN: return manager_->OnLButtonDown(*this, event);
    case WM_LBUTTONUP: return manager_->OnLButtonUp(*this, event);
    case WM_LBUTTONDBLCLK: return manager_->OnLButtonDblClk(*this, event);
    case WM_RBUTTONDOWN: return manager_->OnRButtonDown(*this, event);
  }
}

UINT PzWindow::RealizePalette() {
  const PzWindowDc dc(handle_);
  if (!dc.Get()) return 0;
  const HPALETTE previous = SelectPalette(dc.Get(), PzGetPaletteHandle(), /*background=*/FALSE);
  const UINT realized = ::RealizePalette(dc.Get());
  SelectPalette(dc.Get(), previous, /*background=*/TRUE);
  ::RealizePalette(dc.Get());
  if (realized != 0) InvalidateWindow(/*erase=*/true);
  return realized;
}

LRESULT CALLBACK PzWindowProc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
  const PzRef<PzWindow> window = PzWindow::FromHandle(handle);
  if (!window) return DefWindowProcA(handle, message, wparam, lparam);
  try {
    return window->WindowProc(message, wparam, lparam);
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

}  // namespace pz
