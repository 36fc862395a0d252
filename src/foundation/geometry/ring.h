#pragma once

#include <iterator>
#include <utility>

#include "foundation/geometry/point.h"

namespace pz {

// Whether the edge from vertex `i` of a closed ring of `count` vertices flips the answer of
// RingContains for `point`. Only an edge whose rows reach the point's row can. Inlined: this runs
// for every edge of every ring tested, and a call costs more than the test.
template <class Vertex>
[[gnu::always_inline]] inline bool RingEdgeFlips(const Vertex* vertices, size_t count, size_t i,
                                                 PzFPoint point) {
  PzFPoint lower = vertices[i];
  PzFPoint upper = vertices[i + 1 < count ? i + 1 : 0];
  // Most edges lie wholly above or below the ray.
  if ((lower.y > point.y && upper.y > point.y) || (lower.y < point.y && upper.y < point.y)) {
    return false;
  }
  if (lower.y > upper.y) std::swap(lower, upper);
  if (lower.y == upper.y || !(point.y >= lower.y && point.y <= upper.y)) return false;
  if (point.y == upper.y) return upper.x >= point.x;
  if (point.y == lower.y) {
    const bool rising = vertices[i].y == lower.y;
    const PzFPoint beyond = vertices[(rising ? i + count - 1 : i + 2) % count];
    // A lowest vertex is met from both its edges, and so cancels itself.
    return point.x <= lower.x && beyond.y > lower.y;
  }
  const double slope = (double{lower.x} - upper.x) / (double{lower.y} - upper.y);
  return slope * (double{point.y} - lower.y) + lower.x >= point.x;
}

// Whether a ray from `point` toward growing x crosses the closed ring an odd number of times. A
// vertex where the outline passes the ray counts once, one where it only touches twice, and an edge
// through the point itself counts.
template <class Ring>
bool RingContains(const Ring& ring, PzFPoint point) {
  const size_t count = std::size(ring);
  // Read through a pointer: this runs for every edge of every ring tested, and checked indexing
  // costs more than the test itself.
  const auto* vertices = std::data(ring);
  bool inside = false;
  for (size_t i = 0; i < count; ++i) inside ^= RingEdgeFlips(vertices, count, i, point);
  return inside;
}

// The same over all rings of a chain, so that later ones cut holes.
template <class Chain>
bool ChainContains(const Chain& chain, PzFPoint point) {
  bool inside = false;
  for (const auto& ring : chain) inside ^= RingContains(ring, point);
  return inside;
}

}  // namespace pz
