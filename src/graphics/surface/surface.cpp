#include "graphics/surface/surface.h"

#include <cmath>

#include "foundation/geometry/point_list.h"
#include "foundation/locale/units.h"

namespace pz {

PzIRect PzDs::MapRect(const PzIRect& rect) const {
  return PzIRect{MapPoint(rect.min), MapPoint(rect.max)}.Normalize();
}

PzIPoint PzDs::GetResolution() const { return {kTwipsPerInch, kTwipsPerInch}; }

PzIPoint PzDs::UnitsFromTwips(PzFPoint twips) const {
  const auto convert = [](float length, double resolution) {
    return RoundToInt(std::trunc(std::fabs(length)) * resolution / kTwipsPerInch);
  };
  const PzIPoint resolution = GetResolution();
  return {convert(twips.x, resolution.x), convert(twips.y, resolution.y)};
}

bool PzDsTx::Line(PzFPoint from, PzFPoint to, const PzPen& pen) {
  return Poly({from, to}, PzDefaultBrush, pen, /*closed=*/false);
}

bool PzDsTx::Lines(std::span<const PzFRect> segments, const PzPen& pen) {
  bool drawn = true;
  for (const PzFRect& segment : segments) drawn &= Line(segment.min, segment.max, pen);
  return drawn;
}

}  // namespace pz
