#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/values/value.h"
#include "model/data/data_source.h"

namespace pz::test {

// A data source over a table written in a test. An empty label continues the one before it.
class TableSource final : public PzChartDataSource {
 public:
  using Point = std::vector<std::optional<double>>;  // One cell for each series.
  using Level = std::vector<std::string>;

  explicit TableSource(const std::vector<Point>& points = {});
  void SetLabels(LabelKind kind, const std::vector<Level>& levels);
  // A cell of any kind, in place of the number; the point and the series must exist.
  void SetCell(int point, int series, PzRef<PzValue> value);

  int GetCount(LabelKind kind) const override;
  PzValue* GetCell(int point, int series) const override;
  int GetLabelLevelCount(LabelKind kind) const override;
  PzValue* GetLabel(LabelKind kind, int index, int level) const override;
  int GetLabelSpan(LabelKind kind, int index, int level, std::span<const int32_t>) const override;
  std::string GetCompositeLabel(LabelKind kind, int index, bool) const override;

 private:
  using Table = std::vector<std::vector<PzRef<PzValue>>>;

  Table cells_;
  Table labels_[2];
};

}  // namespace pz::test
