#pragma once

#include <array>

#include "model/axes/date_interval.h"
#include "model/axes/value_axis.h"

namespace pz {

// A calendar, with ticks at the axis's major and minor date steps. Its three label levels name the
// major dates, the months and the years; a level without a number format is left out. Its interval
// is a PzDateInterval.
class PzDateAxis final : public PzCopyable<PzDateAxis, PzValueAxis> {
 public:
  static constexpr PzClassInfo kClass{"PzDateAxis"};

  bool AcceptsScaleKind(ScaleKind kind) const override { return kind == ScaleKind::kDate; }
  ScaleKind GetScaleKind() const override { return ScaleKind::kDate; }
  int GetTypeNameId() const override;
  int GetLabelLevelCount(const PzChartDataSource&) const override { return kLevelCount; }
  void MeasureLabels(PzDs3d& surface, PzAxis& axis, const PzAxisContext& context) override;
  bool LayoutLabels(PzDs3d& surface, PzAxis& axis, PzAxisPlacement& placement, bool shown) override;

 private:
  enum LevelIndex { kMajorDates, kMonths, kYears, kLevelCount };
  struct Level {
    bool used = false;
    PzDateStep step;
    std::optional<double> first_date;  // Of the major dates only.
    std::optional<double> last_date;
    PzIPoint label_size;  // As measured, before an automatic layout turns the labels.
  };

  void DrawTickMark(PzAxisCanvas& canvas, const PzTick& day) const override;
  std::optional<PzTick> GridTick(const PzAxis& axis, const PzTick& day) const override;

  const PzDateInterval& Dates() const { return static_cast<PzDateInterval&>(*GetInterval()); }
  // The day as a major or a minor tick; nothing when it is neither.
  std::optional<PzTick> Classify(const PzAxis& axis, PzTick day) const;
  void ChooseSteps(PzAxis& axis) const;
  Level MeasureLevel(PzDs3d& surface, const PzAxis& axis, int index) const;
  bool IsTooWide(const PzAxis& axis, const Level& level) const;
  // In the axis's frame, as the labels are turned.
  PzIPoint GetLabelSize(const PzAxis& axis, int level) const;
  float GetBandWidth(const PzAxis& axis, int level) const;
  // Answers whether this call has turned them.
  bool TurnLabels(const PzDs3d& surface, const PzAxis& axis, int level) const;
  void DrawLabel(PzAxisCanvas& canvas, const PzTick& tick, int level) const;

  std::array<Level, kLevelCount> levels_;
};

}  // namespace pz
