// Lights, surface options and contour levels.

#include <cmath>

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

// A smoothed surface of many rows drawn into a bitmap shows no background where every step of it,
// which a metafile keeps, is solid for two pixels around: its outline may move by a pixel where
// steps are left out, but cells that keep different steps meet without a pinhole, also where the
// box cuts the tops off, and noise between cells narrower than a pixel leaves no slit.
TEST(Surface, SmoothedOnPixelsShowsNoHoleThatEveryStepCovers) {
  constexpr int kWidth = 600, kHeight = 450;
  const auto waves = [](int row, int column, int rows) {
    return 50 + 35 * std::sin(12.0 * row / rows + column) + (row * 7 + column * 3) % 10;
  };
  const auto noise = [](int row, int column, int) {
    const unsigned hash =
        static_cast<unsigned>(row) * 2654435761u + static_cast<unsigned>(column) * 40503u;
    return static_cast<double>((hash >> 8) % 100);
  };
  const struct {
    const char* name;
    double (*value)(int row, int column, int rows);
    int16_t rows;
    double top;     // Of the Y axis; 0 lets the data decide.
    bool parallel;  // Seen from 45 degrees round in a parallel projection.
  } kCases[] = {
      {"waves inside the box", waves, 225, 0, false},
      {"waves cut off by the box", waves, 225, 70, false},
      {"noise in parallel projection", noise, 1000, 0, true},
  };
  constexpr int16_t kColumns = 6;
  for (const auto& [name, value, rows, top, parallel] : kCases) {
    SCOPED_TRACE(name);
    PzChHandle chart = 0;
    ASSERT_EQ(PzChNew(&chart, nullptr), PZCH_OK);
    PzChSetChartType(chart, PZCH_TYPE_SURFACE);
    PzChSetSize(chart, 1, 1, rows, kColumns);
    for (int16_t row = 1; row <= rows; ++row) {
      for (int16_t column = 1; column <= kColumns; ++column)
        PzChSetData(chart, row, column, value(row, column, rows), PZCH_FALSE);
    }
    if (top > 0) PzChSetAxisValueScale(chart, PZCH_AXIS_Y, 0, PZCH_FALSE, 0, top, 7, 1);
    if (parallel) {
      PzChSet3DView(chart, 45, 30);
      PzChSetProjection(chart, PZCH_PROJECTION_PARALLEL);
    }
    PzChSetElevationOptions(chart, PZCH_FALSE, 16, 16);
    PzChSetSurfaceOptions(chart, PZCH_SURFACE_BASE_PLAIN, PZCH_SURFACE_TOP_NONE, PZCH_SURFACE_BANDS,
                          PZCH_MESH_BORDER, PZCH_MESH_BORDER);
    const PzIRectRec rect{{0, 0}, {kWidth, kHeight}};
    const HostBitmap smoothed(kWidth, kHeight);
    EXPECT_EQ(PzChDraw(chart, smoothed.Dc(), PZCH_DEVICE_OTHER, &rect, PZCH_TRUE, PZCH_FALSE),
              PZCH_OK);
    const HostBitmap every_step(kWidth, kHeight);
    // A frame of the bitmap's own pixels, in hundredths of a millimetre.
    const auto hundredths = [&](int pixels, int size, int resolution) {
      return static_cast<LONG>(std::lround(pixels * 100.0 * GetDeviceCaps(every_step.Dc(), size) /
                                           GetDeviceCaps(every_step.Dc(), resolution)));
    };
    const RECT frame{0, 0, hundredths(kWidth, HORZSIZE, HORZRES),
                     hundredths(kHeight, VERTSIZE, VERTRES)};
    const HDC recorder = CreateEnhMetaFileA(every_step.Dc(), nullptr, &frame, nullptr);
    EXPECT_EQ(PzChDraw(chart, recorder, PZCH_DEVICE_OTHER, &rect, PZCH_TRUE, PZCH_FALSE), PZCH_OK);
    const HENHMETAFILE metafile = CloseEnhMetaFile(recorder);
    const RECT all{0, 0, kWidth, kHeight};
    PlayEnhMetaFile(every_step.Dc(), metafile, &all);
    DeleteEnhMetaFile(metafile);
    PzChDelete(chart);

    const std::vector<uint32_t> shown = smoothed.Pixels(), solid = every_step.Pixels();
    const auto is_solid = [&](int x, int y) {
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          if (solid[(y + dy) * kWidth + x + dx] == HostBitmap::kWhite) return false;
        }
      }
      return true;
    };
    int holes = 0, covered = 0;
    for (int y = 2; y + 2 < kHeight; ++y) {
      for (int x = 2; x + 2 < kWidth; ++x) {
        if (!is_solid(x, y)) continue;
        ++covered;
        holes += shown[y * kWidth + x] == HostBitmap::kWhite;
      }
    }
    EXPECT_GT(covered, kWidth * kHeight / 20);
    EXPECT_EQ(holes, 0);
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
