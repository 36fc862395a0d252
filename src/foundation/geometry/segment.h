// A segment is a PzFRect whose corners are its ends.
#pragma once

#include <optional>

#include "foundation/geometry/rect.h"

namespace pz {

constexpr PzFRect PzSegmentBox(const PzFRect& segment) { return segment.Normalized(); }

// Whether the point lies between the ends, judged along the axis on which they differ more.
bool PzPointWithinSegment(const PzFRect& segment, PzFPoint point);

// Where the two lines cross; with `bounded`, only if that is on both segments. Nothing for
// parallels.
std::optional<PzFPoint> PzSegmentIntersection(const PzFRect& first, const PzFRect& second,
                                              bool bounded);

}  // namespace pz
