/*
 * Draws pies and doughnuts on a recording device and checks the arcs, polygons, texts and handles
 * that result, then tests the grid that places several pies by itself. In the tables each row is a
 * pie and each column a series, so a slice is one series at one point. PieChart adds the two
 * measurements taken from flat pies, and both of them draw the chart, so settings must be complete
 * before they are called. Handles are read from the chart as last drawn or laid out.
 */
#include "plot/pie/pie_plots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "plot/pie/pie_grid.h"
#include "support/plot/plot_chart.h"

namespace pz::test {
namespace {

using Table = std::vector<TableSource::Point>;
using Angles = std::vector<std::pair<float, float>>;
constexpr PzHostFlag kOn{PzHostFlag::kTrue};

class PieChart : public PlotChart {
 public:
  explicit PieChart(const Table& points, ChartType type = ChartType::kPie2d)
      : PlotChart(points, type) {
    // Sub plot labels are off from the start, so that a test which counts texts or measures pies
    // has to ask for them.
    plot->Settings().sub_plot_labels = SubPlotLabels::kNone;
  }

  // Draws the chart anew on each call and keeps the arcs that have a visible fill; arcs without
  // one are outlines and would be counted as further slices.
  std::vector<Drawn> Slices() {
    Draw();
    std::vector<Drawn> slices = device.All(Shape::kArc);
    std::erase_if(slices, [](const Drawn& arc) { return !arc.brush.IsVisible(); });
    return slices;
  }
  std::vector<float> Diameters() {
    // Gives one entry for each slice, not for each pie. Callers compare the first and last
    // entries, which belong to the first and last pies.
    std::vector<float> diameters;
    for (const Drawn& slice : Slices()) diameters.push_back(std::round(slice.Bounds().Width()));
    return diameters;
  }
};

TEST(Pie, SharesTheCircleAmongTheAbsoluteValues) {
  // Slices come as start and sweep, listed in the order they are drawn. Unsorted, 2 takes 0 to 90,
  // 4 takes 90 to 270 and the last 1 takes 315 to 360. Clockwise, the same slices run down from
  // 360, so the first starts at 270. The sort value 3 gives the unsorted order.
  const struct {
    SliceSort sort;
    PzHostFlag clockwise;
    Angles angles;
  } kCases[] = {
      {SliceSort::kNone, {}, {{0, 90}, {90, 180}, {315, 45}}},
      {SliceSort{3}, kOn, {{270, 90}, {90, 180}, {0, 45}}},
      {SliceSort::kAscending, {}, {{45, 45}, {90, 90}, {180, 180}}},
      {SliceSort::kDescending, {}, {{0, 180}, {180, 90}, {315, 45}}},
  };
  for (const auto& [sort, clockwise, expected] : kCases) {
    // The absolute values that share the circle are 2, 4, 1 and 1, together 8, so one unit is 45
    // degrees. Zero, NaN, 1e300 and the missing value take nothing. Series 6 is hidden but keeps
    // its 45 degrees, which stay as a gap from 270 to 315 in the unsorted case.
    PieChart chart({{2, -4, 0, NAN, 1e300, {}, 1, 1}});
    chart.Series(6).Settings().hidden = kOn;
    chart.plot->Settings().sort = sort;
    chart.plot->Settings().clockwise = clockwise;
    chart.plot->Settings().starting_angle = 0;
    Angles angles;
    for (const Drawn& slice : chart.Slices()) angles.emplace_back(slice.angle, slice.sweep);
    EXPECT_EQ(angles, expected);
  }
}

TEST(Pie, ShowsALoneValueAsAWholeCircleWithItsLabelInTheMiddle) {
  PieChart chart({{0, -0.1}});
  chart.plot->Settings().starting_angle = 33.3f;
  chart.LabelPoints(LabelLocation::kOutside);
  // A slice that fills the circle has no side to move to: the pull of 0.5 must neither shrink the
  // pie nor shift its centre, and the outside label goes to the middle.
  ASSERT_EQ(chart.Series(1).SetPointOffset(0, 0.5), PzError::kOk);
  const Drawn circle = chart.Slices().at(0);
  EXPECT_EQ(circle.sweep, 360);
  EXPECT_NEAR(circle.Bounds().Height(), chart.plot->GetContentRect(chart.surface).Height(), 1);
  EXPECT_TRUE(PzPointsWithin(chart.Handles(1).at(0), circle.Bounds().Center(), {1, 1}));
  EXPECT_TRUE(PzPointsWithin(ToFRect(chart.Series(1).GetPointLabelBlock(0).GetRect()).Center(),
                             chart.plot->GetRect().Center(), {2, 2}));
}

TEST(Pie, SizesPiesByTheirWeights) {
  const struct {
    PieWeightBasis basis;
    PieWeightStyle style;
    float ratio;
  } kCases[] = {{PieWeightBasis::kNone, PieWeightStyle::kDiameter, 1},
                {PieWeightBasis::kTotal, PieWeightStyle::kDiameter, 0.25},
                {PieWeightBasis::kTotal, PieWeightStyle::kArea, 0.5},
                {PieWeightBasis::kFirstSeries, PieWeightStyle::kDiameter, 0.5}};
  // The pies total 2 and 8, so by diameter the ratio is 2 / 8 = 0.25 and by area its square root,
  // 0.5. The first series alone gives 1 / 2 = 0.5.
  for (const auto& [basis, style, ratio] : kCases) {
    PieChart chart({{1, 1}, {2, 6}});
    chart.plot->Settings().weight_basis = basis;
    chart.plot->Settings().weight_style = style;
    const std::vector<float> diameters = chart.Diameters();
    EXPECT_NEAR(diameters.front() / diameters.back(), ratio, 0.001);
  }
}

TEST(Pie, KeepsPulledSlicesAndOutsideLabelsInThePlot) {
  for (const LeaderLine line : {LeaderLine::kStraight, LeaderLine::kElbow}) {
    for (int angle = 0; angle < 360; angle += 23) {
      PieChart chart({{1000, 3000, 500, 7000}});
      // Steps of 23 make the angles alternate between even and odd, so wide and narrow frames take
      // turns around the circle.
      chart.frame.max.x = angle % 2 ? 5000 : 12000;
      chart.plot->Settings().starting_angle = angle;
      chart.LabelPoints(LabelLocation::kOutside);
      for (PzSeries& each : chart.series) each.SetPointLabelLineStyle(kAllPoints, line);
      ASSERT_EQ(chart.Series(1).SetPointOffset(0, 0.6), PzError::kOk);
      chart.Draw();
      // Two units of slack absorb the rounding of label rectangles to whole units.
      const PzFRect room = chart.plot->GetContentRect(chart.surface).Inflated({2, 2});
      for (PzSeries& each : chart.series) {
        const PzFRect label = ToFRect(each.GetPointLabelBlock(0).GetRect());
        EXPECT_TRUE(room.Contains(label.min) && room.Contains(label.max)) << angle << label;
      }
      for (const PzFPoint handle : chart.Handles(1)) EXPECT_TRUE(room.Contains(handle)) << angle;
    }
  }
}

TEST(Pie, DropsAllLabelsAndNamesWhenOnePieIsTiny) {
  // Two pies with a label and a name each make 4 texts. With 0.001 beside 10 the second pie is too
  // small for its texts, and the first loses its own as well.
  for (const auto& [second, texts] : {std::pair{5.0, 4u}, {0.001, 0u}}) {
    PieChart chart({{10}, {second}});
    static_cast<TableSource&>(*chart.source).SetLabels(LabelKind::kPoint, {{"North", "South"}});
    chart.plot->Settings().sub_plot_labels = SubPlotLabels::kBelow;
    chart.LabelPoints(LabelLocation::kInside);
    chart.Draw();
    EXPECT_EQ(chart.device.Texts().size(), texts);
  }
}

TEST(Pie, PullsASliceOutByTheDragAlongItsMiddle) {
  for (const ChartType type : {ChartType::kPie2d, ChartType::kPie3d, ChartType::kDoughnut3d}) {
    PieChart chart({{1, 3}}, type);
    chart.Draw();
    const std::vector<PzFPoint> handles = chart.Handles(0, 0);
    // Handle 0 is the slice's tip and handle 3 lies on the rim along its middle, so their
    // difference is one radius. The y difference is turned round because a drag counts y upwards,
    // against the direction of the handles.
    const PzFPoint to_rim{handles[3].x - handles[0].x, handles[0].y - handles[3].y};
    // Half a radius gives an offset of 0.5; drags of 9 radii outwards and 1 inwards stop at the
    // limits 1 and 0.
    for (const auto& [radii, offset] : {std::pair{0.5f, 0.5f}, {9, 1}, {-1, 0}}) {
      EXPECT_TRUE(chart.Painter().CommitPointDrag(*chart.plot, chart.Series(0), 0, to_rim * radii));
      EXPECT_NEAR(chart.Series(0).GetPointOffset(0), offset, 0.01);
    }
  }
}

TEST(Pie, FindsThePointWhoseSliceHasAHandleNearThePick) {
  for (const ChartType type : {ChartType::kPie2d, ChartType::kPie3d}) {
    PieChart chart({{1, 3}, {2, 2}, {4, 1}}, type);
    chart.Series(0).Settings().hidden = kOn;
    ASSERT_EQ(chart.Series(1).SetPointOffset(2, 0.3), PzError::kOk);
    chart.Draw();
    // Taken after the pull and the draw, so the second rim point already includes the offset of
    // 0.3.
    const std::vector<PzFPoint> rim = {chart.Handles(1, 1).at(3), chart.Handles(1, 2).at(3)};
    const PzFPoint centre = chart.Handles(1, 0).at(0);
    const struct {
      int column;
      PzFPoint pick;
      float tolerance;
      std::optional<int> point;
    } kCases[] = {
        {1, centre + PzFPoint{2, -2}, 3, 0},             // The handle is near enough both ways,
        {1, centre + PzFPoint{2, -4}, 3, std::nullopt},  // but not when one way is too far.
        {1, rim[0], 1, 1},
        {1, rim[1] + PzFPoint{-0.5f, 0.5f}, 1, 2},  // Where the pulled slice is now.
        {1, {-500, -500}, 3, std::nullopt},
        {0, centre, 3, std::nullopt},  // A hidden series has no slices.
    };
    for (const auto& [column, pick, tolerance, point] : kCases) {
      chart.plot->PrepareSurface(chart.surface);
      // The cast needs the painters of both chart types to derive from PzPie2dPlot.
      auto& painter = static_cast<PzPie2dPlot&>(chart.Painter());
      EXPECT_EQ(painter.HitPointHandle(chart.surface, chart, chart.Series(column), pick, tolerance),
                point)
          << pick;
    }
  }
}

TEST(Pie, DrawsSolidSlicesFromTheBackWithHandlesOnTheirTops) {
  for (const float thickness : {0.0f, 0.4f}) {
    // Four equal quarters starting at 45 degrees each face one side. The back one must be painted
    // first and the front one last, so that nearer slices cover farther ones.
    PieChart chart({{1, 1, 1, 1}}, ChartType::kPie3d);  // Right, front, left and back.
    chart.plot->Settings().starting_angle = 45;
    chart.plot->Settings().pie_thickness_ratio = thickness;
    chart.Draw();
    const std::vector<Drawn> facets = chart.device.All(Shape::kPolygon);
    EXPECT_GT(facets.front().brush.foreground.red, 0);  // The fourth colour is yellow,
    EXPECT_GT(facets.front().brush.foreground.green, 0);
    EXPECT_EQ(facets.back().brush.foreground.red, 0);  // and the second green.
    EXPECT_GT(facets.back().brush.foreground.green, 0);
    // The tip of the front slice has to be a corner of the last polygon, which shows that this
    // polygon is the slice's top and that handles lie on it, with or without thickness.
    const PzFPoint tip = chart.Handles(1).at(0);
    EXPECT_TRUE(std::ranges::any_of(facets.back().points, [&](PzFPoint corner) {
      return PzPointsWithin(corner, tip, {2, 2});
    }));
  }
}

TEST(Pie, DrawsOnlyFinitePointsWhateverTheDataAndSettings) {
  for (const ChartType type : {ChartType::kPie2d, ChartType::kPie3d, ChartType::kDoughnut3d}) {
    for (const float odd : {0.0f, 1.0f, -5.0f, NAN}) {
      // The first pie sums to 0, the second overflows a float when 3e38 is added twice, and the
      // third pairs a denormal with infinity. The first series is 0 in each row, so weights based
      // on it have nothing to divide by.
      PieChart chart({{0, 0, 0}, {0, 3e38, 3e38}, {0, 1e-45, HUGE_VAL}}, type);
      PzPlotSettings& settings = chart.plot->Settings();
      settings.starting_angle = settings.pie_thickness_ratio = odd;
      settings.pie_top_ratio = settings.doughnut_ratio = odd;
      settings.doughnut_sides = odd == 0 ? 0 : 65535;
      settings.weight_basis = odd == 1 ? PieWeightBasis::kFirstSeries : PieWeightBasis::kTotal;
      chart.LabelPoints(LabelLocation::kOutside);
      chart.Draw();
      EXPECT_TRUE(chart.DrewOnlyFinitePoints()) << int(type) << " " << odd;
    }
  }
}

// A ring of 360 sides, or of a prime number of them, a few pixels thick, on a device whose pixels
// are known and on a metafile, which keeps every side for a reader who enlarges it.
TEST(Pie, GivesADoughnutsRingNoMoreSidesThanThePixelsShow) {
  for (const int16_t sides : {360, 359}) {
    std::optional<size_t> every_side;
    // The metafile has to come first: its count of facets becomes the measure for the device,
    // where 0.002 pixels per unit make 1000 units only two pixels.
    for (const std::optional<float> pixels_per_unit : {std::optional<float>(), {0.002f}}) {
      PieChart chart({{1, 2, 3}}, ChartType::kDoughnut3d);
      chart.plot->Settings().doughnut_sides = sides;
      chart.device.pixels_per_unit = pixels_per_unit;
      chart.Draw();
      const size_t facets = chart.device.All(Shape::kPolygon).size();
      if (!every_side) {
        every_side = facets;
        EXPECT_GT(facets, 5000u) << sides;
      } else {
        EXPECT_LT(facets * 20, *every_side) << sides;
      }
    }
  }
}

TEST(PieGrid, TakesTheFewestRowsThatGiveTheLargestPies) {
  // One column would give pies of 900 and three columns pies of 1000; two columns by three rows
  // give 1500. Cell 1 ends the top row, as y grows upwards, and cell 4, alone in the last row, is
  // centred: (3000 - 1500) / 2 = 750.
  const PzPieGrid five({{}, {3000, 4500}}, 5, 0, 0);
  EXPECT_EQ(five.GetCell(1), (PzFRect{{1500, 3000}, {3000, 4500}}));
  EXPECT_EQ(five.GetCell(4), (PzFRect{{750, 0}, {2250, 1500}}));
  // With a gap of 100, one row and two rows both give pies of 1000, and the single row wins. Its
  // cells keep the full height of 2100.
  EXPECT_EQ(PzPieGrid({{}, {2100, 2100}}, 2, 100, 0).GetCell(1),
            (PzFRect{{1100, 0}, {2100, 2100}}));
  // The last argument equals the whole height of 300, so nothing is left for a pie.
  EXPECT_FALSE(PzPieGrid({{}, {2100, 300}}, 2, 100, 300).HasRoom());
}

}  // namespace
}  // namespace pz::test
