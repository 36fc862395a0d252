/*
 * Sizes, places and draws a chart's legend by handing the work to a replaceable painter. Each call
 * wraps the legend's cells in a short-lived pass, so what is measured during layout is still there
 * when painting. Layout measures the entries, Measure or ArrangeContent fits them to the room, and
 * DrawContent paints them.
 */
#include "model/sections/legend.h"

namespace pz {

PzError PzChartLegend::Assign(const PzChartLegend& other) {
  font_ = other.font_;
  text_layout_ = other.text_layout_;
  cells_ = other.cells_;
  return PzChartSection::Assign(other);
}

void PzChartLegend::SetToDefaults() {
  PzChartSection::SetToDefaults();
  // These follow the base call so that they have the last word.
  location_.type = Location::kRight;
  location_.visible = {};
}

void PzChartLegend::SetFont(const PzFont& font) {
  *font_ = font;
  ContentChanged();
}

void PzChartLegend::SetTextLayout(const PzTextLayout& layout) {
  text_layout_ = layout;
  ContentChanged();
}

PzLegendPass PzChartLegend::StartPass(PzDs3d& surface, PzChartContext& chart) {
  return {surface, chart, *this, cells_};
}

PzError PzChartLegend::Layout(PzDs3d& surface, PzFRect& remaining, PzChartContext& chart) {
  // Cells that are computed are kept while the legend is placed. Otherwise PreMeasure clears their
  // computed flag, and the grid is fitted anew.
  if (painter_ && IsVisible() && !(cells_.computed && IsPlaced())) {
    PzLegendPass pass = StartPass(surface, chart);
    painter_->PreMeasure(pass);
    InvalidateArrangement();
  }
  return PzChartSection::Layout(surface, remaining, chart);
}

bool PzChartLegend::IsOutgrown(PzDs3d& surface, PzChartContext& chart) {
  if (!painter_ || !painter_->FollowsPlot() || !IsVisible()) return false;
  // A size chosen by another class of painter is outgrown without any measuring.
  if (measured_by_ && measured_by_ != &painter_->GetClassRecord()) return true;
  // Measures into cells of its own, so that asking leaves the legend's layout as it was.
  PzLegendCells fresh;
  PzLegendPass pass{surface, chart, *this, fresh};
  painter_->PreMeasure(pass);
  return fresh.entry_count != cells_.entry_count || fresh.text != cells_.text;
}

PzError PzChartLegend::Measure(PzDs3d& surface, PzFPoint available, PzChartContext& chart,
                               PzFPoint& size) {
  if (!painter_) return PzError::kNotDone;
  PzLegendPass pass = StartPass(surface, chart);
  size = painter_->Layout(pass, available);
  measured_by_ = &painter_->GetClassRecord();
  return PzError::kOk;
}

void PzChartLegend::ArrangeContent(PzDs3d& surface, const PzFRect& content, PzChartContext& chart) {
  // Computed cells were fitted by Measure already; fitting them again to the content could change
  // the grid.
  if (!painter_ || cells_.computed) return;
  PzLegendPass pass = StartPass(surface, chart);
  painter_->Layout(pass, content.Size());
}

void PzChartLegend::DrawContent(PzDs3d& surface, const PzFRect& content, PzChartContext& chart) {
  if (!painter_) return;
  PzLegendPass pass = StartPass(surface, chart);
  painter_->Paint(pass, content);
}

void PzChartLegend::AddEntryAnchor(PzDs3d& surface, PzChartContext& chart, const PzSeries& series,
                                   PzPointList& points) {
  if (!painter_ || !IsVisible()) return;
  PzLegendPass pass = StartPass(surface, chart);
  painter_->AddEntryAnchor(pass, series, points);
}

void PzChartLegend::OnNotify(const PzNotification& notification) {
  // The painters read the record without a check, so a notification that has none stops here.
  if (painter_ && notification.record) Announce(painter_->TranslateNotification(notification));
}

void PzChartLegend::Members(PzArchive& archive) {
  archive.Embedded(font_);
  archive.Value(text_layout_);
}

}  // namespace pz
