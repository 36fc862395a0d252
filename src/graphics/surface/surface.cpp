/*
 * Supplies default drawing built from simpler primitives: lines end in Poly, walls in Polygon and
 * Line, and strokes in a dash walker that draws back onto this surface. Since these are virtual
 * calls, a surface that overrides one changes the defaults resting on it. Ends are read in pairs,
 * and an odd last point is ignored.
 */
#include "graphics/surface/surface.h"

#include <cmath>

#include "foundation/geometry/point_list.h"
#include "foundation/locale/units.h"
#include "graphics/surface/dash_walker.h"

namespace pz {

PzIRect PzDs::MapRect(const PzIRect& rect) const {
  // Mapping may turn the y axis over, which would leave min and max swapped.
  return PzIRect{MapPoint(rect.min), MapPoint(rect.max)}.Normalize();
}

PzIPoint PzDs::GetResolution() const { return {kTwipsPerInch, kTwipsPerInch}; }

PzIPoint PzDs::UnitsFromTwips(PzFPoint twips) const {
  const auto convert = [](float length, double resolution) {
    // The fraction of a twip is dropped before scaling: 720.9 twips at 96 units per inch give 48.
    return RoundToInt(std::trunc(std::fabs(length)) * resolution / kTwipsPerInch);
  };
  const PzIPoint resolution = GetResolution();
  return {convert(twips.x, resolution.x), convert(twips.y, resolution.y)};
}

bool PzDsTx::Line(PzFPoint from, PzFPoint to, const PzPen& pen) {
  return Poly({from, to}, PzDefaultBrush, pen, /*closed=*/false);
}

bool PzDsTx::DrawLines(std::span<const PzFPoint> ends, const PzPen& pen) {
  PzPointList lines;
  for (size_t i = 0; i + 1 < ends.size(); i += 2) {
    lines.StartPart(ends[i], 2);
    lines.Add(ends[i + 1]);
  }
  return Polyline(lines, pen);
}

PzDashWalker PzDsTx::WalkerInUnits(const PzPen& pen) const {
  // Units per twip, from the horizontal resolution alone: at 96 per inch it is 1/15, so a pen 30
  // twips wide becomes 2 units.
  const float twip = static_cast<float>(GetTargetResolution().x) / kTwipsPerInch;
  PzPen in_units = pen;
  in_units.width = pen.width * twip;
  return PzDashWalker(in_units, twip);
}

bool PzDsTx::DrawSegments(std::span<const PzFPoint> ends, const PzPen& pen) {
  bool drawn = true;
  // Line stands before the && so that a failure is remembered but the remaining lines are still
  // drawn.
  for (size_t i = 0; i + 1 < ends.size(); i += 2) drawn = Line(ends[i], ends[i + 1], pen) && drawn;
  return drawn;
}

bool PzDsTx::DrawLinesInPens(std::span<const PzFPoint> ends, std::span<const PzPen* const> pens) {
  bool drawn = true;
  // Stops at whichever runs out first: 5 points and 3 pens give two lines.
  for (size_t i = 0; i < pens.size() && 2 * i + 1 < ends.size(); ++i) {
    drawn = Line(ends[2 * i], ends[2 * i + 1], *pens[i]) && drawn;
  }
  return drawn;
}

bool PzDsTx::DrawEllipses(std::span<const PzEllipse> ellipses, std::span<const PzPen* const> pens) {
  bool drawn = true;
  for (size_t i = 0; i < ellipses.size(); ++i) {
    drawn = Ellipse(ellipses[i], PzDefaultBrush, *pens[i]) && drawn;
  }
  return drawn;
}

bool PzDsTx::StrokeLines(std::span<const PzFPoint> ends, const PzPen& pen) {
  const PzDashWalker walker = WalkerInUnits(pen);
  bool drawn = true;
  PzPolygonList line;
  for (size_t i = 0; i + 1 < ends.size(); i += 2) {
    line.Clear();
    line.StartPart(ends[i]);
    line.Add(ends[i + 1]);
    drawn = walker.Draw(line, /*closed=*/false, *this) && drawn;
  }
  return drawn;
}

bool PzDsTx::FillWall(const PzWall& wall) {
  wall_corners_.Clear();
  for (const PzFPoint corner : wall.corners) wall_corners_.Add(corner);
  return Polygon(wall_corners_, wall.brush, PzDefaultPen);
}

bool PzDsTx::DrawWalls(std::span<const PzWall> walls) {
  for (const PzWall& wall : walls) {
    // A wall without an owner leaves the current object as it was.
    if (wall.owner) SetCurrentObject(wall.owner, wall.id);
    if (!FillWall(wall)) return false;
    for (size_t i = 0; i < wall.corners.size(); ++i) {
      // Edges of 9 sets bits 0 and 3, which draws corner 0 to 1 and corner 3 back to 0. The first
      // failure ends the whole call.
      if ((wall.edges >> i & 1) &&
          !Line(wall.corners[i], wall.corners[(i + 1) % wall.corners.size()], wall.pen)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace pz
