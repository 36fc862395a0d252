/*
 * Works in double throughout, so that squaring very large or very small float components neither
 * overflows nor vanishes.
 */
#include "graphics/solid/vector3.h"

#include <cmath>

namespace pz {

double PzVector3::Length() const {
  return std::sqrt(double{x} * x + double{y} * y + double{z} * z);
}

PzVector3 PzVector3::Normalized() const {
  const double length = Length();
  if (length == 0) return *this;
  return {static_cast<float>(x / length), static_cast<float>(y / length),
          static_cast<float>(z / length)};
}

}  // namespace pz
