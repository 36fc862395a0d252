/*
 * Tests each primitive against the pick area instead of drawing it. BeginPick sets the area,
 * painters name the current object before its primitives, and each primitive that is hit offers
 * that object to result_, which EndPick announces. Shapes without a simpler test become points in
 * the shared buffer outline_ and are judged by their distance from the area's centre. Drawing
 * calls return true on a miss as well, since nothing has failed.
 */
#include "graphics/pick/pick_surface.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/locale/units.h"

namespace pz {
namespace {

// On a circle, chords between points 10 degrees apart stray from the curve by at most 0.4% of the
// radius, about 2 units for a radius of 500.
constexpr int kArcStep = 10;  // Degrees.

// Projects the point onto the line and clamps the result to the segment. From (0,0) to (10,0), the
// point (13,4) projects to 1.3, is clamped to the end (10,0) and gives 5. Where both ends are one,
// the distance is to that point.
double SegmentDistance(PzFPoint point, PzFPoint from, PzFPoint to) {
  const PzPoint<double> edge{double{to.x} - from.x, double{to.y} - from.y};
  const PzPoint<double> offset{double{point.x} - from.x, double{point.y} - from.y};
  const double square = edge.x * edge.x + edge.y * edge.y;
  const double along = square > 0 ? (offset.x * edge.x + offset.y * edge.y) / square : 0;
  const auto [x, y] = offset - edge * std::clamp(along, 0.0, 1.0);
  return std::sqrt(x * x + y * y);
}

// Infinity when there is no segment, which is beyond any finite tolerance.
double OutlineDistance(PzFPoint point, const PzPointList& lines, bool closed) {
  double nearest = std::numeric_limits<double>::infinity();
  for (const std::vector<PzFPoint>& line : lines) {
    for (size_t i = closed ? 0 : 1; i < line.size(); ++i) {
      // A closed line starts at index 0, whose predecessor is the last point, and so gains its
      // closing edge: three points give three segments, and two when open.
      const PzFPoint before = i > 0 ? line[i - 1] : line.back();
      nearest = std::min(nearest, SegmentDistance(point, before, line[i]));
    }
  }
  return nearest;
}

}  // namespace

void PzPickSurface::BeginPick(int mode, const PzFRect& area) {
  result_.Reset();
  mode_ = mode;
  area_ = area;
  // A clip left over from an earlier pick would shut out objects of this one.
  clips_.clear();
}

bool PzPickSurface::EndPick() {
  // Announced before the reset, which releases the id that the target is given.
  const bool hit = result_.Announce();
  result_.Reset();
  ClearCurrentObject();
  mode_ = 0;
  return hit;
}

void PzPickSurface::BeginObject(PzPickTarget* target, PzPickId id) { SetCurrentObject(target, id); }

// The id is kept as given and copied only when a primitive is hit, so it must stay valid as long
// as the object is current.
void PzPickSurface::SetCurrentObject(PzPickTarget* target, PzPickId id) {
  current_target_ = target;
  current_id_ = id;
}

// Must be true before Offer, which dereferences the current target. A clip of negative width or
// height lets nothing through.
bool PzPickSurface::IsListening() const {
  if (!current_target_ || clips_.empty()) return current_target_ != nullptr;
  const PzFRect& clip = clips_.back();
  return clip.Width() >= 0 && clip.Height() >= 0 && clip.Intersects(area_);
}

void PzPickSurface::Offer(bool exact, float distance) {
  result_.Offer(*current_target_, current_id_, exact, distance);
}

PzError PzPickSurface::PushClip(const PzFRect& rect) {
  // Stored with the origin of this moment added, in the same coordinates as area_, so that a later
  // change of origin does not move it.
  PzFRect clip = rect.Moved(ToFPoint(GetOrigin()));
  // Cut to the enclosing clip, so that IsListening need look at the last one only.
  if (!clips_.empty()) clip.ClipTo(clips_.back());
  clips_.push_back(clip);
  return PzError::kOk;
}

void PzPickSurface::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

bool PzPickSurface::Line(PzFPoint from, PzFPoint to, const PzPen& pen) {
  outline_.Reset(from);
  outline_.Add(to);
  return Polyline(outline_, pen);
}

bool PzPickSurface::Rectangle(const PzFRect& rect, const PzBrush& brush, const PzPen& pen) {
  if (!IsListening() || !rect.Intersects(LocalArea())) return true;
  // A filled rectangle is hit by the centre alone; its border adds no tolerance outside it.
  if (brush.IsVisible()) {
    if (rect.Contains(LocalArea().Center())) Offer(/*exact=*/true);
    return true;
  }
  outline_.Clear();
  // The corners in order around the rectangle, so that no edge is a diagonal.
  outline_.First() = {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
  return Polygon(outline_, PzDefaultBrush, pen);
}

bool PzPickSurface::Ellipse(const PzEllipse& ellipse, const PzBrush& brush, const PzPen& pen) {
  return Arc({ellipse}, ArcKind::kPie, brush, pen);
}

bool PzPickSurface::Arc(const PzArc& arc, ArcKind kind, const PzBrush& brush, const PzPen& pen) {
  // The box of the whole ellipse, a cheap refusal before any points are computed.
  const PzFRect box = PzFRect{arc.center, arc.center}.Inflated(arc.radii);
  if (!IsListening() || !box.Intersects(LocalArea())) return true;
  // Angles turn anticlockwise on the screen, also where y points down.
  const PzArc seen = IsDevice() ? PzArc{{arc.center, arc.radii}, -arc.start, -arc.sweep} : arc;
  outline_.Clear();
  // An open arc is passed as not closed, so its brush is ignored and no chord joins its ends. If
  // the points cannot be made, the arc is passed over.
  return Failed(seen.AppendPoints(kind, outline_, kArcStep)) ||
         Poly(outline_, brush, pen, kind != ArcKind::kOpen);
}

// A closed shape with a visible brush counts only when the centre is inside. Otherwise a visible
// pen is hit within half the area's width: an area 6 wide reaches 3 to each side.
bool PzPickSurface::Poly(const PzPointList& points, const PzBrush& brush, const PzPen& pen,
                         bool closed) {
  if (!IsListening()) return true;
  const PzFPoint point = LocalArea().Center();
  if (closed && brush.IsVisible()) {
    if (points.Contains(point)) Offer(/*exact=*/true);
  } else if (pen.IsVisible()) {
    const double distance = OutlineDistance(point, points, closed);
    if (distance <= area_.Width() / 2) Offer(/*exact=*/false, static_cast<float>(distance));
  }
  return true;
}

bool PzPickSurface::DrawLines(std::span<const PzFPoint> ends, const PzPen& pen) {
  if (!IsListening() || !pen.IsVisible()) return true;
  const PzFPoint point = LocalArea().Center();
  double nearest = std::numeric_limits<double>::infinity();
  // Takes the points in pairs; an odd last one is ignored, and an empty span gives no pair.
  for (size_t i = 0; i + 1 < ends.size(); i += 2) {
    nearest = std::min(nearest, SegmentDistance(point, ends[i], ends[i + 1]));
  }
  // One offer for the nearest line, as each accepted offer copies the id.
  if (nearest <= area_.Width() / 2) Offer(/*exact=*/false, static_cast<float>(nearest));
  return true;
}

bool PzPickSurface::TextOut(std::string_view text, PzFPoint point, PzTextAlign align, float) {
  if (!IsListening()) return true;
  const PzFontMetrics metrics = GetFontMetrics();
  const PzFPoint size = ToFPoint({TextWidth(text), metrics.ascent});
  PzFPoint start = align.BaselineOffset(size.x, metrics);
  // The box is centred on the full ascent, and not on that of the cell as the glyphs are.
  if (align.level == TextLevel::kMiddle) start.y = -size.y / 2;

  const PzFPoint resolution = ToFPoint(GetResolution());
  // Offsets from the baseline are in twips with y up, so y is negated for a device, where it
  // points down.
  const auto in_units = [&](PzFPoint twips) {
    return point + PzFPoint{twips.x * resolution.x / kTwipsPerInch,
                            (IsDevice() ? -twips.y : twips.y) * resolution.y / kTwipsPerInch};
  };
  // From the descent below the baseline to the ascent above it. On a device the negation puts the
  // first corner below the second, hence Normalized.
  const PzFRect box{in_units({start.x, start.y - metrics.descent}), in_units(start + size)};
  return Rectangle(box.Normalized(), PzBrush(kBlack), PzDefaultPen);
}

// The placement is ignored, so a picture is hit in all of its rectangle, even where it would leave
// part of it bare.
bool PzPickSurface::DrawPicture(const PzPict&, PicturePlacement, const PzIRect& rect) {
  return Rectangle(rect, PzBrush(kBlack), PzDefaultPen);
}

}  // namespace pz
