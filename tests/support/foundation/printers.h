// How failing tests show our values.
#pragma once

#include <ostream>

#include "foundation/geometry/point3.h"
#include "foundation/geometry/rect.h"
#include "foundation/object/error.h"

namespace pz {

// These operators stand in pz beside the types, so that argument-dependent lookup finds them from
// within GoogleTest. An error shows as its number.
inline std::ostream& operator<<(std::ostream& out, PzError error) {
  return out << static_cast<int>(error);
}
template <class T>
std::ostream& operator<<(std::ostream& out, const PzPoint<T>& point) {
  return out << '(' << point.x << ", " << point.y << ')';
}
inline std::ostream& operator<<(std::ostream& out, const PzFPoint3& point) {
  return out << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}
template <class T>
std::ostream& operator<<(std::ostream& out, const PzRect<T>& rect) {
  // The corners go through the point operator above: (0, 0)-(4, 3).
  return out << rect.min << '-' << rect.max;
}

}  // namespace pz
