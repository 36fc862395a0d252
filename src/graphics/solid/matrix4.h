#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "foundation/geometry/point3.h"
#include "foundation/geometry/rect.h"

namespace pz {

// A face of an upright box, by its outward normal.
enum class Face : int32_t {
  kLeft,    // -x
  kBottom,  // -y
  kFront,   // -z
  kRight,   // +x
  kTop,     // +y
  kBack,    // +z
  kLit,     // No face: the shade comes from the facet's own normal.
};

enum class Dimension : int32_t { kX, kY, kZ };

// Maps column vectors, so `a * b` applies b first. Angles are degrees. Each setter overwrites the
// whole matrix.
class PzMatrix4 {
  enum Coordinate : int { kX, kY, kZ, kW };

 public:
  float& At(int row, int column) { return m_[4 * row + column]; }
  float At(int row, int column) const { return m_[4 * row + column]; }
  bool operator==(const PzMatrix4&) const = default;

  PzMatrix4& SetIdentity() { return *this = {}; }
  PzMatrix4& SetTranslation(const PzFPoint3& by);
  PzMatrix4& SetScale(const PzFPoint3& factors);
  // A quarter turn takes y to z,
  PzMatrix4& SetRotationX(float degrees);
  // z to x,
  PzMatrix4& SetRotationY(float degrees);
  // and, against the sense of the other two, y to x.
  PzMatrix4& SetRotationZ(float degrees);
  // The plane z = `plane` keeps its size, and what lies behind it shrinks towards the eye's x and
  // y. The eye stands `eye.z`, which is not 0, in front of that plane.
  PzMatrix4& SetPerspective(const PzFPoint3& eye, float plane);
  // `window` has an area.
  PzMatrix4& SetWindowToViewport(const PzFRect& window, const PzFRect& viewport);
  // Lays the x-y plane into a face of a box, with its front outwards.
  PzMatrix4& SetFaceOrientation(const PzFPoint3& origin, Face face);
  // Lays the x axis along `axis`, and turns the x-y plane about it as `direction` asks; `flipped`
  // runs the z axis the other way. The Ex form also tells as which face that plane is shaded.
  PzMatrix4& SetAxisOrientation(const PzFPoint3& origin, Dimension axis, Dimension direction,
                                bool flipped);
  PzMatrix4& SetAxisOrientationEx(const PzFPoint3& origin, Dimension axis, Dimension direction,
                                  Face& face, bool flipped);

  PzMatrix4& Multiply(const PzMatrix4& right) { return *this = *this * right; }
  PzMatrix4 operator*(const PzMatrix4& right) const;

  // A weight that is not positive, as behind the eye, counts as 1. Inline, for it maps every
  // corner that is drawn.
  PzFPoint3 TransformPoint3(const PzFPoint3& point) const {
    const auto row = [&](int r) {
      return At(r, kX) * point.x + At(r, kY) * point.y + At(r, kZ) * point.z + At(r, kW);
    };
    const float weight = row(kW);
    if (weight == 1 || !(weight > 0)) return {row(kX), row(kY), row(kZ)};
    return {row(kX) / weight, row(kY) / weight, row(kZ) / weight};
  }
  // The divisor of TransformPoint3 for `point`; 1 without a perspective.
  float WeightOf(const PzFPoint3& point) const {
    return At(kW, kX) * point.x + At(kW, kY) * point.y + At(kW, kZ) * point.z + At(kW, kW);
  }
  PzFPoint3 TransformPoint2(PzFPoint point) const {
    return TransformPoint3(PzFPoint3::FromFPoint(point));
  }
  // The x and y of TransformPoint2 for each of `points`, into `mapped`, which is as long.
  void TransformPoints2(std::span<const PzFPoint> points, std::span<PzFPoint> mapped) const;
  // Maps the two corners, and does not order them again.
  PzFBox3 TransformBox(const PzFBox3& box) const {
    return {TransformPoint3(box.min), TransformPoint3(box.max)};
  }

 private:
  PzMatrix4& SetRotation(int from, int towards, float degrees);

  std::array<float, 16> m_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// For writing products: `Translation(origin) * RotationX(90)`.
inline PzMatrix4 Translation(const PzFPoint3& by) { return PzMatrix4().SetTranslation(by); }
inline PzMatrix4 Scaling(const PzFPoint3& factors) { return PzMatrix4().SetScale(factors); }
inline PzMatrix4 RotationX(float degrees) { return PzMatrix4().SetRotationX(degrees); }
inline PzMatrix4 RotationY(float degrees) { return PzMatrix4().SetRotationY(degrees); }
inline PzMatrix4 RotationZ(float degrees) { return PzMatrix4().SetRotationZ(degrees); }

}  // namespace pz
