/*
 * Archives points as x, y, z, and orders a box's corners.
 */
#include "foundation/geometry/point3.h"

#include "foundation/archive/archive.h"

namespace pz {

void PzFPoint3::Members(PzArchive& archive) {
  archive.Float(x);
  archive.Float(y);
  archive.Float(z);
}

PzFBox3& PzFBox3::Normalize() {
  // Each axis swaps alone: (3, 0, 5) and (1, 2, 5) become (1, 0, 5) and (3, 2, 5).
  for (const auto axis : {&PzFPoint3::x, &PzFPoint3::y, &PzFPoint3::z}) {
    if (max.*axis < min.*axis) std::swap(min.*axis, max.*axis);
  }
  return *this;
}

void PzFBox3::Members(PzArchive& archive) { archive.Value(min, max); }

}  // namespace pz
