#pragma once

#include "plot/elements/data_element.h"

namespace pz {

// What sets one of the stock series types apart.
struct PzStockKind {
  enum Close { kNone, kAcross, kRight, kCandle };

  SeriesType type;
  Close close;
  bool open_tick = false;
  bool stem_on_left = false;
};

// Null for a type that is not drawn as a stock bar.
const PzStockKind* FindStockKind(SeriesType type);

// In plot coordinates.
struct PzStockShape {
  PzFRect bar;  // Normalised, and as high as all the point's values reach.
  float open = 0;
  float close = 0;
  float change = 0;  // Since the close before. A candle goes by its own open instead.
};

// A stem from low to high, with the marks of its kind for the open and the close.
class PzHiLo2dElement final : public PzDataElement {
 public:
  PzHiLo2dElement(PzElementPlace place, const PzStockKind& kind, const PzStockShape& shape)
      : PzDataElement(std::move(place), LabelPass::kDeferred), kind_(kind), shape_(shape) {}

  // With `pen` in the colour of the change, and in whole pixels of the surface's target.
  static void DrawStockBar(PzDs3d& surface, const PzSeries& series, int point, PzPen pen,
                           const PzStockKind& kind, const PzStockShape& shape);

  void AppendHandlePoints(PzDs3d& surface, int point, PzPointList& handles) const override;
  std::optional<int> HitTest(PzDs3d& surface, PzIPoint where, int tolerance) const override {
    return HitTestHandles(surface, where, tolerance);
  }

 private:
  void DrawBody(PzDs3d& surface) const override;

  const PzStockKind& kind_;
  PzStockShape shape_;
};

}  // namespace pz
