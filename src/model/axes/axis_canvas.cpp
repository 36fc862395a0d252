#include "model/axes/axis_canvas.h"

#include <algorithm>
#include <cmath>

#include "graphics/solid/surface3d.h"
#include "model/axes/axis_scene.h"

namespace pz {
namespace {

// Where a label lies in its room, along one direction of the frame. Both kinds of alignment number
// the start and the end alike.
enum class Place { kStart, kEnd };

Place Mirror(Place place) {
  return place == Place::kStart ? Place::kEnd : place == Place::kEnd ? Place::kStart : place;
}

int32_t Share(Place place, int32_t spare) {
  return place == Place::kStart ? 0 : place == Place::kEnd ? spare : spare / 2;
}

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
  const float depth =
      surface_.GetViewXform().Depth(signs.direction * signs.value > 0 ? ends.max : ends.min);
  scene_->AddAxisLine(axis_, frame_.TransformBox(ends), depth);
}

PzAxisCanvas::RepeatedMarksLeftOut::RepeatedMarksLeftOut(PzAxisCanvas& canvas) : canvas_(canvas) {
  const PzPen& pen = canvas.axis_.Settings().axis_pen;
  if (!canvas.scene_ && !(pen.IsSolid() && canvas.surface_.PenNeedsOutline(pen))) {
    canvas.repeated_marks_.emplace(canvas.surface_.GetTargetSurface());
  }
}

void PzAxisCanvas::DrawAxisLine() {
  if (repeated_marks_) repeated_marks_->Forget();
  const PzAxisGeometry& geometry = axis_.Geometry();
  DrawSegment({}, geometry.InFrame(geometry.SignedLength(), 0.f));
}

void PzAxisCanvas::DrawMark(float position, float from, float to) {
  DrawMarkLine(axis_.Geometry().InFrame(position, from), axis_.Geometry().InFrame(position, to));
}

void PzAxisCanvas::DrawMarkLine(PzFPoint from, PzFPoint to) {
  const auto on_target = [&](PzFPoint point) {
    return surface_.ProjectPointView(PzFPoint3::FromFPoint(point));
  };
  if (repeated_marks_ &&
      !repeated_marks_->Passes(axis_.Settings().axis_pen, {on_target(from), on_target(to)})) {
    return;
  }
  DrawSegment(from, to);
}

void PzAxisCanvas::DrawTickMark(const PzTick& tick, TickStyle style) {
  if (const auto ends = TickMarkEnds(tick, style)) DrawMarkLine(ends->first, ends->second);
}

void PzAxisCanvas::DrawTickMarks(std::span<const PzTick> ticks, TickStyle style,
                                 std::optional<float> pixels) {
  // Straight marks at any slant, closer than this many device pixels, leave no pixel between them
  // unpainted.
  constexpr float kMarksInBand = 0.7f;
  const PzPen& pen = axis_.Settings().axis_pen;
  if (DrawnTickStyle(style) == TickStyle::kNone || !pen.IsVisible()) return;
  // A dashed pen walks its pattern over a figure's lines together, where each mark starts its own.
  if (scene_ || pen.IsDashed()) {
    for (const PzTick& tick : ticks) DrawTickMark(tick, style);
    return;
  }
  // Along the axis.
  const float pixel = pixels && *pixels > 0 ? 1 / *pixels : 0;
  const float in_band = kMarksInBand * pixel;
  const PzScopedHitTarget target(surface_, axis_.GetSelections().axis.Get(),
                                 {StartPage::kValueScale});
  marks_.Clear();
  for (const bool major : {true, false}) {
    // The first and the last tick of the run that is being gathered.
    std::optional<std::pair<PzTick, PzTick>> run;
    for (const PzTick& tick : ticks) {
      if (tick.IsMajor() != major) continue;
      if (run && std::abs(tick.position - run->second.position) < in_band) {
        run->second = tick;
        continue;
      }
      if (run) DrawBand(run->first, run->second, style, pixel);
      run.emplace(tick, tick);
    }
    if (run) DrawBand(run->first, run->second, style, pixel);
  }
  if (!marks_.IsEmpty()) surface_.Polyline(marks_, pen);
}

// A line paints the pixel it starts from and not the one it ends at: so do the edges of the band,
// which stops half a pixel short of where the marks end.
void PzAxisCanvas::DrawBand(const PzTick& first, const PzTick& last, TickStyle style, float pixel) {
  const auto [first_from, first_to] = *TickMarkEnds(first, style);
  marks_.StartPart(first_from, 2);
  marks_.Add(first_to);
  if (first.position == last.position) return;
  const auto [last_from, last_to] = *TickMarkEnds(last, style);
  marks_.StartPart(first_from, 3);
  marks_.Add(last_from);
  marks_.Add(last_to);
  const PzFPoint across = first_from - first_to;
  const float length = std::hypot(across.x, across.y);
  if (!(length > 0)) return;
  const PzFPoint short_of = across * (std::min(pixel / 2, length / 2) / length);
  band_.Reset(first_from, 4);
  for (const PzFPoint corner : {last_from, last_to + short_of, first_to + short_of}) {
    band_.Add(corner);
  }
  surface_.Polygon(band_, PzBrush(axis_.Settings().axis_pen.color), PzDefaultPen);
}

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

  IgnoreError(block->Layout(surface_));
  PzTextPose pose = GetPose(*block, room);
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
  if (!block.GetTextLayout().IsRotated()) {
    return {{rect.min.x, ToFRect(room).Center().y, sink}, geometry.orientation, Dimension::kY};
  }
  const float start = geometry.orientation == Dimension::kX ? rect.max.y : rect.min.y;
  return {{rect.Center().x, start, sink}, geometry.labels, Dimension::kY};
}

void PzAxisCanvas::DrawBlock(int level) {
  if (repeated_marks_) repeated_marks_->Forget();
  const PzScopedHitTarget target(surface_, axis_.GetSelections().labels.Get(),
                                 {StartPage::kFont, level});
  IgnoreError(axis_.FindLabelLevel(level)->Draw(surface_));
}

}  // namespace pz
