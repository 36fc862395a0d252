/*
 * Maps a brush's style and pattern onto one index and offers these indices as a menu of swatches.
 * The index is what is stored: SetBrush and a pick set it, GetBrush turns it back into a style and
 * a pattern, and painting makes a GDI brush from it. A menu command is the index plus
 * kFirstCommand.
 */
#include "ui/controls/pattern_picker.h"

#include <algorithm>

#include "graphics/gdi/gdi_resources.h"
#include "graphics/style/brush.h"
#include "resources/dialogs_ids.h"

namespace pz {
namespace {

// Each column holds half of the top row's two swatches, three patterns and a hatch.
constexpr int kColumns = PzBrush::kHatchCount;
constexpr int kPatternsPerColumn = PzBrush::kPatternCount / kColumns;
constexpr int kWideColumns = kColumns / 2;

}  // namespace

int CPatternPicker::IndexOf(const PzBrushRec& brush) {
  const int pattern = std::max(0, int{brush.pattern});
  switch (brush.style) {
    case PZCH_BRUSH_SOLID: return kSolid;
    // The remainder wraps a number past the end: with six hatches, hatch 7 gives 20 + 1 = 21. A
    // negative number has become 0 by now.
    case PZCH_BRUSH_PATTERN: return kFirstPattern + pattern % PzBrush::kPatternCount;
    case PZCH_BRUSH_HATCH: return kFirstHatch + pattern % PzBrush::kHatchCount;
    default: return kNone;
  }
}

void CPatternPicker::SetPattern(int index) {
  index_ = index;
  Invalidate();
  NotifyChange();
}

void CPatternPicker::SetBrush(const PzBrushRec& brush) {
  index_ = IndexOf(brush);
  Invalidate();
}

void CPatternPicker::GetBrush(PzBrushRec& brush) const {
  // Different pattern numbers can share an index, so a brush already at this one keeps its own
  // number, even one out of range.
  if (index_ == IndexOf(brush)) return;
  if (index_ >= kFirstHatch) {
    brush.style = PZCH_BRUSH_HATCH;
    brush.pattern = index_ - kFirstHatch;
  } else if (index_ >= kFirstPattern) {
    brush.style = PZCH_BRUSH_PATTERN;
    brush.pattern = index_ - kFirstPattern;
  } else {
    brush.style = index_ == kSolid ? PZCH_BRUSH_SOLID : PZCH_BRUSH_NONE;
  }
}

void CPatternPicker::SetColors(const PzColorRec& foreground, const PzColorRec& background) {
  foreground_ = ColorRefOf(foreground);
  background_ = ColorRefOf(background);
  Invalidate();
}

std::vector<std::vector<int>> CPatternPicker::MenuColumns() const {
  std::vector<std::vector<int>> columns;
  for (int c = 0; c < kColumns; ++c) {
    // With three patterns to a column, column 1 lists the commands 2005 to 2007 and the hatch
    // 2021. The offset keeps index 0 apart from kSeparator.
    const int pattern = kFirstCommand + kFirstPattern + c * kPatternsPerColumn;
    columns.push_back({kFirstCommand + (c < kWideColumns ? kNone : kSolid), kSeparator, pattern,
                       pattern + 1, pattern + 2, kSeparator, kFirstCommand + kFirstHatch + c});
  }
  return columns;
}

void CPatternPicker::DrawMenuItem(const MenuItem& item) const {
  // The command of a top swatch stands in several columns, and each of these items draws the whole
  // swatch: with six columns, index 1 spans columns 3 to 5.
  const int index = item.command - kFirstCommand;
  RECT rect = index < kFirstPattern
                  ? SpanColumns(item, index * kWideColumns, (index + 1) * kWideColumns - 1)
                  : item.rect;
  SelectObject(item.dc, Font());
  FillRect(item.dc, &rect, GetSysColorBrush(item.selected ? COLOR_HIGHLIGHT : COLOR_MENU));
  InflateRect(&rect, -2, -2);
  DrawSwatch(item.dc, rect, index);
  DrawBevel(item.dc, rect, item.selected);
}

PzOwnedBrush CPatternPicker::MakeBrush(int index) const {
  if (index >= kFirstHatch) return PzOwnedBrush(CreateHatchBrush(index - kFirstHatch, background_));
  if (index >= kFirstPattern) {
    return PzOwnedBrush(CreatePatternBrush(PzGetPatternBitmap(index - kFirstPattern)));
  }
  return PzOwnedBrush(CreateSolidBrush(index == kSolid ? foreground_ : GetSysColor(COLOR_BTNFACE)));
}

void CPatternPicker::DrawSwatch(HDC dc, const RECT& rect, int index) const {
  // The colours take the same places as when a chart is drawn.
  SetTextColor(dc, background_);
  SetBkColor(dc, foreground_);
  // Opaque mode fills the gaps of a hatch with foreground_, while its lines take background_ from
  // MakeBrush.
  SetBkMode(dc, OPAQUE);
  SetBrushOrgEx(dc, 0, 0, nullptr);
  const PzOwnedBrush brush = MakeBrush(index);
  FillRect(dc, &rect, brush.Get());
  FrameRect(dc, &rect, GetSysColorBrush(COLOR_WINDOW));
  if (index == kNone) {
    DrawCenteredText(dc, rect, FillInString(IDS_NONE), GetSysColor(COLOR_WINDOWTEXT));
  }
}

}  // namespace pz
