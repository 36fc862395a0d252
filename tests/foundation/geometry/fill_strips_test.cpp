#include "foundation/geometry/fill_strips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace pz {
namespace {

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
      // The crossing lies at or left of `at` when (at - top) is not right of the edge.
      const int64_t side =
          int64_t{at.x - top.x} * (bottom.y - top.y) - int64_t{bottom.x - top.x} * (at.y - top.y);
      if (side >= 0) winding += from.y < to.y ? 1 : -1;
    }
    first += static_cast<size_t>(count);
  }
  return winding;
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

void ExpectSameFill(const PzFillRings& rings, const std::vector<PzFillRings>& strips) {
  int32_t left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
  for (const auto [x, y] : rings.points) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  int filled = 0;
  for (int32_t y = top - 1; y <= bottom + 1; ++y) {
    for (int32_t x = left - 1; x <= right + 1; ++x) {
      const bool inside = WindingAt(rings, {x, y}) != 0;
      filled += inside;
      const int covering =
          static_cast<int>(std::ranges::count_if(strips, [&](const PzFillRings& strip) {
            return WindingAt(strip, {x, y}) != 0;
          }));
      ASSERT_EQ(covering, inside ? 1 : 0) << "at " << x << ", " << y;
    }
  }
  EXPECT_GT(filled, 0);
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
    const std::vector<PzFillRings> strips = PzSplitIntoStrips(rings, 8);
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
  const std::vector<PzFillRings> strips = PzSplitIntoStrips(rings, 8);
  ASSERT_GT(strips.size(), 1u);
  ExpectSameFill(rings, strips);
}

TEST(FillStrips, LeaveFewEdgesOnAnyRowOfAStrip) {
  const PzFillRings area = JaggedArea(2000, false, true, 7);
  EXPECT_GT(MostEdgesOnARow(area), 1000u);
  const std::vector<PzFillRings> strips = PzSplitIntoStrips(area, 32);
  ASSERT_FALSE(strips.empty());
  size_t most = 0;
  for (const PzFillRings& strip : strips) most = std::max(most, MostEdgesOnARow(strip));
  EXPECT_LE(most, 80u);
}

TEST(FillStrips, AreNoneWhereNoUprightLineIsFree) {
  EXPECT_TRUE(PzSplitIntoStrips(Ring({{0, 0}, {100, 10}, {0, 20}}), 1).empty());
  // Each corner's column is crossed by the long slanted edge back to the start.
  std::vector<PzIPoint> zigzag;
  for (int i = 0; i <= 50; ++i) zigzag.push_back({2 * i, i % 2 * 10});
  zigzag.push_back({101, 30});
  EXPECT_TRUE(PzSplitIntoStrips(Ring(zigzag), 4).empty());
  EXPECT_TRUE(PzSplitIntoStrips({}, 4).empty());
}

}  // namespace
}  // namespace pz
