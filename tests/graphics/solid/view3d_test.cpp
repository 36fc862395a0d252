#include "graphics/solid/view3d.h"

#include <cmath>

#include "graphics/solid/point3_list.h"
#include "support/foundation/archiving.h"

namespace pz::test {
namespace {

testing::AssertionResult Near(const PzFPoint3& actual, const PzFPoint3& expected) {
  const auto [x, y, z] = actual - expected;
  if (std::hypot(x, y, z) < 1e-3) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual << " is not " << expected;
}

TEST(Matrix4, MapsPoints) {
  const PzMatrix4 perspective = PzMatrix4().SetPerspective({0.5, 0.5, 2}, 0);
  const struct {
    PzMatrix4 matrix;
    PzFPoint3 from, to;
  } kCases[] = {
      {RotationX(90), {0, 1, 0}, {0, 0, 1}},
      {RotationY(90), {0, 0, 1}, {1, 0, 0}},
      {RotationZ(90), {1, 0, 0}, {0, -1, 0}},
      {Translation({1, 2, 3}) * Scaling({2, 2, 2}), {1, 1, 1}, {3, 4, 5}},
      {perspective, {4, 3, 0}, {4, 3, 0}},
      {perspective, {4.5, 2.5, 2}, {2.5, 1.5, 1}},
      {perspective, {4, 3, -2}, {3.5, 2.5, -2}},  // At the eye there is no division.
      {PzMatrix4().SetWindowToViewport({{1, 1}, {3, 5}}, {{10, 0}, {30, 8}}),
       {3, 5, 7},
       {30, 8, 7}},
  };
  for (const auto& [matrix, from, to] : kCases) EXPECT_TRUE(Near(matrix.TransformPoint3(from), to));
}

TEST(Matrix4, TurnsThePlanesFrontOutOfEachFace) {
  const PzFPoint3 kNormals[] = {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1},
                                {1, 0, 0},  {0, 1, 0},  {0, 0, 1}};
  for (int face = 0; face < 6; ++face) {
    const PzMatrix4 matrix = PzMatrix4().SetFaceOrientation({}, static_cast<Face>(face));
    EXPECT_TRUE(Near(matrix.TransformPoint3({0, 0, -1}), kNormals[face]));
  }
}

TEST(Matrix4, LaysXAlongAnAxis) {
  using enum Dimension;
  const struct {
    Dimension axis, direction;
    bool flipped;
    PzFPoint3 x, y;
    Face face;
  } kCases[] = {
      {kX, kX, false, {1, 0, 0}, {0, 1, 0}, Face::kTop},
      {kX, kZ, false, {1, 0, 0}, {0, 0, 1}, Face::kTop},
      {kY, kX, false, {0, 1, 0}, {-1, 0, 0}, Face::kFront},
      {kY, kZ, false, {0, 1, 0}, {0, 0, 1}, Face::kLeft},
      {kZ, kX, false, {0, 0, -1}, {1, 0, 0}, Face::kTop},
      {kZ, kY, true, {0, 0, 1}, {0, 1, 0}, Face::kRight},
      {kZ, kZ, false, {-1, 0, 0}, {0, 1, 0}, Face::kLeft},
  };
  for (const auto& [axis, direction, flipped, x, y, expected_face] : kCases) {
    Face face = Face::kLit;
    const PzMatrix4 matrix = PzMatrix4().SetAxisOrientationEx({}, axis, direction, face, flipped);
    EXPECT_TRUE(Near(matrix.TransformPoint3({1, 0, 0}), x));
    EXPECT_TRUE(Near(matrix.TransformPoint3({0, 1, 0}), y));
    EXPECT_EQ(face, expected_face);
  }
}

TEST(Point3List, FindsThePointOnItsPlane) {
  const PzPoint3List slope{{0, 0, 1}, {1, 0, 3}, {0, 1, 1}};
  EXPECT_EQ(slope.PointOnPlane({2, 9}), (PzFPoint3{2, 9, 5}));
  EXPECT_FALSE((PzPoint3List{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}.PointOnPlane({})));
}

TEST(View3d, StoresItsFieldsAndReadsUnusableOnesAsDefaults) {
  EXPECT_EQ(SaveValue(PzView3d()),
            Hex("0100 0000 0000f041 0000f041 0000003f 0000003f 00000040 00000000"));
  PzView3d view;
  EXPECT_EQ(LoadValue(SaveValue(PzView3d{Projection{9}, NAN, 10, {INFINITY, 1, 0}, 3}), view),
            PzError::kOk);
  EXPECT_EQ(view, (PzView3d{Projection{9}, 30, 10, {0.5, 1, 2}, 3}));
  EXPECT_EQ(LoadValue(Hex("0200"), view), PzError::kNewerSchema);
}

struct Fit {
  Fit(const PzView3d& view, float margin, const PzFRect& target = {{100, 200}, {4100, 3200}}) {
    xform.Assign(view);
    fitted = xform.FitInto(target, 1, {{margin, margin, margin}, {}}, box, out_box);
  }

  PzView3dXform xform;
  PzFBox3 box{{0, 0, 0}, {3, 2, 1}};
  PzFBox3 out_box;
  bool fitted;
};

TEST(View3d, FitsTheBoxWithItsMarginsIntoTheTarget) {
  for (int16_t projection = 0; projection < 5; ++projection) {
    SCOPED_TRACE(projection);
    const Fit fit({Projection{projection}}, 300);
    EXPECT_TRUE(fit.fitted);
    EXPECT_TRUE(Near(fit.box.min - fit.out_box.min, {300, 300, 300}));
    EXPECT_NEAR(fit.box.Size().x / fit.box.Size().z, 3, 1e-3);
    const PzFBox3 seen = PzView3dXform::TransformedBounds(fit.xform.model_to_device, fit.out_box);
    EXPECT_NEAR(std::max(seen.Size().x / 4000, seen.Size().y / 3000), 1, 1e-3);
    EXPECT_NEAR(seen.min.x + seen.max.x, 100 + 4100, 1);
    EXPECT_NEAR(seen.min.y + seen.max.y, 200 + 3200, 1);
  }
}

TEST(View3d, DropsMarginsThatLeaveNoRoom) {
  const Fit fit({Projection::kFront}, 9000);
  EXPECT_FALSE(fit.fitted);
  EXPECT_EQ(fit.box, fit.out_box);
  EXPECT_NEAR(fit.box.Size().x, 4000, 1);
  EXPECT_FALSE(Fit({}, 0, PzFRect()).fitted);
}

TEST(View3d, OrientsByProjection) {
  const auto seen = [](const PzView3d& view, const PzFPoint3& point) {
    return Fit(view, 0).xform.orientation.TransformPoint3(point);
  };
  EXPECT_TRUE(Near(seen({Projection::kOblique, 30, 90}, {1, 2, 10}), {6, 10.660, 0}));
  EXPECT_TRUE(Near(seen({Projection::kTop}, {1, 2, 3}), {1, 3, -2}));
  EXPECT_TRUE(Near(seen({Projection::kParallel, 90, 0}, {1, 2, 3}), {-3, 2, 1}));
  EXPECT_TRUE(Near(seen({Projection{-7}, 90, 0}, {1, 2, 3}), {-3, 2, 1}));
}

TEST(View3d, MeasuresDepthFromTheNearestFaceOrTheEye) {
  const Fit front({Projection::kFront}, 0);
  EXPECT_NEAR(front.xform.Depth(front.box.min), 0, 0.01);
  EXPECT_NEAR(front.xform.Depth(front.box.max), front.box.Size().z, 0.01);
  const Fit perspective({Projection::kPerspective, 0, 0}, 0);
  EXPECT_NEAR(perspective.xform.Depth({}), 2.5 * perspective.box.Size().z, 0.1);
}

}  // namespace
}  // namespace pz::test
