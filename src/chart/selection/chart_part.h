#pragma once

#include <array>

#include "model/chart_context.h"

namespace pz {

// One part of a chart. It names the part by number, so it stays safe whatever becomes of the part.
// Numbers count from 0; -1 is one that the kind lacks, or that has yet to be chosen.
struct PzChartPart {
  using HostIndices = std::array<int16_t, 4>;

  // The kind must be valid.
  static PzChartPart FromHost(PartKind kind, const HostIndices& indices);
  // Numbered from 1, but for the axis id.
  HostIndices ToHost() const;

  bool IsOfSeries() const { return kind >= PartKind::kSeries && kind <= PartKind::kPointLabel; }
  bool IsOfPoint() const { return kind == PartKind::kDataPoint || kind == PartKind::kPointLabel; }
  bool IsOfAxis() const { return kind >= PartKind::kAxis; }

  auto operator<=>(const PzChartPart&) const = default;

  PartKind kind = PartKind::kChart;
  int owner = -1;  // A series' data column, or an axis's id.
  int point = -1;
  int axis_index = -1;  // Of an axis label; only handed back.
  int level = -1;
  int label = -1;
};

inline constexpr int kPartKindCount = 12;

}  // namespace pz
