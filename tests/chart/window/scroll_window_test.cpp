/*
 * Drives a scroll window by calling its WindowProc directly, then checks the position it reaches.
 * Positions are whole multiples of a scroll unit, which explains results that overshoot slightly.
 */
#include "chart/window/scroll_window.h"

#include <gtest/gtest.h>

#include "graphics/gdi/pane_mapper.h"
#include "support/foundation/printers.h"

namespace pz {
namespace {

constexpr ScrollAxis kAcross = &PzIPoint::x;

// A view of 1000 by 500 with a band of 100 at the left.
PzRef<PzScrollWindow> ViewOf(int32_t content_width) {
  auto window = MakeRef<PzScrollWindow>();
  window->WindowProc(WM_SIZE, 0, MAKELPARAM(1000, 500));
  window->SetContentSize({content_width, 400}, {{100, 0}, {}});
  return window;
}

// The thumb counts units: 250 of 4 pixels make 1000. A page is the view less the band, 900.
// Content of 3999 has 2999 to scroll, rounded up to 3000 so that its end shows.
TEST(ScrollWindow, MovesInWholeUnitsAndReachesTheEnd) {
  const struct {
    int content, code, thumb, position;
  } kCases[] = {{5000, SB_THUMBTRACK, 250, 1000},
                {5000, SB_LINEDOWN, 0, 400},
                {5000, SB_PAGEDOWN, 0, 900},
                {1150, SB_LINEDOWN, 0, 20},
                {1150, SB_LINEUP, 0, 0},
                {3999, SB_BOTTOM, 0, 3000},
                {900, SB_BOTTOM, 0, 0}};
  for (const auto& [content, code, thumb, position] : kCases) {
    const auto window = ViewOf(content);
    window->WindowProc(WM_HSCROLL, MAKEWPARAM(code, thumb), 0);
    EXPECT_EQ(window->GetScrollPosition(), (PzIPoint{position, 0})) << content << ' ' << code;
  }
}

// A right edge at 2001 needs 1001, rounded up to 1004. That shows 1104 to 2004, so the second
// rectangle moves nothing.
TEST(ScrollWindow, BringsARectangleIntoViewAndTellsTheMapper) {
  const auto window = ViewOf(5000);
  window->ScrollIntoView({{1900, 0}, {2001, 10}});
  window->ScrollIntoView({{1500, 0}, {1600, 10}});
  PzPaneMapper mapper;
  EXPECT_EQ(window->SelectPane(Pane::kLeft, mapper), (PzIRect{{0, 0}, {100, 501}}));
  EXPECT_EQ(mapper.scroll_offset.*kAcross, 1004);
}

}  // namespace
}  // namespace pz
