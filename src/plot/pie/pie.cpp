/*
 * Turns the values of one data point into slices and draws them flat, as solid wedges or as a
 * ring. BuildSlices must run first: it collects the slices, gives them angles, prepares their
 * labels and finds the largest radius that fits. The radius may still be changed before Draw,
 * because slice offsets, depth and label positions are worked out from it only while drawing. The
 * solid pies order their slices by depth, and a shared ring section is remade only when its
 * measures change.
 */
#include "plot/pie/pie.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/geometry/polygon_list.h"
#include "model/data/data_source.h"
#include "model/sections/plot.h"
#include "model/series/series_order.h"

namespace pz {
namespace {

constexpr float kSmallestRadius = 1;
constexpr float kLeaderGap = 40;  // At both ends of a leader line.

// 0 for a cell that is empty, or more than a float can hold.
float ReadCell(PzChartContext& chart, int point, const PzSeries& series) {
  // A missing cell reads as 0. The comparison below also fails for NaN, so that becomes 0 too and
  // cannot spoil the total.
  const PzValue* cell = chart.GetDataSource()->GetCell(point, series.GetDataColumn());
  const double value = cell ? cell->GetAsDouble() : 0;
  return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0;
}

// Files may hold any number for a ratio.
float RatioWithin(float ratio, double least, double most) {
  // A stored 3 with bounds of 0 and 1 is used as 1.
  return static_cast<float>(PzValueRange{least, most}.Clamp(ratio));
}

}  // namespace

float GetPieThickness(const PzChartPlot& plot) {
  return RatioWithin(plot.Settings().pie_thickness_ratio, 0, 1);
}

void PzPie2D::BuildSlices(PzDs3d& surface, PzChartContext& chart, bool compact) {
  const PzChartPlot& plot = chart.GetPlot();
  CollectSlices(chart);
  AssignAngles(plot);
  // Hidden series go only after the angles are assigned, so the others keep their places. Of 50,
  // 25 and 25 with the second hidden, the first still takes 180 degrees and the third 90, with a
  // gap of 90 between them.
  std::erase_if(slices_, [](const PzSlice& slice) { return slice.series->IsHidden(); });

  label_gap_ = plot.GetSubPlotLabelSize(point_);
  const PzFPoint half_cell = cell_.Size() * 0.5f;
  radius_ = std::min(half_cell.x, half_cell.y);
  for (PzSlice& slice : slices_) {
    // A full circle is not pulled out, having no side to move towards.
    if (!slice.IsFullCircle()) slice.explosion = slice.series->GetPointOffset(point_);
    if (!compact) PrepareLabel(surface, chart, slice);
    // Needs the label size that PrepareLabel has just measured. The slice with the tightest fit
    // decides for the whole pie.
    radius_ = std::min(radius_, slice.LabelFitRadius(half_cell, label_gap_));
  }
  // Large labels can leave no room at all. The floor keeps the radius positive, which later
  // divisions by it rely on.
  radius_ = std::max(kSmallestRadius, radius_);
  weight_ = Weigh(chart);
}

void PzPie2D::CollectSlices(PzChartContext& chart) {
  slices_.clear();
  total_ = 0;
  for (const PzRef<PzSeries>& series : chart.GetSeriesOrder()) {
    // A negative value counts by its size, so -20 and 20 make equal slices.
    const float value = std::abs(ReadCell(chart, point_, *series));
    // As zeros get no slice, the total is above 0 whenever there is a slice to divide by it.
    if (value == 0) continue;
    slices_.push_back({.series = series, .value = value});
    total_ += value;
  }
  // A stable sort leaves equal values in series order, and any other setting leaves all of them
  // so.
  const SliceSort sort = chart.GetPlot().Settings().sort;
  if (sort == SliceSort::kAscending) {
    std::ranges::stable_sort(slices_, std::less(), &PzSlice::value);
  } else if (sort == SliceSort::kDescending) {
    std::ranges::stable_sort(slices_, std::greater(), &PzSlice::value);
  }
}

void PzPie2D::AssignAngles(const PzChartPlot& plot) {
  const double first = PzNormalizeAngle(plot.Settings().starting_angle);
  double before = 0;
  for (PzSlice& slice : slices_) {
    const double sweep = slice.value / total_ * kFullTurn;
    // Sweeps are positive either way, so a clockwise slice starts at its far end. With a starting
    // angle of 90 and values 1 and 3, the slices start at 90 and 180 anticlockwise; clockwise they
    // start at 0 and at 90 - 90 - 270 = -270, which is 90 again.
    const double start = plot.Settings().clockwise ? first - before - sweep : first + before;
    slice.start = PzNormalizeAngle(static_cast<float>(start));
    slice.sweep = static_cast<float>(sweep);
    // The middle can pass the full turn and is brought back: a start of 300 with a sweep of 180
    // gives 390, thus 30.
    slice.mid =
        slice.IsFullCircle() ? kQuarterTurn : PzNormalizeAngle(slice.start + slice.sweep / 2);
    before += sweep;
  }
}

void PzPie2D::PrepareLabel(PzDs3d& surface, PzChartContext& chart, PzSlice& slice) const {
  const PzSeriesPointLabel& settings = slice.series->GetPointLabelSettings(point_);
  if (settings.location == LabelLocation::kNone) return;
  // A label outside would have no particular side of a full circle to stand on, so it goes inside
  // whatever the setting.
  slice.label_location = slice.IsFullCircle() ? LabelLocation::kInside : settings.location;
  slice.label_line = settings.line;
  // The text has to be built before the layout that measures it. The share is of the total with
  // hidden series.
  slice.series->BuildPointLabelText(chart, point_, slice.value, slice.value / total_);
  PzSeriesLabel& label = slice.series->GetPointLabelBlock(point_);
  IgnoreError(label.Layout(surface));
  slice.label_size = ToFPoint(label.GetRect().Size());
}

double PzPie2D::Weigh(PzChartContext& chart) const {
  switch (chart.GetPlot().Settings().weight_basis) {
    case PieWeightBasis::kTotal: return total_;
    case PieWeightBasis::kFirstSeries: {
      // The first of the series array, not of the drawing order, so sorting does not change the
      // weight. A value of 12 weighs 12, an empty cell 0 and a negative value 1.
      const PzSeries* first = chart.GetSeriesArray()[0];
      const float value = first ? ReadCell(chart, point_, *first) : 0;
      return value < 0 ? 1 : value;
    }
    default: return 1;
  }
}

// Also null for a hidden series or a zero value. The pointer goes stale when BuildSlices runs
// again.
const PzSlice* PzPie2D::FindSlice(const PzSeries& series) const {
  const auto found =
      std::ranges::find_if(slices_, [&](const PzSlice& slice) { return slice.series == &series; });
  return found == slices_.end() ? nullptr : &*found;
}

PzFPoint PzPie2D::VerticalExtent() const {
  PzFPoint extent;
  for (const PzSlice& slice : slices_) {
    const auto [low, high] = slice.VerticalExtent(radius_, label_gap_);
    extent = {std::min(extent.x, low), std::max(extent.y, high)};
  }
  return extent;
}

PzScopedHitTarget PzPie2D::RegisterSlice(PzDs3d& surface, const PzSlice& slice) const {
  return slice.series->RegisterHitTarget(surface, StartPage::kFill, point_);
}

void PzPie2D::Draw(PzDs3d& surface, const PzChartPlot&) const {
  surface.SetPlaneMode(/*reset=*/true);
  for (const PzSlice& slice : slices_) {
    // The offset counts in radii: 0.2 at a radius of 500 moves the slice by 100 along its middle.
    const PzFPoint centre = cell_.Center() + slice.Direction() * (slice.explosion * radius_);
    const auto target = RegisterSlice(surface, slice);
    surface.Arc({{centre, {radius_, radius_}}, slice.start, slice.sweep}, ArcKind::kPie,
                slice.series->GetPointBrush(point_), slice.series->GetPointPen(point_));
  }
  // Labels follow in a pass of their own, so that no later slice covers them.
  DrawLabels(surface, Translation(PzFPoint3::FromFPoint(cell_.Center())), /*depth=*/0);
}

void PzPie2D::DrawLabels(PzDs3d& surface, const PzMatrix4& to_plane, float depth) const {
  for (const PzSlice& slice : slices_) {
    if (slice.label_location != LabelLocation::kNone) DrawLabel(surface, slice, to_plane, depth);
  }
}

void PzPie2D::DrawLabel(PzDs3d& surface, const PzSlice& slice, const PzMatrix4& to_plane,
                        float depth) const {
  PzSeries& series = *slice.series;
  // Lives to the end of the method, so the leader line picks the label just as the text does.
  const auto target = series.RegisterLabelHitTarget(surface, point_);
  auto [distance, alignment] = slice.LabelAnchor(radius_, label_gap_);
  // A label that hangs from its anchor clears the foot of a solid, and one that stands on it the
  // top.
  const float z = slice.HasOutsideLabel() ? depth * alignment.y : 0;
  // Goes through `to_plane`, so that anchor and leader line follow the tilt of a solid pie.
  const auto at = [&](float along) {
    return to_plane.TransformPoint3(PzFPoint3::FromFPoint(slice.Direction() * along, z)).XY();
  };

  PzFPoint anchor = at(distance);
  // Starts beyond the pulled-out rim: with an explosion of 0.2 and a radius of 500 at 600 + 40 =
  // 640. The label's offset moves only the far end of the line.
  const PzFPoint rim = at((slice.explosion + 1) * radius_ + kLeaderGap);
  const PzFPoint offset = ToFPoint(series.GetPointLabelSettings(point_).offset);
  if (slice.HasElbow()) {
    const PzFPoint outwards{slice.IsOnTheLeft() ? -1.0f : 1.0f, 0};
    const PzFPoint elbow = anchor + offset;
    // The level run stops kLeaderGap short of the text, whose anchor moves the full kElbowRun. The
    // text then meets the line with its side, hence the new alignment.
    surface.Polyline({rim, elbow, elbow + outwards * (PzSlice::kElbowRun - kLeaderGap)},
                     PzPen(kBlack));
    anchor.Add(outwards * PzSlice::kElbowRun);
    alignment = slice.ElbowAlignment();
  } else if (slice.HasOutsideLabel() && slice.label_line != LeaderLine::kNone) {
    surface.Polyline({rim, at(distance - kLeaderGap) + offset}, PzPen(kBlack));
  }

  // The alignment is the fraction of the label that lies before the anchor: 0.5 with a width of
  // 200 puts the corner 100 to the left, which centres the text.
  const PzIPoint corner = ToIPoint(
      anchor - PzFPoint{alignment.x * slice.label_size.x, alignment.y * slice.label_size.y});
  IgnoreError(series.MovePointLabel(point_, corner));
  PzSeriesLabel& label = series.GetPointLabelBlock(point_);
  IgnoreError(label.Draw(surface));
  label.SetAnchor(surface, corner);
  label.BuildOutline(surface);
}

std::vector<PzSlice> PzPie3D::MakeDepthList() const {
  std::vector<PzSlice> pieces;
  for (const PzSlice& slice : slices_) {
    pieces.push_back(slice);
    if (slice.IsFullCircle() || !slice.Straddles(kQuarterTurn)) continue;
    // The back lies at a quarter turn, or one full turn later for a slice that starts beyond it. A
    // slice from 30 to 130 splits into 60 and 40 degrees; one from 300 with a sweep of 180 ends at
    // 480 and is cut at 450, into 150 and 30.
    const float cut = slice.start < kQuarterTurn ? kQuarterTurn : kQuarterTurn + kFullTurn;
    pieces.back().sweep = cut - slice.start;
    // The two faces at the cut get no wall, as they lie inside the solid. Both pieces keep the
    // explosion and `mid` of the whole slice.
    pieces.back().walls.end = false;
    PzSlice& rest = pieces.emplace_back(slice);
    rest.start = kQuarterTurn;
    rest.sweep = slice.End() - cut;
    rest.walls.start = false;
  }
  // Later pieces paint over earlier ones, so this order is what hides the far side.
  std::ranges::stable_sort(pieces, {}, &PzSlice::BackDistance);
  return pieces;
}

void PzPie3D::Draw(PzDs3d& surface, const PzChartPlot& plot) const {
  // Whatever the box, a parallel fit keeps lengths and puts the origin in the middle of the cell.
  PzFBox3 box{{}, {1, 1, 1}}, outer;
  surface.FitView(
      {.projection = Projection::kParallel, .rotation = 0, .elevation = plot.View().elevation},
      cell_, /*minimum_extent=*/0, {}, box, outer);
  const float depth = GetPieThickness(plot) * radius_;
  const PzFRect device_cell{surface.MapPoint2(cell_.min), surface.MapPoint2(cell_.max)};
  // While picking, a point outside the cell spares the work on the solids. The labels are still
  // gone through.
  const bool missed = surface.GetPickMode() != 0 &&
                      !device_cell.Normalized().Contains(ToFPoint(surface.GetPickPoint()));
  PzMatrix4 to_plane;
  {
    // Lays the pie flat and raises its top by half the depth, so that the solid is centred on the
    // cell at mid-height. PzPie3dPlot::GetTopFace reckons with the same shift.
    const PzScopedTransform lying(surface,
                                  PzMatrix4().SetFaceOrientation({0, depth / 2, 0}, Face::kTop));
    // Has to be read while the pie lies flat and before any slice is pulled out, since DrawLabel
    // adds the explosion itself.
    to_plane = surface.GetViewXform().eye_to_plane * surface.GetViewXform().model_to_eye;
    for (const PzSlice& piece : missed ? std::vector<PzSlice>() : MakeDepthList()) {
      const PzFPoint pulled = piece.Direction() * (piece.explosion * radius_);
      const PzScopedTransform exploded(surface, Translation(PzFPoint3::FromFPoint(pulled)));
      const auto target = RegisterSlice(surface, piece);
      DrawSlice(surface, plot, piece, depth);
    }
  }
  surface.SetPlaneMode(/*reset=*/true);
  DrawLabels(surface, to_plane, depth);
}

void PzPie3D::DrawSlice(PzDs3d& surface, const PzChartPlot& plot, const PzSlice& piece,
                        float depth) const {
  constexpr double kSmallestTop = 1e-5;  // It must keep its sign, which puts the top uppermost.
  // Drawn about the origin; the transforms that Draw has in force put the piece in its place.
  const PzArc arc{{{}, {radius_, radius_}}, piece.start, piece.sweep};
  const PzBrush& brush = piece.series->GetPointBrush(point_);
  const PzPen& pen = piece.series->GetPointPen(point_);
  // Without thickness there is no solid to build, and the flat slice takes its place.
  if (depth == 0) {
    surface.Arc(arc, ArcKind::kPie, brush, pen);
  } else {
    surface.Wedge3(arc, depth, brush, pen,
                   {.top_ratio = -RatioWithin(plot.Settings().pie_top_ratio, kSmallestTop, 1),
                    .caps = piece.walls});
  }
}

const PzPolygonList& PzRingSection::Get(const PzPlotSettings& settings, float radius, float depth) {
  // The empty `made_` differs from any key, so the first call makes the section. The returned
  // reference shows a new profile after a call with other measures.
  const Key key{radius, depth, settings.doughnut_ratio, settings.doughnut_sides};
  if (made_ != key) {
    Make(settings, radius, depth);
    made_ = key;
  }
  return profile_;
}

void PzRingSection::Make(const PzPlotSettings& settings, float radius, float depth) {
  constexpr float kThinnestRing = 0.999f;
  constexpr int kMostSidesWithEdges = 12;
  constexpr int kMostSides = 360;
  // The ratio is kept between about 0.001 and 0.999, so there is neither a closed hole nor a ring
  // without width. A ratio of 0.5 at a radius of 500 gives a hole of 250.
  const float hole =
      radius * RatioWithin(settings.doughnut_ratio, 1 - kThinnestRing, kThinnestRing);
  const PzFRect section{{hole, -depth}, {radius, 0}};
  const int sides = std::min<int>(settings.doughnut_sides, kMostSides);

  profile_ = {};
  // Four sides fill the whole rectangle, where vertices on the ellipse would cut its corners off.
  // Both ways run clockwise round the section.
  if (sides == 4) {
    for (const PzFPoint corner : {section.min, {hole, 0}, section.max, {radius, -depth}}) {
      profile_.Add(corner);
    }
    return;
  }
  const PzEllipse round{section.Center(), section.Size() * 0.5f};
  // The thinnest ring is reduced to two vertices. With fewer than 2 sides set, the section is
  // round and its vertex count comes from the larger radius.
  int count = settings.doughnut_ratio >= kThinnestRing ? 2 : sides;
  if (count < 2) count = kMostSides / PzArcSteps(std::max(round.radii.x, round.radii.y));
  // The angles depend on the count alone, so a new size reuses the cosines and sines.
  if (std::ssize(turns_) != count) {
    turns_.clear();
    for (int i = 0; i < count; ++i) {
      // The half step puts a side, not a vertex, at angle 0: six sides start at 390, which is 30,
      // and go on to 330 and 270.
      const float angle =
          kFullTurn * (1 - (static_cast<float>(i) - 0.5f) / static_cast<float>(count));
      turns_.push_back({PzCosDeg(angle), PzSinDeg(angle)});
    }
  }
  // As PzEllipse::PointAt places them.
  for (const PzFPoint turn : turns_) {
    profile_.Add(
        {{round.center.x + turn.x * round.radii.x, round.center.y + turn.y * round.radii.y},
         sides >= 2 && sides <= kMostSidesWithEdges});
  }
}

void PzDonut::DrawSlice(PzDs3d& surface, const PzChartPlot& plot, const PzSlice& piece,
                        float depth) const {
  // All pieces of one doughnut ask with the same measures, so only the first of them can cause a
  // new section.
  surface.Revolve3(section_.Get(plot.Settings(), radius_, depth),
                   piece.series->GetPointBrush(point_), piece.series->GetPointPen(point_),
                   piece.start, piece.sweep, /*step=*/0, piece.walls);
}

}  // namespace pz
