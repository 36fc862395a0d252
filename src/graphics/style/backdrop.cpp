/*
 * Paints a chart part's background from the outside in, each layer in the room left by the ones
 * before. GetInsets adds up the same extents that Draw steps over, so callers can place content
 * where the fill goes.
 */
#include "graphics/style/backdrop.h"

#include "graphics/surface/surface.h"

namespace pz {

PzIRect PzBackdrop::GetInsets(const PzDs& surface) const {
  const PzIRect outer = shadow.GetExtents(surface);
  const PzIRect inner = frame.GetExtents(surface);
  return {outer.min + inner.min, outer.max + inner.max};
}

PzError PzBackdrop::Draw(PzDs& surface, const PzIRect& rect) const {
  if (!IsVisible()) return PzError::kOk;
  PzDs& device = surface.GetDrawSurface();
  const PzIRect area = surface.MapRect(rect);
  // The area is already mapped, so the extents below are asked of the device too.
  PZ_TRY(shadow.Draw(device, area));
  PZ_TRY(frame.Draw(device, Inset(area, shadow.GetExtents(device))));
  return fill->Draw(device, Inset(area, GetInsets(device)));
}

PzBackdropRec PzBackdrop::GetRecord() const {
  return {shadow.GetRecord(), frame.GetRecord(), fill->GetRecord()};
}

PzError PzBackdrop::SetRecord(const PzBackdropRec& record) {
  shadow.SetRecord(record.shadow);
  frame.SetRecord(record.frame);
  return fill->SetRecord(record.fill);
}

void PzBackdrop::Members(PzArchive& archive) {
  archive.Value(shadow, frame);
  archive.Embedded(fill);
}

}  // namespace pz
