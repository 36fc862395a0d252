/*
 * Converts between window pixels and twips of the content in two separate steps, a scaling by
 * resolution and a shift between panes. The pane bounds and the scroll offset are in pixels, so
 * the shift is made on the pixel side in both directions.
 */
#include "graphics/gdi/pane_mapper.h"

#include "foundation/locale/units.h"

namespace pz {
namespace {

// The product is formed in 64 bits, so only the quotient has to fit. At 96 pixels per inch, 48
// pixels give 48 * 1440 / 96 = 720 twips.
int32_t Scale(int32_t length, int32_t times, int32_t over) {
  return over == 0 ? 0 : TruncateToInt(static_cast<double>(int64_t{length} * times / over));
}

// Treats each axis alone and tests the split first. With a leading pane to 50, a split at 300 that
// maps to 500 and a scroll of 40, 20 stays 20, 100 becomes 140 and 310 becomes 510.
PzIPoint Carry(PzIPoint point, const PzIRect& from, const PzIRect& to, PzIPoint scroll) {
  for (const auto axis : {&PzIPoint::x, &PzIPoint::y}) {
    int32_t& place = point.*axis;
    if (from.max.*axis != 0 && place >= from.max.*axis) {
      place += to.max.*axis - from.max.*axis;
    } else if (from.min.*axis == 0 || place >= from.min.*axis) {
      place += scroll.*axis;
    }
  }
  return point;
}

}  // namespace

PzIPoint PzPaneMapper::DeviceSizeToLogical(PzIPoint size) const {
  return {Scale(size.x, kTwipsPerInch, resolution.x), Scale(size.y, kTwipsPerInch, resolution.y)};
}

PzIPoint PzPaneMapper::LogicalSizeToDevice(PzIPoint size) const {
  return {Scale(size.x, resolution.x, kTwipsPerInch), Scale(size.y, resolution.y, kTwipsPerInch)};
}

PzIPoint PzPaneMapper::DeviceToLogical(PzIPoint point) const {
  return DeviceSizeToLogical(Carry(point, device_panes, logical_panes, scroll_offset));
}

PzIPoint PzPaneMapper::LogicalToDevice(PzIPoint point) const {
  // Scaled first, because Carry compares with bounds in pixels.
  return Carry(LogicalSizeToDevice(point), logical_panes, device_panes, scroll_offset * -1);
}

PzIRect PzPaneMapper::DeviceRectToLogical(const PzIRect& rect) const {
  return PzIRect{{}, DeviceSizeToLogical(rect.Size())}.Moved(DeviceToLogical(rect.min));
}

PzIRect PzPaneMapper::LogicalRectToDevice(const PzIRect& rect) const {
  return PzIRect{{}, LogicalSizeToDevice(rect.Size())}.Moved(LogicalToDevice(rect.min));
}

}  // namespace pz
