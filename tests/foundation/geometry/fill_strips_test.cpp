#include "foundation/geometry/fill_strips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <initializer_list>
#include <random>

#include "support/foundation/fill_rings.h"

namespace pz {
namespace {

using test::CutsOf, test::WithCornersOnCuts;

// A row takes an edge from its top row to the row before its bottom, and a point counts the edges
// that cross its row at or left of it.
int WindingAt(const PzFillRings& rings, PzIPoint at) {
  int winding = 0;
  size_t first = 0;
  for (const int count : rings.counts) {
    for (int i = 0; i < count; ++i) {
      const PzIPoint from = rings.points[first + i];
      const PzIPoint to = rings.points[first + (i + 1) % count];
      const auto [top, bottom] = std::minmax(from, to, [](auto a, auto b) { return a.y < b.y; });
      if (!(top.y <= at.y && at.y < bottom.y)) continue;
      // The crossing lies at or left of `at` when (at - top) is not right of the edge. An upright
      // edge needs no product, so that it may span the whole grid.
      const bool left_of_at = from.x == to.x
                                  ? at.x >= from.x
                                  : (int64_t{at.x} - top.x) * (int64_t{bottom.y} - top.y) >=
                                        (int64_t{bottom.x} - top.x) * (int64_t{at.y} - top.y);
      if (left_of_at) winding += from.y < to.y ? 1 : -1;
    }
    first += static_cast<size_t>(count);
  }
  return winding;
}

// More corners than columns: such rings are covered exactly, without a cut.
bool IsDense(const PzFillRings& rings) {
  if (rings.points.empty()) return false;
  const auto [left, right] = std::ranges::minmax(rings.points, {}, &PzIPoint::x);
  return int64_t{right.x} - left.x < static_cast<int64_t>(rings.points.size());
}

std::vector<PzFillRings> Split(const PzFillRings& rings, size_t edges_per_strip) {
  return PzSplitIntoStrips(rings, edges_per_strip).value_or(std::vector<PzFillRings>{});
}

PzFillRings Ring(std::vector<PzIPoint> points) {
  const int count = static_cast<int>(points.size());
  return {std::move(points), {count}};
}

void AddRing(PzFillRings& rings, const std::vector<PzIPoint>& points) {
  rings.points.insert(rings.points.end(), points.begin(), points.end());
  rings.counts.push_back(static_cast<int>(points.size()));
}

// A jagged line from left to right over a base, the way an area or a step is outlined.
PzFillRings JaggedArea(int corners, bool steps, bool jagged_base, unsigned seed) {
  std::minstd_rand noise(seed);
  std::vector<PzIPoint> top, base;
  for (int i = 0; i < corners; ++i) {
    const int32_t x = 2 + 3 * i;
    const auto y = static_cast<int32_t>(noise() % 60);
    if (steps && !top.empty()) top.push_back({x, top.back().y});
    top.push_back({x, y});
    base.push_back({x, jagged_base ? static_cast<int32_t>(noise() % 60) : 50});
  }
  std::ranges::reverse(base);
  if (!jagged_base) base = {base.front(), base.back()};
  top.insert(top.end(), base.begin(), base.end());
  return Ring(top);
}

// Twice round, over two jagged lines: the winding reaches 2 where they overlap.
PzFillRings TwiceRound(int corners) {
  PzFillRings rings = JaggedArea(corners, false, true, 5);
  const PzFillRings second = JaggedArea(corners, false, false, 8);
  rings.points.insert(rings.points.end(), second.points.begin(), second.points.end());
  rings.counts = {static_cast<int>(rings.points.size())};
  return rings;
}

// Pieces as they are filled: one of rectangles apart as each of its rings on its own, which must be
// upright rectangles.
std::vector<PzFillRings> AsFilled(const std::vector<PzFillRings>& pieces) {
  std::vector<PzFillRings> filled;
  for (const PzFillRings& piece : pieces) {
    if (!piece.rectangles_apart) {
      filled.push_back(piece);
      continue;
    }
    EXPECT_EQ(piece.points.size(), 4 * piece.counts.size());
    for (size_t first = 0; first + 4 <= piece.points.size(); first += 4) {
      const std::vector<PzIPoint> ring(piece.points.begin() + first,
                                       piece.points.begin() + first + 4);
      for (size_t i = 0; i < 4; ++i) {
        const PzIPoint from = ring[i], to = ring[(i + 1) % 4];
        EXPECT_TRUE((from.x == to.x) != (from.y == to.y)) << "not upright at " << from.x;
      }
      filled.push_back({ring, {4}});
    }
  }
  return filled;
}

// Each point of `at` inside the rings is covered by one piece, and every other by none.
void ExpectSameFillAt(const PzFillRings& rings, const std::vector<PzFillRings>& pieces,
                      const std::vector<PzIPoint>& at) {
  const std::vector<PzFillRings> filled = AsFilled(pieces);
  int inside_count = 0;
  for (const PzIPoint point : at) {
    const bool inside = WindingAt(rings, point) != 0;
    inside_count += inside;
    const int covering = static_cast<int>(std::ranges::count_if(
        filled, [&](const PzFillRings& piece) { return WindingAt(piece, point) != 0; }));
    ASSERT_EQ(covering, inside ? 1 : 0) << "at " << point.x << ", " << point.y;
  }
  EXPECT_GT(inside_count, 0);
}

// Every point of the rings is covered by one strip, and every other point by none. Where edges are
// `moved`, the rings are those with corners on the cuts.
void ExpectSameFill(const PzFillRings& original, const std::vector<PzFillRings>& strips,
                    bool moved = false) {
  const PzFillRings rings = moved ? WithCornersOnCuts(original, CutsOf(strips)) : original;
  int32_t left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
  for (const auto [x, y] : rings.points) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  std::vector<PzIPoint> at;
  for (int32_t y = top - 1; y <= bottom + 1; ++y) {
    for (int32_t x = left - 1; x <= right + 1; ++x) at.push_back({x, y});
  }
  ExpectSameFillAt(rings, strips, at);
}

size_t MostEdgesOnARow(const PzFillRings& strip) {
  size_t most = 0;
  const auto [top, bottom] = std::ranges::minmax(strip.points, {}, &PzIPoint::y);
  for (int32_t y = top.y; y <= bottom.y; ++y) {
    size_t on_row = 0;
    size_t first = 0;
    for (const int count : strip.counts) {
      for (int i = 0; i < count; ++i) {
        const int32_t a = strip.points[first + i].y;
        const int32_t b = strip.points[first + (i + 1) % count].y;
        on_row += std::min(a, b) <= y && y < std::max(a, b);
      }
      first += static_cast<size_t>(count);
    }
    most = std::max(most, on_row);
  }
  return most;
}

TEST(FillStrips, CoverEveryPointOfTheRingsOnce) {
  const struct {
    const char* name;
    PzFillRings rings;
  } kCases[] = {
      {"area", JaggedArea(80, false, false, 1)}, {"stacked area", JaggedArea(80, false, true, 2)},
      {"steps", JaggedArea(60, true, false, 3)}, {"stacked steps", JaggedArea(60, true, true, 4)},
      {"twice round", TwiceRound(60)},
  };
  for (const auto& [name, rings] : kCases) {
    SCOPED_TRACE(name);
    const std::vector<PzFillRings> strips = Split(rings, 8);
    ASSERT_GT(strips.size(), 1u);
    ExpectSameFill(rings, strips);
  }
}

TEST(FillStrips, KeepHolesAndOverlapsOfSeveralRings) {
  PzFillRings rings = JaggedArea(100, false, false, 6);
  AddRing(rings, {{40, 52}, {40, 58}, {200, 58}, {200, 52}});  // Below the base, alone.
  AddRing(rings, {{60, 45}, {250, 45}, {250, 48}, {60, 48}});  // A hole, turning the other way.
  AddRing(rings, {{90, 10}, {90, 40}, {120, 40}, {120, 10}});  // Turning the same way: no hole.
  AddRing(rings, {{150, 0}, {170, 70}, {190, 0}});             // A spike through the base.
  const std::vector<PzFillRings> strips = Split(rings, 8);
  ASSERT_GT(strips.size(), 1u);
  ExpectSameFill(rings, strips);
}

TEST(FillStrips, LeaveFewEdgesOnAnyRowOfAStrip) {
  const PzFillRings area = JaggedArea(2000, false, true, 7);
  EXPECT_GT(MostEdgesOnARow(area), 1000u);
  const std::vector<PzFillRings> strips = Split(area, 32);
  ASSERT_FALSE(strips.empty());
  size_t most = 0;
  for (const PzFillRings& strip : strips) most = std::max(most, MostEdgesOnARow(strip));
  EXPECT_LE(most, 80u);
}

// Rings on a small grid, so that corners repeat and edges run upright, level and along each other;
// some rings are empty or have one or two points.
PzFillRings OddRings(std::minstd_rand& noise) {
  PzFillRings rings;
  const int ring_count = 1 + static_cast<int>(noise() % 5);
  for (int ring = 0; ring < ring_count; ++ring) {
    const int count = static_cast<int>(noise() % 9);
    for (int i = 0; i < count; ++i) {
      if (i > 0 && noise() % 4 == 0) {
        rings.points.push_back(rings.points.back());
      } else {
        rings.points.push_back(
            {static_cast<int32_t>(noise() % 13), static_cast<int32_t>(noise() % 9)});
      }
    }
    rings.counts.push_back(count);
  }
  return rings;
}

TEST(FillStrips, CoverOddRingsAsTheyAre) {
  std::minstd_rand noise(11);
  int split = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    const PzFillRings rings = OddRings(noise);
    const std::vector<PzFillRings> strips = Split(rings, 1 + noise() % 4);
    if (strips.empty()) continue;
    ++split;
    for (const PzFillRings& strip : strips) {
      ASSERT_FALSE(strip.counts.empty());
      for (const int count : strip.counts) ASSERT_GE(count, 2);
    }
    const PzFillRings cut = IsDense(rings) ? rings : WithCornersOnCuts(rings, CutsOf(strips));
    for (int32_t y = -1; y <= 9; ++y) {
      for (int32_t x = -1; x <= 13; ++x) {
        const int covering =
            static_cast<int>(std::ranges::count_if(strips, [&](const PzFillRings& strip) {
              return WindingAt(strip, {x, y}) != 0;
            }));
        ASSERT_EQ(covering, WindingAt(cut, {x, y}) != 0 ? 1 : 0)
            << "trial " << trial << " at " << x << ", " << y;
      }
    }
  }
  EXPECT_GT(split, 300);
}

TEST(FillStrips, CutRingsAtTheEndsOfTheGrid) {
  constexpr int32_t kLow = INT32_MIN, kHigh = INT32_MAX;
  PzFillRings rings;
  AddRing(rings, {{kLow, kLow}, {kLow, kHigh}, {0, kHigh}, {0, kLow}});
  // Slanted edges only where their products fit the test's 64 bits.
  AddRing(rings, {{0, -(1 << 30)}, {0, 1 << 30}, {1 << 30, 0}});
  AddRing(rings, {{kHigh, kLow}, {kHigh, kHigh}, {kHigh - 1, kHigh}, {kHigh - 1, kLow}});
  const std::vector<PzFillRings> strips = Split(rings, 1);
  ASSERT_GT(strips.size(), 1u);
  for (const PzIPoint at : std::initializer_list<PzIPoint>{{kLow, 0},
                                                           {-1, kHigh - 1},
                                                           {0, 0},
                                                           {1, 1},
                                                           {1 << 29, 0},
                                                           {1 << 29, 1 << 29},
                                                           {(1 << 30) - 1, 0},
                                                           {1 << 30, 0},
                                                           {kHigh - 1, -5},
                                                           {kHigh, 0},
                                                           {kHigh - 1, kHigh},
                                                           {0, kLow},
                                                           {kLow, kLow},
                                                           {kLow, kHigh}}) {
    const int covering = static_cast<int>(std::ranges::count_if(
        strips, [&](const PzFillRings& strip) { return WindingAt(strip, at) != 0; }));
    EXPECT_EQ(covering, WindingAt(rings, at) != 0 ? 1 : 0) << "at " << at.x << ", " << at.y;
  }
}

// A jagged line from left to right over a slanted base, the way a front face is seen in 3D. Seen
// from aside, the line leans, and its corners go back and forth.
PzFillRings JaggedFace(int corners, unsigned seed, int32_t lean = 0, int32_t height = 60) {
  std::minstd_rand noise(seed);
  std::vector<PzIPoint> points;
  for (int i = 0; i < corners; ++i) {
    const auto y = static_cast<int32_t>(noise() % height);
    points.push_back({2 + 3 * i + lean * (height - y) / height, y});
  }
  points.push_back({2 + 3 * (corners - 1), height + 15});
  points.push_back({2, height + 2});
  return Ring(points);
}

TEST(FillStrips, CutASlantedEdgeOnlyWhereNoColumnIsFree) {
  // Each corner's column is crossed by the long slanted edge back to the start.
  for (const unsigned seed : {1u, 2u, 3u}) {
    const PzFillRings face = JaggedFace(300, seed);
    const std::vector<PzFillRings> strips = Split(face, 8);
    ASSERT_GT(strips.size(), 10u);
    ExpectSameFill(face, strips, /*moved=*/true);
    // Only next to the base.
    for (int32_t x = 0; x < 2 + 3 * 300; ++x) {
      for (int32_t y = 0; y < 80; ++y) {
        const double base = 62 + 13.0 * (x - 2) / (3 * 299);
        if (std::fabs(y - base) <= 1) continue;
        const bool covered = std::ranges::any_of(strips, [&](const PzFillRings& strip) {
          return WindingAt(strip, {x, y}) != 0;
        });
        ASSERT_EQ(covered, WindingAt(face, {x, y}) != 0) << "at " << x << ", " << y;
      }
    }
  }
  // An area over a level base keeps every edge as it is.
  const PzFillRings area = JaggedArea(300, false, false, 4);
  ExpectSameFill(area, Split(area, 8));
}

TEST(FillStrips, CutALeaningFaceThroughItsEdges) {
  for (const int32_t lean : {5, 40}) {
    SCOPED_TRACE(lean);
    const PzFillRings face = JaggedFace(200, 5, lean);
    const std::vector<PzFillRings> strips = Split(face, 8);
    ASSERT_GT(strips.size(), 4u);
    ExpectSameFill(face, strips, /*moved=*/true);
  }
}

TEST(FillStrips, AreNoneWhereNoColumnLiesInside) {
  EXPECT_FALSE(PzSplitIntoStrips(Ring({{0, 0}, {100, 10}, {0, 20}}), 1));
  EXPECT_FALSE(PzSplitIntoStrips({}, 4));
}

TEST(FillStrips, LeaveFewEdgesOnAnyRowOfAFace) {
  for (const int32_t lean : {0, 60}) {
    SCOPED_TRACE(lean);
    const PzFillRings face = JaggedFace(3000, 9, lean, 400);
    EXPECT_GT(MostEdgesOnARow(face), 1000u);
    const std::vector<PzFillRings> strips = Split(face, 32);
    ASSERT_FALSE(strips.empty());
    size_t most = 0, corners = 0;
    for (const PzFillRings& strip : strips) {
      most = std::max(most, MostEdgesOnARow(strip));
      corners += strip.points.size();
    }
    EXPECT_LE(most, 80u);
    EXPECT_LE(corners, 2 * face.points.size());
  }
}

// Many corners to a column, as thousands of points across a plot: a line from left to right over
// a base, and back along it. `value` gives the line's rows.
enum class Shape { kExtremesByTurns, kSquareWave, kSpikes, kNoise, kSteps };

PzFillRings DenseArea(Shape shape, int corners, int32_t columns, bool jagged_base,
                      int32_t lean = 0) {
  constexpr int32_t kHeight = 100;
  std::minstd_rand noise(static_cast<unsigned>(corners) + static_cast<unsigned>(shape));
  const auto value = [&](int i) -> int32_t {
    switch (shape) {
      case Shape::kExtremesByTurns: return i % 2 ? 0 : kHeight;
      case Shape::kSquareWave: return (i / 3) % 2 ? 0 : kHeight;
      case Shape::kSpikes: return i % 97 == 0 ? 0 : kHeight * 3 / 4;
      case Shape::kNoise:
      case Shape::kSteps: return static_cast<int32_t>(noise() % kHeight);
    }
    return 0;
  };
  std::vector<PzIPoint> line, base;
  for (int i = 0; i < corners; ++i) {
    const int32_t y = value(i);
    const auto x = static_cast<int32_t>(int64_t{i} * columns / corners) + lean * y / kHeight;
    if (shape == Shape::kSteps && !line.empty()) line.push_back({x, line.back().y});
    line.push_back({x, y});
    if (jagged_base) base.push_back({x, kHeight + 10 + static_cast<int32_t>(noise() % 20)});
  }
  if (!jagged_base) base = {{line.front().x, kHeight + 10}, {line.back().x, kHeight + 30}};
  std::ranges::reverse(base);
  line.insert(line.end(), base.begin(), base.end());
  return Ring(line);
}

// Edges from one side of `columns` to the other and back, each down one to `most_rows` rows, as a
// line across a plot turned on its side; the edge that closes the ring runs back up.
PzFillRings FlatZigzag(int corners, int32_t columns, int most_rows) {
  std::vector<PzIPoint> points;
  int32_t y = 0;
  for (int i = 0; i < corners; ++i) {
    points.push_back({i % 2 ? columns : 0, y});
    y += 1 + i % most_rows;
  }
  return Ring(points);
}

// Of the edges of all pieces that cross rows, the most that reach any one column.
size_t MostEdgesAtAColumn(const std::vector<PzFillRings>& pieces) {
  std::vector<std::pair<int32_t, int>> ends;  // Where edges come and go, from left to right.
  for (const PzFillRings& piece : pieces) {
    size_t first = 0;
    for (const int count : piece.counts) {
      for (int i = 0; i < count; ++i) {
        const PzIPoint from = piece.points[first + i];
        const PzIPoint to = piece.points[first + (i + 1) % count];
        if (from.y == to.y) continue;
        ends.push_back({std::min(from.x, to.x), 1});
        ends.push_back({std::max(from.x, to.x) + 1, -1});
      }
      first += static_cast<size_t>(count);
    }
  }
  std::ranges::sort(ends);
  int most = 0, reaching = 0;
  for (const auto& [x, change] : ends) {
    reaching += change;
    most = std::max(most, reaching);
  }
  return static_cast<size_t>(most);
}

TEST(FillStrips, CoverDenseRingsExactlyAndOnce) {
  const struct {
    const char* name;
    PzFillRings rings;
  } kCases[] = {
      {"extremes by turns", DenseArea(Shape::kExtremesByTurns, 1200, 90, false)},
      {"square wave", DenseArea(Shape::kSquareWave, 1200, 90, false)},
      {"rare spikes", DenseArea(Shape::kSpikes, 1200, 90, false)},
      {"stacked noise", DenseArea(Shape::kNoise, 900, 80, true)},
      {"stacked steps", DenseArea(Shape::kSteps, 600, 80, true)},
      {"leaning right", DenseArea(Shape::kExtremesByTurns, 1200, 90, false, 7)},
      {"leaning left", DenseArea(Shape::kNoise, 1200, 90, true, -30)},
      // Every edge crosses dozens of columns.
      {"turned by 20 degrees",
       [] {
         PzFillRings rings = DenseArea(Shape::kNoise, 1200, 90, true);
         for (PzIPoint& point : rings.points) {
           const double x = point.x, y = point.y;
           point = {static_cast<int32_t>(std::lround(x * 0.9397 - y * 0.342)),
                    static_cast<int32_t>(std::lround(x * 0.342 + y * 0.9397))};
         }
         return rings;
       }()},
      {"long flat edges", FlatZigzag(41, 30, 3)},
      {"long flat edges, closed by a slanted one", FlatZigzag(40, 30, 3)},
      {"twice round",
       [] {
         PzFillRings rings = DenseArea(Shape::kNoise, 500, 60, true);
         const PzFillRings second = DenseArea(Shape::kSquareWave, 500, 60, false);
         rings.points.insert(rings.points.end(), second.points.begin(), second.points.end());
         rings.counts = {static_cast<int>(rings.points.size())};
         return rings;
       }()},
      {"holes and overlaps",
       [] {
         PzFillRings rings = DenseArea(Shape::kNoise, 800, 70, false);
         AddRing(rings, {{10, 112}, {10, 118}, {50, 118}, {50, 112}});  // A hole.
         AddRing(rings, {{20, 40}, {40, 40}, {40, 60}, {20, 60}});      // No hole.
         AddRing(rings, {{5, 150}, {30, 90}, {60, 150}});               // Partly outside.
         return rings;
       }()},
  };
  for (const auto& [name, rings] : kCases) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(IsDense(rings));
    const std::vector<PzFillRings> pieces = Split(rings, 32);
    ASSERT_FALSE(pieces.empty());
    ExpectSameFill(rings, pieces);
  }
}

// Far taller than wide, as a figure stretched by a transform: the rows where the winding may change
// are found from the edges, and the fill is the same at and around each of them.
TEST(FillStrips, CoverTallDenseRingsExactly) {
  for (const int32_t lean : {0, 7, -30}) {
    SCOPED_TRACE(lean);
    PzFillRings rings = DenseArea(Shape::kNoise, 60, 10, true, lean);
    for (PzIPoint& point : rings.points) point.y *= 1 << 22;
    const std::vector<PzFillRings> pieces = Split(rings, 32);
    ASSERT_FALSE(pieces.empty());
    const auto [left, right] = std::ranges::minmax(rings.points, {}, &PzIPoint::x);
    std::vector<int32_t> rows;
    for (const PzIPoint point : rings.points) {
      for (const int32_t near : {-1, 0, 1 << 21}) rows.push_back(point.y + near);
    }
    std::vector<PzIPoint> at;
    for (int32_t x = left.x - 1; x <= right.x + 1; ++x) {
      for (const int32_t y : rows) at.push_back({x, y});
    }
    ExpectSameFillAt(rings, pieces, at);
  }
}

// Seconds, the fastest of three.
double SplitTime(const PzFillRings& rings) {
  double fastest = HUGE_VAL;
  for (int run = 0; run < 3; ++run) {
    const auto start = std::chrono::steady_clock::now();
    Split(rings, 32);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    fastest = std::min(fastest, taken.count());
  }
  return fastest;
}

// A face seen edge on, lying flat across `columns` and back, over a square as wide.
PzFillRings FlatFaceOverASquare(int corners, int32_t columns) {
  PzFillRings rings = Ring({{0, 0}, {0, columns}, {columns, columns}, {columns, 0}});
  std::vector<PzIPoint> face;
  for (int i = 0; i < corners; ++i) face.push_back({i % 2 ? columns : 0, i % 2});
  AddRing(rings, face);
  return rings;
}

// A fill's work follows the rows that its edges cross, and so does the covering's.
TEST(FillStrips, CoverLongFlatEdgesAsFastAsShortOnes) {
  constexpr int kCorners = 8000;
  const PzFillRings narrow_rings = FlatFaceOverASquare(kCorners, 100);
  ExpectSameFill(narrow_rings, Split(narrow_rings, 32));
  // The square alone.
  std::vector<PzFillRings> wide_pieces = Split(FlatFaceOverASquare(kCorners, 6000), 32);
  ASSERT_EQ(wide_pieces.size(), 1u);
  std::ranges::sort(wide_pieces[0].points, {}, [](PzIPoint p) { return std::pair(p.x, p.y); });
  EXPECT_EQ(wide_pieces[0].points,
            (std::vector<PzIPoint>{{0, 0}, {0, 6000}, {6000, 0}, {6000, 6000}}));
  const double narrow = SplitTime(narrow_rings);
  const double wide = SplitTime(FlatFaceOverASquare(kCorners, 6000));
  // Stepping through every column that each edge spans took fifty times as long.
  EXPECT_LT(wide, 4 * narrow) << wide << " s against " << narrow;
}

// A face seen edge on covers no point, however many its corners: nothing is left to fill.
TEST(FillStrips, LeaveNothingOfADenseRingWithoutArea) {
  std::vector<PzIPoint> points;
  for (int i = 0; i < 2000; ++i) points.push_back({398, i % 2 ? 118 : 434 + i % 3});
  const auto pieces = PzSplitIntoStrips(Ring(points), 32);
  ASSERT_TRUE(pieces);
  EXPECT_TRUE(pieces->empty());
}

TEST(FillStrips, LeaveFewEdgesAtAnyColumnOfADenseRing) {
  const struct {
    const char* name;
    PzFillRings rings;
  } kCases[] = {
      {"extremes by turns", DenseArea(Shape::kExtremesByTurns, 8000, 700, false)},
      {"stacked noise", DenseArea(Shape::kNoise, 8000, 700, true)},
      {"stacked steps", DenseArea(Shape::kSteps, 8000, 700, true)},
      {"leaning", DenseArea(Shape::kExtremesByTurns, 8000, 700, false, 3)},
  };
  for (const auto& [name, rings] : kCases) {
    SCOPED_TRACE(name);
    EXPECT_GT(MostEdgesAtAColumn({rings}), 10u);
    const std::vector<PzFillRings> pieces = Split(rings, 32);
    ASSERT_FALSE(pieces.empty());
    EXPECT_LE(MostEdgesAtAColumn(pieces), 8u);
    for (const PzFillRings& piece : pieces) EXPECT_LE(MostEdgesOnARow(piece), 32u);
  }
}

// Slivers a fraction of a point wide lie mostly between the grid points; whether one covers any is
// told exactly, as the winding of each point counts it, however many edges cross its rows.
TEST(FillStrips, TellWhetherRingsCoverAnyPoint) {
  std::mt19937 random(2909);
  const auto coordinate = [&](int most) {
    return std::uniform_int_distribution<int32_t>(-most, most)(random);
  };
  PzStripSplitter splitter;
  int covering = 0, between = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    // A thin triangle or quadrilateral, leaning any way, sometimes a second and a third ring over
    // or beside it, or turned back on itself.
    PzFillRings rings;
    for (int ring = 0; ring < 1 + trial % 3 / 2 + (trial % 4 == 3); ++ring) {
      const PzIPoint from{coordinate(6), coordinate(6)};
      // Some long, as the slivers of a turned plot are.
      const int most = trial % 30 == 0 ? 300 : 40;
      const PzIPoint along{coordinate(most), coordinate(most)};
      std::vector<PzIPoint> points{from, from + along,
                                   from + PzIPoint{coordinate(1), coordinate(1)}};
      if (trial % 5 == 0) points.push_back(from + along + PzIPoint{coordinate(2), coordinate(2)});
      if (trial % 7 == 0) std::swap(points[0], points[1]);
      AddRing(rings, points);
    }
    // Rings there and back along one line cover nothing, but cross the rows between their ends.
    for (int ring = 0; ring < (trial % 11 == 0 ? 12 : 0); ++ring) {
      const PzIPoint from{coordinate(6), coordinate(6)};
      AddRing(rings, {from, from + PzIPoint{coordinate(40), coordinate(40)}});
    }
    const auto [left, right] = std::ranges::minmax(rings.points, {}, &PzIPoint::x);
    const auto [top, bottom] = std::ranges::minmax(rings.points, {}, &PzIPoint::y);
    bool covered = false;
    for (int32_t y = top.y; y <= bottom.y; ++y) {
      for (int32_t x = left.x; x <= right.x; ++x) covered |= WindingAt(rings, {x, y}) != 0;
    }
    ++(covered ? covering : between);
    EXPECT_EQ(splitter.CoversAnyPoint(rings.points, rings.counts), covered) << trial;
  }
  EXPECT_GT(between, 100);
  EXPECT_GT(covering, 100);
  // A ring too tall to weigh is taken to cover a point, though this one has no area.
  const int32_t tall = static_cast<int32_t>(PzStripSplitter::kMostRowsWeighed) + 2;
  const PzFillRings sliver = Ring({{0, 0}, {2, tall}, {1, tall / 2}});
  EXPECT_TRUE(splitter.CoversAnyPoint(sliver.points, sliver.counts));
}

// The distance from a grid point to the nearest edge of the rings.
double DistanceToEdges(const PzFillRings& rings, PzIPoint at) {
  double nearest = HUGE_VAL;
  size_t first = 0;
  for (const int count : rings.counts) {
    for (int i = 0; i < count; ++i) {
      const PzIPoint from = rings.points[first + i];
      const PzIPoint to = rings.points[first + (i + 1) % count];
      const auto real = [](int32_t value) { return static_cast<double>(value); };
      const double dx = real(to.x) - from.x, dy = real(to.y) - from.y;
      const double share = std::clamp(
          ((real(at.x) - from.x) * dx + (real(at.y) - from.y) * dy) / (dx * dx + dy * dy), 0.0,
          1.0);
      nearest =
          std::min(nearest, std::hypot(from.x + share * dx - at.x, from.y + share * dy - at.y));
    }
    first += static_cast<size_t>(count);
  }
  return nearest;
}

TEST(FillStrips, CutRingsToABoxThatCoverTheSamePointsInside) {
  const PzIRect box{{-20, -10}, {30, 25}};
  std::mt19937 random(2918);
  const auto coordinate = [&](int most) {
    return std::uniform_int_distribution<int32_t>(-most, most)(random);
  };
  int inside = 0, near_a_moved_edge = 0;
  for (int trial = 0; trial < 300; ++trial) {
    // Rings of a few corners, some far beyond the box, some in it; turned either way, overlapping.
    PzFillRings rings;
    for (int ring = 0; ring < 1 + trial % 3; ++ring) {
      std::vector<PzIPoint> points;
      for (int corner = 0; corner < 3 + trial % 4; ++corner) {
        const int most = (trial + corner) % 3 == 0 ? 30 : 100'000;
        points.push_back({coordinate(most), coordinate(most)});
      }
      AddRing(rings, points);
    }
    const PzFillRings cut = PzCutToBox(rings, box);
    for (const PzIPoint point : cut.points) ASSERT_TRUE(box.Contains(point)) << trial;
    for (int32_t y = box.min.y + 1; y < box.max.y; ++y) {
      for (int32_t x = box.min.x + 1; x < box.max.x; ++x) {
        // An edge that leaves the box moves by up to half a pixel.
        if (DistanceToEdges(rings, {x, y}) < 1) {
          ++near_a_moved_edge;
          continue;
        }
        inside += WindingAt(rings, {x, y}) != 0;
        ASSERT_EQ(WindingAt(cut, {x, y}), WindingAt(rings, {x, y}))
            << trial << ": " << x << ", " << y;
      }
    }
  }
  EXPECT_GT(inside, 10'000);
  EXPECT_GT(near_a_moved_edge, 1'000);

  // Faces that share an edge move it alike, and leave no gap along it.
  const PzFillRings faces{
      {{-9000, -7000}, {25, 20}, {9000, -500}, {25, 20}, {-9000, -7000}, {-400, 8000}}, {3, 3}};
  const PzFillRings cut = PzCutToBox(faces, box);
  for (int32_t y = box.min.y + 1; y < box.max.y; ++y) {
    for (int32_t x = box.min.x + 1; x < box.max.x; ++x) {
      EXPECT_EQ(WindingAt(cut, {x, y}), WindingAt(faces, {x, y})) << x << ", " << y;
    }
  }
  // Rings beyond the box, or pressed onto its sides, cover nothing inside it.
  EXPECT_TRUE(PzCutToBox(Ring({{100, 100}, {900, 120}, {300, 800}}), box).counts.empty());
}

}  // namespace
}  // namespace pz
