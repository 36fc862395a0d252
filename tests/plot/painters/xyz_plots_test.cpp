/*
 * Builds small charts over three fixed scales, lays them out or draws them on a recording device,
 * and checks axis lengths, point handles and drawn lines. XyzChart sets the scales in its
 * constructor, so that the expected numbers follow from them. A test changes settings after that
 * and then calls Layout or Draw, because the geometry, boxes and recorded shapes it reads come
 * from that call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/plot/plot_chart.h"

namespace pz::test {
namespace {

class XyzChart : public PlotChart {
 public:
  explicit XyzChart(ChartType type, const std::vector<TableSource::Point>& points = {{1, 2, 3}})
      : PlotChart(points, type) {
    SetManualScale(AxisId::kX, 0, 10);
    SetManualScale(AxisId::kY, 0, 5);
    SetManualScale(AxisId::kZ, 0, 20);
  }

  float Length(AxisId id) { return Axis(id).Geometry().length; }
};

TEST(Scatter3d, ShapesItsBoxByTheRangesOrByTheRatios) {
  // Uniform axes take their lengths from the scales: 10 / 5 = 2 and 20 / 5 = 4. Otherwise the
  // width and depth ratios apply, which are set in both cases.
  for (const auto& [uniform, x, z] : {std::tuple{true, 2.0, 4.0}, {false, 1.5, 0.75}}) {
    XyzChart chart(ChartType::kScatter3d);
    chart.plot->Settings().uniform_axes = {static_cast<int16_t>(uniform)};
    chart.plot->Settings().width_ratio = 1.5;
    chart.plot->Settings().depth_ratio = 0.75;
    chart.Layout();
    EXPECT_NEAR(chart.Length(AxisId::kX) / chart.Length(AxisId::kY), x, 0.01);
    EXPECT_NEAR(chart.Length(AxisId::kZ) / chart.Length(AxisId::kY), z, 0.01);
  }
}

TEST(Scatter3d, ShowsTheCompletePointsWithinAllThreeAxes) {
  // Points 0 and 6 lie exactly on the upper and lower ends, which count as within. The points
  // between them fail in one way each: beyond X, below Y, beyond Z, a missing value, and NaN.
  XyzChart chart(
      ChartType::kScatter3d,
      {{10, 5, 20}, {10.1, 1, 1}, {1, -0.1, 1}, {1, 1, 21}, {1, {}, 1}, {NAN, 1, 1}, {0, 0, 0}});
  chart.Draw();
  EXPECT_EQ(chart.Handles(0).size(), 2u);
  for (const int point : {0, 6}) {
    const std::vector<PzFPoint> handles = chart.Handles(0, point);
    ASSERT_EQ(handles.size(), 1u);
    // The answer for the last point is 6, its index in the data, and not its place among the two
    // points shown.
    EXPECT_EQ(chart.Painter().HitTestSeriesElements(chart.surface, chart, chart.Series(0),
                                                    ToIPoint(handles[0]), 3),
              point);
  }
}

TEST(Scatter3d, SurvivesScalesWithoutExtent) {
  for (const ChartType type : {ChartType::kScatter3d, ChartType::kXyz}) {
    XyzChart chart(type, {{1, 1, 1}});
    chart.plot->Settings().uniform_axes = {1};
    // A scale from 1 to 1 has no extent, so lengths taken as ratios of extents would come to 0 /
    // 0.
    for (const AxisId id : kAxisIds) chart.SetManualScale(id, 1, 1);
    chart.Draw();
    EXPECT_TRUE(chart.DrewOnlyFinitePoints());
  }
}

TEST(Xyz, CrossesItsAxesAtTheirIntersectionsOrTheNearestEnd) {
  XyzChart chart(ChartType::kXyz);
  for (const AxisId id : kAxisIds) chart.Axis(id).Settings().manual_intersection = true;
  chart.Axis(AxisId::kX).Settings().intersection_value = 4;
  chart.Axis(AxisId::kY).Settings().intersection_value = 99;
  chart.Axis(AxisId::kZ).Settings().intersection_value = -99;
  chart.Draw();
  const PzPlotBoxes& boxes = chart.Painter().Boxes();
  // 4 lies on the X scale and is used as it is; 99 is cut to Y's upper end, 5, and -99 to Z's
  // lower end, 0.
  for (const auto& [id, value] : {std::pair{AxisId::kX, 4}, {AxisId::kY, 5}, {AxisId::kZ, 0}}) {
    const PzAxis& axis = chart.Axis(id);
    EXPECT_NEAR(CoordinateOf(boxes.crossing, axis.Geometry().orientation),
                axis.ValueToCoordinate(value), 1);
  }
  EXPECT_EQ(boxes.outer.Size(), boxes.plot.Size());
}

// The lines that leave the point where the axes cross, as the device shows them.
int CountLinesFromCrossing(XyzChart& chart) {
  const PzFPoint crossing = chart.surface.ProjectPoint(chart.Axis(AxisId::kY).Geometry().origin);
  const auto near = [&](PzFPoint point, float distance) {
    return std::abs(point.x - crossing.x) < distance && std::abs(point.y - crossing.y) < distance;
  };
  int count = 0;
  for (const Shape shape : {Shape::kLine, Shape::kPolyline}) {
    for (const Drawn& call : chart.device.All(shape)) {
      // The far end must be 500 or more away in x or y. That leaves out short strokes, and an axis
      // seen end on, whose two ends project to nearly one point.
      if (call.points.size() >= 2 && near(call.points.front(), 2) &&
          !near(call.points.back(), 500)) {
        ++count;
      }
    }
  }
  return count;
}

TEST(Xyz, ShowsEachAxisThatTheViewDoesNotSeeEndOn) {
  const std::pair<Projection, int> kCases[] = {{Projection::kPerspective, 3},
                                               {Projection::kParallel, 3},
                                               {Projection::kOblique, 3},
                                               {Projection::kFront, 2},
                                               {Projection::kTop, 2}};
  for (const auto& [projection, axes] : kCases) {
    for (const float rotation : {30, 120, 210, 300}) {
      XyzChart chart(ChartType::kXyz, {{1, 2, 3}, {9, 4, 15}});
      chart.plot->Settings().projection = projection;
      chart.SetRotation(rotation);
      chart.plot->View().elevation = 20;
      chart.Draw();
      EXPECT_EQ(CountLinesFromCrossing(chart), axes) << int(projection) << " " << rotation;
    }
  }
}

}  // namespace
}  // namespace pz::test
