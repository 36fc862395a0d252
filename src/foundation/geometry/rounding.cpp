#include "foundation/geometry/rounding.h"

#include <cmath>

namespace pz {

// Adding 0 turns a negative zero, which would print with its sign, into 0.

float PzRoundToDecimals(float value, int decimals) {
  const double factor = std::pow(10.0, decimals);
  return static_cast<float>(std::round(static_cast<float>(value * factor)) / factor + 0.0);
}

float PzTruncateToDecimals(float value, int decimals) {
  const double factor = std::pow(10.0, decimals);
  return static_cast<float>(std::trunc(value * factor) / factor + 0.0);
}

}  // namespace pz
