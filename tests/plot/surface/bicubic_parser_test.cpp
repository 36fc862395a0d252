/*
 * Checks how a grid of heights becomes a stream of quads, with or without cubic smoothing between
 * the data points. Most checks collect the quads into a vector and compare corners, edge kinds or
 * counts with values worked out by hand. Two means of walking less are checked against the full
 * walk: a predicate that rejects blocks of cells, and steps chosen from a projection to pixels.
 * The last test covers the choice of the grid's starting corner from the rotation.
 */
#include "plot/surface/bicubic_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "plot/surface/surface_data.h"
#include "support/foundation/printers.h"

namespace pz::test {
namespace {

// The sides differ in length, so that an exchange of x and z shows in the results; heights between
// -100 and 100 are inside.
constexpr PzFBox3 kBox{{0, -100, 0}, {60, 100, 120}};

// Index 12 of 5 by 5 values is the middle point (2, 2), which falls at x = 30 and z = 60 in the
// box.
PzBiCubicData Spike() {
  std::vector<float> values(25);
  values[12] = 1;
  return {{5, 5}, values};
}

std::vector<PzSurfaceQuad> Quads(const PzBiCubicParser& parser) {
  std::vector<PzSurfaceQuad> quads;
  parser.ForEachQuad([&](const PzSurfaceQuad& quad) { quads.push_back(quad); });
  return quads;
}

TEST(BiCubicParser, AnUnsmoothedCellHasExactlyTheGridsValues) {
  // Next to 1e8 a float cannot hold 0.1: interpolating as 1e8 + (0.1 - 1e8) would give 0. The
  // corners must therefore be the values themselves. They are also not cut to the box, whose top
  // is 100.
  const PzBiCubicData heights({2, 2}, {1e8f, 0.1f, 3, 4});
  const auto quads = Quads({heights, PzBiCubicData({2, 2}, {5, 6, 7, 8}), kBox, {}, kAlongI});
  ASSERT_EQ(quads.size(), 1u);
  // Corners come as (i, j) = (0, 0), (0, 1), (1, 0), (1, 1). Both directions start at the box's
  // maximum, so i = 0 is x = 60 and j = 0 is z = 120.
  EXPECT_EQ(quads[0].corners,
            (std::array<PzFPoint3, 4>{{{60, 1e8f, 120}, {60, 0.1f, 0}, {0, 3, 120}, {0, 4, 0}}}));
  EXPECT_EQ(quads[0].second_values, (std::array<float, 4>{5, 6, 7, 8}));
  EXPECT_TRUE(quads[0].is_last[kAlongI] && quads[0].is_last[kAlongJ]);
  // The second grid has 5 by 5 values against 2 by 2 heights, so the second value falls back to
  // the height, 4.
  EXPECT_EQ(Quads({heights, Spike(), kBox, {}, kAlongI})[0].second_values[3], 4)
      << "a second grid of another size is not walked";
}

TEST(BiCubicParser, WalksCellByCellAndSaysWhereEachEdgeLies) {
  const PzBiCubicData flat({3, 3}, std::vector<float>(9, 7));
  for (const GridDirection fastest : kGridDirections) {
    // Two cells of two steps each way make 4 by 4 = 16 quads.
    const auto quads = Quads({flat, {}, kBox, {2, 2}, fastest});
    ASSERT_EQ(quads.size(), 16u);
    std::string fast, slow;
    for (const PzSurfaceQuad& quad : quads) {
      const auto letter = [&](GridDirection d) {
        // By the expected strings, b is an edge on the grid's border, d one on a data line between
        // cells, and i one between the steps of a cell. A capital marks the last quad in that
        // direction.
        return (quad.is_last[d] ? "BDI" : "bdi")[static_cast<int>(quad.leading_edge[d])];
      };
      fast += letter(fastest);
      slow += letter(Across(fastest));
      for (const PzFPoint3& corner : quad.corners) EXPECT_FLOAT_EQ(corner.y, 7);
    }
    // The first four letters are one cell: two fast steps, then the same two at the next slow
    // step. The walk finishes a cell before it goes on to the next one in the fast direction.
    EXPECT_EQ(fast, "bibidIdIbibidIdI");
    EXPECT_EQ(slow, "bbiibbiiddIIddII");
  }
}

TEST(BiCubicParser, SmoothingLowersASpikeToTwoThirdsInEachDirection) {
  // Cubic B-spline weights at a data point are 1/6, 4/6 and 1/6, so a lone 1 drops to 2/3, and to
  // 4/9 when both directions are smoothed. The number of steps does not matter; 0 leaves a
  // direction as it is.
  const struct {
    PzByDirection<int> smoothing;
    float peak;
  } kCases[] = {{{0, 0}, 1}, {{4, 0}, 2.f / 3}, {{0, 3}, 2.f / 3}, {{32, 5}, 4.f / 9}};
  for (const auto& [smoothing, peak] : kCases) {
    PzFPoint3 top;
    for (const PzSurfaceQuad& quad : Quads({Spike(), {}, kBox, smoothing, kAlongJ})) {
      if (quad.corners[0].y > top.y) top = quad.corners[0];
    }
    EXPECT_NEAR(top.y, peak, 1e-5);
    EXPECT_EQ(std::pair(top.x, top.z), std::pair(30.f, 60.f));
  }
}

TEST(BiCubicParser, LeavesOutTheBlocksOfCellsThatMayShowNothingAndKeepsTheOrderOfTheRest) {
  // 40 by 50 cells of heights that rise along both directions.
  std::vector<float> values;
  for (int i = 0; i < 41; ++i) {
    for (int j = 0; j < 51; ++j) values.push_back(static_cast<float>(i - j));
  }
  // A cell is 60 / 40 = 1.5 by 120 / 50 = 2.4. Without smoothing, the box from 20 to 23 and 86 to
  // 88 meets 3 by 2 cells of the 2000.
  const PzBiCubicData heights({41, 51}, values);
  // A box of space that holds a few cells well inside the grid, off its middle.
  const PzFBox3 shown{{20, -1000, 86}, {23, 1000, 88}};
  // Heights are ignored, and boxes that merely touch count as meeting, so a cell on the border
  // must be kept.
  const auto meets = [](const PzFBox3& a, const PzFBox3& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z;
  };
  const auto inside_shown = [&](const PzSurfaceQuad& quad) {
    PzFBox3 around{quad.corners[0], quad.corners[0]};
    for (const PzFPoint3& corner : quad.corners) {
      around.min = {std::min(around.min.x, corner.x), 0, std::min(around.min.z, corner.z)};
      around.max = {std::max(around.max.x, corner.x), 0, std::max(around.max.z, corner.z)};
    }
    return meets(around, shown);
  };
  for (const GridDirection fastest : kGridDirections) {
    for (const PzByDirection<int> smoothing : {PzByDirection<int>{}, PzByDirection<int>{3, 2}}) {
      const PzBiCubicParser parser(heights, {}, kBox, smoothing, fastest);
      std::vector<PzSurfaceQuad> all, some;
      parser.ForEachQuad([&](const PzSurfaceQuad& quad) { all.push_back(quad); });
      int asked = 0;
      parser.ForEachQuad([&](const PzSurfaceQuad& quad) { some.push_back(quad); }, {},
                         [&](const PzFBox3& block) {
                           ++asked;
                           EXPECT_LE(block.min.x, block.max.x);
                           EXPECT_LE(block.min.z, block.max.z);
                           // A block is given the box's whole range of heights, so a predicate may
                           // rule it out by height only where the entire box fails.
                           EXPECT_EQ(block.min.y, kBox.min.y);
                           EXPECT_EQ(block.max.y, kBox.max.y);
                           return meets(block, shown);
                         });
      // The cells walked are some of the whole walk's, in its order, and every one that meets the
      // box is among them.
      const auto same = [](const PzSurfaceQuad& quad) {
        return [&quad](const PzSurfaceQuad& other) { return other.corners == quad.corners; };
      };
      auto next = all.begin();
      for (const PzSurfaceQuad& quad : some) {
        // The search goes on from the last match and never back, so it fails if a quad is new,
        // repeated or out of order.
        next = std::find_if(next, all.end(), same(quad));
        ASSERT_NE(next, all.end()) << "the order of the walk changed";
        ++next;
      }
      int met = 0;
      for (const PzSurfaceQuad& quad : all) {
        if (!inside_shown(quad)) continue;
        ++met;
        EXPECT_TRUE(std::ranges::any_of(some, same(quad)))
            << "a cell that meets the box is left out";
      }
      EXPECT_GT(met, 0);
      EXPECT_LT(some.size() * 4, all.size()) << some.size() << " of " << all.size();
      // Fewer than 20 questions for at least 2000 quads show that whole blocks are asked about,
      // not single cells.
      EXPECT_LT(asked, 20) << "each block is asked once";
    }
  }
}

TEST(BiCubicParser, AMeshLineLiesOnTheSurfaceAndInsideTheBox) {
  const PzBiCubicData heights({3, 4}, {0, 10, 40, 20, 5, 900, 15, 60, -20, 30, 0, 10});
  const PzBiCubicParser parser(heights, {}, kBox, {2, 3}, kAlongJ);
  for (const GridDirection direction : kGridDirections) {
    const std::vector<PzFPoint3> line = parser.BuildLine(direction, 1, 1);
    // Three cells of 3 steps along j have 10 points, and two cells of 2 steps along i have 5.
    ASSERT_EQ(line.size(), direction == kAlongJ ? 10u : 5u);
    size_t found = 0;
    for (const PzSurfaceQuad& quad : Quads(parser)) {
      for (const PzFPoint3& point : line) {
        if (point.x != quad.corners[0].x || point.z != quad.corners[0].z) continue;
        // The height of 900 makes the smoothed surface rise above the box. Quads keep that height,
        // whereas a mesh line is cut at 100.
        EXPECT_NEAR(point.y, std::min(quad.corners[0].y, 100.f), 1e-3);
        ++found;
      }
    }
    // The line's last point is at the far end of the grid and so is no quad's leading corner,
    // which is the only one compared.
    EXPECT_EQ(found, line.size() - 1);
  }
}

TEST(BiCubicParser, OnPixelsACellKeepsTheStepsThatTheyShowAndWhereItsCurvesTurn) {
  // Along i, peaks and troughs between two points of one value, and rises that do not turn.
  std::vector<float> values;
  for (const float value : {0, 100, 100, 0, 0, 100, 100, 0}) values.insert(values.end(), 2, value);
  const PzBiCubicParser parser({{8, 2}, values}, {}, kBox, {16, 0}, kAlongI);
  const float cell = kBox.Size().x / 7;
  // Seven cells of at most 16 steps: four rise or fall and three turn, which gives 4 * 4 + 3 * 8 =
  // 40 in the third case. With no height, only width counts: 20 pixels keep all 16 steps and 3.5
  // pixels keep 4. A tenth of a pixel in height leaves one step to a cell.
  const struct {
    float cell_pixels, pixels_per_height;
    size_t quads;
  } kCases[] = {
      {100, 1, 7 * 16},
      {20, 0, 7 * 16},
      // Half a pixel wide and a hundred high: four steps to each rise, eight to each turn.
      {0.5f, 1, 4 * 4 + 3 * 8},
      {0.5f, 0.001f, 7},
      {3.5f, 0, 7 * 4}};
  const std::vector<PzSurfaceQuad> every = Quads(parser);
  const auto top = [](const std::vector<PzSurfaceQuad>& quads) {
    return std::ranges::max(quads, {}, [](const PzSurfaceQuad& quad) { return quad.corners[0].y; })
        .corners[0]
        .y;
  };
  for (const auto& [cell_pixels, pixels_per_height, quads] : kCases) {
    const PzCellSteps steps = parser.FollowPixels([&](PzFPoint3 point) {
      return PzFPoint{point.x * cell_pixels / cell, point.y * pixels_per_height};
    });
    std::vector<PzSurfaceQuad> kept;
    parser.ForEachQuad([&](const PzSurfaceQuad& quad) { kept.push_back(quad); }, steps);
    EXPECT_EQ(kept.size(), quads) << cell_pixels << " " << pixels_per_height;
    if (pixels_per_height < 1) continue;
    // Halfway between the two points of 100 the spline weights are 1/48, 23/48, 23/48 and 1/48,
    // with 0 at the outer points: 100 * 46 / 48 = 95.83. At the points themselves it is only
    // 83.33.
    EXPECT_NEAR(top(kept), 95.83f, 0.01f) << "the overshoot between the two points of 100 stays";
    EXPECT_EQ(top(kept), top(every));
    for (const PzSurfaceQuad& quad : kept) {
      EXPECT_TRUE(std::ranges::any_of(every, [&](const PzSurfaceQuad& other) {
        return other.corners[0] == quad.corners[0];
      })) << "each kept corner is a corner of the steps asked for";
    }
  }
}

// A rise that does not turn, across a cell of a few pixels and hundreds of pixels high: the steps
// left out lie within a pixel of the lines between those kept.
TEST(BiCubicParser, OnPixelsTheStepsLeftOutOfARiseLieWithinAPixelOfItsLine) {
  std::vector<float> values;
  for (const float value : {0, 0, 100, 100, 0, 0, 100, 100}) values.insert(values.end(), 2, value);
  const PzBiCubicParser parser({{8, 2}, values}, {}, kBox, {16, 0}, kAlongI);
  const float cell = kBox.Size().x / 7;
  for (const float cell_pixels : {2.f, 3.5f, 6.f}) {
    constexpr float kPixelsPerHeight = 5;
    const PzCellSteps steps = parser.FollowPixels([&](PzFPoint3 point) {
      return PzFPoint{point.x * cell_pixels / cell, point.y * kPixelsPerHeight};
    });
    std::vector<PzSurfaceQuad> kept;
    parser.ForEachQuad([&](const PzSurfaceQuad& quad) { kept.push_back(quad); }, steps);
    float worst = 0;
    for (const PzSurfaceQuad& quad : Quads(parser)) {
      const PzFPoint3 point = quad.corners[0];
      for (const PzSurfaceQuad& line : kept) {
        const PzFPoint3 a = line.corners[0], b = line.corners[2];
        // Each kept quad runs from corner 0 to corner 2 along i, on one z. The full walk's points
        // on that z are compared with the straight line between the two, and the gap is turned
        // into pixels.
        if (a.z != point.z) continue;
        const auto [from, to] = std::minmax(a.x, b.x);
        // A line without width would divide by zero in the share below.
        if (point.x < from || point.x > to || from == to) continue;
        const float share = (point.x - a.x) / (b.x - a.x);
        const float y = a.y + share * (b.y - a.y);
        worst = std::max(worst, std::abs(y - point.y) * kPixelsPerHeight);
      }
    }
    EXPECT_LE(worst, 1.f) << cell_pixels << " pixels to a cell";
  }
}

TEST(SurfaceData, StartsAtTheFarthestCorner) {
  // The data cover columns 0 to 4 and rows 2 to 4. Each quarter turn picks another corner and
  // exchanges the directions, hence sizes of 3 by 5 and 5 by 3 in turn. A quarter includes its
  // lower end: 90 already belongs to the second, 359.9 still to the fourth, while 360 acts as 0
  // and -90 as 270.
  const struct {
    float rotation;
    PzByDirection<int> size;
    PzIPoint first, next_along_i;
  } kCases[] = {{30, {3, 5}, {0, 4}, {0, 3}},  {90, {5, 3}, {4, 4}, {3, 4}},
                {269, {3, 5}, {4, 2}, {4, 3}}, {359.9f, {5, 3}, {0, 2}, {1, 2}},
                {360, {3, 5}, {0, 4}, {0, 3}}, {-90, {5, 3}, {0, 2}, {1, 2}}};
  for (const auto& [rotation, size, first, next] : kCases) {
    const PzSurfaceData data({{0, 2}, {4, 4}}, rotation);
    EXPECT_EQ(std::tuple(data.Size(), data.CellAt(0, 0), data.CellAt(1, 0)),
              std::tuple(size, first, next))
        << rotation;
  }
}

}  // namespace
}  // namespace pz::test
