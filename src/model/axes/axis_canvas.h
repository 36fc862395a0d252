#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "model/axes/axis.h"

namespace pz {

// What a painter draws an axis's line, tick marks and labels on, in the line's frame. Each goes
// straight to the surface as a hit target, or into the scene as an element of its own.
class PzAxisCanvas {
 public:
  // The frame is pushed on the surface. The scene is null for drawing straight.
  PzAxisCanvas(PzDs3d& surface, PzAxis& axis, const PzMatrix4& frame, bool is_copy,
               PzAxisScene* scene)
      : surface_(surface), axis_(axis), frame_(frame), is_copy_(is_copy), scene_(scene) {}

  PzDs3d& Surface() const { return surface_; }
  const PzAxis& Axis() const { return axis_; }
  // Whether this is the second drawing of an axis, at its crossing, which has no labels.
  bool IsCopy() const { return is_copy_; }

  void DrawAxisLine();
  // A line across the axis at `position`.
  void DrawMark(float position, float from, float to);
  void DrawTickMark(const PzTick& tick, TickStyle style);
  // The same marks as DrawTickMark draws one by one, on the line turned about its start by each of
  // `turns`, in degrees, which reach a surface together where the pen is solid: a device of pixels
  // draws once what falls on the same pixels, on one line or on several.
  void DrawTickMarks(std::span<const PzTick> ticks, TickStyle style, std::span<const float> turns);
  // Shows `value` in the level's block, at its own size and aligned inside `room`. `mirror`
  // exchanges top and bottom for level text.
  void PlaceLabel(int level, PzRef<PzValue> value, const PzIRect& room, bool mirror = false);
  // Draws the level's block as and where it is.
  void DrawBlock(int level);

  // For as long as this lives, marks are gathered, and `Draw` hands them to the surface together,
  // as lines between which nothing else is drawn: a device of pixels may leave out those that
  // paint the same pixels. Only where the canvas draws straight, for a scene sorts its lines, and
  // in a pen without dashes, whose pattern would run on over the lines together. Marks not drawn
  // when it ends, as when a draw runs out of memory, are dropped: drawing allocates.
  class [[nodiscard]] MarksTogether {
   public:
    explicit MarksTogether(PzAxisCanvas& canvas);
    MarksTogether(const MarksTogether&) = delete;
    ~MarksTogether();
    void Draw();

   private:
    PzAxisCanvas& canvas_;
  };

 private:
  void DrawSegment(PzFPoint from, PzFPoint to);
  // A mark, drawn or gathered.
  void DrawMarkLine(PzFPoint from, PzFPoint to);
  // Draws the marks gathered.
  void DrawGatheredMarks();
  // In the line's frame; nothing for a mark of no style.
  std::optional<std::pair<PzFPoint, PzFPoint>> TickMarkEnds(const PzTick& tick,
                                                            TickStyle style) const;
  PzTextPose GetPose(const PzAxisScaleBlock& block, const PzIRect& room) const;

  PzDs3d& surface_;
  PzAxis& axis_;
  const PzMatrix4& frame_;
  bool is_copy_;
  PzAxisScene* scene_;
  // Kept for the next marks, with their storage.
  std::vector<PzFPoint> mark_ends_, unturned_ends_;
  // The ends of the marks gathered, while marks are drawn together.
  std::optional<std::vector<PzFPoint>> gathered_marks_;
};

}  // namespace pz
