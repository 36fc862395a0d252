#pragma once

#include <functional>

#include "foundation/geometry/polygon_list.h"
#include "graphics/style/pen.h"

namespace pz {

class PzDsTx;
class PzStroker;

// Turns lines into the shapes that a pen would ink, dashes included, for a surface that cannot hand
// the pen to a device. The pen's width is in the lines' own unit; one without a usable width draws
// a solid line of width 1.
class PzDashWalker {
 public:
  explicit PzDashWalker(const PzPen& pen);

  // Fills the shapes in the pen's colour; false when the surface fails.
  bool Draw(const PzPolygonList& lines, bool closed, PzDsTx& surface) const;
  // The outlines of the shapes, merged where they overlap. A long line comes in several.
  PzPolygonList Collect(const PzPolygonList& lines, bool closed) const;

 private:
  using DotSink = std::function<void(PzFPoint center)>;

  void Walk(const PzPolygonList& lines, bool closed, PzStroker& stroker, const DotSink& dot) const;
  void WalkDashes(const PzPolygon& line, bool closed, PzStroker& stroker, const DotSink& dot) const;

  PzPen pen_;
};

}  // namespace pz
