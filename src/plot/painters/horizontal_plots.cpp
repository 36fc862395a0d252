/*
 * Lays category plots on their side by overriding the steps of the upright painters: which axes
 * exist, where they run, and which sides of the box the base and walls lie against. The 3D painter
 * places its enclosure by projection alone, so GetEnclosure, MakeWalls and AppendPlotOutline have
 * to agree on those sides. The Gantt painters only exchange the value axes for date axes.
 */
#include "plot/painters/horizontal_plots.h"

#include "foundation/geometry/angles.h"
#include "graphics/solid/surface3d.h"
#include "model/sections/plot.h"

namespace pz {

PzRef<PzAxisPainter> PzHorzBar2dPlot::CreateAxisPainter(PzChartPlot& plot, AxisId id) const {
  return id == AxisId::kY2 ? nullptr : PzXLabeled2dPlot::CreateAxisPainter(plot, id);
}

// The base and walls keep their sides whatever the rotation, so the view may turn through one
// quadrant only.
float PzHorzBar3dPlot::FullAngle(const PzChartPlot&) const { return kQuarterTurn; }

// The second Y axis only carries the first one's grid onto the other wall.
void PzHorzBar3dPlot::Prepare(PzChartPlot& plot) {
  // Has to come first, since the base class clears the flag that is set next.
  PzZClustBar3dPlot::Prepare(plot);
  plot.GetAxis(AxisId::kY2).Role().shares_linked_grid = true;
}

PzRef<PzAxisPainter> PzHorzBar3dPlot::CreateAxisPainter(PzChartPlot& plot, AxisId id) const {
  // The second Y axis gets the kind of painter that the first one would get.
  return PzZClustBar3dPlot::CreateAxisPainter(plot, id == AxisId::kY2 ? AxisId::kY : id);
}

PzViewAngles PzHorzBar3dPlot::GetViewAngles(PzChartContext& chart) const {
  // Must precede the call below, which reads the rotation back from the chart.
  chart.SetRotation(chart.GetRotation());  // Folds it into the full angle, for good.
  return PzZClustBar3dPlot::GetViewAngles(chart);
}

AxisLayout PzHorzBar3dPlot::GetAxisLayout(Projection projection) const {
  return projection == Projection::kOblique ? AxisLayout::kSidewaysOblique
                                            : AxisLayout::kSidewaysBox;
}

// In the order base, side wall, back wall. The side wall is the floor in both cases.
PzHorzBar3dPlot::Enclosure PzHorzBar3dPlot::GetEnclosure(Projection projection) const {
  if (projection == Projection::kOblique) return {kMinX, kMinY, kMaxZ};
  return {kMaxZ, kMinY, kMaxX};
}

PzHorzBar3dPlot::Walls PzHorzBar3dPlot::MakeWalls(Projection projection, float thickness) const {
  const auto& [min, max] = boxes_.plot;
  const PzFPoint3 size = max - min;
  // An L along the floor and up the far side, relative to the origin of the walls. For a width of
  // 400 and a height of 300 it goes from (0, 0) over (400, 0) to (400, 300). The box view takes
  // the width along X and the oblique view along Z, since the prism then runs the other way.
  const auto footprint = [&](float width) {
    return MakeFootprint({}, {width, 0}, {width, size.y}, thickness);
  };
  if (projection != Projection::kOblique) return {Face::kFront, min, footprint(size.x)};
  return {Face::kRight, {max.x, min.y, min.z}, footprint(size.z)};
}

void PzHorzBar3dPlot::AppendPlotOutline(PzDs3d& surface, PzChartPlot&, PzPointList& handles) {
  const auto& [min, max] = boxes_.outer;
  const PzFPoint3 far_top{min.x, max.y, max.z};
  const bool oblique = surface.GetViewXform().projection == Projection::kOblique;
  // Six of the eight corners, each one edge away from the next, so that they go round the
  // silhouette. The oblique view hides a different pair of corners, hence the two choices.
  for (const PzFPoint3& corner :
       {far_top,
        max,
        oblique ? PzFPoint3{max.x, min.y, max.z} : PzFPoint3{max.x, max.y, min.z},
        {max.x, min.y, min.z},
        min,
        oblique ? PzFPoint3{min.x, max.y, min.z} : PzFPoint3{min.x, min.y, max.z}}) {
    handles.Add(surface.ProjectPoint(corner));
  }
}

PzRef<PzAxisPainter> PzGantt2dPlot::CreateAxisPainter(PzChartPlot& plot, AxisId id) const {
  if (id == AxisId::kY) return CreateDateAxis(plot.GetAxis(id));
  return PzHorzBar2dPlot::CreateAxisPainter(plot, id);
}

PzRef<PzAxisPainter> PzGantt3dPlot::CreateAxisPainter(PzChartPlot& plot, AxisId id) const {
  // Both axes read the settings of the first, so they agree on whether weekends are left out.
  if (id == AxisId::kY || id == AxisId::kY2) return CreateDateAxis(plot.GetAxis(AxisId::kY));
  return PzHorzBar3dPlot::CreateAxisPainter(plot, id);
}

}  // namespace pz
