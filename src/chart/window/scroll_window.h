#pragma once

#include "chart/window/window.h"

namespace pz {

struct PzPaneMapper;

// The coordinate of a point that belongs to one direction of scrolling.
using ScrollAxis = int32_t PzIPoint::*;
inline constexpr ScrollAxis kScrollAxes[] = {&PzIPoint::x, &PzIPoint::y};

enum class Pane { kTop, kLeft, kBottom, kRight, kCenter, kWhole };

// A window on a content that is larger than it, with bands along the edges that do not scroll.
// Everything is in pixels. The content moves in whole positions of the scroll bars.
class PzScrollWindow : public PzRecorded<PzScrollWindow, PzWindow> {
 public:
  static constexpr PzClassInfo kClass{"PzScrollWindow"};

  // `margins` has the left and top bands as its first corner, the right and bottom as its second.
  void SetContentSize(PzIPoint size, const PzIRect& margins);
  PzIPoint GetScrollPosition() const { return position_; }
  PzIPoint GetBarPosition() const { return bar_; }

  // `code` is one of the system's SB_ codes.
  virtual void OnScroll(ScrollAxis axis, int code, int thumb);
  // The first corner wins when the rectangle is larger than the window.
  void ScrollIntoView(const PzIRect& rect);

  // Tells a surface's mapper the bands and the scroll position, and answers the pane's place in the
  // window.
  PzIRect SelectPane(Pane pane, PzPaneMapper& mapper) const;

  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 protected:
  struct ScrollScale {
    int32_t range = 0;  // The last position of the bar.
    int32_t unit = 0;   // Pixels from one position to the next.
    int32_t line = 0;   // Pixels of a line step.
  };

  // Whether the bar is needed: the content does not fit, or is not yet scrolled back.
  bool Overflows(ScrollAxis axis) const;
  // The length of the part that scrolls.
  int32_t PageLength(ScrollAxis axis) const;

  virtual ScrollScale ComputeScrollRanges(ScrollAxis axis) const;
  // The bar position that a code asks for, which need not be in range.
  virtual int32_t ScrollTarget(ScrollAxis axis, int code, int thumb) const;

  void OnSize(PzIPoint size) override;

 private:
  void ApplyScrollBars();
  void ScrollContent(ScrollAxis axis, int32_t distance);

  PzIPoint content_;
  PzIRect margins_;
  PzIPoint position_;
  PzIPoint bar_;
};

}  // namespace pz
