#pragma once

#include "graphics/text/value_block.h"
#include "ui/datasheet/sheet_geometry.h"

namespace pz {

class PzDgView;
class PzDsGdiBasic;

// The font of the data sheet's cells.
PzFont SheetFont();

// One paint of the data sheet. It visits only the items that meet the update rectangle.
class PzSheetPainter {
 public:
  // The surface is attached; `update` is in pixels.
  PzSheetPainter(const PzDgView& view, PzDsGdiBasic& surface, const PzIRect& update);

  void DrawLabels(GridLine line);
  void DrawCells();
  // Inverts, and so comes last.
  void DrawFrame(PzSheetPlace place);

 private:
  // The pane that shows the item, cut to the update rectangle.
  PzIRect AreaOf(PzSheetPlace place);
  // Calls `draw` for each item of that kind in the area.
  void ForEachItem(PzSheetPlace kind, auto draw);
  void DrawLabel(PzSheetPlace place);
  void DrawValue(PzSheetPlace place, const PzIRect& room);

  const PzDgView& view_;
  const PzSheetGeometry& geometry_;
  PzDsGdiBasic& surface_;
  PzIRect update_;
  PzIPoint pixel_;  // In twips.
  PzValueBlock block_;
};

}  // namespace pz
