#pragma once

#include "foundation/geometry/polygon.h"

namespace pz {

// The ring around what lies between a line and its base, which both run to the right. It turns
// clockwise and nowhere crosses itself: wherever the two cross they change roles, so that it goes
// along the higher one and comes back along the lower. Takes linear time.
//
// A line or a base that turns back, as one of unsorted dates does, is joined to the other as it is.
PzPolygon OutlineBetween(const PzPolygon& line, const PzPolygon& base);

}  // namespace pz
