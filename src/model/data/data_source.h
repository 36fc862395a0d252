#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "foundation/object/ref.h"

namespace pz {

class PzValue;

enum class LabelKind { kPoint, kSeries };

// A chart's data as series of points, whichever way those lie in the grid. Indices and levels count
// from 0; cells and labels that are empty, or outside the data, are null.
class PzChartDataSource : public PzCounted {
 public:
  virtual int GetCount(LabelKind kind) const = 0;
  int GetPointCount() const { return GetCount(LabelKind::kPoint); }
  int GetSeriesCount() const { return GetCount(LabelKind::kSeries); }
  virtual PzValue* GetCell(int point, int series) const = 0;

  virtual int GetLabelLevelCount(LabelKind kind) const = 0;
  virtual PzValue* GetLabel(LabelKind kind, int index, int level) const = 0;
  // How many entries from `index` on share its label; at least 1. With a `map`, entry i is map[i].
  virtual int GetLabelSpan(LabelKind kind, int index, int level,
                           std::span<const int32_t> map) const = 0;
  // The labels of all levels as one text.
  virtual std::string GetCompositeLabel(LabelKind kind, int index, bool number_if_empty) const = 0;
};

}  // namespace pz
