/*
 * Intersects two segments by solving their line equations in doubles with Cramer's rule, then
 * rounds the result to floats before testing it against the ends.
 */
#include "foundation/geometry/segment.h"

#include <cmath>

namespace pz {
namespace {

// The line p * x + q * y = c through a segment.
struct Line {
  explicit Line(const PzFRect& segment)
      : p(double{segment.min.y} - segment.max.y),
        q(double{segment.max.x} - segment.min.x),
        c(q * segment.min.y + p * segment.min.x) {}

  double p, q, c;
};

}  // namespace

bool PzPointWithinSegment(const PzFRect& segment, PzFPoint point) {
  const PzFRect box = PzSegmentBox(segment);
  // Only the longer axis is tested, because a point rounded slightly off a level segment would
  // fail on the short one.
  const auto axis = box.Width() > box.Height() ? &PzFPoint::x : &PzFPoint::y;
  return point.*axis >= box.min.*axis && point.*axis <= box.max.*axis;
}

std::optional<PzFPoint> PzSegmentIntersection(const PzFRect& first, const PzFRect& second,
                                              bool bounded) {
  const Line a(first);
  const Line b(second);
  const double determinant = b.q * a.p - b.p * a.q;
  // A segment of no length has p and q of 0, so it ends here too, like parallels.
  if (determinant == 0) return std::nullopt;
  const PzFPoint point{static_cast<float>((a.c * b.q - b.c * a.q) / determinant),
                       static_cast<float>((a.p * b.c - b.p * a.c) / determinant)};
  if (bounded && !(PzPointWithinSegment(first, point) && PzPointWithinSegment(second, point))) {
    return std::nullopt;
  }
  return point;
}

}  // namespace pz
