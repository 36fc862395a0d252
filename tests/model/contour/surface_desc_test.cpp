/*
 * Checks how a surface description builds its contour levels and colour bands, from the value
 * axis, from manual levels or from split data. A chart fixture supplies the scale and the data
 * source, and recomputing fills the level and band tables that the tests read. Manual levels are
 * edited through calls that keep them sorted and notify a listener. The last test covers copying
 * and storage, where each copy must own its levels.
 */
#include "model/contour/surface_desc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/foundation/archiving.h"
#include "support/model/contour_chart.h"

namespace pz::test {
namespace {

using Values = std::vector<double>;
constexpr PzError kOk = PzError::kOk;
constexpr PzHostFlag kOn{PzHostFlag::kTrue};
// Red and yellow are the low and high ends of the gradient when a test sets no colours of its own.
constexpr PzColor kRed{255, 0, 0};
constexpr PzColor kYellow{255, 255, 0};

// Sets the value and colour only; the position on the axis is worked out later from the scale.
PzRef<PzCLineItem> Level(double value, PzColor color = {}) {
  auto level = MakeRef<PzCLineItem>(color);
  level->value = value;
  return level;
}

Values LevelsOf(const PzSurfaceDesc& contours) {
  Values values;
  for (int i = 0; i < contours.GetContourCount(); ++i) {
    values.push_back(contours.FindContour(i)->value);
  }
  return values;
}

TEST(SurfaceDesc, PutsAutomaticLevelsAtTheMajorTicksInThePalettesColours) {
  ContourChart chart;
  chart.Scale(0, 60, 6);
  chart.contours.Recompute(chart);
  // This label marks a level of the first scale. Recomputing on the new scale must build fresh
  // levels, so the label is expected to be gone.
  chart.contours.FindContour(1)->label = MakeRef<PzString>("mine");
  chart.Scale(0, 100, 4);
  chart.contours.Recompute(chart);

  // The minimum, 0, gets no level: each level is the upper end of a division.
  EXPECT_EQ(LevelsOf(chart.contours), (Values{25, 50, 75, 100}));
  ASSERT_EQ(chart.contours.GetBandTable().size(), 4u);
  const PzCLineItem& second = *chart.contours.GetLevelTable()[1];
  // In this method the band table and the level table hold the same objects, so a change through
  // one shows in the other. A division is 1000 long, which puts the second level at 2000.
  EXPECT_EQ(chart.contours.GetBandTable()[1], &second);
  EXPECT_EQ(second.position, 2000);
  EXPECT_EQ(second.brush, PzBrush(PzSeries::GetPaletteColor(1)));
  EXPECT_EQ(second.pen, PzPen(PenStyle::kNative, PzSeries::GetPaletteColor(1), 20));
  EXPECT_FALSE(second.HasLabel());
}

TEST(SurfaceDesc, HasNoLevelsWhileTheAxisHasNoPainter) {
  ContourChart chart;
  ChangeLog heard(chart.contours);
  EXPECT_EQ(chart.contours.SetContourOptions(chart, ContourMethod::kManual, kOn),
            PzError::kNoContourLevels);
  // The refused call leaves the earlier method in force and the bands empty, yet one notification
  // is still sent.
  EXPECT_EQ(chart.contours.GetMethod(), ContourMethod::kGradient);
  EXPECT_TRUE(chart.contours.GetBandTable().empty());
  EXPECT_EQ(heard.codes, std::vector{13});
}

TEST(SurfaceDesc, SpreadsTheGradientEvenlyOverTheScale) {
  const struct {
    ValueScaleType type;
    double minimum, maximum, first_band;
  } kCases[] = {{ValueScaleType::kLinear, 0, 74, 2},
                {ValueScaleType::kLogarithmic, 1, 1e4, std::pow(10, 4.0 / 37)}};
  for (const auto& [type, minimum, maximum, first_band] : kCases) {
    ContourChart chart;
    chart.Scale(minimum, maximum, 4, type);
    ASSERT_EQ(chart.contours.SetContourOptions(chart, ContourMethod::kGradient, kOn), kOk);
    const auto bands = chart.contours.GetBandTable();
    ASSERT_EQ(bands.size(), 37u);
    EXPECT_NEAR(bands.front()->value, first_band, 1e-9);
    EXPECT_NEAR(bands.back()->position, 4000, 0.01);
    EXPECT_EQ(bands.front()->brush.foreground, kRed);
    EXPECT_EQ(bands.back()->brush.foreground, kYellow);
    // Of four levels, three draw a line.
    EXPECT_EQ(chart.contours.FindContour(1)->brush.foreground, (PzColor{255, 85, 0}));
    EXPECT_EQ(chart.contours.FindContour(2)->pen.color, kYellow);
  }
}

TEST(SurfaceDesc, KeepsManualLevelsInOrder) {
  PzSurfaceDesc contours;
  ChangeLog heard(contours);
  // A level equal to existing ones goes behind them: the second 5 joins 1, 5, 9 at index 2.
  for (const auto& [value, index] : {std::pair{5, 0}, {1, 0}, {9, 2}, {5, 2}}) {
    EXPECT_EQ(contours.AddContour(Level(value)), index);
  }
  int index = 0;
  // The index goes in as the level to replace and comes back as its new place. Replacing 1 by 7 in
  // 1, 5, 5, 9 gives 5, 5, 7, 9, so 0 becomes 2.
  EXPECT_EQ(contours.SetContour(index, Level(7)), kOk);
  EXPECT_EQ(index, 2);
  index = 3;
  EXPECT_EQ(contours.SetContour(index, Level(5)), kOk);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(LevelsOf(contours), (Values{5, 5, 5, 7}));

  index = 4;
  EXPECT_EQ(contours.SetContour(index, Level(0)), PzError::kInvalidArgument);
  EXPECT_EQ(contours.RemoveContour(4), std::nullopt);
  EXPECT_EQ(contours.RemoveContour(-1), std::nullopt);
  // Removing returns the index of a level close to the removed one, and 0 even when the list has
  // just become empty.
  for (const int nearest : {2, 1, 0, 0}) {
    EXPECT_EQ(contours.RemoveContour(contours.GetContourCount() - 1), nearest);
  }
  // Four additions, two replacements and four removals each notify once; the refused calls add
  // nothing.
  EXPECT_EQ(heard.codes, std::vector(10, 13));
}

TEST(SurfaceDesc, GivesTheLastLevelTheLineOfTheOneBefore) {
  ContourChart chart;
  chart.Scale(0, 1, 1);
  IgnoreError(chart.contours.SetContourOptions(chart, ContourMethod::kManual, {}));
  chart.contours.AddContour(Level(1, kRed));
  chart.contours.AddContour(Level(1e9, kYellow));
  // The last level keeps its own fill but takes its line from the level before it.
  EXPECT_EQ(chart.contours.GetContour(1)->pen.color, kRed);
  EXPECT_EQ(chart.contours.GetContour(1)->brush.foreground, kYellow);
  EXPECT_EQ(chart.contours.GetContour(2), nullptr);
  ASSERT_EQ(chart.contours.ComputeContouring(), kOk);
  // The value 1e9 on a scale of 0..1 would land far beyond any drawable place, so its position is
  // capped at 32000.
  EXPECT_EQ(chart.contours.FindContour(1)->position, 32000);
}

TEST(SurfaceDesc, TakesSplitLevelsFromTheSecondHalfOfTheSeries) {
  // With five columns the first two are heights and the remaining three are contour data, so the
  // odd column goes to the contours. The 900s must not affect the levels, and the empty, NaN and
  // infinite cells are skipped, leaving 3..97.
  ContourChart chart({{900, 900, 3, 48, {}}, {900, 900, NAN, 97, HUGE_VAL}});
  chart.contours.Settings().elevation.split_data = kOn;
  const PzLevelGrid grid = chart.contours.GetLevelGrid(chart.GetDataSource());
  EXPECT_EQ(grid.heights, (PzIRect{{0, 0}, {1, 1}}));
  EXPECT_EQ(grid.contours, (PzIRect{{0, 2}, {1, 4}}));

  chart.contours.Recompute(chart);
  EXPECT_EQ(LevelsOf(chart.contours), (Values{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));

  chart.contours.SetAutomaticLevels({});
  chart.contours.RemoveContour(0);
  chart.contours.Recompute(chart);
  // With manual levels the axis follows the levels and not the data: 20 to 100 remain, and the
  // range starts one spacing below the lowest.
  EXPECT_EQ(chart.contours.GetLevelAxisInUse().GetRange(), (PzValueRange{10, 100}));
}

TEST(SurfaceDesc, MakesFiniteBandsOfAnySplitData) {
  // The rows cover a single column that cannot be halved, constant data, a span beyond the largest
  // double and the smallest positive double.
  for (const TableSource::Point& point : std::vector<TableSource::Point>{
           {1}, {0, 0}, {0, 1e14}, {0, 0, -1e308, 1e308}, {0, 5e-324}}) {
    ContourChart chart({point, point});
    chart.contours.Settings().elevation.split_data = kOn;
    ASSERT_EQ(chart.contours.SetContourOptions(chart, ContourMethod::kGradient, kOn), kOk);
    for (const auto& band : chart.contours.GetBandTable()) {
      EXPECT_TRUE(std::isfinite(band->value) && std::isfinite(band->position));
    }
  }
}

TEST(SurfaceDesc, IsCopiedAndStoredWithLevelsOfItsOwn) {
  PzSurfaceDesc contours;
  contours.SetAutomaticLevels({});
  contours.Settings().options = {SurfaceBase::kLines, SurfaceProjection::kBands,
                                 SurfaceStyle::kSolidWithLines, SurfaceMesh::kBorder,
                                 SurfaceMesh::kSmoothedLines};
  contours.Settings().elevation = {kOn, 7, 32};
  contours.GradientHigh().value = 8;
  contours.AddContour(Level(2.5));
  contours.FindContour(0)->label = MakeRef<PzString>("shore");
  for (const auto& copy : {CloneOf(&contours), RoundTrip(contours)}) {
    EXPECT_EQ(Save(*copy), Save(contours));
    EXPECT_EQ(copy->Settings().options, contours.Settings().options);
    EXPECT_EQ(copy->FindContour(0)->label->Text(), "shore");
    // Equal content is not enough: separate level objects mean that editing a copy leaves the
    // original alone.
    EXPECT_NE(copy->FindContour(0), contours.FindContour(0));
  }

  PzSurfaceDesc read;
  // The two elevation numbers 7 and 32 become ffff and 33. Both are outside the accepted range and
  // are read as 32.
  ASSERT_EQ(Load(Patched(Save(contours), "0700 2000 ffff", "ffff 2100 ffff"), read), kOk);
  EXPECT_EQ(read.Settings().elevation, (PzElevationOptions{kOn, 32, 32}));
}

}  // namespace
}  // namespace pz::test
