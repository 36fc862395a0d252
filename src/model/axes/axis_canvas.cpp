/*
 * Turns one axis's line, tick marks and labels into drawing calls, in the frame of the axis's
 * line. Without a scene they go to the surface under a hit target; with one they become scene
 * elements with a depth, their coordinates first carried out of the line's frame by frame_. Marks
 * take a detour while a MarksTogether lives: DrawMarkLine collects their ends in gathered_marks_
 * until the axis line or a block is to be drawn, or Draw is called. DrawTickMarks batches on its
 * own, turning the same ends through several angles.
 */
#include "model/axes/axis_canvas.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "foundation/geometry/angles.h"
#include "graphics/solid/surface3d.h"
#include "model/axes/axis_scene.h"

namespace pz {
namespace {

// Where a label lies in its room, along one direction of the frame. Both kinds of alignment number
// the start and the end alike.
enum class Place { kStart, kEnd };

// A value other than these two, as for centred text, comes back unchanged.
Place Mirror(Place place) {
  return place == Place::kStart ? Place::kEnd : place == Place::kEnd ? Place::kStart : place;
}

// Text larger than its room makes `spare` negative: with -10 the end gives -10 and the middle -5,
// so it sticks out at the start or on both sides.
int32_t Share(Place place, int32_t spare) {
  return place == Place::kStart ? 0 : place == Place::kEnd ? spare : spare / 2;
}

// Text turned up or down runs along y, so its horizontal alignment decides y and its vertical one
// x. With 10 to spare in y, a horizontal start gives 0 for kUp and 10 for kDown, which reads the
// other way.
PzIPoint Justify(const PzTextLayout& layout, PzIPoint spare, bool mirror) {
  const auto horizontal = static_cast<Place>(layout.horizontal);
  const auto vertical = static_cast<Place>(layout.vertical);
  const auto at = [&](Place x, Place y) { return PzIPoint{Share(x, spare.x), Share(y, spare.y)}; };
  switch (layout.orientation) {
    case TextOrientation::kStacked: return at(horizontal, Mirror(vertical));
    case TextOrientation::kUp: return at(vertical, horizontal);
    case TextOrientation::kDown: return at(Mirror(vertical), Mirror(horizontal));
    default: return at(horizontal, mirror ? Mirror(vertical) : vertical);
  }
}

}  // namespace

void PzAxisCanvas::DrawSegment(PzFPoint from, PzFPoint to) {
  if (!scene_) {
    const PzScopedHitTarget target(surface_, axis_.GetSelections().axis.Get(),
                                   {StartPage::kValueScale});
    surface_.Line(from, to, axis_.Settings().axis_pen);
    return;
  }
  const PzFBox3 ends{PzFPoint3::FromFPoint(from), PzFPoint3::FromFPoint(to)};
  const PzAxisSigns& signs = axis_.Geometry().signs;
  // Depth gets an end in the line's frame, before frame_ carries the box into the scene's space.
  const float depth =
      surface_.GetViewXform().Depth(signs.direction * signs.value > 0 ? ends.max : ends.min);
  scene_->AddAxisLine(axis_, frame_.TransformBox(ends), depth);
}

// A canvas can have one of these at a time: a second would empty the list with emplace, and its
// end would switch gathering off for the first. Where nothing is gathered, Draw has no effect.
PzAxisCanvas::MarksTogether::MarksTogether(PzAxisCanvas& canvas) : canvas_(canvas) {
  if (!canvas.scene_ && !canvas.axis_.Settings().axis_pen.IsDashed()) {
    canvas.gathered_marks_.emplace();
  }
}

PzAxisCanvas::MarksTogether::~MarksTogether() { canvas_.gathered_marks_.reset(); }

void PzAxisCanvas::MarksTogether::Draw() { canvas_.DrawGatheredMarks(); }

void PzAxisCanvas::DrawGatheredMarks() {
  if (!gathered_marks_ || gathered_marks_->empty()) return;
  const PzScopedHitTarget target(surface_, axis_.GetSelections().axis.Get(),
                                 {StartPage::kValueScale});
  surface_.DrawLines(*gathered_marks_, axis_.Settings().axis_pen);
  // Emptied but still engaged, so marks that follow go on being gathered.
  gathered_marks_->clear();
}

void PzAxisCanvas::DrawAxisLine() {
  // Marks gathered earlier go out first, so that what is painted keeps the order of the calls.
  DrawGatheredMarks();
  const PzAxisGeometry& geometry = axis_.Geometry();
  DrawSegment({}, geometry.InFrame(geometry.SignedLength(), 0.f));
}

void PzAxisCanvas::DrawMark(float position, float from, float to) {
  DrawMarkLine(axis_.Geometry().InFrame(position, from), axis_.Geometry().InFrame(position, to));
}

void PzAxisCanvas::DrawMarkLine(PzFPoint from, PzFPoint to) {
  if (!gathered_marks_) return DrawSegment(from, to);
  gathered_marks_->push_back(from);
  gathered_marks_->push_back(to);
}

void PzAxisCanvas::DrawTickMark(const PzTick& tick, TickStyle style) {
  if (const auto ends = TickMarkEnds(tick, style)) DrawMarkLine(ends->first, ends->second);
}

void PzAxisCanvas::DrawTickMarks(std::span<const PzTick> ticks, TickStyle style,
                                 std::span<const float> turns) {
  const PzPen& pen = axis_.Settings().axis_pen;
  // This turns away the one style for which TickMarkEnds returns nothing, so its result can be
  // dereferenced below.
  if (DrawnTickStyle(style) == TickStyle::kNone || !pen.IsVisible()) return;
  const Face face = axis_.Geometry().line_frame.face;
  // A dashed pen walks its pattern over a figure's lines together, where each mark starts its own.
  if (scene_ || pen.IsDashed()) {
    for (const float turn : turns) {
      const PzScopedTransform turned(surface_, RotationZ(turn), face);
      for (const PzTick& tick : ticks) DrawTickMark(tick, style);
    }
    return;
  }
  // Lines turned far apart share few pixels; marks a few spokes at a time stay in the caches.
  constexpr size_t kMostEndsAtOnce = size_t{1} << 15;
  const PzScopedHitTarget target(surface_, axis_.GetSelections().axis.Get(),
                                 {StartPage::kValueScale});
  unturned_ends_.clear();
  for (const PzTick& tick : ticks) {
    const auto [from, to] = *TickMarkEnds(tick, style);
    unturned_ends_.push_back(from);
    unturned_ends_.push_back(to);
  }
  // The first ends of `mark_ends_` in hand, which keeps its size, so as not to clear it again.
  size_t in_hand = 0;
  for (const float turn : turns) {
    // As RotationZ turns them.
    const double radians = turn * (std::numbers::pi / kHalfTurn);
    const auto cos = static_cast<float>(std::cos(radians)),
               sin = static_cast<float>(std::sin(radians));
    if (mark_ends_.size() < in_hand + unturned_ends_.size()) {
      mark_ends_.resize(in_hand + unturned_ends_.size());
    }
    for (const PzFPoint end : unturned_ends_) {
      // A positive turn runs clockwise where y points up: by 90 degrees {10, 2} becomes {2, -10}.
      mark_ends_[in_hand++] = {cos * end.x + sin * end.y, cos * end.y - sin * end.x};
    }
    // Checked after a whole turn, so a batch may run over the limit: 1000 ticks give 2000 ends a
    // turn, and the first batch goes out after 17 turns with 34000 ends.
    if (in_hand >= kMostEndsAtOnce) {
      surface_.DrawLines(std::span(mark_ends_).first(std::exchange(in_hand, 0)), pen);
    }
  }
  if (in_hand > 0) surface_.DrawLines(std::span(mark_ends_).first(in_hand), pen);
}

// A minor centred tick with tick_length 8 is 4 long, 2 to either side; with tick_side -1 its ends
// lie at -2 and 2 across the axis.
std::optional<std::pair<PzFPoint, PzFPoint>> PzAxisCanvas::TickMarkEnds(const PzTick& tick,
                                                                        TickStyle style) const {
  const float full_length = axis_.Settings().tick_length;
  const float length = tick.IsMajor() ? full_length : full_length / 2;
  // How far the mark reaches towards the labels, and away from them.
  float outside = 0;
  float inside = 0;
  switch (DrawnTickStyle(style)) {
    case TickStyle::kNone: return std::nullopt;
    case TickStyle::kCentred: outside = inside = length / 2; break;
    case TickStyle::kInside: inside = length; break;
    case TickStyle::kOutside: outside = length; break;
  }
  const PzAxisGeometry& geometry = axis_.Geometry();
  // In 3D the inner part would run into the wall.
  if (axis_.Role().wall_offset != 0 || geometry.line_frame.face != geometry.grid_frame.face) {
    inside = 0;
  }
  const auto side = static_cast<float>(geometry.signs.tick_side);
  return std::pair{geometry.InFrame(tick.position, outside * side),
                   geometry.InFrame(tick.position, -inside * side)};
}

void PzAxisCanvas::PlaceLabel(int level, PzRef<PzValue> value, const PzIRect& room, bool mirror) {
  PzAxisScaleBlock* block = axis_.FindLabelLevel(level);
  if (!block) return;
  const PzIPoint size = block->Measure(surface_, value);
  block->MoveTo(room.min + Justify(block->GetTextLayout(), room.Size() - size, mirror));
  if (!scene_) return DrawBlock(level);

  // GetPose reads the rectangles of the block, so the block is laid out first.
  IgnoreError(block->Layout(surface_));
  PzTextPose pose = GetPose(*block, room);
  // Taken before the anchor is overwritten with its place outside the line's frame.
  const float depth = surface_.GetViewXform().Depth(pose.anchor);
  pose.anchor = frame_.TransformPoint3(pose.anchor);
  scene_->AddAxisLabel(axis_, level, std::move(value), pose, depth);
}

// Still in the line's frame.
PzTextPose PzAxisCanvas::GetPose(const PzAxisScaleBlock& block, const PzIRect& room) const {
  const PzAxisGeometry& geometry = axis_.Geometry();
  const PzFRect rect = ToFRect(block.GetRect());
  if (!block.GetUpright()) {
    return {PzFPoint3::FromFPoint(rect.min), geometry.orientation, geometry.labels};
  }
  // Sunk by its backdrop's border, so that the text itself stands on the floor.
  const float sink = static_cast<float>(block.GetTextRect().min.y) - rect.min.y;
  // Level text stands on the middle line of its room. If its text rectangle starts at 13 and the
  // block's at 10, it is sunk by 3.
  if (!block.GetTextLayout().IsRotated()) {
    return {{rect.min.x, ToFRect(room).Center().y, sink}, geometry.orientation, Dimension::kY};
  }
  // Turned text begins at the block's greatest y for an axis along x, and at its least y
  // otherwise.
  const float start = geometry.orientation == Dimension::kX ? rect.max.y : rect.min.y;
  return {{rect.Center().x, start, sink}, geometry.labels, Dimension::kY};
}

// The level must have a block; PlaceLabel has checked that before it gets here.
void PzAxisCanvas::DrawBlock(int level) {
  DrawGatheredMarks();
  const PzScopedHitTarget target(surface_, axis_.GetSelections().labels.Get(),
                                 {StartPage::kFont, level});
  IgnoreError(axis_.FindLabelLevel(level)->Draw(surface_));
}

}  // namespace pz
