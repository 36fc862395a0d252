#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "model/series/series.h"
#include "plot/elements/chart_element.h"

namespace pz {

// What a data element shows, and how far from the viewer; see PzChartPlot::GetDepth.
struct PzElementPlace {
  PzRef<PzSeries> series;
  int point = kAllPoints;
  float series_depth = 0;  // Of the series' row. It decides before the point's own depth.
  float depth = 0;
};

// When an element's labels and markers are drawn.
enum class LabelPass {
  kWithBody,  // So that what stands in front hides them.
  kDeferred,
};

// One point of a series, or a whole series, in a plot.
//
// The elements of a stack form chains. Every element draws its own body, but the top of a chain
// draws the stacked parts and the labels of all below it, from the lowest up.
class PzDataElement : public PzChartElement {
 public:
  PzSeries& GetSeries() const { return *series_; }
  // kAllPoints for a whole series.
  int GetPoint() const { return point_; }

  bool IsClipped() const override { return true; }
  void Draw(PzDs3d& surface, const PzFRect& content) const override;
  void DrawLabelPass(PzDs3d& surface, const PzFRect& content) const final;

  // The two ends of a point, in plot coordinates. Unless a class knows better, its base is the
  // value end of the same point in the series below.
  virtual std::optional<PzFPoint> GetBasePoint(int point) const;
  virtual std::optional<PzFPoint> GetValuePoint(int /*point*/) const { return std::nullopt; }

  // Both work in device units. A hit is the index of a point, or kAllPoints for the series.
  virtual void AppendHandlePoints(PzDs3d&, int /*point*/, PzPointList& /*handles*/) const {}
  virtual std::optional<int> HitTest(PzDs3d&, PzIPoint /*where*/, int /*tolerance*/) const {
    return std::nullopt;
  }

 protected:
  PzDataElement(PzElementPlace place, LabelPass label_pass);

  // On each axis; the tolerance itself still counts.
  static bool IsWithin(PzFPoint handle, PzIPoint where, int tolerance);
  // For an element of one point that is hit at its selection handles.
  std::optional<int> HitTestHandles(PzDs3d& surface, PzIPoint where, int tolerance) const;

  // Farther rows first, then farther points, then lower stack levels, then later stack groups.
  virtual bool PrecedesData(const PzDataElement& other) const;
  virtual int GetStackLevel() const { return stack_order_; }

  // None of these is called for a hidden series.
  virtual void DrawBody(PzDs3d& surface) const = 0;
  virtual void DrawStacked(PzDs3d&) const {}
  virtual void DrawLabels(PzDs3d&, const PzFRect& /*content*/) const {}

  // Both draw in the surface's current plane, and only what the point's settings show.
  void DrawPointMarker(PzDs3d& surface, int point, PzFPoint where) const;
  // Places the label on the way from `base` to `value`, which runs along x when `horizontal`.
  void DrawPointLabel(PzDs3d& surface, int point, PzFPoint base, PzFPoint value, bool horizontal,
                      const PzFRect& content) const;
  // Places it above, below, left or right of an ellipse, or else in its middle.
  void DrawPointLabelAround(PzDs3d& surface, int point, PzFPoint centre, PzFPoint radii,
                            const PzFRect& content) const;
  // Draws the point's label, if it has one, with its middle where `locate(half_size, margin)` says
  // and its leader line to `target`.
  void DrawPointLabelAt(PzDs3d& surface, int point, PzFPoint target, const PzFRect& content,
                        const std::function<PzFPoint(PzFPoint, float)>& locate) const;

  // Whether the element has joined a chain, or its series stands on a shown one.
  bool IsStacked() const { return stacked_; }
  // The element that stands on this one, the last painted of several; null at the top of a chain.
  const PzDataElement* GetElementAbove() const { return above_; }
  // Those of the next series down that show the same points, by ascending point.
  std::span<PzDataElement* const> GetElementsBelow() const { return below_; }

 private:
  friend class PzElementTree;

  // Of the elements of one series, those that show `point`.
  static std::span<PzDataElement* const> Showing(std::span<PzDataElement* const> elements,
                                                 int point);

  bool PrecedesInStage(const PzChartElement& other) const final;
  void LinkStackBelow(std::span<PzDataElement* const> series_below);
  void ClaimElementsBelow();
  // The shown elements that this one draws for, from the lowest up to itself.
  std::vector<const PzDataElement*> GetChain() const;
  // Hands `use` that chain as a span.
  template <class Use>
  void WithChain(Use use) const;
  bool HasPointLabel(int point) const;

  PzRef<PzSeries> series_;
  int point_;
  float series_depth_;
  int stack_order_;
  int stack_group_;
  LabelPass label_pass_;
  bool stacked_ = false;
  const PzDataElement* above_ = nullptr;
  std::vector<PzDataElement*> below_;
};

}  // namespace pz
