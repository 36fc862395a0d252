/*
 * Maps a chart type to a new painter for it.
 */
#include "plot/painters/painter_factory.h"

#include "plot/painters/horizontal_plots.h"
#include "plot/painters/xy_plots.h"
#include "plot/painters/xyz_plots.h"
#include "plot/pie/pie_plots.h"
#include "plot/surface/surface_plots.h"

namespace pz {

PzRef<PzPlotPainter> PzCreatePlotPainter(ChartType type) {
  // Each call makes a new painter, because a painter holds the boxes of its own last layout and
  // cannot serve two charts.
  switch (type) {
    using enum ChartType;
    // These types differ in how their series are drawn, not in their axes or plot box, so one
    // painter does for all of them. The same goes for the 3D group below.
    case kBar2d:
    case kLine2d:
    case kArea2d:
    case kStep2d:
    case kCombination2d: return MakeRef<PzXLabeled2dPlot>();
    case kHiLo: return MakeRef<PzHiLo2dPlot>();
    case kBar3d:
    case kLine3d:
    case kArea3d:
    case kStep3d:
    case kCombination3d: return MakeRef<PzXLabeled3dPlot>();
    case kClusteredBar3d: return MakeRef<PzZClustBar3dPlot>();
    case kHorizontalBar2d: return MakeRef<PzHorzBar2dPlot>();
    case kHorizontalBar3d: return MakeRef<PzHorzBar3dPlot>();
    case kGantt2d: return MakeRef<PzGantt2dPlot>();
    case kGantt3d: return MakeRef<PzGantt3dPlot>();
    case kPie2d: return MakeRef<PzPie2dPlot>();
    case kPie3d: return MakeRef<PzPie3dPlot>();
    case kDoughnut3d: return MakeRef<PzDonut3dPlot>();
    case kXy: return MakeRef<PzXYPlot>();
    case kPolar: return MakeRef<PzPolar2dPlot>();
    case kRadar: return MakeRef<PzRadar2dPlot>();
    case kBubble: return MakeRef<PzBubble2dPlot>();
    case kSurface: return MakeRef<PzSurface3dPlot>();
    case kContour: return MakeRef<PzContour2dPlot>();
    case kScatter3d: return MakeRef<PzScatter3dPlot>();
    case kXyz: return MakeRef<PzXYZ3dPlot>();
    // Reached by a number outside the enumeration as well, so a caller has to test the result
    // before using it.
    default: return nullptr;
  }
}

}  // namespace pz
