/*
 * Reads the cells of a series as bars and places a box for each in the plot. ScanSeries and
 * BuildElements both go through ReadBar, the first to widen the value axis and the second to make
 * the elements. ReadBar adds to the stack of the group, so each pass reads a point once, and a
 * further read would count its value twice. FindSlot gives the place and width within a category
 * that the bars of a series share. The ends of the bars are left in the stack's outline for an
 * area stacked on them.
 */
#include "plot/methods/bar_method.h"

#include <cmath>

#include "graphics/solid/surface3d.h"
#include "model/data/data_source.h"
#include "model/sections/plot.h"
#include "model/series/series_order.h"
#include "plot/elements/bar_elements.h"
#include "plot/elements/element_tree.h"

namespace pz {

// Stacked bars take one cell for a point. The other two take a second cell from the next column,
// as the far end or as a length.
struct PzBarKind {
  enum Values { kStacked, kFloating, kDuration };

  SeriesType type;
  Values values;
  bool solid = false;
  bool horizontal = false;
};

namespace {

constexpr PzBarKind kBarKinds[] = {
    {SeriesType::kBar2d, PzBarKind::kStacked},
    {SeriesType::kBar3d, PzBarKind::kStacked, /*solid=*/true},
    {SeriesType::kClusteredBar3d, PzBarKind::kStacked, true},
    {SeriesType::kHorizontalBar2d, PzBarKind::kStacked, false, /*horizontal=*/true},
    {SeriesType::kHorizontalBar3d, PzBarKind::kStacked, true, true},
    {SeriesType::kFloatingBar2d, PzBarKind::kFloating},
    {SeriesType::kFloatingBar3d, PzBarKind::kFloating, true},
    {SeriesType::kFloatingClusteredBar3d, PzBarKind::kFloating, true},
    {SeriesType::kFloatingHorizontalBar2d, PzBarKind::kFloating, false, true},
    {SeriesType::kFloatingHorizontalBar3d, PzBarKind::kFloating, true, true},
    {SeriesType::kGantt2d, PzBarKind::kDuration, false, true},
    {SeriesType::kGantt3d, PzBarKind::kDuration, true, true},
    {SeriesType::kDates, PzBarKind::kStacked},
};

// Files may hold gaps that leave no share at all.
float ShareOf(float length, float shares) { return shares > 0 ? length / shares : length; }

// A horizontal bar grows along X when it is flat or the projection is oblique, and along Z when it
// is solid in another projection.
Dimension GetGrowth(const PzBarKind& kind, const PzChartPlot& plot) {
  if (!kind.horizontal) return Dimension::kY;
  const bool along_depth = kind.solid && plot.View().projection != Projection::kOblique;
  return along_depth ? Dimension::kZ : Dimension::kX;
}

// Passes three corners of the face the bar grows from. Along X and Y that is the face at the
// minimum, but along Z the one at the maximum, as such bars grow towards lower z.
bool BaseFacesViewer(const PzDs3d& surface, const PzBarShape& bar) {
  const auto& [min, max] = bar.box;
  switch (bar.growth) {
    case Dimension::kX:
      return surface.FacesViewer(min, {min.x, min.y, max.z}, {min.x, max.y, max.z});
    case Dimension::kY:
      return surface.FacesViewer(min, {max.x, min.y, min.z}, {max.x, min.y, max.z});
    default: return surface.FacesViewer(max, {min.x, max.y, max.z}, {min.x, min.y, max.z});
  }
}

// Where an area that is stacked on the bar meets it, in the area's plane.
PzFPoint GetOutlinePoint(const PzChartPlot& plot, const PzFBox3& box) {
  const PzAxisGeometry& x = plot.GetAxis(AxisId::kX).Geometry();
  const PzFPoint3 middle = (box.min + box.max) * 0.5f;
  if (!x.IsVertical()) {
    // The sign turns the coordinate into that of the area's plane, as PzLineMethod::Pass::InPlane
    // does for lines.
    return {CoordinateOf(middle, x.orientation) * static_cast<float>(x.signs.value), box.max.y};
  }
  // This is the end of a horizontal bar: its greatest x, or its least z where it grows along Z.
  return {plot.View().projection == Projection::kOblique ? box.max.x : box.min.z, middle.y};
}

// Sorting the two keeps the box normalised when the axis runs backwards or a floating bar ends
// below its start. BuildElements relies on the other two dimensions being left as they are, since
// it sets z just once.
void SetSpan(const PzAxis& axis, float from, float to, PzFBox3& box) {
  axis.SetCoordinate(std::min(from, to), box.min);
  axis.SetCoordinate(std::max(from, to), box.max);
}

}  // namespace

// The result points into a constant table, so a method may keep a reference to it.
const PzBarKind* FindBarKind(SeriesType type) {
  const auto* kind = std::ranges::find(kBarKinds, type, &PzBarKind::type);
  return kind == std::end(kBarKinds) ? nullptr : kind;
}

std::optional<PzBarMethod::Bar> PzBarMethod::ReadBar(PzChartContext& chart, PzSeries& series,
                                                     int point, bool absolute) const {
  PzChartPlot& plot = chart.GetPlot();
  const auto read = [&](const PzAxis& axis, int column) {
    const auto cell = axis.GetPointValue(*chart.GetDataSource(), point, column);
    // A cell that holds NaN counts as missing.
    return cell && std::isnan(cell->value) ? std::nullopt : cell;
  };

  Bar bar;
  if (plot.GetDateColumn() >= 0) {
    const auto date = read(plot.GetAxis(AxisId::kX), plot.GetDateColumn());
    // Leaving before AddValue keeps a point without a date out of the stack.
    if (!date) return std::nullopt;
    bar.date = date->value;
  }
  const PzAxis& value_axis = series.GetValueAxis(plot);
  const auto first = read(value_axis, series.GetDataColumn());
  if (!first) return std::nullopt;

  if (kind_.values == PzBarKind::kStacked) {
    const double value = absolute ? std::abs(first->value) : first->value;
    const auto [low, high] = series.Group().stack->AddValue(point, value);
    // With `absolute` the value has lost its sign by now, so no bar is marked negative.
    return Bar{low, high, value < 0, bar.date};
  }
  const auto second = read(value_axis, series.GetDataColumn() + 1);
  if (!second) return std::nullopt;
  bar.base = first->value;
  // The sign of a duration is dropped: a start of 100 and a duration of -5 give a bar from 100 to
  // 105.
  bar.top = kind_.values == PzBarKind::kFloating ? second->value : bar.base + std::abs(second->raw);
  return bar;
}

void PzBarMethod::ScanSeries(PzChartContext& chart, PzSeries& series, bool absolute) {
  PzAxis& value_axis = series.GetValueAxis(chart.GetPlot());
  for (int point = 0, count = chart.GetDataSource()->GetPointCount(); point < count; ++point) {
    if (const auto bar = ReadBar(chart, series, point, absolute)) {
      // Both ends count, as a floating bar need not touch 0 and either end may be the higher one.
      value_axis.IncludeValue(bar->base);
      value_axis.IncludeValue(bar->top);
    }
  }
}

PzBarMethod::Slot PzBarMethod::FindSlot(PzChartContext& chart, const PzSeries& series) const {
  const PzPlotSettings& gaps = chart.GetPlot().Settings();
  const PzAxis& x = chart.GetPlot().GetAxis(AxisId::kX);
  const float category = x.Geometry().division_spacing;
  if (!Traits().is_clustered) {
    // The gap is a share of the bar's width: a category of 300 with a gap of 0.5 gives a width of
    // 200, centred by an offset of -100.
    const float width = ShareOf(category, gaps.x_gap + 1);
    return {-width / 2, width};
  }

  const auto bars = static_cast<float>(chart.GetSeriesOrder().GetClusterCount());
  // The category is divided into the bars, the gaps between them and one gap around the cluster.
  // Two bars with a bar gap of 0 and an x gap of 1 in a category of 300 make three shares of 100.
  const float width = ShareOf(category, (bars - 1) * gaps.bar_gap + bars + gaps.x_gap);
  // On a category axis the cluster is centred on its place: in the example above the bars get the
  // offsets -100 and 0. On other scales the first bar has the offset 0.
  const float start = x.GetScaleKind() == ScaleKind::kCategory ? category : gaps.x_gap * width;
  const auto before = static_cast<float>(series.Group().cluster);
  const float offset = ((gaps.bar_gap + 1) * before + gaps.x_gap / 2) * width - start / 2;
  const PzAxisSigns& signs = x.Geometry().signs;
  // Mirrors the slot where the axis runs the other way: the stretch from -100 to 0 becomes that
  // from 0 to 100.
  return {signs.direction * signs.value < 0 ? -(offset + width) : offset, width};
}

void PzBarMethod::BuildElements(PzDs3d& surface, PzChartContext& chart, PzSeries& series,
                                bool absolute) {
  PzChartPlot& plot = chart.GetPlot();
  const PzAxis& x = plot.GetAxis(AxisId::kX);
  const PzAxis& y = series.GetValueAxis(plot);
  const PzAxis& z = plot.GetAxis(AxisId::kZ);
  const Slot slot = FindSlot(chart, series);
  const PzValueRange range = y.GetRange();
  PzPolygonList& outline = series.Group().stack->outline;
  // From here on the outline describes this series, for the one stacked on it.
  outline.Clear();

  PzBarShape shape{.growth = GetGrowth(kind_, plot), .floating = Traits().values_per_point > 1};
  const bool shares_one_row = kind_.solid && Traits().is_clustered;
  // Solid clusters stand side by side in the first row; otherwise each group has a row of its own.
  const float row = z.IndexToCoordinate(shares_one_row ? 0 : series.Group().index);
  // A spacing of 300 with a gap of 0.5 gives a depth of 200, and so 100 to either side of the row.
  const float half_depth = ShareOf(z.Geometry().division_spacing, plot.Settings().z_gap + 1) / 2;
  SetSpan(z, row - half_depth, row + half_depth, shape.box);

  PzFPoint3 foot;  // The middle of a bar at the value 0, which gives a whole stack one depth.
  z.SetCoordinate(row, foot);
  // Taken before foot gets its y and x, so it depends on the row and not on a point.
  const float series_depth = plot.GetDepth(surface, foot);
  y.SetCoordinate(y.ValueToCoordinate(0), foot);

  const PzSeriesOrder& order = chart.GetSeriesOrder();
  for (int point = 0, count = chart.GetDataSource()->GetPointCount(); point < count; ++point) {
    const auto bar = ReadBar(chart, series, point, absolute);
    if (!bar) continue;
    const float edge =
        bar->date ? x.ValueToCoordinate(*bar->date) : x.IndexToCoordinate(point) + slot.offset;
    SetSpan(x, edge, edge + slot.width, shape.box);
    // Cuts the bar off at the ends of the axis: on a range from 0 to 100, one from 80 to 120 ends
    // at 100, and one from 120 to 150 shrinks to no length at 100.
    SetSpan(y, y.ValueToCoordinate(range.Clamp(bar->base)),
            y.ValueToCoordinate(range.Clamp(bar->top)), shape.box);
    shape.reversed = bar->negative;
    // This needs the finished box, so it follows the three spans.
    shape.base_faces_viewer = kind_.solid && BaseFacesViewer(surface, shape);
    outline.Add(GetOutlinePoint(plot, shape.box));

    // Only x changes from bar to bar. The y stays at the value 0, whatever the height of the bar.
    x.SetCoordinate(edge + slot.width / 2, foot);
    const PzElementPlace place{&series, point, series_depth, plot.GetDepth(surface, foot)};
    PzElementTree::Of(chart).AddData(kind_.solid ? CreateBar3dElement(place, shape)
                                                 : std::make_unique<PzBar2dElement>(place, shape),
                                     order);
  }
}

void PzBarMethod::DrawMarker(PzDs3d& surface, const PzSeries& series, const PzFRect& rect) const {
  // The picture of the series as a whole is used, not that of a single point.
  const PzPicture* picture = series.GetPointPicture(kAllPoints);
  if (!kind_.solid && picture && picture->GetPict()) {
    surface.DrawPicture(*picture->GetPict(), PicturePlacement::kBestFit, ToIRect(rect));
  } else {
    PzChartMethod::DrawMarker(surface, series, rect);
  }
}

}  // namespace pz
