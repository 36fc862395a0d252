// A chart that keeps the calls that made it, as C, and a watchdog that prints them when one of them
// does not come back in time.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "support/hang_report.h"
#include "support/hosted_chart.h"

namespace pz::test {

// Set to print each call as it is made, and the time of each timed one.
inline bool Tracing() { return std::getenv("PZ_FUZZ_TRACE") != nullptr; }

// Arguments as C.
std::string Text(std::integral auto number) { return std::to_string(number); }
inline std::string Text(double number) {
  if (std::isnan(number)) return "NAN";
  if (std::isinf(number)) return number > 0 ? "INFINITY" : "-INFINITY";
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", number);
  return text;
}
inline std::string Text(float number) {
  if (!std::isfinite(number)) return Text(double{number});
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", double{number});
  return text;
}
std::string Text(const PzColorRec& color);
std::string Text(const PzBrushRec& brush);
std::string Text(const PzPenRec& pen);
std::string Text(const PzMarkerRec& marker);
std::string Text(const PzFPoint3Rec& point);
std::string Text(const PzIPointRec& point);
std::string Text(const PzIRectRec& rect);
std::string Text(const PzTextLayoutRec& layout);
std::string Text(const XFORM& transform);
inline std::string Text(PzChDc) { return "dc"; }
template <class Record>
std::string Text(const Record* record) {
  return record ? "&" + Text(*record) : "nullptr";
}

template <class... Parts>
std::string Braced(const Parts&... parts) {
  std::string text;
  ((text += (text.empty() ? "" : ", ") + Text(parts)), ...);
  return "{" + text + "}";
}

inline std::string Text(const PzColorRec& c) { return Braced(c.red, c.green, c.blue, c.flag); }
inline std::string Text(const PzBrushRec& b) {
  return Braced(b.style, b.foreground, b.background, b.pattern);
}
inline std::string Text(const PzPenRec& p) {
  return Braced(p.style, p.join, p.cap, p.color, p.padding, p.width, p.limit);
}
inline std::string Text(const PzMarkerRec& m) { return Braced(m.shown, m.style, m.pen, m.size); }
inline std::string Text(const PzFPoint3Rec& p) { return Braced(p.x, p.y, p.z); }
inline std::string Text(const PzIPointRec& p) { return Braced(p.x, p.y); }
inline std::string Text(const PzIRectRec& r) { return Braced(r.min, r.max); }
inline std::string Text(const PzTextLayoutRec& l) {
  return Braced(l.horizontal, l.vertical, l.orientation, l.word_wrap);
}
inline std::string Text(const XFORM& t) {
  return Braced(t.eM11, t.eM12, t.eM21, t.eM22, t.eDx, t.eDy);
}

// The calls that have made a chart, for a report from another thread.
class CallLog {
 public:
  // Forgets the calls, for a new chart.
  void Restart(uint32_t seed) {
    const std::scoped_lock lock(mutex_);
    seed_ = seed;
    calls_.clear();
  }
  void Add(std::string line) {
    const std::scoped_lock lock(mutex_);
    if (Tracing()) std::printf("%s\n", line.c_str()), std::fflush(stdout);
    calls_.push_back(std::move(line));
  }
  // Says what went wrong, in the test at hand, and then lists the calls.
  void Report(const std::string& fault) const {
    const std::scoped_lock lock(mutex_);
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (test) std::printf("%s.%s: ", test->test_suite_name(), test->name());
    std::printf("%s. The chart of seed %u was made by these calls:\n", fault.c_str(), seed_);
    for (const std::string& line : calls_) std::printf("  %s\n", line.c_str());
    std::fflush(stdout);
  }

 private:
  mutable std::mutex mutex_;
  uint32_t seed_ = 0;
  std::vector<std::string> calls_;
};

// A chart without a window, or in a window of the library's, whose calls go into a log.
class LoggedChart {
 public:
  // A window of its own is a child of `parent`, which the log calls `host`, or a pop-up.
  LoggedChart(CallLog& log, bool has_window, HWND parent = nullptr) : log_(log) {
    if (has_window) {
      Note(parent ? "PzChCreateWindow(&chart, host)" : "PzChCreateWindow(&chart, nullptr)");
      EXPECT_EQ(PzChCreateWindow(&handle_, parent), PZCH_OK);
    } else {
      Note("PzChNew(&chart, nullptr)");
      EXPECT_EQ(PzChNew(&handle_, nullptr), PZCH_OK);
    }
  }
  LoggedChart(const LoggedChart&) = delete;
  ~LoggedChart() { PzChDelete(handle_); }

  operator PzChHandle() const { return handle_; }
  HWND Window() const { return PzChGetHWND(handle_); }

  // Calls `function` on the chart, and notes it as `name`.
  template <class... Parameters, class... Arguments>
  PzChResult Call(const char* name, PzChResult(PZCH_CALL* function)(PzChHandle, Parameters...),
                  const Arguments&... arguments) {
    std::string line = std::string(name) + "(chart";
    ((line += ", " + Text(arguments)), ...);
    Note(line + ")");
    return function(handle_, arguments...);
  }
  // Notes what the caller does by other means.
  void Note(std::string line) { log_.Add(std::move(line)); }

 private:
  CallLog& log_;
  PzChHandle handle_ = 0;
};

// Ends the program when a call that it times has not come back within its limit, after reporting
// the calls that made the chart: a hang would never report itself. The test program's own watchdog
// then waits for the calls that come back.
class Watchdog {
 public:
  static constexpr DWORD kLongestCall = 30'000;

  explicit Watchdog(const CallLog& log) : log_(log) {}

  // Runs `call`, which the log's last line describes, and answers its time in milliseconds.
  DWORD Time(const std::function<void()>& call) {
    PostponeHangReport();
    HANDLE timer = nullptr;
    CreateTimerQueueTimer(&timer, nullptr, OnSlowCall, this, kLongestCall, 0, WT_EXECUTEONLYONCE);
    const DWORD start = GetTickCount();
    call();
    const DWORD time = GetTickCount() - start;
    DeleteTimerQueueTimer(nullptr, timer, INVALID_HANDLE_VALUE);
    if (Tracing()) std::printf("  took %lu ms\n", time), std::fflush(stdout);
    return time;
  }

 private:
  static void CALLBACK OnSlowCall(void* self, BOOLEAN) {
    static_cast<const Watchdog*>(self)->log_.Report("the last call has not come back after " +
                                                    std::to_string(kLongestCall / 1000) + " s");
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
  }

  const CallLog& log_;
};

}  // namespace pz::test
