/*
 * Lays out one pie for each data point in a grid, draws their names and lets the user pull slices
 * out. DrawAxesAndWalls builds the pies, which stay in `pies_` for DrawPlotBase and for the
 * handles, hit tests and drags that follow, so these work on the last layout. The flat, solid and
 * ring plots differ in the geometry they create and in the ellipse they report as the top face, on
 * which all handles and feedback lie.
 */
#include "plot/pie/pie_plots.h"

#include <algorithm>
#include <cmath>

#include "graphics/surface/feedback.h"
#include "model/data/data_source.h"
#include "model/sections/plot.h"
#include "model/series/series_order.h"
#include "plot/pie/pie_grid.h"

namespace pz {
namespace {

constexpr float kSmallestLabelledRadius = 60;

// One block serves all points and holds the text of the last one measured, so this has to be
// called for a point right before its name is drawn.
PzIPoint ShowName(PzDs3d& surface, PzChartContext& chart, PzAxisScaleBlock& block, int point) {
  return block.Measure(surface, MakeRef<PzString>(chart.GetDataSource()->GetCompositeLabel(
                                    LabelKind::kPoint, point, /*number_if_empty=*/false)));
}

}  // namespace

// A slice as the user sees and drags it.
class PzPie2dPlot::Grip {
 public:
  // Refers to the slice and must not outlive the pies. The explosion is a copy, so dragging leaves
  // the slice itself unchanged.
  Grip(const PzSlice& slice, const PzEllipse& top, float explosion)
      : slice_(slice), top_(top), explosion_(explosion) {}

  float GetExplosion() const { return explosion_; }
  // Only the way along the slice's middle counts.
  void Drag(PzFPoint travel) {
    const auto [rx, ry] = top_.radii;
    if (!(rx > 0)) return;
    const PzFPoint direction = slice_.Direction();
    // Dividing by each radius undoes the foreshortening. With radii of 400 and 200, a travel of
    // 100 along a slice that points right adds 0.25, and so does 50 along one that points up. A
    // pie seen edge-on has an `ry` of 0 and uses `rx` instead.
    const float pulled = direction.x * travel.x / rx + direction.y * travel.y / (ry != 0 ? ry : rx);
    explosion_ = static_cast<float>(PzValueRange{0, 1}.Clamp(explosion_ + pulled));
  }
  PzArc GetSliceArc() const {
    // From the centre to the rim along the slice's middle is one radius as seen, so an explosion
    // of 0.25 moves the tip by a quarter of it.
    const PzFPoint tip = top_.center + (top_.PointAt(slice_.mid) - top_.center) * explosion_;
    return {{tip, top_.radii}, slice_.start, slice_.sweep};
  }
  std::array<PzFPoint, 4> GetHandles() const {
    // The tip, the two ends of the arc and the middle of the rim.
    const PzArc arc = GetSliceArc();
    return {arc.center, arc.PointAt(slice_.start), arc.PointAt(slice_.End()),
            arc.PointAt(slice_.mid)};
  }

 private:
  const PzSlice& slice_;
  PzEllipse top_;
  float explosion_;
};

ChartChange PzPie2dPlot::ClassifyAxisChange(AxisChange change) const {
  return change == AxisChange::kLayout ? ChartChange::kPlot : ChartChange::kNothing;
}

ChartChange PzPie2dPlot::ClassifySeriesChange(SeriesChange change) const {
  switch (change) {
    case SeriesChange::kAppearance: return ChartChange::kPlot;
    case SeriesChange::kSecondaryAxis:
    case SeriesChange::kSmoothing: return ChartChange::kNothing;
    default: return ChartChange::kSeriesOrder;
  }
}

ChartChange PzPie2dPlot::ClassifyPlotChange(PlotChange change) const {
  switch (change) {
    case PlotChange::kView:
    case PlotChange::kLights:
    // The view and the lights show only on solid pies.
    case PlotChange::kPieTilt: return Is3d() ? ChartChange::kPlot : ChartChange::kNothing;
    case PlotChange::kClockwise:
    case PlotChange::kStartingAngle:
    case PlotChange::kPie: return ChartChange::kPlot;
    default: return ChartChange::kNothing;
  }
}

bool PzPie2dPlot::CanDraw(PzChartContext& chart) const {
  const PzChartDataSource* source = chart.GetDataSource();
  return source && source->GetPointCount() > 0 && chart.GetSeriesOrder().GetCount() > 0;
}

PzError PzPie2dPlot::DrawAxesAndWalls(PzDs3d& surface, const PzFRect& content,
                                      PzChartContext& chart) {
  if (!chart.GetDataSource()) return PzError::kNoDataGrid;
  surface.SetPlaneMode(/*reset=*/true);
  const auto gap = static_cast<float>(chart.GetPlot().GetSpacing());
  compact_ = false;
  // The first attempt has gaps, names and labels. If a pie gets too small for that, all are built
  // again without them, and that result is taken whatever its size. `compact_` has to be set
  // before each attempt, since BuildPies passes it on.
  if (!BuildPies(surface, chart, content, gap, MeasureNames(surface, chart))) {
    compact_ = true;
    BuildPies(surface, chart, content, /*gap=*/0, /*name_height=*/0);
  }
  return PzError::kOk;
}

PzAxisScaleBlock* PzPie2dPlot::FindNameBlock(PzChartPlot& plot) {
  const SubPlotLabels place = plot.Settings().sub_plot_labels;
  const bool shown = place == SubPlotLabels::kAbove || place == SubPlotLabels::kBelow;
  // Null stands for no names, and both callers then leave out their space or their drawing.
  return shown ? plot.GetAxis(AxisId::kX).FindLabelLevel(0) : nullptr;
}

float PzPie2dPlot::MeasureNames(PzDs3d& surface, PzChartContext& chart) {
  PzChartPlot& plot = chart.GetPlot();
  PzAxis& axis = plot.GetAxis(AxisId::kX);
  // Comes before FindNameBlock, which takes its block from this axis.
  axis.PrepareLabelBlock(Projection::kFront, *chart.GetDataSource(), chart.GetTextLengthType());
  PzAxisScaleBlock* block = FindNameBlock(plot);
  if (!block) return 0;
  if (!axis.Settings().manual_label_layout) {
    // Everything but the word wrap goes back to its default, unless the layout was set by hand.
    block->SetTextLayout({.word_wrap = block->GetTextLayout().word_wrap});
  }
  int32_t height = 0;
  for (int point = 0; point < chart.GetDataSource()->GetPointCount(); ++point) {
    height = std::max(height, ShowName(surface, chart, *block, point).y);
  }
  // The tallest name decides for all pies: heights of 200 and 350 with a spacing of 100 reserve
  // 450.
  return static_cast<float>(height + plot.GetSpacing());
}

bool PzPie2dPlot::BuildPies(PzDs3d& surface, PzChartContext& chart, const PzFRect& content,
                            float gap, float name_height) {
  const int count = chart.GetDataSource()->GetPointCount();
  const bool name_above = chart.GetPlot().Settings().sub_plot_labels == SubPlotLabels::kAbove;
  const PzPieGrid grid(content, count, gap, name_height);
  pies_.clear();
  // Also the way out for a count of 0, so ScaleRadii does not meet an empty list.
  if (!grid.HasRoom()) return false;
  for (int point = 0; point < count; ++point) {
    PzFRect cell = grid.GetCell(point);
    // The grid has added the name's height to each cell. It is taken off again on the side of the
    // name, so the pie is centred in what remains.
    if (name_above) {
      cell.max.y -= name_height;
    } else {
      cell.min.y += name_height;
    }
    pies_.emplace_back(CreateGeometry(point, cell))->BuildSlices(surface, chart, compact_);
  }
  // Needs the radius limit and weight of every pie, hence a separate step after the loop.
  ScaleRadii(chart.GetPlot());
  // Judged after scaling, so one light pie that shrinks below the limit is enough to make the
  // chart compact. Empty pies do not count.
  return std::ranges::all_of(pies_, [](const auto& pie) {
    return pie->IsEmpty() || pie->GetRadius() >= kSmallestLabelledRadius;
  });
}

// In proportion to the weights, and as large as lets every pie keep within its own limit.
void PzPie2dPlot::ScaleRadii(const PzChartPlot& plot) {
  // The list must not be empty, as the iterator is dereferenced at once.
  const PzPie2D& heaviest = **std::ranges::max_element(pies_, {}, &PzPie2D::GetWeight);
  const auto size_of = [&](const PzPie2D& pie) {
    // If all weights are 0, the pies get equal shares. For a quarter of the largest weight the
    // radius is half as large by area, and a quarter otherwise.
    const double share = heaviest.GetWeight() > 0 ? pie.GetWeight() / heaviest.GetWeight() : 1;
    return plot.Settings().weight_style == PieWeightStyle::kArea ? std::sqrt(share) : share;
  };
  double largest = heaviest.GetRadius();
  for (const auto& pie : pies_) {
    const double size = size_of(*pie);
    // Lowers the common scale until this pie fits. With 500 for the heaviest and a size of 0.5 for
    // a pie limited to 200, 250 is too much, so `largest` becomes 400 and the radii 400 and 200. A
    // size of 0 fails the test and is never divided by.
    if (!pie->IsEmpty() && size * largest > pie->GetRadius()) largest = pie->GetRadius() / size;
  }
  for (const auto& pie : pies_) {
    if (!pie->IsEmpty()) pie->SetRadius(static_cast<float>(size_of(*pie) * largest));
  }
}

void PzPie2dPlot::DrawPlotBase(PzDs3d& surface, PzChartContext& chart) {
  // All pies come before the names, so that no pie covers one.
  for (const auto& pie : pies_) pie->Draw(surface, chart.GetPlot());
  if (!compact_) DrawNames(surface, chart);
}

// All names of a row stand level, clear of the pie that reaches furthest.
void PzPie2dPlot::DrawNames(PzDs3d& surface, PzChartContext& chart) const {
  PzChartPlot& plot = chart.GetPlot();
  PzAxisScaleBlock* block = FindNameBlock(plot);
  if (!block) return;
  const bool above = plot.Settings().sub_plot_labels == SubPlotLabels::kAbove;
  float reach = 0;
  for (const auto& pie : pies_) {
    const auto [low, high] = pie->VerticalExtent();
    // Below the centre the extent is negative, so its sign is turned to compare distances. The
    // largest over the whole grid is used.
    reach = std::max(reach, above ? high : -low);
  }
  reach += static_cast<float>(plot.GetSpacing());

  const PzScopedHitTarget target(surface, plot.GetAxis(AxisId::kX).GetSelections().labels.Get(),
                                 {.page = StartPage::kFont});
  for (int point = 0; point < std::ssize(pies_); ++point) {
    const PzFPoint size = ToFPoint(ShowName(surface, chart, *block, point));
    // The block is placed by its lower left corner. With a reach of 600 and a height of 200, a
    // name below starts at -800 and its top is at -600.
    const PzFPoint from_centre{-size.x / 2, above ? reach : -reach - size.y};
    block->MoveTo(ToIPoint(pies_[point]->GetCell().Center() + from_centre));
    IgnoreError(block->Draw(surface));
  }
}

std::unique_ptr<PzPie2D> PzPie2dPlot::CreateGeometry(int point, const PzFRect& cell) const {
  return std::make_unique<PzPie2D>(point, cell);
}

PzEllipse PzPie2dPlot::GetTopFace(const PzChartPlot&, const PzPie2D& pie) const {
  return {pie.GetCell().Center(), {pie.GetRadius(), pie.GetRadius()}};
}

std::optional<PzPie2dPlot::Grip> PzPie2dPlot::GripSlice(const PzChartPlot& plot,
                                                        const PzSeries& series, int point) const {
  // Every handle and drag comes through here, so a point without a pie or a series without a slice
  // gives no grip and has no effect.
  if (point < 0 || point >= std::ssize(pies_)) return std::nullopt;
  const PzSlice* slice = pies_[point]->FindSlice(series);
  if (!slice) return std::nullopt;
  return Grip(*slice, GetTopFace(plot, *pies_[point]), slice->explosion);
}

void PzPie2dPlot::CollectHandlePoints(PzDs3d& surface, PzChartContext& chart,
                                      const PzSeries& series, int point, PzPointList& handles) {
  // A negative point stands for all pies: with three of them, -1 covers 0 to 2. Without pies the
  // loop does not run.
  const int last = point < 0 ? static_cast<int>(pies_.size()) - 1 : point;
  for (int pie = std::max(point, 0); pie <= last; ++pie) {
    if (const auto grip = GripSlice(chart.GetPlot(), series, pie)) {
      for (const PzFPoint handle : grip->GetHandles()) handles.Add(surface.MapPoint2(handle));
    }
  }
}

std::optional<int> PzPie2dPlot::HitPointHandle(PzDs3d& surface, PzChartContext& chart,
                                               const PzSeries& series, PzFPoint pick,
                                               float tolerance) {
  for (int point = 0; point < std::ssize(pies_); ++point) {
    PzPointList handles;
    // Handles are collected pie by pie, so that a hit tells its point. Where handles overlap, the
    // lowest point wins.
    CollectHandlePoints(surface, chart, series, point, handles);
    if (std::ranges::any_of(handles.First(), [&](PzFPoint handle) {
          return PzPointsWithin(handle, pick, {tolerance, tolerance});
        })) {
      return point;
    }
  }
  return std::nullopt;
}

bool PzPie2dPlot::DrawPointDragFeedback(PzDs3d& surface, PzChartPlot& plot, const PzSeries& series,
                                        int point, PzFPoint travel) {
  if (auto grip = GripSlice(plot, series, point)) {
    // Starts from the stored explosion each time, so `travel` is the whole way since the drag
    // began and not the last step.
    grip->Drag(travel);
    const PzScopedFeedback feedback(surface.GetTargetSurface());
    const PzScopedPlaneMode plane(surface);
    surface.Arc(grip->GetSliceArc(), ArcKind::kPie, PzDefaultBrush, kFeedbackPen);
  }
  return true;
}

bool PzPie2dPlot::CommitPointDrag(PzChartPlot& plot, PzSeries& series, int point, PzFPoint travel) {
  if (auto grip = GripSlice(plot, series, point)) {
    grip->Drag(travel);
    // Repeats the reckoning of the feedback, so the slice lands where its outline was. The offset
    // is in radii, and BuildSlices reads it back at the next layout.
    IgnoreError(series.SetPointOffset(point, grip->GetExplosion()));
  }
  return true;
}

std::unique_ptr<PzPie2D> PzPie3dPlot::CreateGeometry(int point, const PzFRect& cell) const {
  return std::make_unique<PzPie3D>(point, cell);
}

PzEllipse PzPie3dPlot::GetTopFace(const PzChartPlot& plot, const PzPie2D& pie) const {
  const float elevation = plot.View().elevation;
  const float radius = pie.GetRadius();
  // Half the thickness, as seen from the elevation, lifts the top above the cell's centre. At 30
  // degrees, with a thickness of 0.4 and a radius of 500, that is 0.866 * 0.4 * 500 / 2, about 87,
  // and the ellipse is 250 high from its centre.
  const float raised = PzCosDeg(elevation) * GetPieThickness(plot) * radius / 2;
  return {pie.GetCell().Center() + PzFPoint{0, raised}, {radius, radius * PzSinDeg(elevation)}};
}

void PzPie3dPlot::DrawPlotHandles(PzDs3d& surface, PzChartPlot& plot, float, float elevation,
                                  float) {
  // Stored first, because GetTopFace takes the elevation from the view. The other angles have no
  // effect on a pie.
  plot.View().elevation = elevation;
  const PzScopedFeedback feedback(surface.GetTargetSurface());
  const PzScopedPlaneMode plane(surface);
  for (const auto& pie : pies_)
    surface.Ellipse(GetTopFace(plot, *pie), PzDefaultBrush, kFeedbackPen);
}

void PzPie3dPlot::SetViewAngles(PzChartContext& chart, float, float elevation) {
  // The rotation is dropped, since solid pies are drawn with a rotation of 0 and turn by their
  // starting angle.
  chart.SetElevation(elevation);
}

std::unique_ptr<PzPie2D> PzDonut3dPlot::CreateGeometry(int point, const PzFRect& cell) const {
  // All doughnuts of the plot share one section, so those of equal size reuse it. It has to
  // outlive them.
  return std::make_unique<PzDonut>(point, cell, section_);
}

}  // namespace pz
