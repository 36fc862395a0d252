#pragma once

#include "foundation/geometry/rect.h"
#include "foundation/object/error.h"
#include "graphics/style/color.h"

namespace pz {

class PzDs;

// A file may hold any number; those not named draw nothing.
enum class GradientStyle : int16_t { kHorizontal, kVertical, kRectangles, kEllipses };

// A fill of at most 36 steps between two colours.
struct PzGradient {
  PzColor BandColor(bool forward, uint32_t k, uint32_t n) const {
    return PzColor::Interpolate(from, to, forward ? k : n - k, n);
  }
  PzError Fill(PzDs& surface, const PzIRect& rect) const;

  PzGradientRec GetRecord() const;
  void SetRecord(const PzGradientRec& record);
  void Members(PzArchive& archive);

  GradientStyle style = GradientStyle::kHorizontal;
  PzColor from = kWhite;  // At the top, the left or the centre.
  PzColor to{128, 192, 255};
};

}  // namespace pz
