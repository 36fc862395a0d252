#pragma once

#include <functional>
#include <vector>

#include "foundation/geometry/polygon.h"
#include "graphics/style/pen.h"

namespace pz {

// Covers a line of a pen's width, joins and caps with convex polygons, which turn clockwise. Their
// edge flags mark the corners that a solid made of the stroke shows.
class PzStroker {
 public:
  // Receives each polygon, with the flag for the corners at which it meets the one before.
  using Sink = std::function<void(const PzPolygon& piece, bool edge)>;

  // Round ends and joins take a corner every `arc_step` degrees. With `whole_dashes`, a line of one
  // segment with round caps comes as one polygon rather than three.
  PzStroker(const PzPen& pen, Sink sink, int arc_step = kArcStep, bool whole_dashes = false)
      : pen_(pen), sink_(std::move(sink)), arc_step_(arc_step), whole_dashes_(whole_dashes) {}

  static constexpr int kArcStep = 12;  // Degrees, fine enough for any enlargement.

  // Neighbouring vertices of `line` differ.
  void Stroke(const PzPolygon& line, bool closed);
  void Dot(PzFPoint center);

 private:
  // One end of a segment's rectangle.
  struct End {
    PzFPoint center;
    PzFPoint left;
    PzFPoint right;
    bool edge = true;
    bool joined = false;  // A join polygon is made here.
  };
  struct Segment {
    End start;
    End end;
  };

  Segment Widen(PzFPoint from, PzFPoint to) const;
  void Cap(End& end, const End& other) const;
  void Join(Segment& a, Segment& b, bool vertex_edge) const;
  bool Miter(Segment& a, Segment& b) const;
  static bool TurnsClockwise(const Segment& a, const Segment& b);

  void EmitSegment(const Segment& segment, bool edge);
  void EmitJoin(const Segment& a, const Segment& b);
  void EmitRoundCap(PzFPoint center, PzFPoint from, PzFPoint to, bool edge);
  void AddArc(PzFPoint center, PzFPoint from, PzFPoint to);
  void AddArcPoints(PzFPoint center, int from_degrees, int to_degrees);
  void Emit(bool edge);

  const PzPen pen_;
  const Sink sink_;
  const int arc_step_;
  const bool whole_dashes_;
  std::vector<Segment> segments_;
  PzPolygon piece_;
};

}  // namespace pz
