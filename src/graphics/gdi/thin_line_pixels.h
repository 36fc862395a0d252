#pragma once

#include <cstdint>
#include <cstdlib>

#include "foundation/geometry/point.h"

namespace pz {

// Visits the device pixels that GDI paints for a line of a solid pen one pixel wide from the pixel
// `from` to the pixel `to`: a Bresenham walk along the longer direction that leaves out `to`, and
// so paints nothing where the two are one. Where the walk passes exactly between two pixels, it
// steps across in the octants that GDI biases (3, 5, 6 and 8, counted anticlockwise from +x with
// y down) one pixel later than in the others.
template <class Visit>
void ForEachThinLinePixel(PzIPoint from, PzIPoint to, Visit&& visit) {
  const int64_t dx = int64_t{to.x} - from.x, dy = int64_t{to.y} - from.y;
  const int64_t across_x = std::llabs(dx), across_y = std::llabs(dy);
  const bool x_major = across_x > across_y;
  // The octants that GDI biases: those whose Bresenham error ties are settled the other way.
  const bool biased = dy > 0 ? dx <= 0 && -dx <= dy : dx < 0 || dx > -dy;
  const int64_t major = x_major ? across_x : across_y;
  const int64_t minor = x_major ? across_y : across_x;
  const PzIPoint step{dx > 0 ? 1 : -1, dy > 0 ? 1 : -1};
  // Along the longer direction at every pixel, and across it where the error says.
  const PzIPoint along = x_major ? PzIPoint{step.x, 0} : PzIPoint{0, step.y};
  const PzIPoint across = x_major ? PzIPoint{0, step.y} : PzIPoint{step.x, 0};
  const int64_t bias = biased ? 1 : 0;
  int64_t error = 2 * minor - major;
  PzIPoint at = from;
  for (int64_t left = major; left > 0; --left) {
    visit(at);
    const bool crosses = error + bias > 0;
    error += 2 * minor - (crosses ? 2 * major : 0);
    at = at + along + (crosses ? across : PzIPoint{});
  }
}

}  // namespace pz
