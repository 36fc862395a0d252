// Handles, windows, copies and events.

#include <chrono>
#include <climits>
#include <map>
#include <set>

#include "support/hosted_chart.h"

namespace pz::test {
namespace {

TEST(Handles, StayInvalidOnceTheirChartIsDeleted) {
  PzChHandle first, second, third;
  ASSERT_EQ(PzChNew(&first, nullptr), PZCH_OK);
  ASSERT_EQ(PzChNew(&second, nullptr), PZCH_OK);
  // The upper half of a handle is its slot and the lower half a serial that goes up with each new
  // chart. The second chart is one slot and one serial further, hence 0x10001; the third returns
  // to the first one's slot with a serial 2 higher, so the old handle of that slot matches
  // nothing.
  EXPECT_EQ(second, first + 0x10001);
  EXPECT_EQ(PzChDelete(first), PZCH_OK);
  ASSERT_EQ(PzChNew(&third, nullptr), PZCH_OK);
  EXPECT_EQ(third, first + 2) << "the lowest free slot, and a new serial";
  // A deleted handle, the second chart's slot paired with the third's serial, zero, and all bits
  // set.
  for (const PzChHandle bad : {first, second + 1, 0u, 0xffffffffu}) {
    EXPECT_EQ(PzChLayout(bad), PZCH_E_BAD_HANDLE);
    EXPECT_EQ(PzChGetHWND(bad), nullptr);
  }
  EXPECT_EQ(PzChNew(nullptr, nullptr), PZCH_E_INVALID_ARGUMENT);
  PzChDelete(second);
  PzChDelete(third);
}

TEST(ChartWindow, OnlyTheLibrarysOwnGoesWithTheChart) {
  const HWND hosts = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 50, 50, 0, 0, 0, 0);
  PzChHandle chart;
  ASSERT_EQ(PzChCreateWindow(&chart, hosts), PZCH_OK);
  const HWND own = PzChGetHWND(chart);
  EXPECT_EQ(GetParent(own), hosts);
  // The chart now shows in a window that it did not make. Its own window must still be destroyed
  // and the host's left alone, which is looked at only after the deletion.
  PzChSetHWND(chart, hosts);
  PzChDelete(chart);
  EXPECT_TRUE(IsWindow(hosts));
  EXPECT_FALSE(IsWindow(own));
  WNDCLASSA unused;
  EXPECT_FALSE(GetClassInfoA(nullptr, "PzChWin", &unused));
  DestroyWindow(hosts);
}

// Takes the place of the default window procedure and answers the extra argument. The test passes
// 7, so an answer of 7 means that the library passed the message on, and 0 that it kept it.
intptr_t PZCH_CALL AnswerExtra(PzChHandle, PzChWindow, uint32_t, uintptr_t, intptr_t,
                               intptr_t extra) {
  return extra;
}

TEST(ChartWindow, SharesMessagesWithTheHostAndFollowsItsSize) {
  HostedChart chart;
  PzChSetDefWndProc(chart, AnswerExtra);
  const auto send = [&](UINT message, LPARAM lparam = 0) {
    return PzChWinProc(chart, chart.Window(), message, 0, lparam, 7);
  };
  for (const UINT message : {WM_CREATE, WM_KEYDOWN, WM_MOUSEMOVE, WM_USER + 5})
    EXPECT_EQ(send(message), 0) << message;
  for (const UINT message : {WM_TIMER, WM_MBUTTONDOWN}) EXPECT_EQ(send(message), 7) << message;

  // A side counts one pixel less than the window has, at 15 twips each: 201 pixels give 200 * 15 =
  // 3000, and 2 give 15. With a side of 0 or 1 pixel both sides become 150, even beside a height
  // of 500.
  const struct {
    int width, height, twips_x, twips_y;
  } kSizes[] = {{201, 101, 3000, 1500}, {0, 0, 150, 150}, {1, 500, 150, 150}, {2, 2, 15, 15}};
  for (const auto& [width, height, twips_x, twips_y] : kSizes) {
    // The chart uses the size and passes the message on as well.
    EXPECT_EQ(send(WM_SIZE, MAKELPARAM(width, height)), 7);
    PzIPointRec size;
    PzChGetChartTwips(chart, &size);
    EXPECT_EQ(std::pair(size.x, size.y), std::pair(twips_x, twips_y)) << width;
  }
}

// FALSE keeps the system from erasing the background, and the question itself validates nothing,
// so a test may ask at any point.
bool IsInvalid(HWND window) { return GetUpdateRect(window, nullptr, FALSE); }

// Dispatches the queued messages, at most `count`, and stops short of a paint.
void DispatchQueued(int count = INT_MAX) {
  MSG message;
  // The count is tested first, so no message beyond it is taken off the queue. A WM_PAINT that
  // ends the loop is not lost: the system makes it anew for as long as the window is invalid, and
  // IsInvalid still sees that.
  while (count-- > 0 && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) &&
         message.message != WM_PAINT) {
    DispatchMessageA(&message);
  }
}

TEST(ChartWindow, ShowsEveryChangeThoughTheHostValidatesTheWindow) {
  HostedChart chart;
  const std::vector<uint32_t> before = chart.ScreenPixels();
  chart.TakeEvents();
  PzChSetData(chart, 1, 1, 90, PZCH_FALSE);
  // This wipes out the invalidation that the first change made. The second change makes none of
  // its own, so only the library's message, still waiting in the queue, can bring the paint back.
  ValidateRect(chart.Window(), nullptr);
  PzChSetData(chart, 2, 1, 90, PZCH_FALSE);
  EXPECT_FALSE(IsInvalid(chart.Window())) << "once between two paints";
  DispatchQueued();
  EXPECT_TRUE(IsInvalid(chart.Window()));
  const std::vector<uint32_t> shown = chart.ScreenPixels();
  EXPECT_TRUE(shown != before);
  // Painting the whole window once more must give the same picture, or the paint before had left
  // out a part of the changes.
  InvalidateRect(chart.Window(), nullptr, FALSE);
  EXPECT_TRUE(chart.ScreenPixels() == shown);
  EXPECT_EQ(chart.CountEvents(), 2);
}

// A paint made at once, before the message, shows a waiting change only where it paints.
TEST(ChartWindow, ShowsAWaitingChangeThoughPartOfTheWindowIsPaintedFirst) {
  HostedChart chart;
  RECT client;
  GetClientRect(chart.Window(), &client);
  const RECT top_left{0, 0, 8, 8};
  const RECT bottom_right{client.right - 8, client.bottom - 8, client.right, client.bottom};
  const struct {
    std::vector<RECT> painted;
    // The second case paints two opposite corners, whose bounding box is the whole client area
    // although nearly all of it stays unpainted. A library that compared boxes instead of regions
    // would take the change for shown. Only the last case paints everything, and then the message
    // has nothing left to invalidate.
    bool invalid_after;
  } kCases[] = {{{top_left}, true}, {{top_left, bottom_right}, true}, {{client}, false}};
  for (const auto& [painted, invalid_after] : kCases) {
    // Each case starts with no message waiting and nothing left to paint, so that what it finds at
    // its end is its own.
    DispatchQueued();
    UpdateWindow(chart.Window());
    PzChSetData(chart, 1, 1, 90, PZCH_FALSE);
    // As in the test before, the change now hangs on the waiting message alone. The rectangles
    // below are painted before that message is dispatched.
    ValidateRect(chart.Window(), nullptr);
    PzChSetData(chart, 2, 1, 90, PZCH_FALSE);
    for (const RECT& rect : painted) InvalidateRect(chart.Window(), &rect, FALSE);
    UpdateWindow(chart.Window());
    DispatchQueued();
    EXPECT_EQ(IsInvalid(chart.Window()), invalid_after) << painted.size();
  }
}

// A host window that paints its chart itself, straight or through a bitmap, and gives it the other
// messages: those that the library registers too, unless told not to.
class PaintingHost {
 public:
  // The window procedure gets no object, so it reads these settings from static members, and only
  // one host may live at a time. They are set before the window is made, because its creation
  // sends messages already; with chart_ at 0 these go to DefWindowProcA and not to the chart of an
  // earlier host.
  explicit PaintingHost(bool forwards_registered = true, bool buffered = false) {
    forwards_registered_ = forwards_registered;
    buffered_ = buffered;
    chart_ = 0;
    const WNDCLASSA description{.lpfnWndProc = Procedure, .lpszClassName = "PaintingHost"};
    RegisterClassA(&description);
    window_ = CreateWindowA("PaintingHost", "", WS_POPUP | WS_VISIBLE, 20, 20, 300, 200, nullptr,
                            nullptr, nullptr, nullptr);
  }
  PaintingHost(const PaintingHost&) = delete;
  ~PaintingHost() {
    // The window has to go first, since a class cannot be unregistered while one of its windows
    // exists.
    DestroyWindow(window_);
    UnregisterClassA("PaintingHost", nullptr);
  }

  HWND Window() const { return window_; }
  // Hands the chart this window's messages from now on.
  HWND Attach(PzChHandle chart) {
    chart_ = chart;
    PzChSetHWND(chart, window_);
    RECT client;
    GetClientRect(window_, &client);
    // The window had its WM_SIZE at creation, before there was a chart to hear it, so the size is
    // sent again. chart_ must be set by then, or the message would end in DefWindowProcA.
    SendMessageA(window_, WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
    return window_;
  }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_PAINT) {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      RECT client;
      GetClientRect(window, &client);
      const PzIRectRec rect{{0, 0}, {client.right, client.bottom}};
      if (buffered_) {
        const HDC buffer = CreateCompatibleDC(paint.hdc);
        const HBITMAP bitmap = CreateCompatibleBitmap(paint.hdc, client.right, client.bottom);
        const HGDIOBJ old = SelectObject(buffer, bitmap);
        // A memory context belongs to no window, so nothing about it says that window_ is being
        // painted.
        PzChDraw(chart_, buffer, PZCH_DEVICE_SCREEN, &rect, PZCH_FALSE, PZCH_FALSE);
        BitBlt(paint.hdc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
        // A bitmap cannot be deleted while it is selected. Selecting the old one back frees ours
        // and answers it in the same step.
        DeleteObject(SelectObject(buffer, old));
        DeleteDC(buffer);
      } else {
        PzChDraw(chart_, paint.hdc, PZCH_DEVICE_SCREEN, &rect, PZCH_FALSE, PZCH_FALSE);
      }
      EndPaint(window, &paint);
      // The chart is not given WM_PAINT, so the PzChDraw above is all that it learns of a paint.
      return 0;
    }
    // RegisterWindowMessage gives out numbers from 0xc000 up. Holding them back leaves the chart
    // without the library's own message.
    constexpr UINT kFirstRegistered = 0xc000;
    if (!chart_ || (message >= kFirstRegistered && !forwards_registered_)) {
      return DefWindowProcA(window, message, wparam, lparam);
    }
    return PzChWinProc(chart_, window, message, wparam, lparam, 0);
  }

  static inline PzChHandle chart_ = 0;
  static inline bool forwards_registered_ = true;
  static inline bool buffered_ = false;
  HWND window_;
};

TEST(ChartWindow, ShowsEveryChangeWhereTheHostPaintsTheChart) {
  for (const bool buffered : {false, true}) {
    PaintingHost host(/*forwards_registered=*/false, buffered);
    PzChHandle chart;
    ASSERT_EQ(PzChNew(&chart, nullptr), PZCH_OK);
    host.Attach(chart);
    for (const double value : {90, 5, 60}) {
      // Paints what the previous value left invalid. The library invalidates once between two
      // paints, so the second and third values reach the window only if it took the host's own
      // drawing for a paint. No message can help out here, as the host does not forward those.
      UpdateWindow(host.Window());
      PzChSetData(chart, 1, 1, value, PZCH_FALSE);
      EXPECT_TRUE(IsInvalid(host.Window())) << value << (buffered ? " through a bitmap" : "");
    }
    PzChDelete(chart);
  }
}

TEST(ChartWindow, TakesNoMessageOfAnotherChartOrOfOneDeleted) {
  PaintingHost host;
  PzChHandle first, second;
  ASSERT_EQ(PzChNew(&first, nullptr), PZCH_OK);
  ASSERT_EQ(PzChNew(&second, nullptr), PZCH_OK);
  // Leaves the window valid with a change still to be shown, and the message for it in the queue.
  const auto change_after_validating = [&](PzChHandle chart) {
    PzChSetData(chart, 1, 1, 90, PZCH_FALSE);
    ValidateRect(host.Window(), nullptr);
    PzChSetData(chart, 1, 1, 5, PZCH_FALSE);
  };
  DispatchQueued();
  UpdateWindow(host.Attach(first));
  change_after_validating(first);
  PzChSetHWND(first, nullptr);
  host.Attach(second);
  change_after_validating(second);
  // The queue holds the first chart's message ahead of the second's. Both are for the same window,
  // whose procedure now gives everything to the second chart, so the message itself must tell
  // whose it is. Dispatching one at a time keeps the two answers apart.
  DispatchQueued(1);
  EXPECT_FALSE(IsInvalid(host.Window())) << "the first chart's message";
  DispatchQueued(1);
  EXPECT_TRUE(IsInvalid(host.Window())) << "the second chart's";

  UpdateWindow(host.Window());
  change_after_validating(second);
  // The host goes on passing messages with this handle, so the one still waiting arrives for a
  // chart that is gone and must not invalidate the window.
  PzChDelete(second);
  DispatchQueued();
  EXPECT_FALSE(IsInvalid(host.Window()));
  PzChDelete(first);
}

TEST(Events, OneForEachChangeAndOneForABatch) {
  HostedChart chart;
  const std::function<void()> kChanges[] = {
      [&] { PzChSetData(chart, 1, 1, 5, PZCH_FALSE); },
      [&] { PzChSetColumnLabel(chart, 1, 1, "Tea"); },
      [&] { PzChSetChartType(chart, PZCH_TYPE_BAR_3D); },
      [&] { PzChSetDataSeriesInRows(chart, PZCH_TRUE); },
      [&] { PzChSetStacking(chart, PZCH_TRUE); },
      [&] { LoadBytes(chart, SavedBytes(chart)); },
      [&] { PzChSetToDefaults(chart); },
  };
  for (const auto& change : kChanges) {
    // Each change is one call, so it must raise one event however much it alters, a whole loaded
    // chart included. The number printed on failure is the place in the list.
    change();
    EXPECT_EQ(chart.CountEvents(), 1) << &change - kChanges;
  }

  // None of these may raise an event: an end without its begin, the type that the chart has
  // already after PzChSetToDefaults, a type out of range, and a drawing.
  PzChEndChanges(chart);
  PzChSetChartType(chart, PZCH_TYPE_BAR_2D);
  EXPECT_EQ(PzChSetChartType(chart, PZCH_TYPE_COUNT), PZCH_E_INVALID_ARGUMENT);
  PictureOf(chart);
  EXPECT_EQ(chart.CountEvents(), 0);

  PzChBeginChanges(chart);
  PzChBeginChanges(chart);
  PzChRandomFill(chart);
  // Two batches are open, so this end only closes the inner one, and the event waits for the
  // outer.
  PzChEndChanges(chart);
  EXPECT_EQ(chart.CountEvents(), 0);
  PzChEndChanges(chart);
  EXPECT_EQ(chart.CountEvents(), 1);
}

TEST(Events, AHandlerMayDrawAndBatchWithoutHearingOfItAgain) {
  HostedChart chart;
  // An event raised by anything in here would call the handler again and add to the count, so a
  // count of 1 means that only the PzChSetData outside was heard.
  chart.on_event = [&](int, auto) {
    PzChBeginChanges(chart);
    PzChLayout(chart);
    PictureOf(chart);
    EXPECT_EQ(WordOf(PzChGetActiveSeriesCount, chart), 4);
    PzChEndChanges(chart);
  };
  PzChSetData(chart, 1, 1, 5, PZCH_FALSE);
  EXPECT_EQ(chart.CountEvents(), 1);
}

TEST(Events, AHandlerMayDeleteReshapeOrReloadTheChart) {
  constexpr int kMostTurns = 8;
  const std::string other = SavedBytes(HostedChart());
  const std::function<void(PzChHandle)> kReactions[] = {
      [](PzChHandle chart) { EXPECT_EQ(PzChDelete(chart), PZCH_OK); },
      [](PzChHandle chart) { PzChSetSize(chart, 0, 0, 0, 0); },
      [&](PzChHandle chart) { EXPECT_EQ(LoadBytes(chart, other), PZCH_OK); },
      [](PzChHandle chart) { PzChSetChartType(chart, PZCH_TYPE_POLAR); },
  };
  const std::function<void(PzChHandle)> kCalls[] = {
      [](PzChHandle chart) { PzChRandomFill(chart); },
      [](PzChHandle chart) { PzChSetSize(chart, 2, 2, 9, 9); },
      [](PzChHandle chart) { PzChSetChartType(chart, PZCH_TYPE_BAR_3D); },
      [](PzChHandle chart) { PzChSelectPart(chart, PZCH_PART_POINT, 4, 1, 0, 0); },
      [](PzChHandle chart) {
        PzChSetAxisType(chart, PZCH_AXIS_Y, 0, PZCH_FALSE, PZCH_SCALE_LOGARITHMIC, 10, 0);
      },
  };
  for (const auto& react : kReactions) {
    for (const auto& call : kCalls) {
      // A call may raise several events, each at another stage of its work.
      for (int turn = 0; turn < kMostTurns; ++turn) {
        HostedChart chart;
        PzChLayout(chart);
        int events = 0;
        chart.on_event = [&](int, auto) {
          // The reaction may raise events of its own, which come back here. They only count on,
          // because the comparison holds for a single event.
          if (events++ == turn) react(chart);
        };
        call(chart);
        const bool reacted = events > turn;
        // The handler refers to `events`, which is destroyed before `chart`, so it must be gone
        // before the chart's end can raise anything.
        chart.on_event = nullptr;
        // In turn 0 there must be an event to react to, or the pair of call and reaction would
        // test nothing.
        EXPECT_TRUE(reacted || turn > 0);
        // The first reaction in the list deletes the chart and takes the window along. After the
        // others the window must remain, and the chart must still be fit to draw.
        EXPECT_EQ(chart.Window() == nullptr, reacted && &react == kReactions);
        if (chart.Window()) PictureOf(chart);
        if (!reacted) break;
      }
    }
  }
}

TEST(Copy, LooksLikeItsSourceAndSharesDataOnlyWhenAsked) {
  for (const PzChFlag share : {PZCH_TRUE, PZCH_FALSE}) {
    HostedChart source, existing;
    PzChSetChartType(source, PZCH_TYPE_BAR_3D);
    PzChSetStacking(source, PZCH_TRUE);
    PzChSetDataSeriesInRows(source, PZCH_TRUE);
    PzChSetAllowUserChanges(source, 5);
    source.TakeEvents();
    for (PzChHandle copy : {PzChHandle{existing}, PzChHandle{0}}) {
      // A handle of 0 asks for a new chart and receives its handle, so the second call then meets
      // a chart that exists and, when asked to share, already shares the source's data.
      ASSERT_EQ(PzChCopy(source, &copy, share), PZCH_OK);
      ASSERT_EQ(PzChCopy(source, &copy, share), PZCH_OK);
      // Drops whatever the copying raised, so that the count below belongs to the one PzChSetData.
      source.TakeEvents();
      EXPECT_TRUE(PictureOf(copy) == PictureOf(source));
      EXPECT_EQ(WordOf(PzChGetAllowUserChanges, copy), 5);

      // One more than the cell holds, so that a copy with data of its own cannot agree by chance.
      const double changed = CellOf(source, 1, 1) + 1;
      PzChSetData(source, 1, 1, changed, PZCH_FALSE);
      EXPECT_EQ(CellOf(copy, 1, 1) == changed, share != 0);
      EXPECT_EQ(source.CountEvents(), share ? 2 : 1) << "the copy's events go to its source";
      PzChDelete(copy);
    }
  }
}

TEST(Copy, OntoItselfOrIntoANewChartRaisesNoEvent) {
  HostedChart chart;
  const std::string before = SavedBytes(chart);
  PzChHandle copy = chart;
  EXPECT_EQ(PzChCopy(chart, &copy, PZCH_FALSE), PZCH_OK);
  copy = 0;
  EXPECT_EQ(PzChCopy(chart, &copy, PZCH_FALSE), PZCH_OK);
  EXPECT_EQ(chart.CountEvents(), 0);
  EXPECT_TRUE(SavedBytes(chart) == before);
  PzChDelete(copy);
  // The handle is no longer 0 but that of the deleted copy, and this is an error, not a request
  // for a new chart.
  EXPECT_EQ(PzChCopy(chart, &copy, PZCH_FALSE), PZCH_E_BAD_HANDLE);
}

using Part = std::array<int16_t, 5>;

Part SelectedPart(PzChHandle chart) {
  // The kind starts at -1 and the indices at 0, so a call that writes nothing leaves Part{-1} and
  // not leftovers of the stack.
  Part part{-1};
  PzChGetSelectedPart(chart, &part[0], &part[1], &part[2], &part[3], &part[4]);
  return part;
}

TEST(Parts, AreSelectedWithTheirEventUnlessTheHostVetoes) {
  const struct {
    Part part;
    // The words are the indices of the part and then two more, both 0 here, of which the last is
    // the host's veto. For the axis the event says 1 where the selected part keeps its 0.
    HostedChart::Event event;
  } kCases[] = {
      {{PZCH_PART_LEGEND}, {PZCH_EVENT_LEGEND_SELECTED, {0, 0}}},
      {{PZCH_PART_SERIES, 2}, {PZCH_EVENT_SERIES_SELECTED, {2, 0, 0}}},
      {{PZCH_PART_POINT, 3, 5}, {PZCH_EVENT_POINT_SELECTED, {3, 5, 0, 0}}},
      {{PZCH_PART_AXIS, 2}, {PZCH_EVENT_AXIS_SELECTED, {2, 1, 0, 0}}},
      {{PZCH_PART_AXIS_LABEL, 0, 1, 1, 3}, {PZCH_EVENT_AXIS_LABEL_SELECTED, {0, 1, 1, 3, 0, 0}}},
  };
  HostedChart chart;
  for (const auto& [part, event] : kCases) {
    EXPECT_EQ(PzChSelectPart(chart, part[0], part[1], part[2], part[3], part[4]), PZCH_OK);
    EXPECT_EQ(chart.TakeEvents(), std::vector{event});
    EXPECT_EQ(SelectedPart(chart), part);
  }

  // Sets the veto in every event from here on. Selecting the plot still answers PZCH_OK, but the
  // axis label from the last case stays selected and can be activated.
  chart.on_event = [](int, std::span<int16_t> words) { words.back() = 1; };
  EXPECT_EQ(PzChSelectPart(chart, PZCH_PART_PLOT, 0, 0, 0, 0), PZCH_OK);
  EXPECT_EQ(SelectedPart(chart)[0], PZCH_PART_AXIS_LABEL);
  EXPECT_EQ(PzChActivateSelection(chart), PZCH_OK);
  EXPECT_EQ(chart.CountEvents(PZCH_EVENT_AXIS_LABEL_ACTIVATED), 1);
  EXPECT_EQ(PzChSelectPart(chart, 12, 0, 0, 0, 0), PZCH_E_INVALID_ARGUMENT);
  EXPECT_EQ(PzChSelectPart(chart, PZCH_PART_SERIES, 5, 0, 0, 0), PZCH_E_NO_SUCH_SERIES);
  EXPECT_EQ(PzChSelectPart(chart, PZCH_PART_AXIS, 4, 0, 0, 0), PZCH_E_NO_SUCH_AXIS);

  // Escape drops the selection only while selections are allowed. The first key press therefore
  // changes nothing, and after the second there is nothing left to activate.
  PzChSetAllowSelections(chart, PZCH_FALSE);
  SendMessageA(chart.Window(), WM_KEYDOWN, VK_ESCAPE, 1);
  EXPECT_EQ(SelectedPart(chart)[0], PZCH_PART_AXIS_LABEL);
  PzChSetAllowSelections(chart, PZCH_TRUE);
  SendMessageA(chart.Window(), WM_KEYDOWN, VK_ESCAPE, 1);
  EXPECT_EQ(PzChActivateSelection(chart), PZCH_E_NOT_ALLOWED);
}

TEST(Parts, AreFoundWhereTheyAreDrawn) {
  HostedChart chart;
  const HostBitmap bitmap(chart.kWidth, chart.kHeight);
  const PzIRectRec rect{{0, 0}, {chart.kWidth, chart.kHeight}};
  PzChDraw(chart, bitmap.Dc(), PZCH_DEVICE_OTHER, &rect, PZCH_FALSE, PZCH_FALSE);
  const RECT red = bitmap.BoundsOf(0xff0000);
  // Red is the first series. The last red column belongs to its fifth bar, and 20 pixels below the
  // highest red is expected to be inside it.
  const PzIPointRec last_bar{red.right - 1, red.top + 20};

  // A pick on a stale chart must not meet the elements of series that are gone.
  PzChSetDataSeriesInRows(chart, PZCH_TRUE);
  PzChSetDataSeriesInRows(chart, PZCH_FALSE);
  PzChSetColumnCount(chart, 1);
  PzChSetColumnCount(chart, 4);
  PzChSetData(chart, 5, 1, 54, PZCH_FALSE);
  // Asks in pixels and in twips, 15 to the pixel, and both must agree. Nothing is drawn after the
  // changes above, so the first pick meets the chart just as they left it.
  const auto part_at = [&](PzIPointRec point) {
    Part p{-1}, q{-1};
    PzChPointToChartPart(chart, &point, &p[0], &p[1], &p[2], &p[3], &p[4]);
    PzChTwipsToChartPart(chart, point.x * 15, point.y * 15, &q[0], &q[1], &q[2], &q[3], &q[4]);
    EXPECT_EQ(p, q);
    return p;
  };
  EXPECT_EQ(part_at({3, 3}), Part{PZCH_PART_CHART});
  EXPECT_EQ(part_at({-50, 3}), Part{-1});
  EXPECT_EQ(part_at(last_bar), (Part{PZCH_PART_SERIES, 1}));
  // With series out of reach, the same place answers the single bar in place of its series.
  PzChSetAllowSeriesSelection(chart, PZCH_FALSE);
  EXPECT_EQ(part_at(last_bar), (Part{PZCH_PART_POINT, 1, 5}));
}

TEST(Parts, OfARibbonAreFoundWhereItIsDrawnWhateverItsPen) {
  HostedChart chart;
  PzChSetChartType(chart, PZCH_TYPE_LINE_3D);
  const HostBitmap bitmap(chart.kWidth, chart.kHeight);
  const PzIRectRec rect{{0, 0}, {chart.kWidth, chart.kHeight}};
  PzPenRec pen;
  PzChGetSeriesPen(chart, 1, &pen);
  pen.color = {255, 0, 0, 0};
  std::vector<bool> drawn;
  for (const float width : {2.f, 9.f}) {
    pen.width = width;
    PzChSetSeriesPen(chart, 1, &pen);
    PzChDraw(chart, bitmap.Dc(), PZCH_DEVICE_OTHER, &rect, PZCH_FALSE, PZCH_FALSE);
    // Each face in its own shade of red.
    std::vector<bool> pixels;
    for (const uint32_t pixel : bitmap.Pixels()) {
      // No green, no blue, and red above 0x40: 0x800000 counts, while black and any grey do not.
      pixels.push_back((pixel & 0xffff) == 0 && pixel > 0x400000);
    }
    // Away from the outline, which GDI and a pick may round apart.
    const auto inside = [&](int i) -> bool {
      constexpr int kMargin = 2;
      // The pixels 2 to the right and left, and 2 rows below and above, must be red as well.
      for (const int step : {kMargin, -kMargin, kMargin * chart.kWidth, -kMargin * chart.kWidth}) {
        if (i + step < 0 || i + step >= std::ssize(pixels) || !pixels[i + step]) return false;
      }
      return pixels[i];
    };
    int tried = 0;
    for (int i = 0; i < chart.kWidth * chart.kHeight; i += 7) {
      // Where the wider ribbon adds to the narrower one, a pick that kept the first would miss.
      if (!inside(i) || (!drawn.empty() && drawn[i])) continue;
      const PzIPointRec point{i % chart.kWidth, i / chart.kWidth};
      Part part{-1};
      PzChPointToChartPart(chart, &point, &part[0], &part[1], &part[2], &part[3], &part[4]);
      EXPECT_EQ(part, (Part{PZCH_PART_SERIES, 1})) << point.x << ", " << point.y;
      ++tried;
    }
    // Without this the test would pass on a picture in which no pixel qualified.
    EXPECT_GT(tried, 10) << width;
    drawn = pixels;
  }
}

// A click on a smoothed surface in a window is tested at the steps that the window's pixels show:
// it finds the part that every step finds, in a small part of the time that every step takes.
// Every step of 32 by 32 took a second a click here, 250 times a click on the surface unsmoothed.
// The points lie across the middle and along a diagonal, from outside the plot over the axes and
// the edges of the surface into it.
TEST(Parts, OfASmoothedSurfaceAreFoundWhereTheyAreShownAndInTime) {
  constexpr int16_t kRows = 2000, kColumns = 6;
  std::array<HostedChart, 2> charts;  // Unsmoothed, smoothed.
  for (HostedChart& chart : charts) {
    PzChSetChartType(chart, PZCH_TYPE_SURFACE);
    PzChSetSize(chart, 1, 1, kRows, kColumns);
    for (int16_t row = 1; row <= kRows; ++row) {
      for (int16_t column = 1; column <= kColumns; ++column) {
        // The product wraps around in unsigned arithmetic, and the last 6 bits after the shift
        // give 0 to 63, the same on each run. Row 1 and column 1 give 2654476264, shifted
        // 10369047, and so 23. The parts listed below hold for just this surface.
        const unsigned noise = (row * 2654435761u + column * 40503u) >> 8 & 63;
        PzChSetData(chart, row, column, noise, PZCH_FALSE);
      }
    }
  }
  PzChSetElevationOptions(charts[1], PZCH_FALSE, 32, 32);
  const auto part_at = [](PzChHandle chart, PzIPointRec point) {
    Part part{-1};
    PzChPointToChartPart(chart, &point, &part[0], &part[1], &part[2], &part[3], &part[4]);
    return part;
  };
  const struct {
    PzIPointRec point;
    // Indices that are left out are 0, so {PZCH_PART_AXIS} is axis 0. The points are 20 pixels
    // apart in x.
    Part part;
  } kCases[] = {{{5, 150}, {PZCH_PART_CHART}},     {{5, 8}, {PZCH_PART_CHART}},
                {{25, 150}, {PZCH_PART_PLOT}},     {{25, 23}, {PZCH_PART_PLOT}},
                {{45, 150}, {PZCH_PART_PLOT}},     {{45, 37}, {PZCH_PART_PLOT}},
                {{65, 150}, {PZCH_PART_PLOT}},     {{65, 52}, {PZCH_PART_PLOT}},
                {{85, 150}, {PZCH_PART_PLOT}},     {{85, 66}, {PZCH_PART_PLOT}},
                {{105, 150}, {PZCH_PART_PLOT}},    {{105, 81}, {PZCH_PART_PLOT}},
                {{125, 150}, {PZCH_PART_AXIS}},    {{125, 95}, {PZCH_PART_PLOT}},
                {{145, 150}, {PZCH_PART_PLOT}},    {{145, 110}, {PZCH_PART_PLOT}},
                {{165, 150}, {PZCH_PART_AXIS}},    {{165, 124}, {PZCH_PART_PLOT}},
                {{185, 150}, {PZCH_PART_AXIS}},    {{185, 139}, {PZCH_PART_AXIS}},
                {{205, 150}, {PZCH_PART_AXIS}},    {{205, 153}, {PZCH_PART_AXIS}},
                {{225, 150}, {PZCH_PART_PLOT}},    {{225, 168}, {PZCH_PART_AXIS}},
                {{245, 150}, {PZCH_PART_PLOT}},    {{265, 150}, {PZCH_PART_AXIS}},
                {{265, 197}, {PZCH_PART_PLOT}},    {{285, 150}, {PZCH_PART_PLOT}},
                {{285, 211}, {PZCH_PART_AXIS, 2}}, {{305, 150}, {PZCH_PART_AXIS_LABEL, 2, 1, 1, 1}},
                {{305, 226}, {PZCH_PART_PLOT}},    {{325, 150}, {PZCH_PART_PLOT}},
                {{325, 240}, {PZCH_PART_PLOT}},    {{345, 150}, {PZCH_PART_PLOT}},
                {{345, 255}, {PZCH_PART_PLOT}},    {{365, 150}, {PZCH_PART_PLOT}},
                {{365, 269}, {PZCH_PART_PLOT}},    {{385, 150}, {PZCH_PART_CHART}},
                {{385, 284}, {PZCH_PART_CHART}}};
  for (const auto& [point, part] : kCases) {
    EXPECT_EQ(part_at(charts[1], point), part) << point.x << ", " << point.y;
  }

  const PzIPointRec centre{HostedChart::kWidth / 2, HostedChart::kHeight / 2};
  // The best of three rounds counts, which leaves out delays by other programs and anything that
  // only a first click has to do.
  std::array<double, 2> best{1e9, 1e9};
  for (int round = 0; round < 3; ++round) {
    for (size_t i = 0; i < charts.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      part_at(charts[i], centre);
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      best[i] = std::min(best[i], took.count());
    }
  }
  // The fixed 0.05 s keeps the limit from shrinking to nothing when the unsmoothed click is very
  // quick. At 4 ms for that click the limit is 0.45 s, well below the second that every step would
  // take.
  EXPECT_LT(best[1], 100 * best[0] + 0.05) << best[0] << " s unsmoothed";
}

// Stacked, so that the bar on top draws the labels of those below it.
TEST(Parts, OfHorizontalBarsAreFoundWhereTheyAreDrawn) {
  HostedChart chart;
  PzChSetChartType(chart, PZCH_TYPE_HORIZONTAL_BAR_2D);
  PzChSetStacking(chart, PZCH_TRUE);
  PzChSetAllowSeriesSelection(chart, PZCH_FALSE);
  constexpr int16_t kLabelled = 4;
  // Point 0 stands for all points of the series, hence the 5 labels expected below.
  PzChSetPointLabelAttributes(chart, kLabelled, 0, PZCH_LABEL_CENTER, PZCH_FALSE,
                              PZCH_COMPONENT_VALUE, PZCH_LEADER_NONE);
  const std::vector<uint32_t> pixels = chart.ScreenPixels();
  const auto colour_at = [&](int x, int y) { return pixels[y * chart.kWidth + x]; };
  // True where the 3 by 3 pixels around the place have one colour, which leaves out edges and the
  // strokes of labels. It reads the neighbours, so the place must not lie on the border; the loops
  // below keep 2 pixels away.
  const auto is_plain = [&](int x, int y) {
    for (const int dy : {-1, 0, 1}) {
      for (const int dx : {-1, 0, 1})
        if (colour_at(x + dx, y + dy) != colour_at(x, y)) return false;
    }
    return true;
  };

  std::map<uint32_t, std::set<int>> series_of_colour;
  std::map<int, std::set<int>> points_of_row;
  std::set<std::pair<int, int>> bars, labels;
  for (int y = 2; y < chart.kHeight - 2; y += 3) {
    for (int x = 2; x < chart.kWidth - 2; x += 3) {
      PzIPointRec point{x, y};
      Part part{-1};
      PzChPointToChartPart(chart, &point, &part[0], &part[1], &part[2], &part[3], &part[4]);
      // A label is a part of its own, so places on one do not count for the bar beneath.
      if (part[0] == PZCH_PART_POINT_LABEL) labels.insert({part[1], part[2]});
      if (part[0] != PZCH_PART_POINT) continue;
      bars.insert({part[1], part[2]});
      points_of_row[y].insert(part[2]);
      if (is_plain(x, y)) series_of_colour[colour_at(x, y)].insert(part[1]);
    }
  }
  EXPECT_EQ(bars.size(), 4u * 5u) << "every bar";
  EXPECT_EQ(series_of_colour.size(), 4u) << "in a colour for each series";
  // Each colour must lead to one series, which ties what a pick finds to what is seen there.
  for (const auto& [colour, series] : series_of_colour) EXPECT_EQ(series.size(), 1u) << colour;
  // The bars lie flat, so a row of pixels crosses the stacked bars of one point only.
  for (const auto& [y, points] : points_of_row) EXPECT_EQ(points.size(), 1u) << y;
  EXPECT_EQ(labels.size(), 5u);
  for (const auto& [series, point] : labels) EXPECT_EQ(series, kLabelled) << point;
}

TEST(Window, ShowsTheFocusThatItHadBeforeItsChart) {
  const HostedChart chart;
  const std::vector<uint32_t> unfocused = chart.ScreenPixels();
  const HWND window = chart.Window();
  // The focus arrives while the window has no chart, so no chart hears of it. Once it is back, the
  // chart has to find out for itself.
  PzChSetHWND(chart, nullptr);
  SetFocus(window);
  PzChSetHWND(chart, window);
  InvalidateRect(window, nullptr, FALSE);
  EXPECT_TRUE(chart.ScreenPixels() != unfocused);
  // No InvalidateRect follows this time: losing the focus must bring about the new paint by
  // itself.
  SetFocus(nullptr);
  EXPECT_TRUE(chart.ScreenPixels() == unfocused);
}

}  // namespace
}  // namespace pz::test
