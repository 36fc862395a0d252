#include <cstdio>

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

// Makes each allocation of `call` fail in turn, from the first on, until `call` needs no more;
// every `stride`th one where PZ_FUZZ_EVERY_ALLOCATION is unset, since each try repeats the whole
// call. A refused call must answer that it ran out, and `check_refused` then looks at what is left.
// A call that did without the block must have done all its work, which `check_done` looks at and
// undoes. Either of them allocates what the call would have left behind for it, and frees what the
// call would have freed: no block may stay. Answers the number of allocations that the whole call
// makes.
int FailEachAllocation(int stride, const std::function<PzChResult()>& call,
                       const std::function<void(int64_t)>& check_refused,
                       const std::function<void(int64_t)>& check_done) {
  if (std::getenv("PZ_FUZZ_EVERY_ALLOCATION")) stride = 1;
  for (int64_t point = 0;; point += stride) {
    AllocationWatch watch;
    watch.FailAfter(point);
    const PzChResult result = call();
    if (watch.Calls() <= point) return static_cast<int>(watch.Calls());
    if (result == PZCH_OK) {
      check_done(point);
    } else {
      EXPECT_TRUE(result == PZCH_E_OUT_OF_MEMORY || result == PZCH_E_COPY_FAILED) << point;
      check_refused(point);
    }
    EXPECT_EQ(watch.Live(), 0) << point;
    if (testing::Test::HasFailure()) return -1;
  }
}

// Without the test's own handlers, whose records would count as left behind.
void Unhandle(PzChHandle chart) {
  for (int16_t id = 0; id < PZCH_EVENT_COUNT; ++id) PzChSetEventHandler(chart, id, nullptr, 0);
}

TEST(ChartMemory, RunningOutInACreateLeavesNothing) {
  for (const bool own_window : {false, true}) {
    SCOPED_TRACE(own_window);
    // A window of the host's, or the parent of the chart's own.
    const HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                                        nullptr, nullptr);
    PzChHandle handle = 0;
    const auto create = [&] {
      handle = 0;
      return own_window ? PzChCreateWindow(&handle, window) : PzChNew(&handle, window);
    };
    ASSERT_EQ(create(), PZCH_OK);
    PzChDelete(handle);
    const int allocations = FailEachAllocation(
        1, create,
        [&](int64_t) {
          EXPECT_EQ(handle, 0);
          EXPECT_EQ(GetWindow(window, GW_CHILD), nullptr);
        },
        [&](int64_t point) {
          EXPECT_EQ(PzChDelete(handle), PZCH_OK) << point;
          handle = 0;
        });
    EXPECT_GT(allocations, 10);
    PzChDelete(handle);
    DestroyWindow(window);
  }
}

TEST(ChartMemory, RunningOutInALoadOrACopyLeavesTheChartAsItWas) {
  HostedChart host, other;
  Unhandle(host);
  PzChSetChartType(other, PZCH_TYPE_BAR_3D);
  PzChSetSeriesLabel(other, 2, "Drink");
  PzChSetPointLabel(other, 2, 3, "Tea");
  const std::string file = SavedBytes(other);
  const std::function<PzChResult()> kCalls[] = {
      [&] { return LoadBytes(host, file); },
      [&, to = PzChHandle{host}]() mutable { return PzChCopy(other, &to, PZCH_FALSE); },
      [&] {
        PzChHandle copy = 0;
        const PzChResult result = PzChCopy(other, &copy, PZCH_TRUE);
        PzChDelete(copy);
        return result;
      }};
  LoadBytes(host, file);
  PictureOf(host);  // A layout decides some of what is stored.
  const std::string loaded = SavedBytes(host);
  for (const auto& call : kCalls) {
    const auto reset = [&] {
      PzChSetToDefaults(host);
      return PictureOf(host);
    };
    const auto picture = reset();
    const std::string bytes = SavedBytes(host);
    const int allocations = FailEachAllocation(
        3, call,
        [&](int64_t point) {
          ASSERT_TRUE(SavedBytes(host) == bytes) << point;
          ASSERT_TRUE(PictureOf(host) == picture) << point;
        },
        [&](int64_t point) {
          if (&call == &kCalls[2]) return;  // The copy has gone.
          PictureOf(host);
          ASSERT_TRUE(SavedBytes(host) == loaded) << point;
          reset();
        });
    EXPECT_GT(allocations, 30);
  }
}

// A range with an empty corner, texts along its top and left, and numbers from `base` elsewhere,
// for a link that reshapes the grid to it.
struct LabelledRange {
  int32_t rows = 0;
  int32_t columns = 0;
  double base = 0;

  static int32_t PZCH_CALL GetCell(PzChLinkId id, const PzChCellRequest* request,
                                   PzChCellRec* cell) {
    const LabelledRange& range = *reinterpret_cast<const LabelledRange*>(id);
    if (request->row == 1 && request->column == 1) return 0;
    if (request->row == 1 || request->column == 1) {
      cell->type = PZCH_CELL_TEXT;
      std::snprintf(cell->value.text, sizeof cell->value.text, "L%d.%d", request->row,
                    request->column);
    } else {
      cell->type = PZCH_CELL_NUMBER;
      cell->value.number = range.base + 10 * request->row + request->column;
    }
    return 0;
  }
  PzChLinkId Id() const { return reinterpret_cast<PzChLinkId>(this); }
  PzChResult Update(PzChHandle chart) const {
    const PzChLinkRange range{{}, rows, columns};
    const PzChLinkRangeList list{1, &range};
    const PzChLinkUpdateRec update{Id(), &list};
    return PzChUpdateLink(chart, 0, &update);
  }
};

TEST(ChartMemory, RunningOutInALinkUpdateLeavesTheGridAsItWas) {
  HostedChart host;
  Unhandle(host);
  const LabelledRange small{4, 3, 0}, large{9, 7, 500};
  LabelledRange range = small;
  ASSERT_EQ(PzChNewLink(host, LabelledRange::GetCell, 0, PZCH_LINK_RESHAPE, range.Id()), PZCH_OK);
  const auto feed = [&](const LabelledRange& shape) {
    range = shape;
    return range.Update(host);
  };
  ASSERT_EQ(feed(large), PZCH_OK);
  const std::string large_bytes = SavedBytes(host);
  ASSERT_EQ(feed(small), PZCH_OK);
  const std::string small_bytes = SavedBytes(host);
  // Growing, then shrinking.
  for (const auto& [from, from_bytes, to, to_bytes] :
       {std::tuple{small, small_bytes, large, large_bytes},
        std::tuple{large, large_bytes, small, small_bytes}}) {
    ASSERT_EQ(feed(from), PZCH_OK);
    const int allocations = FailEachAllocation(
        1, [&] { return feed(to); },
        [&](int64_t point) { ASSERT_TRUE(SavedBytes(host) == from_bytes) << point; },
        [&](int64_t point) {
          ASSERT_TRUE(SavedBytes(host) == to_bytes) << point;
          ASSERT_EQ(feed(from), PZCH_OK);
        });
    EXPECT_GT(allocations, 10);
  }
}

// A draw that runs out shows nothing wrong at the next one.
void ExpectDrawsThroughRunningOut(PzChHandle chart, int stride) {
  const auto picture = PictureOf(chart);
  // Of another size than the picture's, so that each try lays the chart out again.
  const PzIRectRec rect{{0, 0}, {300, 200}};
  const HostBitmap bitmap(300, 200);
  const auto draw = [&] {
    PatBlt(bitmap.Dc(), 0, 0, 300, 200, WHITENESS);
    return PzChDraw(chart, bitmap.Dc(), PZCH_DEVICE_OTHER, &rect, PZCH_TRUE, PZCH_FALSE);
  };
  ASSERT_EQ(draw(), PZCH_OK);
  const auto small = bitmap.Pixels();
  PictureOf(chart);
  const int allocations = FailEachAllocation(
      stride, draw, [&](int64_t point) { ASSERT_TRUE(PictureOf(chart) == picture) << point; },
      [&](int64_t point) {
        ASSERT_TRUE(bitmap.Pixels() == small) << point;
        PictureOf(chart);
      });
  EXPECT_GT(allocations, 20);
}

// Every type; the three that hold the most at every 7th allocation, the rest more thinly.
TEST(ChartMemory, RunningOutInADrawOfEachTypeLeavesNothing) {
  HostedChart host;
  Unhandle(host);
  PzChSetPointLabel(host, 1, 2, "Tea");
  for (int16_t type = 0; type < PZCH_TYPE_COUNT; ++type) {
    SCOPED_TRACE(type);
    PzChSetChartType(host, type);
    const bool holds_most =
        type == PZCH_TYPE_BAR_2D || type == PZCH_TYPE_PIE_3D || type == PZCH_TYPE_SURFACE;
    ExpectDrawsThroughRunningOut(host, holds_most ? 7 : 41);
  }
}

// At every allocation of a chart whose axes hand their tick marks to the surface together: marks
// gathered when a draw runs out are dropped, not drawn on the way out.
TEST(ChartMemory, RunningOutWhileTheAxesGatherTheirMarksLeavesNothing) {
  HostedChart host;
  Unhandle(host);
  PzChSetChartType(host, PZCH_TYPE_BAR_3D);
  ExpectDrawsThroughRunningOut(host, 1);
}

}  // namespace
}  // namespace pz::test
