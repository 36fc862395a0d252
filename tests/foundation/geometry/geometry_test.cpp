/*
 * Pins down the exact results of the geometry foundation: rounding, table-based angles,
 * rectangles, segments, point and polygon lists, and regions. Several checks compare saved bytes
 * as well as values, so a change in the stored layout fails here too. Expected results are mostly
 * literals, while vertex insertion is checked against a slower path that inserts one vertex at a
 * time. The tests share no state, only a helper that adds square parts to a list.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

#include "foundation/geometry/angles.h"
#include "foundation/geometry/point_list.h"
#include "foundation/geometry/polygon_list.h"
#include "foundation/geometry/region.h"
#include "foundation/geometry/segment.h"
#include "support/foundation/archiving.h"

namespace pz {
namespace {

using namespace test;

void AddSquare(PzPolygonList& list, PzFPoint corner, float side) {
  list.StartPart(corner);
  for (const PzFPoint step : {PzFPoint{0, side}, {side, side}, {side, 0}}) list.Add(corner + step);
}

TEST(Rounding, SaturatesAndTakesHalvesAwayFromZero) {
  // Conversion to a point truncates toward zero, so -1.7 gives -1, while FloorToInt below takes
  // -1.2 down to -2.
  EXPECT_EQ(ToIPoint({-1.7f, 1e30f}), (PzIPoint{-1, INT32_MAX}));
  EXPECT_EQ(FloorToInt(-INFINITY), INT32_MIN);
  EXPECT_EQ(FloorToInt(-1.2), -2);
  EXPECT_EQ(RoundToInt(NAN), 0);
  EXPECT_EQ(PzRoundToDecimals(2.345f, 2), 2.35f);
  EXPECT_EQ(PzRoundToDecimals(-2.5f, 0), -3);
  EXPECT_EQ(PzTruncateToDecimals(2.349f, 2), 2.34f);
}

TEST(Angles, FollowTheTableAndTameAnyAngle) {
  for (int degree = -450; degree <= 450; ++degree) {
    // The tolerance is just over half the spacing of floats below 1 (about 2.98e-8), so each whole
    // degree has to be the nearest float.
    ASSERT_NEAR(PzCosDeg(degree), std::cos(degree * std::numbers::pi / 180), 3e-8) << degree;
    ASSERT_NEAR(PzSinDeg(degree), std::sin(degree * std::numbers::pi / 180), 3e-8) << degree;
  }
  EXPECT_EQ(PzCosDeg(90), 0);
  // Between whole degrees the value is interpolated linearly: about 0.861596 here, where the true
  // cosine is 0.861629.
  EXPECT_FLOAT_EQ(PzCosDeg(30.5f), (PzCosDeg(30) + PzCosDeg(31)) / 2);
  EXPECT_EQ(PzNormalizeAngle(-10), 350);
  EXPECT_EQ(PzCosDeg(INFINITY), 1);
  // In float, -1e-20 + 360 rounds to 360 itself, so adding a turn to a negative angle is not
  // enough to stay below 360.
  for (const float angle : {-1e-20f, 1e30f, -720.0f}) EXPECT_LT(PzNormalizeAngle(angle), 360);
  EXPECT_EQ(PzArcSteps(360), 10);
  EXPECT_EQ(PzArcSteps(2000), 3);
}

// A side to each pixel of the rim, coarser sides centred on finer ones, and never more sides than
// asked for.
TEST(Angles, GiveRoundFiguresTheSidesThatTheirPixelsShow) {
  // Radius 3 has a rim of 18.85 pixels, hence 19 sides. Radius 100 would need 629 and stops at
  // 360, tiny or negative radii get 4, and NaN gets the full 360.
  const struct {
    float radius;
    int sides;
  } kShown[] = {{0, 4}, {0.5f, 4}, {3, 19}, {100, 360}, {NAN, 360}, {INFINITY, 360}, {-5, 4}};
  for (const auto& [radius, sides] : kShown) EXPECT_EQ(PzSidesToShow(radius), sides) << radius;
}

TEST(Rect, ClipsToTheOverlap) {
  PzIRect rect{{0, 0}, {100, 100}};
  EXPECT_TRUE(rect.ClipTo({{50, 50}, {200, 200}}));
  // The result tells whether the rectangle changed, not whether the two overlap: it is already
  // {50, 50} to {100, 100}.
  EXPECT_FALSE(rect.ClipTo({{50, 50}, {200, 200}}));
  EXPECT_EQ(SaveValue(rect), Hex("32000000 32000000 64000000 64000000"));
  // Sharing a single corner point counts as intersecting.
  EXPECT_TRUE(rect.Intersects({{100, 100}, {110, 110}}));
}

TEST(Segment, MeetsAnotherOnlyWithinBothWhenBounded) {
  EXPECT_EQ(PzSegmentIntersection({{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, true), (PzFPoint{5, 5}));
  // The lines meet beyond the ends of both segments, which only the unbounded form accepts.
  EXPECT_EQ(PzSegmentIntersection({{0, 0}, {1, 1}}, {{5, 0}, {4, 1}}, false), (PzFPoint{2.5, 2.5}));
  EXPECT_EQ(PzSegmentIntersection({{0, 0}, {1, 1}}, {{5, 0}, {4, 1}}, true), std::nullopt);
  EXPECT_EQ(PzSegmentIntersection({{0, 0}, {1, 1}}, {{1, 0}, {2, 1}}, false), std::nullopt);
}

TEST(PointList, LinksNewPartsAfterTheFirstAndReadsThemBackReversed) {
  PzPointList list;
  EXPECT_EQ(SaveValue(list), Hex("0100 0100 0000"));
  for (const float x : {1, 2, 3}) list.StartPart({x, 0});
  list.Add({4, 0});
  // Starting 1, 2, 3 gives the order 1, 3, 2, and Add extends the part started last, not the one
  // at the end.
  EXPECT_EQ(list[1], (std::vector<PzFPoint>{{3, 0}, {4, 0}}));
  PzPointList read;
  EXPECT_EQ(LoadValue(SaveValue(list), read), PzError::kOk);
  // Loading links parts by the same rule, so 1, 3, 2 comes back as 1, 2, 3.
  EXPECT_EQ(read[2], list[1]);
  EXPECT_EQ(LoadValue(Hex("0200 0100 0000"), read), PzError::kNewerSchema);
}

TEST(PointList, ContainsByParityEvenLevelWithAVertex) {
  // The outside points lie level with a corner, where counting a vertex once too often or too
  // seldom would flip the parity.
  const PzPointList diamond{{0, -2}, {2, 0}, {0, 2}, {-2, 0}};
  const struct {
    PzFPoint point;
    bool inside;
  } kCases[] = {{{0, 0}, true},   {{1, 1}, true},    {{-3, 0}, false},
                {{-3, 2}, false}, {{-3, -2}, false}, {{3, 0}, false}};
  for (const auto& [point, inside] : kCases) EXPECT_EQ(diamond.Contains(point), inside) << point;

  PzPolygonList frame;
  AddSquare(frame, {0, 0}, 10);
  AddSquare(frame, {4, 4}, 2);
  // Inside both squares means an even count, so the inner one acts as a hole.
  EXPECT_FALSE(frame.Contains({5, 5}));
  EXPECT_TRUE(frame.Contains({5, 5}, /*first_part_only=*/true));
}

TEST(PolygonList, FoldsRepeatedVerticesIntoOne) {
  PzPolygonList list;
  list.Add({{0, 0}, false});
  list.Add({{0, 0}, true});
  EXPECT_EQ(SaveValue(list), Hex("0100 0100 0100 0100 00000000 00000000"));
  EXPECT_TRUE(list.First().InsertVertex(PzFPoint{1, 1}, 1));
  // Index 2 is the end of the ring, whose next vertex is the first one, also {0, 0}, so the
  // insertion is refused.
  EXPECT_FALSE(list.First().InsertVertex(PzFPoint{0, 0}, 2));
}

TEST(PolygonList, InsertsAfterCornersAsOneAfterAnother) {
  // On a coarse grid, so that inserted vertices often fall on a corner or on a neighbour, the last
  // corner's included.
  std::minstd_rand random;
  const auto grid_point = [&] { return PzFPoint{float(random() % 3), float(random() % 3)}; };
  for (int trial = 0; trial < 500; ++trial) {
    PzPolygon ring;
    // At least one vertex, since the remainder by ring.size() below needs a ring that is not
    // empty.
    for (size_t i = 0, count = 1 + random() % 6; i < count; ++i) {
      ring.AppendVertex({grid_point(), random() % 2 == 0});
    }
    std::vector<PzPolygon::CornerVertex> vertices;
    for (size_t i = 0, count = random() % 10; i < count; ++i) {
      vertices.push_back({random() % ring.size(), {grid_point(), random() % 2 == 0}});
    }
    // Going from the highest corner down keeps the lower corner indices valid while expected
    // grows. The sort is stable because order matters within a corner: A then B after corner 2
    // reads corner, B, A.
    std::ranges::stable_sort(vertices, std::greater{}, &PzPolygon::CornerVertex::corner);
    PzPolygon expected = ring;
    for (const auto& [corner, vertex] : vertices) (void)expected.InsertVertex(vertex, corner + 1);
    ring.InsertAfterCorners(vertices);
    ASSERT_EQ(ring.size(), expected.size()) << trial;
    for (size_t i = 0; i < ring.size(); ++i) {
      EXPECT_EQ(ring[i].Point(), expected[i].Point()) << trial << " at " << i;
      EXPECT_EQ(ring[i].edge, expected[i].edge) << trial << " at " << i;
    }
    EXPECT_EQ(ring.Bounds(), expected.Bounds()) << trial;
  }
}

TEST(PolygonList, MergesWhatOverlapsAndLeavesTheRest) {
  PzPolygonList list;
  AddSquare(list, {0, 0}, 10);
  AddSquare(list, {5, 5}, 10);
  AddSquare(list, {50, 0}, 10);
  AddSquare(list, {1, 1}, 2);
  list.MergeOverlapping(/*edge=*/false);
  // The square at {1, 1} vanishes inside the first, the two crossing squares become one, and the
  // one at x = 50 stays apart.
  ASSERT_EQ(list.PartCount(), 2u);
  EXPECT_EQ(PzPointList::FromPolygonList(list).First(),
            (std::vector<PzFPoint>{
                {0, 0}, {0, 10}, {5, 10}, {5, 15}, {15, 15}, {15, 5}, {10, 5}, {10, 0}}));
  // Vertex 2 is {5, 10}, a crossing made by the merge rather than a given corner.
  EXPECT_FALSE(list.First()[2].edge);
}

TEST(Region, HoldsClonesOfWhatItCombines) {
  const PzRegion square({{1, 2}, {3, 4}});
  PzRegion region;
  EXPECT_TRUE(region.IsEqual(PzRegion()));
  EXPECT_TRUE(square.Clone()->IsEqual(square));
  EXPECT_EQ(region.Combine(square, PzObject(), 1), PzError::kOutOfMemory);
  EXPECT_EQ(region.CombineRect(square, {}, 1), PzError::kOk);
  // Unlike the plain rectangle above, a combined region does not equal its own clone, so IsEqual
  // cannot serve as a test of shape.
  EXPECT_FALSE(region.Clone()->IsEqual(region));
}

}  // namespace
}  // namespace pz
