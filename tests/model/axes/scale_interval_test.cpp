/*
 * Checks how linear, percent, logarithmic and date intervals turn data or a manual range into
 * steps, ticks and positions. Two helpers drive an interval through its required sequence: one
 * gathers data and computes an automatic step, the other sets the ends and divisions and
 * recomputes the step. The tests then walk the ticks with a callback, or ask for single positions,
 * decimals and dates. The last test runs the same sequences over extreme values to show that each
 * walk ends and yields finite numbers.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "foundation/values/date_time.h"
#include "model/axes/auto_scale.h"
#include "model/axes/date_interval.h"
#include "model/axes/log_interval.h"
#include "model/axes/percent_interval.h"
#include "support/model/table_source.h"

namespace pz::test {
namespace {

// Emptying first lets one interval be scaled repeatedly without keeping earlier data. The count is
// a wish that must be set before the step is computed, and the result may have more or fewer
// divisions. A division length of 100 makes positions easy to read: one major division up is 100.
void ScaleTo(PzScaleInterval& interval, PzValueRange data, int count = 5) {
  interval.Empty();
  interval.IncludeValue(data.minimum);
  interval.IncludeValue(data.maximum);
  interval.IncludeZero(false);
  interval.SetMajorCount(count);
  interval.ComputeStep();
  interval.SetDivisionLength(100);
}

// The ends go in directly rather than through IncludeValue, so reversed or non-finite ends reach
// the interval unfiltered. Nothing is emptied beforehand.
void SetManually(PzScaleInterval& interval, PzValueRange range, int major, int minor) {
  interval.SetMinimum(range.minimum);
  interval.SetMaximum(range.maximum);
  interval.SetDivisions(major, minor);
  interval.RecomputeStep();
  interval.SetDivisionLength(100);
}

void ExpectTicks(const PzScaleInterval& interval, Ticks which, std::vector<double> expected) {
  std::vector<double> values;
  interval.ForEachTick(which, [&](const PzTick& tick) { values.push_back(tick.value); });
  // A wrong count ends the helper here, which keeps the loop below from indexing past the shorter
  // list.
  ASSERT_EQ(values.size(), expected.size()) << testing::PrintToString(values);
  for (size_t i = 0; i < values.size(); ++i) {
    // The tolerance is relative, so it is zero where the expected value is 0: a tick at zero has
    // to be exact.
    EXPECT_NEAR(values[i], expected[i], std::abs(expected[i]) * 1e-12) << i;
  }
}

double Date(int year, int month, int day) {
  PzDateTime date;
  EXPECT_EQ(date.SetFields({year, month, day}), PzError::kOk);
  return date.GetAsDouble();
}

TEST(AutoScale, EnclosesTheDataInRoundSteps) {
  // For -7..23 in 5 divisions the plain step is 6, which is rounded up to 10; the ends move out to
  // -10 and 30, leaving 4 divisions. For 0..1.000001 the step becomes 0.5 and the tiny excess over
  // 1 does not earn a third division.
  const struct {
    PzValueRange data;
    int count;
    bool fit;
    PzRoundScale scale;
  } kCases[] = {
      {{0, 1}, 5, true, {{0, 1}, 0.2, 5}},        {{3, 97}, 5, true, {{0, 100}, 20, 5}},
      {{-7, 23}, 5, true, {{-10, 30}, 10, 4}},    {{0.5, 0.75}, 4, true, {{0.5, 0.8}, 0.1, 3}},
      {{12, 13}, 3, true, {{12, 13}, 0.5, 2}},    {{0, 1}, 1, true, {{0, 1}, 1, 1}},
      {{-3, -1}, 4, true, {{-3, -1}, 0.5, 4}},    {{0, 1.000001}, 5, true, {{0, 1.000001}, 0.5, 2}},
      {{0.1, 0.7}, 3, false, {{0, 0.8}, 0.2, 4}},
  };
  for (const auto& [data, count, fit, expected] : kCases) {
    SCOPED_TRACE(testing::Message() << data.minimum << ".." << data.maximum);
    const PzRoundScale scale = PzAutoScale(data, count, fit).value();
    EXPECT_DOUBLE_EQ(scale.range.minimum, expected.range.minimum);
    EXPECT_DOUBLE_EQ(scale.range.maximum, expected.range.maximum);
    EXPECT_DOUBLE_EQ(scale.step, expected.step);
    EXPECT_EQ(scale.count, expected.count);
  }
  // A range of no width, a reversed one and one with an end that is not finite give no scale, and
  // neither does a count of zero.
  for (const PzValueRange bad : {PzValueRange{1, 1}, {2, 1}, {0, INFINITY}, {NAN, 1}}) {
    EXPECT_FALSE(PzAutoScale(bad, 5, true));
  }
  EXPECT_FALSE(PzAutoScale({0, 1}, 0, true));
}

TEST(LinearScale, WidensASingleValue) {
  const struct {
    double value;
    bool include_zero;
    PzValueRange range;
  } kCases[] = {{5, true, {0, 5}}, {-3, true, {-3, 0}}, {0, true, {0, 1}}, {5, false, {5, 6}}};
  for (const auto& [value, include_zero, range] : kCases) {
    PzScaleInterval interval;
    // NaN and infinity surround the one real value and must be ignored; a range that took in
    // -INFINITY could not be drawn.
    for (const double cell : {double{NAN}, value, double{-INFINITY}}) interval.IncludeValue(cell);
    interval.IncludeZero(include_zero);
    EXPECT_EQ(interval.GetRange(), range) << value;
  }
}

TEST(LinearScale, GivesLabelsTheDecimalsOfTheStep) {
  // Five divisions make the steps 0.2, 0.05, 0.0001 and 20, and it is the step, not the maximum,
  // that decides the decimals. A step of 20 gives -1.
  for (const auto& [maximum, decimals] : {std::pair{1.0, 1}, {0.25, 2}, {5e-4, 4}, {100, -1}}) {
    PzScaleInterval interval;
    ScaleTo(interval, {0, maximum});
    EXPECT_EQ(interval.GetDecimals(), decimals) << maximum;
  }
}

TEST(LinearScale, WalksMinorTicksAndMeetsZeroExactly) {
  PzScaleInterval interval;
  // Four divisions of 0.1, each halved, give nine ticks. Adding up 0.05 in floating point would
  // miss zero by a little, which ExpectTicks does not accept. The value -0.05 lies 2.5 divisions
  // above the minimum, hence position 250.
  SetManually(interval, {-0.3, 0.1}, 4, 2);
  ExpectTicks(interval, Ticks::kAll, {-0.3, -0.25, -0.2, -0.15, -0.1, -0.05, 0, 0.05, 0.1});
  EXPECT_FLOAT_EQ(interval.ValueToPosition(-0.05), 250);
}

TEST(LinearScale, StepsOverMinorTicksTooCloseAndVisitsTheSameAsAFilter) {
  // The cases include a negative length, where positions run backwards, and a zero length, where
  // all ticks coincide. With 0.02 per division no minor tick can be 1 away from the major tick
  // before it, so only major ticks remain.
  const struct {
    float length;
    int major, minor;
    float least_apart;
  } kCases[] = {{100, 10, 5, 1}, {4, 1000, 4000, 1},    {-4, 1000, 4000, 1},
                {3, 7, 3, 1},    {1, 3, 4000, 0.5f},    {30000, 3, 4000, 15},
                {0, 4, 10, 1},   {0.02f, 4000, 4000, 1}};
  for (const auto& [length, major, minor, least_apart] : kCases) {
    PzScaleInterval interval;
    SetManually(interval, {0, 100}, major, minor);
    interval.SetDivisionLength(length);
    // As a caller that keeps only ticks so far apart filters every tick.
    std::vector<std::pair<int, int>> expected;
    float last = 0;
    interval.ForEachTick(Ticks::kAll, [&](const PzTick& tick) {
      // Major ticks are kept however close they are, and each kept tick becomes the one that the
      // next minor tick is measured from. The starting value of last does not matter, because the
      // walk begins with a major tick.
      if (!tick.IsMajor() && std::abs(tick.position - last) < least_apart) return;
      last = tick.position;
      expected.emplace_back(tick.major_index, tick.minor_index);
    });
    std::vector<std::pair<int, int>> visited;
    interval.ForEachTick(
        Ticks::kAll,
        [&](const PzTick& tick) { visited.emplace_back(tick.major_index, tick.minor_index); },
        least_apart);
    EXPECT_EQ(visited, expected) << length << " " << major << " " << minor;
  }
}

TEST(PercentScale, DividesByTheTotalOfItsBasis) {
  using enum PercentBasis;
  // Rows are points and columns are series. Totals add magnitudes and skip NaN and empty cells:
  // the first point sums to 30 + 10 = 40, the first series to 30 + 50 = 80 and the chart to 90.
  const TableSource source({{-30, 10, NAN}, {50, std::nullopt, 0}});
  for (const auto& [basis, total] : {std::pair{kLargestOfChart, 50},
                                     {kLargestOfPoint, 30},
                                     {kLargestOfSeries, 50},
                                     {kSumOfChart, 90},
                                     {kSumOfPoint, 40},
                                     {kSumOfSeries, 80}}) {
    PzPercentInterval interval(basis);
    interval.PrepareFromData(source);
    EXPECT_DOUBLE_EQ(interval.GetPointValue(source, 0, 0)->value, -30.0 / total);
    EXPECT_EQ(interval.GetPointValue(source, 0, 0)->raw, -30);
    // The third series holds only NaN and 0, so its own total is zero; the share must still come
    // out as 0 and not as the result of dividing by zero.
    EXPECT_EQ(interval.GetPointValue(source, 1, 2)->value, 0);
    EXPECT_FALSE(interval.GetPointValue(source, 1, 1));
  }
}

TEST(LogScale, TicksAtPowersAndTheirMultiples) {
  PzLogInterval decimal;
  ScaleTo(decimal, {0.02, 0.7});
  // The ends move out to whole powers, 0.01 and 1, and each decade is filled with the multiples 2
  // to 9 of its power.
  ExpectTicks(decimal, Ticks::kAll,
              {.01, .02, .03, .04, .05, .06, .07, .08, .09, .1, .2, .3, .4, .5, .6, .7, .8, .9, 1});
  EXPECT_EQ(decimal.GetDecimals(), 2);
  EXPECT_FLOAT_EQ(decimal.ValueToPosition(0.1), 100);
  // A negative value has no logarithm, so it is placed at the start of the axis.
  EXPECT_EQ(decimal.ValueToPosition(-4), 0);

  // A base of 1 could never advance from one power to the next; it is treated as 2, as the ticks
  // show.
  PzLogInterval binary(1);
  ScaleTo(binary, {1, 8});
  ExpectTicks(binary, Ticks::kAll, {1, 2, 4, 8});
}

TEST(LogScale, KeepsOneTickForEachPowerOverAVastRange) {
  PzLogInterval interval;
  // Both ends lie outside the normal range of a float, so the powers need double precision
  // throughout. All 81 powers get a tick although ScaleTo asks for five divisions.
  ScaleTo(interval, {1e-40, 1e40});
  std::vector<double> powers;
  for (int exponent = -40; exponent <= 40; ++exponent) powers.push_back(std::pow(10.0, exponent));
  ExpectTicks(interval, Ticks::kMajor, powers);
}

TEST(LogScale, FindsRoundTicksInAManualRange) {
  PzLogInterval interval;
  SetManually(interval, {3, 700}, 5, 1);
  // Manual ends are ticks even when they are not round, and the ticks between them fall on 5 and
  // 10 times powers of ten. The number of divisions asked for is only approximated.
  ExpectTicks(interval, Ticks::kMajor, {3, 5, 10, 50, 100, 500, 700});
  SetManually(interval, {1, 1e6}, 3, 1);
  ExpectTicks(interval, Ticks::kMajor, {1, 100, 1e4, 1e6});
}

TEST(DateScale, CountsWorkingDays) {
  const double friday = Date(2009, 10, 2);
  PzDateInterval interval(/*weekdays_only=*/true);
  ScaleTo(interval, {friday, friday + 4});
  // Saturday and Sunday vanish from the scale, so Monday follows directly on Friday.
  ExpectTicks(interval, Ticks::kAll, {friday, friday + 3, friday + 4});
  EXPECT_EQ(interval.WorkdaySpan(friday + 14), 10);
  EXPECT_EQ(interval.WorkdaySpan(friday - 1), -1);
  // Spans count working days from the minimum and turn negative before it. Eight calendar days
  // before Friday is a Thursday, with one weekend between: 8 - 2 = 6.
  EXPECT_EQ(interval.WorkdaySpan(friday - 8), -6);
  // A point dated on the Sunday moves forward to the Monday.
  EXPECT_EQ(interval.GetPointValue(TableSource({{friday + 2, 0}, {0, 0}}), 0, 0)->value,
            friday + 3);
}

TEST(DateScale, FindsTheStepDates) {
  using enum DateUnit;
  const struct {
    bool weekdays_only;
    PzDateStep step;
    std::optional<double> first, last;
  } kCases[] = {
      {false, {kDay, 100}, Date(2009, 7, 22), Date(2011, 3, 14)},
      {false, {kWeek, 1}, Date(2009, 7, 27), Date(2011, 3, 28)},
      {false, {kWeek, 2}, Date(2009, 7, 27), Date(2011, 3, 21)},
      {false, {kHalfMonth, 1}, Date(2009, 8, 1), Date(2011, 3, 15)},
      {true, {kMonth, 1}, Date(2009, 8, 3), Date(2011, 3, 1)},
      {false, {kMonth, 3}, Date(2009, 10, 1), Date(2011, 1, 1)},
      {true, {kYear, 2}, Date(2011, 1, 3), Date(2011, 1, 3)},
      {false, {kDay, 0}, {}, {}},
      {false, {DateUnit{9}, 1}, {}, {}},
  };
  for (const auto& [weekdays_only, step, first, last] : kCases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(step.unit) << " by " << step.frequency);
    PzDateInterval interval(weekdays_only);
    ScaleTo(interval, {Date(2009, 7, 22), Date(2011, 3, 30)});
    EXPECT_EQ(interval.NextStepDate(step), first);
    EXPECT_EQ(interval.PrevStepDate(step), last);
  }
}

TEST(DateScale, StaysInsideTheCalendar) {
  const struct {
    PzValueRange data, range;
  } kCases[] = {{{-5, 1e9}, {1, 32001}},
                {{60000, 1e9}, {60000, 65380}},
                {{1e6, 1e7}, {65380, 65380}},
                {{-9, -3}, {1, 1}}};
  for (const auto& [data, range] : kCases) {
    PzDateInterval interval;
    ScaleTo(interval, data);
    EXPECT_EQ(interval.GetRange(), range) << data.minimum;
    EXPECT_EQ(interval.GetMajorCount(), range.Extent());
  }
  // Its last day is a Saturday, which does not count.
  PzDateInterval weekdays(/*weekdays_only=*/true);
  ScaleTo(weekdays, {65000, 1e7});
  EXPECT_EQ(weekdays.GetRange(), (PzValueRange{65000, 65379}));
  ScaleTo(weekdays, {1e6, 1e7});
  EXPECT_EQ(weekdays.GetRange(), (PzValueRange{65379, 65379}));
  EXPECT_EQ(weekdays.GetMajorCount(), 0);
}

TEST(EveryScale, WalksFinitelyOverHostileData) {
  // Each ordered pair is tried, so equal and reversed ends occur as well. The span from -DBL_MAX
  // to DBL_MAX overflows to infinity, and near 1e17 adding 1 no longer changes a double, so a walk
  // that steps by adding might never end.
  const double kValues[] = {0,      1,       1 + DBL_EPSILON, -1,           1e14,   1e17, 1e308,
                            -1e308, DBL_MAX, -DBL_MAX,        DBL_TRUE_MIN, 1e-310, NAN,  INFINITY};
  const auto check = [](const PzScaleInterval& interval) {
    int count = 0;
    // Adding the two positions tests both at once, since a NaN or an infinity in either makes the
    // sum non-finite.
    bool finite = std::isfinite(interval.ValueToPosition(NAN) + interval.ValueToPosition(1e308));
    interval.ForEachTick(Ticks::kAll, [&](const PzTick& tick) {
      ++count;
      finite = finite && std::isfinite(tick.value) && std::isfinite(tick.position);
    });
    EXPECT_TRUE(finite && count >= 1 && count <= PzDateInterval::kMaxDays + 1) << count;
  };
  for (const double a : kValues) {
    for (const double b : kValues) {
      SCOPED_TRACE(testing::Message() << a << ", " << b);
      PzScaleInterval linear;
      PzLogInterval binary(2), centesimal(100);
      for (auto* interval :
           std::initializer_list<PzScaleInterval*>{&linear, &binary, &centesimal}) {
        ScaleTo(*interval, {a, b}, 10);
        check(*interval);
        // The interval still holds the state of the automatic scaling above, so the manual values
        // must override it completely.
        SetManually(*interval, {a, b}, 1, 3);
        check(*interval);
        SetManually(*interval, {a, b}, 40, 3);
        check(*interval);
      }
      PzDateInterval dates(/*weekdays_only=*/true);
      ScaleTo(dates, {a, b});
      check(dates);
    }
  }
}

}  // namespace
}  // namespace pz::test
