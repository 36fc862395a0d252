/*
 * Lays out a chart's plot box and axes, then draws the data from the element tree.
 * DrawAxesAndWalls runs the layout. It binds one placement per axis to `boxes_`, lets SetUpAxes
 * choose the box's shape, trades room between the box and the labels, and only then scales the
 * axes and adds them to the scene. Derived painters change single steps through the virtual
 * methods and read or write the same `boxes_`, which keeps the result until the next layout.
 * Prepare has to run before a layout, since it gives the axes their painters.
 */
#include "plot/painters/chart_plot_painter.h"

#include <cmath>

#include "foundation/geometry/angles.h"
#include "graphics/solid/surface3d.h"
#include "model/axes/date_axis.h"
#include "model/data/data_source.h"
#include "model/sections/legend.h"
#include "model/sections/plot.h"
#include "model/series/series_order.h"
#include "plot/elements/base_element.h"
#include "plot/elements/data_element.h"
#include "plot/elements/element_tree.h"

namespace pz {
namespace {

// The box settles within a few passes, unless labels keep giving up room and asking for it again.
constexpr int kMostInsetPasses = 50;

}  // namespace

// One placement per axis for the length of a layout, all made from the same boxes, which are still
// empty at that moment.
class PzChartPlotPainter::Placements {
 public:
  Placements(PzPlotBoxes& boxes, AxisLayout layout, const PzViewAngles& view) {
    for (const AxisId id : kAxisIds) {
      by_axis_.emplace_back(boxes, layout, id, view.rotation, view.elevation);
    }
  }

  // Indexes by the number of the id, so kAxisIds must list the axes in the order of their values,
  // starting at 0.
  PzBoxPlacement& operator[](AxisId id) { return by_axis_[static_cast<size_t>(id)]; }

 private:
  std::vector<PzBoxPlacement> by_axis_;
};

// Not the view's projection, which lags behind the chosen one until the next layout.
float PzChartPlotPainter::FullAngle(const PzChartPlot& plot) const {
  const bool oblique = MapProjection(plot.Settings().projection) == Projection::kOblique;
  return oblique ? kQuarterTurn : kFullTurn;
}

ChartChange PzChartPlotPainter::ClassifyAxisChange(AxisChange) const { return ChartChange::kPlot; }

ChartChange PzChartPlotPainter::ClassifySeriesChange(SeriesChange change) const {
  // Any change other than these two may regroup or restack the series, so it asks for the series
  // order to be worked out again.
  const bool keeps_order =
      change == SeriesChange::kAppearance || change == SeriesChange::kPointLabels;
  return keeps_order ? ChartChange::kPlot : ChartChange::kSeriesOrder;
}

ChartChange PzChartPlotPainter::ClassifyPlotChange(PlotChange change) const {
  switch (change) {
    case PlotChange::kView:
    case PlotChange::kLights: return Is3d() ? ChartChange::kPlot : ChartChange::kNothing;
    case PlotChange::kWalls:  // Their brush and pen also paint the background of a flat plot.
    case PlotChange::kBarGap:
    case PlotChange::kXGap:
    case PlotChange::kZGap: return ChartChange::kPlot;
    default: return ChartChange::kNothing;
  }
}

void PzChartPlotPainter::Install(PzChartContext& chart, const PzPlotPainter* previous) {
  PzChartPlot& plot = chart.GetPlot();
  Prepare(plot);
  // A plot that has just been read has no painter yet, and keeps the bases that were stored.
  if (previous && previous->DefaultPercentBasis() != DefaultPercentBasis()) {
    // Replaces the bases only where the two painters differ in their default; a switch between
    // chart types that agree on it leaves a chosen basis alone.
    for (const AxisId id : {AxisId::kX, AxisId::kY, AxisId::kZ}) {
      plot.GetAxis(id).SetPercentBasis(DefaultPercentBasis());
    }
  }
  chart.GetLegend().SetPainter(CreateLegendPainter(plot));
}

PzRef<PzChartLegendPainter> PzChartPlotPainter::CreateLegendPainter(const PzChartPlot&) const {
  return MakeRef<PzChartLegendPainter>();
}

// The roles belong to the axes and outlast a painter, so each flag is written here even when it is
// false. A derived class that sets one of them must do so after calling this.
void PzChartPlotPainter::Prepare(PzChartPlot& plot) {
  for (const AxisId id : kAxisIds) {
    PzAxis& axis = plot.GetAxis(id);
    axis.Role().shares_linked_grid = false;
    axis.SetPainter(CreateAxisPainter(plot, id));
    axis.Role().include_zero = IncludesZero() && (id == AxisId::kY || id == AxisId::kY2);
    axis.Role().on_ticks_allowed = id == AxisId::kX;
  }
}

PzRef<PzAxisPainter> PzChartPlotPainter::CreateValueAxis(const PzAxis& axis) {
  return MakeAxisPainter<PzValueAxis>(PzCreateScaleInterval(axis));
}

PzRef<PzAxisPainter> PzChartPlotPainter::CreateDateAxis(const PzAxis& axis) {
  const bool weekdays_only = static_cast<bool>(axis.Settings().weekdays_only);
  return MakeAxisPainter<PzDateAxis>(MakeRef<PzDateInterval>(weekdays_only));
}

bool PzChartPlotPainter::CanDraw(PzChartContext& chart) const {
  const PzChartDataSource* source = chart.GetDataSource();
  if (!source || chart.GetSeriesOrder().GetCount() == 0) return false;
  // Categories on the ticks need two to span the axis.
  return source->GetPointCount() >= (chart.GetPlot().GetAxis(AxisId::kX).IsOnTicks() ? 2 : 1);
}

void PzChartPlotPainter::AddBaseElement(PzChartContext& chart) {
  PzElementTree::Of(chart).Add(std::make_unique<PzBaseElement>(*this, chart));
}

void PzChartPlotPainter::ScaleAxes(PzChartContext& chart) {
  for (const PzRef<PzSeries>& series : chart.GetSeriesOrder()) series->Prescan(chart);

  // A negative column means that the chart has no dates. Otherwise the dates widen the range of
  // the X axis beside whatever the series added, and points without a readable date are passed
  // over. The data source is not tested here, so CanDraw must have held.
  const int date_column = chart.GetPlot().GetDateColumn();
  if (date_column < 0) return;
  const PzChartDataSource& source = *chart.GetDataSource();
  PzAxis& x = chart.GetPlot().GetAxis(AxisId::kX);
  for (int point = 0; point < source.GetPointCount(); ++point) {
    if (const auto date = x.GetPointValue(source, point, date_column)) x.IncludeValue(date->value);
  }
}

// The views from the front and from above keep the stored elevation but do not tilt by it.
PzViewAngles PzChartPlotPainter::GetViewAngles(PzChartContext& chart) const {
  const PzChartPlot& plot = chart.GetPlot();
  PzViewAngles view{chart.GetRotation(), plot.View().elevation,
                    MapProjection(plot.Settings().projection)};
  if (view.projection == Projection::kFront) view.elevation = 0;
  if (view.projection == Projection::kTop) view.elevation = kQuarterTurn;
  return view;
}

int PzChartPlotPainter::GetGroupCount(PzChartContext& chart) const {
  return chart.GetSeriesOrder().GetGroupCount();
}

int PzChartPlotPainter::GetDrawnSeriesCount(PzChartContext& chart) const {
  return chart.GetSeriesOrder().GetCount();
}

// Returns before anything is changed if there is no data source. The order of the steps matters:
// placements need the view, the insets need the box that SetUpAxes shapes, and the scales need the
// final box.
PzError PzChartPlotPainter::DrawAxesAndWalls(PzDs3d& surface, const PzFRect& content,
                                             PzChartContext& chart) {
  const PzChartDataSource* source = chart.GetDataSource();
  if (!source) return PzError::kNoDataGrid;
  PzChartPlot& plot = chart.GetPlot();
  const PzViewAngles view = GetViewAngles(chart);
  plot.View().projection = view.projection;
  // Clears the insets too, so the axes ask for their room afresh and a plot whose labels have
  // shrunk can grow again.
  boxes_ = {};

  Placements placements(boxes_, GetAxisLayout(view.projection), view);
  for (const AxisId id : kAxisIds) {
    PzAxisContext context{chart.GetElementTree(), *source, view.projection,
                          chart.GetTextLengthType()};
    if (id == AxisId::kZ) {
      context.group_count = GetGroupCount(chart);
      context.series_count = GetDrawnSeriesCount(chart);
    }
    plot.GetAxis(id).ApplyPlacement(surface, context, placements[id]);
  }
  SetUpAxes(surface, content, plot);
  MakeRoomForAxes(surface, content, plot, placements);
  AfterInset(plot);

  // An axis that follows another's scale comes after it.
  std::array order = std::to_array(kAxisIds);
  if (plot.GetAxis(AxisId::kY).GetLinkedScaleAxis()) std::swap(order[1], order[2]);
  for (const AxisId id : order) plot.GetAxis(id).PlaceAndScale(surface, placements[id]);
  // A loop of its own, so that no axis enters the scene before all of them are scaled; here the
  // order of the ids holds even if two axes were swapped above.
  for (const AxisId id : kAxisIds) plot.GetAxis(id).AddToScene(surface);
  return PzError::kOk;
}

// Alternates between fitting the box inside the current inset and letting the axes lay out their
// labels in it, since the size of the box decides the labels and the labels decide the inset. If
// the passes run out, the last layout stands.
void PzChartPlotPainter::MakeRoomForAxes(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot,
                                         Placements& placements) {
  const PzFBox3 as_set_up = boxes_.plot;
  for (int pass = 0; pass < kMostInsetPasses; ++pass) {
    // InsetPlotRect overwrites the plot box, so each pass goes back to the proportions from
    // SetUpAxes; otherwise one fit would build on another.
    boxes_.plot = as_set_up;
    const bool fits = InsetPlotRect(surface, content, plot);
    bool changed = false;
    for (const AxisId id : kAxisIds) {
      // With |= every axis lays out its labels in each pass, even after an earlier one has
      // reported a change.
      changed |= plot.GetAxis(id).LayoutLabels(surface, placements[id], fits);
    }
    // When the box does not fit, the axes have just been told so in this pass, and another one
    // would gain nothing.
    if (!fits || !changed) return;
  }
}

bool PzChartPlotPainter::FitPlotBox(PzDs3d& surface, const PzFRect& content,
                                    const PzChartPlot& plot, const PzFBox3& inset) {
  return surface.FitView(plot.View(), content, kSmallestFit, inset, boxes_.plot, boxes_.full);
}

void PzChartPlotPainter::SetUpAxes(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) {
  plot.View().projection = Projection::kFront;
  // Has the shape of the content, so that the fit can fill it: content of 6000 by 3000 gives a box
  // 1 wide and 0.5 high. The depth of 1 plays no part in the front view.
  boxes_.plot = {{}, {1, content.Height() / content.Width(), 1}};
  FitPlotBox(surface, content, plot, boxes_.inset);
  boxes_.outer = boxes_.plot;
  // Offsets stay in the axes' roles from one layout to the next, and a flat plot has no walls to
  // stand off.
  ClearWallOffsets(plot);
  SetIntersectingAxes(plot, {AxisId::kY, AxisId::kX, AxisId::kX, AxisId::kY2});
}

void PzChartPlotPainter::SetIntersectingAxes(PzChartPlot& plot,
                                             const std::array<AxisId, 4>& crossed) {
  for (const AxisId id : kAxisIds) {
    const AxisId other = crossed[static_cast<size_t>(id)];
    plot.GetAxis(id).Role().intersecting_axis =
        other == AxisId::kNone ? nullptr : &plot.GetAxis(other);
  }
}

void PzChartPlotPainter::ClearWallOffsets(PzChartPlot& plot) {
  for (const AxisId id : kAxisIds) plot.GetAxis(id).Role().wall_offset = 0;
}

// Works from the full box, not from the plot box. If that runs from 0 to 6000 across and the inset
// is 800 on the low side and 400 on the high side, the plot runs from 800 to 5600. Should the
// width or the height fall below kSmallestExtent, the inset is dropped for a plain margin, which
// at 100 gives 100 to 5900.
bool PzChartPlotPainter::InsetPlotRect(PzDs3d&, const PzFRect&, PzChartPlot&) {
  const PzFBox3& full = boxes_.full;
  boxes_.plot = {full.min + boxes_.inset.min, full.max - boxes_.inset.max};
  const PzFPoint3 size = boxes_.plot.Size();
  const bool fits = size.x >= kSmallestExtent && size.y >= kSmallestExtent;
  if (!fits) {
    const PzFPoint3 margin{Margin(), Margin(), 0};
    boxes_.plot = {full.min + margin, full.max - margin};
  }
  // A flat plot has neither base nor walls, so the two boxes coincide.
  boxes_.outer = boxes_.plot;
  return fits;
}

void PzChartPlotPainter::AfterSeries(PzChartContext& chart, PzSeries& series) {
  const PzChartDataSource& source = *chart.GetDataSource();
  const PzAxis& axis = series.GetValueAxis(chart.GetPlot());
  // On a percent scale the value is a fraction already.
  const PzValueRange range = axis.GetRange();
  // The end of the axis farther from 0 counts as the whole: on a range from -50 to 200, a value of
  // 50 becomes 0.25. The negated test below catches NaN as well as 0, so the division has a
  // positive divisor.
  double whole = std::max(std::abs(range.minimum), std::abs(range.maximum));
  if (axis.Settings().value_scale_type == ValueScaleType::kPercent || !(whole > 0)) whole = 1;

  for (int point = 0; point < source.GetPointCount(); ++point) {
    // A point without a value still gets its label text built, from a default cell.
    const PzPointValue cell =
        axis.GetPointValue(source, point, series.GetDataColumn()).value_or(PzPointValue{});
    series.BuildPointLabelText(chart, point, cell.raw, cell.value / whole);
  }
}

// Elements are drawn in tree order, and the clip is opened and dropped as that order requires. A
// 3D plot never clips.
void PzChartPlotPainter::DrawElementTree(PzDs3d& surface, const PzFRect& content,
                                         PzChartContext& chart) {
  const auto elements = PzElementTree::Of(chart).GetElements();
  std::optional<PzScopedClip> clip;  // One serves a whole run of elements.
  for (const auto& element : elements) {
    if (Is3d() || !element->IsClipped()) {
      clip.reset();
    } else if (!clip) {
      clip.emplace(surface, GetAxisRect(chart.GetPlot()));
    }
    // A clip that failed stays in place, so the rest of its run is skipped instead of being drawn
    // outside the axes; the next unclipped element resets it.
    if (!clip || !Failed(clip->Error())) element->Draw(surface, content);
  }
  // Labels come in a second pass, without the clip, so that they lie over all elements and may
  // reach beyond the axes.
  clip.reset();
  for (const auto& element : elements) element->DrawLabelPass(surface, content);
}

void PzChartPlotPainter::DrawBackground(PzDs3d& surface, const PzChartPlot& plot) const {
  const PzPlotSlab& wall = plot.Settings().wall;
  // Held in a local until the method ends, so that the rectangle is drawn while the target is
  // registered.
  const auto target = plot.RegisterHitTarget(surface, StartPage::kWalls);
  surface.Rectangle(PzFRect{boxes_.plot.min.XY(), boxes_.plot.max.XY()}, wall.brush, wall.pen);
}

void PzChartPlotPainter::DrawGrids(PzDs3d& surface, const PzChartPlot& plot,
                                   std::initializer_list<AxisId> ids) {
  for (const AxisId id : ids) plot.GetAxis(id).DrawGrid(surface);
}

std::optional<int> PzChartPlotPainter::HitTestSeriesElements(PzDs3d& surface, PzChartContext& chart,
                                                             const PzSeries& series, PzIPoint where,
                                                             int tolerance) {
  // The first element that reports a hit decides, in the order in which the tree lists them.
  for (const PzDataElement* element : PzElementTree::Of(chart).GetElementsOf(series)) {
    if (const auto hit = element->HitTest(surface, where, tolerance)) return hit;
  }
  return std::nullopt;
}

void PzChartPlotPainter::CollectHandlePoints(PzDs3d& surface, PzChartContext& chart,
                                             const PzSeries& series, int point,
                                             PzPointList& handles) {
  for (const PzDataElement* element : PzElementTree::Of(chart).GetElementsOf(series)) {
    // A negative `point` asks for the whole series, and an element with a negative point stands
    // for more than one, so it is asked whichever point is wanted.
    if (point < 0 || element->GetPoint() < 0 || element->GetPoint() == point) {
      element->AppendHandlePoints(surface, point, handles);
    }
  }
}

}  // namespace pz
