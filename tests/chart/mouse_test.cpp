// A user at a chart's window, as its messages tell it.

#include <optional>

#include "chart/chart_drivers.h"
#include "chart/chart_record.h"
#include "graphics/gdi/picture_exchange.h"
#include "resources/mouse_ids.h"
#include "support/foundation/printers.h"
#include "support/graphics/sample_pictures.h"
#include "support/hosted_chart.h"

namespace pz::test {
namespace {

constexpr PzHostFlag kOn{PzHostFlag::kTrue};
constexpr PzIPoint kSize{640, 480};
constexpr float kTwipsPerPixel = 15;

// Sends mouse messages to a shown chart window, then reads back the selection, the host's events
// and the pixels. Points are client pixels with y downwards, while section rectangles are twips
// with y upwards; RectOf converts. Columns and points count from 0 here but from 1 in the PzCh
// functions and the events.
class Mouse : public testing::Test {
 protected:
  Mouse() {
    PzChMove(host_, 20, 20, kSize.x + 2, kSize.y + 2);
    ShowWindow(host_.Window(), SW_SHOW);
    SetFocus(host_.Window());
    chart_->GetLegend().SetVisible(kOn);
    Screen();
    host_.TakeEvents();
  }
  // The key state belongs to the thread, so a button left down by a failed test would carry over
  // to the next.
  ~Mouse() override { SetButtonState(false); }

  // Sent messages leave the key state alone, so it is set by hand; 0x80 marks a key as down. The
  // other keys, Control too, become up.
  static void SetButtonState(bool down) {
    BYTE keys[256] = {};
    keys[VK_LBUTTON] = down ? 0x80 : 0;
    SetKeyboardState(keys);
  }
  // SendMessage returns only when the window procedure has finished, so a test can check results
  // on its next line.
  void Send(UINT message, PzIPoint point, WPARAM keys = 0) {
    SendMessageA(window_, message, keys, MAKELPARAM(point.x, point.y));
  }
  void Press(PzIPoint point, WPARAM keys = 0) {
    SetButtonState(true);
    Send(WM_LBUTTONDOWN, point, keys | MK_LBUTTON);
  }
  void Move(PzIPoint point) { Send(WM_MOUSEMOVE, point, MK_LBUTTON); }
  void Release(PzIPoint point) {
    SetButtonState(false);
    Send(WM_LBUTTONUP, point);
  }
  void Click(PzIPoint point) {
    Press(point);
    Release(point);
  }
  void DoubleClick(PzIPoint point) {
    Click(point);
    Send(WM_LBUTTONDBLCLK, point, MK_LBUTTON);
    Release(point);
  }
  // Moves in two steps, so that a gesture has to both start and carry on: for {-10, 5} the first
  // stop is {-5, 2}. The keys go with the press only.
  void Drag(PzIPoint from, PzIPoint by, WPARAM keys = 0) {
    Press(from, keys);
    Move(from + PzIPoint{by.x / 2, by.y / 2});
    Move(from + by);
    Release(from + by);
  }
  // Lets the double-click time, which these tests shorten, run out.
  static void WaitForTimers() {
    // Sleep dispatches nothing, so a timer that falls due is handled only in the loop below. With
    // the fixture's 30 ms this waits 90 ms.
    Sleep(GetDoubleClickTime() + 60);
    for (MSG message; PeekMessageA(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE);) {
      DispatchMessageA(&message);
    }
  }

  // UpdateWindow paints what is invalid at once, so the copy shows the present state. Some helpers
  // call this only to have the chart painted before they ask for its geometry.
  std::vector<uint32_t> Screen() {
    UpdateWindow(window_);
    const HostBitmap copy(kSize.x, kSize.y);
    BitBlt(copy.Dc(), 0, 0, kSize.x, kSize.y, PzWindowDc(window_).Get(), 0, 0, SRCCOPY);
    return copy.Pixels();
  }
  // Compares what partial drawing has left on the screen with a complete repaint, so a trace of a
  // drag makes them differ. The first copy must come before InvalidateRect.
  bool ScreenIsClean() {
    const auto shown = Screen();
    InvalidateRect(window_, nullptr, TRUE);
    return shown == Screen();
  }

  // A pixel where a click would now find that kind of part.
  PzIPoint Find(PartKind kind) {
    for (int y = 10; y < kSize.y; y += 9) {
      for (int x = 10; x < kSize.x; x += 9) {
        const auto hit = StaticRefCast<PzChartItemSelection>(chart_->HitTest({x, y}));
        if (hit && hit->GetPart().kind == kind) return {x, y};
      }
    }
    ADD_FAILURE() << "No part of kind " << int(kind);
    return {};
  }
  // Lays the chart out first, since a setting may have changed. The y direction flips on the way
  // to pixels, so the corners are sorted again, and min is the top left one.
  PzIRect RectOf(const PzChartSection& section) {
    IgnoreError(chart_->Layout());
    const auto [min, max] = section.GetRect();
    return PzIRect{chart_->TwipsToDevice(min), chart_->TwipsToDevice(max)}.Normalized();
  }
  // The meaning of an index depends on the chart type: MiddleOfBar averages 0 and 1, while the pie
  // test takes 0 as the centre and 3 as a point on the rim.
  std::vector<PzFPoint> HandlesOf(int column, int point) {
    Screen();
    PzPointList handles;
    Plot().GetPainter()->CollectHandlePoints(chart_->Drivers().Surface(), *chart_, Series(column),
                                             point, handles);
    return handles.First();
  }
  PzIPoint MiddleOfBar(int column, int point) {
    const auto ends = HandlesOf(column, point);
    return ToIPoint((ends.at(0) + ends.at(1)) * 0.5f);
  }
  PzFRect LabelRect(int column, int point) {
    Screen();
    PzPointList corners;
    Series(column).GetLabelOutline(point, corners);
    return PzFRect{corners.First().at(0), corners.First().at(2)}.Normalized();
  }
  std::optional<PzChartPart> Selected() {
    const PzChartItemSelection* selection = chart_->GetPartSelection();
    return selection ? std::optional(selection->GetPart()) : std::nullopt;
  }
  PzChartPlot& Plot() { return chart_->GetPlot(); }
  PzSeries& Series(int column) { return *chart_->GetSeriesArray()[column]; }

  HostedChart host_;
  HWND window_ = host_.Window();
  PzChart* chart_ = &PzChartDLL::Lookup(host_)->Chart();

 private:
  // SetDoubleClickTime works beyond this process, so the destructor has to undo it; 0 means the
  // system's default.
  struct ShortDoubleClicks {
    ShortDoubleClicks() { SetDoubleClickTime(30); }
    ~ShortDoubleClicks() { SetDoubleClickTime(0); }
  } short_double_clicks_;
};

// The expected event code goes up by one with each row, so the table must keep the order of the
// event constants. A part gets a vetoed click, then a double click, then Escape.
TEST_F(Mouse, EveryPartIsSelectedShownVetoedAndActivated) {
  chart_->GetTitle().SetVisible(kOn);
  chart_->GetFootnote().SetVisible(kOn);
  Plot().GetAxis(AxisId::kY).Settings().title_hidden = false;
  Series(0).SetPointLabelPlacement(1, LabelLocation::kAbove);
  Series(3).SetSeriesType(SeriesType::kLine2d);
  Series(3).Settings().label_location = LabelLocation::kCentre;
  chart_->SetChartType(ChartType::kCombination2d);
  const auto unselected = Screen();

  using enum PartKind;
  const std::pair<PartKind, PzIPoint> kParts[] = {
      // In the order of their events.
      {kChart, {5, 5}},
      {kTitle, RectOf(chart_->GetTitle()).Center()},
      {kFootnote, RectOf(chart_->GetFootnote()).Center()},
      {kLegend, RectOf(chart_->GetLegend()).min + PzIPoint{1, 1}},
      {kPlot, RectOf(Plot()).min + PzIPoint{1, 1}},
      {kAxis, Find(kAxis)},
      {kAxisLabel, Find(kAxisLabel)},
      {kAxisTitle, Find(kAxisTitle)},
      {kDataPoint, MiddleOfBar(1, 2)},
      {kPointLabel, ToIPoint(LabelRect(0, 1).Center())},
      {kSeries, MiddleOfBar(1, 2)},
      {kSeriesLabel, ToIPoint((Series(3).Label().GetOutline()[0].at(0) +
                               Series(3).Label().GetOutline()[0].at(2)) *
                              0.5f)}};
  int event = PZCH_EVENT_CHART_SELECTED;
  for (const auto& [kind, where] : kParts) {
    SCOPED_TRACE(int(kind));
    // With series selection off, a click goes straight to the data point; this is how one bar
    // serves for two rows.
    PzChSetAllowSeriesSelection(host_, kind != kDataPoint);
    host_.TakeEvents();
    // The host vetoes a selection by setting the last word of the event to 1.
    host_.on_event = [](int, std::span<int16_t> words) { words.back() = 1; };
    Click(where);
    EXPECT_EQ(host_.CountEvents(event), 1);
    EXPECT_EQ(Selected(), std::nullopt);

    host_.on_event = nullptr;
    DoubleClick(where);
    ASSERT_TRUE(Selected());
    EXPECT_EQ(Selected()->kind, kind);
    EXPECT_EQ(host_.CountEvents(event + PZCH_EVENT_CHART_ACTIVATED - PZCH_EVENT_CHART_SELECTED), 1);
    EXPECT_EQ(Screen() != unselected, kind != kChart);
    SendMessageA(window_, WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_TRUE(Screen() == unselected);
    ++event;
  }
}

// A click on a selected series has two readings until the double-click time is over, so the step
// down to the point waits for a timer. A double click has to cancel that: the first list holds one
// selection and one activation of the series, and no point.
TEST_F(Mouse, ASecondClickGoesFromTheSeriesToItsPointUnlessItIsDouble) {
  const PzIPoint bar = MiddleOfBar(1, 2);
  Click(bar);
  DoubleClick(bar);
  WaitForTimers();
  EXPECT_EQ(host_.TakeEvents(),
            (std::vector<HostedChart::Event>{{PZCH_EVENT_SERIES_SELECTED, {2, MK_LBUTTON, 0}},
                                             {PZCH_EVENT_SERIES_ACTIVATED, {2, MK_LBUTTON, 0}}}));
  Click(bar);
  EXPECT_EQ(Selected()->kind, PartKind::kSeries);
  WaitForTimers();
  EXPECT_EQ(Selected(), (PzChartPart{PartKind::kDataPoint, 1, 2}));
  Click(MiddleOfBar(1, 4));
  EXPECT_EQ(Selected(), (PzChartPart{PartKind::kDataPoint, 1, 4}));

  // On a handle too; and a mouse that moves on does not wait.
  Click(MiddleOfBar(0, 0));
  const PzIPoint handle = ToIPoint(HandlesOf(0, 3).at(1));
  Click(handle);
  Move(handle + PzIPoint{20, 0});
  EXPECT_EQ(Selected(), (PzChartPart{PartKind::kDataPoint, 0, 3}));
  EXPECT_TRUE(ScreenIsClean());
}

TEST_F(Mouse, ADragMovesASectionWithinTheWindow) {
  PzChartLegend& legend = chart_->GetLegend();
  const PzIPoint grip = RectOf(legend).min + PzIPoint{20, 1};
  const PzFRect before = legend.GetRect();
  Click(grip + PzIPoint{-12, 0});
  EXPECT_EQ(legend.GetLocationType(), Location::kRight);

  // Ten pixels left and five down become -150 and -75 twips, at 15 to the pixel and with y
  // upwards.
  Drag(grip + PzIPoint{-12, 0}, {-10, 5});
  EXPECT_EQ(legend.GetLocationType(), Location::kCustom);
  EXPECT_EQ(legend.GetRect(), before.Moved({-150, -75}));
  EXPECT_EQ(host_.CountEvents(), 1);

  Drag(RectOf(legend).min + PzIPoint{8, 1}, {900, -900});
  EXPECT_EQ(RectOf(legend).max.x, kSize.x - 1);
  EXPECT_EQ(RectOf(legend).min.y, 0);
  EXPECT_TRUE(ScreenIsClean());
}

TEST_F(Mouse, ADragThatEndsWhereItBeganLeavesNothing) {
  Series(0).SetPointLabelPlacement(1, LabelLocation::kAbove);
  const PzIRect plot = RectOf(Plot());
  for (const PzIPoint grip :
       {plot.min + PzIPoint{9, 1}, plot.max, ToIPoint(LabelRect(0, 1).Center())}) {
    Click(grip);
    const auto selected = Screen();
    Press(grip);
    // Three pixels still count as a click; four begin the drag and change the screen.
    Move(grip + PzIPoint{3, -3});
    EXPECT_TRUE(Screen() == selected);
    Move(grip + PzIPoint{4, 0});
    EXPECT_TRUE(Screen() != selected);
    InvalidateRect(window_, nullptr, TRUE);
    UpdateWindow(window_);
    Move(grip + PzIPoint{-5, 7});
    // Back at the start the drag counts as no change, so the plot keeps its automatic place.
    Release(grip);
    EXPECT_TRUE(Screen() == selected) << grip;
    EXPECT_NE(Plot().GetLocationType(), Location::kCustom);
  }
}

// Edges away from the handle stay. The second row grabs 3 pixels off the top handle at {250, 100},
// and its sideways 10 is ignored. In the fourth the edges stop at the window, 0 and 479. In the
// last the corner would reach {10, 10} but stops 3 pixels from the opposite one.
TEST_F(Mouse, AHandleMovesItsOwnEdges) {
  const PzIRect start{{100, 100}, {400, 300}};
  const struct {
    PzIPoint handle, by;
    PzIRect result;
    StdCursor cursor;
  } kCases[] = {
      {{100, 100}, {10, 20}, {{110, 120}, {400, 300}}, StdCursor::kSizeNwse},
      {{253, 97}, {10, 20}, {{100, 120}, {400, 300}}, StdCursor::kSizeNs},
      {{400, 200}, {-10, 20}, {{100, 100}, {390, 300}}, StdCursor::kSizeWe},
      {{100, 300}, {-500, 500}, {{0, 100}, {400, 479}}, StdCursor::kSizeNesw},
      {{400, 300}, {-390, -290}, {{100, 100}, {103, 103}}, StdCursor::kSizeNwse},
  };
  for (const auto& [handle, by, result, cursor] : kCases) {
    const float top = chart_->GetFrame().max.y;
    // Gives start in twips: 1500 / 15 = 100 and 6000 / 15 = 400 across, and 1500 and 4500 below
    // the frame's top for 100 and 300 down. Set anew in each round, as the drag changes it.
    Plot().SetCustomRect({{1500, top - 4500}, {6000, top - 1500}});
    ASSERT_EQ(RectOf(Plot()), start);
    PzChSelectPart(host_, PZCH_PART_PLOT, 0, 0, 0, 0);
    Send(WM_MOUSEMOVE, handle);
    EXPECT_EQ(GetCursor(), PzApplication::LoadStdCursor(cursor)->Handle());
    Drag(handle, by);
    EXPECT_EQ(RectOf(Plot()), result);
    EXPECT_TRUE(ScreenIsClean());
  }
}

TEST_F(Mouse, ALabelFollowsTheMouseUpToTheEdgeOfThePlot) {
  Series(0).SetPointLabelPlacement(kAllPoints, LabelLocation::kAbove);
  for (const ChartType type : {ChartType::kBar2d, ChartType::kClusteredBar3d}) {
    chart_->SetChartType(type);
    chart_->SetProjection(Projection::kParallel);
    for (const PzIPoint by : {PzIPoint{-30, -40}, {12, 20}}) {
      const PzFPoint before = LabelRect(0, 4).Center();
      PzChSelectPart(host_, PZCH_PART_POINT_LABEL, 1, 5, 0, 0);
      PzPointList corners;
      Series(0).GetLabelOutline(4, corners);
      // Taken by a corner, a label moves and is not resized. The tolerance leaves room for
      // rounding.
      Drag(ToIPoint(corners.First().at(0)), by);
      EXPECT_TRUE(PzPointsWithin(LabelRect(0, 4).Center(), before + ToFPoint(by), {1.5, 1.5}))
          << before << LabelRect(0, 4).Center();
    }
  }
  chart_->SetChartType(ChartType::kBar2d);
  const PzFRect label = LabelRect(0, 2);
  // Pulled far to the left, the label stops with its left side on the plot's, and the stored
  // offset is that distance in twips.
  Drag(ToIPoint(label.Center()), {-2000, 0});
  EXPECT_NEAR(Series(0).GetPointLabelSettings(2).offset.x / kTwipsPerPixel,
              RectOf(Plot()).min.x - label.min.x, 1.5);
}

// The grip lies halfway along the radius and the pull is a quarter of it. Offsets are fractions of
// the radius, so 0.25 is expected.
TEST_F(Mouse, ASliceIsPulledOutOnlyWhileTheButtonIsDown) {
  PzChSetRowCount(host_, 1);
  chart_->SetChartType(ChartType::kPie2d);
  const auto handles = HandlesOf(1, 0);
  const PzFPoint radius = handles.at(3) - handles.at(0);
  const PzIPoint grip = ToIPoint(handles[0] + radius * 0.5f);
  const PzIPoint outwards = ToIPoint(radius * 0.25f);
  // The first click selects the series, the second its point after the wait. The button is up by
  // then, so the move pulls nothing, although Move still passes MK_LBUTTON.
  Click(grip);
  Click(grip);
  WaitForTimers();
  Move(grip + outwards);
  Release(grip + outwards);
  EXPECT_EQ(Selected(), (PzChartPart{PartKind::kDataPoint, 1, 0}));
  EXPECT_EQ(Series(1).GetPointOffset(0), 0);

  // The button may be held beyond the double-click time, or the mouse move at once.
  for (const bool waits : {true, false}) {
    IgnoreError(Series(1).SetPointOffset(0, 0));
    PzChSelectPart(host_, PZCH_PART_SERIES, 2, 0, 0, 0);
    Screen();
    Press(grip);
    if (waits) WaitForTimers();
    Move(grip + outwards);
    Release(grip + outwards);
    EXPECT_NEAR(Series(1).GetPointOffset(0), 0.25, 0.02);
    EXPECT_TRUE(ScreenIsClean());
  }
}

// A drag across the full width is 360 degrees, one down the full height 90. From 60 and 30, shares
// of 0.5 and 0.1 give 240 and 39; -0.5 gives -120, which wraps to 240, and -1 gives -60, held at
// 0. The horizontal bars end at 89 instead of 240.
TEST_F(Mouse, ControlTurnsThePlotAtTheRelease) {
  const struct {
    ChartType type;
    Projection projection;
    PzFPoint share;  // Of the plot's width and height.
    float rotation, elevation;
  } kCases[] = {
      {ChartType::kBar3d, Projection::kPerspective, {0.5, 0.1}, 240, 39},
      {ChartType::kBar3d, Projection::kPerspective, {-0.5, -1}, 240, 0},
      {ChartType::kBar3d, Projection::kOblique, {0.5, 1}, 15, 90},
      {ChartType::kHorizontalBar3d, Projection::kPerspective, {0.5, 0}, 89, 30},
  };
  for (const auto& c : kCases) {
    chart_->SetChartType(c.type);
    chart_->SetProjection(c.projection);
    chart_->SetRotation(60);
    chart_->SetElevation(30);
    const PzIRect plot = RectOf(Plot());
    const PzIPoint from = plot.Center();
    const PzIPoint to = from + ToIPoint({c.share.x * plot.Width(), c.share.y * plot.Height()});
    Send(WM_MOUSEMOVE, from, MK_CONTROL);
    EXPECT_EQ(GetCursor(), PzApplication::LoadCursor(IDC_ROTATE)->Handle());
    Screen();

    Press(from, MK_CONTROL);
    const auto at_start = Screen();
    Move(to);
    EXPECT_TRUE(Screen() != at_start);
    // The drag changes only the picture; the chart takes the new angles at the release.
    EXPECT_EQ(chart_->GetRotation(), 60);
    Release(to);
    EXPECT_NEAR(chart_->GetRotation(), c.rotation, 1);
    EXPECT_NEAR(chart_->GetElevation(), c.elevation, 1);
    EXPECT_TRUE(ScreenIsClean());
  }
}

TEST_F(Mouse, ObeysWhatTheHostAllows) {
  // Static, so that a lambda without captures can count in it; it outlives the test and is
  // therefore set to 0 below.
  static int menus;
  const PzScopedValue menu(ChartUiDLL::Table().format_menu, [](PzChart&, PzIPoint) { ++menus; });
  menus = 0;
  chart_->SetChartType(ChartType::kBar3d);
  const PzIPoint plot = RectOf(Plot()).min + PzIPoint{9, 9};
  Send(WM_RBUTTONDOWN, plot);
  EXPECT_EQ(Selected(), std::nullopt);

  PzChSetAllowUserChanges(host_, PZCH_FALSE);
  PzChSetAllowDynamicRotation(host_, PZCH_FALSE);
  Send(WM_RBUTTONDOWN, plot);
  EXPECT_EQ(menus, 1);
  host_.TakeEvents();
  Drag(plot, {50, 50});
  Drag(plot, {50, 50}, MK_CONTROL);
  DoubleClick(plot);
  // The drags and the double click may still select the plot, but must not report a change or an
  // activation.
  for (const auto& event : host_.TakeEvents()) EXPECT_EQ(event.id, PZCH_EVENT_PLOT_SELECTED);

  PzChSetAllowSelections(host_, PZCH_FALSE);
  // Turning selections off binds the mouse only: this call still selects the plot, and the click
  // on the legend changes nothing.
  PzChSelectPart(host_, PZCH_PART_PLOT, 0, 0, 0, 0);
  Click(RectOf(chart_->GetLegend()).Center());
  EXPECT_EQ(Selected()->kind, PartKind::kPlot);
}

TEST_F(Mouse, PastesAPictureIntoTheSelectedPart) {
  ASSERT_EQ(PzPutPictureOnClipboard(window_, *SampleBitmap(), true), PzError::kOk);
  const auto has = [](const PzBackdrop* backdrop) {
    return backdrop && backdrop->fill->picture->GetPict();
  };
  // Selections count from 1, so 2 and 3 below mean column 1 and point 2. A series picture shows on
  // other points too, so the single point is tested before its series.
  const std::pair<int16_t, std::function<bool()>> kCases[] = {
      {PZCH_PART_CHART, [&] { return has(&chart_->GetBackdrop()); }},
      {PZCH_PART_LEGEND, [&] { return has(&chart_->GetLegend().GetBackdrop()); }},
      {PZCH_PART_POINT, [&] { return Series(1).GetPointPicture(2) != nullptr; }},
      {PZCH_PART_SERIES, [&] { return Series(1).GetPointPicture(0) != nullptr; }},
      {PZCH_PART_SERIES_LABEL, [&] { return has(Series(1).Label().GetBackdrop()); }},
      {PZCH_PART_POINT_LABEL,
       [&] { return has(Series(1).GetPointLabelSettings(2).backdrop.Get()); }},
  };
  for (const auto& [kind, has_picture] : kCases) {
    PzChSelectPart(host_, kind, 2, 3, 0, 0);
    EXPECT_FALSE(has_picture()) << kind;
    EXPECT_EQ(PzChEditPaste(host_), PZCH_OK);
    EXPECT_TRUE(has_picture()) << kind;
    EXPECT_GE(host_.CountEvents(), 1);
  }
  // The second series' green bars have given way to the picture.
  const PzIPoint bar = MiddleOfBar(1, 4);
  const uint32_t pixel = Screen()[bar.y * kSize.x + bar.x + 3];
  EXPECT_TRUE(pixel == 0xff0000 || pixel == 0x0000ff) << std::hex << pixel;
}

// The values index the grips in the test, so both lists must keep the same order.
enum class Gesture { kMoveSection, kTimedClick, kMoveLabel, kRotate };
enum class Moment { kInSelectedEvent, kAfterPress, kInDrag, kInChangedEvent };
enum class Disturbance { kDelete, kReload, kReshape };

// Mouse is already a testing::Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class DisturbedMouse
    : public Mouse,
      public testing::WithParamInterface<std::tuple<Gesture, Moment, Disturbance>> {};

TEST_P(DisturbedMouse, IsSafeAndEndsTheGesture) {
  const auto [gesture, moment, disturbance] = GetParam();
  Series(3).SetPointLabelPlacement(4, LabelLocation::kAbove);
  if (gesture == Gesture::kRotate) chart_->SetChartType(ChartType::kBar3d);
  const std::string file = SavedBytes(host_);
  // Positions are fixed while the chart is whole: kReshape leaves one column, and two of the grips
  // lie on column 3.
  const PzIPoint grips[] = {RectOf(Plot()).min + PzIPoint{9, 1}, MiddleOfBar(3, 4),
                            ToIPoint(LabelRect(3, 4).Center()), RectOf(Plot()).Center()};
  const PzIPoint grip = grips[int(gesture)];
  // Selects the series before on_event is set, so nothing is disturbed yet. The press below is
  // then the second click, the one that waits for the timer.
  if (gesture == Gesture::kTimedClick) Click(grip);

  bool disturbed = false;
  const auto reach = [&](Moment now) {
    // The exchange runs only when the moment matches, and sets the flag before the disturbance, so
    // events that the disturbance sends cannot start it again.
    if (now != moment || std::exchange(disturbed, true)) return;
    if (disturbance == Disturbance::kDelete) PzChDelete(host_);
    if (disturbance == Disturbance::kReload) LoadBytes(host_, file);
    if (disturbance == Disturbance::kReshape) PzChSetColumnCount(host_, 1);
  };
  host_.on_event = [&](int id, auto) {
    reach(id == PZCH_EVENT_CHANGED ? Moment::kInChangedEvent : Moment::kInSelectedEvent);
  };
  Press(grip, gesture == Gesture::kRotate ? MK_CONTROL : 0);
  reach(Moment::kAfterPress);
  if (gesture == Gesture::kTimedClick) WaitForTimers();
  Move(grip + PzIPoint{20, 20});
  reach(Moment::kInDrag);
  Move(grip + PzIPoint{30, 20});
  Release(grip + PzIPoint{30, 20});
  reach(Moment::kInChangedEvent);  // A click changes nothing.

  // The checks below read the chart through chart_, which must not be used after PzChDelete.
  if (disturbance == Disturbance::kDelete) return;
  EXPECT_EQ(chart_->GetMouseManager(), chart_->DefaultMouseManager());
  EXPECT_EQ(chart_->GetPressedSelection(), nullptr);
  EXPECT_TRUE(ScreenIsClean());
}

INSTANTIATE_TEST_SUITE_P(
    Mouse, DisturbedMouse,
    testing::Combine(testing::Values(Gesture::kMoveSection, Gesture::kTimedClick,
                                     Gesture::kMoveLabel, Gesture::kRotate),
                     testing::Values(Moment::kInSelectedEvent, Moment::kAfterPress, Moment::kInDrag,
                                     Moment::kInChangedEvent),
                     testing::Values(Disturbance::kDelete, Disturbance::kReload,
                                     Disturbance::kReshape)));

}  // namespace
}  // namespace pz::test
