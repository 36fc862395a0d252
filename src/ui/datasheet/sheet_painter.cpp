/*
 * Paints the part of the data sheet that meets one update rectangle: labels, cells, and the frame
 * of the selection. Positions come from the view's geometry in twips, and `AreaOf` selects the
 * pane in the surface's mapper, so it has to run before anything of that pane is drawn or
 * converted. `ForEachItem` and `DrawFrame` therefore both start with it. The text block is shared
 * by all items: the label and cell passes set its font once, and `DrawValue` changes only its
 * source, room and alignment.
 */
#include "ui/datasheet/sheet_painter.h"

#include "graphics/gdi/basic_surface.h"
#include "ui/datasheet/sheet_view.h"

namespace pz {
namespace {

constexpr PzColor kLightGrey{192, 192, 192};
constexpr PzPen kLabelLine(kBlack);
constexpr PzPen kGridLine(kLightGrey);
constexpr PzPen kHighlight(PenStyle::kSolid, kWhite, 15);
constexpr PzPen kCellFrame(PenStyle::kSolid, kBlack, 45);
constexpr PzPen kLabelFrame(PenStyle::kSolid, {128, 128, 128}, 30);

// `left_from` lets the left line start below the top one. That matters when inverting, where a
// pixel crossed by both lines would get its old colour back.
void DrawTopAndLeft(PzDs& surface, const PzIRect& rect, const PzPen& pen, int32_t left_from) {
  surface.Line(rect.min, {rect.max.x, rect.min.y}, pen);
  surface.Line({rect.min.x, left_from}, {rect.min.x, rect.max.y}, pen);
}

}  // namespace

PzFont SheetFont() {
  constexpr float kPoints = 8;
  PzFont font;
  font.size = kPoints;
  font.style = 0;
  return font;
}

PzSheetPainter::PzSheetPainter(const PzDgView& view, PzDsGdiBasic& surface, const PzIRect& update)
    : view_(view),
      geometry_(view.Geometry()),
      surface_(surface),
      update_(update),
      pixel_(surface.Mapper().DeviceSizeToLogical({1, 1})) {}

PzIRect PzSheetPainter::AreaOf(PzSheetPlace place) {
  PzIRect area = view_.SelectPane(PaneOf(place), surface_.Mapper());
  area.ClipTo(update_);
  return area;
}

void PzSheetPainter::ForEachItem(PzSheetPlace kind, auto draw) {
  const PzIRect area = AreaOf(kind);
  // Corners out of order after clipping mean that the pane and the update rectangle do not
  // overlap.
  if (area != area.Normalized()) return;
  const PzScopedClip clip(surface_, area);
  // An item's outline lies on the first pixel of the next one.
  const PzIRect twips = surface_.Mapper().DeviceRectToLogical(area).Inflated(pixel_);
  // `PlaceAt` may answer with places beyond the sheet, so the range is cut to the places there
  // are.
  PzIRect places{geometry_.PlaceAt(twips.min), geometry_.PlaceAt(twips.max)};
  places.ClipTo(geometry_.Places());
  for (PzSheetPlace place = places.min; place.y <= places.max.y; ++place.y) {
    for (place.x = places.min.x; place.x <= places.max.x; ++place.x) {
      // The range is a plain rectangle and can take in the empty corner, where both coordinates
      // are negative, or items of a neighbouring pane.
      if (geometry_.Exists(place) && PaneOf(place) == PaneOf(kind)) draw(place);
    }
  }
}

void PzSheetPainter::DrawLabels(GridLine line) {
  PzFont font = SheetFont();
  font.style = PZCH_FONT_BOLD;
  block_.SetFont(font);
  ForEachItem(LabelPlace(line, 0, 0), [&](PzSheetPlace place) { DrawLabel(place); });
}

void PzSheetPainter::DrawLabel(PzSheetPlace place) {
  const PzIRect rect = geometry_.Rect(place);
  surface_.Rectangle(rect, PzBrush(kLightGrey), kLabelLine);
  DrawTopAndLeft(surface_, {rect.min + pixel_, rect.max}, kHighlight, rect.min.y + pixel_.y);
  DrawValue(place, rect.Inflated(pixel_ * -2));
}

void PzSheetPainter::DrawCells() {
  block_.SetFont(SheetFont());
  ForEachItem({}, [&](PzSheetPlace place) {
    surface_.Rectangle(geometry_.Rect(place), PzDefaultBrush, kGridLine);
    DrawValue(place, geometry_.Rect(place));
  });
}

// A text that does not fit shows its beginning.
void PzSheetPainter::DrawValue(PzSheetPlace place, const PzIRect& room) {
  PzValue* value = view_.GetValue(place);
  if (!value) return;
  block_.SetValueSource(value);
  block_.SetRect(room);
  // The layout comes before the alignment because it yields the text width that decides it.
  if (Failed(block_.Layout(surface_))) return;
  const bool fits = block_.GetTextSize().x <= room.Width();
  block_.SetHorizontalAlignment(fits ? HorizontalAlignment::kCenter : HorizontalAlignment::kLeft);
  const PzScopedClip clip(surface_, surface_.Mapper().LogicalRectToDevice(room));
  IgnoreError(block_.Draw(surface_));
}

void PzSheetPainter::DrawFrame(PzSheetPlace place) {
  const PzIRect area = AreaOf(place);
  // The pen is wider than a pixel and reaches past the item's rectangle, so an update just beside
  // the item still has to redraw the frame.
  if (area != area.Normalized() || !view_.DeviceRect(place).Inflated({2, 2}).Intersects(area))
    return;
  const PzScopedClip clip(surface_, area);
  const PzIRect rect = geometry_.Rect(place);
  surface_.SetDrawMode(RasterMode::kInvert);
  if (IsCell(place)) {
    surface_.Rectangle(rect, PzDefaultBrush, kCellFrame);
  } else {
    const PzIRect inside{rect.min + pixel_ * 2, rect.max - pixel_};
    // The left line starts two pixels lower, below the top one: at 96 dpi a pixel is 15 twips and
    // the 30 twip pen covers two.
    DrawTopAndLeft(surface_, inside, kLabelFrame, inside.min.y + 2 * pixel_.y);
  }
  surface_.SetDrawMode(RasterMode::kCopy);
}

}  // namespace pz
