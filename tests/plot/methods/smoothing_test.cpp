/*
 * Checks smoothing, the thinning of crowded vertices, angle unwrapping, series statistics and the
 * ring between two lines, mostly against results worked out by hand. The smoothing tests turn
 * points into a polygon, smooth it and turn the result back into plain points or flagged knots to
 * compare. The last test has no fixed answers and measures random rings against an area summed
 * step by step.
 */
#include "plot/methods/smoothing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "plot/methods/area_outline.h"
#include "plot/methods/statistics.h"
#include "support/foundation/printers.h"

namespace pz::test {
namespace {

using Points = std::vector<PzFPoint>;

PzPolygon Line(const Points& points) {
  PzPolygon line;
  for (const PzFPoint point : points) line.push_back(point);
  return line;
}

Points PointsOf(const PzPolygon& polygon) { return {polygon.begin(), polygon.end()}; }

Points KnotsOf(const PzPolygon& curve) {
  Points knots;
  for (const PzPolygonVertex& vertex : curve) {
    if (vertex.edge) knots.push_back({std::round(vertex.x), std::round(vertex.y)});
  }
  return knots;
}

const Points kSpike = {{0, 0}, {6000, 6000}, {12000, 0}};

TEST(Smoothing, LaysAQuadraticArcBetweenTheEnds) {
  EXPECT_EQ(PointsOf(SmoothPolyline(Line(kSpike), {Smoothing::kQuadratic, 4})),
            (Points{{0, 0}, {3000, 2250}, {6000, 3000}, {9000, 2250}, {12000, 0}}));
}

TEST(Smoothing, PutsAKnotAtEachPointsXWhicheverWayTheLineRuns) {
  const PzPolygon cubic = SmoothPolyline(Line(kSpike), {Smoothing::kCubic, 4});
  EXPECT_EQ(cubic.size(), 15u);  // Of 17, the second from each end lies within 20 twips of it.
  EXPECT_EQ(KnotsOf(cubic), (Points{{0, 0}, {6000, 4000}, {12000, 0}}));

  // Here the curve has no vertex of its own at the middle point.
  const Points leftwards(kSpike.rbegin(), kSpike.rend());
  // Three steps put vertices at x = 8000 and x = 4000, both 2667 high after rounding. The knot
  // lies on the chord between them, not on the arc, which would be 3000 high there.
  EXPECT_EQ(KnotsOf(SmoothPolyline(Line(leftwards), {Smoothing::kQuadratic, 3})),
            (Points{{12000, 0}, {6000, 2667}, {0, 0}}));
}

TEST(Smoothing, DropsOnlyTheVerticesThatItMadeWhenTheyCrowd) {
  const Points line = {{0, 0}, {5, 5}, {10, 10}, {15, 15}};
  EXPECT_EQ(SmoothPolyline(Line(line), {Smoothing::kCubic, 12}).size(), line.size());
}

TEST(Smoothing, BoundsTheFactorAndKnowsOnlyTwoTypes) {
  for (const PzSmoothing smoothing :
       {PzSmoothing{Smoothing::kCubic, 0}, {Smoothing::kCubic, -7}, {Smoothing{3}, 4}}) {
    EXPECT_EQ(PointsOf(SmoothPolyline(Line(kSpike), smoothing)), kSpike);
  }
  // The huge factor is cut to 50, and one arc of 50 steps has 51 vertices.
  EXPECT_EQ(SmoothPolyline(Line(kSpike), {Smoothing::kQuadratic, 32767}).size(), 51u);
}

TEST(Smoothing, ClosesARingOfAnglesTheShortWayRound) {
  for (const Smoothing type : {Smoothing::kQuadratic, Smoothing::kCubic}) {
    for (const float way : {1.0f, -1.0f}) {
      const PzPolygon ring =
          SmoothPolyline(Line({{0, 900}, {90 * way, 900}, {180 * way, 900}, {270 * way, 900}}),
                         {type, 6, KnotMode::kByX, /*closed=*/true, /*angular=*/true});
      // Four points with 6 steps each give 24 vertices 360 / 24 = 15 degrees apart, and the first
      // is not repeated at the end. From 270 the ring goes on by 90 degrees instead of back by
      // 270.
      ASSERT_EQ(ring.size(), 24u);
      for (size_t i = 1; i < ring.size(); ++i)
        EXPECT_NEAR(ring[i].x - ring[i - 1].x, 15 * way, 0.1);
    }
  }
}

TEST(Smoothing, LeavesAStraightEvenLineStraight) {
  Points line;
  for (int i = 0; i < 6; ++i) line.push_back(ToFPoint({i * 1200, 300 + i * 600}));
  for (const Smoothing type : {Smoothing::kQuadratic, Smoothing::kCubic}) {
    for (const KnotMode knots : {KnotMode::kByIndex, KnotMode::kByX}) {
      const PzPolygon curve = SmoothPolyline(Line(line), {type, 8, knots});
      // A curve returned unsmoothed would pass the loop below, so it must have gained vertices
      // first.
      ASSERT_GT(curve.size(), line.size());
      for (const PzFPoint point : curve) EXPECT_NEAR(point.y, 300 + point.x / 2, 0.05) << point;
    }
  }
}

// In the first case one point removes two vertices, so thinning has to look back past the nearest.
// In the second, two points 10 apart both stay. In the third, 0.5 along an angle keeps a vertex
// and 0.05 does not.
TEST(Smoothing, KeepsTheVerticesOfPointsAndMakesWayForThem) {
  const auto vertex = [](float x, float y, bool edge) { return PzPolygonVertex({x, y}, edge); };
  const struct {
    std::vector<PzPolygonVertex> curve;
    Points kept;
    bool angular;
  } kCases[] = {
      // The point crowds both vertices before it, which do not crowd each other.
      {{vertex(0, 0, true), vertex(100, 0, false), vertex(110, 25, false), vertex(115, 10, true)},
       {{0, 0}, {115, 10}},
       false},
      {{vertex(0, 0, true), vertex(10, 10, true), vertex(19, 0, false), vertex(40, 0, false)},
       {{0, 0}, {10, 10}, {40, 0}},
       false},
      // Degrees count along an angle.
      {{vertex(0, 0, true), vertex(0.5f, 0, false), vertex(0.55f, 5, false)},
       {{0, 0}, {0.5f, 0}},
       true},
  };
  for (const auto& [curve, kept, angular] : kCases) {
    PzPolygon polygon;
    for (const PzPolygonVertex& v : curve) polygon.AppendVertex(v);
    EXPECT_EQ(PointsOf(RemoveClosePoints(polygon, angular)), kept) << kept.back();
  }
}

// The angle moves by whole turns into the turn that holds the reference, counted from multiples of
// 360, and not to the nearest equivalent: 350 stays 350 beside 10, and 10 becomes -350 beside -10.
TEST(Smoothing, UnwrapsAnAngleIntoTheTurnOfAnother) {
  const struct {
    float angle, reference, unwrapped;
  } kCases[] = {{10, 370, 370}, {730, 10, 10}, {350, 10, 350}, {10, -10, -350}, {-90, 45, 270}};
  for (const auto& [angle, reference, unwrapped] : kCases) {
    EXPECT_EQ(UnwrapAngle({angle, 7}, {reference, 0}), (PzFPoint{unwrapped, 7})) << angle;
  }
}

TEST(Statistics, DescribeASample) {
  const PzStatSample rising[] = {{3, {0, 10}}, {1, {1, 12}}, {2, {2, 14}}};
  const PzSeriesStats stats = *ComputeSeriesStatistics(rising);
  // The deviation divides by n - 1: values 3, 1 and 2 around a mean of 2 give sqrt((1 + 1 + 0) /
  // 2) = 1.
  EXPECT_EQ(std::tie(stats.minimum, stats.maximum, stats.mean, stats.deviation),
            std::tuple(1, 3, 2, 1));
  EXPECT_EQ(stats.RegressionAt(10), 30);

  // Points that share one x have no slope, so the regression falls back to their mean y, which is
  // 3.
  const PzStatSample upright[] = {{0.1, {5, 0}}, {0.1, {5, 3}}, {0.1, {5, 6}}};
  EXPECT_NEAR(ComputeSeriesStatistics(upright)->deviation, 0, 1e-15);
  EXPECT_EQ(ComputeSeriesStatistics(upright)->RegressionAt(99), 3);
  EXPECT_EQ(ComputeSeriesStatistics(std::span(upright, 1))->deviation, 0);
  EXPECT_FALSE(ComputeSeriesStatistics({}));
}

// In the first case the lines cross at (2, 0), which enters the ring twice, once on the way out
// and once on the way back. In the third the base sticks out at both ends, and its step at x = 2
// meets the line at (2, 3).
TEST(AreaOutline, FollowsTheHigherLineAndComesBackAlongTheLower) {
  const struct {
    Points line, base, ring;
  } kCases[] = {
      {{{0, 2}, {4, -2}}, {{0, 0}, {4, 0}}, {{0, 2}, {2, 0}, {4, 0}, {4, -2}, {2, 0}, {0, 0}}},
      {{{0, -2}, {4, -2}}, {{0, 0}, {4, 0}}, {{0, -2}, {0, 0}, {4, 0}, {4, -2}}},
      {{{1, 3}, {3, 3}},
       {{0, 1}, {2, 1}, {2, 5}, {4, 5}},
       {{0, 1}, {1, 3}, {2, 3}, {2, 5}, {4, 5}, {3, 3}, {2, 3}, {2, 1}}},
      {{{1, 0}}, {{1, 0}}, {{1, 0}}},
  };
  for (const auto& [line, base, ring] : kCases) {
    EXPECT_EQ(PointsOf(OutlineBetween(Line(line), Line(base))), ring);
  }
}

// A ring that crossed itself would count some of its area as negative.
TEST(AreaOutline, EnclosesAllThatLiesBetweenAnyTwoLinesClockwise) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    Points line, base;
    double between = 0;
    for (int i = 0; i < 12; ++i) {
      line.push_back(ToFPoint({i, static_cast<int>(random() % 4)}));
      base.push_back(ToFPoint({i, static_cast<int>(random() % 4)}));
      if (i == 0) continue;
      const double a = line[i - 1].y - base[i - 1].y, b = line[i].y - base[i].y;
      // Gaps of like sign enclose a trapezoid one unit wide, gaps of opposite sign two triangles:
      // 1 and -3 give (1 + 9) / (2 * 4) = 1.25. Opposite signs also keep the divisor above zero.
      between += a * b >= 0 ? std::abs(a + b) / 2 : (a * a + b * b) / (2 * std::abs(a - b));
    }
    const PzPolygon ring = OutlineBetween(Line(line), Line(base));
    double enclosed = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
      const PzFPoint from = ring[i], to = ring[(i + 1) % ring.size()];
      // An edge counts as positive towards rising x, so only a ring that runs clockwise sums to
      // the positive area.
      enclosed += (to.x - from.x) * (from.y + to.y) / 2;
    }
    ASSERT_NEAR(enclosed, between, 1e-3) << round;
  }
}

}  // namespace
}  // namespace pz::test
