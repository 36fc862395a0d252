/*
 * Checks where an axis goes on the plot box: the edge it starts from, the dimension it runs along,
 * the way its labels face and how far its grid reaches. A placement is built from the boxes, a
 * layout, an axis and the two view angles, and works on the caller's boxes, so the Grow calls show
 * up in their inset. The tests therefore start from fresh boxes and read the inset after growing.
 */
#include "plot/painters/box_placement.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "support/foundation/printers.h"

namespace pz {
namespace {

using enum Dimension;

// Every coordinate tells where it comes from.
PzPlotBoxes Boxes() {
  // The plot measures 21 by 42 by 63, so an across extent names its dimension. The outer box
  // equals the plot box at the lowest z and the highest y, so an origin there does not tell the
  // two apart.
  return {.plot = {{-10, -20, -30}, {11, 22, 33}},
          .outer = {{-14, -25, -30}, {15, 22, 37}},
          .crossing = {1, 2, 3}};
}

// A rotation of -80 must act like 280, and one that is not a number like 0. The pairs 150.9 and
// 151, and 29.9 and 30, pin the angles at which the labels of an upright axis turn from x to z. In
// the oblique case the grid starts at the outer edge, so its extent is 15 + 10 = 25 instead of 21.
TEST(BoxPlacement, ChoosesTheEdgeForTheView) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    AxisLayout layout;
    AxisId axis;
    float rotation;
    Dimension along;
    PzFPoint3 origin;
    Dimension labels;
    float across;
  } kCases[] = {
      {AxisLayout::kFlat, AxisId::kX, 200, kX, {-10, -20, -30}, kY, 42},
      {AxisLayout::kFlat, AxisId::kY2, 0, kY, {15, -20, -30}, kX, 21},
      {AxisLayout::kSidewaysFlat, AxisId::kX, 0, kY, {-10, 22, 37}, kX, 21},
      {AxisLayout::kBox, AxisId::kX, 0, kZ, {-10, -25, 33}, kX, 21},
      {AxisLayout::kBox, AxisId::kZ, 0, kX, {-10, -25, -30}, kZ, 63},
      {AxisLayout::kBox, AxisId::kX, 100, kX, {-10, -25, -30}, kZ, 63},
      {AxisLayout::kBox, AxisId::kZ, 100, kZ, {-10, -25, -30}, kX, 21},
      {AxisLayout::kBox, AxisId::kX, 280, kX, {11, -25, -30}, kZ, 63},
      {AxisLayout::kBox, AxisId::kZ, 280, kZ, {-10, -25, 33}, kX, 21},
      {AxisLayout::kBox, AxisId::kX, -80, kX, {11, -25, -30}, kZ, 63},
      {AxisLayout::kBox, AxisId::kX, kNan, kZ, {-10, -25, 33}, kX, 21},
      {AxisLayout::kBox, AxisId::kY, 150.9f, kY, {-10, -20, 37}, kX, 21},
      {AxisLayout::kBox, AxisId::kY, 151, kY, {-10, -20, 37}, kZ, 21},
      {AxisLayout::kBox, AxisId::kY2, 29.9f, kY, {15, -20, -30}, kX, 63},
      {AxisLayout::kBox, AxisId::kY2, 30, kY, {15, -20, -30}, kZ, 63},
      {AxisLayout::kOblique, AxisId::kY2, 30, kY, {15, -20, 37}, kX, 25},
      {AxisLayout::kSidewaysBox, AxisId::kY2, 30, kZ, {15, 22, 33}, kY, 42},
      {AxisLayout::kCrossing, AxisId::kY, 30, kY, {1, -20, 3}, kX, 21},
      {AxisLayout::kCrossing, AxisId::kZ, 30, kX, {-10, 2, 3}, kZ, 63},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    PzPlotBoxes boxes = Boxes();
    const PzBoxPlacement placement(boxes, c.layout, c.axis, c.rotation, 30);
    EXPECT_EQ(placement.GetDirections().orientation, c.along);
    EXPECT_EQ(placement.GetOrigin(), c.origin);
    EXPECT_EQ(placement.GetDirections().labels, c.labels);
    EXPECT_EQ(placement.GetAcrossExtent(), c.across);
  }
}

constexpr std::pair<AxisId, float> kAxesAndElevations[] = {
    {AxisId::kX, 0},  {AxisId::kY, 0},  {AxisId::kY2, 0},  {AxisId::kZ, 0},
    {AxisId::kX, 30}, {AxisId::kY, 30}, {AxisId::kY2, 30}, {AxisId::kZ, 30}};

// The frames and the signs must agree, or ticks and data would part.
TEST(BoxPlacement, FramesLeadAlongTheLineAndAcrossThePlotBox) {
  for (const AxisLayout layout : {AxisLayout::kBox, AxisLayout::kOblique, AxisLayout::kSidewaysBox,
                                  AxisLayout::kSidewaysOblique}) {
    for (const float rotation : {10, 80, 130, 220, 310}) {
      for (const auto& [axis, elevation] : kAxesAndElevations) {
        SCOPED_TRACE(testing::Message()
                     << int(layout) << ' ' << rotation << ' ' << int(axis) << ' ' << elevation);
        PzPlotBoxes boxes{.plot = {{-10, -20, -30}, {10, 20, 30}}};
        // Without walls between the two boxes, and with the plot centred on zero, a line that
        // starts at -10 must end at 10. This is why the end can be compared with the negated
        // offset.
        boxes.outer = boxes.plot;
        const PzBoxPlacement placement(boxes, layout, axis, rotation, elevation);
        const PzAxisGeometry geometry{placement.GetDirections(), placement.GetOrigin(),
                                      placement.GetOffset(), placement.GetLength(),
                                      placement.GetAcrossExtent()};
        EXPECT_EQ(geometry.End(), -geometry.offset);

        const PzFPoint3 end = placement.GetLineFrame().transform.TransformPoint2(
            geometry.InFrame(geometry.SignedLength(), 0.f));
        EXPECT_NEAR(CoordinateOf(end, geometry.orientation), geometry.End(), 1e-3);
        const PzFPoint3 corner = placement.GetGridFrame().transform.TransformPoint2(
            geometry.InFrame(geometry.SignedLength(), geometry.SignedAcrossExtent()));
        // The far corner of the grid must lie on the surface of the plot box in each dimension;
        // the absolute value accepts either side, as the view decides which one it is.
        for (const Dimension d : {kX, kY, kZ}) {
          EXPECT_NEAR(std::abs(CoordinateOf(corner, d)), CoordinateOf(boxes.plot.max, d), 1e-3);
        }
      }
    }
  }
}

// A view from the front, or from level with the floor, would see the labels there edge-on.
TEST(BoxPlacement, StandsTheLabelsOfTheFloorUpWhenTheViewIsLevel) {
  for (const AxisLayout layout : {AxisLayout::kBox, AxisLayout::kSidewaysBox}) {
    for (const float rotation : {30, 120, 210, 300}) {
      for (const AxisId axis : kAxisIds) {
        SCOPED_TRACE(testing::Message() << int(layout) << ' ' << rotation << ' ' << int(axis));
        PzPlotBoxes boxes = Boxes();
        PzBoxPlacement level(boxes, layout, axis, rotation, 0);
        const PzBoxPlacement above(boxes, layout, axis, rotation, 1);
        // The outer floor is at -25 and the plot's own at -20, so the height of the origin tells
        // whether the axis lies on the floor. This works for the sideways layout too, where other
        // axes lie there.
        const bool on_floor = above.GetOrigin().y == boxes.outer.min.y;
        EXPECT_EQ(level.GetOrigin(), above.GetOrigin());
        EXPECT_EQ(level.GetDirections().orientation, above.GetDirections().orientation);
        if (on_floor) {
          EXPECT_NE(above.GetDirections().labels, kY);
          EXPECT_EQ(level.GetDirections().labels, kY);
          // Growing changes the shared boxes, so it comes after the origins have been compared.
          EXPECT_TRUE(level.GrowAcross(9));  // The labels' room is then below the box.
          EXPECT_EQ(boxes.inset, (PzFBox3{{0, 9, 0}, {}}));
        } else {
          EXPECT_EQ(level.GetDirections().labels, above.GetDirections().labels);
        }
      }
    }
  }
}

// This axis runs from the top down, so room at its start goes to the upper y side (5) and room at
// its end to the lower (6). A call returns true only if the inset grew: asking for 7 again, or for
// 4 where 5 is reserved, changes nothing.
TEST(BoxPlacement, RoomOnlyGrowsAndFollowsTheDirectionOfTheLine) {
  PzPlotBoxes boxes = Boxes();
  PzBoxPlacement downwards(boxes, AxisLayout::kSidewaysFlat, AxisId::kX, 0, 0);
  EXPECT_TRUE(downwards.GrowStart(5));
  EXPECT_TRUE(downwards.GrowEnd(6));
  EXPECT_TRUE(downwards.GrowAcross(7));
  EXPECT_FALSE(downwards.GrowAcross(7));
  EXPECT_FALSE(downwards.GrowStart(4));
  EXPECT_EQ(boxes.inset, (PzFBox3{{7, 6, 0}, {0, 5, 0}}));
}

TEST(BoxPlacement, KeepsAPolarPlotCentredAndInsideTheBox) {
  PzPlotBoxes boxes{.plot = {{-50, -30, 0}, {50, 30, 0}}};
  PzBoxPlacement radius(boxes, AxisLayout::kPolar, AxisId::kY, 0, 0);
  // The radius is half the shorter side, 60 / 2. It starts at the centre, where no room can be
  // added, and room at its end or across it is taken on both sides to keep the centre in place.
  EXPECT_EQ(radius.GetLength(), 30);
  EXPECT_FALSE(radius.GrowStart(9));
  EXPECT_TRUE(radius.GrowEnd(2));
  EXPECT_TRUE(radius.GrowAcross(3));
  EXPECT_EQ(boxes.inset, (PzFBox3{{3, 2, 0}, {3, 2, 0}}));
}

TEST(BoxPlacement, LabelsOfACrossingAxisUseTheRoomInsideTheBoxFirst) {
  PzPlotBoxes boxes = Boxes();
  PzBoxPlacement axis(boxes, AxisLayout::kCrossing, AxisId::kX, 0, /*elevation=*/29);
  // The axis crosses at y = 2 and the plot begins at -20, so 22 of the 30 fit inside the box and
  // the inset takes the other 8.
  EXPECT_TRUE(axis.GrowAcross(30));
  EXPECT_EQ(boxes.inset, (PzFBox3{{0, 8, 0}, {}}));
  EXPECT_TRUE(axis.GrowAcross(30));  // Once more, for the crossing point to follow.
  EXPECT_FALSE(axis.GrowAcross(30));
}

}  // namespace
}  // namespace pz
