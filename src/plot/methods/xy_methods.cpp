/*
 * Turns series placed by values or angles into elements, in two rounds: scanning widens the axis
 * ranges, then building places points on the finished scales. The line methods supply a vertex for
 * each point and then a finishing step that traces the path. Polar and radar keep an angle and a
 * radius in the x and y of their vertices until TraceAroundPole converts them, so smoothing works
 * on angles. Bubbles make their own circles, scaled by a largest size that scanning gathers on the
 * plot, so every series has to be scanned before the first one is built.
 */
#include "plot/methods/xy_methods.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/angles.h"
#include "foundation/values/value.h"
#include "model/data/data_source.h"
#include "model/sections/plot.h"
#include "plot/elements/element_tree.h"
#include "plot/elements/xy_elements.h"

namespace pz {
namespace {

// Takes degrees, counted from the positive x direction towards positive y: angle 90 with radius 10
// lands at about (0, 10).
PzFPoint AroundPole(PzFPoint angle_and_radius) {
  const auto [angle, radius] = angle_and_radius;
  return {PzCosDeg(angle) * radius, PzSinDeg(angle) * radius};
}

// Either half missing makes the vertex empty. The missing half is then placed as if it were 0, so
// the marker still has coordinates; only the state tells that they mean nothing.
PzLinePoint PairVertex(const PzAxis& x_axis, std::optional<double> x, const PzAxis& y_axis,
                       std::optional<double> y) {
  return {
      .state = x && y ? PzLinePoint::kPresent : PzLinePoint::kEmpty,
      .amount = y.value_or(0),
      .marker = {x_axis.ValueToCoordinate(x.value_or(0)), y_axis.ValueToCoordinate(y.value_or(0))}};
}

bool HasGaps(const PzPolylineShape& shape) {
  return std::ranges::any_of(shape.points, &PzLinePoint::IsMissing);
}

// The row number is kept because unusable rows are dropped: if only rows 0 and 2 are complete, the
// second bubble has point 2, not 1.
struct Bubble {
  int point;
  double x, y, size;
};

// The points that have all three numbers, and finite ones.
std::vector<Bubble> ReadBubbles(PzChartContext& chart, const PzSeries& series) {
  const PzChartDataSource& source = *chart.GetDataSource();
  const PzChartPlot& plot = chart.GetPlot();
  const int column = series.GetDataColumn();
  std::vector<Bubble> bubbles;
  for (int point = 0, count = source.GetPointCount(); point < count; ++point) {
    const auto x = plot.GetAxis(AxisId::kX).GetPointValue(source, point, column);
    const auto y = plot.GetAxis(AxisId::kY).GetPointValue(source, point, column + 1);
    // The size belongs to no axis, so it is read straight from its cell. Its sign is dropped
    // below: -4 makes the same circle as 4.
    const PzValue* size = source.GetCell(point, column + 2);
    if (!x || !y || !size) continue;
    const Bubble bubble{point, x->value, y->value, std::abs(size->GetAsDouble())};
    if (std::isfinite(bubble.x) && std::isfinite(bubble.y) && std::isfinite(bubble.size)) {
      bubbles.push_back(bubble);
    }
  }
  return bubbles;
}

}  // namespace

void PzXYMethod::ScanSeries(PzChartContext& chart, PzSeries& series, bool absolute) {
  const Pass pass(chart, series, absolute);
  for (int point = 0; point < pass.point_count; ++point) {
    const std::optional<double> x = pass.Read(pass.x, point);
    const std::optional<double> y = pass.Read(pass.y, point, 1);
    // A pair with one half missing widens neither axis, in keeping with GetVertex, which gives it
    // an empty vertex.
    if (!x || !y) continue;
    pass.x.IncludeValue(*x);
    pass.y.IncludeValue(*y);
  }
}

std::unique_ptr<PzPolyline3dElement> PzXYMethod::CreateLineElement(PzElementPlace place) const {
  return std::make_unique<PzXY2dElement>(place);
}

PzLinePoint PzXYMethod::GetVertex(const Pass& pass, int point) const {
  return PairVertex(pass.x, pass.Read(pass.x, point), pass.y, pass.Read(pass.y, point, 1));
}

void PzXYMethod::FinishPolyline(const Pass& pass, PzPolyline3dElement& element) const {
  PzPolylineShape& shape = element.Shape();
  ComputeStatistics(pass, shape);
  PzSmoothing smoothing = SmoothingOf(pass.series);
  // The x values of successive pairs may repeat or run backwards, whereas the point number always
  // rises.
  smoothing.knots = KnotMode::kByIndex;
  shape.path.SetParts(TraceRuns(Walk(shape), smoothing, shape));
}

void PzPolar2dMethod::ScanSeries(PzChartContext& chart, PzSeries& series, bool absolute) {
  const Pass pass(chart, series, absolute);
  // The radius is the last value of a point: at offset 1 when a point is an angle and a radius,
  // and at offset 0 when it has one value, as PzRadarMethod reads it. Angles never widen the x
  // axis here.
  const int radii = Traits().values_per_point - 1;
  for (int point = 0; point < pass.point_count; ++point) {
    if (const auto radius = pass.Read(pass.y, point, radii)) pass.y.IncludeValue(*radius);
  }
}

std::unique_ptr<PzPolyline3dElement> PzPolar2dMethod::CreateLineElement(
    PzElementPlace place) const {
  return std::make_unique<PzPolar2dElement>(place);
}

PzLinePoint PzPolar2dMethod::GetVertex(const Pass& pass, int point) const {
  std::optional<double> angle = pass.Read(pass.x, point);
  // Has to happen before PairVertex, because the marker's x must reach AroundPole in degrees
  // whatever unit the data uses.
  if (angle) angle = PzUnitsToDegrees(static_cast<float>(*angle), pass.plot.Settings().angle_unit);
  return PairVertex(pass.x, angle, pass.y, pass.Read(pass.y, point, 1));
}

void PzPolar2dMethod::FinishPolyline(const Pass& pass, PzPolyline3dElement& element) const {
  PzPolylineShape& shape = element.Shape();
  PzSmoothing smoothing = SmoothingOf(pass.series);
  smoothing.knots = KnotMode::kByIndex;
  // Compares places and not angles, so two ends of radius 0 meet whatever their angles are. The
  // test for an empty shape must stay first, since front and back need a point.
  smoothing.closed =
      !shape.points.empty() && !HasGaps(shape) &&
      AroundPole(shape.points.front().marker) == AroundPole(shape.points.back().marker);
  TraceAroundPole(Walk(shape), smoothing, shape);
}

void PzPolar2dMethod::TraceAroundPole(const std::vector<Station>& stations, PzSmoothing smoothing,
                                      PzPolylineShape& shape) {
  // Expects stations and points that still hold angles and radii. The points are converted only
  // after the runs are traced, because TraceRuns is given the same shape; a second call on one
  // shape would convert them twice.
  smoothing.angular = true;
  for (const PzPolygon& run : TraceRuns(stations, smoothing, shape)) {
    PzPolygon& line = shape.path.NewPart();
    for (const PzPolygonVertex& vertex : run) line.push_back({AroundPole(vertex), vertex.edge});
    // A smoothed ring ends one step short of its start.
    if (smoothing.closed && smoothing.type != Smoothing::kNone) {
      // Taken from the converted line and not from the run, whose vertices are still angles and
      // radii, so the ring meets its start exactly.
      line.push_back({line[0], /*has_edge=*/false});
    }
  }
  for (PzLinePoint& point : shape.points) {
    point.marker = AroundPole(point.marker);
    point.value = AroundPole(point.value);
  }
}

std::unique_ptr<PzPolyline3dElement> PzRadarMethod::CreateLineElement(PzElementPlace place) const {
  return std::make_unique<PzRadar2dElement>(place, IsFilled());
}

PzLinePoint PzRadarMethod::GetVertex(const Pass& pass, int point) const {
  const std::optional<double> cell = pass.Read(pass.y, point);
  // A value at or below the minimum goes to the centre: on an axis from 10 to 50, a cell of 5 is
  // drawn like one of 10. An empty cell lands there too, but counts as present only when the radar
  // is filled, so it does not open the ring of an area.
  const bool off_centre = cell && *cell > pass.y.GetRange().minimum;
  return {.state = cell || IsFilled() ? PzLinePoint::kPresent : PzLinePoint::kEmpty,
          .marker = {pass.x.IndexToCoordinate(point),
                     off_centre ? pass.y.ValueToCoordinate(*cell) : pass.y.Geometry().offset}};
}

void PzRadarMethod::FinishPolyline(const Pass& pass, PzPolyline3dElement& element) const {
  PzPolylineShape& shape = element.Shape();
  PzSmoothing smoothing = SmoothingOf(pass.series);
  smoothing.closed = !HasGaps(shape);

  // Starting at the first gap keeps the line that passes the first spoke in one piece.
  std::vector<Station> stations = Walk(shape);
  // With five spokes 72 degrees apart and a gap at point 2, the stations become 2, 3, 4, 0, 1 at
  // 144, 216, 288, 360, 432. The added lap keeps the angles running one way across the first
  // spoke; clockwise they fall, so the lap is negative. An index found in the points is applied to
  // the stations, so both must be in the same order. A closed ring is left as it is.
  const auto gap = std::ranges::find_if(shape.points, &PzLinePoint::IsMissing);
  const auto before_gap = smoothing.closed ? 0 : gap - shape.points.begin();
  const float lap = pass.plot.Settings().clockwise ? -kFullTurn : kFullTurn;
  for (Station& station : std::span(stations).first(before_gap)) station.place.x += lap;
  std::ranges::rotate(stations, stations.begin() + before_gap);
  TraceAroundPole(stations, smoothing, shape);
}

void PzBubble2dMethod::ScanSeries(PzChartContext& chart, PzSeries& series, bool) {
  PzChartPlot& plot = chart.GetPlot();
  for (const Bubble& bubble : ReadBubbles(chart, series)) {
    plot.GetAxis(AxisId::kX).IncludeValue(bubble.x);
    plot.GetAxis(AxisId::kY).IncludeValue(bubble.y);
    // The maximum is shared by all series of the plot, so equal sizes get equal circles in
    // different series.
    plot.SetLargestBubble(std::max(plot.GetLargestBubble(), bubble.size));
  }
}

void PzBubble2dMethod::BuildElements(PzDs3d&, PzChartContext& chart, PzSeries& series, bool) {
  PzChartPlot& plot = chart.GetPlot();
  const PzAxis& x = plot.GetAxis(AxisId::kX);
  const PzAxis& y = plot.GetAxis(AxisId::kY);
  const double largest_radius =
      GetLargestBubbleRadius(plot, {x.Geometry().length, y.Geometry().length});
  const bool by_area = plot.Settings().weight_style == PieWeightStyle::kArea;
  const PzFPoint baseline = series.GetOriginPoint(plot);

  for (const Bubble& bubble : ReadBubbles(chart, series)) {
    // Testing the size first avoids 0 / 0 when all sizes are zero. With a largest size of 100, a
    // size of 25 has the share 0.25: by area its radius is half of the largest, otherwise a
    // quarter.
    const double share = bubble.size > 0 ? bubble.size / plot.GetLargestBubble() : 0;
    const auto radius = static_cast<float>(largest_radius * (by_area ? std::sqrt(share) : share));
    const PzEllipse circle{{x.ValueToCoordinate(bubble.x), y.ValueToCoordinate(bubble.y)},
                           {radius, radius}};
    PzElementTree::Of(chart).AddData(std::make_unique<PzBubble2dElement>(
                                         PzElementPlace{&series, bubble.point}, circle, baseline),
                                     chart.GetSeriesOrder());
  }
}

// The clamp keeps the widest circle within the shorter side: in a box of 3000 by 2000, a ratio of
// 0.25 gives a radius of 500, and 0.7 is cut to 0.5 and gives 1000.
float GetLargestBubbleRadius(const PzChartPlot& plot, PzFPoint plot_size) {
  constexpr PzValueRange kRatios{0, 0.5};
  return std::min(plot_size.x, plot_size.y) *
         static_cast<float>(kRatios.Clamp(plot.Settings().bubble_ratio));
}

}  // namespace pz
