#pragma once

#include "foundation/geometry/rect.h"
#include "foundation/object/error.h"
#include "graphics/style/brush.h"

namespace pz {

class PzDs;

enum class ShadowStyle : int16_t { kNone, kDrop };

// A band along two edges of a part's rectangle.
struct PzShadow {
  bool IsVisible() const { return style != ShadowStyle::kNone; }
  // The room it takes at the rectangle's first corner and at its second, in the surface's units.
  PzIRect GetExtents(const PzDs& surface) const;
  PzError Draw(PzDs& surface, const PzIRect& rect) const;

  PzShadowRec GetRecord() const;
  void SetRecord(const PzShadowRec& record);
  void Members(PzArchive& archive);

  ShadowStyle style = ShadowStyle::kNone;
  PzBrush brush{kBlack};
  PzFPoint offset{100, 100};  // In twips, to the right and downwards.
};

}  // namespace pz
