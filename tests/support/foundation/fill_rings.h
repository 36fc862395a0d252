// What filling rings in strips must cover.
#pragma once

#include <vector>

#include "foundation/geometry/fill_strips.h"

namespace pz::test {

// The columns where the strips meet: where each but the first begins.
std::vector<int32_t> CutsOf(const std::vector<PzFillRings>& strips);

// The rings with a corner wherever an edge crosses a cut, on the nearest grid point.
PzFillRings WithCornersOnCuts(const PzFillRings& rings, const std::vector<int32_t>& cuts);

}  // namespace pz::test
