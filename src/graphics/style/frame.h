#pragma once

#include "foundation/geometry/rect.h"
#include "foundation/object/error.h"
#include "graphics/style/color.h"

namespace pz {

class PzDs;

enum class FrameStyle : int16_t { kNone, kSingle, kDouble, kThickInner, kThickOuter };

// One ring, or three, just inside a part's rectangle.
struct PzFrame {
  bool IsVisible() const { return style != FrameStyle::kNone; }
  // The room it takes at the rectangle's first corner and at its second, in the surface's units.
  PzIRect GetExtents(const PzDs& surface) const;
  PzError Draw(PzDs& surface, const PzIRect& rect) const;

  PzFrameRec GetRecord() const;
  void SetRecord(const PzFrameRec& record);
  void Members(PzArchive& archive);

  FrameStyle style = FrameStyle::kNone;
  PzColor color = kBlack;
  PzColor space_color = kWhite;  // Of the middle ring.
  float width = 20;              // Of one ring, in twips.
};

}  // namespace pz
