#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "model/chart_context.h"
#include "plot/elements/chart_element.h"

namespace pz {

class PzDataElement;

// The elements of a chart's last layout, in painting order.
class PzElementTree final : public PzPlotScene {
 public:
  // Every chart's scene is one of these.
  static PzElementTree& Of(PzChartContext& chart) {
    return static_cast<PzElementTree&>(chart.GetElementTree());
  }

  void Clear() override;
  // For all but data elements.
  void Add(std::unique_ptr<PzChartElement> element);
  // Also links the element to the series below it in its stack. The series come in `order`, each
  // with one element for all its points or with its points ascending.
  void AddData(std::unique_ptr<PzDataElement> element, const PzSeriesOrder& order);

  void AddAxis(PzAxis& axis) override;
  void AddAxisLine(PzAxis& axis, const PzFBox3& ends, float depth) override;
  void AddAxisLabel(PzAxis& axis, int level, PzRef<PzValue> value, const PzTextPose& pose,
                    float depth) override;
  void AddAxisTitle(PzAxis& axis, const PzTextPose& pose) override;

  // Both are in painting order, and hold until the next change.
  std::span<const std::unique_ptr<PzChartElement>> GetElements();
  std::vector<const PzDataElement*> GetElementsOf(const PzSeries& series);

 private:
  struct StackMember {
    bool stacked = false;
    const StackMember* below = nullptr;
    std::vector<PzDataElement*> elements;
  };

  void FindStackMembers(const PzSeriesOrder& order);

  std::vector<std::unique_ptr<PzChartElement>> elements_;
  bool sorted_ = true;
  std::unordered_map<const PzSeries*, StackMember> stack_members_;
};

// Where the X axis and the Y axis of a flat plot run, in plot coordinates. Normalised.
PzFRect GetAxisRect(const PzChartPlot& plot);

}  // namespace pz
