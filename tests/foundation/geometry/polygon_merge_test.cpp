#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <new>
#include <numbers>
#include <vector>

#include "foundation/geometry/point_list.h"
#include "foundation/geometry/polygon_list.h"
#include "support/allocations.h"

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

// Two rings beside zigzags of one depth out of step, as the pieces of a thick line of many rows
// upright, whose outlines cross twice a tooth: the outline of both follows the farther of the two,
// through hundreds of crossings, and holds what either holds.
TEST(PolygonMerge, OutlinesTwoZigzagsThatCrossAtEveryToothAsTheirUnion) {
  constexpr int kCorners = 400;
  constexpr float kStep = 5, kLength = kStep * kCorners;
  const auto depth = [](int corner) { return corner % 2 ? 28.f : 20.f; };
  PzPolygon ring, shifted;
  ring.AppendVertex({{0, 0}});
  for (int i = 0; i <= kCorners; ++i) ring.AppendVertex({{depth(i), kStep * float(i)}});
  ring.AppendVertex({{0, kLength}});
  shifted.AppendVertex({{-5, 1.25f}});
  for (int i = 0; i < kCorners; ++i) {
    shifted.AppendVertex({{depth(i + 1), kStep * float(i) + kStep / 2}});
  }
  shifted.AppendVertex({{-5, kLength - 1.25f}});
  PzPolygon outline = ring, other = shifted;
  ASSERT_EQ(outline.MergeWith(other, true), PzError::kOk);
  EXPECT_TRUE(other.empty());
  EXPECT_GT(outline.size(), size_t{kCorners});
  int inside = 0;
  for (float y = -2.63f; y < kLength + 3; y += 1.3f) {
    for (float x = -7.41f; x < 32; x += 0.9f) {
      const bool in_either = ring.Contains({x, y}) || shifted.Contains({x, y});
      inside += in_either;
      ASSERT_EQ(outline.Contains({x, y}), in_either) << x << ", " << y;
    }
  }
  EXPECT_GT(inside, 10'000);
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

// Pairs that merge by each way the rings can meet: crossing edges, found pair by pair or through a
// grid, and edges that overlap along a line.
TEST(PolygonMerge, AMergeThatRunsOutOfMemoryLeavesBothRingsAsTheyWere) {
  const auto jagged = [](float center_x, int seed) {
    PzPolygon ring;
    for (int i = 0; i < 120; ++i) {
      const double angle = 6.283185307179586 * i / 120;
      const float radius = 80 + (i * seed % 13) * 0.25f;
      ring.AppendVertex(
          {{center_x + radius * float(std::cos(angle)), radius * float(std::sin(angle))}});
    }
    return ring;
  };
  const struct {
    const char* name;
    PzPolygon ring, other;
  } kCases[] = {
      {"two squares", Ring({{0, 0}, {4, 0}, {4, 4}, {0, 4}}),
       Ring({{2, 2}, {6, 2}, {6, 6}, {2, 6}})},
      {"two large rings", jagged(0, 7), jagged(60, 5)},
      {"side by side", Ring({{0, 0}, {2, 0}, {2, 1}, {0, 1}}),
       Ring({{1, 0}, {3, 0}, {3, 1}, {1, 1}})},
  };
  for (const auto& [name, ring, other] : kCases) {
    int64_t failed = 0;
    for (int64_t point = 0;; ++point) {
      PzPolygon outline = ring, absorbed = other;
      PzMergeRoom room;
      test::AllocationWatch watch;
      watch.FailAfter(point);
      try {
        EXPECT_EQ(outline.MergeWith(absorbed, true, room), PzError::kOk) << name;
      } catch (const std::bad_alloc&) {
        ++failed;
        ASSERT_TRUE(SameRing(outline, ring)) << name << ", allocation " << point;
        ASSERT_TRUE(SameRing(absorbed, other)) << name << ", allocation " << point;
        continue;
      }
      if (watch.Calls() <= point) break;
    }
    EXPECT_GT(failed, 2) << name;
  }
}

// Rings whose edges overlap along a line, as the pieces of a thick line's plateaus do. Their
// outline runs along the shared stretch once, and turns off it where the union does.
TEST(PolygonMerge, OutlinesRingsThatShareAStretchOfAnEdge) {
  const struct {
    const char* name;
    PzPolygon ring, other, outline;
  } kCases[] = {
      {"side by side, anticlockwise", Ring({{0, 0}, {2, 0}, {2, 1}, {0, 1}}),
       Ring({{1, 0}, {3, 0}, {3, 1}, {1, 1}}),
       Ring({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}})},
      {"side by side, clockwise", Ring({{0, 0}, {0, 1}, {2, 1}, {2, 0}}),
       Ring({{1, 0}, {1, 1}, {3, 1}, {3, 0}}),
       Ring({{0, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 0}, {2, 0}, {1, 0}})},
      {"sloped, sharing stretches of both long sides", Ring({{0, 0}, {6, 2}, {6, 5}, {0, 3}}),
       Ring({{3, 1}, {9, 3}, {9, 6}, {3, 4}}),
       Ring({{0, 0}, {3, 1}, {6, 2}, {9, 3}, {9, 6}, {6, 5}, {3, 4}, {0, 3}})},
      {"one inside the other's bottom edge", Ring({{0, 0}, {0, 2}, {4, 2}, {4, 0}}),
       Ring({{1, 0}, {1, 3}, {3, 3}, {3, 0}}),
       Ring({{0, 0}, {0, 2}, {1, 2}, {1, 3}, {3, 3}, {3, 2}, {4, 2}, {4, 0}, {3, 0}, {1, 0}})},
  };
  for (const auto& [name, ring, other, expected] : kCases) {
    PzPolygon outline = ring, absorbed = other;
    EXPECT_EQ(outline.MergeWith(absorbed, true), PzError::kOk) << name;
    EXPECT_TRUE(absorbed.empty()) << name;
    // The same outline, from whichever corner it starts.
    std::vector<PzFPoint> got(outline.begin(), outline.end());
    const auto first = std::ranges::find(got, expected[0].Point());
    if (first != got.end()) std::ranges::rotate(got, first);
    EXPECT_EQ(got, std::vector<PzFPoint>(expected.begin(), expected.end())) << name;
  }
}

// Two rings of many corners whose bottoms lie on one line, side by side, under tops that zigzag
// at different heights; or with the second a little higher, so that no edges overlap. Each ring
// turns anticlockwise.
PzPolygon Comb(float left, float width, float top, float bottom, int teeth) {
  PzPolygon ring = Ring({{left, bottom}, {left + width, bottom}});
  for (int i = 0; i <= teeth; ++i) {
    ring.AppendVertex(
        {{left + width * float(teeth - i) / float(teeth), top + 0.5f * float(i % 2)}});
  }
  return ring;
}

double MergeTime(const PzPolygon& ring, const PzPolygon& other) {
  double fastest = HUGE_VAL;
  for (int run = 0; run < 3; ++run) {
    PzPolygon outline = ring, absorbed = other;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(outline.MergeWith(absorbed, true), PzError::kOk);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    fastest = std::min(fastest, taken.count());
    EXPECT_TRUE(absorbed.empty());
    if (run > 0) continue;
    for (float x = 1.3f; x < 3000; x += 37) {
      for (const float y : {0.5f, 5.f, 10.25f, 15.f, 20.25f, 30.f}) {
        EXPECT_EQ(outline.Contains({x, y}), ring.Contains({x, y}) || other.Contains({x, y}))
            << x << ", " << y;
      }
    }
  }
  return fastest;
}

// Merging rings that share a stretch of an edge costs about what merging rings that cross does,
// however many their corners.
TEST(PolygonMerge, RingsOfManyCornersThatShareAStretchMergeAsFastAsOthers) {
  constexpr int kTeeth = 32000;
  const PzPolygon ring = Comb(0, 2000, 10, 0, kTeeth);
  const PzPolygon crossing_comb = Comb(1000, 2000, 20, 0.25f, kTeeth);
  const PzPolygon sharing_comb = Comb(1000, 2000, 20, 0, kTeeth);
  // By turns, so that a busy spell of the machine falls on both.
  double crossing = HUGE_VAL, sharing = HUGE_VAL;
  for (int round = 0; round < 2; ++round) {
    crossing = std::min(crossing, MergeTime(ring, crossing_comb));
    sharing = std::min(sharing, MergeTime(ring, sharing_comb));
  }
  // Finding the shared stretch costs about five merges that cross; testing every pair of edges
  // for one took over twenty.
  EXPECT_LT(sharing, 11 * crossing) << sharing << " s against " << crossing;
}

// Two pieces of a thick square wave drawn denser than its pen: both have their bottoms on one line
// and their tops on another, and the differences of their corners need more digits than the
// products of two doubles keep.
TEST(PolygonMerge, MergesThePiecesOfADenseSquareWave) {
  const PzPolygon rise = Ring({{-7.99999046f, 0.0199999902f},
                               {-6.48001051f, 1520},
                               {15, 1520},
                               {36.480011f, 1520},
                               {37.9999924f, 0.0199999902f},
                               {31.9970245f, -2.9859879f},
                               {31.980011f, -20},
                               {15, -11.4972534f},
                               {-1.98001051f, -20},
                               {-1.99702454f, -2.98598742f}});
  const PzPolygon fall = Ring({{19.5f, -20},
                               {-1.98001051f, -20},
                               {6.61542845f, -2.79192305f},
                               {1.00000954f, 0.0199999902f},
                               {2.51998949f, 1520},
                               {24, 1520},
                               {24, 1509.2439f},
                               {42.4999924f, 1499.97998f},
                               {40.980011f, -20}});
  PzPolygon outline = rise, other = fall;
  ASSERT_EQ(outline.MergeWith(other, true), PzError::kOk);
  EXPECT_TRUE(other.empty());
  for (float x = -9.75f; x < 44; x += 0.5f) {
    for (float y = -21.25f; y < 1522; y += 7.5f) {
      EXPECT_EQ(outline.Contains({x, y}), rise.Contains({x, y}) || fall.Contains({x, y}))
          << x << ", " << y;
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

// Each edge is inner exactly where its middle lies inside the earlier ring.
void ExpectInnerWhereInside(const PzPolygon& later, const PzPolygon& earlier) {
  for (size_t i = 0; i < later.size(); ++i) {
    const PzFPoint middle = (later[i] + later[(i + 1) % later.size()]) * 0.5;
    EXPECT_EQ(later[i].inner, earlier.Contains(middle))
        << i << " at " << middle.x << ", " << middle.y;
  }
}

TEST(PolygonMerge, MarksTheEdgesOfALaterRingThatLieInsideAnEarlierOne) {
  const PzPolygon earlier = Ring({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  const struct {
    PzPolygon later;
    size_t corners, inner;
  } kCases[] = {
      {Ring({{5, 5}, {5, 15}, {15, 15}, {15, 5}}), 6, 2},  // Split where it crosses.
      {Ring({{2, 2}, {2, 4}, {4, 4}, {4, 2}}), 4, 4},      // Wholly inside.
      {Ring({{20, 0}, {20, 9}, {29, 9}, {29, 0}}), 4, 0},  // Apart.
      {Ring({{-5, 4}, {-5, 6}, {15, 6}, {15, 4}}), 8, 2},  // Across.
  };
  for (auto [later, corners, inner] : kCases) {
    ASSERT_TRUE(later.MarkEdgesInside(earlier, 0));
    EXPECT_EQ(later.size(), corners);
    EXPECT_EQ(std::ranges::count_if(later, &PzPolygonVertex::inner), inner);
    ExpectInnerWhereInside(later, earlier);
  }
  // Jagged rings whose edges cross many times where they overlap.
  PzPolygon jagged_earlier, jagged_later;
  for (int i = 0; i < 200; ++i) {
    const double angle = 2 * std::numbers::pi * i / 200;
    const float radius = 100.f + (i % 2 ? 12 : 0);
    jagged_earlier.push_back(PzFPoint{radius * static_cast<float>(std::cos(angle)),
                                      radius * static_cast<float>(std::sin(angle))});
    jagged_later.push_back(PzFPoint{170 + radius * static_cast<float>(std::cos(angle + 0.01)),
                                    radius * static_cast<float>(std::sin(angle + 0.01))});
  }
  ASSERT_TRUE(jagged_later.MarkEdgesInside(jagged_earlier, 0));
  EXPECT_GT(std::ranges::count_if(jagged_later, &PzPolygonVertex::inner), 10);
  ExpectInnerWhereInside(jagged_later, jagged_earlier);
}

// An edge that runs within the reach of the earlier ring's outline stays outer, so that a fill
// without a pen cannot cover that outline's line; of one that crosses the ring, only the way
// beyond that reach is inner. The points where edges are split are no corners.
TEST(PolygonMerge, KeepsTheEdgesNearAnEarlierRingsOutlineOuter) {
  const PzPolygon earlier = Ring({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  struct Corner {
    PzFPoint point;
    bool inner, corner;
  };
  const struct {
    PzPolygon later;
    std::vector<Corner> marked;
  } kCases[] = {
      // Over the right half, half a unit inside the top and the bottom.
      {Ring({{5, 0.5f}, {5, 9.5f}, {15, 9.5f}, {15, 0.5f}}),
       {{{5, 0.5f}, false, true},
        {{5, 1}, true, false},
        {{5, 9}, false, false},
        {{5, 9.5f}, false, true},
        {{15, 9.5f}, false, true},
        {{15, 0.5f}, false, true}}},
      // Down through the top.
      {Ring({{-5, 0.5f}, {-5, 20}, {5, 20}, {5, 0.5f}}),
       {{{-5, 0.5f}, false, true},
        {{-5, 20}, false, true},
        {{5, 20}, false, true},
        {{5, 9}, true, false},
        {{5, 1}, false, false},
        {{5, 0.5f}, false, true}}},
      // Along the top and the bottom.
      {Ring({{3, 0}, {3, 10}, {8, 10}, {8, 0}}),
       {{{3, 0}, false, true},
        {{3, 1}, true, false},
        {{3, 9}, false, false},
        {{3, 10}, false, true},
        {{8, 10}, false, true},
        {{8, 9}, true, false},
        {{8, 1}, false, false},
        {{8, 0}, false, true}}},
  };
  for (auto [later, marked] : kCases) {
    for (PzPolygonVertex& corner : later) corner.edge = true;
    ASSERT_TRUE(later.MarkEdgesInside(earlier, 1));
    ASSERT_EQ(later.size(), marked.size());
    for (size_t i = 0; i < later.size(); ++i) {
      EXPECT_NEAR(later[i].x, marked[i].point.x, 1e-4) << i;
      EXPECT_NEAR(later[i].y, marked[i].point.y, 1e-4) << i;
      EXPECT_EQ(later[i].inner, marked[i].inner) << i;
      EXPECT_EQ(later[i].edge, marked[i].corner) << i;
    }
  }
}

TEST(PolygonMerge, MarksNothingWhereRingsOverlapAlongTooManyEdges) {
  // Two combs of long, thin teeth over one another: every edge of each spans every column.
  PzPolygon earlier, later;
  for (int i = 0; i < 400; ++i) {
    earlier.push_back(PzFPoint{i % 2 ? 10.f : 0.f, static_cast<float>(i)});
    later.push_back(PzFPoint{i % 2 ? 10.5f : 0.5f, i + 0.5f});
  }
  for (int i = 399; i >= 0; --i) {
    earlier.push_back(PzFPoint{-1, static_cast<float>(i)});
    later.push_back(PzFPoint{-0.5f, i + 0.5f});
  }
  const size_t corners = later.size();
  EXPECT_FALSE(later.MarkEdgesInside(earlier, 0));
  EXPECT_EQ(later.size(), corners);
  EXPECT_EQ(std::ranges::count_if(later, &PzPolygonVertex::inner), 0);
}

}  // namespace
}  // namespace pz
