/*
 * Runs a plot through layout, drawing, change notices, copying and loading, with a painter and a
 * chart method that record calls in place of drawing. The painter's ScaleAxes prescans each
 * series, which brings StackingMethod to ScanSeries; drawing then comes to BuildElements, and both
 * passes note their stack tops in the chart. Customise gives the plot settings unlike the defaults
 * for the storage tests, some of which patch the saved bytes to imitate other files.
 */
#include <gtest/gtest.h>

#include "model/axes/value_axis.h"
#include "model/contour/surface_desc.h"
#include "support/foundation/archiving.h"
#include "support/local_text.h"
#include "support/model/fake_chart.h"

namespace pz::test {
namespace {

// Stacks the first point of each series on the value axis, and notes the tops of each pass.
class StackingMethod final : public PzChartMethod {
 public:
  StackingMethod(SeriesType type, std::vector<double>& tops) : PzChartMethod(type), tops_(tops) {}

  void ScanSeries(PzChartContext& chart, PzSeries& series, bool) override {
    series.GetValueAxis(chart.GetPlot()).IncludeValue(Stack(chart, series));
  }
  void BuildElements(PzDs3d&, PzChartContext& chart, PzSeries& series, bool) override {
    Stack(chart, series);
  }

 private:
  double Stack(PzChartContext& chart, PzSeries& series) {
    const double value = chart.GetDataSource()->GetCell(0, series.GetDataColumn())->GetAsDouble();
    // emplace_back returns the element it added, so one expression both notes the running total
    // and answers it.
    return tops_.emplace_back(series.Group().stack->Accumulate(0, value));
  }

  std::vector<double>& tops_;
};

class StackingChart final : public FakeChart {
 public:
  PzRef<PzChartMethod> CreateChartMethod(SeriesType type) override {
    return MakeRef<StackingMethod>(type, tops);
  }
  std::vector<double> tops;
};

// Gives the value axes painters, and draws nothing.
class BarePainter final : public PzPlotPainter {
 public:
  bool Is3d() const override { return false; }
  float FullAngle(const PzChartPlot&) const override { return 90; }
  // The three kinds of change are rated differently, so the codes in a log show which of these
  // functions was asked.
  ChartChange ClassifyAxisChange(AxisChange) const override { return ChartChange::kPlot; }
  ChartChange ClassifySeriesChange(SeriesChange) const override {
    return ChartChange::kSeriesOrder;
  }
  ChartChange ClassifyPlotChange(PlotChange) const override { return ChartChange::kLegend; }
  void Install(PzChartContext& chart, const PzPlotPainter*) override { Prepare(chart.GetPlot()); }
  void Prepare(PzChartPlot& plot) override {
    // Prepare allows points on the ticks, so a plot that ends up without them has withdrawn this
    // itself.
    plot.GetAxis(AxisId::kX).Role().on_ticks_allowed = true;
    for (PzAxis* axis : {&plot.GetAxis(AxisId::kY), &plot.GetAxis(AxisId::kY2)}) {
      axis->SetPainter(MakeAxisPainter<PzValueAxis>(PzCreateScaleInterval(*axis)));
      axis->Role().include_zero = true;
    }
  }
  bool CanDraw(PzChartContext&) const override { return can_draw; }
  void AddBaseElement(PzChartContext&) override {}
  void ScaleAxes(PzChartContext& chart) override {
    for (const PzRef<PzSeries>& series : chart.GetSeriesOrder()) series->Prescan(chart);
  }
  PzError DrawAxesAndWalls(PzDs3d&, const PzFRect&, PzChartContext&) override { return {}; }
  void AfterSeries(PzChartContext&, PzSeries&) override {}
  void DrawElementTree(PzDs3d&, const PzFRect&, PzChartContext&) override { ++drawings; }
  std::optional<int> HitTestSeriesElements(PzDs3d&, PzChartContext&, const PzSeries&, PzIPoint,
                                           int) override {
    return std::nullopt;
  }
  void CollectHandlePoints(PzDs3d&, PzChartContext&, const PzSeries&, int, PzPointList&) override {}

  bool can_draw = true;
  int drawings = 0;
};

class Plot : public testing::Test {
 protected:
  Plot() { plot_.SetPlotPainter(chart_, painter_); }

  void Customise() {
    // 40000 is above 32767, so it would come back negative from a signed 16-bit field. The byte
    // patterns in the tests below match the uniform axes, projection and sort set here, and have
    // to change with them.
    plot_.Settings().doughnut_sides = 40000;
    plot_.Settings().uniform_axes = {0x1234};
    plot_.Settings().projection = Projection::kTop;
    plot_.Settings().sort = SliceSort::kDescending;
    plot_.Settings().wall.thickness = 75;
    plot_.View().elevation = 12;
    plot_.Lights().SetAmbient(0.5f);
    plot_.GetAxis(AxisId::kY2).Title().SetText("Rainfall");
    plot_.SurfaceDesc().Settings().display = ContourDisplay::kLines;
  }

  StackingChart chart_;
  PzChartPlot& plot_ = *chart_.plot;
  PzRef<BarePainter> painter_ = MakeRef<BarePainter>();
};

TEST_F(Plot, ScansAndThenBuildsEachStackFromZero) {
  for (PzSeries& series : chart_.series) series.Settings().position = 0;
  chart_.Draw();
  // The values 1, 2 and 3 pile up to 1, 3 and 6 in each pass. Without a fresh stack for the second
  // pass it would go on to 7, 9 and 12.
  EXPECT_EQ(chart_.tops, (std::vector<double>{1, 3, 6, 1, 3, 6}));
  EXPECT_EQ(plot_.GetAxis(AxisId::kY).GetRange(), (PzValueRange{0, 6}));
  // With no series on the second value axis, it takes its scale from the first.
  EXPECT_EQ(plot_.GetAxis(AxisId::kY2).GetLinkedScaleAxis(), &plot_.GetAxis(AxisId::kY));
  EXPECT_EQ(painter_->drawings, 1);
  EXPECT_EQ(chart_.Series(1).GetPointMarker(0).style, MarkerStyle::kCross);
  EXPECT_EQ(chart_.Series(2).GetPointMarker(0).style, MarkerStyle::kStar);
}

TEST_F(Plot, TheFirstValueAxisFollowsTheSecondWhenThatHasAllTheData) {
  for (PzSeries& series : chart_.series) series.Settings().secondary_axis = {1};
  chart_.Layout();
  EXPECT_EQ(plot_.GetAxis(AxisId::kY).GetLinkedScaleAxis(), &plot_.GetAxis(AxisId::kY2));
}

TEST_F(Plot, OneSeriesOfBarsKeepsAllPointsBetweenTheTicks) {
  chart_.chart_type = ChartType::kCombination2d;
  for (PzSeries& series : chart_.series) series.SetSeriesType(SeriesType::kLine2d);
  chart_.Layout();
  EXPECT_TRUE(plot_.GetAxis(AxisId::kX).Role().on_ticks_allowed);
  // One bar series among the lines is enough to change the answer. The order is rebuilt before the
  // layout that has to see the new type.
  chart_.Series(2).SetSeriesType(SeriesType::kBar2d);
  chart_.Reorder();
  chart_.Layout();
  EXPECT_FALSE(plot_.GetAxis(AxisId::kX).Role().on_ticks_allowed);
}

TEST_F(Plot, SaysSoWhenTheDataMakeNoChart) {
  painter_->can_draw = false;
  chart_.selected = PzPartId{PartKind::kPlot};
  chart_.Draw();
  // The message says that the data are not enough to form a chart. Neither pass runs, so no tops
  // are noted, and the selection of the plot is given up.
  EXPECT_EQ(chart_.device.Texts(), std::vector{Local("数据不足，无法形成图表")});
  EXPECT_EQ(chart_.device.drawn.back().points[0].x, 5000);
  EXPECT_TRUE(chart_.tops.empty());
  EXPECT_FALSE(chart_.selected);
}

TEST_F(Plot, PassesEachChangeOnOnceAsItsPainterRatesItEvenAfterALoad) {
  // The plot is loaded over itself, which must neither lose the ties to its parts nor double them:
  // a second tie would repeat a code in the log.
  ASSERT_EQ(Load(Save(plot_), plot_), PzError::kOk);
  plot_.AttachSelection(chart_);
  const ChangeLog log(plot_);
  plot_.GetAxis(AxisId::kZ).Changed(AxisChange::kScale);
  chart_.Series(0).Changed(SeriesChange::kPosition);
  plot_.SurfaceDesc().Changed();
  plot_.SetAxisType(AxisId::kNone, ValueScaleType::kPercent);
  plot_.SetAxisType(AxisId::kY, static_cast<ValueScaleType>(3));
  // The axis, the series and the surface give one code each, in that order. The axis kNone and the
  // scale type 3 are ignored without a notice.
  EXPECT_EQ(log.codes, (std::vector{4, 2, 8}));

  plot_.SetAxisType(AxisId::kY, ValueScaleType::kLogarithmic);
  EXPECT_EQ(plot_.GetAxis(AxisId::kY).GetScaleKind(), ScaleKind::kLogarithmic);
}

TEST_F(Plot, FoldsARotationIntoItsPaintersRange) {
  // The painter's full angle is 90, so 100 folds to 10 and 200 to 20. A plot without a painter
  // folds by 360, which takes -30 to 330.
  EXPECT_EQ(plot_.NormalizeRotation(100), 10);
  EXPECT_EQ(plot_.NormalizeRotation(200), 20);
  EXPECT_EQ(PzChartPlot().NormalizeRotation(-30), 330);
}

TEST_F(Plot, ObliqueDepthsAreDistancesFromAFixedEye) {
  plot_.Settings().projection = Projection::kOblique;
  EXPECT_EQ(plot_.GetDepth(chart_.surface, {10000, 7000, -6000}), 5000);
}

TEST_F(Plot, SurvivesACopyAndAFileWithAxesOfItsOwn) {
  Customise();
  for (const PzRef<PzChartPlot>& other : {CloneOf(&plot_), RoundTrip(plot_)}) {
    ASSERT_TRUE(other);
    // Equal bytes alone would not show a field that is never written, so two values are also read
    // directly.
    EXPECT_EQ(Save(*other), Save(plot_));
    EXPECT_EQ(other->Settings().doughnut_sides, 40000);
    EXPECT_EQ(other->GetAxis(AxisId::kY2).Title().GetText(), "Rainfall");
    // The surface must use the Y axis of its own plot; one still tied to the source would follow
    // the wrong scale.
    EXPECT_EQ(&other->SurfaceDesc().GetLevelAxisInUse(), &other->GetAxis(AxisId::kY));
  }
}

TEST_F(Plot, TheSecondSchemaHasNoUniformAxes) {
  Customise();
  // The schema number and the uniform axes are changed together. A file marked as the second
  // schema that still held the field would shift everything after it, which the check of the
  // projection would show.
  Bytes bytes = Patched(Save(plot_), "'PzChartPlot' 00 0300", "'PzChartPlot' 00 0200");
  // Then the projection, sub-plot labels, sort, both weightings and the angle unit.
  bytes = Patched(bytes, "3412 0400 0100 0200 0100 0100 0000", "0400 0100 0200 0100 0100 0000");
  PzChartPlot loaded;
  ASSERT_EQ(Load(bytes, loaded), PzError::kOk);
  EXPECT_FALSE(loaded.Settings().uniform_axes);
  EXPECT_EQ(loaded.Settings().projection, Projection::kTop);
}

TEST_F(Plot, HoldsAStoredAngleUnitToTheUnitsThereAre) {
  Customise();
  // The uniform axes, the projection, sub-plot labels, sort, both weightings and the angle unit.
  const Bytes custom = Save(plot_);
  // A stored number is moved to the nearest unit: 3 lies above the last and gives kGrads, one with
  // its sign bit set lies below the first and gives kDegrees, and 1 stays kRadians.
  for (const auto& [stored, unit] : {std::pair{"0300", AngleUnit::kGrads},
                                     {"0080", AngleUnit::kDegrees},
                                     {"0100", AngleUnit::kRadians}}) {
    PzChartPlot loaded;
    const Bytes bytes = Patched(custom, "3412 0400 0100 0200 0100 0100 0000",
                                std::string("3412 0400 0100 0200 0100 0100 ") + stored);
    ASSERT_EQ(Load(bytes, loaded), PzError::kOk);
    EXPECT_EQ(loaded.Settings().angle_unit, unit) << stored;
  }
}

TEST_F(Plot, DefaultsLeaveTheProjectionAndTheView) {
  Customise();
  // The wall falls from 75 to 0 and the ambient light from 0.5 to 0.15, but how the plot is looked
  // at stays as Customise set it.
  plot_.SetToDefaults();
  EXPECT_EQ(plot_.Settings().wall.thickness, 0);
  EXPECT_EQ(plot_.Lights().GetAmbient(), 0.15f);
  EXPECT_EQ(plot_.Settings().projection, Projection::kTop);
  EXPECT_EQ(plot_.View().elevation, 12);
}

}  // namespace
}  // namespace pz::test
