#pragma once

#include <cstdint>
#include <cstdlib>

#include "foundation/geometry/point.h"

namespace pz {

// Walks the device pixels that GDI paints for a line of a solid pen one pixel wide from the pixel
// `from` to the pixel `to`: a Bresenham walk along the longer direction that leaves out `to`, and
// so paints nothing where the two are one. Where the walk passes exactly between two pixels, it
// steps across in the octants that GDI biases (3, 5, 6 and 8, counted anticlockwise from +x with
// y down) one pixel later than in the others. `visit` is given each pixel's place, which starts at
// `at` and moves by `right` or `down` for each step of a pixel right or down: a point, or an index
// into rows of pixels.
template <class Place, class Visit>
void WalkThinLine(PzIPoint from, PzIPoint to, Place at, Place right, Place down, Visit&& visit) {
  const int64_t dx = int64_t{to.x} - from.x, dy = int64_t{to.y} - from.y;
  const int64_t across_x = std::llabs(dx), across_y = std::llabs(dy);
  const bool x_major = across_x > across_y;
  // The octants that GDI biases: those whose Bresenham error ties are settled the other way.
  const bool biased = dy > 0 ? dx <= 0 && -dx <= dy : dx < 0 || dx > -dy;
  const int64_t major = x_major ? across_x : across_y;
  const int64_t minor = x_major ? across_y : across_x;
  const Place step_x = dx > 0 ? right : Place{} - right, step_y = dy > 0 ? down : Place{} - down;
  // Along the longer direction at every pixel, and across it where the error says.
  const Place along = x_major ? step_x : step_y, across = x_major ? step_y : step_x;
  const int64_t bias = biased ? 1 : 0;
  int64_t error = 2 * minor - major;
  for (int64_t left = major; left > 0; --left) {
    visit(at);
    const bool crosses = error + bias > 0;
    error += 2 * minor - (crosses ? 2 * major : 0);
    at = at + along + (crosses ? across : Place{});
  }
}

// The same, visiting each pixel.
template <class Visit>
void ForEachThinLinePixel(PzIPoint from, PzIPoint to, Visit&& visit) {
  WalkThinLine(from, to, from, PzIPoint{1, 0}, PzIPoint{0, 1}, visit);
}

}  // namespace pz
