// How a pick that meets a series finds one of its four selections.

#include <cmath>
#include <limits>

#include "graphics/solid/surface3d.h"
#include "model/series/series.h"

namespace pz {

void PzSeries::CreateSelections(PzChartContext& chart, int data_column) {
  chart_ = &chart;
  // The constructor set the defaults for column 0. Those of another column, such as its palette
  // colour, need a `SetToDefaults` after this.
  data_column_ = data_column;
  selections_ = {chart.CreateSelection({PartKind::kSeries, data_column}),
                 chart.CreateSelection({PartKind::kSeriesLabel, data_column}),
                 chart.CreateSelection({PartKind::kDataPoint, data_column}),
                 chart.CreateSelection({PartKind::kPointLabel, data_column})};
}

// Depends on what is selected now. Once a point of this column is selected, further hits go to
// points, so another point can be picked directly. The record carries the point's index in either
// case.
std::pair<PzModelSelection*, PzHitRecord> PzSeries::ChooseHit(StartPage page, int point) const {
  PzHitRecord hit{.page = page, .index = point};
  // An unbound series has no selections to offer.
  if (!chart_) return {nullptr, hit};
  const std::optional<PzPartId> selected = chart_->GetSelectedPartId();
  if (!chart_->AllowsSeriesSelection() ||
      selected == PzPartId{PartKind::kDataPoint, data_column_}) {
    return {selections_.point.Get(), hit};
  }
  hit.timed_press = selected == PzPartId{PartKind::kSeries, data_column_};
  return {selections_.series.Get(), hit};
}

PzScopedHitTarget PzSeries::RegisterHitTarget(PzDs3d& surface, StartPage page, int point) const {
  // Outside a pick the target is empty, which spares each element the choice of a selection.
  if (surface.GetPickMode() == 0) return PzScopedHitTarget(surface, nullptr, {});
  const auto [selection, hit] = ChooseHit(page, point);
  return PzScopedHitTarget(surface, selection, hit);
}

PzScopedHitTarget PzSeries::RegisterLabelHitTarget(PzDs3d& surface, int point) const {
  return PzScopedHitTarget(surface, selections_.point_label.Get(),
                           {.page = StartPage::kText, .index = point});
}

PzScopedHitTarget PzSeries::RegisterSeriesLabelHitTarget(PzDs3d& surface) const {
  return PzScopedHitTarget(surface, selections_.label.Get(),
                           {.page = StartPage::kText, .index = kAllPoints});
}

PzModelSelection* PzSeries::SetHitSelection(StartPage page, int point) const {
  const auto [selection, hit] = ChooseHit(page, point);
  // Reports the hit at once, where the Register functions leave a target on the surface.
  if (selection) selection->OnHit(hit);
  return selection;
}

int PzSeries::FindHitVertex(std::span<const PzFPoint> vertices, const PzMatrix4& to_device) const {
  if (!chart_) return kAllPoints;
  const PzFPoint where = ToFPoint(chart_->GetHitPoint());
  int nearest = kAllPoints;
  float least = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < vertices.size(); ++i) {
    // Distances are taken after the transform, in the space of the hit point.
    const PzFPoint3 seen = to_device.TransformPoint2(vertices[i]);
    // The strict comparison keeps the first of equals: distances 5, 3, 3 give index 1. A NaN or
    // infinite distance never wins.
    if (const float distance = std::hypot(seen.x - where.x, seen.y - where.y); distance < least) {
      least = distance;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

}  // namespace pz
