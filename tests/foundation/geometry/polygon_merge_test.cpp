#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pz
