/*
 * Draws one point of a stock series. FindStockKind maps a series type to a row of a constant
 * table, and the drawing follows the flags of that row, not the type. DrawBody hands the element's
 * kind and shape to the static DrawStockBar, which needs no element. The drawing and
 * AppendHandlePoints both take the stem's place from GetStemX, which keeps the handles on the
 * stem.
 */
#include "plot/elements/stock_element.h"

#include <algorithm>
#include <cmath>

#include "foundation/locale/units.h"
#include "graphics/solid/surface3d.h"

namespace pz {
namespace {

// A candle has no open tick, as its body already runs from the open to the close.
constexpr PzStockKind kStockKinds[] = {
    {SeriesType::kHiLo, PzStockKind::kNone},
    {SeriesType::kHiLoClose, PzStockKind::kAcross},
    {.type = SeriesType::kHiLoCloseRight, .close = PzStockKind::kRight, .stem_on_left = true},
    {.type = SeriesType::kOpenHiLoClose, .close = PzStockKind::kRight, .open_tick = true},
    {SeriesType::kOpenHiLoCloseBar, PzStockKind::kCandle},
};

float GetStemX(const PzStockKind& kind, const PzFRect& bar) {
  constexpr float kLeftStemInset = 20;
  return kind.stem_on_left ? bar.min.x + kLeftStemInset : bar.Center().x;
}

// Nothing without a change, and where the series leaves the colour automatic.
std::optional<PzColor> GetChangeColor(const PzSeriesSettings& settings, float change) {
  const PzColor color = change > 0 ? settings.rising_color : settings.falling_color;
  const bool automatic = color.flag != 0;
  return change == 0 || automatic ? std::nullopt : std::optional(color);
}

// Converts to pixels, rounds and converts back: at 96 pixels per inch 20 twips are 1.33 pixels,
// which become 1 and so 15 twips. Without a resolution the width stays as it is.
float RoundToPixels(const PzDs3d& surface, float twips) {
  const auto resolution = static_cast<float>(surface.GetTargetResolution().x);
  if (resolution <= 0) return twips;
  return std::round(twips * resolution / kTwipsPerInch) * kTwipsPerInch / resolution;
}

void DrawCandle(PzDs3d& surface, const PzSeries& series, int point, const PzPen& pen,
                const PzStockShape& shape) {
  const PzFRect body{{shape.bar.min.x, shape.close}, {shape.bar.max.x, shape.open}};
  const float change = shape.close - shape.open;
  // An equal open and close would leave the rectangle without height, so a line takes its place.
  if (change == 0) {
    surface.Line(body.min, body.max, pen);
    return;
  }
  PzBrush brush = series.GetPointBrush(point);
  brush.foreground =
      GetChangeColor(series.Settings(), change).value_or(change > 0 ? kWhite : kBlack);
  // With a close above the open the body's min.y exceeds its max.y until it is normalised.
  surface.Rectangle(body.Normalized(), brush, pen);
}

}  // namespace

// The result points into a constant table, so an element may keep a reference to it.
const PzStockKind* FindStockKind(SeriesType type) {
  const auto* kind = std::ranges::find(kStockKinds, type, &PzStockKind::type);
  return kind == std::end(kStockKinds) ? nullptr : kind;
}

void PzHiLo2dElement::DrawStockBar(PzDs3d& surface, const PzSeries& series, int point, PzPen pen,
                                   const PzStockKind& kind, const PzStockShape& shape) {
  const bool is_candle = kind.close == PzStockKind::kCandle;
  // The 0 passed for a candle leaves its lines in the point's own colour; the change shows in its
  // body.
  pen.color = GetChangeColor(series.Settings(), is_candle ? 0 : shape.change)
                  .value_or(series.GetPointBrush(point).foreground);
  pen.width = RoundToPixels(surface, pen.width);
  const PzPen line = surface.GetPickMode() != 0 ? PzPen(kBlack) : pen;

  const auto& [min, max] = shape.bar;
  const float stem = GetStemX(kind, shape.bar);
  surface.Line(PzFPoint{stem, min.y}, PzFPoint{stem, max.y}, line);
  if (kind.open_tick) surface.Line(PzFPoint{min.x, shape.open}, PzFPoint{stem, shape.open}, line);
  // The stem runs the full height, so the body is drawn after it to lie on top.
  if (is_candle) {
    DrawCandle(surface, series, point, pen, shape);
  } else if (kind.close != PzStockKind::kNone) {
    const float start = kind.close == PzStockKind::kAcross ? min.x : stem;
    surface.Line(PzFPoint{start, shape.close}, PzFPoint{max.x, shape.close}, line);
  }
}

void PzHiLo2dElement::DrawBody(PzDs3d& surface) const {
  const PzSeries& series = GetSeries();
  const auto target = series.RegisterHitTarget(surface, StartPage::kFill, GetPoint());
  DrawStockBar(surface, series, GetPoint(), series.Settings().line_pen, kind_, shape_);
}

void PzHiLo2dElement::AppendHandlePoints(PzDs3d& surface, int, PzPointList& handles) const {
  const auto add = [&](float x, float y) { handles.Add(surface.ProjectPoint(PzFPoint3{x, y})); };
  const auto& [min, max] = shape_.bar;
  const float stem = GetStemX(kind_, shape_.bar);
  add(stem, max.y);
  add(stem, min.y);
  // A candle has just the two handles at the ends of its stem.
  if (kind_.close == PzStockKind::kAcross || kind_.close == PzStockKind::kRight) {
    add(max.x, shape_.close);
  }
  if (kind_.open_tick) add(min.x, shape_.open);
}

}  // namespace pz
