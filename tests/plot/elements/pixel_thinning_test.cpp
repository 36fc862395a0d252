#include "plot/elements/pixel_thinning.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/foundation/printers.h"

namespace pz::test {
namespace {

using Points = std::vector<PzFPoint>;

Points Thinned(const Points& points) {
  PzPolygon curve;
  for (const PzFPoint point : points) curve.AppendVertex({point, /*has_edge=*/false});
  Points kept;
  for (const PzPolygonVertex& vertex : ThinToPixels(curve, [](PzFPoint at) { return at; })) {
    kept.push_back(vertex);
  }
  return kept;
}

Points Straight(PzFPoint from, PzFPoint step, int count) {
  Points points;
  for (int k = 0; k < count; ++k) points.push_back(from + step * static_cast<float>(k));
  return points;
}

TEST(PixelThinning, KeepsTheEndsTurnsAndExtremesOfACurve) {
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

}  // namespace
}  // namespace pz::test
