// The class records of the painters, methods, elements and the pie and surface geometry. Their
// objects are plain C++ objects, chosen by tables rather than made by name, so the records carry
// only the names and the class tree; a chart file that names one of them is refused.

#include "foundation/object/object.h"

namespace pz {
namespace {

// Painters.
const PzClassTree kPainters(
    PzObject::ClassRecord(),
    {{"PzObject", {"PzChartPlotPainter"}},
     {"PzChartPlotPainter", {"PzXLabeled2dPlot", "PzXYPlot", "PzPie2dPlot"}},
     {"PzXLabeled2dPlot",
      {"PzBar2dPlot", "PzLine2dPlot", "PzArea2dPlot", "PzStep2dPlot", "PzCombo2dPlot",
       "PzHiLo2dPlot", "PzXLabeled3dPlot", "PzHorzBar2dPlot"}},
     {"PzXLabeled3dPlot",
      {"PzBar3dPlot", "PzLine3dPlot", "PzArea3dPlot", "PzStep3dPlot", "PzCombo3dPlot",
       "PzZClustBar3dPlot", "PzHorzBar3dPlot", "PzScatter3dPlot", "PzSurface3dPlot"}},
     {"PzHorzBar2dPlot", {"PzGantt2dPlot"}},
     {"PzHorzBar3dPlot", {"PzGantt3dPlot"}},
     {"PzXYPlot", {"PzPolar2dPlot", "PzBubble2dPlot"}},
     {"PzPolar2dPlot", {"PzRadar2dPlot"}},
     {"PzScatter3dPlot", {"PzXYZ3dPlot"}},
     {"PzPie2dPlot", {"PzPie3dPlot"}},
     {"PzPie3dPlot", {"PzDonut3dPlot"}},
     {"PzSurface3dPlot", {"PzContour2dPlot"}}});

// Drawing methods.
const PzClassTree kMethods(
    PzObject::ClassRecord(),
    {{"PzObject", {"PzChartMethod"}},
     {"PzChartMethod",
      {"PzBar3dMethod", "PzLine3dMethod", "PzHiLo2dMethod", "PzBubble2dMethod", "PzXYZ3dMethod"}},
     {"PzBar3dMethod", {"PzBar2dMethod"}},
     {"PzBar2dMethod", {"PzBarHorz2dMethod", "PzBarZClust3dMethod", "PzDates2dMethod"}},
     {"PzBarHorz2dMethod", {"PzBarHorz3dMethod", "PzGantt2dMethod"}},
     {"PzBarHorz3dMethod", {"PzGantt3dMethod"}},
     {"PzLine3dMethod", {"PzLine2dMethod", "PzArea3dMethod"}},
     {"PzArea3dMethod", {"PzArea2dMethod", "PzStep3dMethod"}},
     {"PzStep3dMethod", {"PzStep2dMethod"}},
     {"PzLine2dMethod", {"PzXYMethod"}},
     {"PzXYMethod", {"PzPolar2dMethod"}},
     {"PzPolar2dMethod", {"PzRadarLine2dMethod"}},
     {"PzRadarLine2dMethod", {"PzRadarArea2dMethod"}},
     {"PzHiLo2dMethod", {"PzHLC2dMethod"}},
     {"PzHLC2dMethod", {"PzHLCRight2dMethod", "PzOHLC2dMethod"}},
     {"PzOHLC2dMethod", {"PzOHLCBar2dMethod"}}});

// Elements of the plot's tree.
const PzClassTree kElements(PzObject::ClassRecord(),
                            {{"PzObject", {"PzChartElement"}},
                             {"PzChartElement",
                              {"PzBaseElement", "PzAxisElement", "PzDataElement"}},
                             {"PzAxisElement", {"PzAxisLineElement", "PzAxisLabelElement"}},
                             {"PzAxisLabelElement", {"PzAxisTitleElement"}},
                             {"PzDataElement",
                              {"PzBar3dElement", "PzPolyline3dElement", "PzBubble2dElement",
                               "PzMarker3dElement", "PzHiLo2dElement"}},
                             {"PzBar3dElement", {"PzBar2dElement", "PzWedge3dElement"}},
                             {"PzPolyline3dElement", {"PzPolygon3dElement", "PzPolyline2dElement"}},
                             {"PzPolygon3dElement", {"PzPolygon2dElement"}},
                             {"PzPolyline2dElement", {"PzXY2dElement"}},
                             {"PzXY2dElement", {"PzPolar2dElement"}},
                             {"PzPolygon2dElement", {"PzRadar2dElement"}},
                             {"PzHiLo2dElement", {"PzHLC2dElement", "PzOHLCBar2dElement"}},
                             {"PzHLC2dElement", {"PzHLCRight2dElement"}},
                             {"PzHLCRight2dElement", {"PzOHLC2dElement"}},
                             {"PzBaseElement", {"PzSurfaceElement"}},
                             {"PzSurfaceElement",
                              {"PzSurfaceBaseElement", "PzSurfaceDispElement",
                               "PzSurfaceProjElement", "PzContourDispElement"}}});

// Pie and surface geometry.
const PzClassTree kGeometry(PzObject::ClassRecord(),
                            {{"PzObject",
                              {"PzSlice", "PzPie2D", "PzBiCubicData", "PzBiCubicParser"}},
                             {"PzPie2D", {"PzPie3D"}},
                             {"PzPie3D", {"PzDonut"}},
                             {"PzBiCubicData", {"PzSurfaceData"}}});

}  // namespace
}  // namespace pz
