/*
 * Draws, labels and hit-tests a series that appears as a single line or area. The shape lies in
 * the series' own plane, so the entry points set its transform before they use any coordinate.
 * DrawBody then either draws the element's own shape or, in a stack, leaves the solids of all
 * members to one element. Smoothed lines are thinned to the device's pixels, and the result is
 * cached with its stroke outlines. A pick pass reuses that cache and notes the point nearest to
 * the mouse, which OnPicked reports later, so a pick relies on the draw before it.
 */
#include "plot/elements/polyline_elements.h"

#include <algorithm>
#include <cmath>

#include "graphics/solid/surface3d.h"
#include "graphics/surface/dash_walker.h"
#include "plot/elements/pixel_thinning.h"

namespace pz {
namespace {

// What a pick draws in place of a pen whose gaps it would fall through.
constexpr PzPen kPickPen{kBlack};
constexpr float kNarrowestPickedAsShape = 100;
constexpr PzFPoint kAnInch{1440, 1440};

bool IsPicking(const PzDs3d& surface) { return surface.GetPickMode() != 0; }

PzFPoint Project(const PzDs3d& surface, PzFPoint point) {
  return surface.ProjectPoint(PzFPoint3::FromFPoint(point));
}

bool IsSmoothed(const PzSeriesSettings& settings) {
  return settings.smoothing != Smoothing::kNone && settings.smoothing_factor > 1;
}

// What a device of pixels shows of the plane, as far as a smoothed line needs it; nothing on a
// metafile, which a reader may enlarge and so gets every vertex.
std::optional<float> PixelsPerUnit(const PzDs3d& surface, const PzSeriesSettings& settings) {
  if (!IsSmoothed(settings)) return std::nullopt;
  const std::optional<float> pixels = surface.GetTargetSurface().DevicePixelsPerUnit();
  // A scale that is zero, negative or not finite counts as none, so the line is then drawn with
  // its full path.
  return pixels && std::isfinite(*pixels) && *pixels > 0 ? pixels : std::nullopt;
}

// The result is still in surface units; callers multiply it by the pixels per unit.
PzFPoint OnDevice(const PzDs3d& surface, PzFPoint point) {
  return surface.ProjectPointView(PzFPoint3::FromFPoint(point));
}

// How far from the line a pen reaches on the device, where its joins are not round; 0 where they
// are, since a round join paints the same however few the vertices about it.
float PenReach(const PzPen& pen, PzFPoint origin, PzFPoint corner, float pixels_per_unit) {
  if (pen.join == PenJoin::kRound || !std::isfinite(pen.width)) return 0;
  // The diagonal of a projected inch, divided by its length in the plane, gives the scale of the
  // view. At a scale of 2 and 0.05 pixels per unit, a pen 40 wide reaches 20 * 2 * 0.05 = 2 pixels
  // from the line.
  const PzFPoint inch = corner - origin;
  const float reach = pen.width / 2 * std::hypot(inch.x, inch.y) /
                      std::hypot(kAnInch.x, kAnInch.y) * pixels_per_unit;
  return std::isfinite(reach) ? reach : 0;
}

}  // namespace

const PzLinePoint* PzPolyline3dElement::FindPoint(int point) const {
  return point >= 0 && point < std::ssize(shape_.points) ? &shape_.points[point] : nullptr;
}

void PzPolyline3dElement::ForEachPoint(
    const std::function<void(int, const PzLinePoint&)>& visit) const {
  for (int index = 0; index < std::ssize(shape_.points); ++index) {
    if (!shape_.points[index].IsMissing()) visit(index, shape_.points[index]);
  }
}

// Missing points inside the series get a value as well; only an index outside it gives nothing.
// Callers that must skip missing points go through ForEachPoint.
std::optional<PzFPoint> PzPolyline3dElement::GetValuePoint(int point) const {
  const PzLinePoint* found = FindPoint(point);
  return found ? std::optional(found->value) : std::nullopt;
}

std::optional<PzFPoint> PzPolyline3dElement::GetBasePoint(int point) const {
  const PzLinePoint* found = FindPoint(point);
  if (!found) return std::nullopt;
  // Only the height comes from the series below or the baseline. The x stays that of the point, so
  // its guide line runs along the value axis: a value at (300, 80) over a base at (290, 50) gives
  // (300, 50).
  return PzFPoint{found->value.x, PzDataElement::GetBasePoint(point).value_or(shape_.baseline).y};
}

PzPolygonList PzPolyline3dElement::GetStackSegments() const {
  // Each part collected for the line pen becomes a polygon of its own in the stack.
  return PzDashWalker(GetSeries().Settings().line_pen).Collect(shape_.path, /*closed=*/false);
}

void PzPolyline3dElement::JoinStack() {
  const PzSeries& series = GetSeries();
  stack_ = series.Group().stack;
  for (PzPolygon& segment : GetStackSegments().TakeParts()) {
    // The tags keep addresses, so the brush and the pen must live as long as the segments. The
    // owner is stored as a PzPickTarget pointer, the same form that DrawStack compares with.
    segment.tags = {&series.GetPointBrush(kAllPoints), &series.GetPointPen(kAllPoints),
                    static_cast<PzPickTarget*>(this)};
    stack_->segments.NewPart() = std::move(segment);
  }
}

PzScopedHitTarget PzPolyline3dElement::RegisterNearestPoint(PzDs3d& surface, StartPage page) const {
  if (IsPicking(surface)) {
    std::vector<int> indices;
    std::vector<PzFPoint> markers;
    ForEachPoint([&](int index, const PzLinePoint& point) {
      indices.push_back(index);
      markers.push_back(point.marker);
    });
    const int nearest = GetSeries().FindHitVertex(markers, surface.GetViewXform().model_to_device);
    // The hit counts only the points present, so it is mapped back. If point 1 of three is
    // missing, hit 1 means point 2.
    nearest_point_ = nearest < 0 ? kAllPoints : indices[nearest];
  }
  return GetSeries().RegisterHitTarget(surface, page, nearest_point_);
}

void PzPolyline3dElement::OnPicked(PzPickId) {
  GetSeries().SetHitSelection(StartPage::kFill, nearest_point_);
}

void PzPolyline3dElement::DrawBody(PzDs3d& surface) const {
  const PzScopedTransform plane(surface, shape_.transform, shape_.face);
  // This comes before the choice below because it also sets `nearest_point_`. A stacked element
  // that draws nothing itself still needs that for OnPicked.
  const auto target = RegisterNearestPoint(surface, StartPage::kFill);
  if (stack_ && IsStacked()) {
    DrawStack(surface);
  } else {
    DrawShape(surface);
  }
}

void PzPolyline3dElement::DrawStack(PzDs3d& surface) const {
  // The current segment belongs to the element that joined last. The others return here, or the
  // whole stack would be extruded once for each of them.
  if (stack_->segments.Current().tags.owner != static_cast<const PzPickTarget*>(this)) return;
  surface.Extrude3(stack_->segments, shape_.depth, GetSeries().GetPointBrush(kAllPoints),
                   GetSeries().GetPointPen(kAllPoints), /*caps=*/true);
}

// A smoothed line has many vertices to a pixel where its points lie close; it draws only those
// that the pixels tell apart from the lines between the others.
const PzPolygonList& PzPolyline3dElement::DrawnPath(PzDs3d& surface) const {
  // A pick must meet what was painted, and `ribbon_` fits only that path, so nothing is worked out
  // anew here. Without a thinned path the full one was drawn.
  if (IsPicking(surface)) return drawn_for_ ? drawn_path_ : shape_.path;
  const std::optional<float> pixels = PixelsPerUnit(surface, GetSeries().Settings());
  std::optional<DeviceScale> scale;
  if (pixels) {
    // The two projected points serve as the cache key along with the pixel scale: a zoom or a move
    // of the view changes them and so forces a new thinning.
    scale = {*pixels, OnDevice(surface, {}), OnDevice(surface, kAnInch)};
    // Only a flat stroke has joins that thinning could alter. Otherwise the reach stays 0 and no
    // extra vertices are kept at sharp turns.
    if (surface.StrokesFlat(shape_.depth)) {
      scale->pen_reach =
          PenReach(GetSeries().Settings().line_pen, scale->origin, scale->corner, *pixels);
    }
  }
  // Equal scales mean the cached path still fits. Two empty ones mean that no thinning was needed
  // before or now, so the full path serves and `ribbon_` stays valid.
  if (scale == drawn_for_) return drawn_for_ ? drawn_path_ : shape_.path;

  // The outlines belong to the path drawn so far and must go with it, or the next stroke would
  // reuse them for other vertices.
  ribbon_ = {};
  drawn_for_ = scale;
  drawn_path_.Clear();
  if (!scale) return shape_.path;
  std::vector<PzPolygon> parts;
  for (const PzPolygon& part : shape_.path) {
    // Each part is thinned by itself, so its first and last vertices stay and gaps in the line
    // keep their width. The tolerance is in pixels, hence the scaling of every vertex.
    parts.push_back(ThinToPixels(
        part, [&](PzFPoint vertex) { return OnDevice(surface, vertex) * scale->pixels_per_unit; },
        scale->pen_reach));
  }
  drawn_path_.SetParts(std::move(parts));
  return drawn_path_;
}

void PzPolyline3dElement::DrawShape(PzDs3d& surface) const {
  // A pick draws the same ribbon as the draw before it.
  surface.StrokePolyline3(DrawnPath(surface), shape_.depth, GetSeries().Settings().line_pen,
                          GetSeries().GetPointPen(kAllPoints), &ribbon_);
}

// The ribbon and solid forms draw their guide lines here. The flat ones override this with nothing
// and draw them in DrawShape instead, so that they do not appear twice.
void PzPolyline3dElement::DrawStacked(PzDs3d& surface) const {
  const PzScopedTransform plane(surface, shape_.transform, shape_.face);
  DrawGuideLines(surface);
}

void PzPolyline3dElement::DrawGuideLines(PzDs3d& surface) const {
  const PzGuideLines& guides = GetSeries().Settings().guide_lines;
  if (!guides.x) return;
  std::vector<PzFPoint> ends;
  // Every point present adds a pair, base then value, so three points give six ends. The
  // dereferences hold because a visited index is always inside the series.
  ForEachPoint([&](int index, const PzLinePoint&) {
    ends.push_back(*GetBasePoint(index));
    ends.push_back(*GetValuePoint(index));
  });
  surface.DrawLines(ends, guides.pen);
}

void PzPolyline3dElement::DrawLabels(PzDs3d& surface, const PzFRect& content) const {
  const PzScopedTransform plane(surface, shape_.transform, shape_.face);
  ForEachPoint([&](int index, const PzLinePoint& point) {
    DrawPointLabel(surface, index, *GetBasePoint(index), point.value, /*horizontal=*/false,
                   content);
  });
  DrawSeriesLabel(surface, &PzLinePoint::value, content);
  DrawMarkers(surface);
}

// Unlike DrawLabels, this sets no transform, so the caller must already be working in the series'
// plane.
void PzPolyline3dElement::DrawPointLabelsAround(PzDs3d& surface, const PzFRect& content) const {
  ForEachPoint([&](int index, const PzLinePoint& point) {
    DrawPointLabelAround(surface, index, point.marker, /*radii=*/{}, content);
  });
  DrawSeriesLabel(surface, &PzLinePoint::marker, content);
}

void PzPolyline3dElement::DrawSeriesLabel(PzDs3d& surface, PzFPoint PzLinePoint::*anchor,
                                          const PzFRect& content) const {
  const PzSeriesSettings& settings = GetSeries().Settings();
  const int count = static_cast<int>(shape_.points.size());
  const PzLinePoint* point = nullptr;
  if (settings.label_location == LabelLocation::kLeft) point = FindPoint(0);
  // With four or five points alike, the centre is index 2. An empty series finds no point for any
  // location, as index -1 is out of range too, and gets no label.
  if (settings.label_location == LabelLocation::kCentre) point = FindPoint(count / 2);
  if (settings.label_location == LabelLocation::kRight) point = FindPoint(count - 1);
  if (!point) return;

  PzSeriesLabel& label = GetSeries().Label();
  // The layout comes first because the corner depends on the label's size. For a target at (500,
  // 200), a width of 120 and a margin of 10 it is (440, 210).
  IgnoreError(label.Layout(surface));
  const PzFPoint target = point->*anchor;
  const PzFPoint corner{target.x - static_cast<float>(label.GetRect().Width()) / 2,
                        target.y + static_cast<float>(label.GetMargin())};
  const auto hit_target = GetSeries().RegisterSeriesLabelHitTarget(surface);
  IgnoreError(label.PlaceAndDraw(
      surface, {ToIPoint(corner), settings.label_offset, settings.label_line, ToIPoint(target)},
      content));
}

void PzPolyline3dElement::DrawMarkers(PzDs3d& surface) const {
  ForEachPoint(
      [&](int index, const PzLinePoint& point) { DrawPointMarker(surface, index, point.marker); });
}

void PzPolyline3dElement::AppendHandlePoints(PzDs3d& surface, int point,
                                             PzPointList& handles) const {
  const PzScopedTransform plane(surface, shape_.transform, shape_.face);
  if (point >= 0) {
    if (const PzLinePoint* found = FindPoint(point)) handles.Add(Project(surface, found->value));
    return;
  }
  // The handles come from the full path, not the thinned one, so they do not change with the zoom.
  for (const PzPolygon& part : shape_.path) {
    for (const PzPolygonVertex& vertex : part) {
      if (vertex.edge) handles.Add(Project(surface, vertex));
    }
  }
}

// Points are tried before the handles on the path, so a place where both lie gives the point.
// Among points that overlap, the lowest index wins. A hit on a handle alone stands for the whole
// series.
std::optional<int> PzPolyline3dElement::HitTest(PzDs3d& surface, PzIPoint where,
                                                int tolerance) const {
  const PzScopedTransform plane(surface, shape_.transform, shape_.face);
  const auto is_hit = [&](PzFPoint at) { return IsWithin(Project(surface, at), where, tolerance); };
  for (int index = 0; index < std::ssize(shape_.points); ++index) {
    if (!shape_.points[index].IsMissing() && is_hit(shape_.points[index].value)) return index;
  }
  for (const PzPolygon& part : shape_.path) {
    for (const PzPolygonVertex& vertex : part) {
      if (vertex.edge && is_hit(vertex)) return kAllPoints;
    }
  }
  return std::nullopt;
}

void PzPolygon3dElement::DrawShape(PzDs3d& surface) const {
  surface.Extrude3(shape_.path, shape_.depth, GetSeries().GetPointBrush(kAllPoints),
                   GetSeries().GetPointPen(kAllPoints), /*caps=*/true);
}

// The guide lines do not depend on `show_lines`, so a series with its line turned off still shows
// them.
void PzPolyline2dElement::DrawShape(PzDs3d& surface) const {
  if (GetSeries().Settings().show_lines) {
    if (IsPicking(surface)) {
      surface.Polyline(PzPointList::FromPolygonList(shape_.path), kPickPen);
    } else {
      PzPolyline3dElement::DrawShape(surface);
    }
  }
  DrawGuideLines(surface);
}

void PzPolyline2dElement::DrawMarkers(PzDs3d& surface) const {
  if (!shape_.statistics.empty()) {
    // The target ends with this block, so that the markers drawn after it are not taken for
    // statistic lines.
    const auto target = RegisterNearestPoint(surface, StartPage::kStatistics);
    for (const auto& [line, from, to] : shape_.statistics) {
      surface.Line(from, to, IsPicking(surface) ? kPickPen : GetSeries().GetStatLinePen(line));
    }
  }
  PzPolyline3dElement::DrawMarkers(surface);
}

void PzPolygon2dElement::DrawShape(PzDs3d& surface) const {
  if (filled_) {
    surface.Polygon(PzPointList::FromPolygonList(shape_.path),
                    GetSeries().GetPointBrush(kAllPoints), GetSeries().GetPointPen(kAllPoints));
  } else if (GetSeries().Settings().show_lines) {
    DrawOutline(surface);
  }
  DrawGuideLines(surface);
}

void PzPolygon2dElement::DrawOutline(PzDs3d& surface) const {
  const PzPen& own = GetSeries().Settings().line_pen;
  // A pen 40 wide is picked as the plain pick pen, one of 100 or more as itself, so that its full
  // width can be hit.
  const PzPen& pen = IsPicking(surface) && own.width < kNarrowestPickedAsShape ? kPickPen : own;
  // One missing point is enough to leave the outline open; closing it would draw an edge across
  // the gap.
  const bool closed = std::ranges::none_of(shape_.points, &PzLinePoint::IsMissing);
  surface.Poly(PzPointList::FromPolygonList(DrawnPath(surface)), PzDefaultBrush, pen, closed);
}

}  // namespace pz
