#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
}  // namespace pz
