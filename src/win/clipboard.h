#pragma once

#include "win/owned_handle.h"

namespace pz {

// The clipboard, open for as long as this lives, if it could be opened.
class PzClipboard {
 public:
  explicit PzClipboard(HWND window) : open_(OpenClipboard(window)) {}
  PzClipboard(const PzClipboard&) = delete;
  ~PzClipboard() {
    if (open_) CloseClipboard();
  }

  explicit operator bool() const { return open_; }
  bool Empty() { return EmptyClipboard(); }
  // The clipboard's own block, or null.
  HGLOBAL Get(UINT format) const { return GetClipboardData(format); }
  // A block that the clipboard refuses is freed.
  bool Put(UINT format, PzOwnedGlobal block) {
    return SetClipboardData(format, block.Get()) && block.Detach();
  }

 private:
  bool open_;
};

}  // namespace pz
