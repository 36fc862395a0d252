/*
 * Builds 4x4 transforms and applies them to flat points. The larger setters are products of
 * translations, scalings and rotations, in which the rightmost factor acts first. The last row
 * yields a point's weight, by which its coordinates are divided; of the setters, only the
 * perspective gives that row values other than 0, 0, 0, 1.
 */
#include "graphics/solid/matrix4.h"

#include <cmath>
#include <numbers>

#include "foundation/geometry/angles.h"

namespace pz {
namespace {

// Unturned, the plane faces -z, which is the front. RotationX(90) takes z to -y, and so -z to +y,
// the top.
PzMatrix4 FaceRotation(Face face) {
  switch (face) {
    case Face::kLeft: return RotationY(kQuarterTurn);
    case Face::kBottom: return RotationX(-kQuarterTurn);
    case Face::kRight: return RotationY(-kQuarterTurn);
    case Face::kTop: return RotationX(kQuarterTurn);
    case Face::kBack: return RotationY(kHalfTurn);
    default: return {};
  }
}

}  // namespace

PzMatrix4& PzMatrix4::SetTranslation(const PzFPoint3& by) {
  SetIdentity();
  At(kX, kW) = by.x;
  At(kY, kW) = by.y;
  At(kZ, kW) = by.z;
  return *this;
}

PzMatrix4& PzMatrix4::SetScale(const PzFPoint3& factors) {
  SetIdentity();
  At(kX, kX) = factors.x;
  At(kY, kY) = factors.y;
  At(kZ, kZ) = factors.z;
  return *this;
}

// A quarter turn takes `from` to `towards`, and `towards` to minus `from`. Its cosine is only
// close to 0, so entries do not compare equal to exact zeros.
PzMatrix4& PzMatrix4::SetRotation(int from, int towards, float degrees) {
  const double radians = degrees * (std::numbers::pi / kHalfTurn);
  SetIdentity();
  At(from, from) = At(towards, towards) = static_cast<float>(std::cos(radians));
  At(towards, from) = static_cast<float>(std::sin(radians));
  At(from, towards) = -At(towards, from);
  return *this;
}

void PzMatrix4::TransformPoints2(std::span<const PzFPoint> points,
                                 std::span<PzFPoint> mapped) const {
  // Flat points have z 0, so the z entry of the weight's row cannot matter. Each point is read
  // before its slot is written, so `mapped` may be the same storage.
  if (At(kW, kX) != 0 || At(kW, kY) != 0 || At(kW, kW) != 1) {
    for (size_t i = 0; i < points.size(); ++i) mapped[i] = TransformPoint2(points[i]).XY();
    return;
  }
  // Without the weight, which is 1, and z.
  const float xx = At(kX, kX), xy = At(kX, kY), xw = At(kX, kW);
  const float yx = At(kY, kX), yy = At(kY, kY), yw = At(kY, kW);
  for (size_t i = 0; i < points.size(); ++i) {
    const PzFPoint point = points[i];
    mapped[i] = {xx * point.x + xy * point.y + xw, yx * point.x + yy * point.y + yw};
  }
}

PzMatrix4& PzMatrix4::SetRotationX(float degrees) { return SetRotation(kY, kZ, degrees); }

PzMatrix4& PzMatrix4::SetRotationY(float degrees) { return SetRotation(kZ, kX, degrees); }

PzMatrix4& PzMatrix4::SetRotationZ(float degrees) { return SetRotation(kY, kX, degrees); }

// The weight is 1 + (z - plane) / eye.z. With eye.z 100 and the plane at 0, a point at z = 100 has
// weight 2 and moves halfway to the eye's x and y. The plane itself ends up at z = 0.
PzMatrix4& PzMatrix4::SetPerspective(const PzFPoint3& eye, float plane) {
  PzMatrix4 divide;
  divide.At(kW, kZ) = 1 / eye.z;
  return *this = Translation({eye.x, eye.y, 0}) * divide * Translation({-eye.x, -eye.y, -plane});
}

// A window from x 0 to 10 on a viewport from 100 to 300 scales by 20, so x = 5 lands on 200.
PzMatrix4& PzMatrix4::SetWindowToViewport(const PzFRect& window, const PzFRect& viewport) {
  return *this =
             Translation(PzFPoint3::FromFPoint(viewport.min)) *
             Scaling({viewport.Width() / window.Width(), viewport.Height() / window.Height(), 1}) *
             Translation({-window.min.x, -window.min.y, 0});
}

PzMatrix4& PzMatrix4::SetFaceOrientation(const PzFPoint3& origin, Face face) {
  return *this = Translation(origin) * FaceRotation(face);
}

PzMatrix4& PzMatrix4::SetAxisOrientation(const PzFPoint3& origin, Dimension axis,
                                         Dimension direction, bool flipped) {
  Face face{};
  return SetAxisOrientationEx(origin, axis, direction, face, flipped);
}

// Multiply appends on the right, so the last of these turns acts on points first, and the move to
// the origin comes last.
PzMatrix4& PzMatrix4::SetAxisOrientationEx(const PzFPoint3& origin, Dimension axis,
                                           Dimension direction, Face& face, bool flipped) {
  SetTranslation(origin);
  if (direction == Dimension::kZ) {
    Multiply(axis == Dimension::kX ? RotationX(kQuarterTurn) : RotationY(kQuarterTurn));
  }
  if (axis == Dimension::kX) {
    face = direction == Dimension::kY ? Face::kFront : Face::kTop;
  } else if (axis == Dimension::kY) {
    Multiply(RotationZ(-kQuarterTurn));
    face = direction == Dimension::kX ? Face::kFront : Face::kLeft;
  } else if (axis == Dimension::kZ) {
    // RotationY(90) takes x to -z, and RotationY(-90) takes it to +z.
    const float turn = flipped ? -kQuarterTurn : kQuarterTurn;
    if (direction == Dimension::kX) Multiply(RotationZ(turn));
    Multiply(RotationY(turn));
    face = direction == Dimension::kX ? Face::kTop : flipped ? Face::kRight : Face::kLeft;
  }
  return *this;
}

// The product is a separate matrix, so Multiply can assign it over its own operand.
PzMatrix4 PzMatrix4::operator*(const PzMatrix4& right) const {
  PzMatrix4 product;
  for (int row = kX; row <= kW; ++row) {
    for (int column = kX; column <= kW; ++column) {
      float sum = 0;
      for (int i = kX; i <= kW; ++i) sum += At(row, i) * right.At(i, column);
      product.At(row, column) = sum;
    }
  }
  return product;
}

}  // namespace pz
