#pragma once

#include "foundation/geometry/rect.h"

namespace pz {

// Twips of a scrolled content to pixels of its window and back. On each axis a leading pane may
// stay in place while the rest scrolls, and beyond a split the content stands at a fixed place
// again.
struct PzPaneMapper {
  PzIPoint DeviceToLogical(PzIPoint point) const;
  PzIPoint LogicalToDevice(PzIPoint point) const;
  // The first corner as a point and the size as a size.
  PzIRect DeviceRectToLogical(const PzIRect& rect) const;
  PzIRect LogicalRectToDevice(const PzIRect& rect) const;
  // Without a resolution every size is 0.
  PzIPoint DeviceSizeToLogical(PzIPoint size) const;
  PzIPoint LogicalSizeToDevice(PzIPoint size) const;

  PzIPoint resolution;
  // All in pixels. A pane rectangle's first corner ends the leading pane and its second is the
  // split; 0 is none.
  PzIPoint scroll_offset;
  PzIRect device_panes;
  PzIRect logical_panes;
};

}  // namespace pz
