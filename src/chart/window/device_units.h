#pragma once

#include "foundation/geometry/point.h"
#include "foundation/locale/units.h"

namespace pz {

// Between whole twips and the whole units of a device of that many to the inch, toward zero.
constexpr PzIPoint ToTwips(PzIPoint units, PzIPoint resolution) {
  return {TruncateToInt(1.0 * units.x * kTwipsPerInch / resolution.x),
          TruncateToInt(1.0 * units.y * kTwipsPerInch / resolution.y)};
}
constexpr PzIPoint ToUnits(PzIPoint twips, PzIPoint resolution) {
  return {TruncateToInt(1.0 * twips.x * resolution.x / kTwipsPerInch),
          TruncateToInt(1.0 * twips.y * resolution.y / kTwipsPerInch)};
}

}  // namespace pz
