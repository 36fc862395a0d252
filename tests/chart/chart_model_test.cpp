#include "chart/chart_record.h"
#include "support/allocations.h"
#include "support/hosted_chart.h"

namespace pz::test {
namespace {

PzChart& ChartOf(PzChHandle handle) { return PzChartDLL::Lookup(handle)->Chart(); }

TEST(ChartModel, SeriesFollowTheColumnsAndTheirLabels) {
  HostedChart host;
  const PzArrayOf<PzSeries>& series = ChartOf(host).GetSeriesArray();
  series[0]->Settings().position = 9;
  PzChInsertColumns(host, 5, 2);
  EXPECT_EQ(series[5]->Settings().position, 11);
  EXPECT_EQ(series[5]->GetName(), "C6");

  PzChSetColumnLabelCount(host, 2);
  PzChSetColumnLabel(host, 4, 2, "Food");
  PzChSetColumnLabel(host, 2, 2, "Drink");
  PzChSetColumnLabel(host, 4, 2, "Meal");
  const char* const kStarts[] = {"C1", "Drink", "Drink", "Meal", "Meal", "Meal"};
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(series[i]->GetName().starts_with(kStarts[i])) << i;

  PzChSetDataSeriesInRows(host, PZCH_TRUE);
  PzChSetRowLabel(host, 5, 1, "May");
  EXPECT_EQ(series->GetSize(), 5);
  EXPECT_EQ(series[4]->GetName(), "May");
}

TEST(ChartModel, KeepsTheViewWithinItsRanges) {
  HostedChart host;
  PzChart& chart = ChartOf(host);
  EXPECT_EQ(std::pair(chart.GetRotation(), chart.GetElevation()), std::pair(60.f, 30.f));
  chart.SetChartType(ChartType::kBar3d);
  chart.SetRotation(-224.5f);
  chart.SetElevation(120);
  EXPECT_EQ(std::pair(chart.GetRotation(), chart.GetElevation()), std::pair(135.5f, 90.f));
  EXPECT_EQ(chart.GetPlot().View().rotation, 45);
}

TEST(ChartModel, ACustomPlaceFollowsTheWindowAndSurvivesDrawingElsewhere) {
  HostedChart host;
  PzChartPlot& plot = ChartOf(host).GetPlot();
  const PzFRect rect{{601.3f, 450.7f}, {3003.1f, 4000.9f}};
  plot.SetCustomRect(rect);
  const HostBitmap bitmap(10, 10);
  const PzIRectRec odd{{0, 0}, {333, 77}};
  PzChDraw(host, bitmap.Dc(), PZCH_DEVICE_OTHER, &odd, PZCH_TRUE, PZCH_FALSE);
  EXPECT_TRUE(plot.GetRect() == rect);
  PzChMove(host, 0, 0, 803, 303);
  EXPECT_FLOAT_EQ(plot.GetRect().max.x, 2 * rect.max.x);
}

TEST(ChartModel, AnActivationOpensTheSheetOfItsPartAfterAskingWhichOne) {
  static std::vector<int> seen;
  const PzScopedValue restored(ChartUiDLL::Table(), {});
  HostedChart host;
  const auto selection = PzCreatePartSelection(ChartOf(host), {PartKind::kDataPoint});
  EXPECT_EQ(selection->BeginEdit(), PzError::kNotDone);

  ChartUiDLL::Table().select_data_point = [](const PzDialogOwner&, PzDialogTarget& target) {
    seen = {target.series++};
    target.point = 4;
    return true;
  };
  ChartUiDLL::Table().SheetOf(PartKind::kDataPoint) = [](const PzDialogOwner&,
                                                         const PzDialogTarget& target, StartPage) {
    seen.insert(seen.end(), {target.series, target.point});
  };
  PzChSelectPart(host, PZCH_PART_SERIES, 2, 0, 0, 0);
  EXPECT_EQ(selection->BeginEdit(), PzError::kOk);
  EXPECT_EQ(seen, (std::vector{2, 3, 4}));
}

TEST(ChartMemory, NothingStaysBehind) {
  const auto round = [] {
    HostedChart host;
    PzChHandle copy = 0;
    PzChCopy(host, &copy, PZCH_TRUE);
    LoadBytes(host, SavedBytes(copy));
    PzChSelectPart(host, PZCH_PART_SERIES, 1, 0, 0, 0);
    PictureOf(host);
    PzChDelete(copy);
  };
  round();
  const AllocationWatch watch;
  for (int i = 0; i < 3; ++i) round();
  EXPECT_EQ(watch.Live(), 0);
}

TEST(ChartMemory, RunningOutInALoadOrACopyLeavesTheChartAsItWas) {
  HostedChart host, other;
  PzChSetEventHandler(host, PZCH_EVENT_CHANGED, nullptr, 0);
  PzChSetChartType(other, PZCH_TYPE_BAR_3D);
  const std::string file = SavedBytes(other);
  const std::function<PzChResult()> kCalls[] = {
      [&] { return LoadBytes(host, file); },
      [&, to = PzChHandle{host}]() mutable { return PzChCopy(other, &to, PZCH_FALSE); }};
  for (const auto& call : kCalls) {
    PzChSetToDefaults(host);
    const auto picture = PictureOf(host);
    int failures = 0;
    for (;; ++failures) {
      AllocationWatch watch;
      watch.FailAfter(failures * 5);
      if (call() == PZCH_OK) break;
      ASSERT_TRUE(PictureOf(host) == picture) << failures;
    }
    EXPECT_GT(failures, 10);
  }
}

}  // namespace
}  // namespace pz::test
