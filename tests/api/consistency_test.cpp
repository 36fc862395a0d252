// A chart lays out again only what a change has made stale. Whatever has happened to it, it must
// look like a new chart that has read its file.

#include "support/hosted_chart.h"

namespace pz::test {
namespace {

constexpr PzChFlag kYes = PZCH_TRUE, kNo = PZCH_FALSE;
constexpr int16_t kX = PZCH_AXIS_X, kY = PZCH_AXIS_Y, kY2 = PZCH_AXIS_Y2, kZ = PZCH_AXIS_Z;
constexpr int16_t kWholeSeries = 0;
constexpr PzColorRec kTeal{0, 128, 128};
constexpr PzPenRec kPen{.style = PZCH_PEN_SOLID, .color = kTeal, .width = 2, .limit = 3};
constexpr PzBrushRec kBrush{PZCH_BRUSH_SOLID, {250, 220, 120}};
constexpr PzFontRec kFont{"Arial", 15};
constexpr PzBackdropRec kFramed{.frame = {.style = PZCH_FRAME_DOUBLE, .width = 2}};
constexpr PzFRectRec kNoRect{};

struct Step {
  const char* call;
  PzChResult (*run)(PzChHandle);
};
#define STEP(function, ...)                                                                       \
  {                                                                                               \
#function "(" #__VA_ARGS__ ")", [](PzChHandle chart) { return function(chart, __VA_ARGS__); } \
  }

const Step kSteps[] = {
    // Before the legend shows, which makes room for markers only when it is next placed.
    STEP(PzChSetSeriesMarkersAndLines, 1, kYes, kYes, kYes),
    STEP(PzChSetLegendLocation, kYes, PZCH_LOCATION_RIGHT, &kNoRect),
    STEP(PzChSetTitle, "Title"),
    STEP(PzChSetTitleFont, &kFont),
    STEP(PzChSetColumnLabel, 2, 1, "A long name"),
    STEP(PzChSetSeriesLegendText, 1, "A longer name still"),
    STEP(PzChSetData, 2, 2, 480, kNo),
    STEP(PzChInsertColumns, 2, 2),
    STEP(PzChSetData, 1, 2, 7, kNo),
    STEP(PzChSetSeriesPen, 1, &kPen),
    STEP(PzChSetSeriesPosition, 1, kNo, kYes, 1, 1),
    STEP(PzChSetSeriesPosition, 1, kYes, kNo, 1, 1),
    STEP(PzChSetSeriesPosition, 1, kNo, kNo, 2, 1),
    STEP(PzChSetStacking, kYes),
    STEP(PzChSetStacking, kNo),
    STEP(PzChSetSeriesSecondaryAxis, 4, kYes),
    STEP(PzChSetSeriesBarAttributes, 1, 6, 0.5f),
    STEP(PzChSetSeriesSmoothing, 1, 2, 4),
    STEP(PzChSetSeriesGuideLines, 1, kX, kYes),
    STEP(PzChSetPointLabelAttributes, 1, kWholeSeries, 3, kNo, 13, 0),
    STEP(PzChSetPointOffset, 1, 1, 0.2f),
    STEP(PzChSetRowLabel, 1, 1, "First"),
    STEP(PzChSetSeriesType, 1, PZCH_SERIES_LINE_2D),
    STEP(PzChSetAxisTitleVisible, kY, 0, kYes),
    STEP(PzChSetAxisTitle, kY, 0, "Sales"),
    STEP(PzChSetAxisTitleFont, kY, 0, &kFont),
    STEP(PzChSetAxisLabelFormatString, kY, 0, 1, "0.00"),
    STEP(PzChSetAxisLabelBackdrop, kX, 0, 1, &kFramed),
    STEP(PzChSetAxisTicks, kY, 0, 9, 3),
    STEP(PzChSetAxisGrid, kZ, 0, &kPen, &kPen),
    STEP(PzChSetAxisValueScale, kY, 0, kNo, 5, 200, 3, 2),
    STEP(PzChSetAxisIntersection, kX, 0, kNo, 50, kNo),
    STEP(PzChSetAxisValueScale, kY, 0, kYes, 0, 1, 1, 1),
    STEP(PzChSetAxisType, kY2, 0, kYes, 0, 10, 0),
    STEP(PzChSetAxisType, kY, 0, kNo, 1, 10, 0),
    STEP(PzChSetAxisType, kY, 0, kNo, 0, 10, 0),
    STEP(PzChSetAxisCategoryScale, kX, 0, kNo, 2, 2, kYes),
    STEP(PzChSetPlotGaps, 1, 0.5f, 0.5f),
    STEP(PzChSetPlotRatios, 2, 1),
    STEP(PzChSetWallAttributes, 6, &kBrush, &kPen),
    STEP(PzChSet3DView, 200, 20),
    STEP(PzChSetProjection, 1),
    STEP(PzChSetAmbientLight, 0.6f),
    STEP(PzChSetUniformAxes, kNo),
    STEP(PzChSetPlotClockwise, kNo),
    STEP(PzChSetStartingAngle, 20),
    STEP(PzChSetScaleAngle, 40),
    STEP(PzChSetAngleUnits, 1),
    STEP(PzChSetPieAttributes, 0.5f, 0.5f),
    STEP(PzChSetDoughnutAttributes, 0.4f, 6),
    STEP(PzChSetPlotSort, 2),
    STEP(PzChSetBubbleAttributes, 0.3f),
    STEP(PzChSetSurfaceOptions, 2, 0, 4, 1, 1),
    STEP(PzChSetSurfaceAttributes, &kBrush, &kPen),
    STEP(PzChSetContourOptions, 1, 1, kYes),
    STEP(PzChSetElevationOptions, kYes, 2, 2),
    STEP(PzChSetPlotBackdrop, &kFramed),
    STEP(PzChSetLegendFont, &kFont),
    STEP(PzChSetChartBackdrop, &kFramed),
    STEP(PzChSetDataSeriesInRows, kYes),
    STEP(PzChDeleteRows, 1, 1),
};

// With the layout that the chart thinks it needs.
std::vector<uint32_t> PictureAsLaidOut(PzChHandle chart) {
  const HostBitmap bitmap(HostedChart::kWidth, HostedChart::kHeight);
  const PzIRectRec rect{{0, 0}, {HostedChart::kWidth, HostedChart::kHeight}};
  EXPECT_EQ(PzChDraw(chart, bitmap.Dc(), PZCH_DEVICE_OTHER, &rect, kNo, kNo), PZCH_OK);
  return bitmap.Pixels();
}

class Consistency : public testing::TestWithParam<int> {};

TEST_P(Consistency, AChangedChartLooksLikeOneReadFromItsFile) {
  const HostedChart chart, twin;
  ASSERT_EQ(PzChSetChartType(chart, GetParam()), PZCH_OK);
  for (const auto& [call, run] : kSteps) {
    PzChLayout(chart);
    const PzChResult result = run(chart);  // A pie has no axis to take contour levels from.
    EXPECT_TRUE(result == PZCH_OK || result == PZCH_E_NO_CONTOUR_LEVELS) << call;
    const std::vector<uint32_t> changed = PictureAsLaidOut(chart);
    ASSERT_EQ(LoadBytes(twin, SavedBytes(chart)), PZCH_OK);
    ASSERT_TRUE(changed == PictureAsLaidOut(twin)) << "after " << call;
  }
}

// One of each family of painters that decides for itself what a change makes stale.
INSTANTIATE_TEST_SUITE_P(Types, Consistency,
                         testing::Values(PZCH_TYPE_COMBINATION_2D, PZCH_TYPE_COMBINATION_3D,
                                         PZCH_TYPE_PIE_3D, PZCH_TYPE_POLAR, PZCH_TYPE_BUBBLE,
                                         PZCH_TYPE_SURFACE));

}  // namespace
}  // namespace pz::test
