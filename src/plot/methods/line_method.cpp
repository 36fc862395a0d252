/*
 * Builds one element for each series drawn as a line, and supplies the steps that the filled
 * methods share. BuildElements makes the element, fills its points through GetVertex and leaves
 * the path to FinishPolyline, and both of these can be overridden. The path is made by walking the
 * points to the right, splitting them into runs at the gaps, tracing and perhaps smoothing each
 * run, and clipping it to the range of the value axis. Pass bundles what one scan or build of a
 * series needs. Reading a vertex adds to the group's stack, so it happens once for a point in each
 * pass.
 */
#include "plot/methods/line_method.h"

#include <algorithm>
#include <cmath>

#include "graphics/solid/surface3d.h"
#include "model/data/data_source.h"
#include "model/sections/plot.h"
#include "model/series/series_order.h"
#include "plot/elements/element_tree.h"
#include "plot/methods/statistics.h"

namespace pz {
namespace {

// Added to a smoothed run of a single point, which would otherwise have no length.
constexpr PzFPoint kLonePointStub{0, 5};

// The plot coordinates between which a value axis runs.
struct Band {
  explicit Band(const PzAxis& axis) {
    const PzValueRange range = axis.GetRange();
    low = axis.ValueToCoordinate(range.minimum);
    high = axis.ValueToCoordinate(range.maximum);
    // A reversed axis gives its minimum the higher coordinate, and std::clamp requires low not to
    // exceed high.
    if (high < low) std::swap(low, high);
  }

  float Clamp(float y) const { return std::clamp(y, low, high); }

  float low;
  float high;
};

// The two ends must differ in height, or this divides by 0.
PzFPoint AtHeight(PzFPoint from, PzFPoint to, float y) {
  return {std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y)), y};
}

// Where the line leaves the band it runs along the band's edge.
PzPolygon ClipToBand(const PzPolygon& line, const Band& band) {
  constexpr float kNearEnough = 0.5f;  // A vertex this near to an edge serves as the crossing.
  PzPolygon clipped;
  clipped.reserve(line.size());
  // The line must not be empty. The first turn compares its first vertex with itself, so it finds
  // no crossing and just clamps it.
  PzFPoint from = line[0];
  for (const PzPolygonVertex& to : line) {
    const auto [bottom, top] = std::minmax(from.y, to.y);
    const bool rising = from.y < to.y;
    // The edges are tried in the order in which the line meets them. In a band from 0 to 100, a
    // line from (0, -50) to (200, 150) gets the crossings (50, 0) and (150, 100), between the
    // clamped ends (0, 0) and (200, 100).
    for (const float edge : {rising ? band.low : band.high, rising ? band.high : band.low}) {
      if (bottom < edge - kNearEnough && top > edge + kNearEnough) {
        clipped.push_back(AtHeight(from, to, edge));
      }
    }
    // The vertex keeps its edge flag.
    clipped.push_back({{to.x, band.Clamp(to.y)}, to.edge});
    from = to;
  }
  return clipped;
}

// Adds the part of a line across `rect` that lies inside it.
void AddStatSegment(PzPolylineShape& shape, StatLine line, float left_y, float right_y) {
  const PzFRect& rect = shape.axis_rect;
  constexpr float kRounding = 0.5f;
  const auto [bottom, top] = std::minmax(left_y, right_y);
  // Written as a negation so that a height of NaN, which fails every comparison, is dropped too.
  if (!(top >= rect.min.y - kRounding && bottom <= rect.max.y + kRounding)) return;
  const PzFPoint left{rect.min.x, left_y};
  const PzFPoint right{rect.max.x, right_y};
  const auto inside = [&](PzFPoint end) {
    const float y = std::clamp(end.y, rect.min.y, rect.max.y);
    // A level line never gets as far as AtHeight: if it lies outside by more than the rounding,
    // the test above has dropped it.
    return std::abs(y - end.y) <= kRounding ? end : AtHeight(left, right, y);
  };
  shape.statistics.push_back({line, inside(left), inside(right)});
}

}  // namespace

// The later initialisers read the members plot, source and series, so the class has to declare
// these before the members that depend on them.
PzLineMethod::Pass::Pass(PzChartContext& chart, PzSeries& of_series, bool absolute_values)
    : plot(chart.GetPlot()),
      source(*chart.GetDataSource()),
      series(of_series),
      x(plot.GetAxis(AxisId::kX)),
      y(series.GetValueAxis(plot)),
      point_count(source.GetPointCount()),
      absolute(absolute_values) {}

// Infinite values count as missing, as NaN does.
std::optional<double> PzLineMethod::Pass::Read(const PzAxis& axis, int point,
                                               int column_offset) const {
  const auto cell = axis.GetPointValue(source, point, series.GetDataColumn() + column_offset);
  return cell && std::isfinite(cell->value) ? std::optional(cell->value) : std::nullopt;
}

// Converts a coordinate along the X axis to one in the plane of the line, where the axis may have
// the opposite sign.
float PzLineMethod::Pass::InPlane(float coordinate) const {
  return coordinate * static_cast<float>(x.Geometry().signs.value);
}

bool PzLineMethod::IsSolid() const {
  const SeriesType type = GetSeriesType();
  return type == SeriesType::kLine3d || type == SeriesType::kArea3d || type == SeriesType::kStep3d;
}

void PzLineMethod::ScanSeries(PzChartContext& chart, PzSeries& series, bool absolute) {
  const Pass pass(chart, series, absolute);
  for (int point = 0; point < pass.point_count; ++point) {
    const std::optional<double> cell = pass.Read(pass.y, point);
    // An empty cell that does not break the line counts as 0 and so can widen the axis. Where it
    // does break the line, it is left out of the range.
    if (cell || !series.Group().breaks_at_empty_cells) pass.y.IncludeValue(pass.Stack(point, cell));
  }
}

// Changes the stack with each call. An empty cell adds 0, which gives the point the height of what
// lies below it.
double PzLineMethod::Pass::Stack(int point, std::optional<double> cell) const {
  const double value = cell.value_or(0);
  return series.Group().stack->Accumulate(point, absolute ? std::abs(value) : value);
}

PzLinePoint PzLineMethod::GetVertex(const Pass& pass, int point) const {
  const std::optional<double> cell = pass.Read(pass.y, point);
  PzLinePoint vertex{.amount = pass.Stack(point, cell)};
  if (!cell && pass.series.Group().breaks_at_empty_cells) vertex.state = PzLinePoint::kEmpty;

  float x = pass.x.IndexToCoordinate(point);
  if (const int dates = pass.plot.GetDateColumn(); dates >= 0) {
    // Read counts columns from that of the series: with dates in column 0 and data in column 3 the
    // offset is -3.
    const auto date = pass.Read(pass.x, point, dates - pass.series.GetDataColumn());
    // This replaces kEmpty, so a point that lacks both its value and its date is undated. The x of
    // 0 below is a mere filler, as such a point counts as missing.
    if (!date) vertex.state = PzLinePoint::kUndated;
    x = pass.x.ValueToCoordinate(date.value_or(0));
  }
  vertex.marker = {pass.InPlane(x), pass.y.ValueToCoordinate(vertex.amount)};
  return vertex;
}

// The flat elements are handed out as PzPolyline3dElement too, so BuildElements fills the shape of
// any of the four in the same way.
std::unique_ptr<PzPolyline3dElement> PzLineMethod::CreateLineElement(PzElementPlace place) const {
  if (IsFilled()) {
    if (IsSolid()) return std::make_unique<PzPolygon3dElement>(place);
    return std::make_unique<PzPolygon2dElement>(place);
  }
  if (IsSolid()) return std::make_unique<PzPolyline3dElement>(place);
  return std::make_unique<PzPolyline2dElement>(place);
}

void PzLineMethod::BuildElements(PzDs3d& surface, PzChartContext& chart, PzSeries& series,
                                 bool absolute) {
  const Pass pass(chart, series, absolute);
  const PzAxis& z = pass.plot.GetAxis(AxisId::kZ);
  const float row = z.IndexToCoordinate(series.Group().index);
  PzFPoint3 middle;
  z.SetCoordinate(row, middle);

  auto owned = CreateLineElement({&series, kAllPoints, pass.plot.GetDepth(surface, middle)});
  // The reference stays good when `owned` is moved into the tree, as the move passes on the
  // pointer and not the element.
  PzPolyline3dElement& element = *owned;
  const PzSeriesOrder& order = chart.GetSeriesOrder();
  PzElementTree::Of(chart).AddData(std::move(owned), order);

  PzPolylineShape& shape = element.Shape();
  shape.baseline = series.GetOriginPoint(pass.plot);
  shape.axis_rect = GetAxisRect(pass.plot);
  if (IsSolid()) PlaceInRow(pass, row, shape);
  for (int point = 0; point < pass.point_count; ++point) {
    // The points are added in order, with the missing ones among them, so that an index into
    // shape.points is the number of the point. Walk depends on this.
    PzLinePoint& vertex = shape.points.emplace_back(GetVertex(pass, point));
    // Until TraceRun finds a place on a smoothed curve, the value lies at the marker.
    vertex.value = vertex.marker;
  }
  FinishPolyline(pass, element);
  // With as many groups as series, no group holds more than one, and there is nothing to join.
  const bool has_stacks = order.GetCount() != order.GetGroupCount();
  if (IsSolid() && has_stacks && !series.IsHidden()) element.JoinStack();
}

void PzLineMethod::PlaceInRow(const Pass& pass, float row, PzPolylineShape& shape) {
  const PzAxis& z = pass.plot.GetAxis(AxisId::kZ);
  // A spacing of 300 with a gap of 0.5 gives a depth of 200. The lower bound of 1 keeps a negative
  // gap from making the row deeper than its spacing.
  shape.depth = z.Geometry().division_spacing / std::max(1.0f, pass.plot.Settings().z_gap + 1);
  PzFPoint3 front;
  // Half the depth before the middle of the row, which leaves the line centred in it.
  z.SetCoordinate(row - shape.depth / 2, front);
  shape.transform.SetAxisOrientationEx(front, pass.x.Geometry().orientation, Dimension::kY,
                                       shape.face,
                                       pass.plot.View().projection == Projection::kOblique);
}

void PzLineMethod::FinishPolyline(const Pass& pass, PzPolyline3dElement& element) const {
  PzPolylineShape& shape = element.Shape();
  // This has to come first, as TraceStackedRuns clamps the markers that the statistics are taken
  // from.
  if (!IsSolid()) ComputeStatistics(pass, shape);
  shape.path.SetParts(TraceStackedRuns(pass, WalkRightwards(pass, shape), shape));
}

PzSmoothing PzLineMethod::SmoothingOf(const PzSeries& series) {
  return {series.Settings().smoothing, series.Settings().smoothing_factor};
}

// The stations copy the places of the markers, so later clamping of the shape does not reach them.
std::vector<PzLineMethod::Station> PzLineMethod::Walk(const PzPolylineShape& shape) {
  std::vector<Station> stations;
  for (const PzLinePoint& point : shape.points) {
    stations.push_back({static_cast<int>(stations.size()), point.marker});
  }
  return stations;
}

std::vector<PzLineMethod::Station> PzLineMethod::WalkRightwards(const Pass& pass,
                                                                const PzPolylineShape& shape) {
  std::vector<Station> stations = Walk(shape);
  // Reversing suffices for categories. Unsorted dates may still turn back, which OutlineBetween
  // allows for.
  if (pass.x.Geometry().signs.direction < 0) std::ranges::reverse(stations);
  return stations;
}

PzPolygon PzLineMethod::TraceRun(std::span<const Station> stations, const PzSmoothing& smoothing,
                                 PzPolylineShape& shape) {
  PzPolygon line;
  for (const Station& station : stations) line.push_back(station.place);
  if (smoothing.type == Smoothing::kNone) return line;

  PzPolygon curve = SmoothPolyline(line, smoothing);
  // The stub has no edge, so it is not counted as a knot in the comparison below.
  if (curve.size() == 1) curve.push_back({curve[0] + kLonePointStub, /*has_edge=*/false});
  // Unless the curve has a knot for each, the points stay with their markers.
  if (std::ranges::count_if(curve, &PzPolygonVertex::edge) == std::ssize(stations)) {
    auto station = stations.begin();
    for (const PzPolygonVertex& vertex : curve) {
      // Knots and stations come in the same order, so the nth vertex with an edge belongs to the
      // nth station.
      if (vertex.edge) shape.points[station++->point].value = vertex;
    }
  }
  return curve;
}

// With point 2 of 0 to 3 missing, the runs are 0 to 1 and 3. A run holds at least one station, and
// without any present point there are no runs.
PzLineMethod::Runs PzLineMethod::TraceRuns(const std::vector<Station>& stations,
                                           const PzSmoothing& smoothing, PzPolylineShape& shape) {
  const auto is_gap = [&](const Station& at) { return shape.points[at.point].IsMissing(); };
  Runs runs;
  auto end = stations.begin();
  while (true) {
    const auto begin = std::find_if_not(end, stations.end(), is_gap);
    if (begin == stations.end()) return runs;
    end = std::find_if(begin, stations.end(), is_gap);
    runs.push_back(TraceRun({begin, end}, smoothing, shape));
  }
}

PzLineMethod::Runs PzLineMethod::TraceStackedRuns(const Pass& pass,
                                                  const std::vector<Station>& stations,
                                                  PzPolylineShape& shape) {
  // Traced from the unclamped places, so that ClipToBand finds where the line truly crosses the
  // edge. Clamping the points first would bend the line towards it. It also sets the values, which
  // are clamped next.
  Runs runs = TraceRuns(stations, SmoothingOf(pass.series), shape);
  ClampToValueRange(pass, shape);
  const Band band(pass.y);
  PzPolygonList& outline = pass.series.Group().stack->outline;
  // Whoever needs the outline of the series below must have read it by now, as PzAreaMethod does.
  outline.Clear();
  for (PzPolygon& run : runs) {
    run = ClipToBand(run, band);
    for (const PzPolygonVertex& vertex : run) outline.Add(vertex);
  }
  return runs;
}

// Moves the points alone. The path needs ClipToBand, which adds the crossings as well.
void PzLineMethod::ClampToValueRange(const Pass& pass, PzPolylineShape& shape) {
  const Band band(pass.y);
  for (PzLinePoint& point : shape.points) {
    point.marker.y = band.Clamp(point.marker.y);
    point.value.y = band.Clamp(point.value.y);
  }
}

void PzLineMethod::ComputeStatistics(const Pass& pass, PzPolylineShape& shape) {
  const PzStatLines& wanted = pass.series.Settings().stat_lines;
  if (wanted.shown == 0) return;
  std::vector<PzStatSample> samples;
  for (const PzLinePoint& point : shape.points) {
    // An empty or undated point would distort the mean and the regression with a value it does not
    // have.
    if (!point.IsMissing()) samples.push_back({point.amount, point.marker});
  }
  const std::optional<PzSeriesStats> stats = ComputeSeriesStatistics(samples);
  if (!stats) return;

  const float mean = pass.y.ValueToCoordinate(stats->mean);
  // Measured as a distance in the plot, so the two lines lie equally far from the mean: with the
  // mean at 500 and one deviation above it at 600, they are at 400 and 600.
  const float deviation = pass.y.ValueToCoordinate(stats->mean + stats->deviation) - mean;
  const std::pair<StatLine, float> levels[] = {
      {StatLine::kMinimum, pass.y.ValueToCoordinate(stats->minimum)},
      {StatLine::kMaximum, pass.y.ValueToCoordinate(stats->maximum)},
      {StatLine::kMean, mean},
      {StatLine::kDeviation, mean - deviation},
      {StatLine::kDeviation, mean + deviation},
  };
  for (const auto& [line, y] : levels) {
    // Both deviation lines hang on the same flag.
    if (wanted.Shows(line)) AddStatSegment(shape, line, y, y);
  }
  if (wanted.Shows(StatLine::kRegression)) {
    AddStatSegment(shape, StatLine::kRegression,
                   static_cast<float>(stats->RegressionAt(shape.axis_rect.min.x)),
                   static_cast<float>(stats->RegressionAt(shape.axis_rect.max.x)));
  }
}

PzLegendEntrySize PzLineMethod::LegendEntry(PzDs3d& surface, PzSeries& series) const {
  PzLegendEntrySize size = PzChartMethod::LegendEntry(surface, series);
  if (IsFilled()) return size;
  // Without a visible pen the swatch keeps the size that PzChartMethod gave it.
  if (PzPen pen = GetSwatchPen(series); pen.style != PenStyle::kNone) {
    pen.width = std::max(1.0f, pen.width);
    size.swatch = {std::max(pen.DashLength(), size.text.y), pen.width};
  }
  if (const PzMarker marker = GetSwatchMarker(series); marker.shown) {
    // The marker can only enlarge the swatch: one of size 150 turns 200 by 20 into 300 by 150.
    size.swatch = {std::max(size.swatch.x, 2 * marker.size), std::max(size.swatch.y, marker.size)};
  }
  return size;
}

void PzLineMethod::DrawLegendSwatch(PzDs3d& surface, const PzSeries& series,
                                    const PzFRect& rect) const {
  if (IsFilled()) return PzChartMethod::DrawLegendSwatch(surface, series, rect);
  const PzPen pen = GetSwatchPen(series);
  // Caps other than flat ones reach beyond the ends of the line, so it is shortened at both: a
  // width of 41 takes off 20 at each end.
  const float cap = pen.cap == PenCap::kFlat ? 0 : (pen.width - 1) / 2;
  const PzFPoint centre = rect.Center();
  surface.Polyline({{rect.min.x + cap, centre.y}, {rect.max.x - cap, centre.y}}, pen);
  // A marker that cannot be drawn leaves the line to stand alone.
  IgnoreError(GetSwatchMarker(series).Draw(surface, centre));
}

}  // namespace pz
