#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/geometry/polygon_list.h"
#include "graphics/style/pen.h"
#include "graphics/surface/stroker.h"

namespace pz {

class PzDsTx;

// Turns lines into the shapes that a pen would ink, dashes included, for a surface that cannot hand
// the pen to a device. The pen's width is in the lines' own unit, and so is `unit`, the twip: the
// length of a dit, and the width of a solid line drawn for a pen without a usable width.
class PzDashWalker {
 public:
  explicit PzDashWalker(const PzPen& pen, float unit = 1);

  using DashSink = std::function<void(PzFPoint from, PzFPoint to)>;
  using DotSink = std::function<void(PzFPoint center)>;

  // Fills the shapes in the pen's colour; false when the surface fails.
  bool Draw(const PzPolygonList& lines, bool closed, PzDsTx& surface) const;
  // The outlines of the shapes, merged where they overlap. A long line comes in several; given
  // `reach`, the edges of each that lie inside an earlier one farther than that from its outline
  // are marked inner (PzPolygon::MarkEdgesInside).
  PzPolygonList Collect(const PzPolygonList& lines, bool closed,
                        std::optional<float> reach = std::nullopt) const;

  // The pen as the shapes are made with it.
  const PzPen& Pen() const { return pen_; }
  // Whether lines this long together are drawn in dashes; longer ones are drawn solid.
  bool DashesLinesOf(double length) const;
  // The dashes of the straight line from `from` to `to`, each by its ends, and its dots, as Draw
  // inks them in dashes.
  void WalkStraightLine(PzFPoint from, PzFPoint to, const DashSink& dash, const DotSink& dot) const;
  // Strokes what Draw inks, on a surface whose device pixels span at most `pixels_per_unit` of the
  // lines' unit: round ends no finer than the pixels show, a straight dash as one polygon. Without
  // it, every corner and piece.
  PzStroker MakeStroker(std::function<void(const PzPolygon&, bool)> sink,
                        std::optional<float> pixels_per_unit) const;

 private:
  void Walk(const PzPolygonList& lines, bool closed, PzStroker& stroker, const DotSink& dot) const;
  // Hands each dash over as the way along the line that it covers.
  void WalkDashes(const PzPolygon& line, bool closed,
                  const std::function<void(const PzPolygon&)>& dash_sink, const DotSink& dot) const;

  PzPen pen_;
  float unit_;
};

}  // namespace pz
