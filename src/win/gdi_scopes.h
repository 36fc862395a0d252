// States of a device context that last for one scope.
#pragma once

#include "win/win32.h"

namespace pz {

// A window's device context, or the screen's; null when it cannot be had.
class PzWindowDc {
 public:
  explicit PzWindowDc(HWND window = nullptr) : window_(window), dc_(GetDC(window)) {}
  PzWindowDc(const PzWindowDc&) = delete;
  ~PzWindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }

  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// The device context for answering a paint message.
class PzPaintDc {
 public:
  explicit PzPaintDc(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
  PzPaintDc(const PzPaintDc&) = delete;
  ~PzPaintDc() { EndPaint(window_, &paint_); }

  HDC Get() const { return dc_; }
  const RECT& Rect() const { return paint_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// Puts back everything about the device context, if it could be saved.
class [[nodiscard]] PzSavedDc {
 public:
  explicit PzSavedDc(HDC dc) : dc_(SaveDC(dc) ? dc : nullptr) {}
  PzSavedDc(const PzSavedDc&) = delete;
  ~PzSavedDc() {
    if (dc_) RestoreDC(dc_, -1);
  }

  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HDC dc_;
};

// A pen, brush, font or bitmap that is selected.
class [[nodiscard]] PzSelected {
 public:
  PzSelected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  PzSelected(const PzSelected&) = delete;
  ~PzSelected() {
    if (previous_) SelectObject(dc_, previous_);
  }

  explicit operator bool() const { return previous_ != nullptr; }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace pz
