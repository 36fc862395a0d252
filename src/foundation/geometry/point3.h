#pragma once

#include "foundation/geometry/point.h"

namespace pz {

// A point or a vector: x to the right, y up, z away from the viewer.
struct PzFPoint3 {
  float x = 0;
  float y = 0;
  float z = 0;

  static constexpr PzFPoint3 FromFPoint(PzFPoint point, float z = 0) {
    return {point.x, point.y, z};
  }
  static constexpr PzFPoint3 FromIPoint(PzIPoint point) { return FromFPoint(ToFPoint(point)); }
  constexpr PzFPoint XY() const { return {x, y}; }

  friend constexpr PzFPoint3 operator+(PzFPoint3 a, PzFPoint3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr PzFPoint3 operator-(PzFPoint3 a, PzFPoint3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr PzFPoint3 operator*(PzFPoint3 a, float factor) {
    return {a.x * factor, a.y * factor, a.z * factor};
  }
  bool operator==(const PzFPoint3&) const = default;

  void Members(PzArchive& archive);
};

// Two corners, kept as given until `Normalize` orders them.
struct PzFBox3 {
  PzFPoint3 min;
  PzFPoint3 max;

  constexpr PzFPoint3 Size() const { return max - min; }
  PzFBox3& Normalize();
  bool operator==(const PzFBox3&) const = default;

  void Members(PzArchive& archive);
};

}  // namespace pz
