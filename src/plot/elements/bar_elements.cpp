/*
 * Draws one bar of a series as a box, a wedge, or a flat rectangle or picture. CreateBar3dElement
 * chooses between the two solid forms. All forms start from the box in PzBarShape: the middles of
 * its two ends along the growth give the handles and the base and value points. Labels and markers
 * are placed in the plane of one face of that box, which the view chooses for solid bars and which
 * is the front for flat ones.
 */
#include "plot/elements/bar_elements.h"

#include "foundation/geometry/angles.h"
#include "graphics/solid/surface3d.h"
#include "model/axes/axis_placement.h"

namespace pz {
namespace {

constexpr int kBoxSides = 4;
constexpr int kFewestSides = 2;  // A column with fewer is round.
constexpr int kMostOutlinedSides = 12;
// Roughly the square root of 2, which is the ratio of a square's half diagonal to its half side.
constexpr float kSquareDiagonal = 1.414f;
// Beyond this angle the viewer sees more of another face than of the usual one.
constexpr float kFaceChangeAngle = 45;

// The face of its box on which a column stands, and how far it reaches within that face.
struct ColumnBase {
  Face face;
  PzFPoint radii;
  bool at_maximum;
};

// The radii are half the box's size across the growth. A box 4 wide, 10 high and 2 deep that grows
// along y gets radii 2 and 1.
ColumnBase FindColumnBase(const PzBarShape& bar) {
  const PzFPoint3 half = bar.box.Size() * 0.5f;
  switch (bar.growth) {
    case Dimension::kX:
      return {bar.reversed ? Face::kRight : Face::kLeft, {half.z, half.y}, bar.reversed};
    case Dimension::kY:
      return {bar.reversed ? Face::kTop : Face::kBottom, {half.x, half.z}, bar.reversed};
    // Growth along z runs towards the viewer, so a bar that is not reversed stands on the back
    // face, at the greatest z.
    default: return {bar.reversed ? Face::kFront : Face::kBack, {half.x, half.y}, !bar.reversed};
  }
}

// Takes the left, front or top face; whatever is not left or front is treated as the top. The
// origin is set only across the face, so that positions within it remain plot coordinates, as
// RectOfFace gives them.
PzMatrix4 PlaneOfFace(const PzFBox3& box, Face face) {
  PzMatrix4 plane;
  if (face == Face::kLeft) return plane.SetFaceOrientation({box.min.x, 0, 0}, face);
  if (face == Face::kFront) return plane.SetFaceOrientation({0, 0, box.min.z}, face);
  return plane.SetAxisOrientation({0, box.max.y, 0}, Dimension::kZ, Dimension::kX, false);
}

// The left and the top plane have their x towards the viewer.
PzFRect RectOfFace(const PzFBox3& box, Face face) {
  // Negating z swaps its ends, so the greatest z gives the least x: z from 1 to 3 becomes x from
  // -3 to -1.
  if (face == Face::kLeft) return {{-box.max.z, box.min.y}, {-box.min.z, box.max.y}};
  if (face == Face::kFront) return {box.min.XY(), box.max.XY()};
  return {{-box.max.z, box.min.x}, {-box.min.z, box.max.x}};
}

}  // namespace

int PzBar3dElement::GetStackLevel() const {
  const int level = PzDataElement::GetStackLevel();
  // Either flag alone turns the painting order of the stack round, and both together cancel out.
  // With one set, order 2 becomes -2 and is painted before order 1, which becomes -1.
  return shape_.reversed == shape_.base_faces_viewer ? level : -level;
}

PzFBox3 PzBar3dElement::GetEnds(Dimension dimension) const {
  const PzFPoint3 middle = (shape_.box.min + shape_.box.max) * 0.5f;
  // Both points start in the middle and then differ along `dimension` alone. A box from (0, 0, 0)
  // to (2, 6, 4) gives (1, 0, 2) and (1, 6, 2) for y.
  PzFBox3 ends{middle, middle};
  CoordinateOf(ends.min, dimension) = CoordinateOf(shape_.box.min, dimension);
  CoordinateOf(ends.max, dimension) = CoordinateOf(shape_.box.max, dimension);
  return ends;
}

std::optional<PzFPoint> PzBar3dElement::GetBasePoint(int) const {
  return GetEnds(shape_.growth).min.XY();
}

std::optional<PzFPoint> PzBar3dElement::GetValuePoint(int) const {
  return GetEnds(shape_.growth).max.XY();
}

std::array<PzFPoint, 2> PzBar3dElement::GetHandles(const PzDs3d& surface) const {
  // Seen from the front, the two ends along z would coincide.
  const bool end_on =
      shape_.IsHorizontal() && surface.GetViewXform().projection == Projection::kFront;
  const PzFBox3 ends = GetEnds(end_on ? Dimension::kX : shape_.growth);
  return {surface.ProjectPoint(ends.min), surface.ProjectPoint(ends.max)};
}

void PzBar3dElement::AppendHandlePoints(PzDs3d& surface, int, PzPointList& handles) const {
  for (const PzFPoint handle : GetHandles(surface)) handles.Add(handle);
}

std::optional<int> PzBar3dElement::HitTest(PzDs3d& surface, PzIPoint where, int tolerance) const {
  for (const PzFPoint handle : GetHandles(surface)) {
    if (IsWithin(handle, where, tolerance)) return GetPoint();
  }
  return std::nullopt;
}

PzScopedHitTarget PzBar3dElement::RegisterBody(PzDs3d& surface) const {
  return GetSeries().RegisterHitTarget(surface, StartPage::kFill, GetPoint());
}

void PzBar3dElement::DrawBody(PzDs3d& surface) const {
  const PzSeriesPointElement& look = GetSeries().GetPointElement(GetPoint());
  // Kept in a variable so that it lasts while the box is drawn; a temporary would be gone before
  // that.
  const auto target = RegisterBody(surface);
  surface.Box3(shape_.box, look.brush, look.pen);
}

Face PzBar3dElement::ChooseLabelFace(const PzDs3d& surface) const {
  const PzView3d& view = surface.GetViewXform();
  if (view.projection == Projection::kOblique) return Face::kFront;
  // Horizontal bars change from the left face to the top by elevation, upright ones from the front
  // to the left by rotation. Exactly 45 still keeps the usual face.
  if (shape_.IsHorizontal()) return view.elevation > kFaceChangeAngle ? Face::kTop : Face::kLeft;
  return view.rotation > kFaceChangeAngle ? Face::kLeft : Face::kFront;
}

void PzBar3dElement::DrawLabels(PzDs3d& surface, const PzFRect& content) const {
  // Saves the change of plane when the point has neither a label nor a marker to show.
  if (GetSeries().GetPointLabelPlacement(GetPoint()) == LabelLocation::kNone &&
      !GetSeries().GetPointMarker(GetPoint()).shown) {
    return;
  }
  const Face face = ChooseLabelFace(surface);
  const PzScopedTransform placed(surface, PlaneOfFace(shape_.box, face), face);
  DrawLabelAndMarkers(surface, face, content);
}

void PzBar3dElement::DrawLabelAndMarkers(PzDs3d& surface, Face face, const PzFRect& content) const {
  const PzFRect rect = RectOfFace(shape_.box, face);
  // A bar along z runs along the plane's x as well, since the left and top planes have their x
  // towards the viewer.
  const auto along = shape_.IsHorizontal() ? &PzFPoint::x : &PzFPoint::y;
  PzFPoint base = rect.Center();
  PzFPoint value = base;
  base.*along = rect.min.*along;
  value.*along = rect.max.*along;
  // A reversed bar has its value at the low end. For a rectangle from y 2 to 8 the base becomes 8
  // and the value 2, and the label is then placed as for a falling value.
  if (shape_.reversed) std::swap(base, value);

  DrawPointLabel(surface, GetPoint(), base, value, shape_.IsHorizontal(), content);
  DrawPointMarker(surface, GetPoint(), value);
  if (shape_.floating) DrawPointMarker(surface, GetPoint(), base);
}

void PzWedge3dElement::DrawBody(PzDs3d& surface) const {
  const PzSeriesSettings& settings = GetSeries().Settings();
  const int sides = settings.bar_sides;
  const ColumnBase base = FindColumnBase(shape_);
  const PzFBox3 ends = GetEnds(shape_.growth);

  // Half a facet's turn lays the facets of a square along the sides of the box.
  PzArc section{{.radii = base.radii * (sides == kBoxSides ? kSquareDiagonal : 1)}};
  // Zero sides mean a round column and must not reach the division. Four sides start an eighth of
  // a turn round.
  if (sides != 0) section.start = static_cast<float>(static_cast<int>(kHalfTurn) / sides);
  // Also keeps the division by `sides` below to counts of at least 2; a round column takes its
  // step from the larger radius.
  const bool is_round = sides < kFewestSides;
  const WedgeStyle style{.top_ratio = settings.bar_top_ratio,
                         .step = is_round ? PzArcSteps(std::max(section.radii.x, section.radii.y))
                                          : static_cast<int>(kFullTurn) / sides,
                         .all_edges = !is_round && sides <= kMostOutlinedSides};

  // The ends run from low to high whichever way the bar grows, so the origin has to be picked to
  // match the base face.
  const PzFPoint3 origin = base.at_maximum ? ends.max : ends.min;
  const PzScopedTransform placed(surface, PzMatrix4().SetFaceOrientation(origin, base.face),
                                 base.face);
  const PzSeriesPointElement& look = GetSeries().GetPointElement(GetPoint());
  const auto target = RegisterBody(surface);
  const PzFPoint3 size = ends.Size();
  surface.Wedge3(section, CoordinateOf(size, shape_.growth), look.brush, look.pen, style);
}

void PzBar2dElement::DrawBody(PzDs3d& surface) const {
  const PzSeriesPointElement& look = GetSeries().GetPointElement(GetPoint());
  const PzFRect rect = RectOfFace(shape_.box, Face::kFront);
  const auto target = RegisterBody(surface);
  // A pick mode other than 0 gets the plain rectangle even when the point has a picture.
  if (!look.picture || !look.picture->GetPict() || surface.GetPickMode() != 0) {
    surface.Rectangle(rect, look.brush, look.pen);
    return;
  }
  PicturePlacement placement = look.picture->GetPlacement();
  // A picture that is not stretched is repeated along the bar, whichever stacking direction was
  // set.
  if (placement != PicturePlacement::kStretch) {
    placement = shape_.IsHorizontal() ? PicturePlacement::kStackX : PicturePlacement::kStackY;
  }
  surface.DrawPicture(*look.picture->GetPict(), placement, ToIRect(rect));
}

// Sets no plane of its own and takes the surface's current one as the front. It runs in the
// deferred pass, after the bodies.
void PzBar2dElement::DrawLabels(PzDs3d& surface, const PzFRect& content) const {
  DrawLabelAndMarkers(surface, Face::kFront, content);
}

std::unique_ptr<PzBar3dElement> CreateBar3dElement(PzElementPlace place, const PzBarShape& shape) {
  const PzSeriesSettings& settings = place.series->Settings();
  // Only four sides with an untapered top fill the box exactly; any other pair needs a wedge.
  if (settings.bar_sides == kBoxSides && settings.bar_top_ratio == 1) {
    return std::make_unique<PzBar3dElement>(std::move(place), shape);
  }
  return std::make_unique<PzWedge3dElement>(std::move(place), shape);
}

}  // namespace pz
