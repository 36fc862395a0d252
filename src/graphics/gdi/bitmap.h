#pragma once

#include <memory>

#include "graphics/gdi/gdi_surface.h"

namespace pz {

// An off-screen bitmap to paint into and copy to a window.
class PzBitmap final : public PzRecorded<PzBitmap, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzBitmap"};

  // A surface on a memory device context of its own, like the reference's; null on failure.
  static std::unique_ptr<PzDsGdi2> CreateMemorySurface(PzDsGdi2& reference, bool no_palette);

  HBITMAP Handle() const { return bitmap_.Get(); }
  // Hands the bitmap, which must not be selected, to the caller.
  PzOwnedBitmap Detach() { return std::move(bitmap_); }
  // Replaces the bitmap by one that suits the surface's device.
  PzError Create(PzDsGdi2& surface, PzIPoint size);
  void Delete() { bitmap_.Reset(); }

  // kDevice without a bitmap, and when it is already in that state.
  PzError Select(PzDsGdi2& surface);
  PzError Deselect(PzDsGdi2& surface);

 private:
  PzOwnedBitmap bitmap_;
  HGDIOBJ previous_ = nullptr;
};

// Copies to the rectangle's first corner. Its second corner is taken as the size.
PzError PzBitBlt(PzDsGdi2& destination, const PzIRect& rect, PzDsGdi2& source,
                 PzIPoint source_point);

}  // namespace pz
