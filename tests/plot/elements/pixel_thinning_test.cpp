/*
 * Checks that thinning a curve to pixels drops vertices without changing what is seen. The first
 * test compares the kept vertices with lists written out by hand. The second draws a sharp peak
 * whole and thinned with the same pen on two canvases and compares their ink, allowing a shift of
 * one pixel. Vertices go in as pixels already, since Thinned passes a mapping that returns its
 * argument.
 */
#include "plot/elements/pixel_thinning.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/surface/dash_walker.h"
#include "support/foundation/printers.h"
#include "support/graphics/canvas.h"

namespace pz::test {
namespace {

using Points = std::vector<PzFPoint>;

PzPolygon CurveOf(const Points& points) {
  PzPolygon curve;
  for (const PzFPoint point : points) curve.AppendVertex({point, /*has_edge=*/false});
  return curve;
}

Points Thinned(const Points& points, float pen_reach = 0) {
  Points kept;
  for (const PzPolygonVertex& vertex : ThinToPixels(
           CurveOf(points), [](PzFPoint at) { return at; }, pen_reach)) {
    kept.push_back(vertex);
  }
  return kept;
}

// How many inked pixels of `a` lie farther than one pixel from every inked pixel of `b`.
int InkedBeyondAPixel(const Canvas& a, const Canvas& b, PzIPoint size) {
  // Coordinates outside the canvas count as not inked, so the search around a pixel at the edge
  // reads nothing out of bounds.
  const auto inked = [&](const Canvas& canvas, int x, int y) {
    return x >= 0 && y >= 0 && x < size.x && y < size.y && canvas.Pixel(x, y) != kWhite;
  };
  int count = 0;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (!inked(a, x, y)) continue;
      bool near = false;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) near = near || inked(b, x + dx, y + dy);
      }
      count += !near;
    }
  }
  return count;
}

Points Straight(PzFPoint from, PzFPoint step, int count) {
  Points points;
  // Multiplied from the start instead of summed, so no rounding error builds up: 41 points with a
  // step of {0.25, 0.75} end at exactly {10, 30}.
  for (int k = 0; k < count; ++k) points.push_back(from + step * static_cast<float>(k));
  return points;
}

TEST(PixelThinning, KeepsTheEndsTurnsAndExtremesOfACurve) {
  // Half the tolerance to either side keeps the jitter within it, so only the ends remain.
  const float off = kThinningTolerance / 2;
  const struct {
    const char* name;
    Points curve, kept;
  } kCases[] = {
      {"straight", Straight({0, 0}, {0.25f, 0.75f}, 41), {{0, 0}, {10, 30}}},
      {"jitter within the tolerance",
       {{0, 0}, {1, off}, {2, -off}, {3, off}, {4, 0}},
       {{0, 0}, {4, 0}}},
      {"out and back along one line",
       {{0, 0}, {0, 5}, {0, 10}, {0, 7}, {0, 5}},
       {{0, 0}, {0, 10}, {0, 5}}},
      {"a corner", {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}}, {{0, 0}, {10, 0}, {10, 10}}},
      {"an overshoot of a pixel",
       {{0, 0}, {0.2f, 4}, {0.4f, 1}, {0.6f, 0}},
       {{0, 0}, {0.2f, 4}, {0.6f, 0}}},
      {"one vertex", {{3, 4}}, {{3, 4}}},
      {"none", {}, {}},
  };
  for (const auto& [name, curve, kept] : kCases) EXPECT_EQ(Thinned(curve), kept) << name;
}

// The peak of a smoothed series of noise, in pixels: a mitre joins its steepest segments at the
// top, where a pen as wide as the series' own joins the lines of a thinned curve with a bevel.
TEST(PixelThinning, KeepsTheTipThatAMitredPenDrawsAtASharpTurn) {
  const Points peak = {{11.07f, 24.05f}, {11.18f, 22.69f}, {11.40f, 20.34f}, {11.62f, 18.46f},
                       {11.84f, 17.04f}, {12.39f, 15.57f}, {12.94f, 17.04f}, {13.15f, 18.46f},
                       {13.37f, 20.34f}, {13.59f, 22.69f}, {13.70f, 24.05f}};
  const PzIPoint size{24, 30};
  for (const PenJoin join : {PenJoin::kMiter, PenJoin::kBevel}) {
    PzPen pen(PenStyle::kSolid, kBlack, 8 / 3.f);
    pen.join = join;
    pen.cap = PenCap::kSquare;
    // The thinning is told how far the ink reaches from the line: half the pen's width, here 4/3
    // of a pixel.
    const Points thinned = Thinned(peak, pen.width / 2);
    // If nothing were dropped, both canvases would show the same curve and the comparison below
    // would prove nothing.
    EXPECT_LT(thinned.size(), peak.size());
    Canvas whole(size.x, size.y), thin(size.x, size.y);
    const PzDashWalker walker(pen);
    for (const auto& [line, canvas] : {std::pair{&peak, &whole}, std::pair{&thinned, &thin}}) {
      PzPolygonList lines;
      lines.SetParts({CurveOf(*line)});
      ASSERT_TRUE(walker.Draw(lines, /*closed=*/false, canvas->surface));
    }
    // The count looks one way only, so it is taken twice: first for ink that the thinning lost,
    // then for ink that it added.
    EXPECT_EQ(InkedBeyondAPixel(whole, thin, size), 0) << static_cast<int>(join);
    EXPECT_EQ(InkedBeyondAPixel(thin, whole, size), 0) << static_cast<int>(join);
  }
}

}  // namespace
}  // namespace pz::test
