// Times the DLL as a host sees it. Every figure is a ratio of two times from the same run, so it
// means the same on any machine. Arguments choose the lines whose names contain any of them.
//
// `bench pictures FOLDER [NAME...]` draws the charts that the lines time into BMP files instead, so
// that two builds can be compared pixel by pixel: all of them, or those whose file names contain
// any NAME. A chart drawn into a device context that is not a plain bitmap also gets, beside its
// picture, what GDI paints in that same context of the chart's whole figures, played from an
// enhanced metafile, and a line of how the two differ. `bench compare FOLDER [NAME...]` draws only
// the charts in device contexts again, and compares them with the whole figures that an earlier
// run of `bench pictures` left in FOLDER.

#include <pzchart.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int16_t kMostSmoothing = 50;

// Of the rows that a line compares, and of how much longer the larger chart may take.
struct Sizes {
  int16_t few, many;
  double most_growth;    // Of a redraw.
  double most_hit_test;  // Of a hit test on the larger, against its redraw.
};
constexpr Sizes kSmall{125, 1000, 12, 1};
constexpr Sizes kLarge{1000, 8000, 10, 1.0 / 3};

// By chart type.
constexpr const char* kTypeNames[PZCH_TYPE_COUNT] = {"bar-3d",
                                                     "bar",
                                                     "line-3d",
                                                     "line",
                                                     "area-3d",
                                                     "area",
                                                     "step-3d",
                                                     "step",
                                                     "combination-3d",
                                                     "combination",
                                                     "horizontal-bar-3d",
                                                     "horizontal-bar",
                                                     "clustered-bar-3d",
                                                     "pie-3d",
                                                     "pie",
                                                     "doughnut-3d",
                                                     "xy",
                                                     "polar",
                                                     "radar",
                                                     "bubble",
                                                     "hi-lo",
                                                     "gantt",
                                                     "gantt-3d",
                                                     "surface",
                                                     "contour",
                                                     "scatter-3d",
                                                     "xyz"};

void Check(PzChResult result) {
  if (result == PZCH_OK) return;
  std::fprintf(stderr, "A call answered %d\n", static_cast<int>(result));
  std::exit(EXIT_FAILURE);
}

// Processor time, which other programs disturb less than the clock. It advances in ticks of about
// 10 ms.
double Milliseconds() {
  FILETIME created, ended, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
  const auto value = [](FILETIME time) {
    return std::ldexp(time.dwHighDateTime, 32) + time.dwLowDateTime;
  };
  return (value(kernel) + value(user)) / 1e4;
}

// The clock, in milliseconds.
double ClockMilliseconds() {
  LARGE_INTEGER frequency, count;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&count);
  return static_cast<double>(count.QuadPart) * 1000 / static_cast<double>(frequency.QuadPart);
}

// Processor time to a small fraction of its tick, for samples that take a few ticks: a tick's
// error would be a tenth of a sample of 100 ms, and the fastest of several samples picks the one
// that it shortened most. Each lap ends where the processor time moves on to a new tick, and the
// time that the process then only worked past the work's end, while its processor time and the
// clock advance together, is taken back. Where the clock took longer than a tick for that, the
// process was kept waiting on the way, and half a tick is taken back.
class Laps {
 public:
  Laps() : start_(NextTick().at) {}

  // Of the work since the start or the lap before; the next lap starts where this one ends.
  double Lap() {
    const Tick tick = NextTick();
    const double worked = tick.worked <= tick.length ? tick.worked : tick.length / 2;
    const double lap = tick.at - worked - start_;
    start_ = tick.at;
    return lap;
  }

 private:
  struct Tick {
    double at;      // The processor time.
    double worked;  // By the clock, from the call until then.
    double length;  // Of the tick that ended there.
  };

  // Works until the processor time moves on, in steps of a small fraction of a tick: reading the
  // processor time waits on the system, which the processor time does not count.
  static Tick NextTick() {
    constexpr double kStep = 0.25;
    const double start = ClockMilliseconds();
    const double before = Milliseconds();
    double after;
    while ((after = Milliseconds()) == before) {
      const double step_start = ClockMilliseconds();
      while (ClockMilliseconds() - step_start < kStep) continue;
    }
    return {after, ClockMilliseconds() - start, after - before};
  }

  double start_;
};

// Of one call of each work, in milliseconds: the fastest of three samples, since on a shared
// machine whatever else runs can only add to a sample, even to its processor time. The works take
// their samples by turns, so that a busy spell falls on each of them. Each sample repeats a work
// for at least 100 ms, and for about as long as the longest call of them, so that the samples of a
// round meet alike the spells of a busy machine. The first call of each is not timed. A call that
// takes seconds is timed once: its ticks are too fine to matter, and repeating it takes minutes. A
// call that takes over ten seconds is timed by its first call: what a first call does once is too
// small to matter there.
std::vector<double> FastestTimes(std::initializer_list<std::function<void()>> works) {
  constexpr double kSampleTime = 100;
  constexpr double kLongCall = 1000;
  constexpr double kVeryLongCall = 10000;
  constexpr int kSamples = 3;
  std::vector<bool> long_calls;
  std::vector<double> fastest(works.size(), HUGE_VAL);
  double sample_time = kSampleTime;
  for (const auto& work : works) {
    const double start = Milliseconds();
    work();
    const double time = Milliseconds() - start;
    long_calls.push_back(time > kLongCall);
    if (time > kVeryLongCall) fastest[long_calls.size() - 1] = time;
    // Later calls may be faster than the first: a sample of the longest then still takes one.
    if (time <= kLongCall) sample_time = std::max(sample_time, 0.75 * time);
  }
  Laps laps;
  for (int round = 0; round < kSamples; ++round) {
    for (size_t i = 0; i < works.size(); ++i) {
      if (fastest[i] != HUGE_VAL && long_calls[i]) continue;
      const std::function<void()>& work = std::data(works)[i];
      const double start = Milliseconds();
      int calls = 0;
      for (int batch = 1; Milliseconds() - start < sample_time; batch = calls / 2 + 1) {
        for (int call = 0; call < batch; ++call, ++calls) work();
      }
      fastest[i] = std::min(fastest[i], laps.Lap() / calls);
    }
  }
  return fastest;
}

double FastestTime(const std::function<void()>& work) { return FastestTimes({work})[0]; }

// The same, but a call that takes seconds is timed three times: for a time that many lines are
// compared with.
double CarefulTime(const std::function<void()>& work) {
  constexpr double kLongCall = 1000;
  constexpr int kSamples = 3;
  const auto time_of_a_call = [&] {
    const double start = Milliseconds();
    work();
    return Milliseconds() - start;
  };
  double fastest = time_of_a_call();
  if (fastest <= kLongCall) return FastestTime(work);
  for (int sample = 1; sample < kSamples; ++sample) fastest = std::min(fastest, time_of_a_call());
  return fastest;
}

// Of names: those that contain any of its parts, or all names if it has none.
class Filter {
 public:
  Filter(char** first, char** last) : parts_(first, last) {}
  // Of the one name alone.
  static Filter Exactly(std::string name) {
    Filter filter(nullptr, nullptr);
    filter.parts_.push_back(std::move(name));
    filter.exact_ = true;
    return filter;
  }

  bool Wants(const std::string& name) const {
    if (exact_) return name == parts_.front();
    return parts_.empty() ||
           std::any_of(parts_.begin(), parts_.end(),
                       [&](const std::string& part) { return name.find(part) != name.npos; });
  }

 private:
  std::vector<std::string> parts_;
  bool exact_ = false;
};

class Bitmap {
 public:
  Bitmap() { SelectObject(dc_, bitmap_); }
  Bitmap(const Bitmap&) = delete;
  ~Bitmap() {
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }

  HDC Dc() const { return dc_; }

  // Copies the pixels of a window's client area, as they are on the device.
  void CopyFrom(HWND window) const {
    RECT client;
    GetClientRect(window, &client);
    const HDC dc = GetDC(window);
    SetLayout(dc, 0);
    BitBlt(dc_, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
  }

  // As 24 bits a pixel: GDI leaves the fourth byte of a 32-bit pixel undefined.
  void Save(const std::string& path) const {
    GdiFlush();
    const BITMAPFILEHEADER file{0x4D42, kHeaderBytes + kPixelBytes, 0, 0, kHeaderBytes};
    BITMAPINFOHEADER info = kInfo.bmiHeader;
    info.biBitCount = 24;
    std::string pixels;
    pixels.reserve(kPixelBytes);
    const auto* colours = static_cast<const char*>(pixels_);
    for (int i = 0; i < kWidth * kHeight; ++i) pixels.append(colours + 4 * i, 3);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out.write(pixels.data(), kPixelBytes);
    if (!out) {
      std::fprintf(stderr, "%s could not be written\n", path.c_str());
      std::exit(EXIT_FAILURE);
    }
  }

  // What Save wrote, or false.
  bool Load(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(kHeaderBytes + kPixelBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != std::streamsize{kHeaderBytes + kPixelBytes}) return false;
    GdiFlush();
    auto* colours = static_cast<char*>(pixels_);
    for (int i = 0; i < kWidth * kHeight; ++i) {
      std::copy_n(bytes.data() + kHeaderBytes + 3 * i, 3, colours + 4 * i);
    }
    return true;
  }

  // As 0xRRGGBB; rows from the bottom up.
  uint32_t ColourAt(int x, int y) const {
    return static_cast<const uint32_t*>(pixels_)[y * kWidth + x] & 0xFFFFFF;
  }

 private:
  static constexpr BITMAPINFO kInfo{{sizeof(BITMAPINFOHEADER), kWidth, kHeight, 1, 32}};
  static constexpr DWORD kPixelBytes = kWidth * kHeight * 3;
  static constexpr DWORD kHeaderBytes = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);

  HDC dc_ = CreateCompatibleDC(nullptr);
  void* pixels_ = nullptr;
  HBITMAP bitmap_ = CreateDIBSection(dc_, &kInfo, DIB_RGB_COLORS, &pixels_, nullptr, 0);
};

// Of a picture against another of the same chart: the pixels that differ, and of those, by
// picture, the pixels whose colour no pixel within one of them has in the other picture. An edge
// moved by a pixel makes only the first.
struct Differences {
  int pixels = 0;
  std::array<int, 2> farther{};
};

Differences Compare(const Bitmap& a, const Bitmap& b) {
  GdiFlush();
  const auto within_one = [](const Bitmap& picture, int x, int y, uint32_t colour) {
    for (int v = std::max(0, y - 1); v <= std::min(kHeight - 1, y + 1); ++v) {
      for (int u = std::max(0, x - 1); u <= std::min(kWidth - 1, x + 1); ++u) {
        if (picture.ColourAt(u, v) == colour) return true;
      }
    }
    return false;
  };
  Differences differences;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const uint32_t in_a = a.ColourAt(x, y), in_b = b.ColourAt(x, y);
      if (in_a == in_b) continue;
      ++differences.pixels;
      differences.farther[0] += !within_one(b, x, y, in_a);
      differences.farther[1] += !within_one(a, x, y, in_b);
    }
  }
  return differences;
}

// A window of a host for a right-to-left language: windows made inside it are mirrored too.
class RightToLeftHost {
 public:
  RightToLeftHost() {
    static const ATOM kClass = [] {
      const WNDCLASSA description{.lpfnWndProc = DefWindowProcA,
                                  .hInstance = GetModuleHandleA(nullptr),
                                  .lpszClassName = "PzBenchHost"};
      return RegisterClassA(&description);
    }();
    window_ = CreateWindowExA(WS_EX_LAYOUTRTL | WS_EX_TOPMOST, MAKEINTATOM(kClass), "",
                              WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  }
  RightToLeftHost(const RightToLeftHost&) = delete;
  ~RightToLeftHost() { DestroyWindow(window_); }

  HWND Window() const { return window_; }

 private:
  HWND window_;
};

// A device context as a host may hand it over: in the advanced graphics mode with a world
// transform, which keeps the centre of the picture in place; mirrored by its layout; or that of the
// chart's own window inside a host window for a right-to-left language.
struct Context {
  enum class Kind { kTransform, kMirroredLayout, kRightToLeftWindow };
  Kind kind;
  const char* name;
  XFORM transform{1, 0, 0, 1, 0, 0};

  // Sets a bitmap's device context so.
  void SetUp(HDC dc) const {
    if (kind == Kind::kTransform) {
      SetGraphicsMode(dc, GM_ADVANCED);
      SetWorldTransform(dc, &transform);
    } else if (kind == Kind::kMirroredLayout) {
      SetLayout(dc, LAYOUT_RTL);
    }
  }
};

XFORM AboutTheCentre(double m11, double m12, double m21, double m22) {
  const double x = kWidth / 2.0, y = kHeight / 2.0;
  return {static_cast<FLOAT>(m11),
          static_cast<FLOAT>(m12),
          static_cast<FLOAT>(m21),
          static_cast<FLOAT>(m22),
          static_cast<FLOAT>(x - x * m11 - y * m21),
          static_cast<FLOAT>(y - x * m12 - y * m22)};
}

XFORM Turn(double degrees) {
  const double radians = degrees * std::acos(-1.0) / 180;
  return AboutTheCentre(std::cos(radians), std::sin(radians), -std::sin(radians),
                        std::cos(radians));
}

const Context kContexts[] = {
    {Context::Kind::kTransform, "advanced identity", AboutTheCentre(1, 0, 0, 1)},
    {Context::Kind::kTransform, "advanced halving", AboutTheCentre(0.5, 0, 0, 0.5)},
    {Context::Kind::kTransform, "advanced doubling", AboutTheCentre(2, 0, 0, 2)},
    {Context::Kind::kTransform, "advanced turn 20", Turn(20)},
    {Context::Kind::kTransform, "advanced mirror", AboutTheCentre(-1, 0, 0, 1)},
    {Context::Kind::kMirroredLayout, "mirrored layout"},
    {Context::Kind::kRightToLeftWindow, "right-to-left window"}};
const Context& kIdentity = kContexts[0];
const Context& kHalving = kContexts[1];
const Context& kMirroredLayout = kContexts[5];
const Context& kRightToLeftWindow = kContexts[6];

// Noise over the whole height is the worst case for whatever overlaps. Signed noise crosses 0 at
// every other point. Extremes are 0 and 100 by turns, row by row; square waves are three rows of 0
// and three of 100. Every series of these two has the same values.
enum class Data { kWave, kNoise, kSignedNoise, kExtremes, kSquareWaves };

enum class Host { kWindow, kNone };

// By projection.
constexpr const char* kProjectionNames[] = {"perspective", "oblique", "parallel", "front", "top"};

// A setting of a 3D plot. What it leaves out stays as a new chart has it.
struct View {
  std::optional<int16_t> projection;
  std::optional<std::pair<float, float>> angles;  // The rotation and the elevation, in degrees.
  std::optional<std::pair<float, float>> ratios;  // The width and the depth over the height.

  // Such as "parallel 180/10 0.05x20", or "defaults".
  std::string Name() const {
    std::string name;
    const auto add = [&](const char* format, double a, double b = 0) {
      char part[40];
      std::snprintf(part, sizeof part, format, a, b);
      name += (name.empty() ? "" : " ") + std::string(part);
    };
    if (projection) name += kProjectionNames[*projection];
    if (angles) add("%g/%g", angles->first, angles->second);
    if (ratios) add("%gx%g", ratios->first, ratios->second);
    return name.empty() ? "defaults" : name;
  }
};

class Chart {
 public:
  // A window is a pop-up, or a child of `parent`.
  Chart(int16_t type, int16_t rows, int16_t columns, Data data = Data::kWave,
        Host host = Host::kWindow, HWND parent = nullptr)
      : rows_(rows), columns_(columns), data_(data), has_window_(host == Host::kWindow) {
    if (has_window_) {
      Check(PzChCreateWindow(&handle_, parent));
      Check(PzChMove(handle_, 0, 0, kWidth, kHeight));
    } else {
      Check(PzChNew(&handle_, nullptr));
    }
    Check(PzChSetChartType(handle_, type));
    Fill();
  }
  Chart(const Chart&) = delete;
  ~Chart() { Check(PzChDelete(handle_)); }

  // Starts from a single cell.
  void Fill() {
    Check(PzChSetSize(handle_, 1, 1, 1, 1));
    Check(PzChSetSize(handle_, 1, 1, rows_, columns_));
    std::minstd_rand noise;
    for (int16_t row = 1; row <= rows_; ++row) {
      for (int16_t column = 1; column <= columns_; ++column) {
        const double wave = 50 + 35 * std::sin(12.0 * row / rows_ + column);
        const double value = data_ == Data::kWave          ? wave + noise() % 10
                             : data_ == Data::kNoise       ? 1 + noise() % 99
                             : data_ == Data::kSignedNoise ? 49.0 - noise() % 99
                             : data_ == Data::kExtremes    ? (row % 2 ? 0 : 100)
                                                           : ((row - 1) / 3 % 2 ? 100 : 0);
        Check(PzChSetData(handle_, row, column, value, 0));
      }
    }
  }

  void Redraw(HDC dc, int16_t device = PZCH_DEVICE_SCREEN) {
    Change();
    Draw(dc, device);
  }
  // Into a bitmap in the context, or the chart's own window.
  void Redraw(const Context& context, HDC dc) {
    if (context.kind == Context::Kind::kRightToLeftWindow) return Repaint();
    context.SetUp(dc);
    Redraw(dc);
  }
  // A chart without a window has no size of its own, and is laid out for the picture.
  void Draw(HDC dc, int16_t device = PZCH_DEVICE_SCREEN) const {
    const PzIRectRec rect{{0, 0}, {kWidth, kHeight}};
    Check(PzChDraw(handle_, dc, device, &rect, has_window_ ? PZCH_FALSE : PZCH_TRUE, PZCH_FALSE));
  }
  // Of its own window, as the window's host has it painted.
  void Repaint() {
    Change();
    RedrawWindow(PzChGetHWND(handle_), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }

  // Answers what keeps the chart from having the view: a call refused, or a setting that reads back
  // otherwise than it was set. An empty answer means none.
  std::string Set(const View& view) {
    const auto refused = [](const char* call, PzChResult result) {
      return std::string(call) + " answered " + std::to_string(static_cast<int>(result));
    };
    const auto differs = [](std::pair<float, float> set, std::pair<float, float> read) {
      const auto close = [](float a, float b) { return std::abs(a - b) <= 1e-4f * std::abs(a); };
      return !close(set.first, read.first) || !close(set.second, read.second);
    };
    const auto read_back = [](const char* what, std::pair<float, float> read) {
      char text[80];
      std::snprintf(text, sizeof text, "%s reads back as %g and %g", what, read.first, read.second);
      return std::string(text);
    };
    if (view.projection) {
      const PzChResult result = PzChSetProjection(handle_, *view.projection);
      if (result != PZCH_OK) return refused("PzChSetProjection", result);
      int16_t projection;
      Check(PzChGetProjection(handle_, &projection));
      if (projection != *view.projection)
        return "the projection reads back as " + std::to_string(projection);
    }
    if (view.angles) {
      const PzChResult result = PzChSet3DView(handle_, view.angles->first, view.angles->second);
      if (result != PZCH_OK) return refused("PzChSet3DView", result);
      std::pair<float, float> read;
      Check(PzChGet3DView(handle_, &read.first, &read.second));
      // The oblique plots of some types keep a rotation only up to a quarter turn: their depth
      // slants by the angle.
      std::pair<float, float> quarter = *view.angles;
      quarter.first = std::fmod(quarter.first, 90.0f);
      const bool folded = view.projection == PZCH_PROJECTION_OBLIQUE && !differs(quarter, read);
      if (differs(*view.angles, read) && !folded) return read_back("the view", read);
    }
    if (view.ratios) {
      const PzChResult result = PzChSetPlotRatios(handle_, view.ratios->first, view.ratios->second);
      if (result != PZCH_OK) return refused("PzChSetPlotRatios", result);
      std::pair<float, float> read;
      Check(PzChGetPlotRatios(handle_, &read.first, &read.second));
      if (differs(*view.ratios, read)) return read_back("the plot ratios", read);
    }
    return {};
  }

  // Applies to every series.
  void ForEachSeries(auto set) {
    for (int16_t series = 1; series <= columns_; ++series) Check(set(handle_, series));
  }
  PzChHandle Handle() const { return handle_; }

  void HitTest() const {
    const PzIPointRec middle{kWidth / 2, kHeight / 2};
    int16_t kind, index;
    const PzChResult result =
        PzChPointToChartPart(handle_, &middle, &kind, &index, &index, &index, &index);
    if (result != PZCH_E_NOT_PRESENT) Check(result);
  }

  // The caller frees the block.
  PzChGlobal Save() const {
    PzChGlobal block;
    Check(PzChWriteToBlob(handle_, &block));
    return block;
  }
  void Load(PzChGlobal block) { Check(PzChReadFromBlob(handle_, block)); }

 private:
  void Change() { Check(PzChSetData(handle_, 1, 1, 50 + ++changes_ % 2, 0)); }

  PzChHandle handle_;
  int16_t rows_, columns_;
  Data data_;
  bool has_window_;
  int changes_ = 0;
};

// The curves have 50 vertices between two points.
constexpr std::pair<const char*, int16_t> kSmoothings[] = {{"quadratic", PZCH_SMOOTHING_QUADRATIC},
                                                           {"cubic", PZCH_SMOOTHING_CUBIC}};
auto Smoothing(int16_t kind) {
  return [kind](Chart& chart) {
    chart.ForEachSeries([&](PzChHandle handle, int16_t series) {
      return PzChSetSeriesSmoothing(handle, series, kind, kMostSmoothing);
    });
  };
}

// Values that jump: the worst case for whatever has an edge at each point.
constexpr std::pair<const char*, Data> kHostileShapes[] = {{"extremes", Data::kExtremes},
                                                           {"square waves", Data::kSquareWaves}};
constexpr std::pair<const char*, Data> kShapes[] = {
    {"noise", Data::kNoise}, kHostileShapes[0], kHostileShapes[1]};
constexpr std::pair<const char*, Data> kExtremes = kHostileShapes[0];

// The types that can be turned, the fastest first, and the settings that they are drawn in.
constexpr int16_t kTurnedTypes[] = {PZCH_TYPE_LINE_3D, PZCH_TYPE_SURFACE, PZCH_TYPE_AREA_3D,
                                    PZCH_TYPE_STEP_3D};
constexpr std::pair<float, float> kViewAngles[] = {{0, 0},    {90, 0},  {180, 10},
                                                   {270, 30}, {45, 45}, {0, 90}};
constexpr std::pair<float, float> kPlotRatios[] = {
    {1, 1}, {0.05f, 20}, {20, 0.05f}, {0.05f, 0.05f}, {20, 20}};

// Each projection in each view at plot ratios 1 and 1, and each plot ratio in a view from behind,
// in perspective and in parallel.
std::vector<View> ViewsToDraw() {
  std::vector<View> views;
  for (int16_t projection = 0; projection < int16_t{std::size(kProjectionNames)}; ++projection) {
    for (const auto& angles : kViewAngles) views.push_back({projection, angles, kPlotRatios[0]});
  }
  for (const int16_t projection : {PZCH_PROJECTION_PERSPECTIVE, PZCH_PROJECTION_PARALLEL}) {
    for (const auto& ratios : std::span(kPlotRatios).subspan(1)) {
      views.push_back({projection, kViewAngles[2], ratios});
    }
  }
  return views;
}

constexpr RECT kWholePicture{0, 0, kWidth, kHeight};

// The GDI calls that `draw` makes, recorded in an enhanced metafile, which keeps whole figures, for
// playing into a device context over `rect` of its pixels.
class Recording {
 public:
  Recording(HDC dc, const std::function<void(HDC)>& draw, const RECT& rect = kWholePicture)
      : area_(rect) {
    // In hundredths of a millimetre. Playing maps the frame onto the area through the millimetres
    // that a pixel of `dc` spans; the area grows until its frame is whole in those units, so that
    // playing does not scale at all, neither the corners nor the fonts.
    const auto whole_frame = [](LONG& pixels, int millimetres, int resolution) {
      const LONG wanted = pixels;
      while (int64_t{pixels} * 100 * millimetres % resolution != 0 &&
             pixels < wanted + resolution) {
        ++pixels;
      }
      return static_cast<LONG>(int64_t{pixels} * 100 * millimetres / resolution);
    };
    const RECT frame{
        0, 0, whole_frame(area_.right, GetDeviceCaps(dc, HORZSIZE), GetDeviceCaps(dc, HORZRES)),
        whole_frame(area_.bottom, GetDeviceCaps(dc, VERTSIZE), GetDeviceCaps(dc, VERTRES))};
    const HDC recorder = CreateEnhMetaFileA(dc, nullptr, &frame, nullptr);
    draw(recorder);
    calls_ = CloseEnhMetaFile(recorder);
  }
  Recording(const Recording&) = delete;
  ~Recording() { DeleteEnhMetaFile(calls_); }

  void Play(HDC dc) const { PlayEnhMetaFile(dc, calls_, &area_); }

 private:
  RECT area_;
  HENHMETAFILE calls_;
};

// Of a redraw, and of its floor: nothing but the GDI calls that a redraw makes. The two take their
// samples by turns, and each the fastest of three however long its calls take: a redraw near a
// second that takes over one on a busy machine would otherwise be timed once against a floor timed
// three times.
std::pair<double, double> RedrawAndFloorTimes(Chart& chart, HDC dc) {
  constexpr int kSamples = 3;
  const Recording calls(dc, [&](HDC recorder) { chart.Redraw(recorder); });
  const auto redraw = [&] { chart.Redraw(dc); };
  const auto play = [&] { calls.Play(dc); };
  std::pair<double, double> fastest{HUGE_VAL, HUGE_VAL};
  for (int sample = 0; sample < kSamples; ++sample) {
    const std::vector<double> times = FastestTimes({redraw, play});
    fastest = {std::min(fastest.first, times[0]), std::min(fastest.second, times[1])};
  }
  return fastest;
}

// Stops the process, with a line that says that a call took too long, when one takes longer than
// it may: a line timed in a process of its own may thus not hold up the others. By the clock, as
// a call that waits takes no processor time.
class Watchdog {
 public:
  // Of a line that compares a call with `against` milliseconds. The call may take `most` times as
  // long, and then 10 times that, but at least 5 s.
  Watchdog(std::string name, double against, double most)
      : name_(std::move(name)),
        against_(against),
        most_(most),
        allowed_(std::max(5000.0, 10 * most * against)) {}

  void Time(const std::function<void()>& call) {
    started_ = GetTickCount64();
    watching_ = true;
    call();
    watching_ = false;
  }

 private:
  void Watch(const std::stop_token& stop) const {
    while (!stop.stop_requested()) {
      Sleep(20);
      if (!watching_ || static_cast<double>(GetTickCount64() - started_) <= allowed_) continue;
      std::printf("%-50s %10s %10.2f %7s %5.3g  MISSED\n", name_.c_str(),
                  (">" + std::to_string(static_cast<int>(allowed_))).c_str(), against_,
                  (">" + std::to_string(static_cast<int>(allowed_ / against_))).c_str(), most_);
      std::fflush(stdout);
      TerminateProcess(GetCurrentProcess(), 0);
    }
  }

  std::string name_;
  double against_, most_, allowed_;
  std::atomic<bool> watching_ = false;
  std::atomic<ULONGLONG> started_ = 0;
  std::jthread thread_{[this](const std::stop_token& stop) { Watch(stop); }};
};

using ChartSetting = std::function<void(Chart&)>;

// A chart with a setting that users turn up, against the same chart with `without`.
struct TurnedUp {
  int16_t type, rows, columns;
  std::pair<const char*, Data> shape;
  std::string setting;
  ChartSetting with, without;
  double most;

  // Such as "settings: radar 2000x1 noise, 1000 and 4000 divisions".
  std::string Name() const {
    return std::string("settings: ") + kTypeNames[type] + " " + std::to_string(rows) + "x" +
           std::to_string(columns) + " " + shape.first + ", " + setting;
  }
};

PzPenRec PenOf(int16_t style, float points) {
  return {style, PZCH_JOIN_ROUND, PZCH_CAP_ROUND, {0x80, 0x80, 0x80, 0}, 0, points, 10};
}

// In place of the chart's own levels; their lines are shown.
ChartSetting ContourLevels(int count, double low, double high) {
  return [=](Chart& chart) {
    const PzChHandle handle = chart.Handle();
    Check(PzChLayout(handle));
    PzBrushRec brush{PZCH_BRUSH_SOLID, {0xc0, 0xc0, 0xff, 0}, {0xff, 0xff, 0xff, 0}, 0};
    PzPenRec pen = PenOf(PZCH_PEN_SOLID, 0);
    int16_t count_now = 0;
    Check(PzChGetContourAttributesCount(handle, &count_now));
    if (count_now > 0) {
      double value;
      char text[2];
      Check(PzChGetContourAttributes(handle, 1, &value, &brush, &pen, text, sizeof text));
    }
    for (; count_now > 0; --count_now) Check(PzChRemoveContourAttributes(handle, count_now));
    for (int level = 0; level < count; ++level) {
      const double value = low + (high - low) * level / (count - 1);
      Check(PzChAddContourAttributes(handle, value, &brush, &pen, nullptr));
    }
    int16_t display, colors;
    PzChFlag automatic;
    Check(PzChGetContourOptions(handle, &display, &colors, &automatic));
    Check(PzChSetContourOptions(handle, PZCH_CONTOUR_LINES, colors, PZCH_FALSE));
  };
}

// Of the Y axis, from 0 to 100, and of a polar chart's angles, over the range that they have.
ChartSetting Divisions(int16_t major, int16_t minor) {
  return [=](Chart& chart) {
    const PzChHandle handle = chart.Handle();
    Check(PzChSetAxisValueScale(handle, PZCH_AXIS_Y, 0, PZCH_FALSE, 0, 100, major, minor));
    int16_t type;
    Check(PzChGetChartType(handle, &type));
    if (type != PZCH_TYPE_POLAR) return;
    Check(PzChLayout(handle));
    PzChFlag automatic;
    double low, high;
    int16_t majors, minors;
    Check(PzChGetAxisValueScale(handle, PZCH_AXIS_X, 0, &automatic, &low, &high, &majors, &minors));
    Check(PzChSetAxisValueScale(handle, PZCH_AXIS_X, 0, PZCH_FALSE, low, high, major, minor));
  };
}

// Of the circles of a radar or polar chart's radius axis, both kinds in one solid pen.
ChartSetting RadiusGrid(int16_t major, int16_t minor, float points) {
  return [=](Chart& chart) {
    Divisions(major, minor)(chart);
    const PzPenRec pen = PenOf(PZCH_PEN_SOLID, points);
    Check(PzChSetAxisGrid(chart.Handle(), PZCH_AXIS_Y, 0, &pen, &pen));
  };
}

// Of the circles of a radar or polar chart's radius axis, the major ones in a solid pen of
// `major_points` and the minor ones in another colour, `minor_points` wide.
ChartSetting TwoPenRadiusGrid(int16_t major, int16_t minor, float major_points,
                              float minor_points) {
  return [=](Chart& chart) {
    Divisions(major, minor)(chart);
    const PzPenRec major_pen = PenOf(PZCH_PEN_SOLID, major_points);
    PzPenRec minor_pen = PenOf(PZCH_PEN_SOLID, minor_points);
    minor_pen.color = {0x20, 0x60, 0xC0, 0};
    Check(PzChSetAxisGrid(chart.Handle(), PZCH_AXIS_Y, 0, &major_pen, &minor_pen));
  };
}

// Of every grid line of the X and Y axes.
ChartSetting GridPens(int16_t style) {
  return [=](Chart& chart) {
    const PzPenRec pen = PenOf(style, 2);
    for (const int16_t axis : {PZCH_AXIS_X, PZCH_AXIS_Y}) {
      Check(PzChSetAxisGrid(chart.Handle(), axis, 0, &pen, &pen));
    }
  };
}

// From every point to the X axis.
ChartSetting GuideLines(int16_t style) {
  return [=](Chart& chart) {
    const PzPenRec pen = PenOf(style, 2);
    chart.ForEachSeries([&](PzChHandle handle, int16_t series) {
      const PzChResult result = PzChSetSeriesGuideLinePen(handle, series, &pen);
      return result != PZCH_OK ? result
                               : PzChSetSeriesGuideLines(handle, series, PZCH_AXIS_X, PZCH_TRUE);
    });
  };
}

ChartSetting ElevationSmoothing(int16_t steps) {
  return [=](Chart& chart) {
    Check(PzChSetElevationOptions(chart.Handle(), PZCH_FALSE, steps, steps));
  };
}

ChartSetting DoughnutSides(std::optional<int16_t> sides) {
  return [=](Chart& chart) {
    float hole;
    int16_t default_sides;
    Check(PzChGetDoughnutAttributes(chart.Handle(), &hole, &default_sides));
    Check(PzChSetDoughnutAttributes(chart.Handle(), 0.5f, sides.value_or(default_sides)));
  };
}

ChartSetting BarSides(int16_t sides) {
  return [=](Chart& chart) {
    chart.ForEachSeries([&](PzChHandle handle, int16_t series) {
      int16_t default_sides;
      float top;
      const PzChResult result = PzChGetSeriesBarAttributes(handle, series, &default_sides, &top);
      return result != PZCH_OK ? result : PzChSetSeriesBarAttributes(handle, series, sides, top);
    });
  };
}

const ChartSetting kAsItIs = [](Chart&) {};

// Of dotted and dashed pens, against a solid pen of the same width.
constexpr std::pair<const char*, int16_t> kBrokenPens[] = {
    {"dit", PZCH_PEN_DIT}, {"dot", PZCH_PEN_DOT}, {"dash", PZCH_PEN_DASH}};

std::vector<TurnedUp> SettingsTurnedUp() {
  const auto noise = kShapes[0];
  std::vector<TurnedUp> settings = {
      {PZCH_TYPE_DOUGHNUT_3D, 8000, 4, noise, "360 sides", DoughnutSides(360),
       DoughnutSides(std::nullopt), 2},
      {PZCH_TYPE_BAR_3D, 8000, 4, noise, "360 sides", BarSides(360), kAsItIs, 2},
      {PZCH_TYPE_BAR_3D, 8000, 4, noise, "round", BarSides(1), kAsItIs, 2},
      // Against levels spread over the data.
      {PZCH_TYPE_CONTOUR, 4000, 6, kExtremes, "583 levels in 40..41.5",
       ContourLevels(583, 40, 41.5), ContourLevels(100, 0.5, 99.5), 3},
      {PZCH_TYPE_RADAR, 2000, 1, noise, "1000 and 4000 divisions", Divisions(1000, 4000),
       Divisions(100, 100), 2},
      {PZCH_TYPE_POLAR, 2000, 2, noise, "1000 and 4000 divisions", Divisions(1000, 4000),
       Divisions(100, 100), 2}};
  // Wide outlines of thousands of circles overlap: against fewer circles in the same pen, and
  // against the same circles in a pen of one pixel.
  for (const auto& [type, columns] : {std::pair{PZCH_TYPE_RADAR, 1}, {PZCH_TYPE_POLAR, 2}}) {
    for (const auto& [name, points] :
         {std::pair{"3 pixels", 2.25f}, {"2 points", 2.f}, {"20 points", 20.f}}) {
      const std::string pen = std::string("solid grid of ") + name;
      const auto add = [&](const std::string& setting, const ChartSetting& without) {
        settings.push_back({static_cast<int16_t>(type), 2000, static_cast<int16_t>(columns), noise,
                            setting, RadiusGrid(1000, 4000, points), without, 2});
      };
      add("1000 and 4000 divisions, " + pen, RadiusGrid(100, 100, points));
      add(pen + " over 1000 and 4000 divisions", RadiusGrid(1000, 4000, 0));
    }
    // Majors and minors alternate pens, so that no two neighbours share one.
    for (const auto& [name, major, minor] :
         {std::tuple{"grid of 3 pixels in two colours", 2.25f, 2.25f},
          {"grid of 20 and 3 points", 20.f, 3.f}}) {
      const std::string pens = std::string("solid ") + name;
      settings.push_back({static_cast<int16_t>(type), 2000, static_cast<int16_t>(columns), noise,
                          "1000 and 4000 divisions, " + pens,
                          TwoPenRadiusGrid(1000, 4000, major, minor),
                          TwoPenRadiusGrid(100, 100, major, minor), 2});
    }
  }
  for (const auto& [name, style] : kBrokenPens) {
    const std::string pens = std::string(" in ") + name + " pens of 2 points";
    settings.push_back({PZCH_TYPE_CONTOUR, 5742, 2, noise, "grids" + pens, GridPens(style),
                        GridPens(PZCH_PEN_SOLID), 2});
    settings.push_back({PZCH_TYPE_LINE_2D, 8000, 4, noise, "guide lines" + pens, GuideLines(style),
                        GuideLines(PZCH_PEN_SOLID), 2});
  }
  for (const int16_t type : {PZCH_TYPE_LINE_3D, PZCH_TYPE_LINE_2D}) {
    for (const auto& shape : kShapes) {
      for (const auto& [name, kind] : kSmoothings) {
        settings.push_back(
            {type, 8000, 4, shape, std::string("smoothed ") + name, Smoothing(kind), kAsItIs, 3});
      }
    }
  }
  for (const auto& [columns, steps] : {std::pair{6, 16}, {6, 32}, {4, 32}}) {
    const std::string name = "elevation smoothing " + std::to_string(steps);
    settings.push_back({PZCH_TYPE_SURFACE, 8000, static_cast<int16_t>(columns), noise,
                        name + "/" + std::to_string(steps),
                        ElevationSmoothing(static_cast<int16_t>(steps)), kAsItIs, 3});
  }
  return settings;
}

// A label on every point, centred, with its value and percentage, and the text turned downwards.
void LabelEveryPoint(Chart& chart) {
  const PzTextLayoutRec downwards{PZCH_ALIGN_CENTER, PZCH_ALIGN_MIDDLE, PZCH_TEXT_DOWN, 0};
  chart.ForEachSeries([&](PzChHandle handle, int16_t series) {
    const PzChResult result = PzChSetPointLabelAttributes(
        handle, series, 0, PZCH_LABEL_CENTER, PZCH_FALSE,
        PZCH_COMPONENT_VALUE | PZCH_COMPONENT_PERCENT, PZCH_LEADER_NONE);
    return result != PZCH_OK ? result : PzChSetPointLabelTextLayout(handle, series, 0, &downwards);
  });
}

// The charts with a label on every point, of their type, rows and columns of noise.
constexpr int16_t kLabelledCharts[][3] = {{PZCH_TYPE_GANTT_2D, 7346, 6},
                                          {PZCH_TYPE_LINE_2D, 8000, 4}};

// The chart that a large round of fuzzing drew for seed 169032058 in over 30 s, made by its calls
// but with noise of its own: round 3D bars with borders 1,000 points wide, narrow and deep.
constexpr const char* kSeedChartName = "seed 169032058: bar-3d 7520x4 noise, wide round bars";
std::unique_ptr<Chart> SeedChart() {
  auto chart = std::make_unique<Chart>(PZCH_TYPE_BAR_3D, 7520, 4, Data::kNoise, Host::kNone);
  const PzChHandle handle = chart->Handle();
  const auto pen = [](int16_t style, int16_t join, int16_t cap, PzColorRec color, float width,
                      float limit) { return PzPenRec{style, join, cap, color, 0, width, limit}; };
  const auto brush = [](int16_t style, PzColorRec foreground, PzColorRec background,
                        int16_t pattern) {
    return PzBrushRec{style, foreground, background, pattern};
  };
  Check(PzChSetSeriesMarkersAndLines(handle, 1, PZCH_TRUE, PZCH_TRUE, PZCH_TRUE));
  const PzBrushRec first_brush = brush(0, {235, 0, 128, 0}, {255, 224, 0, 0}, 3);
  const PzPenRec first_border = pen(1, 0, 1, {11, 80, 151, 0}, 1000, 1000);
  const PzMarkerRec first_marker{PZCH_TRUE, 10, pen(5, 0, 0, {78, 181, 177, 0}, 0.5f, 1000), 100};
  Check(PzChSetPointAttributes(handle, 1, 0, &first_brush, &first_border, &first_marker));
  const PzPenRec guide = pen(2, 1, 2, {72, 137, 83, 0}, 2.44600868f, 1000);
  Check(PzChSetSeriesGuideLinePen(handle, 1, &guide));
  Check(PzChSetSeriesGuideLines(handle, 1, PZCH_AXIS_Y, PZCH_TRUE));
  Check(PzChSetSeriesStatLines(handle, 1, PZCH_STAT_MEAN));
  const PzColorRec green{0, 128, 0, 0};
  Check(PzChSetSeriesStatLinesAttributes(handle, 1, &green, 1000));
  Check(PzChSetSeriesBarAttributes(handle, 1, 360, 100));
  Check(PzChSetSeriesMarkersAndLines(handle, 2, PZCH_FALSE, PZCH_TRUE, PZCH_FALSE));
  Check(PzChSetSeriesSmoothing(handle, 3, PZCH_SMOOTHING_QUADRATIC, 16));
  const PzBrushRec third_brush = brush(3, {63, 0, 128, 0}, {255, 89, 0, 0}, 1);
  const PzPenRec third_border = pen(1, 0, 1, {241, 101, 222, 0}, 1000, 10);
  const PzMarkerRec third_marker{PZCH_TRUE, 5, pen(1, 1, 2, {159, 142, 253, 0}, 3.2705667f, 1), 20};
  Check(PzChSetPointAttributes(handle, 3, 0, &third_brush, &third_border, &third_marker));
  Check(PzChSetSeriesMarkersAndLines(handle, 4, PZCH_FALSE, PZCH_FALSE, PZCH_TRUE));
  const PzPenRec y_axis = pen(6, 2, 1, {86, 232, 19, 0}, 142.10553f, 1);
  Check(PzChSetAxisPen(handle, PZCH_AXIS_Y, 0, &y_axis));
  const PzPenRec z_axis = pen(3, 2, 2, {122, 184, 153, 0}, 458.806976f, 1);
  Check(PzChSetAxisPen(handle, PZCH_AXIS_Z, 0, &z_axis));
  Check(PzChSetSurfaceOptions(handle, 0, 0, 1, 0, 0));
  Check(PzChSetEdgeLight(handle, PZCH_TRUE, 1));
  const PzFPoint3Rec eye{0.5f, 1, 8.82709217f};
  Check(PzChSetPerspective(handle, &eye));
  const std::string problem = chart->Set({.projection = PZCH_PROJECTION_PARALLEL,
                                          .angles = {{45, 30.3651886f}},
                                          .ratios = {{0.05f, 20}}});
  if (!problem.empty()) std::fprintf(stderr, "%s: %s\n", kSeedChartName, problem.c_str());
  return chart;
}

// The types that cost GDI the most when it gets whole figures, and lines and bars.
constexpr int16_t kTypesInContexts[] = {PZCH_TYPE_AREA_2D, PZCH_TYPE_AREA_3D, PZCH_TYPE_STEP_2D,
                                        PZCH_TYPE_STEP_3D, PZCH_TYPE_SURFACE, PZCH_TYPE_LINE_3D,
                                        PZCH_TYPE_BAR_3D};

// A chart in a device context that a host may hand over.
struct InAContext {
  int16_t type, rows, columns;
  std::pair<const char*, Data> shape;
  const Context& context;

  // Such as "contexts: area 8000x3 extremes, advanced halving".
  std::string Name() const {
    return std::string("contexts: ") + kTypeNames[type] + " " + std::to_string(rows) + "x" +
           std::to_string(columns) + " " + shape.first + ", " + context.name;
  }
};

// The charts that cost GDI the most when it gets whole figures: first 3 series of 0 and 100 by
// turns (4 of noise), as hosts were found to draw them, then 4 series of each shape in each
// context.
std::vector<InAContext> ChartsInContexts() {
  std::vector<InAContext> charts;
  for (const Context* context : {&kIdentity, &kHalving, &kMirroredLayout}) {
    for (const auto& [type, rows] : {std::pair{PZCH_TYPE_AREA_2D, 8000},
                                     {PZCH_TYPE_AREA_3D, 8000},
                                     {PZCH_TYPE_SURFACE, 8000},
                                     {PZCH_TYPE_AREA_2D, 1000}}) {
      charts.push_back(
          {static_cast<int16_t>(type), static_cast<int16_t>(rows), 3, kExtremes, *context});
    }
  }
  for (const int16_t rows : {1000, 8000}) {
    charts.push_back({PZCH_TYPE_AREA_2D, rows, 3, kExtremes, kRightToLeftWindow});
  }
  for (const int16_t type : kTypesInContexts) {
    for (const auto& shape : kShapes) {
      for (const Context& context : kContexts) charts.push_back({type, 8000, 4, shape, context});
    }
  }
  return charts;
}

double CommittedMebibytes() {
  double bytes = 0;
  MEMORY_BASIC_INFORMATION region;
  for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region);
       at += region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) bytes += region.RegionSize;
  }
  return bytes / (1 << 20);
}

// Runs this program again with `arguments`, and waits for it to end: its exit code, or nothing
// where it could not be started.
std::optional<DWORD> RunAgain(const std::string& arguments) {
  std::fflush(stdout);
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string command = '"' + std::string(path) + "\" " + arguments;
  STARTUPINFOA startup{.cb = sizeof startup};
  PROCESS_INFORMATION process;
  if (!CreateProcessA(path, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return std::nullopt;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

class Bench {
 public:
  // A bench that runs `alone` is that of a line in a process of its own.
  explicit Bench(Filter filter, bool alone = false) : filter_(std::move(filter)), alone_(alone) {}

  void Run() {
    Memory();
    if (!alone_) std::printf("%-50s %10s %10s %7s %5s\n", "", "ms", "against", "ratio", "most");
    AgainstTheFloor(PZCH_TYPE_BAR_2D, 1000, 4, 2);
    AgainstTheFloor(PZCH_TYPE_LINE_2D, 8000, 4, 2);
    AgainstTheFloor(PZCH_TYPE_BAR_2D, 12, 4, 3);
    AgainstTheFloor(PZCH_TYPE_BAR_3D, 250, 4, 3);
    AgainstTheFloor(PZCH_TYPE_SURFACE, 64, 64, 3);
    // The time in which GDI fills a jagged polygon grows faster than its edges do.
    AgainstTheFloor(PZCH_TYPE_AREA_2D, 1000, 4, 2, Data::kNoise);
    AgainstTheFloor(PZCH_TYPE_STEP_2D, 1000, 4, 2, Data::kNoise);
    for (const Data data : {Data::kWave, Data::kNoise}) {
      for (int16_t type = 0; type < PZCH_TYPE_COUNT; ++type) RedrawGrowth(type, data);
    }
    SettingGrowths();
    DataGrowth();
    FillInAWindow();
    // As large as users make them.
    for (int16_t type = 0; type < PZCH_TYPE_COUNT; ++type) {
      Growth("8000 rows of noise: ", type, Data::kNoise, kLarge, [](Chart&) {});
    }
    for (const auto& [setting, kind] : kSmoothings) {
      Growth(std::string("8000 rows, smoothed ") + setting + ": ", PZCH_TYPE_LINE_3D, Data::kNoise,
             kLarge, Smoothing(kind));
    }
    for (const auto& [shape, data] : kHostileShapes) {
      for (int16_t type = 0; type < PZCH_TYPE_COUNT; ++type) {
        Growth(std::string("8000 rows of ") + shape + ": ", type, data, kLarge, [](Chart&) {});
      }
    }
    for (const TurnedUp& setting : SettingsTurnedUp()) WithAndWithout(setting);
    for (const auto& [type, rows, columns] : kLabelledCharts) {
      AgainstTheFloor(type, rows, columns, 1.5, Data::kNoise, "labels", LabelEveryPoint);
    }
    Seed();
    for (const InAContext& line : ChartsInContexts()) InContext(line);
    // Charts that users reach by turning, narrowing or deepening a plot of extremes, with 3 series.
    const View behind{.angles = {{180, 10}}};
    const View behind_narrow{.angles = {{180, 10}}, .ratios = {{0.05f, 0.05f}}};
    const View tall_in_parallel{
        .projection = PZCH_PROJECTION_PARALLEL, .angles = {{180, 10}}, .ratios = {{0.05f, 20}}};
    for (const int16_t rows : {5000, 8000}) Turned(PZCH_TYPE_AREA_3D, behind, rows);
    Turned(PZCH_TYPE_AREA_3D, behind_narrow, 5000);
    for (const int16_t rows : {1200, 1400, 2000, 2500, 3200, 3400}) {
      Turned(PZCH_TYPE_LINE_3D, tall_in_parallel, rows);
    }
    // The slowest come last, so that the rest can be read first.
    for (const int16_t type : kTurnedTypes) Views(type);
  }

 private:
  bool Wants(const std::string& name) const { return filter_.Wants(name); }

  static void Report(const std::string& name, double time, double against, double most) {
    std::printf("%-50s %10.2f %10.2f %7.2f %5.3g%s\n", name.c_str(), time, against, time / against,
                most, time > most * against ? "  MISSED" : "");
    std::fflush(stdout);
  }

  // Of a time that other lines are compared with.
  static void ReportTime(const std::string& name, double time) {
    std::printf("%-50s %10.2f\n", name.c_str(), time);
    std::fflush(stdout);
  }

  // Of a chart that could not be given its setting: timing it would time another chart.
  static void ReportNotTimed(const std::string& name, const std::string& why) {
    std::printf("%-50s  NOT TIMED: %s\n", name.c_str(), why.c_str());
    std::fflush(stdout);
  }

  // Of each chart, sampled by turns.
  std::vector<double> RedrawTimes(Chart& chart, Chart& other) const {
    return FastestTimes({[&] { chart.Redraw(bitmap_.Dc()); }, [&] { other.Redraw(bitmap_.Dc()); }});
  }

  void AgainstTheFloor(int16_t type, int16_t rows, int16_t columns, double most,
                       Data data = Data::kWave, const std::string& setting = "",
                       const ChartSetting& set = kAsItIs) const {
    const std::string name = std::string("floor: ") + kTypeNames[type] + ", " +
                             std::to_string(rows) + " by " + std::to_string(columns) +
                             (data == Data::kNoise ? ", noise" : "") +
                             (setting.empty() ? "" : ", " + setting);
    if (!Wants(name)) return;
    Chart chart(type, rows, columns, data);
    set(chart);
    const auto [redraw, floor] = RedrawAndFloorTimes(chart, bitmap_.Dc());
    Report(name, redraw, floor, most);
    Report("  hit test", FastestTime([&] { chart.HitTest(); }), redraw, kSmall.most_hit_test);
  }

  // Of a redraw of more rows, and of a hit test on the larger chart, all sampled by turns. `set`
  // applies a setting to both; the name ends in the type's.
  void Growth(const std::string& name_start, int16_t type, Data data, Sizes sizes, auto set) const {
    const std::string name = name_start + kTypeNames[type];
    if (!Wants(name)) return;
    Chart few(type, sizes.few, 4, data), many(type, sizes.many, 4, data);
    set(few);
    set(many);
    const std::vector<double> times =
        FastestTimes({[&] { many.Redraw(bitmap_.Dc()); }, [&] { few.Redraw(bitmap_.Dc()); },
                      [&] { many.HitTest(); }});
    Report(name, times[0], times[1], sizes.most_growth);
    Report("  hit test", times[2], times[0], sizes.most_hit_test);
  }

  // Of a chart of 3 series of extremes in a view, against 1,000 rows in the same view and against
  // the same rows at the defaults.
  void Turned(int16_t type, const View& view, int16_t rows) const {
    constexpr int16_t kSeries = 3;
    constexpr double kMostAgainstTheDefaults = 5;
    const std::string name = std::string("turned: ") + kTypeNames[type] + " " + view.Name() + ", " +
                             std::to_string(rows) + " rows";
    if (!Wants(name)) return;
    Chart many(type, rows, kSeries, Data::kExtremes),
        few(type, kLarge.few, kSeries, Data::kExtremes),
        plain(type, rows, kSeries, Data::kExtremes);
    std::string problem = many.Set(view);
    if (problem.empty()) problem = few.Set(view);
    if (!problem.empty()) return ReportNotTimed(name, problem);
    const std::vector<double> redraws =
        FastestTimes({[&] { many.Redraw(bitmap_.Dc()); }, [&] { few.Redraw(bitmap_.Dc()); },
                      [&] { plain.Redraw(bitmap_.Dc()); }});
    Report(name, redraws[0], redraws[1], kLarge.most_growth);
    Report("  against the defaults", redraws[0], redraws[2], kMostAgainstTheDefaults);
  }

  void WithAndWithout(const TurnedUp& setting) const {
    const std::string name = setting.Name();
    if (!Wants(name)) return;
    Chart chart(setting.type, setting.rows, setting.columns, setting.shape.second),
        plain(setting.type, setting.rows, setting.columns, setting.shape.second);
    setting.with(chart);
    setting.without(plain);
    const std::vector<double> redraws = RedrawTimes(chart, plain);
    Report(name, redraws[0], redraws[1], setting.most);
  }

  // Against an absolute limit, in milliseconds, in a process of its own.
  void Seed() const {
    constexpr double kMost = 5000;
    if (!Wants(kSeedChartName) || !TimedHere(kSeedChartName)) return;
    const std::unique_ptr<Chart> chart = SeedChart();
    Watchdog watchdog(kSeedChartName, kMost, 1);
    const double time = FastestTime([&] { watchdog.Time([&] { chart->Redraw(bitmap_.Dc()); }); });
    Report(kSeedChartName, time, kMost, 1);
  }

  // Against the same chart into a plain bitmap. Each is timed in a process of its own, which a draw
  // that takes far too long ends.
  void InContext(const InAContext& line) const {
    constexpr double kMost = 2;
    const std::string name = line.Name();
    if (!Wants(name) || !TimedHere(name)) return;
    const Context& context = line.context;
    std::optional<RightToLeftHost> host;
    if (context.kind == Context::Kind::kRightToLeftWindow) host.emplace();
    Chart chart(line.type, line.rows, line.columns, line.shape.second, Host::kWindow,
                host ? host->Window() : nullptr);
    if (host && !(GetWindowLongA(PzChGetHWND(chart.Handle()), GWL_EXSTYLE) & WS_EX_LAYOUTRTL)) {
      return ReportNotTimed(name, "the chart's window is not mirrored");
    }
    const Bitmap target;
    const double start = Milliseconds();
    chart.Redraw(bitmap_.Dc());
    Watchdog watchdog(name, Milliseconds() - start, kMost);
    const std::vector<double> redraws =
        FastestTimes({[&] { watchdog.Time([&] { chart.Redraw(context, target.Dc()); }); },
                      [&] { chart.Redraw(bitmap_.Dc()); }});
    Report(name, redraws[0], redraws[1], kMost);
  }

  // Answers whether the line is timed in this process; otherwise it starts another that times it,
  // and waits for it to end.
  bool TimedHere(const std::string& name) const {
    if (alone_) return true;
    const std::optional<DWORD> code = RunAgain("alone \"" + name + '"');
    if (!code) {
      ReportNotTimed(name, "no process could be started for it");
    } else if (*code != 0) {
      ReportNotTimed(name, "its process ended with code " + std::to_string(*code));
    }
    return false;
  }

  // Of 8,000 rows of extremes by 4 in every projection, view and plot ratio, each against the
  // defaults. Those are timed once, with care, for all: taking their samples by turns with each
  // line would make the lines take twice as long, and today's take seconds each.
  void Views(int16_t type) const {
    constexpr int16_t kRows = 8000;
    constexpr double kMost = 5;
    const std::string start = std::string("views: ") + kTypeNames[type] + " ";
    std::vector<View> wanted;
    for (int16_t projection = 0; projection < int16_t{std::size(kProjectionNames)}; ++projection) {
      for (const auto& angles : kViewAngles) {
        for (const auto& ratios : kPlotRatios) {
          const View view{projection, angles, ratios};
          if (Wants(start + view.Name())) wanted.push_back(view);
        }
      }
    }
    if (wanted.empty() && !Wants(start + "defaults")) return;
    Chart plain(type, kRows, 4, Data::kExtremes);
    const double defaults = CarefulTime([&] { plain.Redraw(bitmap_.Dc()); });
    ReportTime(start + "defaults", defaults);
    for (const View& view : wanted) {
      Chart chart(type, kRows, 4, Data::kExtremes);
      const std::string name = start + view.Name();
      const std::string problem = chart.Set(view);
      if (!problem.empty()) {
        ReportNotTimed(name, problem);
        continue;
      }
      Report(name, FastestTime([&] { chart.Redraw(bitmap_.Dc()); }), defaults, kMost);
    }
  }

  void RedrawGrowth(int16_t type, Data data) const {
    Growth(data == Data::kWave ? "8x rows of waves: " : "8x rows of noise: ", type, data, kSmall,
           [](Chart&) {});
  }

  // Of a redraw whose setting has passes of its own over the points.
  void SettingGrowth(const std::string& setting, int16_t type, Data data, auto set) const {
    Growth("8x rows" + setting + ": ", type, data, kSmall, set);
  }

  void SettingGrowths() const {
    const auto statistics = [](Chart& chart) {
      constexpr int16_t kAllLines = PZCH_STAT_MINIMUM | PZCH_STAT_MAXIMUM | PZCH_STAT_MEAN |
                                    PZCH_STAT_DEVIATION | PZCH_STAT_REGRESSION;
      chart.ForEachSeries([&](PzChHandle handle, int16_t series) {
        return PzChSetSeriesStatLines(handle, series, kAllLines);
      });
    };
    // Noise from 1 to 99 on a scale from 25 to 75 leaves the band at most points.
    const auto clipped = [](Chart& chart) {
      Check(PzChSetAxisValueScale(chart.Handle(), PZCH_AXIS_Y, 0, 0, 25, 75, 5, 1));
    };
    const auto as_it_is = [](Chart&) {};
    for (const int16_t type :
         {PZCH_TYPE_LINE_2D, PZCH_TYPE_LINE_3D, PZCH_TYPE_XY, PZCH_TYPE_POLAR, PZCH_TYPE_RADAR}) {
      for (const auto& [setting, kind] : kSmoothings) {
        SettingGrowth(std::string(", smoothed ") + setting, type, Data::kNoise, Smoothing(kind));
      }
    }
    for (const int16_t type : {PZCH_TYPE_LINE_2D, PZCH_TYPE_XY}) {
      SettingGrowth(" of noise, statistics", type, Data::kNoise, statistics);
    }
    for (const int16_t type : {PZCH_TYPE_AREA_2D, PZCH_TYPE_AREA_3D}) {
      SettingGrowth(" of noise round 0", type, Data::kSignedNoise, as_it_is);
    }
    for (const int16_t type : {PZCH_TYPE_LINE_2D, PZCH_TYPE_STEP_2D, PZCH_TYPE_AREA_2D}) {
      SettingGrowth(" of noise, clipped", type, Data::kNoise, clipped);
    }
  }

  void DataGrowth() const {
    const auto measure = [&](const std::string& name, auto time_of) {
      if (!Wants(name)) return;
      Chart few(PZCH_TYPE_LINE_2D, 4000, 8), many(PZCH_TYPE_LINE_2D, 32000, 8);
      Report(name, time_of(many), time_of(few), kSmall.most_growth);
    };
    measure("8x data: fill", [](Chart& chart) { return FastestTime([&] { chart.Fill(); }); });
    measure("8x data: save",
            [](Chart& chart) { return FastestTime([&] { GlobalFree(chart.Save()); }); });
    measure("8x data: load", [](Chart& chart) {
      const PzChGlobal block = chart.Save();
      const double time = FastestTime([&] { chart.Load(block); });
      GlobalFree(block);
      return time;
    });
  }

  // A window that is not painted meanwhile should cost a filling host next to nothing.
  void FillInAWindow() const {
    constexpr double kMostCost = 3;
    const std::string name = "32000 cells: fill in a window";
    if (!Wants(name)) return;
    Chart in_a_window(PZCH_TYPE_LINE_2D, 4000, 8, Data::kWave, Host::kWindow);
    Chart alone(PZCH_TYPE_LINE_2D, 4000, 8, Data::kWave, Host::kNone);
    const std::vector<double> fills =
        FastestTimes({[&] { in_a_window.Fill(); }, [&] { alone.Fill(); }});
    Report(name, fills[0], fills[1], kMostCost);
  }

  // Comes first, while the heap has no freed room to use again.
  void Memory() const {
    constexpr int kMostMebibytes = 64;  // In a 32-bit process.
    if (!Wants("memory")) return;
    Chart empty(PZCH_TYPE_LINE_2D, 1, 1);
    empty.Redraw(bitmap_.Dc());
    const double before = CommittedMebibytes();
    Chart full(PZCH_TYPE_LINE_2D, 32000, 8);
    full.Redraw(bitmap_.Dc());
    std::printf("memory: line, 32000 by 8, %zu-bit: %.1f MiB (most %d in 32 bits)\n\n",
                sizeof(void*) * 8, CommittedMebibytes() - before, kMostMebibytes);
  }

  Filter filter_;
  bool alone_;
  Bitmap bitmap_;
};

// The charts that the lines time, each drawn once after its fill. An argument chooses the files
// whose names contain it.
class Pictures {
 public:
  // Where `again`, draws only the charts in device contexts, and compares them with the pictures
  // of whole figures that an earlier run left in the folder: GDI may take minutes to paint those.
  // Pictures that run `alone` are those of one chart in a device context, in a process of its own.
  Pictures(std::string folder, Filter filter, bool again = false, bool alone = false)
      : folder_(std::move(folder)), filter_(std::move(filter)), again_(again), alone_(alone) {}

  void Draw() const {
    if (again_) {
      for (const InAContext& chart : ChartsInContexts()) SaveInContext(chart);
      return;
    }
    for (int16_t type = 0; type < PZCH_TYPE_COUNT; ++type) {
      for (const int16_t rows : {125, 1000}) Save(type, rows, Data::kWave, "waves");
      for (const int16_t rows : {125, 1000, 8000}) Save(type, rows, Data::kNoise, "noise");
    }
    for (const int16_t type : {PZCH_TYPE_AREA_2D, PZCH_TYPE_AREA_3D}) {
      for (const int16_t rows : {125, 1000}) Save(type, rows, Data::kSignedNoise, "noise-round-0");
    }
    for (const int16_t kind : {PZCH_SMOOTHING_QUADRATIC, PZCH_SMOOTHING_CUBIC}) {
      for (const int16_t type : {PZCH_TYPE_LINE_2D, PZCH_TYPE_LINE_3D, PZCH_TYPE_XY}) {
        for (const int16_t rows : {125, 1000}) SaveSmoothed(type, rows, kind);
      }
      SaveSmoothed(PZCH_TYPE_LINE_3D, 8000, kind);
    }
    for (const int16_t type : {PZCH_TYPE_AREA_2D, PZCH_TYPE_STEP_2D}) {
      for (const int16_t device : {PZCH_DEVICE_OTHER, PZCH_DEVICE_PRINTER}) {
        for (const int16_t rows : {1000, 8000}) {
          Save(type, rows, Data::kNoise, "noise-device-" + std::to_string(device), {}, device);
        }
      }
    }
    for (const auto& [shape, data] : kHostileShapes) {
      for (int16_t type = 0; type < PZCH_TYPE_COUNT; ++type) {
        for (const int16_t rows : {1000, 8000}) Save(type, rows, data, InAName(shape));
      }
    }
    const std::vector<View> views = ViewsToDraw();
    for (const int16_t type : kTurnedTypes) {
      for (const int16_t rows : {1000, 8000}) {
        for (const View& view : views) {
          Save(type, rows, Data::kExtremes, "extremes-" + InAName(view.Name()),
               [&view](Chart& chart) { return chart.Set(view); });
        }
      }
    }
    for (const TurnedUp& setting : SettingsTurnedUp()) SaveWithAndWithout(setting);
    for (const auto& [type, rows, columns] : kLabelledCharts) {
      const std::string name = ChartName(type, rows, columns, "noise") + "-labels.bmp";
      if (!filter_.Wants(name)) continue;
      Chart chart(type, rows, columns, Data::kNoise);
      LabelEveryPoint(chart);
      Write(chart, name);
    }
    if (const std::string name = ChartName(PZCH_TYPE_BAR_3D, 7520, 4, "noise") + "-seed.bmp";
        filter_.Wants(name)) {
      Write(*SeedChart(), name);
    }
    for (const InAContext& chart : ChartsInContexts()) SaveInContext(chart);
  }

 private:
  // Answers what keeps the chart from having it, as Chart::Set does.
  using Setting = std::function<std::string(Chart&)>;

  // With dashes for spaces and slashes.
  static std::string InAName(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == ' ' || c == '/'; }, '-');
    return text;
  }

  // Such as "area-8000x3-square-waves".
  static std::string ChartName(int16_t type, int16_t rows, int16_t columns, const char* shape) {
    return std::string(kTypeNames[type]) + "-" + std::to_string(rows) + "x" +
           std::to_string(columns) + "-" + InAName(shape);
  }

  void Save(int16_t type, int16_t rows, Data data, const std::string& setup,
            const Setting& set = {}, int16_t device = PZCH_DEVICE_SCREEN) const {
    const std::string name =
        std::string(kTypeNames[type]) + "-" + std::to_string(rows) + "-" + setup + ".bmp";
    if (!filter_.Wants(name)) return;
    Chart chart(type, rows, 4, data);
    if (const std::string problem = set ? set(chart) : ""; !problem.empty()) {
      std::fprintf(stderr, "%s is not drawn: %s\n", name.c_str(), problem.c_str());
      return;
    }
    Write(chart, name, device);
  }

  void Write(Chart& chart, const std::string& name, int16_t device = PZCH_DEVICE_SCREEN) const {
    PatBlt(bitmap_.Dc(), 0, 0, kWidth, kHeight, WHITENESS);
    chart.Redraw(bitmap_.Dc(), device);
    bitmap_.Save(folder_ + "/" + name);
  }

  // The chart that the line compares is "...-against".
  void SaveWithAndWithout(const TurnedUp& setting) const {
    const std::string start =
        ChartName(setting.type, setting.rows, setting.columns, setting.shape.first) + "-" +
        InAName(setting.setting);
    for (const auto& [end, set] :
         {std::pair{".bmp", &setting.with}, {"-against.bmp", &setting.without}}) {
      if (!filter_.Wants(start + end)) continue;
      Chart chart(setting.type, setting.rows, setting.columns, setting.shape.second);
      (*set)(chart);
      Write(chart, start + end);
    }
  }

  // Also what GDI paints of the chart's whole figures in the same context, played from a metafile,
  // as "...-whole-figures", and a line of how the two differ. The chart has not the focus, whose
  // frame a metafile cannot show as the screen does.
  void SaveInContext(const InAContext& line) const {
    const std::string name = ChartName(line.type, line.rows, line.columns, line.shape.first) + "-" +
                             InAName(line.context.name);
    if (!filter_.Wants(name + ".bmp")) return;
    // In a process of its own: Wine places the text of a mirrored context otherwise once the
    // process has drawn text in another.
    if (!alone_) {
      const std::string arguments = std::string(again_ ? "compare" : "pictures") + " alone \"" +
                                    folder_ + "\" \"" + name + ".bmp\"";
      if (RunAgain(arguments) != 0) std::fprintf(stderr, "%s could not be drawn\n", name.c_str());
      return;
    }
    const std::string whole_path = folder_ + "/" + name + "-whole-figures.bmp";
    const Bitmap drawn, whole;
    if (again_ && !whole.Load(whole_path)) {
      std::fprintf(stderr, "%s cannot be read\n", whole_path.c_str());
      return;
    }
    const bool in_window = line.context.kind == Context::Kind::kRightToLeftWindow;
    std::optional<RightToLeftHost> host;
    if (in_window) host.emplace();
    Chart chart(line.type, line.rows, line.columns, line.shape.second, Host::kWindow,
                host ? host->Window() : nullptr);
    SetFocus(nullptr);
    const HWND window = PzChGetHWND(chart.Handle());
    RECT area = kWholePicture;
    if (in_window) GetClientRect(window, &area);
    if (in_window) {
      // Through the window's own device context, as the whole figures are: its paint places the
      // chart half a pixel away from where a host's draw does.
      const HDC dc = GetDC(window);
      PatBlt(dc, 0, 0, kWidth, kHeight, WHITENESS);
      chart.Redraw(dc);
      ReleaseDC(window, dc);
      ValidateRect(window, nullptr);
      drawn.CopyFrom(window);
    } else {
      PatBlt(drawn.Dc(), 0, 0, kWidth, kHeight, WHITENESS);
      chart.Redraw(line.context, drawn.Dc());
    }
    if (!again_) {
      const Recording calls(
          bitmap_.Dc(), [&](HDC recorder) { chart.Draw(recorder); }, area);
      if (in_window) {
        const HDC dc = GetDC(window);
        PatBlt(dc, 0, 0, kWidth, kHeight, WHITENESS);
        calls.Play(dc);
        ReleaseDC(window, dc);
        whole.CopyFrom(window);
      } else {
        PatBlt(whole.Dc(), 0, 0, kWidth, kHeight, WHITENESS);
        line.context.SetUp(whole.Dc());
        calls.Play(whole.Dc());
      }
      whole.Save(whole_path);
    }
    drawn.Save(folder_ + "/" + name + ".bmp");
    const Differences differences = Compare(drawn, whole);
    std::printf("%-56s %7d differ; farther than a pixel %6d, of the whole figures %6d\n",
                name.c_str(), differences.pixels, differences.farther[0], differences.farther[1]);
    std::fflush(stdout);
  }

  void SaveSmoothed(int16_t type, int16_t rows, int16_t smoothing) const {
    Save(type, rows, Data::kNoise, "noise-smoothed-" + std::to_string(smoothing),
         [smoothing](Chart& chart) {
           chart.ForEachSeries([smoothing](PzChHandle handle, int16_t series) {
             return PzChSetSeriesSmoothing(handle, series, smoothing, kMostSmoothing);
           });
           return std::string();
         });
  }

  std::string folder_;
  Filter filter_;
  bool again_, alone_;
  Bitmap bitmap_;
};

}  // namespace

int main(int count, char** arguments) {
  for (const bool again : {false, true}) {
    if (count < 3 || std::string(arguments[1]) != (again ? "compare" : "pictures")) continue;
    if (count == 5 && std::string(arguments[2]) == "alone")
      return Pictures(arguments[3], Filter::Exactly(arguments[4]), again, /*alone=*/true).Draw(), 0;
    return Pictures(arguments[2], Filter(arguments + 3, arguments + count), again).Draw(), 0;
  }
  if (count == 3 && std::string(arguments[1]) == "alone")
    return Bench(Filter::Exactly(arguments[2]), /*alone=*/true).Run(), 0;
  Bench(Filter(arguments + 1, arguments + count)).Run();
}
