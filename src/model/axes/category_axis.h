#pragma once

#include <vector>

#include "foundation/geometry/point.h"
#include "foundation/values/value.h"
#include "model/axes/axis_painter.h"
#include "model/data/data_source.h"

namespace pz {

// One slot for each data point or each series, with their labels in levels. Categories fill the
// slots between the tick marks, or sit on them. Its interval is a linear one.
class PzCategoryAxis : public PzCopyable<PzCategoryAxis, PzAxisPainter> {
 public:
  static constexpr PzClassInfo kClass{"PzCategoryAxis"};

  // With `index_map`, category k shows the labels of that data index, or of the nearest before it.
  explicit PzCategoryAxis(LabelKind kind = LabelKind::kPoint, std::vector<int32_t> index_map = {});

  ScaleKind GetScaleKind() const override { return ScaleKind::kCategory; }
  int GetTypeNameId() const override;
  TickStyle GetDefaultTickStyle() const override;
  int GetLabelLevelCount(const PzChartDataSource& source) const override;
  float ValueToPosition(const PzAxis& axis, double value) const override;
  float IndexToPosition(const PzAxis& axis, int index) const override;

  void MeasureLabels(PzDs3d& surface, PzAxis& axis, const PzAxisContext& context) override;
  bool LayoutLabels(PzDs3d& surface, PzAxis& axis, PzAxisPlacement& placement, bool shown) override;
  void FinishScale(PzAxis& axis) override;
  // The line and its marks depend on the labels, and are drawn with them.
  void DrawAxis(PzAxisCanvas&) const override {}
  void DrawLabels(PzAxisCanvas& canvas) const override;

 private:
  // A label over a run of categories. Its value may be null.
  struct Group {
    int first;
    int span;
    PzRef<PzValue> value;
  };
  struct Level {
    std::vector<Group> groups;
    PzIPoint label_size{1, 1};  // Holds every label.
    PzIPoint slot_size{1, 1};   // The same for each label's share of one category.
    int across = 0;             // How far the labels reach across the axis, as they are turned.
  };

  std::optional<PzTick> GridTick(const PzAxis& axis, const PzTick& tick) const override;

  std::vector<Group> ReadGroups(const PzChartDataSource& source, int count, int level) const;
  static bool IsLabelled(const PzAxis& axis, int level, const Group& group);
  static void MeasureLevel(PzDs3d& surface, const PzAxis& axis, int index, Level& level);
  void ChooseLabelSpacing(PzAxis& axis, int gap) const;
  void DrawSeparators(PzAxisCanvas& canvas, size_t level, float reach) const;
  void DrawLevel(PzAxisCanvas& canvas, int level, float corner_across) const;

  LabelKind kind_;
  std::vector<int32_t> index_map_;
  std::vector<Level> levels_;
};

// The depth axis of charts whose series share one row: one division, labelled only for one series.
class PzZClusteredAxis final : public PzCopyable<PzZClusteredAxis, PzCategoryAxis> {
 public:
  static constexpr PzClassInfo kClass{"PzZClusteredAxis"};

  PzZClusteredAxis() : PzCopyable(LabelKind::kSeries) {}

  int GetLabelLevelCount(const PzChartDataSource&) const override { return 1; }
  void MeasureLabels(PzDs3d& surface, PzAxis& axis, const PzAxisContext& context) override;
};

}  // namespace pz
