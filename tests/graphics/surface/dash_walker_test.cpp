#include "graphics/surface/dash_walker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "support/graphics/scene.h"

namespace pz::test {
namespace {

PzPolygonList LineOf(std::initializer_list<PzFPoint> points) {
  return PzPolygonList::FromPointList(points);
}

PzPen PenOf(PenStyle style, float width, PenJoin join = {}, PenCap cap = {}) {
  PzPen pen(style, kBlack, width);
  pen.join = join;
  pen.cap = cap;
  return pen;
}

TEST(DashWalker, InksThePatternOfThePen) {
  using enum PenStyle;
  const struct {
    PzPen pen;
    std::string ink;  // One place for each half width.
  } kCases[] = {
      {PenOf(kSolid, 20), ".####################."},
      {PenOf(kSolid, 20, {}, PenCap::kSquare), "######################"},
      {PenOf(kDash, 20), ".######..######..####."},
      {PenOf(kDash, 20, {}, PenCap::kRound), "######..######..######"},
      {PenOf(kDashDot, 20), ".######..##..######..."},
      {PenOf(kDashDit, 20), ".######..##..######..."},
      {PenOf(kDit, 20), ".##..##..##..##..##..."},
      {PenOf(kDashDotDot, 20), ".######..##..##..####."},
      {PenOf(kDash, 0.001f), ".####################."},
      {PenOf(kDot, -20), ".####################."},
      {PenOf(kDash, NAN), ".####################."},
      {PenOf(PenStyle{10}, 20), "......................"},
  };
  for (const auto& [pen, expected] : kCases) {
    const PzPolygonList shapes =
        PzDashWalker(pen).Collect(LineOf({{0, 0}, {35, 0}, {200, 0}}), false);
    std::string ink;
    for (float x = -5; x < 210; x += 10) ink += shapes.Contains({x, 0.25}) ? '#' : '.';
    EXPECT_EQ(ink, expected) << static_cast<int>(pen.style) << " at " << pen.width;
  }
}

TEST(DashWalker, JoinsSegmentsIntoOneOutline) {
  // How far the outer corner of a right angle reaches on its diagonal, for a half width of 100.
  const std::pair<PenJoin, float> kCases[] = {
      {PenJoin::kMiter, 100}, {PenJoin::kRound, 70}, {PenJoin::kBevel, 50}, {PenJoin{9}, 0}};
  for (const auto& [join, reach] : kCases) {
    for (const float turn : {-1, 1}) {
      const PzPolygonList shapes =
          PzDashWalker(PenOf(PenStyle::kSolid, 200, join))
              .Collect(LineOf({{-900, 0}, {0, 0}, {0, -900 * turn}}), false);
      EXPECT_EQ(shapes.PartCount(), 1u);
      EXPECT_TRUE(shapes.Contains({reach - 3, (reach - 3) * turn})) << reach;
      EXPECT_FALSE(shapes.Contains({reach + 3, (reach + 3) * turn})) << reach;
    }
  }
  const PzPolygonList hairpin = PzDashWalker(PenOf(PenStyle::kSolid, 200))
                                    .Collect(LineOf({{-900, 0}, {0, 0}, {-900, 90}}), false);
  EXPECT_LT(hairpin.First().Bounds().max.x, 20);
}

TEST(DashWalker, DrawsAroundAClosedFigureAndStopsAtAFailure) {
  const PzPolygonList square = LineOf({{0, 0}, {0, 400}, {400, 400}, {400, 0}, {0, 0}});
  Scene scene;
  EXPECT_TRUE(PzDashWalker(PenOf(PenStyle::kSolid, 40)).Draw(square, true, scene.target));
  EXPECT_TRUE(scene.BrushAt({-15, -15}).IsVisible());
  EXPECT_FALSE(scene.BrushAt({200, 200}).IsVisible());

  RecordingSurface dots;
  EXPECT_TRUE(PzDashWalker(PenOf(PenStyle::kDot, 40)).Draw(square, true, dots));
  EXPECT_EQ(dots.All(Shape::kEllipse).size(), 1600 / 80 + 1u);

  RecordingSurface failing;
  failing.fail = true;
  EXPECT_FALSE(PzDashWalker(PenOf(PenStyle::kDashDot, 40)).Draw(square, true, failing));
  EXPECT_EQ(failing.drawn.size(), 1u);
}

// On a device of pixels, a round dash comes whole, with no more corners than its pixels show, and
// covers what it covers elsewhere; a metafile keeps every piece and corner.
TEST(DashWalker, DrawsRoundDashesAsFinelyAsTheDeviceShows) {
  const PzPen pen = PenOf(PenStyle::kDash, 40, {}, PenCap::kRound);
  const PzPolygonList line = LineOf({{0, 0}, {400, 0}});
  const struct {
    std::optional<float> pixels_per_unit;
    size_t polygons;
    size_t most_corners;
  } kCases[] = {{std::nullopt, 3 * 3, 16}, {1.f / 15, 3, 8}, {10, 3, 32}};
  for (const auto& [pixels_per_unit, polygons, most_corners] : kCases) {
    RecordingSurface surface;
    surface.pixels_per_unit = pixels_per_unit;
    EXPECT_TRUE(PzDashWalker(pen).Draw(line, false, surface));
    const std::vector<Drawn> drawn = surface.All(Shape::kPolygon);
    EXPECT_EQ(drawn.size(), polygons) << pixels_per_unit.value_or(0);
    for (const Drawn& piece : drawn) {
      EXPECT_LE(piece.points.size(), most_corners);
      EXPECT_GE(piece.points.size(), 4u);
    }
    // Dashes and gaps of 80, with a cap of 20 at each end: ink from -20 to 100, 140 to 260, 300...
    for (const auto& [x, inked] : {std::pair{-15.f, true},
                                   {50.f, true},
                                   {120.f, false},
                                   {200.f, true},
                                   {280.f, false},
                                   {415.f, true}}) {
      bool covered = false;
      for (const Drawn& piece : drawn) {
        PzPolygon outline;
        for (const PzFPoint point : piece.points) outline.push_back(point);
        covered |= outline.Contains({x, 0.5});
      }
      EXPECT_EQ(covered, inked) << x << " at " << pixels_per_unit.value_or(0);
    }
  }
}

TEST(DashWalker, EndsOnALineOfAnyLength) {
  RecordingSurface surface;
  const PzPolygonList line = LineOf({{0, 0}, {NAN, 0}, {1e30f, 0}, {INFINITY, 5}});
  EXPECT_TRUE(PzDashWalker(PenOf(PenStyle::kDash, 40)).Draw(line, false, surface));
  EXPECT_EQ(surface.drawn.size(), 1u);
}

// Gaps in the data cut a line into pieces, which are no shorter together than the whole line.
TEST(DashWalker, DrawsSolidLinesTooLongTogetherToDash) {
  const struct {
    int pieces;
    size_t drawn;
  } kCases[] = {{1, 32'500}, {2, 2}};
  for (const auto& [pieces, drawn] : kCases) {
    // 130,000 widths each.
    PzPolygonList lines;
    for (int piece = 0; piece < pieces; ++piece) {
      lines.StartPart(PzFPoint{0, piece * 100.f});
      lines.Add(PzFPoint{5.2e6f, piece * 100.f});
    }
    RecordingSurface surface;
    EXPECT_TRUE(PzDashWalker(PenOf(PenStyle::kDash, 40)).Draw(lines, false, surface));
    EXPECT_EQ(surface.drawn.size(), drawn) << pieces;
  }
}

TEST(DashWalker, LosesNothingOfADenseLineInMerging) {
  for (const int noise : {2, 60, 2000}) {
    for (const PenJoin join : {PenJoin::kMiter, PenJoin::kRound, PenJoin::kBevel}) {
      std::minstd_rand random(noise);
      PzPolygonList line;
      for (int i = 0; i < 1000; ++i) {
        line.Add(PzFPoint{i * 6.f, 900 * std::sin(i / 50.f) + random() % noise});
      }
      const PzPolygonList shapes =
          PzDashWalker(PenOf(PenStyle::kSolid, 40, join)).Collect(line, false);
      EXPECT_LT(shapes.PartCount(), 20u) << noise;
      int lost = 0;
      for (size_t i = 1; i < 1000; i += 3) {
        const PzFPoint middle = (line.First()[i - 1] + line.First()[i]) * 0.5;
        bool inked = false;
        for (const PzPolygon& shape : shapes) inked |= shape.Contains(middle);
        lost += !inked;
      }
      EXPECT_EQ(lost, 0) << noise << " with join " << static_cast<int>(join);
    }
  }
}

// The batches that a long line is merged in overlap where they meet: the edges of each outline
// that lie inside an earlier one are marked, so that no seam shows, and the others are not. An edge
// along an earlier outline may be either.
TEST(DashWalker, MarksTheEdgesOfEachOutlineThatLieInsideAnEarlierOne) {
  for (const int noise : {2, 60}) {
    std::minstd_rand random(noise);
    PzPolygonList line;
    for (int i = 0; i < 1000; ++i) {
      line.Add(PzFPoint{i * 6.f, 900 * std::sin(i / 50.f) + random() % noise});
    }
    const PzPolygonList shapes =
        PzDashWalker(PenOf(PenStyle::kSolid, 40)).Collect(line, false, 0.f);
    ASSERT_GT(shapes.PartCount(), 1u);
    std::vector<const PzPolygon*> drawn;
    // How many of the points around the middle of an edge lie inside an earlier outline.
    const auto inside_around = [&](PzFPoint middle) {
      int inside = 0;
      for (const PzFPoint step : {PzFPoint{0.01f, 0}, {-0.01f, 0}, {0, 0.01f}, {0, -0.01f}}) {
        inside += std::ranges::any_of(
            drawn, [&](const PzPolygon* earlier) { return earlier->Contains(middle + step); });
      }
      return inside;
    };
    int seams = 0, wrongly_inner = 0;
    for (const PzPolygon& shape : shapes) {
      for (size_t i = 0; i < shape.size(); ++i) {
        const int inside = inside_around((shape[i] + shape[(i + 1) % shape.size()]) * 0.5);
        seams += inside == 4 && !shape[i].inner;
        wrongly_inner += inside == 0 && shape[i].inner;
      }
      drawn.push_back(&shape);
    }
    EXPECT_EQ(seams, 0) << noise;
    EXPECT_EQ(wrongly_inner, 0) << noise;
  }
}

}  // namespace
}  // namespace pz::test
