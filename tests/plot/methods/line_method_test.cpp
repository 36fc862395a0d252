/*
 * Checks how line, area, step, XY, polar, radar and bubble series turn a table into shapes,
 * labels, handles and hits. LineChart makes the pens thin, so that lines arrive at the recording
 * device as polylines, and turns recorded points back into axis values. The tests tell series
 * apart by the colour of pen or brush, so those must differ within a chart. Round plots are
 * measured in radii of their disc instead, and the last test runs many types over extreme data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <span>

#include "graphics/pick/surface3d_pick.h"
#include "plot/elements/pixel_thinning.h"
#include "support/plot/plot_chart.h"

namespace pz::test {
namespace {

using Table = std::vector<TableSource::Point>;
using Points = std::vector<PzFPoint>;
constexpr PzHostFlag kOn{PzHostFlag::kTrue};

// Its lines are thin enough to reach the device as lines.
class LineChart : public PlotChart {
 public:
  LineChart(const Table& points, ChartType type) : PlotChart(points, type) {
    for (PzSeries& each : series) each.Settings().line_pen.width = 0;
  }

  // Device points as X and Y values, to two decimals.
  Points Data(const Points& device_points) {
    Points data;
    for (const PzFPoint point : device_points) {
      // Rounded in float, a hundredth comes out equal to the same number written as a literal,
      // which lets the tests compare whole lists with EXPECT_EQ.
      const auto at = [&](AxisId id) { return std::round(float(ValueAt(point, id)) * 100) / 100; };
      data.push_back({at(AxisId::kX), at(AxisId::kY)});
    }
    return data;
  }

  // What has been drawn with a pen of the colour.
  Points Stroked(PzColor color) {
    Points points;
    // The points of separate calls follow each other in one list, so a break in a line leaves no
    // mark of its own in the result.
    for (const Drawn& call : device.All(Shape::kPolyline)) {
      if (call.pen.color.DiffersRgb(color)) continue;
      points.insert(points.end(), call.points.begin(), call.points.end());
    }
    return points;
  }
  Points Stroked(int column) { return Stroked(Series(column).Settings().line_pen.color); }

  // Turns the guide lines on, in a colour of their own.
  PzColor Guide(int column) {
    Series(column).Settings().guide_lines = {.x = kOn, .pen = PzPen(PzColor{1, 2, 3})};
    return {1, 2, 3};
  }

  // The series that a click finds, and its point.
  std::pair<int, int> Click(PzFPoint where) {
    hit_point = ToIPoint(where);
    std::vector<FakeSelection*> selections;
    for (PzSeries& each : series) {
      // Each series gets a selection of all its points, through which the pick reports back. The
      // last hit is cleared so that one from an earlier click is not taken for a new one.
      selections.push_back(static_cast<FakeSelection*>(each.SetHitSelection({}, kAllPoints)));
      selections.back()->last_hit.reset();
    }
    PzDs3dPick pick(device.text_driver, device);
    // The pick takes over the view of the surface, so the chart must have been drawn before: the
    // place clicked is in the coordinates of that drawing.
    pick.ShareViewOf(surface);
    pick.BeginPick(2, PzFRect{where, where}.Inflated({6, 6}));
    // Drawing the plot into the pick instead of the surface is what does the search; the
    // selections are read once it has ended.
    plot->Draw(pick, *this);
    pick.EndPick();
    for (const FakeSelection* selection : selections) {
      if (selection->last_hit) return {selection->part.index, selection->last_hit->index};
    }
    // No series was hit. Neither number can be a real column or point.
    return {-1, -1};
  }
};

TEST(Lines, BreakAtEmptyCellsAndRunAlongTheEndsOfTheAxis) {
  LineChart chart({{5}, {15}, {-5}, {{}}, {NAN}, {2}, {3}}, ChartType::kLine2d);
  chart.SetManualScale(AxisId::kY, 0, 10);
  chart.LabelPoints(LabelLocation::kAbove);
  chart.Draw();
  // The line leaves the plot and runs along its edge. From 5 to 15 it crosses 10 at x = 0.5. From
  // 15 to -5 it falls by 20, so it crosses 10 at 1.25 and 0 at 1.75. The empty cell and NAN take
  // up x = 3 and 4, and the line goes on at 5.
  EXPECT_EQ(chart.Data(chart.Stroked(0)),
            (Points{{0, 5}, {.5, 10}, {1, 10}, {1.25, 10}, {1.75, 0}, {2, 0}, {5, 2}, {6, 3}}));
  const std::vector<std::string> texts = chart.device.Texts();
  // The labels come last among the texts, after those of the axes. They show the values of the
  // data, even where the point itself was moved to the end of the axis.
  EXPECT_EQ(std::vector(texts.end() - 5, texts.end()),
            (std::vector<std::string>{"5", "15", "-5", "2", "3"}));
}

TEST(Lines, StackByTheRulesOfTheirKind) {
  const std::pair<ChartType, float> kCases[] = {
      {ChartType::kLine2d, -1}, {ChartType::kArea2d, -1}, {ChartType::kStep2d, 5}};
  for (const auto& [type, top] : kCases) {
    LineChart chart({{2, -3}}, type);
    chart.Stack();
    const PzColor guide = chart.Guide(1);
    chart.Draw();
    // The guide line of the upper series runs from the top of the lower one to its own. Lines and
    // areas add the signed values, 2 - 3 = -1, while steps add their sizes, 2 + 3 = 5.
    EXPECT_EQ(chart.Data(chart.Stroked(guide)), (Points{{0, 2}, {0, top}}));
  }
}

TEST(Lines, DrawTheirStatisticsOnceAndInsideThePlot) {
  for (const ChartType type : {ChartType::kLine2d, ChartType::kXy}) {
    LineChart chart(type == ChartType::kXy ? Table{{0, 1}, {1, 2}, {2, 3}} : Table{{1}, {2}, {3}},
                    type);
    chart.SetManualScale(AxisId::kY, 0, 2.5);
    chart.Series(0).Settings().stat_lines.shown = 31;
    // The statistics use the colour of the series, so its own line is switched off to leave them
    // alone in the list.
    chart.Series(0).Settings().show_lines = {};
    chart.Draw();
    const Points ends = chart.Data(chart.Stroked(0));
    // The maximum and the upper deviation lie above the plot.
    ASSERT_EQ(ends.size(), 8u);
    // The minimum is 1, the mean 2 and the lower deviation 2 - 1 = 1; the sample deviation of 1,
    // 2, 3 is 1.
    EXPECT_EQ((std::vector{ends[0].y, ends[2].y, ends[4].y}), (std::vector<float>{1, 2, 1}));
    // The trend through the points is y = x + 1, which meets the upper end of the axis, 2.5, at x
    // = 1.5 and is cut there.
    EXPECT_EQ(ends[7], (PzFPoint{1.5, 2.5}));
  }
}

TEST(Lines, AskTheLegendForRoomForTheirDashesAndMarker) {
  LineChart chart({{1}}, ChartType::kLine2d);
  PzSeries& series = chart.Series(0);
  series.Settings().line_pen = {PenStyle::kDash, kBlack, 500};
  EXPECT_EQ(series.GetMethod()->LegendEntry(chart.surface, series).swatch, (PzFPoint{700, 100}));
  series.Settings().line_pen.width = 20;
  PzMarker marker;
  marker.size = 240;
  marker.shown = kOn;
  series.SetPointMarker(kAllPoints, marker);
  // The same series is asked again after its pen and marker changed, so the entry has to follow
  // the current settings and not the first answer.
  EXPECT_EQ(series.GetMethod()->LegendEntry(chart.surface, series).swatch, (PzFPoint{400, 200}));
}

TEST(Areas, StandOnTheLevelNearestToZeroOrOnTheSeriesBelow) {
  const struct {
    double minimum, maximum;
    float base;
  } kCases[] = {{-10, 50, 0}, {20, 50, 20}};
  for (const auto& [minimum, maximum, base] : kCases) {
    LineChart chart({{30, 5}, {40, {}}}, ChartType::kArea2d);
    chart.SetManualScale(AxisId::kY, minimum, maximum);
    chart.Stack();
    chart.Draw();
    // An area is outlined along its top and then back along its base. The base is 0 where the axis
    // includes it, and 20 where the axis starts there.
    EXPECT_EQ(chart.Data(chart.Filled(Shape::kPolygon, 0).at(0).points),
              (Points{{0, 30}, {1, 40}, {1, base}, {0, base}}));
    // The empty cell adds nothing to the 40 below it, so top and base meet at {1, 40}. That point
    // appears once, which leaves three corners.
    EXPECT_EQ(chart.Data(chart.Filled(Shape::kPolygon, 1).at(0).points),
              (Points{{0, 35}, {1, 40}, {0, 30}}));
  }
}

TEST(Areas, LeaveOutAPointWithoutADate) {
  for (const bool text : {false, true}) {  // A text is no date.
    LineChart chart({{35000, 1}, {{}, 9}, {35002, 2}}, ChartType::kHiLo);
    if (text) chart.SetText(1, 0, "n/a");
    chart.Series(0).SetSeriesType(SeriesType::kDates);
    chart.Series(1).SetSeriesType(SeriesType::kArea2d);
    // The kinds of the series have changed, so the order is worked out again before drawing.
    chart.Reorder();
    chart.Draw();
    for (const PzFPoint corner : chart.Data(chart.Filled(Shape::kPolygon, 1).at(0).points)) {
      // The middle row holds the only 9. A corner at that height, or one left of the first date,
      // would show that the row was drawn after all.
      EXPECT_TRUE(corner.x >= 35000 && corner.y < 9) << corner << text;
    }
  }
}

TEST(Steps, MergeWhereTheyTouch) {
  LineChart chart({{1, 1}, {1, 2}, {5, 1}}, ChartType::kStep2d);
  chart.Stack();
  chart.Draw();
  // The lower series reaches 1, 1 and 5, so the upper steps span 1 to 2, 1 to 3 and 5 to 6. The
  // first two share part of an edge and become one outline of seven corners. The third does not
  // touch them and gets four corners of its own.
  EXPECT_EQ(chart.Data(chart.Filled(Shape::kPolygon, 1).at(0).points), (Points{{-.5, 2},
                                                                               {.5, 2},
                                                                               {.5, 3},
                                                                               {1.5, 3},
                                                                               {1.5, 1},
                                                                               {.5, 1},
                                                                               {-.5, 1},  //
                                                                               {1.5, 6},
                                                                               {2.5, 6},
                                                                               {2.5, 5},
                                                                               {1.5, 5}}));
}

TEST(SolidLines, KeepTheirPointsInEveryQuadrant) {
  for (const ChartType type : {ChartType::kLine3d, ChartType::kArea3d, ChartType::kStep3d}) {
    for (const float rotation : {30, 120, 180, 210, 300}) {
      LineChart chart({{1, 1}, {1, 2}, {1, 40}}, type);
      chart.Stack();
      chart.SetRotation(rotation);
      chart.Draw();
      const PzFPoint peak = chart.Handles(1, 2).at(0);
      // Device y grows downwards. The stacked peak is at 41 and the first point at 2, so the peak
      // must stand far higher from whichever side the chart is seen.
      EXPECT_LT(peak.y, chart.Handles(1, 0).at(0).y - 1000) << rotation;
      EXPECT_EQ(chart.Painter().HitTestSeriesElements(chart.surface, chart, chart.Series(1),
                                                      ToIPoint(peak), 3),
                2);
    }
  }
}

TEST(SolidLines, AreDrawnOnceAsAStackWhateverStandsOnTop) {
  LineChart chart({{1, 1, 1}, {2, 2, 2}}, ChartType::kCombination3d);
  chart.Series(0).SetSeriesType(SeriesType::kArea3d);
  chart.Series(1).SetSeriesType(SeriesType::kArea3d);
  chart.Stack();
  chart.SetRotation(120);
  const auto facets = [&] {
    chart.Draw();
    return std::ranges::count_if(chart.device.All(Shape::kPolygon), [](const Drawn& facet) {
      // Red without green singles out the lowest area, so the count ignores the areas and lines
      // above it.
      return facet.brush.foreground.red > 0 && facet.brush.foreground.green == 0;
    });
  };
  EXPECT_EQ(facets(), 3);  // The top, an end and the front of the lowest area.
  // Hiding the upper series must not add facets to the lowest one, nor lose the stack that draws
  // it.
  chart.Series(2).Settings().hidden = chart.Series(1).Settings().hidden = kOn;
  EXPECT_EQ(facets(), 3);
}

TEST(Lines, GiveAClickTheirSeriesAndTheNearestPoint) {
  for (const ChartType type : {ChartType::kArea2d, ChartType::kArea3d, ChartType::kStep3d}) {
    for (const float rotation : {110, 290}) {
      LineChart chart({{5, 5}, {5, 5}, {5, 5}, {5, 5}}, type);
      chart.Stack();
      chart.SetRotation(rotation);
      chart.Draw();
      for (const int column : {0, 1}) {
        // The handle lies on the top of the shape. Going 200 units down moves the click into the
        // body, where it still has to find point 2 of the right series.
        EXPECT_EQ(chart.Click(chart.Handles(column, 2).at(0) + PzFPoint{0, 200}),
                  std::pair(column, 2));
      }
    }
  }
}

TEST(XYLines, BreakAtEitherEmptyCellAndKeepTheAxesUniform) {
  LineChart chart({{0, 0}, {20, 2}, {{}, 500}, {60, 6}, {100, 20}}, ChartType::kXy);
  chart.Draw();
  const Points line = chart.Stroked(0);
  EXPECT_EQ(chart.Data(line), (Points{{0, 0}, {20, 2}, {60, 6}, {100, 20}}));
  // A unit has the same length on both axes, so 100 units across and 20 up are in the ratio 5 on
  // the device. The row without an x is left out, and its 500 does not stretch the y axis.
  EXPECT_NEAR((line[3].x - line[0].x) / (line[0].y - line[3].y), 5, 0.01);
}

// However the smoothing lays its curve, the handle of a point stays nearest to that point.
TEST(XYLines, KeepEachHandleWithItsPointWhenSmoothed) {
  const Table kTable{{0, 0}, {10, 5}, {20, 0}, {30, 5}, {40, 0}};
  for (const Smoothing smoothing : {Smoothing::kQuadratic, Smoothing::kCubic}) {
    for (const int factor : {1, 2, 8}) {
      LineChart chart(kTable, ChartType::kXy);
      chart.Series(0).Settings().smoothing = smoothing;
      chart.Series(0).Settings().smoothing_factor = static_cast<int16_t>(factor);
      chart.Draw();
      for (int point = 0; point < std::ssize(kTable); ++point) {
        const Points handles = chart.Data(chart.Handles(0, point));
        ASSERT_EQ(handles.size(), 1u) << point;
        // Finds the index of the point whose x, ten times that index, is closest to the handle.
        // The smoothed curve has many more vertices than the table has rows, so a handle placed by
        // the wrong index would land near another point.
        const auto nearest = std::ranges::min(std::views::iota(0, 5), {}, [&](int other) {
          return std::abs(handles[0].x - 10.f * static_cast<float>(other));
        });
        EXPECT_EQ(nearest, point) << int(smoothing) << " " << factor;
      }
    }
  }
}

// How far `point` lies from the segment between `from` and `to`.
float Distance(PzFPoint point, PzFPoint from, PzFPoint to) {
  const PzFPoint along = to - from, off = point - from;
  const float length = along.x * along.x + along.y * along.y;
  // The share of the way along the segment, kept between 0 and 1 so that the distance is taken to
  // an end when the point lies past it. From {3, 4} to the segment {0, 0} to {0, 2} the share is 8
  // / 4, cut to 1, which gives a distance to {0, 2}. The length is squared here. A segment of no
  // length uses its start, which avoids dividing by zero.
  const float t =
      length > 0 ? std::clamp((off.x * along.x + off.y * along.y) / length, 0.f, 1.f) : 0;
  return std::hypot(off.x - t * along.x, off.y - t * along.y);
}

// Many points to a pixel, and a curve that overshoots them between two of them: a device gets the
// vertices that its pixels tell apart, the ends and each extreme among them, and a metafile, which
// has no pixels, every vertex that the smoothing made.
TEST(SmoothedLines, DrawTheVerticesThatThePixelsTellApart) {
  Table noise;
  // Jumps up and down between 0 and 10 but is the same on each run: 0, 4, 8, 1, 5, 9, 2.
  for (int point = 0; point < 60; ++point) noise.push_back({double(point * 37 % 11)});
  constexpr float kCoarse = 1.f / 200;  // Two points to a pixel column.
  // The tolerance is in pixels and the points are in device units, so it is divided by the pixels
  // in a unit: one pixel is 200 units. The 0.01 allows for rounding.
  const float kNear = (kThinningTolerance + 0.01f) / kCoarse;
  // A radar line is a closed outline.
  const std::pair<ChartType, Shape> kLines[] = {{ChartType::kLine2d, Shape::kPolyline},
                                                {ChartType::kXy, Shape::kPolyline},
                                                {ChartType::kPolar, Shape::kPolyline},
                                                {ChartType::kRadar, Shape::kPolygon}};
  for (const auto& [type, shape] : kLines) {
    // Lines and radar lines take x from the position in the table and need one column. The other
    // two need pairs, so the position is written out as the first value.
    const bool by_index = type == ChartType::kLine2d || type == ChartType::kRadar;
    const Table table = by_index ? noise : [&] {
      Table pairs;
      for (int point = 0; point < std::ssize(noise); ++point) {
        pairs.push_back({double(point), noise[point][0]});
      }
      return pairs;
    }();
    for (const Smoothing smoothing : {Smoothing::kQuadratic, Smoothing::kCubic}) {
      const auto draw = [&](std::optional<float> pixels_per_unit) {
        LineChart chart(table, type);
        chart.Series(0).Settings().smoothing = smoothing;
        chart.Series(0).Settings().smoothing_factor = 50;
        chart.device.pixels_per_unit = pixels_per_unit;
        chart.Draw();
        Points points;
        for (const Drawn& call : chart.device.All(shape)) {
          // Other parts of the plot may use the same shape, so the colour of the series decides.
          if (call.pen.color.DiffersRgb(chart.Series(0).Settings().line_pen.color)) continue;
          points.insert(points.end(), call.points.begin(), call.points.end());
        }
        return points;
      };
      const Points every = draw(std::nullopt);
      ASSERT_GT(every.size(), table.size() * 10);
      const Points drawn = draw(kCoarse);
      EXPECT_LT(drawn.size() * 4, every.size()) << int(type);
      ASSERT_FALSE(drawn.empty());
      EXPECT_EQ(drawn.front(), every.front());
      EXPECT_EQ(drawn.back(), every.back());
      // The drawn vertices are some of all, in their order; the others lie near the line.
      size_t next = 1;
      // Walks through all vertices beside the drawn ones. `next` is the end of the drawn segment
      // that the current vertex must lie near, and it moves on when that end is reached. The first
      // vertex is skipped, having been matched above. If a drawn vertex is not among all of them,
      // or comes out of order, `next` stops short of the size.
      for (const PzFPoint vertex : std::span(every).subspan(1)) {
        ASSERT_LT(next, drawn.size());
        EXPECT_LE(Distance(vertex, drawn[next - 1], drawn[next]), kNear) << vertex;
        if (vertex == drawn[next]) ++next;
      }
      EXPECT_EQ(next, drawn.size()) << int(type);
    }
  }
}

// The points of a round plot, in radii of its disc, with y up.
Points InDisc(LineChart& chart, const Points& device_points) {
  // Takes the first ellipse drawn as the disc of the plot, so the chart must be drawn before this
  // is called.
  const PzFRect disc = chart.device.All(Shape::kEllipse).at(0).Bounds().Normalized();
  Points points;
  for (const PzFPoint point : device_points) {
    // Two over the width turns an offset into radii, and the further factor of 100 is for rounding
    // to hundredths. On a disc 1000 units wide, a point 250 to the right comes out as 0.5.
    const PzFPoint in_radii = (point - disc.Center()) * (200 / disc.Width());
    points.push_back({std::round(in_radii.x) / 100, std::round(-in_radii.y) / 100});
  }
  return points;
}

TEST(PolarLines, TurnClockwiseFromTheTopInThePlotsUnit) {
  LineChart chart({{0, 10}, {100, 5}, {200, -5}}, ChartType::kPolar);
  chart.plot->Settings().angle_unit = AngleUnit::kGrads;
  chart.SetManualScale(AxisId::kY, 0, 10);
  chart.Draw();
  // A full turn is 400 grads, so 100 points right and 200 down. The -5 is half a radius backwards
  // from there, which puts the point above the centre.
  EXPECT_EQ(InDisc(chart, chart.Stroked(0)), (Points{{0, 1}, {.5, 0}, {0, .5}}));
}

TEST(RadarLines, OpenAtAnEmptyCellWhereAreasGoToTheCentre) {
  LineChart chart({{5}, {{}}, {7}, {9}}, ChartType::kRadar);
  chart.SetManualScale(AxisId::kY, 0, 10);
  chart.Draw();
  // The four points stand at the top, right, bottom and left. The line starts after the gap on the
  // right and runs through the end of the table back to the first point, so it stays open at the
  // empty cell.
  EXPECT_EQ(InDisc(chart, chart.Stroked(0)), (Points{{0, -.7}, {-.9, 0}, {0, .5}}));
  EXPECT_EQ(InDisc(chart, chart.Handles(0, 2)), (Points{{0, -.7}}));

  chart.SetSeriesType(SeriesType::kRadarArea);
  chart.Draw();
  // As an area the outline stays closed, with the centre {0, 0} in place of the empty cell.
  EXPECT_EQ(InDisc(chart, chart.Filled(Shape::kPolygon, 0).at(0).points),
            (Points{{0, .5}, {0, 0}, {0, -.7}, {-.9, 0}}));
}

TEST(Bubbles, ShareOneLargestSizeAndLieLargestFirstInsideThePlot) {
  for (const auto& [style, share] :
       {std::pair{PieWeightStyle::kArea, .5}, {PieWeightStyle::kDiameter, .25}}) {
    LineChart chart({{0, 0, 1, 10, 10, -4}, {5, 5, {}, 5, NAN, 9}}, ChartType::kBubble);
    chart.plot->Settings().weight_style = style;
    chart.Draw();
    const std::vector<Drawn> bubbles = chart.device.All(Shape::kEllipse);
    // Three columns make a series: x, y and size. The bubble without a size and the one whose y is
    // NAN are not drawn, and the size 9 of the latter does not count as the largest.
    ASSERT_EQ(bubbles.size(), 2u);
    const PzFRect largest = bubbles[0].Bounds();
    EXPECT_NEAR(largest.Width() / 2, chart.Axis(AxisId::kY).Geometry().length / 10, 1);
    // Sizes count without their sign, so 1 is compared with 4. By area the diameters are as the
    // square roots, 1 to 2, and by diameter they are 1 to 4.
    EXPECT_NEAR(bubbles[1].Bounds().Width() / largest.Width(), share, 0.01);
    EXPECT_LE(chart.ValueAt(largest.max, AxisId::kX), chart.Axis(AxisId::kX).GetRange().maximum);
    // The second series starts at column 3.
    EXPECT_EQ(chart.Handles(3, 0).size(), 4u);
  }
}

TEST(Lines, DrawOnlyFinitePointsWhateverTheData) {
  using enum ChartType;
  // One point, no values, equal values that leave an axis without extent, and values near the
  // limits of a double: from -1e308 to 1e308 the difference alone overflows to infinity.
  const Table kTables[] = {
      {{0, 0, 0}},
      {{{}, {}, {}}, {{}, {}, {}}},
      {{7, 7, 7}, {7, 7, 7}, {7, 7, 7}},
      {{1e308, 1e308, -1e308}, {NAN, HUGE_VAL, 1}, {-1e308, 5e-324, 1e308}, {1, 2, 3}, {3, 1, 2}},
  };
  for (const ChartType type :
       {kLine2d, kArea2d, kStep2d, kLine3d, kArea3d, kStep3d, kXy, kPolar, kRadar, kBubble}) {
    // The table is the variant divided by 3, and the remainder picks both scale type and
    // smoothing. Variant 7 is the third table with value 1 for each, so scale and smoothing change
    // together and are not crossed.
    for (int variant = 0; variant < 3 * std::ssize(kTables); ++variant) {
      PlotChart chart(kTables[variant / 3], type);
      chart.Axis(AxisId::kY).Settings().value_scale_type = ValueScaleType(variant % 3);
      for (PzSeries& each : chart.series) {
        each.Settings().smoothing = Smoothing(variant % 3);
        each.Settings().stat_lines.shown = 31;
        each.Settings().guide_lines.x = kOn;
        each.Settings().label_location = LabelLocation::kCentre;
      }
      chart.LabelPoints(LabelLocation::kAbove);
      chart.Stack();
      chart.Draw();
      EXPECT_TRUE(chart.DrewOnlyFinitePoints()) << int(type) << " " << variant;
    }
  }
}

}  // namespace
}  // namespace pz::test
