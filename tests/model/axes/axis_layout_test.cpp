// Lays axes out and draws them in a flat view, in the fixed font: a character is 120 by 264 twips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>

#include "foundation/values/date_time.h"
#include "graphics/solid/surface3d.h"
#include "model/axes/angle_axis.h"
#include "model/axes/axis.h"
#include "model/axes/axis_scene.h"
#include "model/axes/category_axis.h"
#include "model/axes/date_axis.h"
#include "model/axes/radius_axis.h"
#include "support/graphics/recording_surface.h"
#include "support/model/table_source.h"

namespace pz::test {
namespace {

using Texts = std::vector<std::string>;
using Floats = std::vector<float>;

// An edge of a box at the origin, which records the room that is asked of it.
struct Edge final : PzAxisPlacement {
  PzAxisDirections GetDirections() const override { return directions; }
  PzFPoint3 GetOrigin() const override { return {}; }
  float GetOffset() const override { return 0; }
  float GetLength() const override { return length; }
  float GetAcrossExtent() const override { return 2000; }
  PzAxisFrame GetLineFrame() const override { return line_frame; }
  PzAxisFrame GetGridFrame() const override { return {{}, Face::kFront}; }
  bool GrowStart(float room) override { return Grow(start, room); }
  bool GrowEnd(float room) override { return Grow(end, room); }
  bool GrowAcross(float room) override { return Grow(across, room); }
  void ClearEnd() override { end = 0; }
  // Keeps the largest room asked for and tells whether this request raised it. With 132 on record,
  // asking for 520 stores 520 and returns true; asking for 520 again returns false. A NaN compares
  // false both times, so it changes nothing and returns false.
  static bool Grow(float& side, float room) {
    return room > std::exchange(side, std::max(side, room));
  }

  PzAxisDirections directions;
  PzAxisFrame line_frame{{}, Face::kFront};
  // The tests' expected positions are fractions of this length unless they set another one.
  float length = 6000;
  float start = 0, end = 0, across = 0;
};

// Records what the axes hand over in AddToScene. An axis arrives either whole, which is just
// counted, or as separate lines, labels and titles. The value and pose of each label are kept so
// that a test can pass them back to DrawLabelPart.
struct Scene final : PzAxisScene {
  void AddAxis(PzAxis&) override { ++whole_axes; }
  void AddAxisLine(PzAxis&, const PzFBox3& ends, float) override { lines.push_back(ends); }
  void AddAxisLabel(PzAxis&, int, PzRef<PzValue> value, const PzTextPose& pose, float) override {
    labels.emplace_back(value, pose);
  }
  void AddAxisTitle(PzAxis&, const PzTextPose&) override { ++titles; }

  int whole_axes = 0;
  int titles = 0;
  std::vector<PzFBox3> lines;
  std::vector<std::pair<PzRef<PzValue>, PzTextPose>> labels;
};

// Holds a horizontal and a vertical axis with an edge for each. A test changes settings, gives an
// axis its painter and values with Install, runs LayOut, and then calls Draw or DrawGrid and
// inspects the recorded calls through Lines, CountLines and CentreOf. Settings outlast Install, so
// a test can install another painter on an axis it has already set up.
class AxisLayout : public testing::Test {
 protected:
  AxisLayout() {
    surface_.GetViewXform().projection = Projection::kFront;
    surface_.SetDeviceMapping({}, {}, {1440, 1440}, /*recompute=*/true);
    surface_.Set3dMode(/*reset=*/true);
    x_.Attach(AxisId::kX, {});
    y_.Attach(AxisId::kY, {});
    x_.SetToDefaults();
    y_.SetToDefaults();
    // The bottom edge keeps the default directions. The tests of round plots reset this one to the
    // same defaults.
    left_.directions = {Dimension::kY, Dimension::kX, Dimension::kZ};
  }

  template <class Painter, class... Args>
  static void Install(PzAxis& axis, std::initializer_list<double> values, Args... args) {
    // Dates need an interval of their own kind in place of the one created for the axis.
    PzRef<PzScaleInterval> interval = PzCreateScaleInterval(axis);
    if (std::is_same_v<Painter, PzDateAxis>) interval = MakeRef<PzDateInterval>();
    axis.SetPainter(MakeAxisPainter<Painter>(interval, args...));
    // Clears the range that an earlier Install in the same test gathered; without this, its values
    // would widen the new one. An empty list leaves the range to a manual scale or to the
    // categories.
    axis.ResetAutoScale();
    for (const double value : values) axis.IncludeValue(value);
    axis.IncludeZero();
  }

  static void ScaleManually(PzAxis& axis, const PzAxisSettings::Scale& scale) {
    axis.Settings().manual_scale = true;
    axis.Settings().scale = scale;
  }

  void SetCategories(const std::vector<TableSource::Level>& levels) {
    // Makes one point for each label of the first level, so that level must be present. Outer
    // levels have the same length and use an empty string where the previous name goes on.
    source_ = TableSource(std::vector(levels.front().size(), TableSource::Point{1}));
    source_.SetLabels(LabelKind::kPoint, levels);
  }

  void LayOut(int groups = -1, int series = -1) {
    const PzAxisContext context{scene_, source_, Projection::kFront, {}, groups, series};
    x_.ApplyPlacement(surface_, context, bottom_);
    y_.ApplyPlacement(surface_, context, left_);
    int passes = 0;
    // The single bar makes both axes lay out their labels in each pass; a short-circuiting
    // operator would skip the second whenever the first asks for another pass. The loop ends once
    // neither does. The limit catches axes that keep changing each other's layout: the fifth pass
    // at the latest must return false for both.
    while (x_.LayoutLabels(surface_, bottom_, true) | y_.LayoutLabels(surface_, left_, true)) {
      ASSERT_LT(++passes, 5);
    }
    // Positions are fixed after the loop, when the room at the edges no longer changes.
    x_.PlaceAndScale(surface_, bottom_);
    y_.PlaceAndScale(surface_, left_);
    x_.AddToScene(surface_);
    y_.AddToScene(surface_);
  }

  Texts Draw(PzAxis& axis) {
    // Dropping the earlier calls makes the result, and later questions to Lines or CentreOf,
    // concern this drawing alone.
    target_.drawn.clear();
    axis.Draw(surface_);
    return target_.Texts();
  }
  void DrawGrid(const PzAxis& axis) {
    target_.drawn.clear();
    axis.DrawGrid(surface_);
  }

  // What has been drawn, to the nearest twip and with y up again.
  static PzIPoint InPlot(PzFPoint point) { return {RoundToInt(point.x), -RoundToInt(point.y)}; }
  std::vector<PzIRect> Lines() const {
    std::vector<PzIRect> lines;
    for (const Drawn& call : target_.drawn) {
      if (call.shape != Shape::kLine && call.shape != Shape::kPolyline) continue;
      // Keeps the first and last point of a call, put in order, so the direction of drawing does
      // not matter. A polyline with more points is reduced to the box between its ends.
      lines.push_back(PzIRect{InPlot(call.points.front()), InPlot(call.points.back())}.Normalize());
    }
    return lines;
  }
  int CountLines(const PzIRect& line) const {
    return static_cast<int>(std::ranges::count(Lines(), line));
  }
  // The middle of a level text.
  PzIPoint CentreOf(const std::string& text) const {
    const auto call = std::ranges::find(target_.drawn, text, &Drawn::text);
    // A text that was not drawn gives a point that no test expects, so the comparison fails
    // instead of reading past the end.
    if (call == target_.drawn.end()) return {INT32_MIN, INT32_MIN};
    const int half = static_cast<int>(text.size()) * 60;
    // The anchor moves the middle by half a width: 0 puts it to the right of the point, 1 on it
    // and 2 to the left. "100" is 360 wide, so with anchor 2 its middle lies 180 left of the
    // point. The 84 leads from the baseline up to the middle of the line.
    const int anchor = static_cast<int>(call->align.anchor);
    return InPlot(call->points.front()) + PzIPoint{half - anchor * half, 84};
  }

  // Must stay ahead of surface_, which is built from it, since members are initialised in the
  // order of their declaration.
  RecordingSurface target_;
  PzDs3d surface_{target_.text_driver, target_};
  TableSource source_;
  Scene scene_;
  PzAxis x_, y_;
  Edge bottom_, left_;
};

TEST_F(AxisLayout, AValueAxisLabelsRoundStepsAndAsksForTheirRoom) {
  left_.length = 2000;
  Install<PzValueAxis>(y_, {3, 97});
  LayOut();
  EXPECT_EQ(Draw(y_), (Texts{"0", "20", "40", "60", "80", "100"}));
  // Half a tick of 60 and a gap of 100 make 160; half the width of the label is 180. The number is
  // centred on its tick at 2000.
  EXPECT_EQ(CentreOf("100"), (PzIPoint{-160 - 180, 2000}));
  EXPECT_EQ(CentreOf("0"), (PzIPoint{-160 - 60, 0}));
  EXPECT_EQ(CountLines({{0, 0}, {0, 2000}}), 1);
  EXPECT_EQ(CountLines({{-60, 400}, {60, 400}}), 1);
  // The end labels stick out by half a line, 264 / 2 = 132, at both ends. Across, the edge must
  // hold the half tick, the gap and the widest label, 520 in all.
  EXPECT_EQ((Floats{left_.start, left_.end, left_.across}), (Floats{132, 132, 60 + 100 + 360}));
  EXPECT_EQ(y_.Settings().scale.maximum, 100);
  EXPECT_EQ(y_.ValueToCoordinate(25), 500);
  // A value far outside the scale is held at the coordinate limit instead of overflowing a float.
  EXPECT_EQ(y_.ValueToCoordinate(-1e300), -kMaxPlotCoordinate);
  EXPECT_EQ(scene_.whole_axes, 1);
}

TEST_F(AxisLayout, WideLabelsGetFewerDivisions) {
  bottom_.length = 3000;
  Install<PzValueAxis>(x_, {0, 8e4});
  LayOut();
  // "100000" is 6 * 120 = 720 wide. Steps of 20000 up to 80000 would set the labels 750 apart;
  // steps of 50000 leave 1500 for each.
  EXPECT_EQ(Draw(x_), (Texts{"0", "50000", "100000"}));
}

TEST_F(AxisLayout, TickMarksFollowTheirStyle) {
  // One major division split in two: major ticks stand at 0 and 6000, and a minor one of half the
  // length at 3000.
  ScaleManually(x_, {0, 1, 1, 2});
  // With a wall offset, a centred tick loses the half on the positive side. Style numbers outside
  // the known ones are drawn as centred.
  const struct {
    TickStyle style;
    float wall_offset;
    int low, high;
  } kCases[] = {{TickStyle::kCentred, 0, -60, 60}, {TickStyle::kInside, 0, 0, 120},
                {TickStyle::kOutside, 0, -120, 0}, {TickStyle::kCentred, 300, -60, 0},
                {TickStyle{4}, 0, -60, 60},        {TickStyle{-1}, 0, -60, 60}};
  for (const auto& [style, wall_offset, low, high] : kCases) {
    x_.Settings().tick_style = style;
    x_.Role().wall_offset = wall_offset;
    Install<PzValueAxis>(x_, {});
    LayOut();
    Draw(x_);
    EXPECT_EQ(CountLines({{6000, low}, {6000, high}}), 1);
    EXPECT_EQ(CountLines({{3000, low / 2}, {3000, high / 2}}), 1);
  }
}

TEST_F(AxisLayout, AHiddenAxisDrawsOnlyItsGrid) {
  ScaleManually(x_, {0, 1, 1, 2});
  x_.Settings().hidden = {1};
  x_.Settings().minor_grid_pen = PzDefaultPen;
  Install<PzValueAxis>(x_, {});
  LayOut();
  Draw(x_);
  EXPECT_TRUE(target_.drawn.empty());
  EXPECT_EQ(bottom_.across, 0);
  DrawGrid(x_);
  // The grid spans the 2000 of the edge's across extent. The minor division at 3000 gets no line
  // with the pen set above.
  EXPECT_EQ(Lines(), (std::vector<PzIRect>{{{0, 0}, {0, 2000}}, {{6000, 0}, {6000, 2000}}}));
}

TEST_F(AxisLayout, TheTitleStandsBeyondTheLabels) {
  x_.Settings().title_hidden = false;
  x_.Title().SetText("Year");
  Install<PzValueAxis>(x_, {0, 1});
  LayOut();
  Draw(x_);
  // Half tick, gap and one line of labels. The title follows after another gap of 100, so its
  // middle is at 424 + 100 + 132 = 656, and a last gap of 100 closes the room asked for.
  constexpr int kLabels = 60 + 100 + 264;
  EXPECT_EQ(CentreOf("Year"), (PzIPoint{3000, -kLabels - 100 - 132}));
  EXPECT_EQ(bottom_.across, kLabels + 100 + 264 + 100);
}

TEST_F(AxisLayout, AnXyAxisStandsAtItsCrossingAndNeedsNoRoomThere) {
  x_.Role().intersecting_axis = &y_;
  Install<PzXYAxis>(x_, {0, 1});
  Install<PzXYAxis>(y_, {-10, 20});
  LayOut();
  // With the record back at zero, any room asked for would count as growth and return true.
  bottom_.across = 0;
  EXPECT_FALSE(x_.LayoutLabels(surface_, bottom_, true));
  const size_t label_count = Draw(x_).size();
  // The other axis runs from -10 to 20 over 6000, so its zero lies at 10 / 30 * 6000 = 2000.
  EXPECT_EQ(CountLines({{0, 2000}, {6000, 2000}}), 1);
  EXPECT_EQ(CountLines({{0, 0}, {6000, 0}}), 0);

  x_.Settings().manual_intersection = true;
  // Lies beyond the scale, so the axis line is held at the far end, 6000. Clearing crossing_only
  // brings back the line at the edge as well, while the labels are still drawn once.
  x_.Settings().intersection_value = 99;
  x_.Settings().crossing_only = {};
  EXPECT_EQ(Draw(x_).size(), label_count);
  EXPECT_EQ(CountLines({{0, 6000}, {6000, 6000}}), 1);
  EXPECT_EQ(CountLines({{0, 0}, {6000, 0}}), 1);
}

TEST_F(AxisLayout, AnXyzAxisLeavesOutTheTickAtTheCrossing) {
  ScaleManually(x_, {0, 2, 2});
  x_.Settings().manual_intersection = true;
  // The scale has ticks at 0, 1 and 2. A crossing at 1 drops that label; one at -5 is held at the
  // minimum and drops "0" instead.
  for (const auto& [crossing, labels] : {std::pair{1, Texts{"0", "2"}}, {-5, Texts{"1", "2"}}}) {
    x_.Settings().intersection_value = crossing;
    Install<PzXYZAxis>(x_, {});
    LayOut();
    EXPECT_EQ(Draw(x_), labels);
  }
}

TEST_F(AxisLayout, CategoriesFillSlotsAndOuterLevelsSpanThem) {
  SetCategories({{"a", "b", "c", "d", "e"}, {"One", "", "", "Two", ""}});
  Install<PzCategoryAxis>(x_, {});
  y_.Role().intersecting_axis = &x_;
  y_.Settings().manual_intersection = true;
  y_.Settings().intersection_value = 7;
  Install<PzValueAxis>(y_, {1});
  LayOut();
  EXPECT_EQ(Draw(x_), (Texts{"a", "b", "c", "d", "e", "One", "Two"}));
  // Five slots of 1200 put the middle of "b" at 1.5 * 1200 = 1800. "One" covers the first three
  // slots, 0 to 3600, and so has the same middle. Without ticks the first level is centred at 100
  // + 132 = 232, and the next lies 264 + 100 further out.
  EXPECT_EQ(CentreOf("b"), (PzIPoint{1800, -232}));
  EXPECT_EQ(CentreOf("One"), (PzIPoint{1800, -596}));
  std::vector<PzIRect> expected{{{0, 0}, {6000, 0}}};
  // Separators inside a group end at the first level. Those at the borders of a group reach the
  // outer level, which is why 3600 is missing here and follows in the longer set.
  for (const int x : {1200, 2400, 4800}) expected.push_back({{x, -232}, {x, 0}});
  for (const int x : {0, 3600, 6000}) expected.push_back({{x, -596}, {x, 0}});
  EXPECT_EQ(Lines(), expected);
  // Category 7 does not exist, so the crossing stays at the middle of the fifth slot, 4.5 * 1200.
  EXPECT_EQ(y_.CrossingPosition(), 5400);
}

TEST_F(AxisLayout, CategoriesCanSitOnTicksAndRunBackwards) {
  SetCategories({{"a", "b", "c", "d", "e"}});
  x_.Settings().categories_on_ticks = {1};
  // Set for x_ along with the setting above; y_ has neither and keeps its categories in the middle
  // of their slots.
  x_.Role().on_ticks_allowed = true;
  left_.directions.signs.direction = -1;
  Install<PzCategoryAxis>(x_, {});
  Install<PzCategoryAxis>(y_, {});
  LayOut();
  Draw(x_);
  EXPECT_EQ(CentreOf("a").x, 0);
  EXPECT_EQ(x_.IndexToCoordinate(4), 6000);
  // On the ticks, the first label is centred on the very end of the axis and sticks out by half a
  // character.
  EXPECT_EQ(bottom_.start, 60);
  Draw(y_);
  EXPECT_EQ(CentreOf("a"), (PzIPoint{-160, -600}));
  // With the direction reversed, the fifth slot is centred at -4.5 * 1200.
  EXPECT_EQ(y_.IndexToCoordinate(4), -5400);
}

TEST_F(AxisLayout, CrowdedCategoryLabelsAreTurnedAndThinned) {
  SetCategories({TableSource::Level(12, "Label")});
  bottom_.length = 1500;
  Install<PzCategoryAxis>(x_, {});
  LayOut();
  EXPECT_EQ(x_.FindLabelLevel(0)->GetTextLayout().orientation, TextOrientation::kUp);
  // Twelve slots share 1500, 125 each, and an upright label needs the line height of 264. Two
  // slots give 250, which is too little; three give 375.
  EXPECT_EQ(x_.Settings().scale.label_spacing, 3);
  EXPECT_EQ(bottom_.across, 600 + 100);
}

TEST_F(AxisLayout, ADepthAxisNamesOnlySeriesWithASlotOfTheirOwn) {
  source_ = TableSource({{1, 2, 3, 4}, {1, 2, 3, 4}});
  source_.SetLabels(LabelKind::kSeries, {{"p", "q", "", "s"}});
  Install<PzCategoryAxis>(x_, {}, LabelKind::kSeries, std::vector{3, 2});
  Install<PzZClusteredAxis>(y_, {});
  LayOut(/*groups=*/2, /*series=*/2);
  x_.GetLabelLevel(&source_, 0);
  EXPECT_EQ(x_.GetMajorCount(), 2);
  // Of the four series names, two get a position on this axis, "s" ahead of "q". The clustered
  // axis below has one position and writes no name.
  EXPECT_EQ(Draw(x_), (Texts{"s", "q"}));
  EXPECT_EQ(y_.GetMajorCount(), 1);
  EXPECT_EQ(Draw(y_), Texts{});
}

TEST_F(AxisLayout, UprightLabelsOnTheFloorEnterTheSceneOneByOne) {
  SetCategories({{"a", "b"}});
  bottom_.directions.labels = Dimension::kZ;
  bottom_.line_frame = {RotationX(90), Face::kTop};
  x_.Settings().title_hidden = false;
  x_.GetLabelLevel(&source_, 0)->SetUpright({1});
  Install<PzCategoryAxis>(x_, {});
  LayOut();
  // Adding the parts to the scene paints nothing; painting waits for DrawLabelPart below.
  EXPECT_TRUE(target_.drawn.empty());
  EXPECT_EQ((std::vector{scene_.whole_axes, scene_.titles}), (std::vector{0, 1}));
  ASSERT_EQ(scene_.lines.size(), 4u);
  EXPECT_NEAR(scene_.lines.back().max.z, -232, 0.01);
  ASSERT_EQ(scene_.labels.size(), 2u);
  const auto& [value, pose] = scene_.labels.back();
  EXPECT_NEAR(pose.anchor.z, -232, 0.01);
  x_.DrawLabelPart(surface_, 0, value, pose);
  // The label stands on the floor, its middle half a line above it, at the centre of the second
  // slot of 3000.
  EXPECT_EQ(CentreOf("b"), (PzIPoint{4500, 132}));
}

// A serial day number, to which the tests add days. The Friday matters for weekly steps: the first
// Monday is three days later, on 4 January.
constexpr double kNewYear2010 = 40179;  // A Friday.

TEST_F(AxisLayout, ADateAxisChoosesItsStepsByItsRange) {
  using enum DateUnit;
  // One range for each change of step. The larger ones are years in days: 4000 is about 11 years,
  // marked every second year, and 20000 about 55 years, marked every sixth.
  const struct {
    int days;
    PzDateStep major, minor;
  } kCases[] = {{10, {kDay, 1}, {kDay, 1}},     {40, {kWeek, 1}, {kDay, 1}},
                {60, {kMonth, 1}, {kWeek, 1}},  {550, {kYear, 1}, {kMonth, 1}},
                {4000, {kYear, 2}, {kYear, 1}}, {20000, {kYear, 6}, {kYear, 2}}};
  for (const auto& [days, major, minor] : kCases) {
    Install<PzDateAxis>(x_, {kNewYear2010, kNewYear2010 + days});
    LayOut();
    EXPECT_EQ(x_.Settings().scale.major_dates, major) << days;
    EXPECT_EQ(x_.Settings().scale.minor_dates, minor) << days;
  }
  Install<PzDateAxis>(x_, {kNewYear2010, kNewYear2010 + 20});
  LayOut();
  EXPECT_EQ(Draw(x_), (Texts{"1/4", "1/11", "1/18"}));
  // Twenty days over 6000 make 300 a day, and Monday the 4th is three days in. The minor ticks
  // mark single days with half the length of a major one.
  EXPECT_EQ(CentreOf("1/4").x, 900);
  EXPECT_EQ(CountLines({{300, -30}, {300, 30}}), 1);
}

TEST_F(AxisLayout, ADateAxisStacksDaysMonthsAndYears) {
  ScaleManually(x_, {.minimum = kNewYear2010 - 40,
                     .maximum = kNewYear2010 + 20,
                     .major_dates = {DateUnit::kHalfMonth, 1}});
  Install<PzDateAxis>(x_, {});
  // One format for each label level, from days outwards. The quoted letter is literal text, so
  // December reads "12m".
  for (int level = 0; const char* code : {"d", "m\"m\"", "yyyy"}) {
    ASSERT_EQ(x_.GetLabelLevel(&source_, level++)->SetFormatCode(code), PzError::kOk);
  }
  LayOut();
  // The range runs from 22 November to 21 January, so the half-month marks fall on 1 and 15
  // December and 1 and 15 January. A month or year is written where it begins, which is why 2009
  // does not appear.
  EXPECT_EQ(Draw(x_), (Texts{"1", "12m", "15", "1", "1m", "2010", "15"}));
  // New Year is 40 days in, at 100 a day. The text starts 100 before it and is 480 wide, and it
  // lies two levels of 364 below the first.
  EXPECT_EQ(CentreOf("2010"), (PzIPoint{4000 - 100 + 240, -160 - 2 * 364 - 132}));

  // A file may hold any unit and frequency; the major dates are then left out.
  for (const PzDateStep step : {PzDateStep{DateUnit{77}, 1},
                                {DateUnit::kNone, 1},
                                {DateUnit::kMonth, 0},
                                {DateUnit::kDay, -3}}) {
    // The painter and formats stay as they are, so a new layout is enough. The day level falls
    // silent while months and years keep their labels.
    x_.Settings().scale.major_dates = step;
    LayOut();
    EXPECT_EQ(Draw(x_), (Texts{"12m", "1m", "2010"})) << static_cast<int>(step.unit);
  }
}

TEST_F(AxisLayout, TurnedDateLabelsSettleOnEitherKindOfAxis) {
  // Leaves 100 for each day, less than a single character of 120, so level labels cannot fit. The
  // pass limit in LayOut checks that turning them settles.
  bottom_.length = left_.length = 1000;
  for (PzAxis* axis : {&x_, &y_}) Install<PzDateAxis>(*axis, {kNewYear2010, kNewYear2010 + 10});
  LayOut();
  EXPECT_TRUE(x_.FindLabelLevel(0)->GetTextLayout().IsRotated());
  EXPECT_EQ(bottom_.across, 60 + 600 + 100);
}

TEST_F(AxisLayout, APolarPlotHasLabelsAroundItAndASpokeForEachSector) {
  left_.directions = {};
  left_.length = 2000;
  x_.Settings().start_angle = y_.Settings().polar_axis_angle = 90;
  Install<PzPolarAxis>(x_, {}, &y_);
  Install<PzValuePolarAxis>(y_, {0, -4}, &x_);
  LayOut();
  // The angles start at 90 and run clockwise: 90 - 30 = 60.
  EXPECT_EQ(x_.ValueToCoordinate(30), 60);
  // The largest magnitude, 4, lies at the radius of 2000. Negative values go to the opposite side
  // of the centre, 500 for each unit.
  EXPECT_EQ(y_.ValueToCoordinate(-1), -500);

  EXPECT_EQ(Draw(x_).size(), 12u);
  EXPECT_EQ(CentreOf("0"), (PzIPoint{0, 2100 + 132}));
  EXPECT_EQ(CentreOf("90"), (PzIPoint{2100 + 120, 0}));
  EXPECT_EQ(CentreOf("270"), (PzIPoint{-2100 - 180, 0}));
  DrawGrid(x_);
  // Fewer than the twelve labels; drawing y_ below adds lines along the main directions.
  EXPECT_EQ(Lines().size(), 8u);

  Draw(y_);
  EXPECT_EQ(CountLines({{0, -2000}, {0, 0}}) + CountLines({{-2000, 0}, {0, 0}}), 2);
  EXPECT_EQ(CentreOf("3"), (PzIPoint{-160 - 60, 1500}));
  PzPointList handles;
  y_.GetGridOutline(surface_, handles);
  EXPECT_EQ(handles.First().size(), 1u + 4 * 4);
}

TEST_F(AxisLayout, APolarRadiusStartsAtTheCentre) {
  const struct {
    // A range that reaches below zero is cut off at the centre. Where the maximum is negative too,
    // nothing of it remains and 0 to 1 is used; a wholly positive range stays as it is.
    PzValueRange scale, measured;
  } kCases[] = {{{-10, 20}, {0, 20}}, {{-10, -5}, {0, 1}}, {{2, 8}, {2, 8}}};
  for (const auto& [scale, measured] : kCases) {
    ScaleManually(y_, {.minimum = scale.minimum, .maximum = scale.maximum, .major_divisions = 2});
    Install<PzPolarAxis>(x_, {}, &y_);
    Install<PzValuePolarAxis>(y_, {}, &x_);
    LayOut();
    EXPECT_EQ(y_.GetRange(), measured) << scale.minimum;
    EXPECT_EQ(y_.ValueToCoordinate(-measured.maximum), -y_.ValueToCoordinate(measured.maximum));
  }
}

TEST_F(AxisLayout, ARadarPlotHasASpokeForEachPoint) {
  SetCategories({{"a", "b", "c", "d", "e"}});
  left_.directions = {};
  x_.Settings().clockwise = {};
  Install<PzRadarAxis>(x_, {}, &y_);
  Install<PzValueRadarAxis>(y_, {-10, 20}, &x_);
  LayOut();
  // Five points are 360 / 5 = 72 degrees apart. With clockwise switched off, the angle grows with
  // the index.
  EXPECT_EQ(x_.IndexToCoordinate(2), 144);
  // Unlike on the polar radius above, a negative minimum is kept and sits at the centre.
  EXPECT_EQ(y_.ValueToCoordinate(-10), 0);
  EXPECT_EQ(Draw(x_), (Texts{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(CentreOf("a"), (PzIPoint{6100 + 60, 0}));
}

TEST_F(AxisLayout, RoundAxesDrawACircleOfEachKindToAPixelAndAMetafileAll) {
  constexpr float kPixel = 15;
  constexpr PzColor kMajor{1, 0, 0}, kMinor{2, 0, 0};
  left_.directions = {};
  left_.length = 3000;
  y_.Settings().major_grid_pen = PzPen(kMajor);
  y_.Settings().minor_grid_pen = PzPen(kMinor);
  for (const bool radar : {false, true}) {
    SCOPED_TRACE(radar);
    // A thousand major divisions over 3000 lie 3 apart, five circles to a pixel of 15, and each is
    // divided further by the minor ones.
    ScaleManually(y_, {0, 100, 1000, 4000});
    if (radar) {
      Install<PzRadarAxis>(x_, {}, &y_);
      Install<PzValueRadarAxis>(y_, {}, &x_);
    } else {
      Install<PzPolarAxis>(x_, {}, &y_);
      Install<PzValuePolarAxis>(y_, {}, &x_);
    }
    LayOut();
    // By kind of tick.
    const auto radii = [&] {
      // The red part of the pen colour tells major circles from minor ones.
      std::map<uint8_t, std::vector<float>> radii;
      for (const Drawn& call : target_.All(Shape::kEllipse)) {
        radii[call.pen.color.red].push_back(call.Bounds().Width() / 2);
      }
      return radii;
    };
    // Each line of a figure of marks.
    const auto marks = [&] {
      size_t count = target_.All(Shape::kPolygon).size();
      for (const Drawn& call : target_.All(Shape::kPolyline)) count += call.points.size() / 2;
      return count + target_.All(Shape::kLine).size();
    };
    // No pixel size stands for a metafile, which gives the full set to compare with.
    target_.pixels_per_unit.reset();
    DrawGrid(y_);
    const auto all = radii();
    Draw(y_);
    const size_t all_marks = marks();
    EXPECT_TRUE(target_.All(Shape::kPolygon).empty());
    target_.pixels_per_unit = 1 / kPixel;
    DrawGrid(y_);
    const auto shown = radii();
    Draw(y_);
    const size_t shown_marks = marks();

    ASSERT_EQ(all.size(), 2u);
    // A thousand divisions have 1001 ends, the one of radius zero included.
    EXPECT_EQ(all.at(kMajor.red).size(), 1001u);
    for (const auto& [kind, kept] : shown) {
      // One to a pixel, where every circle of the kind has one that rounds to its pixel.
      std::vector<float> pixels;
      for (const float radius : kept) pixels.push_back(std::round(radius / kPixel));
      // Finds neighbours that share a pixel. The binary search below also needs the radii in
      // ascending order, so the circles must arrive from the centre outwards.
      EXPECT_EQ(std::ranges::unique(pixels).size(), 0u) << int{kind};
      EXPECT_LE(kept.size(), left_.length / kPixel + 1) << int{kind};
      for (const float radius : all.at(kind)) {
        EXPECT_TRUE(std::ranges::binary_search(pixels, std::round(radius / kPixel)))
            << int{kind} << " " << radius;
      }
    }
    EXPECT_EQ(shown.size(), 2u);
    // The marks of a pen one pixel wide all reach the surface; of a wider one, those a quarter of
    // a pixel apart.
    EXPECT_EQ(shown_marks, all_marks);
    // Put back after the wide pen, because the next round of the loop counts marks with it again.
    const PzPen thin_pen = y_.Settings().axis_pen;
    y_.Settings().axis_pen.width = 3 * kPixel;
    Draw(y_);
    EXPECT_LT(marks() * 2, all_marks);
    EXPECT_GT(marks(), 0u);
    y_.Settings().axis_pen = thin_pen;

    // Of one pen wider than a pixel, the circles of both kinds are one to a pixel together. Of a
    // pen one pixel wide every circle reaches the surface: outlines a pixel apart leave holes.
    const auto in_one_pen = [&](float width) {
      y_.Settings().major_grid_pen = y_.Settings().minor_grid_pen =
          PzPen(PenStyle::kSolid, kMajor, width);
      DrawGrid(y_);
      const auto together = radii();
      // Restores the two colours that tell the kinds apart before the next use of radii.
      y_.Settings().major_grid_pen = PzPen(kMajor);
      y_.Settings().minor_grid_pen = PzPen(kMinor);
      EXPECT_EQ(together.size(), 1u);
      return together.empty() ? std::vector<float>() : together.begin()->second;
    };
    std::vector<float> pixels;
    for (const float radius : in_one_pen(3 * kPixel)) pixels.push_back(std::round(radius / kPixel));
    EXPECT_EQ(std::ranges::unique(pixels).size(), 0u);
    // Drawn in one pen, both kinds share the pixels, so together they are no more than the major
    // circles were alone.
    EXPECT_EQ(pixels.size(), shown.at(kMajor.red).size());
    target_.pixels_per_unit.reset();
    const std::vector<float> every = in_one_pen(0);
    target_.pixels_per_unit = 1 / kPixel;
    EXPECT_EQ(in_one_pen(0), every);
    EXPECT_GT(every.size(), 2 * pixels.size());

    // A broken pen's pattern runs along the circle, so that a circle a fraction of a pixel larger
    // paints its last dashes pixels further on, and one that the device is given whole paints as
    // its box rounds there: every such circle is drawn.
    for (const bool same_pen : {false, true}) {
      SCOPED_TRACE(same_pen);
      y_.Settings().major_grid_pen = PzPen(PenStyle::kDash, kMajor, 1);
      y_.Settings().minor_grid_pen = PzPen(PenStyle::kDash, same_pen ? kMajor : kMinor, 1);
      const auto circles = [&] {
        DrawGrid(y_);
        return target_.All(Shape::kEllipse);
      };
      target_.pixels_per_unit.reset();
      const std::vector<Drawn> every = circles();
      target_.pixels_per_unit = 1 / kPixel;
      const std::vector<Drawn> kept = circles();
      ASSERT_EQ(kept.size(), every.size());
      for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].points, every[i].points) << i;
        EXPECT_EQ(kept[i].pen, every[i].pen) << i;
      }
    }
    y_.Settings().major_grid_pen = PzPen(kMajor);
    y_.Settings().minor_grid_pen = PzPen(kMinor);
  }
}

// Grid lines and marks all reach the surface, in their order, however many share the device's
// pixels: the device decides which of them paint anything new.
TEST_F(AxisLayout, GridLinesAndMarksAllReachTheSurface) {
  SetCategories({TableSource::Level(2000, "a")});
  Install<PzCategoryAxis>(x_, {});
  ScaleManually(y_, {0, 100, 1000, 4});
  Install<PzValueAxis>(y_, {});
  LayOut();
  // Set after the layout so that drawing uses this very spacing: about 2000 / 3 ticks with two
  // points each, which passes the minimum of 1000 checked below.
  x_.Settings().scale.tick_spacing = 3;
  y_.Settings().minor_grid_pen = PzPen(PzColor{0, 0, 255});
  const auto lines = [&] {
    std::vector<std::pair<PzPen, std::vector<PzFPoint>>> lines;
    for (const Drawn& call : target_.drawn) {
      if (call.shape == Shape::kLine || call.shape == Shape::kPolyline) {
        lines.emplace_back(call.pen, call.points);
      }
    }
    return lines;
  };
  const std::function<void()> kDrawings[] = {[&] { DrawGrid(x_); }, [&] { DrawGrid(y_); },
                                             [&] { Draw(x_); }, [&] { Draw(y_); }};
  for (size_t drawing = 0; drawing < std::size(kDrawings); ++drawing) {
    target_.pixels_per_unit.reset();
    kDrawings[drawing]();
    const auto all = lines();
    target_.pixels_per_unit = 1 / 15.f;
    kDrawings[drawing]();
    // Compares pens, points and order, so a line that is merged, moved or left out fails the test.
    EXPECT_EQ(lines(), all) << drawing;
    size_t points = 0;
    for (const auto& [pen, ends] : all) points += ends.size();
    EXPECT_GT(points, 1000u) << drawing;
  }
}

// The device decides which of them paint the same pixels: across a slanted spoke, marks a
// fraction of a pixel apart each paint pixels that their neighbours leave out.
TEST_F(AxisLayout, MarksOfASpokeAFractionOfAPixelApartAllReachTheSurfaceAsLines) {
  left_.directions = {};
  left_.length = 2000;
  ScaleManually(y_, {0, 100, 4, 1});
  Install<PzPolarAxis>(x_, {}, &y_);
  Install<PzValuePolarAxis>(y_, {}, &x_);
  LayOut();
  // Marks 500 twips apart, from the first circle to the last.
  const auto lines = [&](std::optional<float> pixels_per_unit) {
    target_.pixels_per_unit = pixels_per_unit;
    Draw(y_);
    EXPECT_TRUE(target_.All(Shape::kPolygon).empty());
    size_t count = 0;
    for (const Drawn& call : target_.All(Shape::kPolyline)) count += call.points.size() / 2;
    return count;
  };
  const size_t every = lines(std::nullopt);
  EXPECT_GE(every, 4u);
  for (const float pixels_apart : {0.5f, 0.1f}) {
    // Dividing by the 500 twips between marks gives the scale at which they lie this many pixels
    // apart.
    EXPECT_EQ(lines(pixels_apart / 500), every) << pixels_apart;
  }
}

TEST_F(AxisLayout, NoAxisFailsWithoutDataOrRoom) {
  x_.Settings().categories_on_ticks = {1};
  x_.Role().on_ticks_allowed = true;
  // No categories are set in this test, so the axes also have to cope with an empty source. LayOut
  // adds its own check that the passes end.
  const auto check = [&] {
    LayOut();
    for (PzAxis* axis : {&x_, &y_}) {
      PzPointList handles;
      axis->GetGridOutline(surface_, handles);
      axis->GetSelectionOutline(surface_, handles);
      Draw(*axis);
      // Called on the axis and not through the fixture's DrawGrid, which would first discard what
      // Draw recorded; the check of finite widths below covers both.
      axis->DrawGrid(surface_);
      // A comparison with NaN is false, so this also demands that a NaN value becomes a real
      // coordinate.
      EXPECT_LE(std::abs(axis->ValueToCoordinate(NAN)), kMaxPlotCoordinate);
      for (const Drawn& call : target_.drawn) EXPECT_TRUE(std::isfinite(call.Bounds().Width()));
    }
  };
  for (const float length : {0.f, 3000.f}) {
    bottom_.length = left_.length = length;
    // Zero, a number too large to tell from its neighbour, the extremes of the type and NaN each
    // leave a range that has no usable width or overflows when measured.
    for (const double value : {0.0, 1e17, -DBL_MAX, DBL_TRUE_MIN, double{NAN}}) {
      Install<PzCategoryAxis>(x_, {});
      Install<PzValueAxis>(y_, {value});
      check();
      Install<PzRadarAxis>(x_, {}, &y_);
      Install<PzValuePolarAxis>(y_, {value, 0}, &x_);
      check();
      Install<PzDateAxis>(x_, {value});
      check();
    }
  }
}

TEST_F(AxisLayout, DrawsNoMoreTicksThanCanBeSeen) {
  // A hundred divisions of 4000 each would make 400,000 minor lines over 6000 twips.
  ScaleManually(x_, {0, 1, 100, 4000});
  Install<PzValueAxis>(x_, {});
  LayOut();
  DrawGrid(x_);
  // At most one minor line to a twip, besides the 101 major ones. The lower bound makes sure that
  // the thinning does not go much further.
  EXPECT_LE(Lines().size(), 6000u + 101);
  EXPECT_GE(Lines().size(), 5000u);
}

}  // namespace
}  // namespace pz::test
