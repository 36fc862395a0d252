// How an axis takes its place on the plot box.
#include <algorithm>
#include <cmath>

#include "graphics/solid/surface3d.h"
#include "model/axes/axis.h"
#include "model/axes/axis_scene.h"

namespace pz {
namespace {

// How far a major mark reaches towards the labels, as TickMarkEnds draws it: a tick_length of 8
// gives 4 when centred, 8 outside and 0 for the other styles.
float GetTickExtent(const PzAxisSettings& settings) {
  const TickStyle style = DrawnTickStyle(settings.tick_style);
  if (style == TickStyle::kCentred) return settings.tick_length / 2;
  return style == TickStyle::kOutside ? settings.tick_length : 0;
}

// Equal or reversed limits are mended by raising the maximum; the minimum stays.
void EnsureExtent(PzAxisSettings::Scale& scale) {
  if (scale.maximum <= scale.minimum) scale.maximum = MaximumAbove(scale.minimum);
}

}  // namespace

void PzAxis::ApplyPlacement(PzDs3d& surface, const PzAxisContext& context,
                            const PzAxisPlacement& placement) {
  const Dimension old_orientation = geometry_.orientation;
  // Assigns just the directions that geometry_ inherits; its other fields keep their values until
  // they are set below or in later steps.
  static_cast<PzAxisDirections&>(geometry_) = placement.GetDirections();
  geometry_.shown = true;
  // Set on a change of direction alone, so a title turned otherwise keeps its turn when the axis
  // is laid out again the same way.
  if (geometry_.orientation != old_orientation) {
    title_->SetOrientation(geometry_.IsVertical() ? TextOrientation::kUp
                                                  : TextOrientation::kHorizontal);
  }
  if (!painter_) return;

  geometry_.line_frame = placement.GetLineFrame();
  geometry_.division_spacing = 0;
  geometry_.offset = placement.GetOffset();
  scene_ = &context.scene;
  PrepareLabelBlock(context.projection, context.source, context.text_length_type);
  title_->SetTextLengthType(context.text_length_type);
  IgnoreError(title_->Layout(surface));

  // Without a value of its own the axis crosses at 0, unless StaysAtBase holds. CrossingPosition
  // clamps that to the other scale, so on one from 10 to 50 it stands at 10.
  if (!settings_.manual_intersection) {
    settings_.intersection_value = 0;
    settings_.crossing_only = {PzHostFlag::kTrue};
  }
  settings_.tick_extent = GetTickExtent(settings_);
  EnsureExtent(settings_.scale);
  // Last, so that the painter finds the label blocks prepared and the tick extent and scale up to
  // date.
  painter_->MeasureLabels(surface, *this, context);
}

void PzAxis::PrepareLabelBlock(Projection projection, const PzChartDataSource& source,
                               TextLengthType text_length_type) {
  const bool labels_on_floor =
      geometry_.line_frame.face == Face::kTop && projection != Projection::kTop;
  geometry_.builds_elements = false;
  for (int level = GetLabelLevelCount(source) - 1; level >= 0; --level) {
    PzAxisScaleBlock& block = *GetLabelLevel(&source, level);
    block.SetTextLengthType(text_length_type);
    // One upright label on the floor is enough for AddToScene to hand over the axis piece by piece
    // instead of as a whole.
    if (labels_on_floor && block.GetUpright()) geometry_.builds_elements = true;
  }
}

bool PzAxis::LayoutLabels(PzDs3d& surface, PzAxisPlacement& placement, bool shown) {
  // Cleared before the early return, so an axis without a painter takes up no length or label
  // space.
  geometry_.label_space = 0;
  geometry_.length = 0;
  if (!shown) Withdraw();
  if (!painter_) return false;
  geometry_.offset = placement.GetOffset();
  geometry_.length = placement.GetLength();
  return painter_->LayoutLabels(surface, *this, placement, shown);
}

void PzAxis::SetDivisionSpacing(float spacing) {
  geometry_.division_spacing = spacing;
  if (PzScaleInterval* interval = GetInterval()) {
    // The interval gets a signed length: a spacing of 20 on an axis that runs backwards is -20
    // there, while geometry_ keeps 20.
    interval->SetDivisionLength(spacing * static_cast<float>(geometry_.signs.direction));
  }
}

// Uses painter_ unless the intersection is manual, so a caller has to know that there is one;
// CrossingPosition tests it first.
bool PzAxis::StaysAtBase() const {
  return !settings_.manual_intersection && painter_->CrossesOnRequestOnly();
}

float PzAxis::CrossingPosition() const {
  const PzAxis* other = role_.intersecting_axis;
  if (!painter_ || !other || StaysAtBase()) {
    if (!geometry_.IsVertical()) return geometry_.origin.y;
    const bool crosses_depth = other && other->geometry_.orientation == Dimension::kZ;
    return crosses_depth ? geometry_.origin.z : geometry_.origin.x;
  }
  // Categories count from 0: with 5 of them a value of 7 is clamped to 4. With none, the outer max
  // keeps the range at 0 to 0 instead of ending at -1.
  const PzValueRange range = other->GetScaleKind() == ScaleKind::kCategory
                                 ? PzValueRange{0, std::max(other->GetMajorCount() - 1.0, 0.0)}
                                 : other->GetRange();
  return other->ValueToCoordinate(range.Clamp(settings_.intersection_value));
}

// How far inside the plot box an axis stands that is drawn only at its crossing; nothing for one
// whose labels need room of their own.
std::optional<float> PzAxis::GetCrossingClearance() const {
  const PzAxis* other = role_.intersecting_axis;
  if (StaysAtBase() || !other || !settings_.crossing_only) return std::nullopt;
  const PzAxisGeometry& crossed = other->geometry_;
  // Labels gain room from the plot box only if they extend along the crossed axis.
  if (crossed.orientation != geometry_.labels) return std::nullopt;

  const bool backwards = crossed.signs.direction < 0;
  const bool from_far_end =
      geometry_.labels != Dimension::kX ? backwards : id_ == (backwards ? AxisId::kY : AxisId::kY2);
  // With the crossed axis at offset 40, 200 long, and the crossing at 100, the clearance is 60, or
  // 140 when counted from the far end.
  const float distance = CrossingPosition() - crossed.offset;
  return from_far_end ? crossed.length - distance : distance;
}

bool PzAxis::LabelSpace(PzAxisPlacement& placement, float band) {
  const float wall = geometry_.labels == geometry_.stand_off ? role_.wall_offset : 0;
  // Labels that hang inside the plot box need less room outside it. For a band of 50, a clearance
  // of 30 and a wall of 10 this leaves 10, and the wall added at the end makes 20.
  if (const auto clearance = GetCrossingClearance()) band = std::max(band - *clearance - wall, 0.f);
  // Stored before the title is added, since PlaceTitle puts the title just beyond this space.
  geometry_.label_space = band;
  if (ShowsTitle()) {
    band +=
        static_cast<float>(geometry_.Across(title_->GetRect().Size()) + 2 * title_->GetMargin());
  }
  return placement.GrowAcross(wall + band);
}

Facing PzAxis::FindFacing(const PzDs3d& surface) const {
  const Projection projection = surface.GetViewXform().projection;
  if (projection == Projection::kFront) return Facing::kFlat;
  // The test plane stands upright through the origin, either across the front or running into the
  // depth. ForEachGridSegment leaves out the piece from axis to wall when the answer is kAway.
  const bool on_front =
      geometry_.orientation == Dimension::kX || geometry_.stand_off == Dimension::kX;
  const PzFPoint3 sideways = on_front
                                 ? PzFPoint3{1, 0, 0}
                                 : PzFPoint3{0, 0, projection == Projection::kOblique ? 1.f : -1.f};
  const PzFPoint3 above = geometry_.origin + PzFPoint3{0, 1, 0};
  return surface.FacesViewer(geometry_.origin, above, above + sideways) ? Facing::kViewer
                                                                        : Facing::kAway;
}

void PzAxis::PlaceTitle() {
  const PzIPoint size = title_->GetRect().Size();
  const PzAxisSigns& signs = geometry_.signs;
  // Centres the title on the line, also on one that runs backwards: for a length of 200 and a
  // title of 60 the corner is at 70, or at -130 with direction -1, where the title spans -130 to
  // -70.
  const int along = (TruncateToInt(geometry_.length) * signs.direction - geometry_.Along(size)) / 2;
  const int distance = TruncateToInt(geometry_.label_space) + title_->GetMargin();
  // The corner is the title's lower edge, so on the negative side its own size is added: at
  // distance 25 and size 12 it starts at -37 and ends at -25.
  const int across = signs.tick_side < 0 ? -distance - geometry_.Across(size) : distance;
  const PzIPoint corner = geometry_.InFrame(along, across);
  title_->MoveTo(corner);
  // Uses scene_, so it must run after ApplyPlacement has set it and before AddToScene takes it
  // away.
  if (geometry_.builds_elements) {
    const PzFPoint3 anchor = geometry_.line_frame.transform.TransformPoint2(ToFPoint(corner));
    scene_->AddAxisTitle(*this, {anchor, geometry_.orientation, geometry_.labels});
  }
}

void PzAxis::PlaceAndScale(PzDs3d& surface, const PzAxisPlacement& placement) {
  if (!painter_) return;
  geometry_.offset = placement.GetOffset();
  geometry_.origin = placement.GetOrigin();
  geometry_.line_frame = placement.GetLineFrame();
  geometry_.grid_frame = placement.GetGridFrame();
  geometry_.across_extent = placement.GetAcrossExtent();
  // Reads the origin, so it comes after the placement is copied.
  geometry_.facing = FindFacing(surface);
  if (ShowsTitle()) PlaceTitle();

  // The linked axis must be scaled first, as its division spacing is copied as it stands.
  if (const PzAxis* linked = linked_scale_axis_) {
    FollowScaleOf(*linked);
    geometry_.division_spacing = linked->geometry_.division_spacing;
  } else {
    painter_->FinishScale(*this);
  }
}

void PzAxis::AddToScene(PzDs3d& surface) {
  // Taken out of the axis, so a second call adds nothing until ApplyPlacement sets a scene again.
  PzAxisScene* scene = std::exchange(scene_, nullptr);
  if (!scene || !GetInterval()) return;
  if (geometry_.builds_elements) {
    DrawLineAndLabels(surface, scene);
  } else {
    scene->AddAxis(*this);
  }
}

// Sets the axis up from an offset and a length alone, with no placement. The geometry is wiped
// first, so what is needed has to be set after that, and the role keeps just the two fields named
// here.
void PzAxis::InitForContour(float offset, float length) {
  geometry_ = {};
  geometry_.signs.tick_side = 1;
  geometry_.shown = true;
  geometry_.offset = offset;
  geometry_.length = length;
  role_ = {.include_zero = role_.include_zero, .on_ticks_allowed = role_.on_ticks_allowed};
  linked_scale_axis_ = nullptr;
  scene_ = nullptr;
  settings_.manual_intersection = false;
  EnsureExtent(settings_.scale);
  if (painter_) painter_->PrepareScale(*this);
}

}  // namespace pz
