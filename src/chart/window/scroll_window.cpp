#include "chart/window/scroll_window.h"

#include "graphics/gdi/pane_mapper.h"

namespace pz {
namespace {

int BarOf(ScrollAxis axis) { return axis == &PzIPoint::x ? SB_HORZ : SB_VERT; }

int32_t DivideUp(int32_t length, int32_t part) { return (length + part - 1) / part; }

// Without a band a pane reaches one pixel past the edge, so that no point counts as beyond it.
PzIPoint FarCorner(PzIPoint size, PzIPoint band) {
  return size - PzIPoint{band.x ? band.x : -1, band.y ? band.y : -1};
}

}  // namespace

void PzScrollWindow::SetContentSize(PzIPoint size, const PzIRect& margins) {
  content_ = size;
  margins_ = margins;
  ApplyScrollBars();
}

bool PzScrollWindow::Overflows(ScrollAxis axis) const {
  return content_.*axis > 0 && (content_.*axis > GetExtent().*axis || position_.*axis != 0);
}

int32_t PzScrollWindow::PageLength(ScrollAxis axis) const {
  return GetExtent().*axis - margins_.min.*axis - margins_.max.*axis;
}

PzScrollWindow::ScrollScale PzScrollWindow::ComputeScrollRanges(ScrollAxis axis) const {
  constexpr int32_t kMostPixelPositions = 2000;
  constexpr int32_t kCoarsePositions = 1000;
  constexpr int32_t kLinesInRange = 10;
  constexpr int32_t kShortestLine = 20;
  if (!Overflows(axis)) return {};
  const int32_t beyond = content_.*axis - GetExtent().*axis;
  const int32_t hidden = beyond > 0 ? beyond : position_.*axis;
  const int32_t unit = hidden > kMostPixelPositions ? DivideUp(hidden, kCoarsePositions) : 1;
  return {DivideUp(hidden, unit), unit, std::max(hidden / kLinesInRange, kShortestLine)};
}

int32_t PzScrollWindow::ScrollTarget(ScrollAxis axis, int code, int thumb) const {
  const ScrollScale scale = ComputeScrollRanges(axis);
  const int32_t page = PageLength(axis);
  if (page <= 0 || scale.unit == 0) return 0;
  switch (code) {
    case SB_LINEUP: return (position_.*axis - scale.line) / scale.unit;
    case SB_LINEDOWN: return (position_.*axis + scale.line) / scale.unit;
    case SB_PAGEUP: return (position_.*axis - page) / scale.unit;
    case SB_PAGEDOWN: return (position_.*axis + page) / scale.unit;
    case SB_THUMBTRACK: return thumb;
    case SB_TOP: return 0;
    case SB_BOTTOM: return scale.range;
    default: return bar_.*axis;
  }
}

// A bar that comes or goes changes the size, and so calls this again.
void PzScrollWindow::ApplyScrollBars() {
  for (const ScrollAxis axis : kScrollAxes) {
    const ScrollScale scale = ComputeScrollRanges(axis);
    bar_.*axis = scale.unit ? std::min(position_.*axis / scale.unit, scale.range) : 0;
    const int32_t position = bar_.*axis * scale.unit;
    if (std::exchange(position_.*axis, position) != position) InvalidateWindow();
    SetScrollRange(GetHwnd(), BarOf(axis), 0, ComputeScrollRanges(axis).range, /*bRedraw=*/TRUE);
    SetScrollPos(GetHwnd(), BarOf(axis), bar_.*axis, /*bRedraw=*/TRUE);
  }
}

void PzScrollWindow::OnScroll(ScrollAxis axis, int code, int thumb) {
  const ScrollScale scale = ComputeScrollRanges(axis);
  const int32_t bar = std::clamp(ScrollTarget(axis, code, thumb), 0, scale.range);
  if (bar == bar_.*axis) return;
  Update();  // What is still to be painted would be moved along otherwise.
  const int32_t before = std::exchange(position_.*axis, bar * scale.unit);
  ScrollContent(axis, before - position_.*axis);
  ApplyScrollBars();
  Update();
}

void PzScrollWindow::ScrollContent(ScrollAxis axis, int32_t distance) {
  PzIRect band{{}, GetExtent()};
  band.min.*axis = margins_.min.*axis;
  band.max.*axis -= margins_.max.*axis;
  if (std::abs(distance) >= band.Size().*axis) return InvalidateDeviceRect(band, /*erase=*/true);
  PzIPoint step;
  step.*axis = distance;
  const RECT clip{band.min.x, band.min.y, band.max.x, band.max.y};
  ScrollWindowEx(GetHwnd(), step.x, step.y, &clip, &clip, nullptr, nullptr,
                 SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

void PzScrollWindow::ScrollIntoView(const PzIRect& rect) {
  for (const ScrollAxis axis : kScrollAxes) {
    const int32_t unit = ComputeScrollRanges(axis).unit;
    const int32_t end_in_view = std::max(position_.*axis, rect.max.*axis - GetExtent().*axis);
    if (unit == 0) continue;
    OnScroll(axis, SB_THUMBTRACK, std::min(DivideUp(end_in_view, unit), rect.min.*axis / unit));
  }
}

PzIRect PzScrollWindow::SelectPane(Pane pane, PzPaneMapper& mapper) const {
  PzIRect center{margins_.min, margins_.min};
  const PzIPoint far_corner = FarCorner(GetExtent(), margins_.max);
  center.max = {std::max(center.min.x, far_corner.x), std::max(center.min.y, far_corner.y)};

  mapper.scroll_offset = position_;
  mapper.device_panes = pane == Pane::kWhole ? PzIRect() : center;
  mapper.logical_panes =
      pane == Pane::kWhole ? PzIRect() : PzIRect{center.min, FarCorner(content_, margins_.max)};

  const auto [min, max] = center;
  switch (pane) {
    case Pane::kTop: return {{min.x, 0}, {max.x, min.y}};
    case Pane::kLeft: return {{0, min.y}, {min.x, max.y}};
    case Pane::kBottom: return {{min.x, max.y}, {max.x, GetExtent().y}};
    case Pane::kRight: return {{max.x, min.y}, {GetExtent().x, max.y}};
    case Pane::kCenter: return center;
    default: return {{}, GetExtent()};
  }
}

void PzScrollWindow::OnSize(PzIPoint size) {
  PzWindow::OnSize(size);
  ApplyScrollBars();
}

LRESULT PzScrollWindow::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_HSCROLL && message != WM_VSCROLL)
    return PzWindow::WindowProc(message, wparam, lparam);
  OnScroll(message == WM_HSCROLL ? &PzIPoint::x : &PzIPoint::y, LOWORD(wparam), HIWORD(wparam));
  return 0;
}

}  // namespace pz
