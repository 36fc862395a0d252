#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "foundation/geometry/point_list.h"
#include "foundation/geometry/polygon_list.h"

namespace pz {
namespace {

void AddPolygon(PzPolygonList& list, std::initializer_list<PzFPoint> corners) {
  list.AppendPart(PzPolygonList::FromPointList(corners), true, true);
}

TEST(PolygonMerge, JoinsALongRowOfTouchingSteps) {
  const auto height = [](int step) { return 10.f + step * 7 % 5 * 10; };
  PzPolygonList steps;
  for (int i = 0; i < 1000; ++i) {
    const float x = 10 * i;
    AddPolygon(steps, {{x, 0}, {x, height(i)}, {x + 10, height(i)}, {x + 10, 0}});
  }
  steps.MergeOverlapping(true);
  ASSERT_EQ(steps.PartCount(), 1u);
  for (int i = 0; i < 1000; i += 7) {
    EXPECT_TRUE(steps.Contains({10.f * i + 5, height(i) - 1})) << i;
    EXPECT_FALSE(steps.Contains({10.f * i + 5, height(i) + 1})) << i;
  }
}

TEST(PolygonMerge, KeepsTheOutsideWhenTheFirstVertexLiesOnAHole) {
  PzPolygonList list;
  AddPolygon(list, {{8, 2}, {8, 10}, {10, 10}, {10, 0}, {0, 0}, {0, 10}, {2, 10}, {2, 2}});
  AddPolygon(list, {{-1, 8}, {-1, 12}, {11, 12}, {11, 8}});
  list.MergeOverlapping(true);
  EXPECT_EQ(list.PartCount(), 1u);
  EXPECT_TRUE(list.Contains({1, 1}));
  EXPECT_TRUE(list.Contains({5, 11}));
}

// Rings large enough that their crossings are searched through a grid.
TEST(PolygonMerge, OutlinesTwoLargeJaggedRingsAsTheirUnion) {
  const auto jagged = [](float center_x, int seed) {
    PzPolygon ring;
    constexpr int kCorners = 240;
    for (int i = 0; i < kCorners; ++i) {
      const double angle = 6.283185307179586 * i / kCorners;
      const float radius = 80 + (i * seed % 13) * 0.25f;
      ring.AppendVertex(
          {{center_x + radius * float(std::cos(angle)), radius * float(std::sin(angle))}});
    }
    return ring;
  };
  const PzPolygon a = jagged(0, 7), b = jagged(60, 5);
  PzPolygon outline = a, other = b;
  ASSERT_EQ(outline.MergeWith(other, true), PzError::kOk);
  EXPECT_TRUE(other.empty());
  EXPECT_GT(outline.size(), a.size());
  for (float x = -130.5f; x < 190; x += 3.1f) {
    for (float y = -130.5f; y < 130; y += 2.9f) {
      EXPECT_EQ(outline.Contains({x, y}), a.Contains({x, y}) || b.Contains({x, y}))
          << x << ", " << y;
    }
  }
}

PzPolygon Ring(std::initializer_list<PzFPoint> corners) {
  PzPolygon ring;
  for (const PzFPoint corner : corners) ring.AppendVertex({corner});
  return ring;
}

PzPolygon Star(PzFPoint center, float turn) {
  PzPolygon ring;
  for (int i = 0; i < 10; ++i) {
    const double angle = turn + 3.141592653589793 * i / 5;
    const float radius = i % 2 ? 4 : 10;
    ring.AppendVertex(
        {center + PzFPoint{radius * float(std::cos(angle)), radius * float(std::sin(angle))}});
  }
  return ring;
}

// Seven corners at uneven angles and distances from the origin.
PzPolygon Uneven(int seed) {
  constexpr int kCorners = 7;
  PzPolygon ring;
  for (int i = 0; i < kCorners; ++i) {
    const double angle = 6.283185307179586 * (i + 0.15 * ((i * 3 + seed) % 5)) / kCorners;
    const float radius = 3 + ((i * 5 + seed) % 7) * 1.3f;
    ring.AppendVertex({{radius * float(std::cos(angle)), radius * float(std::sin(angle))}});
  }
  return ring;
}

PzPolygon Union(PzPolygon a, PzPolygon b) {
  EXPECT_EQ(a.MergeWith(b, true), PzError::kOk);
  EXPECT_TRUE(b.empty());
  return a;
}

bool SameRing(const PzPolygon& a, const PzPolygon& b) {
  return a.size() == b.size() && a.Bounds() == b.Bounds() &&
         std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
           return x.Point() == y.Point() && x.edge == y.edge && x.mark == y.mark;
         });
}

// Pairs around which no outline closes.
struct Unmergeable {
  const char* name;
  PzPolygon ring, other;
};

std::vector<Unmergeable> UnmergeablePairs() {
  const PzPolygon stars = Union(Star({0, 0}, 0), Star({2, 1}, 0));
  const PzFPoint pinch = stars[0];
  const PzPolygon twice = Ring({{-6, -3}, pinch, {-6, 6}, {6, -3}, pinch, {6, 6}});
  const PzPolygon ring = Uneven(6);
  PzPolygon moved = ring;
  for (PzPolygonVertex& corner : moved) corner.y = std::nextafter(corner.y, HUGE_VALF);
  const PzPolygon doubled = Union(ring, moved);
  PzPolygon crossing;
  for (size_t i = 0; i < ring.size(); ++i) crossing.AppendVertex(ring[i * 2 % ring.size()]);
  return {
      {"a ring through one point twice, into two stars", stars, twice},
      {"two stars, into a ring through one point twice", twice, stars},
      {"a ring and its copy an ulp higher, into a ring that crosses itself", crossing, doubled},
      {"a ring that crosses itself, into a ring and its copy an ulp higher", doubled, crossing}};
}

TEST(PolygonMerge, AMergeThatFailsLeavesBothRingsAsTheyWere) {
  for (const auto& [name, ring, other] : UnmergeablePairs()) {
    PzPolygon outline = ring, absorbed = other;
    for (int attempt = 0; attempt < 4; ++attempt) {
      EXPECT_EQ(outline.MergeWith(absorbed, true), PzError::kNotDone) << name;
      EXPECT_TRUE(SameRing(outline, ring)) << name << ", attempt " << attempt;
      EXPECT_TRUE(SameRing(absorbed, other)) << name << ", attempt " << attempt;
    }
  }
}

// Seconds, the fastest of three merges of the same pieces.
double MergeTime(const std::vector<PzPolygon>& pieces, size_t& vertices) {
  double fastest = HUGE_VAL;
  for (int run = 0; run < 3; ++run) {
    const auto start = std::chrono::steady_clock::now();
    const PzPolygonList merged =
        PzPolygonList::Merged(pieces, std::vector<bool>(pieces.size(), true));
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    fastest = std::min(fastest, taken.count());
    vertices = 0;
    for (const PzPolygon& ring : merged) vertices += ring.size();
  }
  return fastest;
}

// Star polygons that cross themselves, each a little further along and a little more turned, so
// that every one overlaps every other and most of their merges fail. A failed merge that kept its
// crossings would leave every retry after a growth more to cross, and even one try of each pair
// costs the square of the pieces. An ordinary batch is the pieces of a stroked line, each of which
// overlaps the next.
TEST(PolygonMerge, ABatchWhoseEveryPieceOverlapsEveryOtherTakesAFewTimesAnOrdinaryOne) {
  constexpr int kPieces = 256;
  std::vector<PzPolygon> stroke;
  for (int k = 0; k < kPieces; ++k) {
    const float x = 0.5f * k, y = float(k % 7) * 0.1f;
    stroke.push_back(Ring({{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}));
  }
  size_t vertices = 0;
  const double ordinary = MergeTime(stroke, vertices);
  for (const int corners : {5, 7}) {
    std::vector<PzPolygon> pieces;
    size_t given = 0;
    for (int k = 0; k < kPieces; ++k) {
      PzPolygon ring;
      for (int i = 0; i < corners; ++i) {
        const double angle = 6.283185307179586 * (i * 2 % corners) / corners + k * 1e-3;
        ring.AppendVertex({{float(10 * std::cos(angle)) + 0.1f * k, float(10 * std::sin(angle))}});
      }
      given += ring.size();
      pieces.push_back(ring);
    }
    const double worst = MergeTime(pieces, vertices);
    // Trying every pair once took 200 times as long; keeping the crossings of failed merges took
    // half a minute, with a hundred times the given vertices.
    EXPECT_LT(worst, 30 * ordinary)
        << corners << " corners: " << worst << " s against " << ordinary;
    EXPECT_LE(vertices, 2 * given) << corners << " corners";
  }
}

// Long thin parallel strips whose boxes all overlap while the strips lie apart, as the pieces of
// a dense line of parallel strokes, and then two squares that overlap each other. Pieces that lie
// apart are no failed merge, and leave the other pieces' merges as they are.
TEST(PolygonMerge, PiecesThatLieApartLeaveOthersToMerge) {
  for (const int strips : {4, 40, 200}) {
    std::vector<PzPolygon> pieces;
    for (int k = 0; k < strips; ++k) {
      const float y = 2.f * k;
      pieces.push_back(Ring({{0, y}, {0, y + 0.5f}, {1000, y + 1000.5f}, {1000, y + 1000}}));
    }
    pieces.push_back(Ring({{500, 10}, {500, 20}, {510, 20}, {510, 10}}));
    pieces.push_back(Ring({{505, 15}, {505, 25}, {515, 25}, {515, 15}}));
    const PzPolygonList merged =
        PzPolygonList::Merged(pieces, std::vector<bool>(pieces.size(), true));
    EXPECT_EQ(merged.PartCount(), static_cast<size_t>(strips) + 1) << strips << " strips";
  }
}

}  // namespace
}  // namespace pz
