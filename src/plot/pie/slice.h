#pragma once

#include "foundation/geometry/angles.h"
#include "graphics/solid/surface3d.h"
#include "model/series/series.h"

namespace pz {

// The share of a label's width and height that lies left of and below its anchor.
using PzLabelAlignment = PzFPoint;

struct PzLabelAnchor {
  float distance;  // From the pie's centre, along the slice's middle.
  PzLabelAlignment alignment;
};

// One slice of a pie as it was laid out, or in 3D a piece of one. Angles are degrees, and turn
// counter-clockwise from the x axis; lengths are twips.
struct PzSlice {
  // The level run of an elbowed leader line.
  static constexpr float kElbowRun = 140;

  bool IsFullCircle() const { return sweep >= kFullTurn; }
  float End() const { return start + sweep; }
  // Whether a direction lies strictly between its edges.
  bool Straddles(float angle) const;
  PzFPoint Direction() const { return {PzCosDeg(mid), PzSinDeg(mid)}; }
  bool IsOnTheLeft() const { return mid > kQuarterTurn && mid < 3 * kQuarterTurn; }
  bool HasOutsideLabel() const { return label_location == LabelLocation::kOutside; }
  bool HasElbow() const { return HasOutsideLabel() && label_line == LeaderLine::kElbow; }

  // In degrees, how far its foremost part lies from the back of a tilted pie.
  float BackDistance() const;
  // `gap` lies between the rim and an outside label.
  PzLabelAnchor LabelAnchor(float radius, float gap) const;
  // How the label stands at the end of its elbow.
  PzLabelAlignment ElbowAlignment() const { return {IsOnTheLeft() ? 1.0f : 0.0f, 0.5f}; }
  // The largest radius at which the slice and its label stay within so far of the pie's centre.
  float LabelFitRadius(PzFPoint half_cell, float gap) const;
  // The least and the greatest y that the two reach from there, as x and y.
  PzFPoint VerticalExtent(float radius, float gap) const;

  PzRef<PzSeries> series;
  float value = 0;  // Above 0.
  float start = 0;
  float sweep = 0;
  float mid = 0;        // The direction in which it is pulled out and labelled.
  float explosion = 0;  // In radii.
  SweepCaps walls{true, true};
  LabelLocation label_location = LabelLocation::kNone;
  LeaderLine label_line = LeaderLine::kNone;
  PzFPoint label_size;
};

}  // namespace pz
