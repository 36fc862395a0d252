#include "graphics/gdi/bitmap.h"

namespace pz {

std::unique_ptr<PzDsGdi2> PzBitmap::CreateMemorySurface(PzDsGdi2& reference, bool no_palette) {
  auto surface = std::make_unique<PzDsGdi2>();
  PzOwnedDc dc(CreateCompatibleDC(reference.GetHDC()));
  if (Failed(surface->AdoptDc(std::move(dc), OutputMode::kScreen, no_palette))) return nullptr;
  return surface;
}

PzError PzBitmap::Create(PzDsGdi2& surface, PzIPoint size) {
  Delete();
  bitmap_.Reset(CreateCompatibleBitmap(surface.GetHDC(), size.x, size.y));
  return bitmap_ ? PzError::kOk : PzError::kOutOfMemory;
}

PzError PzBitmap::Select(PzDsGdi2& surface) {
  if (!bitmap_ || previous_) return PzError::kDevice;
  previous_ = SelectObject(surface.GetHDC(), bitmap_.Get());
  return DeviceResult(previous_ != nullptr);
}

PzError PzBitmap::Deselect(PzDsGdi2& surface) {
  return DeviceResult(previous_ &&
                      SelectObject(surface.GetHDC(), std::exchange(previous_, nullptr)));
}

PzError PzBitBlt(PzDsGdi2& destination, const PzIRect& rect, PzDsGdi2& source,
                 PzIPoint source_point) {
  return DeviceResult(BitBlt(destination.GetHDC(), rect.min.x, rect.min.y, rect.max.x, rect.max.y,
                             source.GetHDC(), source_point.x, source_point.y, SRCCOPY));
}

}  // namespace pz
