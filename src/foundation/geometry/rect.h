/*
 * Does axis-aligned rectangle arithmetic on two corner points, in floats or 32-bit integers.
 * Queries and shifted copies leave the rectangle alone, while Normalize, ClipTo and Include
 * rewrite its corners in place. Polygon bounds grow through Include, and merging uses Intersects
 * to skip pairs whose boxes lie apart.
 */
#pragma once

#include <algorithm>
#include <utility>

#include "foundation/geometry/point.h"

namespace pz {

// Two corners, kept as given until `Normalize` orders them. The tests take them as ordered, and
// count the edges as inside.
template <class T>
struct PzRect {
  PzPoint<T> min;
  PzPoint<T> max;

  constexpr T Width() const { return max.x - min.x; }
  constexpr T Height() const { return max.y - min.y; }
  constexpr PzPoint<T> Size() const { return max - min; }
  // Each side is tested by itself, since the product of two negative sides would be positive.
  constexpr bool HasArea() const { return Width() > 0 && Height() > 0; }
  constexpr PzPoint<T> Center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
  constexpr PzRect Moved(PzPoint<T> by) const { return {min + by, max + by}; }
  constexpr PzRect Inflated(PzPoint<T> by) const { return {min - by, max + by}; }

  constexpr bool Contains(PzPoint<T> point) const { return Intersects({point, point}); }
  constexpr bool Intersects(const PzRect& other) const {
    return other.max.x >= min.x && max.x >= other.min.x && other.max.y >= min.y &&
           max.y >= other.min.y;
  }

  constexpr PzRect& Normalize() {
    // Each axis swaps alone, so corners (10, 0) and (0, 5) become (0, 0) and (10, 5).
    if (max.x < min.x) std::swap(min.x, max.x);
    if (max.y < min.y) std::swap(min.y, max.y);
    return *this;
  }
  constexpr PzRect Normalized() const { return PzRect(*this).Normalize(); }

  // Shrinks to the overlap, which is reversed when there is none. Answers whether anything changed.
  constexpr bool ClipTo(const PzRect& other) {
    // Clipping 0 to 10 by 20 to 30 gives min 20 and max 10, a width of -10, so HasArea tells
    // whether an overlap with area is left.
    const PzRect clipped{{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                         {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    return std::exchange(*this, clipped) != clipped;
  }
  // Grows to hold the point.
  constexpr void Include(PzPoint<T> point) {
    // Both corners must already hold a point that belongs, as in PzPolygon::AppendVertex, or the
    // old corners stay in the bounds.
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }

  bool operator==(const PzRect&) const = default;

  void Members(PzArchive& archive) {
    min.Members(archive);
    max.Members(archive);
  }
};

using PzFRect = PzRect<float>;
using PzIRect = PzRect<int32_t>;

constexpr PzIRect ToIRect(const PzFRect& rect) { return {ToIPoint(rect.min), ToIPoint(rect.max)}; }
constexpr PzFRect ToFRect(const PzIRect& rect) { return {ToFPoint(rect.min), ToFPoint(rect.max)}; }

inline PzFRect ToApi(const PzFRect& twips, LengthUnit unit) {
  return {ToApi(twips.min, unit), ToApi(twips.max, unit)};
}
inline PzFRect FromApi(const PzFRect& lengths, LengthUnit unit) {
  return {FromApi(lengths.min, unit), FromApi(lengths.max, unit)};
}

}  // namespace pz
