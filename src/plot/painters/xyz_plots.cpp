/*
 * Fits the three-dimensional plots whose three axes all show values, as a walled box or as bare
 * axes that cross inside it. SetUpAxes gives the box its set proportions, and InsetPlotRect may
 * replace them by those of the axis ranges before the base class fits the box. The crossing point
 * is worked out last, since it is a position in the fitted box.
 */
#include "plot/painters/xyz_plots.h"

#include <algorithm>
#include <cmath>

#include "model/axes/value_axis.h"
#include "model/sections/plot.h"

namespace pz {

PzRef<PzAxisPainter> PzScatter3dPlot::CreateAxisPainter(PzChartPlot& plot, AxisId id) const {
  return CreateValueAxis(plot.GetAxis(id));
}

void PzScatter3dPlot::SetUpAxes(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) {
  PzXLabeled3dPlot::SetUpAxes(surface, content, plot);
  // Width and depth are relative to a height of 1. With uniform axes these stay in force only if
  // the ranges turn out unusable.
  SetProportions(plot, plot.Settings().width_ratio, 1, plot.Settings().depth_ratio);
}

bool PzScatter3dPlot::InsetPlotRect(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) {
  if (plot.Settings().uniform_axes) {
    const double x = plot.GetAxis(AxisId::kX).GetRange().Extent();
    const double y = plot.GetAxis(AxisId::kY).GetRange().Extent();
    const double z = plot.GetAxis(AxisId::kZ).GetRange().Extent();
    // Testing the sum catches an infinite or NaN extent on any axis at once. Ranges of 100, 50 and
    // 25 give proportions of 1, 0.5 and 0.25.
    if (const double longest = std::max({x, y, z}); longest > 0 && std::isfinite(x + y + z)) {
      SetProportions(plot, static_cast<float>(x / longest), static_cast<float>(y / longest),
                     static_cast<float>(z / longest));
    }
  }
  return PzXLabeled3dPlot::InsetPlotRect(surface, content, plot);
}

void PzXYZ3dPlot::Prepare(PzChartPlot& plot) {
  PzScatter3dPlot::Prepare(plot);
  boxes_.crossing = {};
}

PzRef<PzAxisPainter> PzXYZ3dPlot::CreateAxisPainter(PzChartPlot& plot, AxisId id) const {
  if (id == AxisId::kY2) return nullptr;
  return MakeAxisPainter<PzXYZAxis>(PzCreateScaleInterval(plot.GetAxis(id)));
}

AxisLayout PzXYZ3dPlot::GetAxisLayout(Projection projection) const {
  return projection == Projection::kOblique ? AxisLayout::kObliqueCrossing : AxisLayout::kCrossing;
}

void PzXYZ3dPlot::SetUpAxes(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) {
  PzScatter3dPlot::SetUpAxes(surface, content, plot);
  // Follows the base call, whose choice of intersecting axes it replaces with none.
  SetIntersectingAxes(plot, {AxisId::kNone, AxisId::kNone, AxisId::kNone, AxisId::kNone});
}

bool PzXYZ3dPlot::InsetPlotRect(PzDs3d& surface, const PzFRect& content, PzChartPlot& plot) {
  const bool fits = PzScatter3dPlot::InsetPlotRect(surface, content, plot);
  for (const AxisId id : {AxisId::kX, AxisId::kY, AxisId::kZ}) {
    const PzAxis& axis = plot.GetAxis(id);
    // Clamping keeps the crossing inside the box: an intersection value of 0 on an axis from 10 to
    // 50 becomes 10. Each axis then fills in its own coordinate of the point.
    const double value = axis.GetRange().Clamp(axis.Settings().intersection_value);
    axis.SetCoordinate(axis.ValueToCoordinate(value), boxes_.crossing);
  }
  return fits;
}

}  // namespace pz
