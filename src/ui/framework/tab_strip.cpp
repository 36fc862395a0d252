#include "ui/framework/tab_strip.h"

#include <algorithm>
#include <initializer_list>

#include "win/gdi_scopes.h"
#include "win/owned_handle.h"

namespace pz {
namespace {

constexpr int kMargin = 6;
constexpr int kRowShift = 8;
constexpr int kRowPadding = 4;
constexpr int kFrontExtraHeight = 2;
constexpr int kCorner = 4;
constexpr int kFrameInset = 3;

// Draws raised outlines: black, with light inside at the left and top and shadow on the other
// sides.
class OutlinePainter {
 public:
  explicit OutlinePainter(HDC dc) : dc_(dc) {}

  void Tab(const RECT& rect) const {
    const auto [left, top, right, bottom] = rect;
    Line(black_, {{left, bottom},
                  {left, top + kCorner},
                  {left + kCorner, top},
                  {right - kCorner, top},
                  {right, top + kCorner},
                  {right, bottom + 1}});
    Line(light_.Get(), {{left + 1, bottom},
                        {left + 1, top + kCorner},
                        {left + kCorner, top + 1},
                        {right - kCorner, top + 1}});
    Line(shadow_.Get(),
         {{right - kCorner, top + 1}, {right - 1, top + kCorner}, {right - 1, bottom + 1}});
  }

  void TopEdge(int left, int right, int y) const {
    Line(black_, {{left, y}, {right, y}});
    Line(light_.Get(), {{left + 1, y + 1}, {right + 1, y + 1}});
  }

  void LeftEdge(const RECT& page) const {
    Line(black_, {{page.left, page.top}, {page.left, page.bottom}});
    Line(light_.Get(), {{page.left + 1, page.top + 1}, {page.left + 1, page.bottom}});
  }

  // Down the right side, and along the bottom as far as `left`.
  void FarEdges(const RECT& page, int left) const {
    const int right = page.right, bottom = page.bottom;
    Line(black_, {{right, page.top}, {right, bottom}, {left - 1, bottom}});
    Line(shadow_.Get(), {{right - 1, page.top + 1}, {right - 1, bottom - 1}, {left, bottom - 1}});
  }

 private:
  void Line(HGDIOBJ pen, std::initializer_list<POINT> points) const {
    const PzSelected selected(dc_, pen);
    Polyline(dc_, points.begin(), points.size());
  }

  HDC dc_;
  HGDIOBJ black_ = GetStockObject(BLACK_PEN);
  PzOwnedPen light_{CreatePen(PS_SOLID, 0, GetSysColor(COLOR_BTNHIGHLIGHT))};
  PzOwnedPen shadow_{CreatePen(PS_SOLID, 0, GetSysColor(COLOR_BTNSHADOW))};
};

}  // namespace

PzTabStrip::PzTabStrip(SIZE client, int text_height, int tab_count, int rows)
    : text_height_(text_height),
      tab_count_(tab_count),
      rows_(rows),
      tabs_per_row_(std::max(1, (tab_count + rows - 1) / rows)),
      page_{client.cx - 2 * kMargin - kRowShift * (rows - 1),
            client.cy - 2 * kMargin - kFrontExtraHeight - rows * RowHeight()} {}

int PzTabStrip::RowHeight() const { return text_height_ + kRowPadding; }

int PzTabStrip::Depth(int tab, int current) const {
  return (tab / tabs_per_row_ - current / tabs_per_row_ + rows_) % rows_;
}

// The pixels that do not divide go to the first tabs, one each.
int PzTabStrip::ColumnLeft(int column) const {
  return kMargin + column * (page_.cx / tabs_per_row_) +
         std::min<int>(column, page_.cx % tabs_per_row_);
}

RECT PzTabStrip::PageFrame() const {
  const int top = kMargin + rows_ * RowHeight() + kFrontExtraHeight;
  return {kMargin, top, kMargin + page_.cx, top + page_.cy};
}

POINT PzTabStrip::PageOffset() const {
  const RECT frame = PageFrame();
  return {frame.left + kRowShift * (rows_ - 1) + kFrameInset, frame.top + kFrameInset};
}

RECT PzTabStrip::TabOutline(int tab, int current) const {
  const int depth = Depth(tab, current);
  const int column = tab % tabs_per_row_;
  const int top = kMargin + (rows_ - depth - 1) * RowHeight();
  const bool tall = depth == 0 || column == tabs_per_row_ - 1;
  return {ColumnLeft(column) + depth * kRowShift, top, ColumnLeft(column + 1) + depth * kRowShift,
          top + RowHeight() + (tall ? kFrontExtraHeight : 0)};
}

RECT PzTabStrip::ButtonRect(int tab, int current) const {
  const RECT outline = TabOutline(tab, current);
  const int left = outline.left + kCorner;
  const int top = outline.top + kFrameInset;
  return {left, top, left + page_.cx / tabs_per_row_ - kCorner - kFrameInset,
          top + text_height_ + 1};
}

void PzTabStrip::Paint(HDC dc, int current) const {
  const OutlinePainter painter(dc);
  const RECT frame = PageFrame();
  for (int depth = rows_ - 1; depth >= 0; --depth) {
    RECT page = frame;
    OffsetRect(&page, depth * kRowShift, -depth * RowHeight());
    int row_end = page.left;
    for (int tab = 0; tab < tab_count_; ++tab) {
      if (Depth(tab, current) != depth) continue;
      const RECT outline = TabOutline(tab, current);
      painter.Tab(outline);
      row_end = outline.right;
    }
    if (depth == 0) break;
    if (row_end < page.right) painter.TopEdge(row_end, page.right, page.top);
    painter.FarEdges(page, page.right - kRowShift);
  }
  const RECT gap = TabOutline(current, current);
  painter.TopEdge(frame.left, gap.left, frame.top);
  if (gap.right < frame.right) painter.TopEdge(gap.right, frame.right - 1, frame.top);
  painter.LeftEdge(frame);
  painter.FarEdges(frame, frame.left);
}

}  // namespace pz
