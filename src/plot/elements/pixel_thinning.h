#pragma once

#include <functional>

#include "foundation/geometry/polygon.h"

namespace pz {

// How near to every vertex of a curve its thinned form passes, in device pixels.
inline constexpr float kThinningTolerance = 0.25f;

// A curve with only the vertices that a device of pixels can tell from the lines between the
// others: each vertex left out lies within kThinningTolerance pixels of the line that replaces it,
// so that a pen of any width paints the same pixels but for one at its edges. The ends, the turns
// and the extremes between them stay; a curve that runs straight across many vertices keeps few.
// Where it turns so sharply that a mitred or bevelled join of a pen reaching `pen_reach` pixels
// from the line would stand out from the curve's own outline, the vertices within that reach and
// the next ones stay too, so that the pen's join there is that of the curve's own segments.
// Vertices keep their flags. `to_pixels` maps a vertex to device pixels.
PzPolygon ThinToPixels(const PzPolygon& curve, const std::function<PzFPoint(PzFPoint)>& to_pixels,
                       float pen_reach = 0);

}  // namespace pz
