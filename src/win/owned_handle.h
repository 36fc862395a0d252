#pragma once

#include <utility>

#include "win/win32.h"

namespace pz {

// The sole owner of a system handle, which it gives to `Close` when it lets go.
template <class Handle, auto Close>
class PzOwnedHandle {
 public:
  PzOwnedHandle() = default;
  explicit PzOwnedHandle(Handle handle) : handle_(handle) {}
  PzOwnedHandle(PzOwnedHandle&& other) noexcept : handle_(other.Detach()) {}
  PzOwnedHandle& operator=(PzOwnedHandle&& other) noexcept {
    Reset(other.Detach());
    return *this;
  }
  ~PzOwnedHandle() { Reset(); }

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

  void Reset(Handle handle = nullptr) {
    if (Handle old = std::exchange(handle_, handle)) Close(old);
  }

  // Hands the handle to a new owner, such as the host or the clipboard.
  Handle Detach() { return std::exchange(handle_, nullptr); }

 private:
  Handle handle_ = nullptr;
};

// An imported function has no constant address, so it cannot be a template argument itself.
namespace closers {
inline void GdiObject(HGDIOBJ handle) { DeleteObject(handle); }
inline void Dc(HDC handle) { DeleteDC(handle); }
inline void Metafile(HMETAFILE handle) { DeleteMetaFile(handle); }
inline void Global(HGLOBAL handle) { GlobalFree(handle); }
inline void Window(HWND handle) { DestroyWindow(handle); }
inline void Menu(HMENU handle) { DestroyMenu(handle); }
inline void Library(HMODULE handle) { FreeLibrary(handle); }
}  // namespace closers

using PzOwnedPen = PzOwnedHandle<HPEN, closers::GdiObject>;
using PzOwnedBrush = PzOwnedHandle<HBRUSH, closers::GdiObject>;
using PzOwnedFont = PzOwnedHandle<HFONT, closers::GdiObject>;
using PzOwnedBitmap = PzOwnedHandle<HBITMAP, closers::GdiObject>;
using PzOwnedPalette = PzOwnedHandle<HPALETTE, closers::GdiObject>;
using PzOwnedRegion = PzOwnedHandle<HRGN, closers::GdiObject>;
using PzOwnedDc = PzOwnedHandle<HDC, closers::Dc>;
using PzOwnedMetafile = PzOwnedHandle<HMETAFILE, closers::Metafile>;
using PzOwnedGlobal = PzOwnedHandle<HGLOBAL, closers::Global>;
using PzOwnedWindow = PzOwnedHandle<HWND, closers::Window>;
using PzOwnedMenu = PzOwnedHandle<HMENU, closers::Menu>;
using PzOwnedLibrary = PzOwnedHandle<HMODULE, closers::Library>;

}  // namespace pz
