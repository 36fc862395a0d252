#pragma once

#include <cstdint>

#include "foundation/geometry/rounding.h"

namespace pz {

class PzArchive;

// Twips as floats, with y up on logical surfaces; device units as integers, with y down. An integer
// point also serves as a size or a resolution.
template <class T>
struct PzPoint {
  T x = 0;
  T y = 0;

  constexpr PzPoint& Add(PzPoint other) { return *this = *this + other; }
  friend constexpr PzPoint operator+(PzPoint a, PzPoint b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr PzPoint operator-(PzPoint a, PzPoint b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr PzPoint operator*(PzPoint a, T factor) { return {a.x * factor, a.y * factor}; }
  bool operator==(const PzPoint&) const = default;

  void Members(PzArchive& archive);
};

using PzFPoint = PzPoint<float>;
using PzIPoint = PzPoint<int32_t>;

// Toward zero.
constexpr PzIPoint ToIPoint(PzFPoint point) {
  return {TruncateToInt(point.x), TruncateToInt(point.y)};
}
constexpr PzFPoint ToFPoint(PzIPoint point) {
  return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

// Whether the points differ by less than `tolerance` on each axis.
bool PzPointsWithin(PzFPoint a, PzFPoint b, PzFPoint tolerance);

// A host's lengths to and from twips.
enum class LengthUnit : int16_t;
PzFPoint ToApi(PzFPoint twips, LengthUnit unit);
PzFPoint FromApi(PzFPoint lengths, LengthUnit unit);

}  // namespace pz
