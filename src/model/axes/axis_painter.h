#pragma once

#include <optional>

#include "model/axes/scale_interval.h"

namespace pz {

class PzAxis;
class PzAxisCanvas;
class PzAxisPlacement;
class PzAxisScaleBlock;
class PzDs3d;
class PzPointList;
struct PzAxisContext;
struct PzPen;
enum class AxisId : int16_t;
enum class TickStyle : int16_t;

// Gives an axis the behaviour of its type: how it scales itself, and which ticks, grid lines and
// labels it has. This base draws a line, tick marks and a grid, and no labels.
//
// A plot painter makes one for each layout, gives it its interval and hands it to the axis, which
// makes all other calls. Without an interval there are no ticks, and everything lies at 0.
class PzAxisPainter : public PzCopyable<PzAxisPainter, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzAxisPainter"};

  PzAxisPainter() = default;
  // A copy has an interval of its own.
  PzAxisPainter& operator=(const PzAxisPainter& other);

  // Leaves the painter without one when it does not accept the interval's kind.
  void SetInterval(PzRef<PzScaleInterval> interval);
  PzScaleInterval* GetInterval() const { return interval_.Get(); }
  virtual bool AcceptsScaleKind(ScaleKind) const { return true; }
  virtual ScaleKind GetScaleKind() const { return ScaleKind::kLinear; }

  // The string resource of the axis's name, in which "%s" stands for its letter; 0 for the plain
  // name that goes with its id.
  virtual int GetTypeNameId() const { return 0; }
  virtual TickStyle GetDefaultTickStyle() const;
  virtual int GetLabelLevelCount(const PzChartDataSource&) const { return 1; }
  virtual bool HasTitle() const { return true; }
  // Whether the axis stays at its own place while its intersection is automatic.
  virtual bool CrossesOnRequestOnly() const { return true; }

  // Along the axis, in its frame.
  virtual float ValueToPosition(const PzAxis& axis, double value) const;
  virtual float IndexToPosition(const PzAxis& axis, int index) const;

  // Adopts a manual scale. A change of the scale's kind makes the axis automatic instead.
  void TakeOver(PzAxis& axis, const PzAxisPainter* old);
  virtual void IncludeValue(double value);
  // The steps of a layout, in their order.
  virtual void MeasureLabels(PzDs3d&, PzAxis&, const PzAxisContext&) {}
  virtual bool LayoutLabels(PzDs3d&, PzAxis&, PzAxisPlacement&, bool /*shown*/) { return false; }
  virtual void FinishScale(PzAxis& axis) { ReadBackScale(axis); }
  // In place of those, for a scale that has no labels to fit.
  virtual void PrepareScale(PzAxis& axis) { ReadBackScale(axis); }

  // In the line's frame.
  virtual void DrawAxis(PzAxisCanvas& canvas) const;
  virtual void DrawLabels(PzAxisCanvas&) const {}
  // In the grid's frame.
  virtual void DrawGrid(PzDs3d& surface, const PzAxis& axis) const;
  virtual void GetSelectionOutline(const PzDs3d& surface, const PzAxis& axis,
                                   PzPointList& points) const;
  virtual void GetGridOutline(const PzDs3d& surface, const PzAxis& axis, PzPointList& points) const;

  // The interval's walk, less minor ticks that lie too close together to be told apart.
  void ForEachTick(Ticks which, const PzTickVisitor& visit) const;
  // The same, less also the major ticks that a device of pixels shows within `pixels` of the last
  // major one visited, along the surface's frame, and the minor ones likewise.
  void ForEachTickApart(const PzDs3d& surface, const PzAxis& axis, Ticks which,
                        const PzTickVisitor& visit, float pixels = 1) const;

 protected:
  virtual void DrawTickMark(PzAxisCanvas& canvas, const PzTick& tick) const;
  // The line, and the marks of the ticks: all of them, or only those so many pixels apart.
  void DrawLineAndMarks(PzAxisCanvas& canvas, std::optional<float> pixels_apart) const;
  virtual void DrawGridLine(PzDs3d& surface, const PzAxis& axis, const PzTick& tick) const;
  // The tick as its grid line is drawn, of its own kind; nothing where it has none.
  virtual std::optional<PzTick> GridTick(const PzAxis&, const PzTick& tick) const { return tick; }

  static const PzPen& GetGridPen(const PzAxis& axis, const PzTick& tick);
  // On a device of pixels, where straight lines stay evenly divided, the most device pixels that a
  // unit of the axis's frame on the surface spans in its plane; nothing where every tick is drawn.
  static std::optional<float> FramePixels(const PzDs3d& surface, const PzAxis& axis);
  // Shares the axis's length among the major divisions.
  static void UpdateDivisionSpacing(PzAxis& axis);
  // Completes the interval, and shows an automatic scale in the axis's settings.
  void ReadBackScale(PzAxis& axis);
  // Unless their layout is manual, turns the labels of a level across the axis when they are
  // `too_wide` for it, and aligns them. Answers whether their width now lies across the axis.
  static bool OrientLabel(const PzDs3d& surface, const PzAxis& axis, bool too_wide,
                          PzAxisScaleBlock& block);

 private:
  PzRef<PzScaleInterval> interval_;
};

// A new painter with its interval.
template <class Painter, class... Args>
PzRef<Painter> MakeAxisPainter(PzRef<PzScaleInterval> interval, Args&&... args) {
  PzRef<Painter> painter = MakeRef<Painter>(std::forward<Args>(args)...);
  painter->SetInterval(std::move(interval));
  return painter;
}

}  // namespace pz
