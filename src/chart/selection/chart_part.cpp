#include "chart/selection/chart_part.h"

namespace pz {

PzChartPart PzChartPart::FromHost(PartKind kind, const HostIndices& indices) {
  PzChartPart part{kind};
  if (part.IsOfSeries()) part.owner = indices[0] - 1;
  if (part.IsOfPoint()) part.point = indices[1] - 1;
  if (part.IsOfAxis()) part.owner = indices[0];
  if (kind == PartKind::kAxisLabel) {
    part.axis_index = indices[1] - 1;
    part.level = indices[2] - 1;
    part.label = indices[3] - 1;
  }
  return part;
}

PzChartPart::HostIndices PzChartPart::ToHost() const {
  const auto number = [](int index) { return static_cast<int16_t>(index + 1); };
  if (!IsOfAxis()) return {number(owner), number(point)};
  return {static_cast<int16_t>(owner), number(axis_index), number(level), number(label)};
}

}  // namespace pz
