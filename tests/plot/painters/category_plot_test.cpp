/*
 * Lays out and draws whole charts with categories or dates on a recording device, then checks axis
 * ranges, plot boxes and what was drawn. A test sets data, types and settings first, then calls
 * Layout() if boxes and ranges are enough, or Draw() if it looks at strokes or elements. Where a
 * single series changes its type or its axis, Reorder() comes before either. The last test feeds
 * in extreme numbers and asks just that something still gets drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "graphics/surface/feedback.h"
#include "plot/painters/category_plot3d.h"
#include "plot/painters/painter_factory.h"
#include "support/plot/plot_chart.h"

namespace pz::test {
namespace {

using Table = std::vector<TableSource::Point>;

// The data lies between 35012 and 35019, so a minimum of exactly 0 means that the plot type forced
// it, not that the values led there.
TEST(CategoryPlot, OnlyPricesAndDatesDoWithoutZero) {
  for (const auto& [type, from_zero] : {std::pair{ChartType::kBar2d, true},
                                        {ChartType::kHorizontalBar3d, true},
                                        {ChartType::kHiLo, false},
                                        {ChartType::kGantt2d, false}}) {
    PlotChart chart({{35012, 35015}, {35014, 35019}}, type);
    chart.SetSeriesType(SeriesType::kFloatingBar2d);
    chart.Layout();
    EXPECT_EQ(chart.Axis(AxisId::kY).GetRange().minimum == 0, from_zero) << int(type);
  }
}

// The same single point is drawn as a line chart between ticks but not on one, while a bar on a
// tick is drawn. A second point is enough to bring the line back.
TEST(CategoryPlot, NeedsASeriesAndAPointThatIsNotAloneOnATick) {
  const struct {
    Table data;
    ChartType type;
    bool on_ticks;
    bool drawn;
  } kCases[] = {
      {{}, ChartType::kBar2d, false, false},    {{{}}, ChartType::kBar2d, false, false},
      {{{1}}, ChartType::kBar2d, true, true},   {{{1}}, ChartType::kLine2d, false, true},
      {{{1}}, ChartType::kLine2d, true, false}, {{{1}, {2}}, ChartType::kLine2d, true, true},
  };
  for (const auto& c : kCases) {
    PlotChart chart(c.data, c.type);
    if (c.on_ticks) chart.Axis(AxisId::kX).Settings().categories_on_ticks = {PzHostFlag::kTrue};
    chart.Draw();
    EXPECT_EQ(!chart.tree.GetElements().empty(), c.drawn) << &c - kCases;
  }
}

TEST(CategoryPlot, LabelsStayInsideThePlot) {
  PlotChart chart({{1000000, 2}, {-3000000, 4}});
  chart.Draw();
  ASSERT_FALSE(chart.device.Texts().empty());
  for (const Drawn& call : chart.device.drawn) {
    for (const PzFPoint point : call.points) EXPECT_TRUE(chart.frame.Contains(point)) << point;
  }
  // The long numbers need room at the left; without this check, labels that were merely cut short
  // could pass.
  EXPECT_GT(chart.Painter().Boxes().inset.min.x, 500);
}

// Dropping the axes must not drop the data, so both bars are still filled. The same chart then
// turns three-dimensional, where the walls go as well: the outer box shrinks to the plot box and
// the wall offset to 0.
TEST(CategoryPlot, ATinyPlotDropsItsAxesForAMargin) {
  PlotChart chart;
  chart.frame = {{0, 0}, {1300, 1300}};
  chart.Draw();
  const PzPlotBoxes& boxes = chart.Painter().Boxes();
  EXPECT_EQ(boxes.plot.min.XY(), boxes.full.min.XY() + (PzFPoint{100, 100}));
  EXPECT_TRUE(chart.device.Texts().empty());
  EXPECT_EQ(chart.Filled(Shape::kRectangle, 0).size(), 2u);

  chart.SetChartType(ChartType::kBar3d);
  chart.Draw();
  EXPECT_EQ(chart.Painter().Boxes().outer, chart.Painter().Boxes().plot);
  EXPECT_EQ(chart.Axis(AxisId::kX).Role().wall_offset, 0);
}

TEST(CategoryPlot, TheFirstValueAxisFollowsTheSecondWhenThatHasAllTheData) {
  PlotChart chart({{300}, {700}});
  chart.Series(0).Settings().secondary_axis = {PzHostFlag::kTrue};
  chart.Reorder();
  chart.Layout();
  EXPECT_GE(chart.Axis(AxisId::kY2).GetRange().maximum, 700);
  // The only series is on the second axis, so the first has no values of its own to scale to.
  EXPECT_EQ(chart.Axis(AxisId::kY).GetRange(), chart.Axis(AxisId::kY2).GetRange());
}

TEST(CategoryPlot, ADateAxisSkipsEmptyAndTextDatesAndEndsADayLate) {
  for (const bool text : {false, true}) {
    PlotChart chart({{35000, 1}, {{}, 2}, {35009, 3}}, ChartType::kHiLo);
    if (text) chart.SetText(1, 0, "n/a");
    chart.Series(0).SetSeriesType(SeriesType::kDates);
    chart.Series(1).SetSeriesType(SeriesType::kBar2d);
    chart.Reorder();
    chart.Draw();
    // The last date is 35009 and its bar starts there, so the axis runs one day further to hold
    // it. The row with an empty or text date neither stretches the range nor gets a bar.
    EXPECT_EQ(chart.Axis(AxisId::kX).GetRange(), (PzValueRange{35000, 35010})) << text;
    const auto bars = chart.Filled(Shape::kRectangle, 1);
    ASSERT_EQ(bars.size(), 2u) << text;
    EXPECT_NEAR(chart.ValueAt(bars[1].Bounds().min, AxisId::kX), 35009, 0.01) << text;
  }
}

// The numbers lie between 5 and 8, and the text replaces an empty cell. With dates in column 0 the
// prices move to column 1, and the zero must reach the value axis without touching the date range.
TEST(CategoryPlot, AValueAxisReadsATextAsZero) {
  // Prices need no zero, so only the text can bring it in, with dates beside them or without.
  for (const bool dated : {false, true}) {
    PlotChart chart(dated ? Table{{35000, 8, 8}, {35001, {}, 5}} : Table{{8, 8}, {{}, 5}},
                    ChartType::kHiLo);
    const int prices = dated ? 1 : 0;
    chart.SetText(1, prices, "n/a");
    if (dated) chart.Series(0).SetSeriesType(SeriesType::kDates);
    chart.Series(prices).SetSeriesType(SeriesType::kHiLo);
    chart.Reorder();
    chart.Draw();
    EXPECT_EQ(chart.Axis(AxisId::kY).GetRange().minimum, 0) << dated;
    if (dated) {
      EXPECT_EQ(chart.Axis(AxisId::kX).GetRange(), (PzValueRange{35000, 35002}));
    }
  }
}

// Both bar types share a default, so the user's choice survives the change from one to the other.
// A painter with another default resets the first value axis and leaves the second alone.
TEST(CategoryPlot, PercentBasesAreResetOnlyBetweenTypesThatDiffer) {
  struct OtherBasis : PzChartPlotPainter {
    PercentBasis DefaultPercentBasis() const override { return PercentBasis::kLargestOfChart; }
  };
  FakeChart chart;
  const auto basis = [&](AxisId id) -> auto& {
    return chart.plot->GetAxis(id).Settings().percent_basis;
  };
  basis(AxisId::kY) = basis(AxisId::kY2) = PercentBasis::kSumOfSeries;
  chart.plot->SetPlotPainter(chart, PzCreatePlotPainter(ChartType::kBar2d));
  chart.plot->SetPlotPainter(chart, PzCreatePlotPainter(ChartType::kBar3d));
  EXPECT_EQ(basis(AxisId::kY), PercentBasis::kSumOfSeries);
  chart.plot->SetPlotPainter(chart, MakeRef<OtherBasis>());
  EXPECT_EQ(basis(AxisId::kY), PercentBasis::kLargestOfChart);
  EXPECT_EQ(basis(AxisId::kY2), PercentBasis::kSumOfSeries);
}

TEST(CategoryPlot, AFlatPlotMindsItsWallsButNotTheView) {
  PlotChart chart;
  ChangeLog log(*chart.plot);
  chart.plot->Changed(PlotChange::kWalls);
  chart.plot->Changed(PlotChange::kView);
  chart.Series(0).Changed(SeriesChange::kVisibility);
  // The whole list is compared, so a code too many, too few or out of order fails.
  EXPECT_EQ(log.codes, (std::vector{4, 64, 2}));
}

// Turning the bars from 120 to 30 swaps the proportions of x and z, because the categories then
// run along the other floor edge. Only ratios to the height are compared, as the absolute size
// depends on the frame.
TEST(CategoryPlot3d, TheBoxFollowsTheDivisionsAndTheRatios) {
  const struct {
    ChartType type;
    float rotation;
    PzFPoint3 proportions;
  } kCases[] = {{ChartType::kBar3d, 120, {2, 1, 0.25}},
                {ChartType::kBar3d, 30, {0.25, 1, 2}},
                {ChartType::kHorizontalBar3d, 30, {1.f / 12, 2, 1}}};
  for (const auto& [type, rotation, proportions] : kCases) {
    PlotChart chart(Table(12, {1, 2, 3}), type);
    chart.plot->Settings().width_ratio = 2;
    chart.SetRotation(rotation);
    chart.Layout();
    const PzFPoint3 size = chart.Painter().Boxes().plot.Size();
    EXPECT_NEAR(size.x / size.y, proportions.x / proportions.y, 1e-3);
    EXPECT_NEAR(size.z / size.y, proportions.z / proportions.y, 1e-3);
  }
}

// The view from the front does not tilt, whatever elevation the chart keeps for the other views.
TEST(CategoryPlot3d, LabelsOnTheFloorStandUpInAViewFromTheFront) {
  // The elevation of 30 would lay the labels flat; only the front view has to ignore it, and the
  // parallel view shows the difference.
  for (const Projection projection : {Projection::kFront, Projection::kParallel}) {
    PlotChart chart({{1, 2, 3}, {4, 5, 6}}, ChartType::kBar3d);
    chart.plot->Settings().projection = projection;
    chart.SetRotation(120);
    chart.SetElevation(30);
    chart.Layout();
    const bool upright = projection == Projection::kFront;
    for (const AxisId id : {AxisId::kX, AxisId::kZ}) {
      EXPECT_EQ(chart.Axis(id).Geometry().labels == Dimension::kY, upright) << int(projection);
    }
  }
}

// The box around holds what is added below the minimum and above the maximum of the plot box: 360
// for the base and 50 for a wall. With horizontal bars the base moves from the floor to a side or
// to the far end of z.
TEST(CategoryPlot3d, TheBaseAndTheWallsLieBehindTheData) {
  const struct {
    ChartType type;
    Projection projection;
    PzFBox3 around;
  } kCases[] = {
      {ChartType::kBar3d, Projection::kPerspective, {{0, 360, 0}, {50, 0, 50}}},
      {ChartType::kBar3d, Projection::kOblique, {{50, 360, 0}, {0, 0, 50}}},
      {ChartType::kHorizontalBar3d, Projection::kParallel, {{0, 50, 0}, {50, 0, 360}}},
      {ChartType::kHorizontalBar3d, Projection::kOblique, {{360, 50, 0}, {0, 0, 50}}},
  };
  for (const auto& [type, projection, around] : kCases) {
    PlotChart chart({{1, 2}, {3, 4}}, type);
    chart.plot->Settings().projection = projection;
    chart.plot->Settings().wall.thickness = 50;
    chart.Draw();
    const PzPlotBoxes& boxes = chart.Painter().Boxes();
    EXPECT_EQ(boxes.outer, (PzFBox3{boxes.plot.min - around.min, boxes.plot.max + around.max}));
    // The cast is unchecked, so a type added to the table must have a painter of this class. The
    // smallest side of the front box is the thickness of the base.
    const PzFPoint3 base = static_cast<PzXLabeled3dPlot&>(chart.Painter()).GetFrontBox().Size();
    EXPECT_NEAR(std::min({base.x, base.y, base.z}), 360, 0.01);

    PzPointList outline;
    chart.Painter().AppendPlotOutline(chart.surface, *chart.plot, outline);
    // A box seen from an angle has a silhouette of six corners, and a repeated one would mean that
    // a corner was missed.
    ASSERT_EQ(outline.First().size(), 6u);
    for (const PzFPoint handle : outline.First()) {
      EXPECT_EQ(std::ranges::count(outline.First(), handle), 1);
    }
  }
}

TEST(CategoryPlot3d, HorizontalBarsTurnOnlyWithinAQuarter) {
  PlotChart chart({{1}}, ChartType::kBar3d);
  chart.SetRotation(130);
  chart.SetChartType(ChartType::kHorizontalBar3d);
  chart.Layout();
  // The rotation of 130 is reduced to the first quarter by taking off 90.
  EXPECT_EQ(chart.GetRotation(), 40);
}

TEST(CategoryPlot3d, TheRotationFrameDependsOnItsAnglesAlone) {
  PlotChart chart({{1}}, ChartType::kBar3d);
  chart.Layout();
  const auto strokes = [&] {
    std::vector<std::vector<PzFPoint>> points;
    // Taking the log empties it, so each call returns the strokes made since the last one. The pen
    // must therefore be checked before the first call.
    for (const Drawn& call : std::exchange(chart.device.drawn, {})) points.push_back(call.points);
    return points;
  };
  chart.Painter().DrawPlotHandles(chart.surface, *chart.plot, 50, 20, 90);
  EXPECT_EQ(chart.device.drawn.back().pen.style, kFeedbackPen.style);
  const auto drawn = strokes();
  EXPECT_EQ(drawn.size(), 3u + 4u);
  // Equal angles must repeat the same seven strokes point for point, and a turn of 5 degrees must
  // change them. Afterwards the device has to be back in its normal draw mode.
  chart.Painter().DrawPlotHandles(chart.surface, *chart.plot, 50, 20, 90);
  EXPECT_EQ(strokes(), drawn);
  chart.Painter().DrawPlotHandles(chart.surface, *chart.plot, 55, 20, 90);
  EXPECT_NE(strokes(), drawn);
  EXPECT_EQ(chart.device.GetDrawMode(), RasterMode::kCopy);
}

// Each odd number goes into one of eight settings at a time, on a new chart, so a failure points
// to a single field. The last odd number, infinity less infinity, is not a number. The data is
// extreme too: the span from -1e308 to 1e308 exceeds what a double can hold.
TEST(CategoryPlot, SurvivesWhatAFileMayHold) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  for (const ChartType type : {ChartType::kBar2d, ChartType::kBar3d, ChartType::kGantt3d}) {
    for (const float odd : {0.f, -1.f, 1e30f, -1e30f, kInfinity, kInfinity - kInfinity}) {
      for (int field = 0; field < 8; ++field) {
        PlotChart chart({{odd, 1e308}, {{}, -1e308}, {3, 4}}, type);
        PzPlotSettings& s = chart.plot->Settings();
        float* const fields[] = {&s.width_ratio,    &s.depth_ratio,
                                 &s.bar_gap,        &s.x_gap,
                                 &s.z_gap,          &s.base.thickness,
                                 &s.wall.thickness, &chart.Series(1).Settings().bar_top_ratio};
        *fields[field] = odd;
        // The sides run from -400 to 1000 in steps of 200, passing through 0 at field 2, so
        // negative, zero and very large counts are tried as well.
        chart.Series(1).Settings().bar_sides = static_cast<int16_t>(field * 200 - 400);
        chart.LabelPoints(LabelLocation::kAbove);
        chart.Draw();
        EXPECT_FALSE(chart.tree.GetElements().empty());
      }
    }
  }
}

}  // namespace
}  // namespace pz::test
