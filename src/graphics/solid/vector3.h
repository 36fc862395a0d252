#pragma once

#include "foundation/geometry/point3.h"

namespace pz {

// A direction. It is stored like a point.
struct PzVector3 : PzFPoint3 {
  constexpr PzVector3(float x = 0, float y = 0, float z = 0) : PzFPoint3{x, y, z} {}
  constexpr PzVector3(const PzFPoint3& point) : PzFPoint3(point) {}

  double Length() const;
  // Of length 1; the zero vector stays zero.
  PzVector3 Normalized() const;
  constexpr float Dot(const PzVector3& b) const { return x * b.x + y * b.y + z * b.z; }
  constexpr PzVector3 Cross(const PzVector3& b) const {
    return {y * b.z - b.y * z, z * b.x - x * b.z, x * b.y - b.x * y};
  }
  // The cosine of the angle between the two; 0 when either is zero.
  float AngleCos(const PzVector3& other) const { return Normalized().Dot(other.Normalized()); }
};

}  // namespace pz
