/*
 * Draws the legend of a contoured chart, either as a list of lines with labels or as one strip of
 * colours with labels along it. PreMeasure brings the plot's levels up to date and then has the
 * base class count and measure the entries into the pass's cells, from which Layout derives a
 * size. Paint goes through both steps again before it draws, so that cells and levels agree. The
 * strip painter inherits the measuring and the label blocks, and replaces layout and drawing.
 * Those blocks are shared by all labels, so each label is drawn before the next is laid out.
 */
#include "model/sections/contour_legend_painter.h"

#include <algorithm>
#include <cmath>

#include "foundation/values/numbers.h"
#include "graphics/solid/surface3d.h"
#include "model/contour/surface_desc.h"
#include "model/sections/legend.h"
#include "model/sections/plot.h"
#include "model/series/chart_method.h"

namespace pz {
namespace {

// The thickness of the colour bar, and the least length of it for each level, in text heights.
constexpr float kBarUnit = 1.5f;

PzSurfaceDesc& ContoursOf(PzLegendPass& pass) { return pass.chart.GetPlot().SurfaceDesc(); }

// Answers null when the axis has no label level 0, and the value block is then given a null
// format.
PzRef<PzString> LabelFormatOf(PzAxis& axis) {
  PzAxisScaleBlock* labels = axis.FindLabelLevel(0);
  if (!labels) return nullptr;
  labels->SetKind(labels->GetKind());  // Gives a percent scale its default.
  return labels->GetFormatCode();
}

// The label must have been laid out already. One that fails to draw is passed over, and the rest
// of the legend still appears.
void DrawAt(PzDs3d& surface, PzTextBlock& label, PzFPoint bottom_left) {
  label.MoveTo(ToIPoint(bottom_left));
  IgnoreError(label.Draw(surface));
}

// `rect`, but no larger than `size`.
PzFRect ShrunkAboutCentre(const PzFRect& rect, PzFPoint size) {
  // A rectangle of 100 by 40 and a size of 60 by 50 give an excess of 40 and -10. The negative one
  // counts as 0, so each vertical side moves in by 20 and the result is 60 by 40.
  const PzFPoint excess = rect.Size() - size;
  return rect.Inflated(PzFPoint{std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)} * -0.5f);
}

}  // namespace

void PzCLineLegendPainter::PrepareText(PzLegendPass& pass) {
  // The cast gives both pointers one type, without which the braced list could not be deduced.
  for (PzTextBlock* block : {&text_block_, static_cast<PzTextBlock*>(&value_block_)}) {
    block->SetFont(pass.legend.GetFont());
    block->SetHorizontalAlignment(HorizontalAlignment::kLeft);
    block->SetTextLengthType(pass.chart.GetTextLengthType());
  }
  // SetFormat wants a place for the error position, but nothing reads it: a format that is refused
  // does not stop the measuring.
  int error_position = 0;
  IgnoreError(
      value_block_.SetFormat(LabelFormatOf(ContoursOf(pass).GetLevelAxisInUse()), error_position));
}

// The answer refers to a member block that the next call may fill anew, so use it before laying
// out another label.
PzTextBlock& PzCLineLegendPainter::LayOutLabel(PzLegendPass& pass, const PzCLineItem& level,
                                               TextOrientation orientation) {
  if (level.HasLabel()) {
    text_block_.SetTextSource(level.label);
  } else {
    value_block_.SetValueSource(MakeRef<PzDouble>(level.value));
  }
  PzTextBlock& block = level.HasLabel() ? text_block_ : value_block_;
  block.SetOrientation(orientation);
  IgnoreError(block.Layout(pass.surface));
  return block;
}

int PzCLineLegendPainter::CountEntries(PzLegendPass& pass) {
  // Without any contours the subtraction gives -1, which the maximum turns into an empty legend.
  return std::max(ContoursOf(pass).GetContourCount() - 1, 0);
}

PzError PzCLineLegendPainter::MeasureEntry(PzLegendPass& pass, int index, PzLegendEntrySize& size) {
  size.text = ToFPoint(LayOutLabel(pass, *ContoursOf(pass).FindContour(index)).GetRect().Size());
  // The swatch is a square as high as the text, so the sample line grows with the font.
  size.swatch = {size.text.y, size.text.y};
  return PzError::kOk;
}

void PzCLineLegendPainter::DrawEntry(PzLegendPass& pass, int index, const PzFRect& symbol,
                                     const PzFRect& text) {
  // Index 0 stands at the top left. With 4 entries in a legend that grows downwards, index 0 shows
  // level 3 and index 3 shows level 0. Measuring can ignore this order, because the cells keep
  // just the largest sizes.
  const int highest = CountEntries(pass) - 1;
  const PzCLineItem& level =
      *ContoursOf(pass).FindContour(GrowsDownwards(pass.legend) ? highest - index : index);
  DrawAt(pass.surface, LayOutLabel(pass, level), text.min);
  const float y = symbol.Center().y;
  pass.surface.Line(PzFPoint{symbol.min.x, y}, PzFPoint{symbol.max.x, y}, level.pen);
}

void PzCLineLegendPainter::PreMeasure(PzLegendPass& pass) {
  // The order matters: the label format comes from the level axis in use, and the base class
  // measures with the prepared blocks.
  ContoursOf(pass).Recompute(pass.chart);
  PrepareText(pass);
  PzChartLegendPainter::PreMeasure(pass);
}

PzFPoint PzCLineLegendPainter::Remeasure(PzLegendPass& pass, const PzFRect& content) {
  // This resets the cells, rows and columns included, so Layout must follow before anything is
  // drawn from them.
  PreMeasure(pass);
  // A rectangle that was measured to fit exactly must not lose a row to rounding.
  return Layout(pass, content.Size() + PzFPoint{1, 1});
}

void PzCLineLegendPainter::Paint(PzLegendPass& pass, const PzFRect& content) {
  Remeasure(pass, content);
  PzChartLegendPainter::Paint(pass, content);
}

ChartChange PzCLineLegendPainter::TranslateNotification(const PzNotification& notification) const {
  // Changes of series give kNothing here, unlike in the base painter, because the entries are
  // levels.
  const bool levels_changed = notification.record->IsDerivedFrom(PzChartPlot::ClassRecord()) &&
                              notification.code == static_cast<int>(PlotChange::kContours);
  return levels_changed ? ChartChange::kPlot : ChartChange::kNothing;
}

PzIPoint PzCLineLegendPainter::CountFittingLabels(PzFPoint available, PzFPoint label) const {
  // One entry is a square of the label's height, half a height of gap and the label; another
  // height parts the columns. The last entry needs no such gap, hence the addition to the room. A
  // label of 40 by 10 in 200 by 100 gives 210 / 65, so 3 side by side, and 210 / 30, so 7 rows at
  // 1.5 heights each.
  return {CountThatFits(available.x + label.y, label.x + 2.5f * label.y),
          CountThatFits(2 * available.y + label.y, 3 * label.y)};
}

// The strip of colours, along which the level axis's range is laid.
class PzCBandLegendPainter::Bar {
 public:
  Bar(const PzAxis& axis, const PzFRect& strip, bool vertical)
      : scale_(PzCreateScaleInterval(axis)), strip_(strip), vertical_(vertical) {
    const PzValueRange range = axis.GetRange();
    scale_->SetMinimum(range.minimum);
    scale_->SetMaximum(range.maximum);
  }

  // The coordinate of a value along the bar; nothing for one that lies outside.
  std::optional<float> Find(double value) const {
    const double fraction = FractionOf(value);
    // If the scale's ends coincide, the fraction is infinite or not a number. Neither passes this
    // test, so the value gets no place.
    if (fraction >= 0 && fraction <= 1) return At(fraction);
    return std::nullopt;
  }

  void Draw(PzDs3d& surface, std::span<const PzRef<PzCBandItem>> bands) const {
    double from = 0;
    for (const PzRef<PzCBandItem>& band : bands) {
      // The last band reaches the end whatever its value is. It is known by its address in the
      // span, so the loop must go by reference. Fractions of -0.2, 0.3 and any last one give an
      // empty section, which is skipped, then 0 to 0.3 and 0.3 to 1.
      const double to =
          &band == &bands.back() ? 1 : PzValueRange{from, 1}.Clamp(FractionOf(band->value));
      if (to > from) surface.Rectangle(Section(from, to), band->brush, PzDefaultPen);
      from = to;
    }
  }

 private:
  // Works in the scale's units, not in raw values. The result may lie outside 0 to 1: Find rejects
  // such a value, and Draw clamps it.
  double FractionOf(double value) const {
    return (scale_->ToScale(value) - scale_->GetMinimum()) /
           (scale_->GetMaximum() - scale_->GetMinimum());
  }
  float At(double fraction) const {
    return static_cast<float>(vertical_ ? std::lerp(strip_.min.y, strip_.max.y, fraction)
                                        : std::lerp(strip_.min.x, strip_.max.x, fraction));
  }
  PzFRect Section(double from, double to) const {
    return vertical_ ? PzFRect{{strip_.min.x, At(from)}, {strip_.max.x, At(to)}}
                     : PzFRect{{At(from), strip_.min.y}, {At(to), strip_.max.y}};
  }

  PzRef<PzScaleInterval> scale_;
  PzFRect strip_;
  bool vertical_;
};

PzFPoint PzCBandLegendPainter::Layout(PzLegendPass& pass, PzFPoint available) {
  const PzFPoint text = pass.cells.text;
  const float unit = kBarUnit * text.y;
  // The levels part the strip into one band more than there are labels. With 4 labels of 40 by 10
  // the unit is 15 and there are 5 bands: vertical takes 55 by 75, wide 250 by 25 and narrow 75 by
  // 55.
  const auto bands = static_cast<float>(pass.cells.entry_count + 1);
  const bool custom = pass.legend.GetLocationType() == Location::kCustom;
  // Rows and columns stay 0, as this painter uses no cell grid.
  pass.cells.computed = true;

  // A custom legend follows the proportions of its rectangle, any other the side at which it
  // stands.
  if (custom ? available.y > available.x : GrowsDownwards(pass.legend)) {
    shape_ = Shape::kVertical;
    return {text.x + unit, bands * unit};
  }
  const PzFPoint wide{bands * (text.x + text.y), text.y + unit};
  shape_ = available.x >= wide.x ? Shape::kWide : Shape::kNarrow;
  return shape_ == Shape::kWide ? wide : PzFPoint{bands * unit, text.x + unit};
}

void PzCBandLegendPainter::Paint(PzLegendPass& pass, const PzFRect& content) {
  // Must come first, since it also chooses the shape that the code below depends on.
  const PzFPoint size = Remeasure(pass, content);
  const bool custom = pass.legend.GetLocationType() == Location::kCustom;
  const PzFRect rect = custom ? content : ShrunkAboutCentre(content, size);

  const PzFPoint text = pass.cells.text;
  // Of the 1.5 text heights that Layout adds to the label, half a height is the gap and one is
  // left for the strip.
  const float label_room = (shape_ == Shape::kWide ? text.y : text.x) + text.y / 2;
  PzFRect strip = rect;
  if (shape_ == Shape::kVertical) {
    // The limit keeps the strip from turning inside out when the labels alone need more than the
    // rectangle.
    strip.max.x = std::max(rect.max.x - label_room, rect.min.x);
  } else {
    strip.min.y = std::min(rect.min.y + label_room, rect.max.y);
  }
  PzSurfaceDesc& contours = ContoursOf(pass);
  const Bar bar(contours.GetLevelAxisInUse(), strip, shape_ == Shape::kVertical);
  bar.Draw(pass.surface, contours.GetBandTable());
  DrawLabels(pass, bar, rect);
}

void PzCBandLegendPainter::DrawLabels(PzLegendPass& pass, const Bar& bar, const PzFRect& rect) {
  const PzFPoint text = pass.cells.text;
  const bool narrow = shape_ == Shape::kNarrow;
  for (int i = 0; i < pass.cells.entry_count; ++i) {
    const PzCLineItem& level = *ContoursOf(pass).FindContour(i);
    const std::optional<float> place = bar.Find(level.value);
    if (!place) continue;
    PzTextBlock& label =
        LayOutLabel(pass, level, narrow ? TextOrientation::kUp : TextOrientation::kHorizontal);
    const PzFPoint size = ToFPoint(label.GetRect().Size());
    // Horizontal labels hang from a common top edge, half a text height below the strip; y grows
    // upwards.
    const float top = rect.min.y + (narrow ? text.x : text.y);
    DrawAt(pass.surface, label,
           shape_ == Shape::kVertical ? PzFPoint{rect.max.x - text.x, *place - size.y / 2}
                                      : PzFPoint{*place - size.x / 2, top - size.y});
  }
}

PzIPoint PzCBandLegendPainter::CountFittingLabels(PzFPoint available, PzFPoint label) const {
  // One step is taken off the room because there is a band more than there are labels. A label of
  // 40 by 10 in 250 by 75 gives 200 / 50 and 120 / 30, so 4 either way, which agrees with the
  // sizes that Layout answers.
  return {CountThatFits(available.x - label.x - label.y, label.x + label.y),
          CountThatFits(2 * available.y - 3 * label.y, 3 * label.y)};
}

}  // namespace pz
