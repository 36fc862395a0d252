// Lights, surface options and contour levels.

#include "support/hosted_chart.h"

namespace pz::test {
namespace {

using Values = std::vector<double>;

constexpr PzBrushRec kBrush{PZCH_BRUSH_SOLID, {1, 2, 3}};
constexpr PzPenRec kPen{.style = PZCH_PEN_SOLID, .width = 1, .limit = 3};
constexpr int16_t kTextSize = 16;

void AddLevels(PzChHandle chart, const Values& values) {
  for (const double value : values) {
    EXPECT_EQ(PzChAddContourAttributes(chart, value, &kBrush, &kPen, "level"), PZCH_OK);
  }
}

Values LevelsOf(PzChHandle chart) {
  Values values(WordOf(PzChGetContourAttributesCount, chart));
  int16_t number = 0;
  for (double& value : values) {
    PzBrushRec brush;
    PzPenRec pen;
    char text[kTextSize];
    EXPECT_EQ(PzChGetContourAttributes(chart, ++number, &value, &brush, &pen, text, kTextSize),
              PZCH_OK);
  }
  return values;
}

TEST(Lights, AnUpdateAnswersTheLightAsStored) {
  HostedChart chart;
  PzLightRec light;
  ASSERT_EQ(PzChGetLight(chart, 1, &light), PZCH_OK);
  const PzLightRec too_bright{0, 0, 2, 3}, dim{1, 0, 0, 0.5f}, without_direction{0, 0, 0, 1};
  EXPECT_EQ(PqChUpdateLight(chart, &light, &too_bright), PZCH_OK);
  EXPECT_EQ(light.z, 2);
  EXPECT_EQ(light.intensity, 1);
  EXPECT_EQ(PqChUpdateLight(chart, &light, &dim), PZCH_OK);
  EXPECT_EQ(PqChUpdateLight(chart, &light, &without_direction), PZCH_E_INVALID_ARGUMENT);
  EXPECT_EQ(PzChAddLight(chart, &without_direction), PZCH_E_INVALID_ARGUMENT);
  EXPECT_EQ(PzChRemoveLightByIndex(chart, 0), PZCH_OK);
  EXPECT_EQ(PzChRemoveLightByIndex(chart, 2), PZCH_OK);
  EXPECT_EQ(WordOf(PzChGetLightCount, chart), 1);
  EXPECT_EQ(PzChRemoveLight(chart, &dim), PZCH_OK);
  EXPECT_EQ(PqChUpdateLight(chart, &light, &dim), PZCH_E_NOT_PRESENT);
}

TEST(Surface, EverySettingShowsAndSurvivesSavingAndCopying) {
  const std::function<PzChResult(PzChHandle)> kChanges[] = {
      [](PzChHandle chart) { return PzChSetElevationOptions(chart, PZCH_FALSE, 3, 2); },
      [](PzChHandle chart) {
        return PzChSetContourOptions(chart, PZCH_CONTOUR_BANDS, PZCH_CONTOUR_COLORS_GRADIENT,
                                     PZCH_TRUE);
      },
      [](PzChHandle chart) {
        const PzColorRec low{0, 0, 255}, high{0, 255, 0};
        return PzChSetContourGradientColors(chart, &low, &low, &high, &high);
      },
      [](PzChHandle chart) {
        return PzChSetSurfaceOptions(chart, PZCH_SURFACE_BASE_BANDS, PZCH_SURFACE_TOP_LINES,
                                     PZCH_SURFACE_SOLID, PZCH_MESH_BORDER, PZCH_MESH_DATA_LINES);
      },
      [](PzChHandle chart) { return PzChSetSurfaceAttributes(chart, &kBrush, &kPen); },
      [](PzChHandle chart) { return PzChAddContourAttributes(chart, 33, &kBrush, &kPen, "mid"); },
      [](PzChHandle chart) { return PzChSetElevationOptions(chart, PZCH_TRUE, 3, 2); },
      [](PzChHandle chart) { return PzChSetAmbientLight(chart, -0.5f); },
      [](PzChHandle chart) {
        const PzLightRec from_above{0, -1, 0, 0.5f};
        return PzChAddLight(chart, &from_above);
      },
  };
  HostedChart chart, loaded;
  PzChSetChartType(chart, PZCH_TYPE_SURFACE);
  PzChSetData(chart, 3, 2, 55, PZCH_FALSE);
  auto picture = PictureOf(chart);
  for (const auto& change : kChanges) {
    SCOPED_TRACE(&change - kChanges);
    EXPECT_EQ(change(chart), PZCH_OK);
    const auto before = std::exchange(picture, PictureOf(chart));
    EXPECT_TRUE(picture != before);
    EXPECT_EQ(LoadBytes(loaded, SavedBytes(chart)), PZCH_OK);
    EXPECT_TRUE(PictureOf(loaded) == picture);
    PzChHandle copy = 0;
    EXPECT_EQ(PzChCopy(loaded, &copy, PZCH_FALSE), PZCH_OK);
    PzChSetToDefaults(loaded);
    EXPECT_TRUE(PictureOf(copy) == picture);
    PzChDelete(copy);
  }
}

TEST(ContourCopy, ReachesTheChartOnlyWhenApplied) {
  HostedChart chart;
  AddLevels(chart, {33, 11, 22});
  PzChSetChartType(chart, PZCH_TYPE_CONTOUR);
  const auto picture = PictureOf(chart);
  const std::string saved = SavedBytes(chart);
  int16_t count = 0;
  ASSERT_EQ(PqChGetContouring(chart, &count), PZCH_OK);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(PqChComputeContouring(chart, PZCH_CONTOUR_COLORS_GRADIENT, PZCH_TRUE, &count), PZCH_OK);
  EXPECT_TRUE(SavedBytes(chart) == saved);
  EXPECT_TRUE(PictureOf(chart) == picture);

  ASSERT_EQ(PqChGetContouring(chart, &count), PZCH_OK);
  int16_t number = 1;
  EXPECT_EQ(PqChSetContour(chart, &number, 44, &kBrush, &kPen, nullptr), PZCH_OK);
  EXPECT_EQ(number, 3);
  EXPECT_EQ(PqChAddContour(chart, &number, 22, &kBrush, &kPen, nullptr), PZCH_OK);
  EXPECT_EQ(number, 2);
  EXPECT_EQ(LevelsOf(chart), (Values{11, 22, 33}));
  EXPECT_EQ(PqChApplyContouring(chart), PZCH_OK);
  EXPECT_EQ(PqChComputeContouring(chart, PZCH_CONTOUR_COLORS_PALETTE, PZCH_TRUE, &count), PZCH_OK);
  EXPECT_EQ(LevelsOf(chart), (Values{22, 22, 33, 44}));
}

TEST(ContourCopy, RefusesNumbersWithoutALevel) {
  HostedChart chart;
  AddLevels(chart, {1});
  int16_t count = 0;
  ASSERT_EQ(PqChGetContouring(chart, &count), PZCH_OK);
  for (int16_t number : {-1, 0, 2}) {
    EXPECT_EQ(PqChSetContour(chart, &number, 5, &kBrush, &kPen, ""), PZCH_E_INVALID_ARGUMENT);
  }
  EXPECT_EQ(PqChRemoveContour(chart, -1), PZCH_E_INVALID_ARGUMENT);
  EXPECT_EQ(PqChRemoveContour(chart, 2), PZCH_E_INVALID_ARGUMENT);
  EXPECT_EQ(WordOf(PqChGetContourCount, chart), 1);
  EXPECT_EQ(PqChRemoveContour(chart, 1), PZCH_OK);
  EXPECT_EQ(PqChComputeContouring(chart, PZCH_CONTOUR_COLORS_MANUAL, PZCH_FALSE, &count),
            PZCH_E_NO_CONTOUR_LEVELS);
}

TEST(ContourCopy, EndsWithItsChart) {
  int16_t count = 0;
  EXPECT_EQ(PqChGetContouring(HostedChart(), &count), PZCH_OK);
  HostedChart next;
  EXPECT_EQ(PqChApplyContouring(next), PZCH_E_NOT_ALLOWED);
  EXPECT_EQ(PqChReleaseContouring(next), PZCH_OK);
}

// The copy follows the chart's Y axis, which another type or a load replaces.
TEST(ContourCopy, OutlivesThePlotThatItWasTakenFrom) {
  HostedChart chart;
  const std::string bars = SavedBytes(chart);
  PzChSetChartType(chart, PZCH_TYPE_CONTOUR);
  PictureOf(chart);
  int16_t count = 0;
  ASSERT_EQ(PqChGetContouring(chart, &count), PZCH_OK);
  EXPECT_EQ(PqChComputeContouring(chart, PZCH_CONTOUR_COLORS_PALETTE, PZCH_TRUE, &count), PZCH_OK);
  EXPECT_EQ(LoadBytes(chart, bars), PZCH_OK);
  PzChSetChartType(chart, PZCH_TYPE_PIE_2D);
  PictureOf(chart);
  PqChComputeContouring(chart, PZCH_CONTOUR_COLORS_GRADIENT, PZCH_TRUE, &count);
  EXPECT_EQ(PqChApplyContouring(chart), PZCH_OK);
  PzChSetChartType(chart, PZCH_TYPE_CONTOUR);
  PictureOf(chart);
  EXPECT_FALSE(LevelsOf(chart).empty());
}

}  // namespace
}  // namespace pz::test
