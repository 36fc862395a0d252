// The class records of the painters, methods, elements and the pie and surface geometry. Their
// objects are plain C++ objects, chosen by tables rather than made by name, so the records carry
// only the names and the class tree; a chart file that names one of them is refused.

#include "foundation/object/object.h"

namespace pz {
namespace {

const PzClassRecord& kRoot = PzObject::ClassRecord();

// Painters.
const PzClassRecord kChartPlotPainter("PzChartPlotPainter", kRoot);
const PzClassRecord kXLabeled2dPlot("PzXLabeled2dPlot", kChartPlotPainter);
const PzClassRecord kBar2dPlot("PzBar2dPlot", kXLabeled2dPlot);
const PzClassRecord kLine2dPlot("PzLine2dPlot", kXLabeled2dPlot);
const PzClassRecord kArea2dPlot("PzArea2dPlot", kXLabeled2dPlot);
const PzClassRecord kStep2dPlot("PzStep2dPlot", kXLabeled2dPlot);
const PzClassRecord kCombo2dPlot("PzCombo2dPlot", kXLabeled2dPlot);
const PzClassRecord kHiLo2dPlot("PzHiLo2dPlot", kXLabeled2dPlot);
const PzClassRecord kXLabeled3dPlot("PzXLabeled3dPlot", kXLabeled2dPlot);
const PzClassRecord kBar3dPlot("PzBar3dPlot", kXLabeled3dPlot);
const PzClassRecord kLine3dPlot("PzLine3dPlot", kXLabeled3dPlot);
const PzClassRecord kArea3dPlot("PzArea3dPlot", kXLabeled3dPlot);
const PzClassRecord kStep3dPlot("PzStep3dPlot", kXLabeled3dPlot);
const PzClassRecord kCombo3dPlot("PzCombo3dPlot", kXLabeled3dPlot);
const PzClassRecord kZClustBar3dPlot("PzZClustBar3dPlot", kXLabeled3dPlot);
const PzClassRecord kHorzBar2dPlot("PzHorzBar2dPlot", kXLabeled2dPlot);
const PzClassRecord kGantt2dPlot("PzGantt2dPlot", kHorzBar2dPlot);
const PzClassRecord kHorzBar3dPlot("PzHorzBar3dPlot", kXLabeled3dPlot);
const PzClassRecord kGantt3dPlot("PzGantt3dPlot", kHorzBar3dPlot);
const PzClassRecord kXYPlot("PzXYPlot", kChartPlotPainter);
const PzClassRecord kPolar2dPlot("PzPolar2dPlot", kXYPlot);
const PzClassRecord kRadar2dPlot("PzRadar2dPlot", kPolar2dPlot);
const PzClassRecord kBubble2dPlot("PzBubble2dPlot", kXYPlot);
const PzClassRecord kScatter3dPlot("PzScatter3dPlot", kXLabeled3dPlot);
const PzClassRecord kXYZ3dPlot("PzXYZ3dPlot", kScatter3dPlot);
const PzClassRecord kPie2dPlot("PzPie2dPlot", kChartPlotPainter);
const PzClassRecord kPie3dPlot("PzPie3dPlot", kPie2dPlot);
const PzClassRecord kDonut3dPlot("PzDonut3dPlot", kPie3dPlot);
const PzClassRecord kSurface3dPlot("PzSurface3dPlot", kXLabeled3dPlot);
const PzClassRecord kContour2dPlot("PzContour2dPlot", kSurface3dPlot);

// Drawing methods.
const PzClassRecord kChartMethod("PzChartMethod", kRoot);
const PzClassRecord kBar3dMethod("PzBar3dMethod", kChartMethod);
const PzClassRecord kBar2dMethod("PzBar2dMethod", kBar3dMethod);
const PzClassRecord kBarHorz2dMethod("PzBarHorz2dMethod", kBar2dMethod);
const PzClassRecord kBarZClust3dMethod("PzBarZClust3dMethod", kBar2dMethod);
const PzClassRecord kDates2dMethod("PzDates2dMethod", kBar2dMethod);
const PzClassRecord kBarHorz3dMethod("PzBarHorz3dMethod", kBarHorz2dMethod);
const PzClassRecord kGantt2dMethod("PzGantt2dMethod", kBarHorz2dMethod);
const PzClassRecord kGantt3dMethod("PzGantt3dMethod", kBarHorz3dMethod);
const PzClassRecord kLine3dMethod("PzLine3dMethod", kChartMethod);
const PzClassRecord kLine2dMethod("PzLine2dMethod", kLine3dMethod);
const PzClassRecord kArea3dMethod("PzArea3dMethod", kLine3dMethod);
const PzClassRecord kArea2dMethod("PzArea2dMethod", kArea3dMethod);
const PzClassRecord kStep3dMethod("PzStep3dMethod", kArea3dMethod);
const PzClassRecord kStep2dMethod("PzStep2dMethod", kStep3dMethod);
const PzClassRecord kXYMethod("PzXYMethod", kLine2dMethod);
const PzClassRecord kPolar2dMethod("PzPolar2dMethod", kXYMethod);
const PzClassRecord kRadarLine2dMethod("PzRadarLine2dMethod", kPolar2dMethod);
const PzClassRecord kRadarArea2dMethod("PzRadarArea2dMethod", kRadarLine2dMethod);
const PzClassRecord kHiLo2dMethod("PzHiLo2dMethod", kChartMethod);
const PzClassRecord kHLC2dMethod("PzHLC2dMethod", kHiLo2dMethod);
const PzClassRecord kHLCRight2dMethod("PzHLCRight2dMethod", kHLC2dMethod);
const PzClassRecord kOHLC2dMethod("PzOHLC2dMethod", kHLC2dMethod);
const PzClassRecord kOHLCBar2dMethod("PzOHLCBar2dMethod", kOHLC2dMethod);
const PzClassRecord kBubble2dMethod("PzBubble2dMethod", kChartMethod);
const PzClassRecord kXYZ3dMethod("PzXYZ3dMethod", kChartMethod);

// Elements of the plot's tree.
const PzClassRecord kChartElement("PzChartElement", kRoot);
const PzClassRecord kBaseElement("PzBaseElement", kChartElement);
const PzClassRecord kAxisElement("PzAxisElement", kChartElement);
const PzClassRecord kAxisLineElement("PzAxisLineElement", kAxisElement);
const PzClassRecord kAxisLabelElement("PzAxisLabelElement", kAxisElement);
const PzClassRecord kAxisTitleElement("PzAxisTitleElement", kAxisLabelElement);
const PzClassRecord kDataElement("PzDataElement", kChartElement);
const PzClassRecord kBar3dElement("PzBar3dElement", kDataElement);
const PzClassRecord kBar2dElement("PzBar2dElement", kBar3dElement);
const PzClassRecord kWedge3dElement("PzWedge3dElement", kBar3dElement);
const PzClassRecord kPolyline3dElement("PzPolyline3dElement", kDataElement);
const PzClassRecord kPolygon3dElement("PzPolygon3dElement", kPolyline3dElement);
const PzClassRecord kPolyline2dElement("PzPolyline2dElement", kPolyline3dElement);
const PzClassRecord kPolygon2dElement("PzPolygon2dElement", kPolygon3dElement);
const PzClassRecord kXY2dElement("PzXY2dElement", kPolyline2dElement);
const PzClassRecord kPolar2dElement("PzPolar2dElement", kXY2dElement);
const PzClassRecord kRadar2dElement("PzRadar2dElement", kPolygon2dElement);
const PzClassRecord kBubble2dElement("PzBubble2dElement", kDataElement);
const PzClassRecord kMarker3dElement("PzMarker3dElement", kDataElement);
const PzClassRecord kHiLo2dElement("PzHiLo2dElement", kDataElement);
const PzClassRecord kHLC2dElement("PzHLC2dElement", kHiLo2dElement);
const PzClassRecord kHLCRight2dElement("PzHLCRight2dElement", kHLC2dElement);
const PzClassRecord kOHLC2dElement("PzOHLC2dElement", kHLCRight2dElement);
const PzClassRecord kOHLCBar2dElement("PzOHLCBar2dElement", kHiLo2dElement);
const PzClassRecord kSurfaceElement("PzSurfaceElement", kBaseElement);
const PzClassRecord kSurfaceBaseElement("PzSurfaceBaseElement", kSurfaceElement);
const PzClassRecord kSurfaceDispElement("PzSurfaceDispElement", kSurfaceElement);
const PzClassRecord kSurfaceProjElement("PzSurfaceProjElement", kSurfaceElement);
const PzClassRecord kContourDispElement("PzContourDispElement", kSurfaceElement);

// Pie and surface geometry.
const PzClassRecord kSlice("PzSlice", kRoot);
const PzClassRecord kPie2D("PzPie2D", kRoot);
const PzClassRecord kPie3D("PzPie3D", kPie2D);
const PzClassRecord kDonut("PzDonut", kPie3D);
const PzClassRecord kBiCubicData("PzBiCubicData", kRoot);
const PzClassRecord kSurfaceData("PzSurfaceData", kBiCubicData);
const PzClassRecord kBiCubicParser("PzBiCubicParser", kRoot);

}  // namespace
}  // namespace pz
