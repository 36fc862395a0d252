/*
 * Checks PzInsertCrossings against a slow reference that walks pairs of edges in turn. Both start
 * from copies of the same two rings, since each inserts the crossings into the rings it is given.
 * A test then compares the points, in the order found, and afterwards both rings vertex by vertex.
 * One generator with a constant seed feeds corners and edge flags alike, so an extra draw anywhere
 * changes the rings of later rounds.
 */
#include "foundation/geometry/ring_crossings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "foundation/geometry/segment.h"

namespace pz {
namespace {

// The last vertex is joined to vertex 0, and a ring of one vertex gives an edge from that vertex
// to itself. min carries the start and max the end, whichever is smaller; PzSegmentBox makes the
// real box.
PzFRect Edge(const PzPolygon& polygon, size_t index) {
  return {polygon[index], polygon[index + 1 < polygon.size() ? index + 1 : 0]};
}

// Every edge of `a` against every edge of `b`, in turn: what the search must agree with.
std::vector<PzFPoint> InsertCrossingsOneByOne(PzPolygon& a, PzPolygon& b, bool edge) {
  // Taken before the rings grow: two triangles allow 3 * 3 = 9 points. Both loops run up to sizes
  // that each insertion raises, so this cap guarantees that they end.
  const uint64_t most = uint64_t{a.size()} * b.size();
  std::vector<PzFPoint> crossings;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!PzSegmentBox(Edge(a, i)).Intersects(b.Bounds())) continue;
    for (size_t j = 0; j < b.size() && crossings.size() < most; ++j) {
      // Read again for each j, because an insertion shortens edge i. If (0,0)-(4,0) is cut at
      // (1,0), it goes on as (0,0)-(1,0), and the rest is visited as edge i + 1.
      const PzFRect from_a = Edge(a, i);
      const PzFRect from_b = Edge(b, j);
      std::optional<PzFPoint> point;
      if (PzSegmentBox(from_a).Intersects(PzSegmentBox(from_b))) {
        // A shared corner is taken as it stands, the start of a's edge first, so that no rounding
        // in the intersection can move it.
        for (const PzFPoint end : {from_a.min, from_a.max}) {
          if (!point && (end == from_b.min || end == from_b.max)) point = end;
        }
        if (!point) point = PzSegmentIntersection(from_a, from_b, /*bounded=*/true);
      }
      // Once inserted, a point ends two edges in each ring and would be met again through the
      // neighbours; each point goes in only once.
      if (!point || std::ranges::find(crossings, *point) != crossings.end()) continue;
      a.InsertVertex({*point, edge}, i + 1);
      b.InsertVertex({*point, edge}, j + 1);
      crossings.push_back(*point);
    }
  }
  return crossings;
}

// Draws once per point; about two vertices in three get a set edge flag.
PzPolygon RingOf(std::span<const PzFPoint> points, std::minstd_rand& random) {
  PzPolygon ring;
  for (const PzFPoint point : points) ring.AppendVertex({point, random() % 3 != 0});
  return ring;
}

// Rings of every kind that merging meets: on a coarse grid, where edges overlap and pass through
// each other's corners; in general position; long and thin like the outline of a line; and with
// repeated corners, single corners and corners that are no number.
std::vector<PzFPoint> RandomCorners(int kind, std::minstd_rand& random) {
  std::uniform_real_distribution<float> unit(0, 1);
  std::vector<PzFPoint> corners;
  const size_t count = 1 + random() % (kind == 2 ? 60 : 24);
  for (size_t i = 0; i < count; ++i) {
    switch (kind) {
      case 0: corners.push_back({float(random() % 7), float(random() % 7)}); break;
      case 1: corners.push_back({unit(random) * 100, unit(random) * 100}); break;
      case 2: {
        // Up one side of a jagged ribbon and back along the other.
        const float x = i < count / 2 ? i : count - i;
        // With count 10, x runs from 0 to 4 on the way out and from 5 down to 1 on the way back.
        // The sides lie 3 apart but vary by up to 20, so they can cross each other as well.
        corners.push_back({x + unit(random), (i < count / 2 ? 0.f : 3.f) + unit(random) * 20});
        break;
      }
      default: {
        constexpr float kOdd[] = {INFINITY, -INFINITY, NAN, -0.f, 1e30f};
        const bool odd = random() % 5 == 0;
        // Only x takes an odd value; y stays between 0 and 4.
        corners.push_back({odd ? kOdd[random() % 5] : float(random() % 5), float(random() % 5)});
        if (random() % 4 == 0) corners.push_back(corners.back());
      }
    }
  }
  return corners;
}

// A failed ASSERT leaves this helper only, so the caller still goes on to its next check.
void ExpectSameRing(const PzPolygon& found, const PzPolygon& expected, const char* which) {
  ASSERT_EQ(found.size(), expected.size()) << which;
  for (size_t i = 0; i < found.size(); ++i) {
    const auto same = [](float x, float y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    ASSERT_TRUE(same(found[i].x, expected[i].x) && same(found[i].y, expected[i].y))
        << which << " vertex " << i;
    ASSERT_EQ(found[i].edge, expected[i].edge) << which << " vertex " << i;
  }
  // NaN never equals itself, so bounds that hold one are not compared. Bounds from -INFINITY to
  // INFINITY are left out too, as their sum is NaN.
  const auto& [min, max] = found.Bounds();
  if (!std::isnan(min.x + min.y + max.x + max.y)) {
    EXPECT_EQ(found.Bounds(), expected.Bounds());
  }
}

TEST(RingCrossings, AreThoseThatTestingEveryPairOfEdgesFinds) {
  std::minstd_rand random(7);
  size_t found = 0;
  for (int round = 0; round < 2000; ++round) {
    const int kind = round % 4;
    const std::vector<PzFPoint> corners = RandomCorners(kind, random);
    std::vector<PzFPoint> other_corners = RandomCorners(kind, random);
    // Rings that share corners and stretches of edges.
    if (round % 3 == 0) {
      // Every second corner is replaced, so stretches of the other ring stay its own. As 3 and 4
      // have no common factor, each kind of ring gets rounds with and without this.
      for (size_t i = 0; i < other_corners.size(); i += 2) {
        other_corners[i] = corners[random() % corners.size()];
      }
    }
    const PzPolygon a = RingOf(corners, random), b = RingOf(other_corners, random);
    const bool edge = round % 2;

    PzPolygon a_expected = a, b_expected = b;
    const std::vector<PzFPoint> expected = InsertCrossingsOneByOne(a_expected, b_expected, edge);
    PzPolygon a_found = a, b_found = b;
    const PzRingCrossings crossings = PzInsertCrossings(a_found, b_found, edge);

    SCOPED_TRACE(testing::Message() << "round " << round);
    ASSERT_EQ(std::vector(crossings.Points().begin(), crossings.Points().end()), expected);
    ExpectSameRing(a_found, a_expected, "a");
    ExpectSameRing(b_found, b_expected, "b");
    found += expected.size();
  }
  // Without this, rounds in which both searches find nothing would be enough to pass.
  EXPECT_GT(found, 2000u);  // The rings do meet.
}

// Corners so far apart that the distance between them is no float.
TEST(RingCrossings, AreFoundBetweenRingsWiderThanAFloatCanMeasure) {
  // 3e38 makes the width 6e38, beyond the largest float of about 3.4e38. With 1e38 the width of
  // 2e38 still fits, but its square does not.
  for (const float far : {3e38f, 1e38f}) {
    PzPolygon a, b;
    for (const PzFPoint corner : {PzFPoint{-far, -1}, {far, -1}, {far, 1}, {-far, 1}}) {
      a.AppendVertex({corner});
    }
    for (const PzFPoint corner : {PzFPoint{0, -far}, {2, -far}, {2, far}, {0, far}}) {
      b.AppendVertex({corner});
    }
    SCOPED_TRACE(testing::Message() << far);
    PzPolygon a_expected = a, b_expected = b;
    const std::vector<PzFPoint> expected = InsertCrossingsOneByOne(a_expected, b_expected, true);
    PzPolygon a_found = a, b_found = b;
    const PzRingCrossings crossings = PzInsertCrossings(a_found, b_found, true);
    ASSERT_EQ(std::vector(crossings.Points().begin(), crossings.Points().end()), expected);
    ExpectSameRing(a_found, a_expected, "a");
    ExpectSameRing(b_found, b_expected, "b");
  }
}

TEST(RingCrossings, HoldExactlyTheirPoints) {
  PzRingCrossings crossings;
  // -0 and 0 compare equal though their bits differ, so a lookup by bits alone would miss this
  // point. Nearness does not count: 1e-30 is already another point.
  crossings.Add({1, -0.f});
  EXPECT_TRUE(crossings.Holds({1, 0}));
  EXPECT_FALSE(crossings.Holds({1, 1e-30f}));
  crossings.Add({NAN, 1});
  EXPECT_FALSE(crossings.Holds({NAN, 1}));
}

}  // namespace
}  // namespace pz
