/*
 * Checks where a series label lands, how its leader line is cut and which colour its text is drawn
 * in. Draw places the label inside a plot of 1000 to 5000 each way, and the tests then read the
 * label's outline or the shapes recorded by the fake device.
 */
#include <gtest/gtest.h>

#include "support/model/fake_chart.h"

namespace pz::test {
namespace {

// The label is 400 by 220 twips. On the device, y is 8000 less that of the plane.
class SeriesLabel : public testing::Test {
 protected:
  SeriesLabel() {
    label_.SetFont(PzFont("Arial", 10));
    label_.SetText("Rain");
  }

  void Draw(const PzLabelPlacement& placement) {
    chart_.device.drawn.clear();
    EXPECT_EQ(label_.PlaceAndDraw(chart_.surface, placement, {{1000, 1000}, {5000, 5000}}),
              PzError::kOk);
  }

  FakeChart chart_;
  PzSeriesLabel label_;
};

// Anchor 4900 plus the offset would pass the plot's edge, so the label moves back to x = 5000 -
// 400 = 4600 and y = 5000 - 220 = 4780, which is 3220 on the device. The projected anchor shows
// neither the offset nor the push.
TEST_F(SeriesLabel, IsPushedInsideThePlot) {
  const struct {
    PzIPoint anchor;
    PzFPoint first_corner;
  } kCases[] = {{{2000, 2000}, {2010, 5980}}, {{4900, 4900}, {4600, 3220}}, {{0, 0}, {1000, 7000}}};
  for (const auto& [anchor, first_corner] : kCases) {
    Draw({.anchor = anchor, .offset = {10, 20}});
    ASSERT_EQ(label_.GetOutline().First().size(), 4u);
    EXPECT_EQ(label_.GetOutline().First()[0], first_corner);
    EXPECT_EQ(label_.GetProjectedAnchor(), (PzIPoint{anchor.x, 8000 - anchor.y}));
    // The surface must have its origin back at zero, or later drawing would be shifted.
    EXPECT_EQ(chart_.surface.GetOrigin(), PzIPoint{});
  }
}

// Both ends stop 40 short. In the third case the line runs from the label's corner (2400, 5780) to
// (3000, 4980), a length of 1000, so 40 along it is 24 by 32. Half the stroke's width adds 8 by 6,
// giving 2400 + 24 - 8 = 2416.
TEST_F(SeriesLabel, LeaderLinesStopShortOfBothEnds) {
  const struct {
    LeaderLine line;
    PzIPoint target;
    PzFRect bounds;  // Of the stroke, which is 20 wide.
  } kCases[] = {
      {LeaderLine::kStraight, {2200, 1000}, {{2190, 6040}, {2210, 6960}}},
      {LeaderLine::kStraight, {1000, 2110}, {{1040, 5880}, {1960, 5900}}},
      {LeaderLine::kStraight, {3000, 3020}, {{2416, 5006}, {2984, 5754}}},
      {LeaderLine::kElbow, {2540, 3000}, {{2440, 5040}, {2550, 5900}}},
  };
  for (const auto& [line, target, bounds] : kCases) {
    Draw({.anchor = {2000, 2000}, .line = line, .target = target});
    // A line may be drawn as several polygons, so their points are pooled before the bounds are
    // taken.
    Drawn stroke{Shape::kPolygon};
    for (const Drawn& part : chart_.device.All(Shape::kPolygon)) {
      stroke.points.insert(stroke.points.end(), part.points.begin(), part.points.end());
    }
    EXPECT_EQ(stroke.Bounds(), bounds) << target;
  }
}

TEST_F(SeriesLabel, ShowsTheColourOfItsNumberFormat) {
  constexpr PzColor kRed{255, 0, 0};
  label_.SetLabelColor(kRed);
  Draw({.anchor = {2000, 2000}});
  EXPECT_EQ(chart_.device.drawn.back().font.color, kRed);
  EXPECT_EQ(label_.GetFont().color, kBlack);
}

}  // namespace
}  // namespace pz::test
