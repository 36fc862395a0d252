#include <malloc.h>

#include "support/hosted_chart.h"

namespace pz::test {
namespace {

// Of the C runtime's heap, which the library shares with its host.
int CountHeapBlocks() {
  int count = 0;
  for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;) count += block._useflag == _USEDENTRY;
  return count;
}

// Wine does not count them, but knows an object by the low word of its handle.
int CountGdiObjects() {
  int count = 0;
  for (uintptr_t index = 1; index <= UINT16_MAX; ++index) {
    count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
  }
  return count;
}

void MakeAndDelete(int charts) {
  for (int i = 0; i < charts; ++i) {
    PzChHandle chart = 0;
    ASSERT_EQ(PzChNew(&chart, nullptr), PZCH_OK);
    PzChSetChartType(chart, static_cast<int16_t>(i % PZCH_TYPE_COUNT));
    if (i < PZCH_TYPE_COUNT) PictureOf(chart);
    ASSERT_EQ(PzChDelete(chart), PZCH_OK);
  }
  const HostedChart shown;
  PzChSetDrawMode(shown, PZCH_DRAW_BUFFERED);
  shown.ScreenPixels();
}

TEST(Charts, LeaveNoMemoryOrGdiObjectBehind) {
  MakeAndDelete(PZCH_TYPE_COUNT);  // What the library keeps for all charts is made now.
  const int blocks = CountHeapBlocks();
  const int objects = CountGdiObjects();
  MakeAndDelete(1000);
  EXPECT_EQ(CountHeapBlocks(), blocks);
  EXPECT_EQ(CountGdiObjects(), objects);

  const std::vector<char> block(1);
  const HostBitmap bitmap(1, 1);
  EXPECT_GT(CountHeapBlocks(), blocks);
  EXPECT_GT(CountGdiObjects(), objects);
}

}  // namespace
}  // namespace pz::test
