#pragma once

#include "foundation/geometry/point3.h"
#include "graphics/solid/matrix4.h"

namespace pz {

// Any number but those of x and y means z.
template <class Point>
constexpr auto& CoordinateOf(Point& point, Dimension dimension) {
  return dimension == Dimension::kX ? point.x : dimension == Dimension::kY ? point.y : point.z;
}

// A plane with its origin on the axis line, and the face that it is shaded as. A vertical axis runs
// along the plane's y, and every other along its x.
struct PzAxisFrame {
  PzMatrix4 transform;
  Face face = Face::kLit;
};

// Each is 1 or -1.
struct PzAxisSigns {
  int direction = 1;   // Of the line in its frames, from the scale's minimum to its maximum.
  int tick_side = -1;  // The side of the line, in its frame, on which the labels stand.
  int value = 1;       // From the frame's direction along the line to that of the plot box.
  int across = 1;      // The side of the line, in the grid's frame, on which the grid lies.
};

// How an axis lies in the plot box.
struct PzAxisDirections {
  Dimension orientation = Dimension::kX;  // Along the line.
  Dimension labels = Dimension::kY;       // Across it, in the plane of the ticks and labels.
  Dimension stand_off = Dimension::kY;    // In which the line stands off its wall or floor.
  PzAxisSigns signs;
};

// The edge of the plot box that the plot painter has chosen for an axis. Its answers follow the
// box, which shrinks as the axes ask for room. Lengths are twips.
class PzAxisPlacement {
 public:
  virtual PzAxisDirections GetDirections() const = 0;
  // A point of the line, and the origin of its frames.
  virtual PzFPoint3 GetOrigin() const = 0;
  // The coordinate, along the line, of the scale's minimum.
  virtual float GetOffset() const = 0;
  virtual float GetLength() const = 0;
  // The length of a grid line.
  virtual float GetAcrossExtent() const = 0;
  // The plane of the line, ticks, labels and title, and that of the grid.
  virtual PzAxisFrame GetLineFrame() const = 0;
  virtual PzAxisFrame GetGridFrame() const = 0;

  // Ask for at least this much room before the start of the line, after its end and beside it, and
  // answer whether the box must be fitted again. A polar plot takes the last two as the room above
  // and below its circle, and left and right of it.
  virtual bool GrowStart(float room) = 0;
  virtual bool GrowEnd(float room) = 0;
  virtual bool GrowAcross(float room) = 0;
  // Gives back all the room after the end.
  virtual void ClearEnd() = 0;

 protected:
  ~PzAxisPlacement() = default;
};

}  // namespace pz
