// The 3D surface's state, its plane figures, and its lines, facets and boxes.
#include "graphics/solid/surface3d.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <vector>

#include "foundation/geometry/polygon_list.h"
#include "foundation/locale/units.h"
#include "graphics/solid/point3_list.h"
#include "graphics/surface/dash_walker.h"

namespace pz {
namespace {

// The step that DrawCurvedOutline passes for curves seen at an angle; head-on outlines pass 0
// instead.
constexpr int kSpatialArcStep = 10;  // Degrees.

PzBrush Shaded(const PzBrush& brush, int32_t shade) {
  PzBrush shaded;
  shaded.SetShaded(brush, shade);
  return shaded;
}

// A negative shade marks a facet that is turned away. Callers treat a false answer as success,
// since having nothing to draw is no failure.
bool ShowsFacet(const PzBrush& brush, const PzPen& pen, int32_t shade) {
  return shade >= 0 && (brush.IsVisible() || pen.IsVisible());
}

// The turn matters twice. FigureShade works out its shade from the first three corners, and a ring
// needs its inner contour to turn against the outer one. For {0,0}-{4,2} the order is (0,0),
// (0,2), (4,2), (4,0).
void AddClockwise(PzPointList& list, const PzFRect& rect) {
  list.NewPart() = {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
}

void AddAnticlockwise(PzPointList& list, const PzFRect& rect) {
  list.NewPart() = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

// Rewrites `mapped` from scratch and answers it, so `parts` must not be the same list. Empty parts
// are dropped and open no part in the result.
template <class Chain, class Map>
const PzPointList& MapParts(const Chain& parts, PzPointList& mapped, Map map) {
  mapped.Clear();
  for (const auto& part : parts) {
    if (!part.empty()) mapped.NewPart(part.size());
    for (const auto& point : part) mapped.Add(map(point));
  }
  return mapped;
}

}  // namespace

PzDs3d::PzDs3d(PzTx& text_driver, PzDsTx& target) : PzDs3dBase(text_driver), target_(target) {}

void PzDs3d::SetDeviceMapping(PzFPoint origin, PzFPoint offset, PzFPoint resolution,
                              bool recompute) {
  PzDs3dBase::SetDeviceMapping(origin, offset, resolution, recompute);
  target_.SetTargetResolution(ToIPoint(resolution));
  // The requested mode is applied anew because the mode in force depends on the resolution just
  // set: where the target's pixels are not square, text falls back to outlines. Passing
  // `text_mode_` instead would make such a fallback permanent.
  SetTextMode(requested_text_mode_);
}

std::optional<float> PzDs3d::DevicePixelsPerUnit() const {
  const auto per_target_unit = target_.DevicePixelsPerUnit();
  if (!per_target_unit) return std::nullopt;
  const PzIPoint resolution = target_.GetTargetResolution();
  // Target units per twip are the resolution over the twips in an inch. Taking the larger axis
  // gives the finer of the two scales: at 96 by 192 units per inch and one pixel per unit, the
  // answer is 192 / 1440, about 0.133 pixels per twip.
  return *per_target_unit * static_cast<float>(std::max(resolution.x, resolution.y)) /
         kTwipsPerInch;
}

std::optional<float> PzDs3d::PixelRadius(const PzFPoint3& center, float radius) const {
  const auto per_unit = target_.DevicePixelsPerUnit();
  if (!per_unit) return std::nullopt;
  const PzFPoint seen_center = ProjectPoint(center);
  // The lengths of the projected radii along the axes bound that along any direction between them.
  double squares = 0;
  for (const PzFPoint3 axis : {PzFPoint3{1, 0, 0}, PzFPoint3{0, 1, 0}}) {
    double longest = 0;
    // Under perspective the two ends of a diameter project to different lengths, so both sides are
    // measured and the longer is kept. With lengths of 3 and 4 along the two axes, the answer is
    // sqrt(9 + 16) = 5 units, times the pixels per unit.
    for (const float side : {radius, -radius}) {
      const PzFPoint reach = ProjectPoint(center + axis * side) - seen_center;
      longest = std::max(longest, std::hypot(double{reach.x}, double{reach.y}));
    }
    squares += longest * longest;
  }
  return static_cast<float>(std::sqrt(squares) * *per_unit);
}

// A placement overrides the projection: its own flags tell how its plane is seen. Without one, the
// front and oblique projections leave the chart plane head-on. IsHeadOn compares with `<=`, so it
// relies on kPlane and kFlat standing first in the enumeration.
PzDs3d::Aspect PzDs3d::GetAspect() const {
  if (!Is3dMode()) return Aspect::kPlane;
  if (const PzTransformEntry* placement = GetPlacement()) {
    if (placement->flat) return Aspect::kFlat;
    return placement->plane_shade < 0 ? Aspect::kTurnedAway : Aspect::kSpatial;
  }
  const Projection projection = GetViewXform().projection;
  const bool flat = projection == Projection::kOblique || projection == Projection::kFront;
  return flat ? Aspect::kFlat : Aspect::kSpatial;
}

// Stricter than the negation of StrokesDepth. A head-on plane under a projection that is neither
// front nor oblique has its strokes drawn flat, yet boxes there still go through their six sides.
bool PzDs3d::HidesDepth() const {
  return !Is3dMode() || (IsHeadOn() && GetViewXform().projection == Projection::kFront);
}

bool PzDs3d::DrawsDirectly() const {
  return IsHeadOn() && target_.GetTargetResolution() == target_.GetResolution();
}

PzDsTx& PzDs3d::GetDrawSurface() { return DrawsDirectly() ? target_ : *this; }

// Goes together with GetDrawSurface: where that answers the target, points come out in the
// target's units, and where it answers this surface, they stay as they are. Flooring rounds
// negative values downwards too, so -0.5 becomes -1 and not 0.
PzIPoint PzDs3d::MapPoint(PzIPoint point) const {
  if (!DrawsDirectly()) return point;
  const PzFPoint mapped = MapPlanePoint(ToFPoint(point));
  return {FloorToInt(mapped.x), FloorToInt(mapped.y)};
}

PzFPoint PzDs3d::MapPlanePoint(PzFPoint point) const {
  return ProjectPointView(PzFPoint3::FromFPoint(point));
}

PzFRect PzDs3d::MapPlaneRect(const PzFRect& rect) const {
  // The map may mirror an axis, which would swap the minimum and the maximum; normalising puts
  // them back in order.
  return PzFRect{MapPlanePoint(rect.min), MapPlanePoint(rect.max)}.Normalized();
}

// The radii are twips even under a placement that scales.
PzEllipse PzDs3d::MapEllipse(const PzEllipse& ellipse) const {
  // The centre goes through the full projection, but the radii take the resolution alone. At 96
  // units per inch a radius of 720 twips becomes 720 * 96 / 1440 = 48 units.
  const PzFPoint resolution = ToFPoint(target_.GetTargetResolution());
  return {MapPlanePoint(ellipse.center),
          {ellipse.radii.x * resolution.x / kTwipsPerInch,
           ellipse.radii.y * resolution.y / kTwipsPerInch}};
}

template <class Chain>
const PzPointList& PzDs3d::MapPlaneList(const Chain& parts) {
  return MapParts(parts, device_points_, [&](PzFPoint point) { return MapPlanePoint(point); });
}

// Both overloads answer the shared `device_points_`, so the result holds only until the next call
// that maps or projects a list into it.
const PzPointList& PzDs3d::ProjectList(const PzPoint3List& points) {
  return MapParts(points, device_points_, [&](const PzFPoint3& p) { return ProjectPoint(p); });
}

const PzPointList& PzDs3d::ProjectList(std::span<const PzFPoint3> points) {
  device_points_.Clear();
  for (const PzFPoint3& point : points) device_points_.Add(ProjectPoint(point));
  return device_points_;
}

PzError PzDs3d::PushClip(const PzFRect& rect) {
  // The room is made before the target is touched, so that push_back cannot fail for want of
  // memory after the target has taken the clip. Otherwise the two stacks would no longer match.
  clips_.reserve(clips_.size() + 1);
  const bool clipping = IsHeadOn();
  // When the target refuses the clip, the error is returned before anything is recorded, so such a
  // call must not be paired with a PopClip.
  if (clipping) PZ_TRY(target_.PushClip(MapPlaneRect(rect)));
  clips_.push_back(clipping);
  return PzError::kOk;
}

void PzDs3d::PopClip() {
  // The recorded flag decides, not the present aspect: the placement may have changed since the
  // push. With no record at all, the call is handed on to the target.
  if (clips_.empty() || clips_.back()) target_.PopClip();
  if (!clips_.empty()) clips_.pop_back();
}

bool PzDs3d::DrawPicture(const PzPict& picture, PicturePlacement placement, const PzIRect& rect) {
  return !IsHeadOn() ||
         target_.DrawPicture(picture, placement, ToIRect(MapPlaneRect(ToFRect(rect))));
}

// Compares the pen's width in target units, along the coarser axis, with the widest that counts as
// thin. At 96 units per inch a pen of 30 twips is exactly 2 units and stays with the target, while
// one of 31 is about 2.07 and is outlined. While picking, pens up to 100 twips are never outlined.
bool PzDs3d::PenNeedsOutline(const PzPen& pen) const {
  // A pick finds a line this narrow by its distance alone.
  constexpr float kWidestPickedAsLine = 100;
  constexpr float kWidestThinInPixels = 2;
  if (!pen.IsVisible() || (GetPickMode() != 0 && pen.width <= kWidestPickedAsLine)) return false;
  const PzIPoint resolution = target_.GetTargetResolution();
  return pen.width * std::min(resolution.x, resolution.y) / kTwipsPerInch > kWidestThinInPixels;
}

bool PzDs3d::FigureNeedsOutline(const PzPen& pen) const {
  return (pen.style != PenStyle::kSolid || GetPickMode() != 0) && PenNeedsOutline(pen);
}

// A placement has its shade worked out already. Otherwise the first three corners are lifted into
// space and shaded as a facet, so their turn decides which way the figure faces; fewer than three
// corners span no plane.
int32_t PzDs3d::FigureShade(std::span<const PzFPoint> corners) const {
  if (const PzTransformEntry* placement = GetPlacement()) return placement->plane_shade;
  if (corners.size() < 3) return kFacingAway;
  const auto lifted = [&](size_t index) { return PzFPoint3::FromFPoint(corners[index]); };
  return ShadeFacet(lifted(0), lifted(1), lifted(2));
}

// Takes its points from `figure_`, which the caller must have filled. An open figure gets the
// default brush, so that no area is filled between its ends.
bool PzDs3d::DrawShadedFigure(const PzBrush& brush, const PzPen& pen, bool closed, int32_t shade) {
  if (!ShowsFacet(brush, pen, shade)) return true;
  PzPen shaded_pen;
  shaded_pen.SetShaded(pen, shade);
  MapParts(figure_, device_points_,
           [&](PzFPoint point) { return ProjectPoint(PzFPoint3::FromFPoint(point)); });
  return target_.Poly(device_points_, closed ? Shaded(brush, shade) : PzDefaultBrush, shaded_pen,
                      closed);
}

bool PzDs3d::DrawShadedRectangle(const PzFRect& rect, const PzBrush& brush, const PzPen& pen,
                                 std::optional<int32_t> shade) {
  figure_.Clear();
  AddClockwise(figure_, rect);
  // Worked out while `figure_` holds the clockwise contour alone, and then used for both the fill
  // and the ring, so that the two agree.
  if (!shade) shade = FigureShade(figure_.First());
  // A hairline in the colour of the fill closes the gaps between neighbouring faces.
  const bool seamed = brush.style == BrushStyle::kSolid && !pen.IsVisible();
  if (!DrawShadedFigure(brush, seamed ? PzPen(brush.foreground) : PzDefaultPen, true, *shade)) {
    return false;
  }
  if (!pen.IsVisible()) return true;

  // The outline is a ring inside the rectangle; the opposite turn leaves its middle open.
  const float inset =
      std::min({pen.width, std::abs(rect.Width()) / 2, std::abs(rect.Height()) / 2});
  // Appended to the outer contour that is still in `figure_`, so the two make one figure. Clearing
  // the list here would fill the inner rectangle instead of a ring.
  AddAnticlockwise(figure_, rect.Inflated({-inset, -inset}));
  return DrawShadedFigure(PzBrush(pen.color), PzPen(pen.color), true, *shade);
}

bool PzDs3d::Line(PzFPoint from, PzFPoint to, const PzPen& pen) {
  figure_.Reset(from);
  figure_.Add(to);
  return Polyline(figure_, pen);
}

bool PzDs3d::Rectangle(const PzFRect& rect, const PzBrush& brush, const PzPen& pen) {
  if (!IsHeadOn()) return DrawShadedRectangle(rect, brush, pen);
  if (!FigureNeedsOutline(pen)) return target_.Rectangle(MapPlaneRect(rect), brush, pen);
  // The fill is drawn first, by a call to this method with the default pen, so that the wide
  // outline comes to lie over it. The recursion ends there because the default pen needs no
  // outline.
  if (brush.IsVisible() && !Rectangle(rect, brush, PzDefaultPen)) return false;
  figure_.Clear();
  AddAnticlockwise(figure_, rect.Inflated({-pen.width, -pen.width}));
  return Polygon(figure_, PzDefaultBrush, pen);
}

bool PzDs3d::Ellipse(const PzEllipse& ellipse, const PzBrush& brush, const PzPen& pen) {
  if (IsHeadOn() && !FigureNeedsOutline(pen)) {
    return target_.Ellipse(MapEllipse(ellipse), brush, pen);
  }
  // Only head-on is the fill drawn apart. At an angle DrawCurvedOutline fills and outlines the
  // polygon in one go, so filling here as well would paint it twice.
  if (IsHeadOn() && brush.IsVisible() && !Ellipse(ellipse, brush, PzDefaultPen)) return false;
  return DrawCurvedOutline({ellipse}, std::nullopt, brush, pen);
}

bool PzDs3d::DrawEllipses(std::span<const PzEllipse> ellipses, std::span<const PzPen* const> pens) {
  // One pen that needs an outline sends the whole set to the base class, so the ellipses are not
  // split between two ways of drawing.
  if (!IsHeadOn() ||
      std::ranges::any_of(pens, [&](const PzPen* pen) { return FigureNeedsOutline(*pen); })) {
    return PzDsTx::DrawEllipses(ellipses, pens);
  }
  std::vector<PzEllipse> mapped;
  mapped.reserve(ellipses.size());
  for (const PzEllipse& ellipse : ellipses) mapped.push_back(MapEllipse(ellipse));
  return target_.DrawEllipses(mapped, pens);
}

std::optional<PzFRect> PzDs3d::EllipseBoxOnTarget(const PzEllipse& ellipse,
                                                  const PzPen& pen) const {
  // The condition must stay the opposite of the one in Ellipse that hands the figure to the
  // target; if they drift apart, the box answered here no longer belongs to what is drawn.
  if (!IsHeadOn() || FigureNeedsOutline(pen)) return std::nullopt;
  const PzEllipse mapped = MapEllipse(ellipse);
  return PzFRect{mapped.center, mapped.center}.Inflated(mapped.radii);
}

bool PzDs3d::Arc(const PzArc& arc, ArcKind kind, const PzBrush& brush, const PzPen& pen) {
  if (IsHeadOn() && !FigureNeedsOutline(pen)) {
    return target_.Arc({MapEllipse(arc), arc.start, arc.sweep}, kind, brush, pen);
  }
  if (IsHeadOn() && brush.IsVisible() && !Arc(arc, kind, brush, PzDefaultPen)) return false;
  return DrawCurvedOutline(arc, kind, brush, pen);
}

// Draws an arc, or without `kind` its whole ellipse, as a polygon. Head-on that is only the wide
// outline, which keeps within the fill when there is one.
bool PzDs3d::DrawCurvedOutline(PzArc arc, std::optional<ArcKind> kind, const PzBrush& brush,
                               const PzPen& pen) {
  const bool head_on = IsHeadOn();
  if (head_on && brush.IsVisible()) arc.radii = arc.radii - PzFPoint{pen.width, pen.width};
  // Written as a negated test so that radii that are not numbers end here too. An outline wider
  // than the radius leaves nothing to stroke: radii of 40 less a pen of 50 give -10.
  if (head_on && !(arc.radii.x > 0 && arc.radii.y > 0)) return true;

  const int step = head_on ? 0 : kSpatialArcStep;
  figure_.Clear();
  if (Failed(kind ? arc.AppendPoints(*kind, figure_, step)
                  : arc.PzEllipse::AppendPoints(figure_, step))) {
    return true;  // A sweep without end shows nothing.
  }
  // An absent `kind` compares unequal to kOpen, so a whole ellipse counts as closed.
  const bool closed = kind != ArcKind::kOpen;
  return head_on ? Poly(figure_, PzDefaultBrush, pen, closed)
                 : DrawShadedFigure(brush, pen, closed, FigureShade(figure_.First()));
}

// Maps the corners of a square of 4096 twips and tests the result. The two axes must come out
// equally long, at right angles and as long as the resolution makes them, and the far corner must
// be the sum of the axes, which a perspective map fails. At 144 units per inch the expected scale
// is 0.1, and lengths may differ from it by 0.00001.
bool PzDs3d::SeesPlaneEvenly() const {
  constexpr float kProbe = 4096;
  constexpr double kTolerance = 1e-4;
  if (!IsHeadOn()) return false;
  const PzFPoint origin = MapPlanePoint({0, 0});
  const PzFPoint x_axis = (MapPlanePoint({kProbe, 0}) - origin) * (1 / kProbe);
  const PzFPoint y_axis = (MapPlanePoint({0, kProbe}) - origin) * (1 / kProbe);
  const PzFPoint far_corner = MapPlanePoint({kProbe, kProbe}) - origin;
  const double scale = std::hypot(double{x_axis.x}, double{x_axis.y});
  // Radii and widths go to the target in twips at its resolution, whatever the placement's scale.
  const PzIPoint resolution = target_.GetTargetResolution();
  const double twips_scale = static_cast<double>(resolution.x) / kTwipsPerInch;
  const auto near = [&](double a, double b) { return std::abs(a - b) <= kTolerance * scale; };
  return scale > 0 && std::isfinite(scale) && resolution.x == resolution.y &&
         near(scale, twips_scale) && near(std::hypot(double{y_axis.x}, double{y_axis.y}), scale) &&
         near(double{x_axis.x} * y_axis.x + double{x_axis.y} * y_axis.y, 0) &&
         near(far_corner.x / kProbe, x_axis.x + y_axis.x) &&
         near(far_corner.y / kProbe, x_axis.y + y_axis.y);
}

bool PzDs3d::Poly(const PzPointList& points, const PzBrush& brush, const PzPen& pen, bool closed) {
  const Aspect aspect = GetAspect();
  if (aspect == Aspect::kTurnedAway) return true;
  if (PenNeedsOutline(pen)) {
    // Filled first, without a line, so that the outline lies on top. The outline is drawn even
    // when the fill failed, and the failure is still reported, because `filled` is the last
    // operand.
    const bool filled = !brush.IsVisible() || Polygon(points, brush, PzDefaultPen);
    return PzDashWalker(pen).Draw(PzPolygonList::FromPointList(points), closed, *this) && filled;
  }
  if (aspect != Aspect::kSpatial || !GetPlacement()) {
    return target_.Poly(MapPlaneList(points), brush, pen, closed);
  }
  const int32_t shade = GetPlacement()->plane_shade;
  PzPen shaded_pen;
  shaded_pen.SetShaded(pen, shade);
  return target_.Poly(MapPlaneList(points), Shaded(brush, shade), shaded_pen, closed);
}

// In the plane, the target is handed the lines together, in the pen that Poly would give it. On a
// device of pixels that sees the plane evenly, the dashes of a pen that needs an outline are made
// there, where the pixels of each are known.
bool PzDs3d::DrawLines(std::span<const PzFPoint> ends, const PzPen& pen) {
  const Aspect aspect = GetAspect();
  if (aspect == Aspect::kTurnedAway) return true;
  if (PenNeedsOutline(pen)) {
    // Dashes are left to the target only if all three hold: the pen is dashed, the plane maps
    // evenly, so that twip widths still fit, and the target knows its pixels. Otherwise the lines
    // go through the base class one way or another as outlines.
    if (!pen.IsDashed() || !SeesPlaneEvenly() || !target_.DevicePixelsPerUnit()) {
      return PzDsTx::DrawSegments(ends, pen);
    }
    line_ends_.clear();
    for (const PzFPoint end : ends) line_ends_.push_back(MapPlanePoint(end));
    return target_.StrokeLines(line_ends_, pen);
  }
  PzPen shaded_pen = pen;
  if (aspect == Aspect::kSpatial && GetPlacement()) {
    shaded_pen.SetShaded(pen, GetPlacement()->plane_shade);
  }
  // The buffer must have its full size before the call, which writes into a span and cannot make
  // it grow.
  line_ends_.resize(ends.size());
  ProjectPointsView(ends, line_ends_);
  return target_.DrawLines(line_ends_, shaded_pen);
}

bool PzDs3d::Line3(const PzFPoint3& from, const PzFPoint3& to, const PzPen& pen) {
  return !pen.IsVisible() || target_.Line(ProjectPoint(from), ProjectPoint(to), pen);
}

bool PzDs3d::DrawSegments3(std::span<const PzFPoint3> ends, const PzPen& pen) {
  if (!pen.IsVisible()) return true;
  line_ends_.clear();
  for (const PzFPoint3& end : ends) line_ends_.push_back(ProjectPoint(end));
  return target_.DrawSegments(line_ends_, pen);
}

bool PzDs3d::Polyline3(const PzPoint3List& points, const PzPen& pen) {
  return !pen.IsVisible() || target_.Polyline(ProjectList(points), pen);
}

bool PzDs3d::DrawLines3(std::span<const PzFPoint3> points, const PzPen& pen) {
  return !pen.IsVisible() || target_.Polyline(ProjectList(points), pen);
}

bool PzDs3d::StrokePolyline3(const PzPolygonList& lines, float depth, const PzPen& pen,
                             const PzPen& edge_pen, PzStrokeOutlines* kept) {
  // Thin strokes without visible depth need no walker and go straight to the target as polylines.
  if (!StrokesDepth() && !PenNeedsOutline(pen)) return target_.Polyline(MapPlaneList(lines), pen);
  PzDashWalker walker(pen);
  if (StrokesFlat(depth)) return walker.Draw(lines, /*closed=*/false, *this);
  // On a device of pixels, the seams between the outlines of a long line show no line: an edge
  // inside an earlier outline is filled without the edge pen, unless it lies so near that one's
  // outline that the fill could cover its line. A metafile gets every outline whole.
  std::optional<float> reach;
  const std::optional<float> pixels_per_unit = DevicePixelsPerUnit();
  if (pixels_per_unit && std::isfinite(*pixels_per_unit) && *pixels_per_unit > 0) {
    const float pixel = 1 / *pixels_per_unit;
    // Half the edge pen, taken as at least a pixel wide, plus one pixel of margin. With 0.1 pixels
    // per twip a pixel is 10 twips, so an edge pen of 20 gives 20 / 2 + 10 = 20. An edge width
    // that is not finite counts as 0.
    reach = std::max(std::isfinite(edge_pen.width) ? edge_pen.width : 0, pixel) / 2 + pixel;
  }
  PzStrokeOutlines made;
  // The kept outlines are matched by pen and reach, not by the lines, so stale ones go unnoticed
  // unless the caller empties `kept`. A change of zoom alters the reach and has them made again.
  if (!kept || !kept->outlines || kept->pen != pen || kept->reach != reach) {
    made = {pen, reach, walker.Collect(lines, /*closed=*/false, reach)};
    if (kept) *kept = std::move(made);
  }
  // `made` has been moved from when `kept` is given, so the outlines must then be read from there.
  return Extrude3(kept ? *kept->outlines : *made.outlines, depth, PzBrush(pen.color), edge_pen,
                  /*caps=*/pen.width != 0);
}

bool PzDs3d::StrokesDepth() const {
  return Is3dMode() && !(IsHeadOn() && GetViewXform().projection != Projection::kOblique);
}

bool PzDs3d::StrokesFlat(float depth) const { return depth == 0 || !StrokesDepth(); }

PzPen PzDs3d::GetEdgePen(const PzPen& pen) const {
  PzPen edge_pen;
  edge_pen.SetShaded(pen, GetLightModel().GetEdgeShade());
  return edge_pen;
}

bool PzDs3d::FillShaded(const PzPointList& device_points, const PzBrush& brush, const PzPen& pen,
                        int32_t shade) {
  return target_.Polygon(device_points, Shaded(brush, shade), GetEdgePen(pen));
}

// Corners go into a fixed array so that the test allocates nothing. A longer list answers false,
// which merely means that the facet gets drawn.
bool PzDs3d::InOnePixelColumnOrRow(std::span<const PzFPoint3> corners) const {
  constexpr size_t kMostCorners = 8;
  if (corners.size() > kMostCorners) return false;
  std::array<PzFPoint, kMostCorners> projected;
  for (size_t i = 0; i < corners.size(); ++i) projected[i] = ProjectPoint(corners[i]);
  return target_.InOnePixelColumnOrRow(std::span(projected).first(corners.size()));
}

bool PzDs3d::FacetPaintsNoPixel(std::span<const PzFPoint3> corners) const {
  constexpr size_t kMostCorners = 16;
  if (corners.size() > kMostCorners) return false;
  std::array<PzFPoint, kMostCorners> projected;
  for (size_t i = 0; i < corners.size(); ++i) projected[i] = ProjectPoint(corners[i]);
  return target_.FillPaintsNoPixel(std::span(projected).first(corners.size()));
}

bool PzDs3d::DrawFacet(std::span<const PzFPoint3> corners, const PzBrush& brush, const PzPen& pen,
                       int32_t shade) {
  return !ShowsFacet(brush, pen, shade) || FillShaded(ProjectList(corners), brush, pen, shade);
}

// Copies the corners into `device_points_`, so `corners` must not be a view of that list.
bool PzDs3d::DrawProjectedFacet(std::span<const PzFPoint> corners, const PzBrush& brush,
                                const PzPen& pen, int32_t shade) {
  if (!ShowsFacet(brush, pen, shade)) return true;
  device_points_.Clear();
  for (const PzFPoint corner : corners) device_points_.Add(corner);
  return FillShaded(device_points_, brush, pen, shade);
}

bool PzDs3d::Polygon3Shaded(const PzPoint3List& points, const PzBrush& brush, const PzPen& pen,
                            int32_t shade) {
  return !ShowsFacet(brush, pen, shade) || FillShaded(ProjectList(points), brush, pen, shade);
}

bool PzDs3d::Polygon3(const PzPoint3List& points, const PzBrush& brush, const PzPen& pen,
                      Face face) {
  return Polygon3Shaded(points, brush, pen, FacetShade(points, face));
}

bool PzDs3d::Polygon3Lit(const PzPoint3List& points, const PzBrush& brush, const PzPen& pen) {
  return Polygon3(points, brush, pen, Face::kLit);
}

bool PzDs3d::Box3(const PzFBox3& box, const PzBrush& brush, const PzPen& pen) {
  if (HidesDepth()) {
    const PzFRect front{ProjectPointView(box.min), ProjectPointView(box.max)};
    return target_.Rectangle(front.Normalized(), brush, pen);
  }
  const auto [x1, y1, z1] = box.min;
  const auto [x2, y2, z2] = box.max;
  // Each side lists its corners so that the cross product of the edges from the first corner to
  // the next two points out of the box. For the front of the unit box, (0,1,0) x (1,1,0) =
  // (0,0,-1). A box with swapped bounds turns these round, and the wrong sides would be culled.
  const struct {
    Face face;
    PzFPoint3 corners[4];
  } sides[] = {
      {Face::kLeft, {{x1, y1, z1}, {x1, y1, z2}, {x1, y2, z2}, {x1, y2, z1}}},
      {Face::kBottom, {{x1, y1, z1}, {x2, y1, z1}, {x2, y1, z2}, {x1, y1, z2}}},
      {Face::kFront, {{x1, y1, z1}, {x1, y2, z1}, {x2, y2, z1}, {x2, y1, z1}}},
      {Face::kRight, {{x2, y1, z1}, {x2, y2, z1}, {x2, y2, z2}, {x2, y1, z2}}},
      {Face::kTop, {{x1, y2, z1}, {x1, y2, z2}, {x2, y2, z2}, {x2, y2, z1}}},
      {Face::kBack, {{x1, y1, z2}, {x2, y1, z2}, {x2, y2, z2}, {x1, y2, z2}}},
  };
  // Sides keep the fixed shade of their named face while the box stands upright; under a placement
  // that is not flat the names no longer fit, so they are lit instead.
  const bool upright = !GetPlacement() || GetPlacement()->flat;
  bool drawn = true;
  // The order needs no sorting, because the sides of a convex box that face the viewer do not
  // overlap. A failure does not stop the loop, so the remaining sides are still tried.
  for (const auto& [face, corners] : sides) {
    const int32_t shade =
        FacetShade(corners[0], corners[1], corners[2], upright ? face : Face::kLit);
    drawn &= DrawFacet(corners, brush, pen, shade);
  }
  return drawn;
}

bool PzDs3d::UnitBox3(const PzBrush& brush, const PzPen& pen) {
  return Box3({{0, 0, 0}, {1, 1, 1}}, brush, pen);
}

PzLineBatch3::CrossedPixels::CrossedPixels(PzFPoint low, PzFPoint high, float per_unit)
    : per_unit_(per_unit),
      left_(static_cast<int64_t>(std::floor(low.x * per_unit))),
      top_(static_cast<int64_t>(std::floor(low.y * per_unit))) {
  // Of a box far larger than any device, nothing is kept.
  constexpr double kMostPixels = double{1 << 25};
  const double width = std::floor(double{high.x} * per_unit) - double(left_) + 1;
  const double height = std::floor(double{high.y} * per_unit) - double(top_) + 1;
  // Leaves the width at 0, which the other methods take as "nothing kept". The negated test also
  // catches sizes that are not numbers. A box from 3.2 to 7.9 pixels begins at pixel 3 and is 7 -
  // 3 + 1 = 5 wide.
  if (!(width * height <= kMostPixels)) return;
  width_ = static_cast<int64_t>(width);
  height_ = static_cast<int64_t>(height);
  crossed_.assign(static_cast<size_t>(width_ * height_), false);
}

// Marks the pixels that points along the line, half a pixel apart at most, fall on: a pixel whose
// corner alone the line cuts may stay unmarked, which only leaves more to draw.
void PzLineBatch3::CrossedPixels::Cross(PzFPoint from, PzFPoint to) {
  if (width_ == 0) return;
  from = from * per_unit_;
  to = to * per_unit_;
  const float span = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
  // Bounds the loop and keeps the step count within an int: a line longer than the box's width and
  // height together, or one that is not finite, is left unmarked. A span of 3.3 pixels takes 7
  // steps of about 0.47 each.
  if (!(span < float(width_ + height_))) return;
  const int steps = static_cast<int>(std::ceil(span * 2));
  for (int step = 0; step <= steps; ++step) {
    const PzFPoint at = steps > 0 ? from + (to - from) * (float(step) / float(steps)) : from;
    const int64_t x = static_cast<int64_t>(std::floor(at.x)) - left_;
    const int64_t y = static_cast<int64_t>(std::floor(at.y)) - top_;
    if (x >= 0 && x < width_ && y >= 0 && y < height_) crossed_[size_t(y * width_ + x)] = true;
  }
}

// Row by row, the pixels from the leftmost to the rightmost point of the figure within the row.
bool PzLineBatch3::CrossedPixels::AllCrossed(std::span<const PzFPoint> corners) const {
  if (width_ == 0 || corners.empty()) return false;
  float top = HUGE_VALF, bottom = -HUGE_VALF;
  for (const PzFPoint corner : corners) {
    top = std::min(top, corner.y * per_unit_);
    bottom = std::max(bottom, corner.y * per_unit_);
  }
  const float first_row = std::floor(top) - float(top_),
              last_row = std::floor(bottom) - float(top_);
  // Pixels outside the kept box are unknown, so a figure that reaches beyond it counts as not
  // covered.
  if (!(first_row >= 0 && last_row < float(height_))) return false;
  for (auto row = static_cast<int64_t>(first_row); row <= static_cast<int64_t>(last_row); ++row) {
    // The band of the row, in the surface's units.
    const float low = float(row + top_) / per_unit_, high = float(row + top_ + 1) / per_unit_;
    float left = HUGE_VALF, right = -HUGE_VALF;
    const auto include = [&](float x) {
      left = std::min(left, x);
      right = std::max(right, x);
    };
    for (size_t k = 0; k < corners.size(); ++k) {
      const PzFPoint from = corners[k], to = corners[(k + 1) % corners.size()];
      // Both borders of the band count, so a corner exactly between two rows widens both. That can
      // only ask for more crossed pixels, never fewer.
      if (from.y >= low && from.y <= high) include(from.x);
      for (const float y : {low, high}) {
        // True only if the edge has its ends on different sides of the border, so a level edge
        // never reaches the division by its height.
        if ((from.y < y) != (to.y < y))
          include(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y));
      }
    }
    if (!(left <= right)) return false;
    const float first = std::floor(left * per_unit_) - float(left_);
    const float last = std::floor(right * per_unit_) - float(left_);
    if (!(first >= 0 && last < float(width_))) return false;
    for (auto x = static_cast<int64_t>(first); x <= static_cast<int64_t>(last); ++x) {
      if (!crossed_[size_t(row * width_ + x)]) return false;
    }
  }
  return true;
}

PzLineBatch3::PzLineBatch3(PzDs3d& surface, const PzFBox3& reach)
    : surface_(surface), last_first_(true) {
  const std::optional<float> per_unit = surface.GetTargetSurface().DevicePixelsPerUnit();
  // Without usable pixels `crossed_` stays empty: the batch still gathers from the last, but
  // CoversAll and IsThin answer false and no line is left out.
  if (!per_unit || !std::isfinite(*per_unit) || !(*per_unit > 0)) return;
  PzFPoint low{HUGE_VALF, HUGE_VALF}, high{-HUGE_VALF, -HUGE_VALF};
  for (const float x : {reach.min.x, reach.max.x}) {
    for (const float y : {reach.min.y, reach.max.y}) {
      for (const float z : {reach.min.z, reach.max.z}) {
        const PzFPoint corner = surface.ProjectPoint({x, y, z});
        if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) return;
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
      }
    }
  }
  crossed_.emplace(low, high, *per_unit);
  per_unit_ = *per_unit;
}

void PzLineBatch3::Add(const PzFPoint3& from, const PzFPoint3& to, const PzPen& pen) {
  if (!pen.IsVisible()) return;
  // A batch gathered from the last cannot be handed on in parts, since what was added first must
  // be drawn last. It therefore grows past 65536 lines.
  if (pens_.size() == kMostLines && !last_first_) Draw();
  ends_.push_back(surface_.ProjectPoint(from));
  ends_.push_back(surface_.ProjectPoint(to));
  // Keeps the address, not a copy, so a temporary pen must not be passed. Each pen goes with two
  // entries of `ends_`, and that ratio is what the indexing elsewhere rests on.
  pens_.push_back(&pen);
}

// The lines of a group are drawn after those that it holds before them: what they cross is kept
// once the group is done.
void PzLineBatch3::StartGroup() {
  if (!last_first_) return;
  for (size_t line = group_starts_.empty() ? 0 : group_starts_.back(); line < pens_.size();
       ++line) {
    // Dashed lines are passed over because their gaps let show what lies beneath.
    if (crossed_ && pens_[line]->IsSolid()) crossed_->Cross(ends_[2 * line], ends_[2 * line + 1]);
  }
  group_starts_.push_back(pens_.size());
}

bool PzLineBatch3::CoversAll(std::span<const PzFPoint3> corners) const {
  constexpr size_t kMostCorners = 8;
  if (!crossed_ || corners.size() > kMostCorners) return false;
  std::array<PzFPoint, kMostCorners> seen;
  for (size_t k = 0; k < corners.size(); ++k) seen[k] = surface_.ProjectPoint(corners[k]);
  return crossed_->AllCrossed(std::span(seen).first(corners.size()));
}

bool PzLineBatch3::IsThin(const PzPen& pen) const {
  if (!crossed_) return false;
  const PzIPoint units = surface_.GetTargetSurface().UnitsFromTwips({pen.width, pen.width});
  return static_cast<float>(std::max(units.x, units.y)) * per_unit_ <= 1;
}

void PzLineBatch3::Draw() {
  // With lines a b, a new group and then c d e, the starts are [2] and the count is 5. Turning
  // everything round gives e d c b a; turning back the first three gives c d e, and the last two a
  // b, so the result is c d e a b. The ends of each line are swapped by the first turn and
  // restored by the second.
  if (last_first_ && !pens_.empty()) {
    // The groups put back in the order they are drawn in, in place: all turned round, and then each
    // group's own lines, and the ends of each line, turned back.
    std::ranges::reverse(ends_);
    std::ranges::reverse(pens_);
    const size_t count = pens_.size();
    size_t end = count;
    for (const size_t start : std::views::reverse(group_starts_)) {
      std::reverse(ends_.begin() + 2 * (count - end), ends_.begin() + 2 * (count - start));
      std::reverse(pens_.begin() + (count - end), pens_.begin() + (count - start));
      end = start;
    }
    std::reverse(ends_.begin() + 2 * (count - end), ends_.end());
    std::reverse(pens_.begin() + (count - end), pens_.end());
  }
  if (!pens_.empty()) surface_.GetTargetSurface().DrawLinesInPens(ends_, pens_);
  ends_.clear();
  pens_.clear();
  group_starts_.clear();
}

}  // namespace pz
