/*
 * Draws a drop shadow as two overlapping bands inside the given rectangle, along the edges to
 * which the offset points. Draw starts both bands as the whole mapped rectangle, and CutBands
 * trims them one axis at a time. GetExtents tells a caller how much room the shadow takes at those
 * edges.
 */
#include "graphics/style/shadow.h"

#include "foundation/archive/archive.h"
#include "foundation/locale/units.h"
#include "graphics/style/enum_code.h"
#include "graphics/surface/surface.h"

namespace pz {
namespace {

bool LiesAtMinimumY(const PzShadow& shadow, const PzDs& surface) {
  // A positive offset points down, which is towards larger y on a device and smaller y elsewhere.
  return surface.IsDevice() ? shadow.offset.y < 0 : shadow.offset.y > 0;
}

// Along one axis, shortens the band that runs that way and narrows the one that lies across it.
void CutBands(PzIRect& along, PzIRect& across, int32_t PzIPoint::*axis, int32_t size,
              bool at_minimum) {
  const int32_t low = along.min.*axis + size;
  const int32_t high = along.max.*axis - size;
  if (at_minimum) {
    along.max.*axis = high;
    // The limit matters when the size exceeds half the length: the band across then ends no
    // further than `low`, one size from the edge.
    across.max.*axis = std::min(low, high);
  } else {
    along.min.*axis = low;
    across.min.*axis = std::max(low, high);
  }
}

}  // namespace

PzIRect PzShadow::GetExtents(const PzDs& surface) const {
  PzIRect extents;
  if (!IsVisible()) return extents;
  const PzIPoint size = surface.UnitsFromTwips(offset);
  (offset.x < 0 ? extents.min : extents.max).x = size.x;
  (LiesAtMinimumY(*this, surface) ? extents.min : extents.max).y = size.y;
  return extents;
}

PzError PzShadow::Draw(PzDs& surface, const PzIRect& rect) const {
  if (!IsVisible()) return PzError::kOk;
  PzDs& device = surface.GetDrawSurface();
  const PzIPoint size = device.UnitsFromTwips(offset);
  PzIRect horizontal = surface.MapRect(rect);
  PzIRect vertical = horizontal;
  CutBands(horizontal, vertical, &PzIPoint::x, size.x, !(offset.x > 0));
  // The bands swap roles for y. On a device, a rectangle from 0,0 to 100,60 with a size of 5 both
  // ways leaves a horizontal band from 5,55 to 100,60 and a vertical one from 95,5 to 100,60. The
  // direction is asked of `device`, since the bands are in its coordinates.
  CutBands(vertical, horizontal, &PzIPoint::y, size.y, LiesAtMinimumY(*this, device));
  return DeviceResult(device.Rectangle(horizontal, brush, PzDefaultPen) &&
                      device.Rectangle(vertical, brush, PzDefaultPen));
}

PzShadowRec PzShadow::GetRecord() const {
  const PzFPoint points = ToApi(offset, LengthUnit::kPoints);
  return {.style = CodeOf(style),
          .brush = brush.GetRecord(),
          .offset_x = points.x,
          .offset_y = points.y};
}

void PzShadow::SetRecord(const PzShadowRec& record) {
  style = EnumFromCode(record.style, ShadowStyle::kDrop);
  brush.SetRecord(record.brush);
  offset = FromApi(PzFPoint{record.offset_x, record.offset_y}, LengthUnit::kPoints);
}

void PzShadow::Members(PzArchive& archive) {
  archive.Version(1);
  archive.Value(brush, offset);
  archive.Int16(style);
}

}  // namespace pz
