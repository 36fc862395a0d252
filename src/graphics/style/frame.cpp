/*
 * Draws a frame as up to three nested rings, the middle one in `space_color`. RingsOf gives the
 * widths to both GetExtents and Draw, so the room that is reserved matches what is painted.
 * DrawRing shrinks the rectangle it is given, which is how each ring starts where the last one
 * ended.
 */
#include "graphics/style/frame.h"

#include "foundation/archive/archive.h"
#include "foundation/locale/units.h"
#include "graphics/style/enum_code.h"
#include "graphics/surface/surface.h"

namespace pz {
namespace {

// The widths of the rings, in units of the frame's width.
struct Rings {
  int outer = 0, middle = 0, inner = 0;
};

Rings RingsOf(FrameStyle style) {
  switch (style) {
    case FrameStyle::kNone: return {};
    case FrameStyle::kSingle: return {1};
    case FrameStyle::kThickInner: return {1, 1, 2};
    case FrameStyle::kThickOuter: return {2, 1, 1};
    // Any other value gets three equal rings.
    default: return {1, 1, 1};
  }
}

// Leaves `rect` as the room inside the ring.
bool DrawRing(PzDs& device, PzIRect& rect, PzIPoint width, PzColor color) {
  // Keeps the old corners for drawing while `rect` already moves inwards.
  const auto [min, max] = std::exchange(rect, rect.Inflated(width * -1));
  // Corners are inclusive, hence the 1: a left side 2 wide from x = 10 covers 10 and 11. The sides
  // overlap at the corners, in the same colour.
  const PzIRect sides[] = {{min, {min.x + width.x - 1, max.y}},
                           {{max.x - width.x + 1, min.y}, max},
                           {min, {max.x, min.y + width.y - 1}},
                           {{min.x, max.y - width.y + 1}, max}};
  return std::ranges::all_of(sides, [&](const PzIRect& side) {
    return device.Rectangle(side, PzBrush(color), PzDefaultPen);
  });
}

}  // namespace

PzIRect PzFrame::GetExtents(const PzDs& surface) const {
  const Rings rings = RingsOf(style);
  // The width is converted before it is multiplied, as in Draw, so rounding cannot make the two
  // disagree.
  const PzIPoint room =
      surface.UnitsFromTwips({width, width}) * (rings.outer + rings.middle + rings.inner);
  return {room, room};
}

PzError PzFrame::Draw(PzDs& surface, const PzIRect& rect) const {
  PzDs& device = surface.GetDrawSurface();
  const PzIPoint unit = device.UnitsFromTwips({width, width});
  PzIRect room = surface.MapRect(rect);
  const auto ring = [&](int units, PzColor ring_color) {
    // A ring of 0 units counts as drawn, so the chain below goes on.
    return units == 0 || DrawRing(device, room, unit * units, ring_color);
  };
  const Rings rings = RingsOf(style);
  // The order matters, since each call uses up room; `&&` keeps it and stops at the first failure.
  return DeviceResult(ring(rings.outer, color) && ring(rings.middle, space_color) &&
                      ring(rings.inner, color));
}

PzFrameRec PzFrame::GetRecord() const {
  return {.style = CodeOf(style),
          .color = color.GetRecord(),
          .space_color = space_color.GetRecord(),
          .width = static_cast<float>(PzUnitsFromTwips(width, LengthUnit::kPoints))};
}

void PzFrame::SetRecord(const PzFrameRec& record) {
  style = EnumFromCode(record.style, FrameStyle::kThickOuter);
  color.SetRecord(record.color);
  space_color.SetRecord(record.space_color);
  // Records hold points and the frame holds twips: 1.5 points become 30 twips.
  width = record.width * kTwipsPerPoint;
}

void PzFrame::Members(PzArchive& archive) {
  archive.Version(1);
  archive.Value(color, space_color);
  archive.Float(width);
  archive.Int16(style);
}

}  // namespace pz
