#include "graphics/gdi/gdi_surface.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <numeric>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/geometry/angles.h"
#include "foundation/geometry/fill_strips.h"
#include "foundation/geometry/point_list.h"
#include "graphics/gdi/font_description.h"
#include "graphics/gdi/gdi_resources.h"
#include "graphics/gdi/picture_drawing.h"
#include "graphics/gdi/thin_line_pixels.h"
#include "graphics/style/enum_code.h"
#include "graphics/surface/dash_walker.h"
#include "win/system_text.h"

namespace pz {
namespace {

// Far outside any page. GDI's time and memory grow with the size of a figure, seen or not.
constexpr int32_t kMaxCoordinate = 1 << 17;
// A metafile holds 16 bits, and a rectangle adds up to 2 to its second corner.
constexpr int32_t kMaxMetafileCoordinate = INT16_MAX - 2;
constexpr int kFineResolution = 144;
// GDI fills a polygon in a time that grows with the square of the edges that cross a row. Beyond
// this many corners a polygon is filled in strips, which cover the same pixels.
constexpr size_t kMostCornersInOneFill = 64;
constexpr size_t kEdgesPerStrip = 32;
// A figure that spans fewer columns than it has corners, such as a glyph, is covered in rectangles
// that paint exactly its pixels. Where its rows times its corners squared stay below this, GDI
// fills it whole in less time than those rectangles take to make and fill.
constexpr int64_t kMostWorkInOneDenseFill =
    int64_t{kMostCornersInOneFill} * kMostCornersInOneFill * 1024;
// Pixels whose centres lie this deep inside the outline of a line of a wide round pen are surely
// painted.
constexpr double kSurelyPaintedDepth = 2;
// How far from the pixels of its ends a line may paint for the pixels it paints to be followed.
constexpr int32_t kFarthestEndCover = 8;
// How far, in pixels, the outline of a wide round pen may move where its corners are simplified.
constexpr double kOutlineTolerance = 1;
// How far beyond the clip's box a figure far larger than it is cut: corners on the cut lie outside
// what the clip shows.
constexpr LONG kCutMargin = 4;
// Figures across fewer pixels cost GDI little, and are left whole.
constexpr int64_t kLeastCutExtent = 1 << 12;
// Of figures whose pixels lie farther out, GDI's own sums on their edges overflow: they are left
// whole, to paint what GDI paints of them.
constexpr LONG kMostCutCoordinate = 1 << 26;
// Corners simplified together at most, which bounds the work for each corner.
constexpr size_t kMostCornersSimplifiedTogether = 1024;

// By PenStyle.
constexpr UINT kPenStyles[] = {PS_NULL,       PS_INSIDEFRAME, PS_DASH, PS_DOT,
                               PS_DASHDOT,    PS_DASHDOTDOT,  PS_DOT,  PS_DASHDOT,
                               PS_DASHDOTDOT, PS_INSIDEFRAME};

// Where an edge crosses the sides of `box`, extended, in order. With these as further vertices, an
// edge whose ends are pressed into the box keeps its course inside it.
std::vector<PzFPoint> Crossings(PzFPoint from, PzFPoint to, const PzFRect& box) {
  std::vector<PzFPoint> crossings;
  const auto cross = [&](float PzFPoint::*axis, float PzFPoint::*other) {
    for (const float side : {box.min.*axis, box.max.*axis}) {
      const double share = (double{side} - from.*axis) / (double{to.*axis} - from.*axis);
      if (!(share > 0 && share < 1)) continue;
      PzFPoint point;
      point.*axis = side;
      point.*other = static_cast<float>(std::lerp(double{from.*other}, double{to.*other}, share));
      if (std::isfinite(point.*other)) crossings.push_back(point);
    }
  };
  cross(&PzFPoint::x, &PzFPoint::y);
  cross(&PzFPoint::y, &PzFPoint::x);
  std::ranges::sort(crossings, {}, [&](PzFPoint point) {
    return std::pair(to.x < from.x ? -point.x : point.x, to.y < from.y ? -point.y : point.y);
  });
  return crossings;
}

// The least and the most of the corners' x and y, in one pass that the compiler can do side by
// side; of at least one corner.
RECT BoundsOf(std::span<const POINT> corners) {
  RECT bounds{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const POINT corner : corners) {
    bounds.left = std::min(bounds.left, corner.x);
    bounds.top = std::min(bounds.top, corner.y);
    bounds.right = std::max(bounds.right, corner.x);
    bounds.bottom = std::max(bounds.bottom, corner.y);
  }
  return bounds;
}

// Whether GDI fills the figure whole faster than its rectangles.
bool IsSmallAndDense(std::span<const POINT> corners) {
  const auto count = static_cast<int64_t>(corners.size());
  if (count * count > kMostWorkInOneDenseFill) return false;
  const RECT bounds = BoundsOf(corners);
  return int64_t{bounds.right} - bounds.left < count &&
         (int64_t{bounds.bottom} - bounds.top + 1) * count * count <= kMostWorkInOneDenseFill;
}

// GDI fills the grid points round which the edges wind, counting those that cross a row at or left
// of a point: none when every corner lies in one column, where the edges cancel, or in one row,
// which no edge crosses.
bool EnclosesNoPixel(std::span<const POINT> corners) {
  const POINT first = corners.front();
  return std::ranges::all_of(corners, [&](POINT corner) { return corner.x == first.x; }) ||
         std::ranges::all_of(corners, [&](POINT corner) { return corner.y == first.y; });
}

// Along one axis: the other coordinate of a run of corners is the same throughout.
using Axis = LONG POINT::*;

// A pen one pixel wide paints a segment from its first pixel up to the one before its last. The
// segments of a run of corners on one column or row thus paint every pixel from the run's lowest
// to its highest corner, but for its last corner where that is an extreme that no other reaches.
bool LeavesOutItsEnd(std::span<const POINT> run, Axis along) {
  const LONG end = run.back().*along;
  const auto [low, high] = std::ranges::minmax(run, {}, along);
  const auto reaches_end = [&](POINT corner) { return corner.*along == end; };
  return (end == low.*along || end == high.*along) &&
         std::ranges::none_of(run.first(run.size() - 1), reaches_end);
}

// Adds the corners of `run` after its first to `corners`: or fewer that paint the same, its first,
// its two extremes in one order or the other, and its last.
void AddRun(std::span<const POINT> run, Axis along, std::vector<POINT>& corners) {
  const auto [low, high] = std::ranges::minmax(run, {}, along);
  std::array<POINT, 4> shortest;
  size_t shortest_count = run.size();
  for (const auto& [first_extreme, second_extreme] : {std::pair(low, high), std::pair(high, low)}) {
    std::array<POINT, 4> candidate;
    size_t count = 0;
    for (const POINT corner : {run.front(), first_extreme, second_extreme, run.back()}) {
      if (count == 0 || candidate[count - 1].*along != corner.*along) candidate[count++] = corner;
    }
    const std::span<const POINT> kept(candidate.data(), count);
    if (count < shortest_count && LeavesOutItsEnd(kept, along) == LeavesOutItsEnd(run, along)) {
      shortest = candidate;
      shortest_count = count;
    }
  }
  const std::span<const POINT> added =
      shortest_count < run.size() ? std::span<const POINT>(shortest.data(), shortest_count) : run;
  corners.insert(corners.end(), added.begin() + 1, added.end());
}

// Of the corners from `start` on that share its coordinate `across`: the index of the last.
size_t RunEnd(std::span<const POINT> part, size_t start, Axis across) {
  size_t end = start;
  while (end + 1 < part.size() && part[end + 1].*across == part[start].*across) ++end;
  return end;
}

// Adds `part` to `corners`, each run of three corners or more on one column or row as few as paint
// the same with a pen one pixel wide.
void AddThinned(std::span<const POINT> part, std::vector<POINT>& corners) {
  corners.push_back(part.front());
  for (size_t start = 0; start + 1 < part.size();) {
    size_t end = start + 1;
    for (const auto& [across, along] :
         {std::pair(&POINT::x, &POINT::y), std::pair(&POINT::y, &POINT::x)}) {
      if (const size_t run_end = RunEnd(part, start, across); run_end >= start + 2) {
        AddRun(part.subspan(start, run_end - start + 1), along, corners);
        end = run_end;
        break;
      }
    }
    if (end == start + 1) corners.push_back(part[end]);
    start = end;
  }
}

}  // namespace

PzError PzDsGdi2::SetHDC(HDC dc, OutputMode mode, bool no_palette) {
  ForgetPainted();
  ForgetClip();
  if (canvas_.Dc()) {
    WriteDebugText("PzDsGdi2::SetHDC called when hdc != NULL");
    return PzError::kNotDone;
  }
  mode_ = mode;
  if (mode != OutputMode::kScreen) ResetDeviceObjects();
  if (!canvas_.Attach(dc)) return Fail(PzError::kDevice);

  resolution_ = mode == OutputMode::kMetafile ? PzGetMetafileResolution() : DeviceResolution(dc);
  // Where each colour has a pixel value of its own, the background of an opaque text paints the
  // pen's colour as the pen does; a palette's colours are then the colours they name.
  constexpr int kFewestBitsOfTrueColour = 24;
  true_color_ = !(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) &&
                GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES) >= kFewestBitsOfTrueColour;
  target_resolution_ = resolution_;
  SetDrawMode(RasterMode::kCopy);
  SetPolyFillMode(dc, WINDING);
  if (!font_.GetFaceName()) font_ = PzDefaultFont();
  if (!SelectTools(PzDefaultBrush, PzDefaultPen) || !SelectFont(font_)) {
    ReleaseHDC();
    return Fail(PzError::kDevice);
  }
  uses_palette_ = !no_palette && PzGetPalette();
  if (uses_palette_) {
    SelectPalette(dc, PzGetPalette(), /*bForceBkgd=*/TRUE);
    RealizePalette(dc);
  }
  return PzError::kOk;
}

PzError PzDsGdi2::AdoptDc(PzOwnedDc dc, OutputMode mode, bool no_palette) {
  PZ_TRY(SetHDC(dc.Get(), mode, no_palette));
  owned_dc_ = std::move(dc);
  return PzError::kOk;
}

HDC PzDsGdi2::ReleaseHDC() {
  HandOnHeld();
  ForgetPainted();
  const HDC dc = canvas_.Detach();
  pixels_ = Pixels::kWhole;
  pixels_per_unit_.reset();
  stretch_ = {1, 1};
  shift_.reset();
  affine_.reset();
  ForgetClip();
  cover_image_.Release();
  splitter_.Release();
  if (!dc) WriteDebugText("PzDsGdi2::ReleaseHDC called when hdc == NULL");
  if (mode_ != OutputMode::kScreen) ResetDeviceObjects();
  return dc;
}

PzIRect PzDsGdi2::Reach() const { return GetDeviceMap().reach; }

// With `kBox`, also the box of the pixels.
template <bool kBox>
std::optional<PzIRect> PzDsGdi2::DeviceMap::Map(std::span<const PzFPoint> points,
                                                std::span<POINT> pixels) const {
  // Two points at a time, in the vectors of four that the compiler gives its own arithmetic.
  using Floats = float __attribute__((vector_size(16)));
  using Ints = int32_t __attribute__((vector_size(16)));
  static_assert(sizeof(PzFPoint) * 2 == sizeof(Floats) && sizeof(POINT) * 2 == sizeof(Ints));
  const PzFRect box = ToFRect(reach);
  const Floats low{box.min.x, box.min.y, box.min.x, box.min.y};
  const Floats high{box.max.x, box.max.y, box.max.x, box.max.y};
  const Ints shift{origin.x, origin.y, origin.x, origin.y};
  Ints outside{};
  Floats least = high, most = low;
  const auto map = [&](Floats two) {
    // Pressed into the reach, not a number to its low side, so that each has an integer.
    const Ints in = two >= low && two <= high;
    outside |= ~in;
    const Floats pressed = in ? two : two >= low ? high : low;
    if constexpr (kBox) {
      least = pressed < least ? pressed : least;
      most = pressed > most ? pressed : most;
    }
    // Truncated, then one less where that went up: FloorToInt, for numbers well inside its range.
    const Ints whole = __builtin_convertvector(pressed, Ints);
    return whole + (pressed < __builtin_convertvector(whole, Floats)) + shift;
  };
  size_t i = 0;
  for (; i + 1 < points.size(); i += 2) {
    Floats two;
    std::memcpy(&two, &points[i], sizeof two);
    const Ints mapped = map(two);
    std::memcpy(&pixels[i], &mapped, sizeof mapped);
  }
  if (i < points.size()) {
    const PzFPoint last = points[i];
    const Ints mapped = map(Floats{last.x, last.y, last.x, last.y});
    std::memcpy(&pixels[i], &mapped, sizeof(POINT));
  }
  if (outside[0] | outside[1] | outside[2] | outside[3]) return std::nullopt;
  if constexpr (!kBox) return PzIRect{};
  // Flooring keeps the order.
  const auto floor = [](float value) { return FloorToInt(value); };
  return PzIRect{{floor(std::min(least[0], least[2])), floor(std::min(least[1], least[3]))},
                 {floor(std::max(most[0], most[2])), floor(std::max(most[1], most[3]))}}
      .Moved(origin);
}

std::optional<PzIRect> PzDsGdi2::DeviceMap::MapAll(std::span<const PzFPoint> points,
                                                   std::span<POINT> pixels) const {
  return Map<true>(points, pixels);
}

bool PzDsGdi2::DeviceMap::MapEach(std::span<const PzFPoint> points, std::span<POINT> pixels) const {
  return Map<false>(points, pixels).has_value();
}

PzDsGdi2::DeviceMap PzDsGdi2::GetDeviceMap() const {
  const int32_t most = mode_ == OutputMode::kMetafile ? kMaxMetafileCoordinate : kMaxCoordinate;
  const PzIPoint origin = PzDs::GetOrigin();
  return {PzIRect{{-most, -most}, {most, most}}.Moved(origin * -1), origin};
}

COLORREF PzDsGdi2::ToColorRef(PzColor color) const {
  return PzColorToColorRef(color, uses_palette_);
}

bool PzDsGdi2::Checked(bool selected) {
  if (!selected) SetError(PzError::kDevice);
  return selected;
}

bool PzDsGdi2::SelectBrush(const PzBrush& brush) {
  if (!brush.IsVisible()) return Checked(canvas_.Select(LOGBRUSH{BS_NULL}));
  const COLORREF foreground = ToColorRef(brush.foreground);
  if (brush.style == BrushStyle::kSolid)
    return Checked(canvas_.Select(LOGBRUSH{BS_SOLID, foreground}));
  if (!Checked(brush.pattern >= 0)) return false;

  // GDI paints a bitmap's set bits, and the gaps of a hatch, in its background colour.
  const COLORREF background = ToColorRef(brush.background);
  SetBkColor(canvas_.Dc(), foreground);
  SetBkMode(canvas_.Dc(), OPAQUE);
  if (brush.style == BrushStyle::kHatch) {
    const auto hatch = static_cast<ULONG_PTR>(brush.pattern % PzBrush::kHatchCount);
    return Checked(canvas_.Select(LOGBRUSH{BS_HATCHED, background, hatch}));
  }
  SetTextColor(canvas_.Dc(), background);
  const HBITMAP bitmap =
      PzGetPatternBitmap(brush.pattern % PzBrush::kPatternCount, resolution_.x >= kFineResolution);
  if (IsMetafile())
    return Checked(canvas_.SelectColoredPattern(bitmap, brush.foreground, brush.background));
  return Checked(bitmap &&
                 canvas_.Select(LOGBRUSH{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(bitmap)}));
}

bool PzDsGdi2::SelectPen(const PzPen& pen, LONG widest) {
  if (!pen.IsVisible()) return Checked(canvas_.Select(LOGPEN{PS_NULL}));
  POINT width{1, 1};
  if (pen.IsSolid()) {
    width = {std::min(PenWidth(double{pen.width} * target_resolution_.x), widest),
             std::min(PenWidth(double{pen.width} * target_resolution_.y), widest)};
  } else {
    SetBkMode(canvas_.Dc(), TRANSPARENT);  // Or the gaps would take the last pattern's colour.
  }
  return Checked(
      canvas_.Select(LOGPEN{kPenStyles[CodeOf(pen.style)], width, ToColorRef(pen.color)}));
}

bool PzDsGdi2::SelectFont(const PzFont& font) {
  if (!font.GetFaceName()) return true;
  LOGFONTA description = DescribeFont(font);
  description.lfHeight = FontHeight(double{font.size} * target_resolution_.y);
  return canvas_.Select(description);
}

PzError PzDsGdi2::SetFont(const PzFont& font) {
  if (!canvas_.Dc()) return PzError::kOk;
  if (!SelectFont(font)) return Fail(PzError::kCannotMakeFont);
  font_ = font;
  return PzError::kOk;
}

void PzDsGdi2::SetTargetResolution(PzIPoint resolution) {
  HandOnHeld();
  if (std::exchange(target_resolution_, resolution) != resolution) IgnoreError(SetFont(font_));
}

int32_t PzDsGdi2::TextWidth(std::string_view text, TextLengthType) {
  return font_.GetFaceName() ? canvas_.TextExtent(text).x : 0;
}

PzError PzDsGdi2::PushClip(const PzFRect& rect) {
  HandOnHeld();
  ForgetPainted();
  ForgetClip();
  return DeviceResult(canvas_.Dc() &&
                      canvas_.PushClip(ToDevice(rect)) == PzGdiCanvas::ClipResult::kPushed);
}

bool PzDsGdi2::Line(PzFPoint from, PzFPoint to, const PzPen& pen) {
  last_ellipse_.reset();
  if (!HasWork(PzDefaultBrush, pen)) return true;
  if (holds_ > 0) {
    if (const std::optional<bool> joined = JoinWideRun(from, to, pen)) return *joined;
    if (running_ && HoldLine(from, to, pen)) return true;
    if (!DrawHeld()) return false;
  }
  const PzIPoint end = ToDevice(to);
  if (const PzFRect reach = ToFRect(Reach()); reach.Contains(from) && reach.Contains(to)) {
    const PzIPoint start = ToDevice(from);
    Figure& line = figure_;
    line.points = {{start.x, start.y}, {end.x, end.y}};
    line.counts = {2};
    if (const auto painted = PaintUnderWidePen(line, pen, /*closed=*/false, /*only_pen=*/true)) {
      return *painted;
    }
    NotePainted(line, pen, /*only_pen=*/true);
    if (!SelectPen(pen)) return false;
    canvas_.Line(start, end);
  } else {
    if (!SelectPen(pen)) return false;
    Polyline({from, to}, pen);
  }
  SetPixel(canvas_.Dc(), end.x, end.y, ToColorRef(pen.color));
  return true;
}

void PzDsGdi2::HoldFigures(bool hold) {
  if (hold) {
    ++holds_;
  } else if (holds_ > 0 && --holds_ == 0) {
    running_ = false;
    run_.held = 0;
  }
}

namespace {

// Whether every point of the box, in device pixels, lies within `reach` of the line from `a` to
// `b`: the distance is convex, so the corners tell.
bool BoxWithinReach(const RECT& box, POINT a, POINT b, double reach) {
  const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y,
               length = dx * dx + dy * dy;
  for (const double x : {static_cast<double>(box.left), static_cast<double>(box.right)}) {
    for (const double y : {static_cast<double>(box.top), static_cast<double>(box.bottom)}) {
      double share = length > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / length : 0;
      share = std::clamp(share, 0.0, 1.0);
      const double off_x = x - (a.x + share * dx), off_y = y - (a.y + share * dy);
      if (!(off_x * off_x + off_y * off_y <= reach * reach)) return false;
    }
  }
  return true;
}

// Whether the line through the three corners keeps its direction at the middle one.
bool GoesStraightOn(std::span<const POINT, 3> corners) {
  const auto [a, b, c] = std::tuple(corners[0], corners[1], corners[2]);
  const int64_t ax = int64_t{b.x} - a.x, ay = int64_t{b.y} - a.y, bx = int64_t{c.x} - b.x,
                by = int64_t{c.y} - b.y;
  return ax * by == ay * bx && ax * bx + ay * by > 0;
}

}  // namespace

// GDI draws a line of a wide solid pen with round ends, and a line through several points with
// round joins: the same pixels as each piece alone, but for edges that move by a pixel.
std::optional<bool> PzDsGdi2::JoinWideRun(PzFPoint from, PzFPoint to, const PzPen& pen) {
  // More cost more to join than they save.
  constexpr size_t kMostPoints = 4096, kMostLines = 64;
  // GDI pays about as much for each corner of the joined lines as for a piece of a narrower pen
  // alone: only the pixels of a far wider pen cost more. Under a mirrored layout that the map turns
  // it draws each piece alone.
  constexpr double kNarrowestJoined = 256;
  if (pixels_ == Pixels::kWhole || !simplifies_outlines_) return std::nullopt;
  const std::optional<PenSpan> span = WideRoundSpan(pen);
  const PzFRect reach = ToFRect(Reach());
  if (!span || !(span->least >= kNarrowestJoined) || !reach.Contains(from) || !reach.Contains(to)) {
    return std::nullopt;
  }
  const PzIPoint start = ToDevice(from), end = ToDevice(to);
  std::array<POINT, 2> pixels{{{start.x, start.y}, {end.x, end.y}}};
  if (!ToPixels(pixels)) return std::nullopt;
  ForgetPainted();
  const auto covered = [&](const HeldFigure& figure) {
    return BoxWithinReach(figure.box, pixels[0], pixels[1], run_.reach);
  };
  const std::span<const HeldFigure> held(run_.figures.data(), run_.held);
  if (running_ && run_.pen == pen && run_.lines.points.size() < kMostPoints &&
      std::ranges::all_of(held, covered)) {
    run_.held = 0;
    // Lines of one pen with nothing between them paint the same pixels in any order and way.
    const auto same = [](POINT point, PzIPoint other) {
      return point.x == other.x && point.y == other.y;
    };
    std::vector<POINT>& points = run_.lines.points;
    size_t first = 0;
    for (INT& count : run_.lines.counts) {
      const std::span<POINT> line(points.data() + first, static_cast<size_t>(count));
      first += count;
      if (count == 2 && !same(line[1], start) && !same(line[1], end) &&
          (same(line[0], start) || same(line[0], end))) {
        std::swap(line[0], line[1]);
      }
      if (!same(line.back(), start) && !same(line.back(), end)) continue;
      const PzIPoint next = same(line.back(), start) ? end : start;
      // A corner that the line goes on through straight ahead changes no pixel of it.
      if (same(line.back(), next)) return true;
      // Both where GDI takes it and in the device's pixels, where it draws it.
      std::array<POINT, 3> corners{line[line.size() - 2], line.back(), POINT{next.x, next.y}};
      if (GoesStraightOn(corners) && ToPixels(corners) && GoesStraightOn(corners)) {
        line.back() = {next.x, next.y};
        return true;
      }
      points.insert(points.begin() + static_cast<ptrdiff_t>(first), POINT{next.x, next.y});
      ++count;
      return true;
    }
    if (run_.lines.counts.size() < kMostLines) {
      points.push_back({start.x, start.y});
      points.push_back({end.x, end.y});
      run_.lines.counts.push_back(2);
      return true;
    }
  }
  const bool drawn = DrawHeld();
  running_ = true;
  run_.pen = pen;
  // It surely paints every pixel whose centre lies 2 pixels inside its outline.
  run_.reach = span->least / 2 - 2;
  run_.lines.points = {{start.x, start.y}, {end.x, end.y}};
  run_.lines.counts = {2};
  run_.held = 0;
  return drawn;
}

PzDsGdi2::HeldFigure* PzDsGdi2::HoldFigure(std::span<const POINT> corners, LONG margin) {
  constexpr size_t kMostHeld = 256;
  if (run_.held == kMostHeld || corners.empty()) return nullptr;
  RECT box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const POINT corner : corners) {
    box = {std::min(box.left, corner.x), std::min(box.top, corner.y), std::max(box.right, corner.x),
           std::max(box.bottom, corner.y)};
  }
  if (run_.held == run_.figures.size()) run_.figures.emplace_back();
  HeldFigure& held = run_.figures[run_.held++];
  held.box = {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
  return &held;
}

bool PzDsGdi2::HoldFill(const PzPointList& points, const PzBrush& brush, const PzPen& pen,
                        const Figure& seen) {
  // A fill paints at most the pixels that its corners' box reaches.
  HeldFigure* const held = HoldFigure(seen.points, 1);
  if (!held) return false;
  held->is_line = false;
  held->points = points;
  held->brush = brush;
  held->pen = pen;
  return true;
}

bool PzDsGdi2::HoldLine(PzFPoint from, PzFPoint to, const PzPen& pen) {
  // A pen that a run takes would start one while the held figures are drawn.
  if (pixels_ == Pixels::kWhole || WideRoundSpan(pen) || !ToFRect(Reach()).Contains(from) ||
      !ToFRect(Reach()).Contains(to)) {
    return false;
  }
  const PzIPoint start = ToDevice(from), end = ToDevice(to);
  std::array<POINT, 2> pixels{{{start.x, start.y}, {end.x, end.y}}};
  if (!ToPixels(pixels)) return false;
  // Other pens than solid ones are a pixel wide.
  const double reach = pen.IsSolid() ? SpanInPixels(pen).most / 2 : 0;
  if (!(reach < run_.reach)) return false;
  HeldFigure* const held = HoldFigure(pixels, static_cast<LONG>(std::ceil(reach)) + 1);
  if (!held) return false;
  held->is_line = true;
  held->from = from;
  held->to = to;
  held->pen = pen;
  return true;
}

bool PzDsGdi2::DrawHeld() {
  if (!running_) return true;
  running_ = false;
  // Through every corner: one left out, even within a pixel of the line drawn in its place, moves
  // the pen's round edge there by more than a pixel.
  bool drawn = SelectPen(run_.pen);
  if (drawn) DrawParts(run_.lines, /*closed=*/false);
  for (size_t k = 0; k < run_.held; ++k) {
    const HeldFigure& held = run_.figures[k];
    drawn = (held.is_line ? Line(held.from, held.to, held.pen)
                          : Poly(held.points, held.brush, held.pen, /*closed=*/true)) &&
            drawn;
  }
  run_.held = 0;
  return drawn;
}

// GDI makes a solid pen round in the device's pixels, as wide as the units' x axis maps its width,
// however the map shears, stretches unevenly or turns the units across that axis
// (`GdiSurface.PaintsAWidePenAsWideInEveryDirectionAsItsUnitsXAxisMapsIt` measures the band it
// paints): that width is what a line surely paints. What it may reach allows for a map that
// stretches the pen with it.
PzDsGdi2::PenSpan PzDsGdi2::SpanInPixels(const PzPen& pen) const {
  const LONG width = PenWidth(double{pen.width} * target_resolution_.x);
  const auto made = static_cast<double>(DeviceWidth(width));
  return {made, std::max(made, width * stretch_.most)};
}

std::optional<PzDsGdi2::PenSpan> PzDsGdi2::WideRoundSpan(const PzPen& pen) const {
  // Narrower round ends are drawn too coarsely to be sure of.
  constexpr double kNarrowest = 8;
  if (pixels_ == Pixels::kWhole || !pen.IsVisible() || !pen.IsSolid()) return std::nullopt;
  // GDI is handed no wider pen than the widest, which would cover less than its width promises.
  const auto [least, most] = std::minmax(target_resolution_.x, target_resolution_.y);
  if (PenWidth(double{pen.width} * least) < kNarrowest ||
      PenWidth(double{pen.width} * most) >= kWidestPen) {
    return std::nullopt;
  }
  const PenSpan span = SpanInPixels(pen);
  if (!(span.least >= kNarrowest)) return std::nullopt;
  return span;
}

bool PzDsGdi2::IsWideRoundPen(const PzPen& pen) const {
  return pixels_ == Pixels::kOwnUnits && WideRoundSpan(pen).has_value();
}

const PzDsGdi2::Figure* PzDsGdi2::InPenPixels(const Figure& figure) {
  if (pixels_ == Pixels::kOwnUnits) return &figure;
  if (pixels_ == Pixels::kWhole) return nullptr;
  pen_pixels_.points = figure.points;
  pen_pixels_.counts = figure.counts;
  return ToPixels(pen_pixels_.points) ? &pen_pixels_ : nullptr;
}

std::optional<RECT> PzDsGdi2::ClipBoxInPixels() {
  if (clip_box_) return clip_box_;
  std::optional<PzGdiCanvas::DevicePixels> device;
  if (pixels_ == Pixels::kWhole || (pixels_ == Pixels::kMapped && !device.emplace(canvas_))) {
    return std::nullopt;
  }
  RECT box;
  const int clip = GetClipBox(canvas_.Dc(), &box);
  if ((clip != SIMPLEREGION && clip != COMPLEXREGION) || box.left >= box.right ||
      box.top >= box.bottom) {
    return std::nullopt;
  }
  return clip_box_ = box;
}

bool PzDsGdi2::PaintAreas(std::span<const RECT> areas, COLORREF color) {
  if (areas.empty()) return true;
  const HDC dc = canvas_.Dc();
  std::optional<PzGdiCanvas::DevicePixels> device;
  bool painted = pixels_ != Pixels::kMapped || device.emplace(canvas_);
  const COLORREF background = SetBkColor(dc, color);
  for (const RECT& area : areas) {
    painted = painted && ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &area, "", 0, nullptr);
  }
  SetBkColor(dc, background);
  if (!painted) ForgetPainted();
  return Checked(painted);
}

bool PzDsGdi2::InOnePixelColumnOrRow(std::span<const PzFPoint> corners) const {
  if (corners.empty()) return true;
  const PzFRect reach = ToFRect(Reach());
  if (!std::ranges::all_of(corners, [&](PzFPoint corner) { return reach.Contains(corner); })) {
    return false;
  }
  if (pixels_ == Pixels::kMapped && !keeps_units_apart_) {
    std::array<POINT, 4> points;
    if (corners.size() > points.size()) return false;
    for (size_t i = 0; i < corners.size(); ++i) {
      const auto [x, y] = ToDevice(corners[i]);
      points[i] = {x, y};
    }
    const std::span<POINT> mapped(points.data(), corners.size());
    return ToPixels(mapped) && EnclosesNoPixel(mapped);
  }
  // Within reach, ToDevice floors and moves all alike, and the map keeps units of one column or
  // row together and those of others apart. A figure in one column or row of a metafile's or a
  // printer's units, too, paints nothing at any scale.
  const PzFPoint first = corners.front();
  const auto same = [](float a, float b) { return FloorToInt(a) == FloorToInt(b); };
  return std::ranges::all_of(corners, [&](PzFPoint corner) { return same(corner.x, first.x); }) ||
         std::ranges::all_of(corners, [&](PzFPoint corner) { return same(corner.y, first.y); });
}

// Poly gives GDI the corners as ToDevice leaves them, where all lie within reach, and leaves out
// a fill whose corners, in the device's pixels, wind about no pixel. A fill far beyond the clip is
// cut first, to a box larger than the clip: what that changes lies beyond the clip.
bool PzDsGdi2::FillPaintsNoPixel(std::span<const PzFPoint> corners) {
  constexpr size_t kMostCorners = 16;
  std::array<POINT, kMostCorners> pixels;
  const std::span<POINT> seen = std::span(pixels).first(std::min(corners.size(), kMostCorners));
  if (pixels_ == Pixels::kWhole || !canvas_.Dc() || corners.size() > kMostCorners ||
      corners.empty() || !GetDeviceMap().MapEach(corners, seen) ||
      (pixels_ == Pixels::kMapped && !ToPixels(seen))) {
    return InOnePixelColumnOrRow(corners);
  }
  if (EnclosesNoPixel(seen)) return true;
  std::array<PzIPoint, kMostCorners> ring;
  for (size_t k = 0; k < seen.size(); ++k) ring[k] = {seen[k].x, seen[k].y};
  const int count = static_cast<int>(seen.size());
  return !splitter_.CoversAnyPoint(std::span(ring).first(seen.size()), std::span(&count, 1));
}

// GDI gets the corners as ToDevice leaves them, in any mode.
bool PzDsGdi2::MapCorners(std::span<const PzFPoint> points, std::span<PzIPoint> corners) const {
  static_assert(sizeof(PzIPoint) == sizeof(POINT) && alignof(PzIPoint) == alignof(POINT));
  return GetDeviceMap().MapEach(
      points, std::span(reinterpret_cast<POINT*>(corners.data()), corners.size()));
}

// A wide pen costs GDI much for every line, however short.
bool PzDsGdi2::DrawWideLines(std::span<const PzFRect> segments, const PzPen& pen) {
  ForgetPainted();
  struct Run {
    LONG line, from, to;  // Along a column or a row.
    auto operator<=>(const Run&) const = default;
  };
  std::vector<Run> columns, rows;
  std::vector<std::pair<PzIPoint, PzIPoint>> others;
  const DeviceMap to_device = GetDeviceMap();
  const PzFRect reach = ToFRect(to_device.reach);
  bool drawn = true;
  for (const PzFRect& segment : segments) {
    if (!reach.Contains(segment.min) || !reach.Contains(segment.max)) {
      drawn &= Line(segment.min, segment.max, pen);
      continue;
    }
    const PzIPoint a = to_device(segment.min);
    const PzIPoint b = to_device(segment.max);
    if (a.x == b.x) {
      columns.push_back({a.x, std::min(a.y, b.y), std::max(a.y, b.y)});
    } else if (a.y == b.y) {
      rows.push_back({a.y, std::min(a.x, b.x), std::max(a.x, b.x)});
    } else {
      others.push_back(std::minmax(
          a, b, [](PzIPoint p, PzIPoint q) { return std::pair(p.x, p.y) < std::pair(q.x, q.y); }));
    }
  }
  if (!SelectPen(pen)) return false;
  const auto draw_runs = [&](std::vector<Run>& runs, bool columns) {
    std::ranges::sort(runs);
    for (size_t i = 0; i < runs.size();) {
      Run run = runs[i];
      for (++i; i < runs.size() && runs[i].line == run.line && runs[i].from <= run.to + 1; ++i) {
        run.to = std::max(run.to, runs[i].to);
      }
      if (columns) {
        canvas_.Line({run.line, run.from}, {run.line, run.to});
      } else {
        canvas_.Line({run.from, run.line}, {run.to, run.line});
      }
    }
  };
  draw_runs(columns, true);
  draw_runs(rows, false);
  const auto key = [](const std::pair<PzIPoint, PzIPoint>& line) {
    return std::tuple(line.first.x, line.first.y, line.second.x, line.second.y);
  };
  std::ranges::sort(others, {}, key);
  const auto repeated = std::ranges::unique(others, {}, key);
  others.erase(repeated.begin(), repeated.end());
  for (const auto& [from, to] : others) canvas_.Line(from, to);
  ForgetPainted();
  return drawn;
}

std::optional<PzIPoint> PzDsGdi2::DevicePixelOf(PzFPoint point) const {
  if (pixels_ == Pixels::kWhole || !ToFRect(Reach()).Contains(point)) return std::nullopt;
  const PzIPoint unit = ToDevice(point);
  POINT pixel{unit.x, unit.y};
  if (pixels_ != Pixels::kOwnUnits && !ToPixels(std::span(&pixel, 1))) return std::nullopt;
  return PzIPoint{pixel.x, pixel.y};
}

namespace {

double DistanceToSegment(PzFPoint point, PzFPoint from, PzFPoint to) {
  const double dx = double{to.x} - from.x, dy = double{to.y} - from.y;
  const double px = double{point.x} - from.x, py = double{point.y} - from.y;
  const double length = dx * dx + dy * dy;
  const double t = length > 0 ? std::clamp((px * dx + py * dy) / length, 0.0, 1.0) : 0;
  return std::hypot(px - t * dx, py - t * dy);
}

// Whether every pixel of `area` lies within `reach` of the line between the pixels `from` and
// `to`: what lies so near a line is convex, so its corners tell.
bool LineCovers(POINT from, POINT to, double reach, const RECT& area) {
  const PzFPoint corners[] = {
      {static_cast<float>(area.left), static_cast<float>(area.top)},
      {static_cast<float>(area.right - 1), static_cast<float>(area.top)},
      {static_cast<float>(area.left), static_cast<float>(area.bottom - 1)},
      {static_cast<float>(area.right - 1), static_cast<float>(area.bottom - 1)}};
  const PzFPoint a = ToFPoint(PzIPoint{from.x, from.y}), b = ToFPoint(PzIPoint{to.x, to.y});
  return std::ranges::all_of(
      corners, [&](PzFPoint corner) { return DistanceToSegment(corner, a, b) <= reach; });
}

}  // namespace

// Measured between the pixels that the fill's corners and the line's ends fall in, with the width
// that GDI is given: the fill paints no pixel outside its corners, and the line is drawn between
// its ends.
bool PzDsGdi2::EdgesCoverWall(const PzWall& wall) const {
  const double reach =
      PenWidth(double{wall.pen.width} * target_resolution_.x) / 2.0 - kSurelyPaintedDepth;
  const PzFRect device_reach = ToFRect(Reach());
  std::array<PzFPoint, 4> pixels;
  for (size_t i = 0; i < pixels.size(); ++i) {
    if (!device_reach.Contains(wall.corners[i])) return false;
    pixels[i] = ToFPoint(ToDevice(wall.corners[i]));
  }
  for (size_t i = 0; i < pixels.size(); ++i) {
    if (!(wall.edges >> i & 1)) continue;
    const PzFPoint from = pixels[i];
    const PzFPoint to = pixels[(i + 1) % pixels.size()];
    if (std::ranges::all_of(pixels, [&](PzFPoint corner) {
          return DistanceToSegment(corner, from, to) <= reach;
        })) {
      return true;
    }
  }
  return false;
}

// A pen far wider than the clip, as a border of 1,000 points on a small bitmap, paints over all
// that the clip shows from any line near its middle, yet GDI pays for its whole width on every line
// of the outline.
std::optional<std::array<size_t, 2>> PzDsGdi2::LineCoveringArea(const Figure& in_pixels,
                                                                double reach, bool closed,
                                                                const RECT& area) {
  // What a line covers is no wider across it than the pen.
  const LONG shorter_side = std::min(area.right - 1 - area.left, area.bottom - 1 - area.top);
  if (shorter_side > 2 * reach) return std::nullopt;
  size_t part_start = 0;
  for (const INT count : in_pixels.counts) {
    const auto size = static_cast<size_t>(count);
    for (size_t i = 0; i + 1 < size + closed; ++i) {
      const size_t from = part_start + i, to = part_start + (i + 1) % size;
      if (LineCovers(in_pixels.points[from], in_pixels.points[to], reach, area)) {
        return std::array{from, to};
      }
    }
    part_start += size;
  }
  return std::nullopt;
}

namespace {

// Whether every segment of the figure lies farther than `distance` from each pixel of `area`.
bool FarFrom(std::span<const POINT> points, std::span<const INT> counts, bool closed,
             const RECT& area, double distance) {
  const PzFPoint centre{static_cast<float>(area.left + area.right) / 2,
                        static_cast<float>(area.top + area.bottom) / 2};
  const double half_diagonal =
      std::hypot(static_cast<double>(area.right - area.left), area.bottom - area.top) / 2;
  const POINT* part = points.data();
  for (const INT count : counts) {
    for (INT i = 0; i + 1 < count + closed; ++i) {
      const POINT from = part[i], to = part[(i + 1) % count];
      if (DistanceToSegment(centre, ToFPoint(PzIPoint{from.x, from.y}),
                            ToFPoint(PzIPoint{to.x, to.y})) <= distance + half_diagonal) {
        return false;
      }
    }
    part += count;
  }
  return true;
}

// Rectangles drawn on since the clip was painted in one colour, up to this many; more are joined.
constexpr size_t kMostRectanglesDrawnOn = 32;

}  // namespace

std::optional<bool> PzDsGdi2::PaintUnderWidePen(const Figure& figure, const PzPen& pen, bool closed,
                                                bool only_pen) {
  const auto span = WideRoundSpan(pen);
  if (!span) return std::nullopt;
  const auto box = ClipBoxInPixels();
  const Figure* const in_pixels = box ? InPenPixels(figure) : nullptr;
  if (!in_pixels) return std::nullopt;
  const double reach = span->least / 2 - kSurelyPaintedDepth;
  const COLORREF color = ToColorRef(pen.color);
  // Where the clip shows the pen's colour but for a few rectangles, a figure that paints nothing
  // else paints only those of them that its pen covers; unless it reaches into one in part.
  if (true_color_ && only_pen && painted_ && painted_->color == color &&
      EqualRect(&painted_->box, &*box)) {
    std::vector<RECT>& drawn_on = painted_->drawn_on;
    const double far = span->most / 2 + kSurelyPaintedDepth;
    const auto apart = [&](const RECT& area) {
      return FarFrom(in_pixels->points, in_pixels->counts, closed, area, far);
    };
    const auto covered = [&](const RECT& area) {
      return LineCoveringArea(*in_pixels, reach, closed, area).has_value();
    };
    if (std::ranges::all_of(drawn_on,
                            [&](const RECT& area) { return apart(area) || covered(area); })) {
      const auto reached = std::ranges::partition(drawn_on, apart);
      const std::vector<RECT> painted(reached.begin(), reached.end());
      drawn_on.erase(reached.begin(), reached.end());
      return PaintAreas(painted, color);
    }
  }
  const auto line = LineCoveringArea(*in_pixels, reach, closed, *box);
  if (!line) return std::nullopt;
  if (!true_color_) {
    ForgetPainted();
    if (!SelectPen(pen)) return false;
    const POINT ends[] = {figure.points[(*line)[0]], figure.points[(*line)[1]]};
    return Checked(::Polyline(canvas_.Dc(), ends, 2));
  }
  if (!PaintAreas({&*box, 1}, color)) return false;
  painted_ = PaintedClip{color, *box, {}};
  return true;
}

void PzDsGdi2::NotePainted(const Figure& figure, const PzPen& pen, bool only_pen) {
  if (!painted_ || figure.points.empty()) return;
  // The pen paints the colour that the clip shows.
  if (only_pen && pen.IsVisible() && ToColorRef(pen.color) == painted_->color) return;
  const Figure* const in_pixels = InPenPixels(figure);
  if (!in_pixels) return ForgetPainted();
  if (in_pixels->points.empty()) return;
  // A fill paints no pixel beyond its corners, and a pen no farther from them than half its width;
  // the margin holds what rounding and a mirror move.
  constexpr LONG kMargin = 2;
  const auto reach = static_cast<LONG>(std::min(pen.IsVisible() ? SpanInPixels(pen).most / 2 : 0.0,
                                                double{kMaxCoordinate})) +
                     kMargin;
  const RECT corners = BoundsOf(in_pixels->points);
  RECT bounds{corners.left - reach, corners.top - reach, corners.right + reach + 1,
              corners.bottom + reach + 1};
  std::vector<RECT>& drawn_on = painted_->drawn_on;
  if (!IntersectRect(&bounds, &bounds, &painted_->box)) return;
  if (drawn_on.size() == kMostRectanglesDrawnOn) {
    for (const RECT& area : drawn_on) UnionRect(&bounds, &bounds, &area);
    drawn_on.clear();
  }
  drawn_on.push_back(bounds);
}

bool PzDsGdi2::PenCoversFill(const Figure& in_pixels, const PzPen& pen) const {
  const auto span = WideRoundSpan(pen);
  if (!simplifies_outlines_ || !span || in_pixels.points.empty()) return false;
  // A pixel inside the figure lies within half the figure's extent in any direction of the outline,
  // along that direction: a row, a column, or across the rows or columns of units that the map
  // turns.
  const auto extent = [&](PzFPoint along) {
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (const POINT corner : in_pixels.points) {
      const double at = double{along.x} * corner.x + double{along.y} * corner.y;
      low = std::min(low, at);
      high = std::max(high, at);
    }
    return high - low;
  };
  const double narrowest = std::min(
      {extent({1, 0}), extent({0, 1}), extent(across_units_[0]), extent(across_units_[1])});
  const double reach = span->least / 2 - kSurelyPaintedDepth - kOutlineTolerance;
  return narrowest / 2 <= reach;
}

namespace {

// Marks in `kept`, from `offset` on, those corners of `chain` between its first and its last that
// Douglas and Peucker's simplification keeps: each corner left out lies within kOutlineTolerance of
// the line between the kept corners around it, and so does each point of the chain between them.
void MarkKeptCorners(std::span<const POINT> chain, std::vector<bool>& kept, size_t offset) {
  const auto at = [&](size_t i) { return ToFPoint(PzIPoint{chain[i].x, chain[i].y}); };
  std::vector<std::pair<size_t, size_t>> stretches{{0, chain.size() - 1}};
  while (!stretches.empty()) {
    const auto [first, last] = stretches.back();
    stretches.pop_back();
    double farthest = kOutlineTolerance;
    size_t chosen = first;
    for (size_t i = first + 1; i < last; ++i) {
      if (const double distance = DistanceToSegment(at(i), at(first), at(last));
          distance > farthest) {
        farthest = distance;
        chosen = i;
      }
    }
    if (chosen == first) continue;
    kept[offset + chosen] = true;
    stretches.push_back({first, chosen});
    stretches.push_back({chosen, last});
  }
}

}  // namespace

void PzDsGdi2::SimplifyOutline(Figure& figure, const Figure& measured, bool closed) {
  thinned_.points.clear();
  thinned_.counts.clear();
  std::vector<POINT>& chain = chain_;
  std::vector<bool>& kept = kept_;
  const POINT* part = measured.points.data();
  const POINT* drawn = figure.points.data();
  for (const INT count : figure.counts) {
    chain.assign(part, part + count);
    part += count;
    if (closed) chain.push_back(chain.front());
    std::vector<size_t> ends{0, chain.size() - 1};
    if (closed) {
      // A ring keeps the corner farthest from its first, so that it stays a figure.
      const auto distance = [&](POINT corner) {
        return std::hypot(static_cast<double>(corner.x - chain.front().x),
                          static_cast<double>(corner.y - chain.front().y));
      };
      const auto farthest = std::ranges::max_element(chain, {}, distance);
      ends.insert(ends.begin() + 1, static_cast<size_t>(farthest - chain.begin()));
    }
    kept.assign(chain.size(), false);
    for (size_t k = 0; k + 1 < ends.size(); ++k) {
      for (size_t from = ends[k]; from < ends[k + 1];) {
        const size_t to = std::min(from + kMostCornersSimplifiedTogether, ends[k + 1]);
        kept[from] = kept[to] = true;
        MarkKeptCorners(std::span(chain).subspan(from, to - from + 1), kept, from);
        from = to;
      }
    }
    const size_t first = thinned_.points.size();
    for (size_t i = 0; i + closed < chain.size(); ++i) {
      if (kept[i]) thinned_.points.push_back(drawn[i]);
    }
    drawn += count;
    thinned_.counts.push_back(static_cast<INT>(thinned_.points.size() - first));
  }
  figure.points.swap(thinned_.points);
  figure.counts.swap(thinned_.counts);
}

// Thousands of walls can share a pixel column, and a wide pen makes each of their edges a large
// figure to paint. An edge that a later wall draws again between the same two pixels in the same
// pen paints nothing that the later one does not paint over, so only the last of them is drawn.
void PzDsGdi2::FindRepaintedEdges(std::span<const PzWall> walls) {
  repainted_.assign(walls.size(), 0);
  edges_in_pixels_.clear();
  for (uint32_t k = 0; k < walls.size(); ++k) {
    const PzWall& wall = walls[k];
    if (!wall.pen.IsSolid()) continue;
    for (uint8_t i = 0; i < wall.corners.size(); ++i) {
      if (!(wall.edges >> i & 1)) continue;
      const auto from = DevicePixelOf(wall.corners[i]);
      const auto to = DevicePixelOf(wall.corners[(i + 1) % wall.corners.size()]);
      if (from && to) edges_in_pixels_.push_back({*from, *to, k, i});
    }
  }
  const auto key = [](const EdgeInPixels& edge) {
    return std::tuple(edge.from.x, edge.from.y, edge.to.x, edge.to.y, edge.wall, edge.corner);
  };
  std::ranges::sort(edges_in_pixels_, {}, key);
  const auto same_pixels = [](const EdgeInPixels& a, const EdgeInPixels& b) {
    return a.from == b.from && a.to == b.to;
  };
  for (size_t i = 0; i < edges_in_pixels_.size(); ++i) {
    const EdgeInPixels& edge = edges_in_pixels_[i];
    for (size_t later = i + 1;
         later < edges_in_pixels_.size() && same_pixels(edge, edges_in_pixels_[later]); ++later) {
      const EdgeInPixels& other = edges_in_pixels_[later];
      if (other.wall != edge.wall && walls[other.wall].pen == walls[edge.wall].pen) {
        repainted_[edge.wall] |= 1u << edge.corner;
        break;
      }
    }
  }
}

namespace {

// Edges of a wide pen that wait to be drawn together, until a fill or another pen comes between.
class WideEdges {
 public:
  explicit WideEdges(std::vector<PzFRect>& kept) : edges_(kept) { edges_.clear(); }

  bool Holds(const PzPen& pen) const { return !edges_.empty() && pen == pen_; }
  void Add(PzFPoint from, PzFPoint to, const PzPen& pen) {
    edges_.push_back({from, to});
    pen_ = pen;
  }
  bool Flush(auto draw) {
    const bool drawn = edges_.empty() || draw(std::span<const PzFRect>(edges_), pen_);
    edges_.clear();
    return drawn;
  }

 private:
  std::vector<PzFRect>& edges_;
  PzPen pen_;
};

}  // namespace

bool PzDsGdi2::DrawWalls(std::span<const PzWall> walls) {
  if (!DrawHeld()) return false;
  // Its wide edges go to GDI together, unrecorded.
  ForgetPainted();
  if (pixels_ == Pixels::kWhole) return PzDsInteractive::DrawWalls(walls);
  FindRepaintedEdges(walls);
  WideEdges waiting(wide_edges_);
  const auto draw_waiting = [&] {
    return waiting.Flush([&](std::span<const PzFRect> edges, const PzPen& pen) {
      return DrawWideLines(edges, pen);
    });
  };
  for (size_t k = 0; k < walls.size(); ++k) {
    const PzWall& wall = walls[k];
    const bool wide = wall.edges != 0 && IsWideRoundPen(wall.pen);
    if (!(wide && waiting.Holds(wall.pen)) && !draw_waiting()) return false;
    if ((!wide || !EdgesCoverWall(wall)) && (!draw_waiting() || !FillWall(wall))) return false;
    for (size_t i = 0; i < wall.corners.size(); ++i) {
      if (!(wall.edges >> i & 1) || (repainted_[k] >> i & 1)) continue;
      const PzFPoint from = wall.corners[i];
      const PzFPoint to = wall.corners[(i + 1) % wall.corners.size()];
      if (wide) {
        waiting.Add(from, to, wall.pen);
      } else if (!Line(from, to, wall.pen)) {
        return false;
      }
    }
  }
  return draw_waiting();
}

bool PzDsGdi2::Rectangle(const PzFRect& rect, const PzBrush& brush, const PzPen& pen) {
  if (!DrawHeld()) return false;
  ForgetPainted();
  if (!HasWork(brush, pen)) return true;
  if (!SelectTools(brush, pen)) return false;
  canvas_.Rectangle(ToDevice(rect));
  return true;
}

bool PzDsGdi2::Ellipse(const PzEllipse& ellipse, const PzBrush& brush, const PzPen& pen) {
  if (!DrawHeld()) return false;
  const std::optional<DrawnEllipse> last = last_ellipse_;
  ForgetPainted();
  if (!HasWork(brush, pen)) return true;
  const PzIRect box = ToDevice(PzFRect{ellipse.center, ellipse.center}.Inflated(ellipse.radii));
  // In the copy operation, painting the same pixels again changes none of them.
  if (pixels_ != Pixels::kWhole && !brush.IsVisible()) {
    if (last && last->box == box && last->pen == pen) {
      last_ellipse_ = last;
      return true;
    }
    if (!SelectTools(brush, pen)) return false;
    last_ellipse_ = DrawnEllipse{box, pen};
  } else if (!SelectTools(brush, pen)) {
    return false;
  }
  canvas_.Ellipse(box);
  return true;
}

namespace {

PzFPoint Magnitudes(PzFPoint radii) { return {std::fabs(radii.x), std::fabs(radii.y)}; }

// Of ellipses about the first's centre, each growing, or each shrinking, from the one before by at
// most the step of `steps` at its index or the one before's, in both radii: how many from the first
// on.
size_t BandLength(std::span<const PzEllipse> ellipses,
                  std::span<const std::optional<float>> steps) {
  const auto sign = [](float value) { return (value > 0) - (value < 0); };
  int direction = 0;
  size_t length = 1;
  for (; length < ellipses.size(); ++length) {
    const PzEllipse &last = ellipses[length - 1], &next = ellipses[length];
    if (next.center.x != ellipses[0].center.x || next.center.y != ellipses[0].center.y) break;
    if (!steps[length - 1] || !steps[length]) break;
    const float step = std::min(*steps[length - 1], *steps[length]);
    const PzFPoint grown = Magnitudes(next.radii) - Magnitudes(last.radii);
    if (!(std::fabs(grown.x) <= step && std::fabs(grown.y) <= step)) break;
    const int way_x = sign(grown.x), way_y = sign(grown.y);
    if (way_x * way_y < 0) break;
    const int way = way_x != 0 ? way_x : way_y;
    if (way == 0) continue;
    if (direction != 0 && way != direction) break;
    direction = way;
  }
  return length;
}

// An ellipse through corners on whole units, with its chords at most a quarter of a pixel inside
// it, anticlockwise or clockwise.
void AddEllipseRing(PzPointList& rings, PzFPoint center, PzFPoint radii, double pixels_per_unit,
                    bool anticlockwise) {
  constexpr double kMostSag = 0.25;
  const double radius = std::max(radii.x, radii.y) * pixels_per_unit;
  const double turn = radius > kMostSag ? std::acos(1 - kMostSag / radius) : std::numbers::pi;
  const int corners = std::clamp(static_cast<int>(std::ceil(std::numbers::pi / turn)), 8, 4096);
  rings.NewPart(corners);
  for (int i = 0; i < corners; ++i) {
    const double angle = 2 * std::numbers::pi * i / corners * (anticlockwise ? 1 : -1);
    rings.Add({static_cast<float>(std::round(center.x + radii.x * std::cos(angle))),
               static_cast<float>(std::round(center.y + radii.y * std::sin(angle)))});
  }
}

}  // namespace

std::optional<float> PzDsGdi2::BandStep(const PzPen& pen) const {
  // Narrower outlines leave gaps between neighbours, and a fill's edge beside them could show.
  constexpr double kNarrowest = 3;
  // A brush of the pen's colour paints as the pen does only where each colour is its own pixels.
  // A map that stretches one way more than the other paints small outlines as lumps, not as the
  // ellipses a fill follows.
  if (pixels_ == Pixels::kWhole || !upright_ || stretch_.least != stretch_.most || !true_color_ ||
      !canvas_.Dc() || !pen.IsVisible() || !pen.IsSolid()) {
    return std::nullopt;
  }
  const PenSpan span = SpanInPixels(pen);
  // The fill's corners lie on whole units, which must be fine against the pen.
  if (!(span.least >= kNarrowest && stretch_.most * kNarrowest <= span.least)) return std::nullopt;
  // Neighbours so close overlap by more than a pixel; through a map, where GDI rounds each
  // outline's corners once more, by two, or single pixels between them may stay unpainted.
  const double overlap = pixels_ == Pixels::kMapped ? 2 : 1.5;
  return static_cast<float>((span.least - overlap) / stretch_.most);
}

bool PzDsGdi2::DrawBand(std::span<const PzEllipse> run, const PzPen& pen) {
  // A solid pen draws inside an ellipse's box, along the ellipse half its width further in.
  const auto half_pen = [&](int resolution) {
    return static_cast<float>(std::min(PenWidth(double{pen.width} * resolution), kWidestPen)) / 2;
  };
  const PzFPoint inset{half_pen(target_resolution_.x), half_pen(target_resolution_.y)};
  const auto line = [&](const PzEllipse& ellipse) { return Magnitudes(ellipse.radii) - inset; };
  const size_t count = run.size();
  PzFPoint inner = line(run[1]), outer = line(run[count - 2]);
  if (outer.x < inner.x) std::swap(inner, outer);
  bool drawn = true;
  // Outlines that close into discs are each drawn.
  if (!(outer.x > 0 && outer.y > 0)) {
    for (const PzEllipse& ellipse : run) drawn = Ellipse(ellipse, PzDefaultBrush, pen) && drawn;
    return drawn;
  }
  for (const size_t i : {size_t{0}, size_t{1}, size_t{2}, count - 3, count - 2, count - 1}) {
    drawn = Ellipse(run[i], PzDefaultBrush, pen) && drawn;
  }
  band_.Clear();
  AddEllipseRing(band_, run[0].center, outer, stretch_.most, /*anticlockwise=*/true);
  if (inner.x > 0 && inner.y > 0) {
    AddEllipseRing(band_, run[0].center, inner, stretch_.most, /*anticlockwise=*/false);
  }
  return Poly(band_, PzBrush(pen.color), PzDefaultPen, /*closed=*/true) && drawn;
}

bool PzDsGdi2::DrawBandInPens(std::span<const PzEllipse> run, std::span<const PzPen* const> pens) {
  const size_t count = run.size();
  if (std::ranges::all_of(pens, [&](const PzPen* pen) { return *pen == *pens[0]; })) {
    return DrawBand(run, *pens[0]);
  }
  bool drawn = true;
  const auto draw = [&](size_t i) { drawn = Ellipse(run[i], PzDefaultBrush, *pens[i]) && drawn; };
  for (size_t i = 0; i < 3; ++i) draw(i);
  if (!PaintRingsAtOnce(run.subspan(3, count - 6), pens.subspan(3, count - 6))) {
    for (size_t i = 3; i < count - 3; ++i) draw(i);
  }
  for (size_t i = count - 3; i < count; ++i) draw(i);
  return drawn;
}

// Neighbours whose outlines overlap paint, together, a band between the outlines of those at each
// end: three at each end are drawn, and between them, in one pen, a fill that reaches from the
// second's line to the last but one's, where the outlines of those beside them cover its edges,
// paints what all between do; in several, the pixels of each row take the colour of the last
// outline that covers them.
bool PzDsGdi2::DrawEllipses(std::span<const PzEllipse> ellipses,
                            std::span<const PzPen* const> pens) {
  if (!DrawHeld()) return false;
  // Fewer gain nothing.
  constexpr size_t kShortestBand = 8;
  band_steps_.clear();
  for (size_t i = 0; i < pens.size(); ++i) {
    band_steps_.push_back(i > 0 && *pens[i] == *pens[i - 1] ? band_steps_.back()
                                                            : BandStep(*pens[i]));
  }
  std::span<const std::optional<float>> steps = band_steps_;
  const PzFRect reach = ToFRect(Reach());
  const auto within_reach = [&](const PzEllipse& ellipse) {
    const PzFPoint radii = Magnitudes(ellipse.radii);
    return reach.Contains(ellipse.center - radii) && reach.Contains(ellipse.center + radii);
  };
  bool drawn = true;
  while (!ellipses.empty()) {
    size_t length = BandLength(ellipses, steps);
    if (length >= kShortestBand && within_reach(ellipses.front()) &&
        within_reach(ellipses[length - 1])) {
      drawn = DrawBandInPens(ellipses.first(length), pens.first(length)) && drawn;
    } else {
      length = 1;
      drawn = Ellipse(ellipses.front(), PzDefaultBrush, *pens.front()) && drawn;
    }
    ellipses = ellipses.subspan(length);
    pens = pens.subspan(length);
    steps = steps.subspan(length);
  }
  return drawn;
}

bool PzDsGdi2::Arc(const PzArc& arc, ArcKind kind, const PzBrush& brush, const PzPen& pen) {
  if (!DrawHeld()) return false;
  ForgetPainted();
  const PzIRect box =
      ToDevice(PzFRect{arc.center - arc.radii, arc.center + arc.radii + PzFPoint{1, 1}});
  PzIPoint start = ToDevice(arc.PointAt(-arc.start));
  PzIPoint end = ToDevice(arc.PointAt(-(arc.start + arc.sweep)));
  if (arc.sweep < 0) std::swap(start, end);  // GDI always turns anticlockwise.
  // Between equal points GDI draws the whole ellipse.
  const bool too_thin = start == end && std::fabs(arc.sweep) <= kHalfTurn;
  if (!HasWork(brush, pen) || box.Width() == 0 || box.Height() == 0 || too_thin) return true;
  // A frame inside the box and as wide as its narrow side already covers the whole figure. A wider
  // one leaves GDI no figure inside it, and then Wine writes the arc past the end of its memory.
  // Where the context maps the units, the pen and the box round to pixels apart: the pen is kept
  // so much narrower that it stays within the box's pixels.
  LONG widest = std::min(std::abs(box.Width()), std::abs(box.Height()));
  if (pixels_ == Pixels::kMapped) {
    const double within = (widest * stretch_.least - 2) / stretch_.most;
    widest = std::max(LONG{1}, static_cast<LONG>(std::min<double>(widest, std::floor(within))));
  }
  if (!SelectPen(pen, widest) || (kind != ArcKind::kOpen && !SelectBrush(brush))) return false;

  const auto draw = kind == ArcKind::kOpen ? ::Arc : kind == ArcKind::kPie ? ::Pie : ::Chord;
  draw(canvas_.Dc(), box.min.x, box.min.y, box.max.x, box.max.y, start.x, start.y, end.x, end.y);
  return true;
}

namespace {

// Keeps of each run of points along one column (or row) its first, its last and its two extremes:
// the outline of a wide round pen covers the same, and the run's winding is that of its ends.
void CollapseRuns(std::vector<POINT>& points, size_t first, LONG POINT::*along,
                  LONG POINT::*across) {
  size_t kept = first;
  for (size_t begin = first; begin < points.size();) {
    size_t end = begin + 1;
    size_t low = begin, high = begin;
    for (; end < points.size() && points[end].*along == points[begin].*along; ++end) {
      if (points[end].*across < points[low].*across) low = end;
      if (points[end].*across > points[high].*across) high = end;
    }
    const size_t chosen[] = {begin, std::min(low, high), std::max(low, high), end - 1};
    for (size_t i = 0; i < std::size(chosen); ++i) {
      if (i > 0 && chosen[i] == chosen[i - 1]) continue;
      const POINT point = points[chosen[i]];
      if (kept > first && points[kept - 1].x == point.x && points[kept - 1].y == point.y) continue;
      points[kept++] = point;
    }
    begin = end;
  }
  points.resize(kept);
}

static_assert(sizeof(POINT) == sizeof(uint64_t));

// Below this, an integer and its float are equal.
constexpr int32_t kExactInFloat = 1 << 23;

// Leaves each point that differs from the one before it, in their order, and answers how many.
// Without a branch, and a point compared whole: a label on every point brings millions of them.
size_t KeepChangedPoints(std::span<POINT> points) {
  size_t kept = 1;
  uint64_t previous = std::bit_cast<uint64_t>(points[0]);
  for (const POINT point : points.subspan(1)) {
    const auto bits = std::bit_cast<uint64_t>(point);
    points[kept] = point;
    kept += bits != previous;
    previous = bits;
  }
  return kept;
}

}  // namespace

void PzDsGdi2::ConvertParts(const PzPointList& points, bool closed) {
  std::vector<POINT>& converted = figure_.points;
  converted.clear();
  figure_.counts.clear();
  const DeviceMap to_device = GetDeviceMap();
  const PzFRect reach = ToFRect(to_device.reach);
  const bool near_origin =
      std::abs(to_device.origin.x) < kExactInFloat && std::abs(to_device.origin.y) < kExactInFloat;
  // Where every corner of a part lies within reach, each is only floored and moved, as the map
  // does.
  const auto add_within_reach = [&](std::span<const PzFPoint> part) {
    if (!near_origin) return false;
    const size_t first = converted.size();
    converted.resize(first + part.size() + closed);
    const std::span<POINT> added = std::span(converted).subspan(first);
    if (!to_device.MapAll(part, added.first(part.size()))) {
      converted.resize(first);
      return false;
    }
    if (closed) added.back() = added.front();
    converted.resize(first + KeepChangedPoints(added));
    return true;
  };
  for (const auto& part : points) {
    const size_t first = converted.size();
    if (part.empty()) continue;
    if (!add_within_reach(part)) {
      const PzIPoint start = to_device(part.front());
      converted.push_back({start.x, start.y});
      const auto add = [&](PzFPoint point) {
        const auto [x, y] = to_device(point);
        if (converted.back().x != x || converted.back().y != y) converted.push_back({x, y});
      };
      bool from_within = reach.Contains(part.front());
      for (size_t i = 1; i < part.size() + closed; ++i) {
        const PzFPoint to = i < part.size() ? part[i] : part.front();
        const bool to_within = reach.Contains(to);
        if (!from_within || !to_within) {
          std::ranges::for_each(Crossings(part[i - 1], to, reach), add);
        }
        add(to);
        from_within = to_within;
      }
    }
    if (converted.size() > first + 1) {
      figure_.counts.push_back(static_cast<INT>(converted.size() - first));
    } else {
      converted.resize(first);
    }
  }
}

// For a wide pen: the outline covers the same, and the fill is the same.
void PzDsGdi2::KeepTurnsOfRuns(Figure& figure) {
  thinned_.points.clear();
  thinned_.counts.clear();
  const POINT* part = figure.points.data();
  for (const INT count : figure.counts) {
    const size_t first = thinned_.points.size();
    thinned_.points.insert(thinned_.points.end(), part, part + count);
    part += count;
    CollapseRuns(thinned_.points, first, &POINT::x, &POINT::y);
    CollapseRuns(thinned_.points, first, &POINT::y, &POINT::x);
    thinned_.counts.push_back(static_cast<INT>(thinned_.points.size() - first));
  }
  figure.points.swap(thinned_.points);
  figure.counts.swap(thinned_.counts);
}

PzDsGdi2::Figure* PzDsGdi2::FigureInPixels() {
  if (pixels_ == Pixels::kOwnUnits) return &figure_;
  if (pixels_ == Pixels::kWhole) return nullptr;
  mapped_.points = figure_.points;
  mapped_.counts.clear();
  if (!ToPixels(mapped_.points)) return nullptr;
  // Corners that the map brings together, as ConvertParts leaves them.
  size_t kept = 0, part_start = 0;
  for (const INT count : figure_.counts) {
    const size_t first = kept;
    for (size_t i = part_start; i < part_start + count; ++i) {
      const POINT point = mapped_.points[i];
      if (kept > first && mapped_.points[kept - 1].x == point.x &&
          mapped_.points[kept - 1].y == point.y) {
        continue;
      }
      mapped_.points[kept++] = point;
    }
    part_start += count;
    if (kept > first + 1) {
      mapped_.counts.push_back(static_cast<INT>(kept - first));
    } else {
      kept = first;
    }
  }
  mapped_.points.resize(kept);
  return &mapped_;
}

LONG PzDsGdi2::DeviceWidth(LONG width) const {
  if (width == 0 || pixels_ == Pixels::kOwnUnits) return width;
  // GDI measures the width along the units' x axis, in whole pixels, whatever the transform does
  // across it.
  POINT ends[] = {{0, 0}, {width, 0}};
  if (!LPtoDP(canvas_.Dc(), ends, 2)) return width;
  const double x = ends[1].x - ends[0].x, y = ends[1].y - ends[0].y;
  return static_cast<LONG>(std::min(std::hypot(x, y), double{INT32_MAX}));
}

const PzDsGdi2::Figure* PzDsGdi2::CutToClip(const Figure& in_pixels) {
  const std::optional<RECT> clip = ClipBoxInPixels();
  if (!clip || in_pixels.points.empty()) return nullptr;
  const RECT box{clip->left - kCutMargin, clip->top - kCutMargin, clip->right + kCutMargin,
                 clip->bottom + kCutMargin};
  const RECT bounds = BoundsOf(in_pixels.points);
  const auto far_larger = [](LONG low, LONG high, LONG box_low, LONG box_high) {
    const int64_t extent = int64_t{high} - low;
    return extent > kLeastCutExtent && extent > 2 * (int64_t{box_high} - box_low) &&
           (low < box_low || high > box_high);
  };
  const auto within_range = [](LONG low, LONG high) {
    return -kMostCutCoordinate <= low && high <= kMostCutCoordinate;
  };
  if ((!far_larger(bounds.left, bounds.right, box.left, box.right) &&
       !far_larger(bounds.top, bounds.bottom, box.top, box.bottom)) ||
      !within_range(bounds.left, bounds.right) || !within_range(bounds.top, bounds.bottom)) {
    return nullptr;
  }
  PzFillRings rings;
  rings.points.reserve(in_pixels.points.size());
  for (const POINT point : in_pixels.points) rings.points.push_back({point.x, point.y});
  rings.counts.assign(in_pixels.counts.begin(), in_pixels.counts.end());
  const PzFillRings pieces = PzCutToBox(rings, {{box.left, box.top}, {box.right, box.bottom}});
  cut_.points.clear();
  for (const PzIPoint point : pieces.points) cut_.points.push_back({point.x, point.y});
  cut_.counts.assign(pieces.counts.begin(), pieces.counts.end());
  return &cut_;
}

bool PzDsGdi2::FillsNoPixel(const Figure& seen, bool in_pixels) {
  if (EnclosesNoPixel(seen.points)) return true;
  if (!in_pixels) return false;
  static_assert(sizeof(PzIPoint) == sizeof(POINT) && alignof(PzIPoint) == alignof(POINT));
  const std::span corners(reinterpret_cast<const PzIPoint*>(seen.points.data()),
                          seen.points.size());
  return !splitter_.CoversAnyPoint(corners, seen.counts);
}

bool PzDsGdi2::Poly(const PzPointList& points, const PzBrush& brush, const PzPen& pen,
                    bool closed) {
  last_ellipse_.reset();
  if (!HasWork(closed ? brush : PzDefaultBrush, pen)) return true;
  // A fill without a pen may wait for the next line of a run, which may paint it over.
  const bool may_hold = closed && !pen.IsVisible() && brush.IsVisible();
  if (running_ && !may_hold && !DrawHeld()) return false;
  ConvertParts(points, closed);
  if (figure_.counts.empty()) return true;
  Figure* const in_pixels = FigureInPixels();
  const Figure& seen = in_pixels ? *in_pixels : figure_;
  if (seen.counts.empty()) return true;
  const Figure* const cut = closed && brush.IsVisible() && in_pixels ? CutToClip(seen) : nullptr;
  const Figure& filled = cut ? *cut : seen;
  if (closed && !pen.IsVisible() &&
      (filled.counts.empty() || FillsNoPixel(filled, in_pixels != nullptr))) {
    return true;
  }
  if (running_) {
    if (HoldFill(points, brush, pen, seen)) return true;
    // Drawing what is held reshapes the figures kept between calls.
    return DrawHeld() && Poly(points, brush, pen, closed);
  }
  const bool pen_covers_fill = PenCoversFill(seen, pen);
  const bool only_pen = !closed || !brush.IsVisible() || pen_covers_fill;
  if (const auto painted = PaintUnderWidePen(figure_, pen, closed, only_pen)) return *painted;
  NotePainted(figure_, pen, only_pen);
  if (pen_covers_fill) return DrawOutlineAlone(figure_, pen, closed);
  if (cut) return DrawMapped(*in_pixels, brush, pen, closed, cut);
  if (pixels_ == Pixels::kOwnUnits) return DrawInOwnUnits(figure_, brush, pen, closed);
  // GDI soon draws a few corners, however the context maps them.
  if (in_pixels && figure_.points.size() > kMostCornersInOneFill) {
    return DrawMapped(*in_pixels, brush, pen, closed);
  }
  if (!(closed ? SelectTools(brush, pen) : SelectPen(pen))) return false;
  DrawParts(figure_, closed);
  return true;
}

namespace {

bool SamePixel(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

// Bits of a box of pixels, row by row, each row whole words.
class PixelBits {
 public:
  // Of how many pixels a box may be: more take too long to clear and to read.
  static constexpr int64_t kMostPixels = int64_t{1} << 26;

  // Of no pixel where there is no box or it is larger than that.
  static PixelBits For(const std::optional<PzIRect>& box, std::vector<uint64_t>& bits) {
    if (!box) return PixelBits({}, 0, 0, 0, bits);
    const int64_t width = int64_t{box->max.x} - box->min.x + 1;
    const int64_t height = int64_t{box->max.y} - box->min.y + 1;
    const int64_t row_words = (width + 63) / 64;
    if (row_words * 64 * height > kMostPixels) return PixelBits({}, 0, 0, 0, bits);
    bits.assign(static_cast<size_t>(row_words * height), 0);
    return PixelBits(box->min, width, height, row_words, bits);
  }
  bool HoldsPixels() const { return width_ > 0; }

  // Of a pixel in the box; the next row's starts `RowBits` further on.
  int64_t IndexOf(PzIPoint pixel) const {
    return (pixel.y - low_.y) * RowBits() + (pixel.x - low_.x);
  }
  int64_t RowBits() const { return row_words_ * 64; }
  // Whether the bit is set.
  bool IsSet(int64_t index) const {
    return bits_[static_cast<size_t>(index / 64)] & (uint64_t{1} << (index % 64));
  }
  // Sets the bit, and answers whether it was set already.
  bool Set(int64_t index) {
    uint64_t& word = bits_[static_cast<size_t>(index / 64)];
    const uint64_t bit = uint64_t{1} << (index % 64);
    const bool was_set = word & bit;
    word |= bit;
    return was_set;
  }

  // Visits the runs of set bits along each row, as the pixels from `from` up to but not including
  // `to`; stops and answers false where `visit` does.
  template <class Visit>
  bool ForEachRun(Visit&& visit) const {
    for (int64_t y = 0; y < height_; ++y) {
      const std::span<const uint64_t> row =
          std::span(bits_).subspan(static_cast<size_t>(y * row_words_), row_words_);
      // The first bit at or after `x` that is `set`, or the width.
      const auto next = [&](int64_t x, bool set) {
        while (x < width_) {
          const uint64_t word = (set ? row[x / 64] : ~row[x / 64]) >> (x % 64);
          if (word != 0) return std::min(width_, x + std::countr_zero(word));
          x = (x / 64 + 1) * 64;
        }
        return width_;
      };
      for (int64_t x = next(0, true); x < width_; x = next(x, true)) {
        const int64_t end = next(x, false);
        const auto at = [&](int64_t column) {
          return POINT{static_cast<LONG>(low_.x + column), static_cast<LONG>(low_.y + y)};
        };
        if (!visit(at(x), at(end))) return false;
        x = end;
      }
    }
    return true;
  }

 private:
  PixelBits(PzIPoint low, int64_t width, int64_t height, int64_t row_words,
            std::vector<uint64_t>& bits)
      : low_(low), width_(width), height_(height), row_words_(row_words), bits_(bits) {}

  PzIPoint low_;
  int64_t width_, height_, row_words_;
  std::vector<uint64_t>& bits_;
};

}  // namespace

std::optional<PzIRect> PzDsGdi2::ClipInPixels() {
  const std::optional<RECT> clip = ClipBoxInPixels();
  if (!clip) return std::nullopt;
  return PzIRect{{clip->left, clip->top}, {clip->right - 1, clip->bottom - 1}};
}

namespace {

// Whether a thin line between the pixels `from` and `to` may paint a pixel of `area`.
bool ReachesInto(const PzIRect& area, POINT from, POINT to) {
  return area.Intersects(PzIRect{{from.x, from.y}, {to.x, to.y}}.Normalized());
}

bool Within(const PzIRect& area, POINT from, POINT to) {
  return area.Contains({from.x, from.y}) && area.Contains({to.x, to.y});
}

// Of `box`, the pixels that `clip` shows; nothing where it shows none.
std::optional<PzIRect> ShownOf(PzIRect box, const PzIRect& clip) {
  box.ClipTo(clip);
  if (box.min.x > box.max.x || box.min.y > box.max.y) return std::nullopt;
  return box;
}

// Whether every pixel of `box`, which lies in what `painted` holds, is set; false, unweighed, for
// a box of more than `most_pixels`.
bool AllSetWithin(const PixelBits& painted, const PzIRect& box, int64_t most_pixels) {
  if ((int64_t{box.max.x} - box.min.x + 1) * (int64_t{box.max.y} - box.min.y + 1) > most_pixels) {
    return false;
  }
  for (int32_t y = box.min.y; y <= box.max.y; ++y) {
    for (int32_t x = box.min.x; x <= box.max.x; ++x) {
      if (!painted.IsSet(painted.IndexOf({x, y}))) return false;
    }
  }
  return true;
}

// Whether every pixel of `clip` within `reach` of the box of a line's ends is set: what the line
// paints there, later lines paint over. A line that reaches no pixel of the clip paints nothing.
bool AllPaintedAround(const PixelBits& painted, const PzIRect& clip, POINT from, POINT to,
                      int32_t reach) {
  const std::optional<PzIRect> area =
      ShownOf(PzIRect{{from.x, from.y}, {to.x, to.y}}.Normalized().Inflated({reach, reach}), clip);
  return !area || AllSetWithin(painted, *area, 1024);
}

}  // namespace

// Marks of a pixel or a few, by the thousand, cost a bit each for the pixels of their box. Where
// many cross, the pixels they paint lie in fewer runs along the rows than there are lines.
size_t PzDsGdi2::FewestLinesPaintingTheSamePixels(std::span<POINT> lines, const PzIRect& box) {
  const std::optional<PzIRect> clip = ClipInPixels();
  const std::optional<PzIRect> shown = clip ? ShownOf(box, *clip) : std::nullopt;
  PixelBits painted = PixelBits::For(shown, painted_by_lines_);
  bool all_marked = true;
  size_t kept = 0;
  // Marks a fraction of a pixel apart often fall between the same pixels as the one before.
  POINT last_from = lines[0], last_to = lines[1];
  for (size_t i = 0; i < lines.size(); i += 2) {
    const POINT from = lines[i], to = lines[i + 1];
    const bool again = i > 0 && SamePixel(from, last_from) && SamePixel(to, last_to);
    last_from = from;
    last_to = to;
    if (again || (clip && !ReachesInto(*clip, from, to))) continue;
    bool paints_new = false;
    if (painted.HoldsPixels() && Within(*clip, from, to)) {
      WalkThinLine({from.x, from.y}, {to.x, to.y}, painted.IndexOf({from.x, from.y}), int64_t{1},
                   painted.RowBits(), [&](int64_t at) { paints_new |= !painted.Set(at); });
    } else {
      paints_new = !SamePixel(from, to);
      all_marked = all_marked && !paints_new;
    }
    if (!paints_new) continue;
    lines[kept++] = from;
    lines[kept++] = to;
  }
  if (!painted.HoldsPixels() || !all_marked) return kept;
  row_runs_.clear();
  const bool fewer = painted.ForEachRun([&](POINT from, POINT to) {
    row_runs_.push_back(from);
    row_runs_.push_back(to);
    return row_runs_.size() < kept;
  });
  if (!fewer) return kept;
  std::ranges::copy(row_runs_, lines.begin());
  return row_runs_.size();
}

bool PzDsGdi2::IsThinSolid(const PzPen& pen) const {
  return pen.IsSolid() && DeviceWidth(PenWidth(double{pen.width} * target_resolution_.x)) <= 1;
}

std::optional<PzIRect> PzDsGdi2::EndsInDevicePixels(std::span<const PzFPoint> ends) {
  // Kept at its size between calls, so as not to clear it again.
  if (line_ends_.size() < ends.size()) line_ends_.resize(ends.size());
  const std::span<POINT> pixels = std::span(line_ends_).first(ends.size());
  std::optional<PzIRect> box = GetDeviceMap().MapAll(ends, pixels);
  if (!box || pixels.empty() || pixels_ == Pixels::kOwnUnits) return box;
  if (!ToPixels(pixels)) return std::nullopt;
  box = PzIRect{{pixels[0].x, pixels[0].y}, {pixels[0].x, pixels[0].y}};
  for (const POINT end : pixels) box->Include({end.x, end.y});
  return box;
}

// Thousands of tick marks can fall within a few pixels of a spoke. GDI draws a line of a solid pen
// one pixel wide between the pixels its ends fall in, so a line all of whose pixels an earlier one
// paints paints nothing new, and neither does a line that starts and ends in one pixel. The others
// are drawn at once, in pixels, or the runs of the pixels they paint along the rows where those
// are fewer: the pen paints each pixel alike.
bool PzDsGdi2::DrawLines(std::span<const PzFPoint> ends, const PzPen& pen) {
  if (!DrawHeld()) return false;
  ForgetPainted();
  if (!HasWork(PzDefaultBrush, pen)) return true;
  const bool thin = IsThinSolid(pen);
  if (pixels_ == Pixels::kWhole || !thin) return PzDsTx::DrawLines(ends, pen);
  const size_t count = ends.size() / 2 * 2;
  const std::optional<PzIRect> box = EndsInDevicePixels(ends.first(count));
  if (!box) return PzDsTx::DrawLines(ends, pen);
  if (count == 0) return true;
  const size_t kept = FewestLinesPaintingTheSamePixels(std::span(line_ends_).first(count), *box);
  if (kept == 0) return true;
  line_counts_.assign(kept / 2, 2);
  std::optional<PzGdiCanvas::DevicePixels> device;
  if (pixels_ != Pixels::kOwnUnits && !device.emplace(canvas_)) return Checked(false);
  // In pixels the pen is as wide as the context made it: one pixel, where it shrinks a wider one.
  if (!SelectPen(pen, /*widest=*/1)) return false;
  PolyPolyline(canvas_.Dc(), line_ends_.data(), line_counts_.data(),
               static_cast<DWORD>(line_counts_.size()));
  return true;
}

namespace {

// The lines of one batch that are translates of each other across a column or a row: their
// dashes lie side by side.
struct AlignedLine {
  bool vertical;
  float from, to;  // Along the line.
  float across;
  size_t index;  // Of its start among the ends handed over.

  // Runs of lines from one start in one direction, side by side.
  auto Key() const { return std::tuple(vertical, from, to > from, across); }
  PzFPoint At(float along_line, float across_line) const {
    return vertical ? PzFPoint{across_line, along_line} : PzFPoint{along_line, across_line};
  }
};

// Of `points`, the outline of their convex hull, by Andrew's monotone chain.
void ConvexHull(std::vector<PzFPoint>& points, PzPointList& hull) {
  std::ranges::sort(points, {}, [](PzFPoint point) { return std::pair(point.x, point.y); });
  const auto turn = [](PzFPoint a, PzFPoint b, PzFPoint c) {
    return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
  };
  std::vector<PzFPoint> chain;
  for (const bool upper : {false, true}) {
    const size_t start = chain.size();
    for (size_t i = 0; i < points.size(); ++i) {
      const PzFPoint point = points[upper ? points.size() - 1 - i : i];
      while (chain.size() >= start + 2 && turn(chain[chain.size() - 2], chain.back(), point) <= 0) {
        chain.pop_back();
      }
      chain.push_back(point);
    }
    chain.pop_back();  // The first of the other half.
  }
  hull.First().assign(chain.begin(), chain.end());
}

// Keys of four coordinates, the latest in each of a fixed number of slots: one forgotten is only
// drawn again. Each holds keys afresh in slots kept from one call to the next, which a call of
// thousands of lines would take long to allocate and clear.
class RecentKeys {
 public:
  using Key = PzDsGdi2::KeySlots::Key;

  explicit RecentKeys(PzDsGdi2::KeySlots& kept) : slots_(kept.slots), holder_(++kept.holder) {
    // Room for the dashes of some dozens of lines across a page.
    constexpr size_t kSlots = size_t{1} << 14;
    if (holder_ == 0 || slots_.size() != kSlots) {
      slots_.assign(kSlots, {});
      holder_ = kept.holder = 1;
    }
  }

  // Whether `key` is held; else holds it.
  bool Repeats(const Key& key) {
    uint64_t hash = 0;
    for (const int32_t value : key)
      hash = (hash ^ static_cast<uint32_t>(value)) * 0x9E3779B97F4A7C15u;
    PzDsGdi2::KeySlots::Slot& slot = slots_[(hash >> 40) & (slots_.size() - 1)];
    if (slot.holder == holder_ && slot.key == key) return true;
    slot = {key, holder_};
    return false;
  }

 private:
  std::vector<PzDsGdi2::KeySlots::Slot>& slots_;
  uint32_t holder_;
};

}  // namespace

// A line between the same two points of the context's units as one before it, in the same pen, is
// the same call to GDI, whatever the context's map, and paints nothing new.
bool PzDsGdi2::DrawSegments(std::span<const PzFPoint> ends, const PzPen& pen) {
  if (!DrawHeld()) return false;
  last_ellipse_.reset();
  if (pixels_ == Pixels::kWhole || !HasWork(PzDefaultBrush, pen)) {
    return PzDsTx::DrawSegments(ends, pen);
  }
  const std::span<const PzFPoint> pairs = ends.first(ends.size() / 2 * 2);
  const DeviceMap to_device = GetDeviceMap();
  const PzFRect reach = ToFRect(to_device.reach);
  RecentKeys lines_drawn(recent_keys_[0]);
  bool drawn = true;
  for (size_t i = 0; i < pairs.size(); i += 2) {
    const PzFPoint from = pairs[i], to = pairs[i + 1];
    if (reach.Contains(from) && reach.Contains(to)) {
      const auto [from_x, from_y] = to_device(from);
      const auto [to_x, to_y] = to_device(to);
      if (lines_drawn.Repeats({from_x, from_y, to_x, to_y})) continue;
    }
    drawn = Line(from, to, pen) && drawn;
  }
  return drawn;
}

// Walked from the last figure back, each thin line marks the pixels that GDI paints of it, as Line
// draws it, between the device pixels that the context maps its ends to; a fill is hidden where
// every pixel that it paints inside the clip, as the strip splitter counts them through the same
// map, is marked.
bool PzDsGdi2::FindFillsUnderLines(const PzFillsAndLines& batch, const PzPen& pen,
                                   std::vector<bool>& hidden) {
  hidden.assign(batch.Figures().size(), false);
  const std::span<const PzFPoint> points = batch.Points();
  if (pixels_ == Pixels::kWhole || !canvas_.Dc() || !pen.IsVisible() || !IsThinSolid(pen) ||
      points.empty()) {
    return false;
  }
  const std::optional<PzIRect> mapped_box = EndsInDevicePixels(points);
  if (!mapped_box) return false;
  const std::span<const POINT> in_pixels = std::span(line_ends_).first(points.size());
  const auto pixel_of = [&in_pixels](size_t at) {
    return PzIPoint{in_pixels[at].x, in_pixels[at].y};
  };
  // Every pixel that a fill paints lies in the box, or beyond the clip.
  const PzIRect box = mapped_box->Inflated({1, 1});
  const std::optional<PzIRect> clip = ClipInPixels();
  const std::optional<PzIRect> shown = clip ? ShownOf(box, *clip) : std::nullopt;
  PixelBits painted = PixelBits::For(shown, painted_by_lines_);
  if (!painted.HoldsPixels()) return false;
  // What a fill may paint: pixels beyond the clip show nothing.
  const std::function<bool(PzIPoint)> allowed = [&painted, &shown](PzIPoint pixel) {
    return !shown->Contains(pixel) || painted.IsSet(painted.IndexOf(pixel));
  };
  const std::span<const PzFillsAndLines::Figure> figures = batch.Figures();
  for (size_t k = figures.size(); k-- > 0;) {
    const PzFillsAndLines::Figure& figure = figures[k];
    if (figure.is_line) {
      const PzIPoint from = pixel_of(figure.first), to = pixel_of(figure.first + 1);
      if (!shown->Contains(from) || !shown->Contains(to)) continue;
      painted.Set(painted.IndexOf(to));
      WalkThinLine(from, to, painted.IndexOf(from), int64_t{1}, painted.RowBits(),
                   [&](int64_t at) { painted.Set(at); });
      continue;
    }
    covered_corners_.clear();
    PzIRect corners_box{pixel_of(figure.first), pixel_of(figure.first)};
    for (size_t at = figure.first; at < figure.first + figure.count; ++at) {
      covered_corners_.push_back(pixel_of(at));
      corners_box.Include(covered_corners_.back());
    }
    // A fill wholly beyond the clip shows nothing; one partly beyond it is drawn unweighed, as
    // weighing it would walk all that it covers beyond.
    if (!corners_box.Intersects(*shown)) {
      hidden[k] = true;
      continue;
    }
    if (!shown->Contains(corners_box.min) || !shown->Contains(corners_box.max)) continue;
    // Every pixel that it paints lies in the box of its corners: a small one painted over whole
    // needs no count of its edges, as most slivers under a dense mesh show where the map turns.
    if (AllSetWithin(painted, corners_box, 256)) {
      hidden[k] = true;
      continue;
    }
    const int count = static_cast<int>(covered_corners_.size());
    hidden[k] = splitter_.CoversOnly(covered_corners_, std::span(&count, 1), allowed);
  }
  return true;
}

// Of each pixel of the clip, the number of the last line that paints it, counted from 1, or 0 for
// none. A fill is weighed by the corners that its own corners within a hull may land on.
class PzDsGdi2::LinesOverFills final : public PzLinesOverFills {
 public:
  // Of how many pixels the clip may be.
  static constexpr int64_t kMostPixels = int64_t{1} << 22;

  LinesOverFills(const DeviceMap& to_device, const PzIRect& clip, PzStripSplitter& splitter)
      : to_device_(to_device),
        reach_(ToFRect(to_device.reach)),
        clip_(clip),
        width_(int64_t{clip.max.x} - clip.min.x + 1),
        last_(static_cast<size_t>(width_ * (int64_t{clip.max.y} - clip.min.y + 1)), 0),
        splitter_(splitter) {}

  // A line that leaves the clip is not counted as painting anything.
  void AddLine(PzFPoint from, PzFPoint to) override {
    ++count_;
    if (count_ > std::numeric_limits<uint32_t>::max()) return;
    if (!reach_.Contains(from) || !reach_.Contains(to)) return;
    const PzIPoint start = to_device_(from), end = to_device_(to);
    if (!clip_.Contains(start) || !clip_.Contains(end)) return;
    const auto number = static_cast<uint32_t>(count_);
    last_[static_cast<size_t>(IndexOf(end))] = number;
    WalkThinLine(start, end, IndexOf(start), int64_t{1}, width_,
                 [&](int64_t at) { last_[static_cast<size_t>(at)] = number; });
  }
  size_t LineCount() const override { return static_cast<size_t>(count_); }

  // A corner lands on the pixel that holds it, so the corners of a fill within the hull land less
  // than two pixels from the hull of where the hull's corners land, each way. That hull widened by
  // three holds them with a pixel to spare, and the fill's pixels lie between its corners; a fill
  // wholly beyond the clip paints nothing there.
  bool PaintOverAllWithin(std::span<const PzFPoint> points, size_t first) override {
    constexpr int32_t kMargin = 3;
    landed_.clear();
    for (const PzFPoint point : points) {
      if (!reach_.Contains(point)) return false;
      landed_.push_back(to_device_(point));
    }
    if (landed_.empty()) return true;
    ConvexHull(landed_);
    corners_.clear();
    for (const PzIPoint at : landed_) {
      for (const int32_t dx : {-kMargin, kMargin}) {
        for (const int32_t dy : {-kMargin, kMargin}) corners_.push_back(at + PzIPoint{dx, dy});
      }
    }
    ConvexHull(corners_);
    PzIRect box{corners_[0], corners_[0]};
    for (const PzIPoint corner : corners_) box.Include(corner);
    if (!box.Intersects(clip_)) return true;
    if (!clip_.Contains(box.min) || !clip_.Contains(box.max)) return false;
    const int count = static_cast<int>(corners_.size());
    return splitter_.CoversOnly(corners_, std::span(&count, 1), [&](PzIPoint pixel) {
      return last_[static_cast<size_t>(IndexOf(pixel))] > first;
    });
  }

 private:
  int64_t IndexOf(PzIPoint pixel) const {
    return (int64_t{pixel.y} - clip_.min.y) * width_ + (int64_t{pixel.x} - clip_.min.x);
  }
  // Leaves the corners of the points' convex hull. Of the points in one column only the highest and
  // the lowest may be corners, and the points of a narrow figure stand in few columns: those go
  // into the order that the hull is walked in without a sort.
  void ConvexHull(std::vector<PzIPoint>& points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &PzIPoint::x);
    const int64_t columns = int64_t{right.x} - left.x + 1;
    constexpr int64_t kMostColumns = 4096;
    if (columns <= kMostColumns) {
      constexpr int32_t kNone = std::numeric_limits<int32_t>::max();
      column_ends_.assign(static_cast<size_t>(columns),
                          {kNone, std::numeric_limits<int32_t>::min()});
      for (const PzIPoint point : points) {
        auto& [low, high] = column_ends_[static_cast<size_t>(int64_t{point.x} - left.x)];
        low = std::min(low, point.y);
        high = std::max(high, point.y);
      }
      points.clear();
      for (size_t column = 0; column < column_ends_.size(); ++column) {
        const auto [low, high] = column_ends_[column];
        if (low == kNone) continue;
        const int32_t x = left.x + static_cast<int32_t>(column);
        points.push_back({x, low});
        if (high != low) points.push_back({x, high});
      }
    } else {
      std::ranges::sort(points, {}, [](PzIPoint p) { return std::pair{p.x, p.y}; });
      points.erase(std::unique(points.begin(), points.end()), points.end());
    }
    if (points.size() < 3) return;
    const auto turn = [](PzIPoint a, PzIPoint b, PzIPoint c) {
      return (int64_t{b.x} - a.x) * (int64_t{c.y} - a.y) -
             (int64_t{b.y} - a.y) * (int64_t{c.x} - a.x);
    };
    chain_.clear();
    for (const bool upper : {false, true}) {
      const size_t start = chain_.size();
      for (size_t i = 0; i < points.size(); ++i) {
        const PzIPoint point = points[upper ? points.size() - 1 - i : i];
        while (chain_.size() >= start + 2 &&
               turn(chain_[chain_.size() - 2], chain_.back(), point) <= 0) {
          chain_.pop_back();
        }
        chain_.push_back(point);
      }
      chain_.pop_back();  // The first of the other half.
    }
    points.assign(chain_.begin(), chain_.end());
  }

  DeviceMap to_device_;
  PzFRect reach_;
  PzIRect clip_;
  int64_t width_;
  std::vector<uint32_t> last_;
  uint64_t count_ = 0;
  PzStripSplitter& splitter_;
  std::vector<PzIPoint> landed_, corners_, chain_;  // Of the fill weighed.
  std::vector<std::pair<int32_t, int32_t>> column_ends_;
};

std::unique_ptr<PzLinesOverFills> PzDsGdi2::TrackLinesOverFills(const PzPen& pen) {
  if (pixels_ != Pixels::kOwnUnits || !canvas_.Dc() || !pen.IsVisible() || !IsThinSolid(pen)) {
    return nullptr;
  }
  const std::optional<PzIRect> clip = ClipInPixels();
  if (!clip || clip->min.x > clip->max.x || clip->min.y > clip->max.y) return nullptr;
  const int64_t pixels =
      (int64_t{clip->max.x} - clip->min.x + 1) * (int64_t{clip->max.y} - clip->min.y + 1);
  if (pixels > LinesOverFills::kMostPixels) return nullptr;
  return std::make_unique<LinesOverFills>(GetDeviceMap(), *clip, splitter_);
}

// Thin lines by the million, as the contours of a surface whose cells fall on a few pixels, paint
// each pixel over and over in one colour after another. GDI draws such a line as Line does, the
// pixels between its ends and the pixel of its end, and only the last line that paints a pixel
// shows there: walked from the last line back, a thin line that paints no pixel that none of the
// thin lines after it paints shows nowhere, whatever lines in other pens lie between them. Those
// are always drawn, and leave out nothing before them. The lines kept are drawn as they would be.
bool PzDsGdi2::DrawLinesInPens(std::span<const PzFPoint> ends, std::span<const PzPen* const> pens) {
  if (!DrawHeld()) return false;
  pens = pens.first(std::min(pens.size(), ends.size() / 2));
  if (pixels_ == Pixels::kWhole || !canvas_.Dc()) return PzDsTx::DrawLinesInPens(ends, pens);
  ends = ends.first(2 * pens.size());
  const std::optional<PzIRect> box = EndsInDevicePixels(ends);
  const std::optional<PzIRect> clip = box ? ClipInPixels() : std::nullopt;
  if (!clip) return PzDsTx::DrawLinesInPens(ends, pens);
  // Where a line a few pixels wide may paint, around its ends.
  const std::optional<PzIRect> shown =
      ShownOf(box->Inflated({kFarthestEndCover, kFarthestEndCover}), *clip);
  PixelBits painted = PixelBits::For(shown, painted_by_lines_);
  lines_kept_.assign(pens.size(), false);
  const size_t first_shown = LastLineCoveringClip(pens);
  // Most lines share their pen with the line after them.
  const PzPen* last_pen = nullptr;
  bool thin = false;
  std::optional<int32_t> reach;
  PzIRect reached_from;  // Where the ends of a line of the pen lie that may paint within the clip.
  for (size_t line = pens.size(); line-- > first_shown;) {
    if (pens[line] != last_pen) {
      thin = IsThinSolid(*(last_pen = pens[line]));
      reach = thin ? std::nullopt : EndPixelReach(*last_pen);
      const int32_t farthest = PenReachInPixels(*last_pen);
      reached_from = clip->Inflated({farthest, farthest});
    }
    const POINT from = line_ends_[2 * line], to = line_ends_[2 * line + 1];
    if (reach && painted.HoldsPixels()) {
      lines_kept_[line] = !AllPaintedAround(painted, *clip, from, to, *reach);
      if (lines_kept_[line] && shown->Contains({to.x, to.y})) {
        painted.Set(painted.IndexOf({to.x, to.y}));
      }
      continue;
    }
    // Left to GDI, which clips it first; it paints over nothing that the lines before it paint.
    if (!thin || !painted.HoldsPixels() || !Within(*clip, from, to)) {
      lines_kept_[line] = ReachesInto(thin ? *clip : reached_from, from, to);
      continue;
    }
    bool paints_new = !painted.Set(painted.IndexOf({to.x, to.y}));
    WalkThinLine({from.x, from.y}, {to.x, to.y}, painted.IndexOf({from.x, from.y}), int64_t{1},
                 painted.RowBits(), [&](int64_t at) { paints_new |= !painted.Set(at); });
    lines_kept_[line] = paints_new;
  }
  // A round pen keeps its shape where the map moves whole pixels.
  if (pixels_ == Pixels::kOwnUnits || (pixels_ == Pixels::kMapped && shift_)) {
    for (size_t start = first_shown; start < pens.size();) {
      size_t end = start + 1;
      while (end < pens.size() && *pens[end] == *pens[start]) ++end;
      if (end - start > 2) {
        if (const auto span = WideRoundSpan(*pens[start])) {
          KeepFewOfOnePen(start, end, span->least / 2);
        }
      }
      start = end;
    }
  }
  bool drawn = true;
  for (size_t line = 0; line < pens.size(); ++line) {
    if (lines_kept_[line]) drawn = Line(ends[2 * line], ends[2 * line + 1], *pens[line]) && drawn;
  }
  return drawn;
}

// GDI draws a line of a dashed pen a unit wide, and one of a solid pen round, or with the square
// ends of a narrow one, around its path between the pixels of its ends; Line then paints the pixel
// of its last end. The pen's width is rounded, and the map may stretch it, a dashed pen's unit too.
int32_t PzDsGdi2::PenReachInPixels(const PzPen& pen) const {
  constexpr double kRounding = 2;
  const double half_width =
      pen.IsSolid() ? SpanInPixels(pen).most / 2 : std::max(1.0, stretch_.most / 2);
  const double reach = std::ceil(half_width * std::numbers::sqrt2 + kRounding);
  return static_cast<int32_t>(std::min(reach, double{kMaxCoordinate}));
}

// Line paints the pixel of a line's end after the line. A solid pen a few pixels wide paints no
// pixel farther from the line's path than the corners of its square ends, and the path runs
// within a pixel of the pixels its ends fall on. Wider round pens may be drawn as fills that leave
// out the end's pixel.
std::optional<int32_t> PzDsGdi2::EndPixelReach(const PzPen& pen) const {
  if (!pen.IsVisible() || !pen.IsSolid() || WideRoundSpan(pen)) return std::nullopt;
  const double reach = std::ceil(SpanInPixels(pen).most / 2 * std::numbers::sqrt2 + 1.5);
  if (!(reach <= kFarthestEndCover)) return std::nullopt;
  return static_cast<int32_t>(reach);
}

// A round pen wider than the clip, as a contour pen of 1,000 points, paints every pixel that the
// clip shows from any line near its middle, in one colour: in the copy raster operation nothing
// drawn before shows through, however many levels of a surface's cells lie under it.
size_t PzDsGdi2::LastLineCoveringClip(std::span<const PzPen* const> pens) {
  const std::optional<RECT> box = ClipBoxInPixels();
  if (!box) return 0;
  const LONG shorter_side = std::min(box->right - 1 - box->left, box->bottom - 1 - box->top);
  const PzPen* last_pen = nullptr;
  std::optional<double> reach;
  for (size_t line = pens.size(); line-- > 0;) {
    if (pens[line] != last_pen) {
      const auto span = WideRoundSpan(*(last_pen = pens[line]));
      reach.reset();
      if (span && span->least / 2 - kSurelyPaintedDepth >= shorter_side / 2.0) {
        reach = span->least / 2 - kSurelyPaintedDepth;
      }
    }
    if (reach && LineCovers(line_ends_[2 * line], line_ends_[2 * line + 1], *reach, *box)) {
      return line;
    }
  }
  return 0;
}

namespace {

// Where `point` lies along the segment from `from` to `to`, from 0 to 1, and how far from it.
std::pair<double, double> NearestOnSegment(PzFPoint point, PzFPoint from, PzFPoint to) {
  const double dx = double{to.x} - from.x, dy = double{to.y} - from.y;
  const double px = double{point.x} - from.x, py = double{point.y} - from.y;
  const double length = dx * dx + dy * dy;
  const double t = length > 0 ? std::clamp((px * dx + py * dy) / length, 0.0, 1.0) : 0;
  return {t, std::hypot(px - t * dx, py - t * dy)};
}

// How much farther than `radius` from the two outer lines a point may lie that lies within
// `radius` of the middle one, each line given as its two ends. A point within `radius` of one on
// a segment whose ends lie `apart` from each other lies within hypot(radius, apart / 2) of one of
// those ends. The middle line's ends lie on such segments between the outer lines' ends, up to
// `off`; where they lie at different shares of those segments, its points stray from the segments
// between the outer lines' points by at most the difference of the shares times half the farther
// apart of the two pairs of ends.
double WideningOfMiddle(const std::array<PzFPoint, 2>& first, const std::array<PzFPoint, 2>& middle,
                        const std::array<PzFPoint, 2>& last, double radius) {
  const auto [share0, off0] = NearestOnSegment(middle[0], first[0], last[0]);
  const auto [share1, off1] = NearestOnSegment(middle[1], first[1], last[1]);
  const double apart =
      std::max(std::hypot(double{last[0].x} - first[0].x, double{last[0].y} - first[0].y),
               std::hypot(double{last[1].x} - first[1].x, double{last[1].y} - first[1].y));
  const double stray = std::max(off0, off1) + std::abs(share0 - share1) * apart / 2;
  return std::hypot(radius + stray, apart / 2) - radius;
}

}  // namespace

// A round pen many pixels wide costs GDI a fill of its width for every line, however short, and
// the levels of a contour across a narrow cell lie side by side in thousands. In the copy raster
// operation lines of one colour drawn one after another may be painted in any order, and a line
// that lies between two others within a few pixels of them paints only pixels that lie within
// half a pixel of theirs. The end pixel that Line paints beside GDI's line lies within their pens
// too.
void PzDsGdi2::KeepFewOfOnePen(size_t begin, size_t end, double radius) {
  // Half a pixel more than its radius, and from farther than a few lines on, a line is drawn.
  constexpr double kMostWidening = 0.5;
  constexpr size_t kMostLinesBetween = 32;
  const auto line_at = [&](size_t line) {
    const POINT from = line_ends_[2 * line], to = line_ends_[2 * line + 1];
    return std::array{ToFPoint(PzIPoint{from.x, from.y}), ToFPoint(PzIPoint{to.x, to.y})};
  };
  for (size_t first = begin; first + 1 < end;) {
    size_t farthest = first + 1;
    for (size_t last = first + 2; last < end && last - first <= kMostLinesBetween; ++last) {
      bool all_between = true;
      for (size_t middle = first + 1; middle < last && all_between; ++middle) {
        all_between = WideningOfMiddle(line_at(first), line_at(middle), line_at(last), radius) <=
                      kMostWidening;
      }
      if (!all_between) break;
      farthest = last;
    }
    for (size_t middle = first + 1; middle < farthest; ++middle) lines_kept_[middle] = false;
    first = farthest;
  }
}

// A wide pen in dots or dashes costs GDI a fill for each, and grid or guide lines side by side put
// thousands of them on the same few pixels. In the context's own plain units, in the copy raster
// operation, where painting a pixel again in the same colour changes nothing:
// - lines that are translates of each other across a column or a row have each dash filled once
//   over all of them that share it, with round ends of every corner, where the dip between the
//   round ends of two neighbours stays under a sixteenth of a pixel; the dash of a line that ends
//   within it is left out between two that share it, whose fill covers it, and drawn elsewhere.
//   Their dots are filled as GDI rounds each, and a dash between the same points as one drawn
//   before is left out. What is drawn paints the pixels that each line drawn alone paints;
// - of the others, a dash is left out whose ends fall within a pixel of those of a dash painted
//   before it, and a dot whose box is that of a dot painted before it. A dot of a few pixels has
//   its own shape as its corners round, and one that paints nothing may lie beside one that shows:
//   only the same box paints the same pixels.
// Under any other map GDI rounds the corners of a figure once more, and every dash and dot is
// drawn.
bool PzDsGdi2::StrokeLines(std::span<const PzFPoint> ends, const PzPen& pen) {
  if (!DrawHeld()) return false;
  last_ellipse_.reset();
  const std::optional<float> pixels_per_unit = DevicePixelsPerUnit();
  const PzDashWalker walker = WalkerInUnits(pen);
  if (pixels_ != Pixels::kOwnUnits || !pixels_per_unit || !pen.IsDashed()) {
    return PzDsTx::StrokeLines(ends, pen);
  }
  const std::span<const PzFPoint> pairs = ends.first(ends.size() / 2 * 2);
  const PzFRect reach = ToFRect(Reach());
  const PzPen& inked = walker.Pen();
  const PzBrush ink(inked.color);
  const float radius = inked.width / 2;
  bool drawn = true;
  PzPointList outline;
  std::vector<PzFPoint> corners;
  PzFPoint shift;  // From the first line of a run to its last.
  // Round ends of every corner: with coarser ones, a dash filled over lines side by side paints
  // pixels beside its corners that none of their dashes paints alone.
  PzStroker stroker(
      inked,
      [&](const PzPolygon& piece, bool) {
        if (shift == PzFPoint{}) {
          outline.First().assign(piece.begin(), piece.end());
        } else {
          corners.clear();
          for (const PzPolygonVertex& corner : piece) {
            corners.push_back(corner);
            corners.push_back(corner + shift);
          }
          ConvexHull(corners, outline);
        }
        drawn = drawn && Polygon(outline, ink, PzDefaultPen);
      },
      PzStroker::kArcStep, /*whole_dashes=*/true);
  PzPolygon dash;
  const auto stroke = [&](PzFPoint from, PzFPoint to) {
    dash.clear();
    dash.push_back(from);
    dash.push_back(to);
    stroker.Stroke(dash, /*closed=*/false);
  };
  const PzFPoint radii{radius, radius};
  const auto dot = [&](PzFPoint center) {
    drawn = drawn && Ellipse({center, radii}, ink, PzDefaultPen);
  };
  // GDI rounds each dot's box to the pixels, so that dots of lines side by side differ in size, and
  // paints a dot of a few pixels in a shape of its own. Boxes of one size a pixel apart at most,
  // one after another along a row or a column, paint what a rectangle with the dot's own rounded
  // corners paints over all of them: a run is kept for each of the few sizes.
  struct DotRun {
    PzIRect first, last;
  };
  std::array<std::optional<DotRun>, 4> dot_runs;
  std::vector<DotRun>* painted_dots = nullptr;  // Where the runs painted are kept, if anywhere.
  const auto paint_dots = [&](const DotRun& run) {
    const auto [first, last] = run;
    if (painted_dots) painted_dots->push_back(run);
    ForgetPainted();
    if (!SelectTools(ink, PzDefaultPen)) {
      drawn = false;
    } else if (first == last) {
      canvas_.Ellipse(first);
    } else {
      RoundRect(canvas_.Dc(), std::min(first.min.x, last.min.x), std::min(first.min.y, last.min.y),
                std::max(first.max.x, last.max.x), std::max(first.max.y, last.max.y), first.Width(),
                first.Height());
    }
  };
  const auto paint_dot_run = [&](std::optional<DotRun>& run) {
    if (run) paint_dots(*std::exchange(run, std::nullopt));
  };
  const auto paint_dot_runs = [&] { std::ranges::for_each(dot_runs, paint_dot_run); };
  const auto run_dot = [&](const PzIRect& box) {
    const auto same_size = [&](const std::optional<DotRun>& run) {
      return run && run->last.Width() == box.Width() && run->last.Height() == box.Height();
    };
    auto run = std::ranges::find_if(dot_runs, same_size);
    if (run != dot_runs.end()) {
      const PzIPoint moved = box.min - (*run)->last.min;
      const PzIPoint way = (*run)->last.min - (*run)->first.min;  // Along one axis.
      const bool onwards =
          moved == PzIPoint{} || way == PzIPoint{} || way.x * moved.x > 0 || way.y * moved.y > 0;
      if (std::abs(moved.x) + std::abs(moved.y) <= 1 && onwards) {
        (*run)->last = box;
        return;
      }
    } else {
      run = std::ranges::find_if(dot_runs, [](const auto& each) { return !each; });
      if (run == dot_runs.end()) run = dot_runs.begin();
    }
    paint_dot_run(*run);
    *run = DotRun{box, box};
  };

  // Ends within a cell lie within a device pixel of each other.
  const double cells_per_unit = double{*pixels_per_unit} * std::numbers::sqrt2;
  const auto cell = [&](float value) { return FloorToInt(value * cells_per_unit); };
  RecentKeys dashes_drawn(recent_keys_[1]), dots_drawn(recent_keys_[2]);
  const auto stroke_once = [&](PzFPoint from, PzFPoint to) {
    if (!dashes_drawn.Repeats({cell(from.x), cell(from.y), cell(to.x), cell(to.y)})) {
      stroke(from, to);
    }
  };
  // A dash between the same points as one painted before paints the same pixels.
  RecentKeys pieces_drawn(recent_keys_[3]);
  const auto stroke_unless_repeated = [&](PzFPoint from, PzFPoint to) {
    const auto bits = [](float value) { return std::bit_cast<int32_t>(value); };
    if (!pieces_drawn.Repeats({bits(from.x), bits(from.y), bits(to.x), bits(to.y)})) {
      stroke(from, to);
    }
  };
  const auto dot_once = [&](PzFPoint center) {
    const PzIRect box = ToDevice(PzFRect{center, center}.Inflated(radii));
    if (!dots_drawn.Repeats({box.min.x, box.min.y, box.max.x, box.max.y})) dot(center);
  };

  // Translates side by side are taken together where the dip between two round ends, or two dots,
  // stays under half a pixel. A dash is filled over those that share it where the dip between two
  // neighbours stays under a sixteenth of a pixel: so shallow that the fill paints the pixels of
  // each dash alone.
  const auto gap_for_dip = [&](double dip_in_pixels) {
    const double dip = dip_in_pixels / *pixels_per_unit;
    return radius <= dip ? radius : std::sqrt(radius * radius - std::pow(radius - dip, 2)) * 2;
  };
  const double widest_gap = gap_for_dip(0.5);
  const double widest_fill_gap = gap_for_dip(1.0 / 16);
  // The lines walked alone, by the index of their start in `pairs`: in their order, so that those
  // that share pixels come one after another.
  std::vector<size_t> alone;
  std::vector<AlignedLine> aligned;
  for (size_t i = 0; i < pairs.size(); i += 2) {
    const PzFPoint from = pairs[i], to = pairs[i + 1];
    const double length = std::hypot(double{to.x} - from.x, double{to.y} - from.y);
    if (!reach.Contains(from) || !reach.Contains(to) || !walker.DashesLinesOf(length)) {
      drawn = PzDsTx::StrokeLines(pairs.subspan(i, 2), pen) && drawn;
    } else if (from.x == to.x && from.y != to.y) {
      aligned.push_back({true, from.y, to.y, from.x, i});
    } else if (from.y == to.y && from.x != to.x) {
      aligned.push_back({false, from.x, to.x, from.y, i});
    } else {
      alone.push_back(i);
    }
  }
  // Grid lines come in order: sorting thousands of them again costs more than their dots.
  const auto out_of_order = [](const AlignedLine& a, const AlignedLine& b) {
    return !(a.Key() < b.Key());
  };
  if (std::ranges::adjacent_find(aligned, out_of_order) != aligned.end()) {
    std::ranges::sort(aligned, {}, &AlignedLine::Key);
  }
  // The dashes and dots of the lines of a run, line after line, along them: a dot from = to.
  struct Piece {
    bool dot;
    float from, to;
  };
  std::vector<Piece> pieces;
  std::vector<std::pair<size_t, size_t>> line_pieces;  // Of each line of the run.
  std::vector<PzIRect> line_boxes;
  std::vector<size_t> same_dots_end;  // Of each line, past the last after it with the same dots.
  const auto same_piece = [](const Piece& a, const Piece& b) {
    constexpr float kTolerance = 1e-3f;
    return a.dot == b.dot && std::abs(a.from - b.from) <= kTolerance &&
           std::abs(a.to - b.to) <= kTolerance;
  };
  for (size_t first = 0; first < aligned.size();) {
    const AlignedLine& line = aligned[first];
    size_t last = first;
    while (last + 1 < aligned.size() && aligned[last + 1].vertical == line.vertical &&
           aligned[last + 1].from == line.from &&
           (aligned[last + 1].to > line.from) == (line.to > line.from) &&
           aligned[last + 1].across - aligned[last].across <= widest_gap) {
      ++last;
    }
    if (last == first) {
      alone.push_back(line.index);
      first = last + 1;
      continue;
    }
    // Lines from the same start have the same dashes as far as the shorter reaches, but for its
    // last, which its end cuts.
    pieces.clear();
    line_pieces.clear();
    for (size_t i = first; i <= last; ++i) {
      const AlignedLine& each = aligned[i];
      if (i > first && each.to == aligned[i - 1].to) {
        line_pieces.push_back(line_pieces.back());
        continue;
      }
      const size_t start = pieces.size();
      const auto along = [&](PzFPoint point) { return each.vertical ? point.y : point.x; };
      walker.WalkStraightLine(
          each.At(each.from, each.across), each.At(each.to, each.across),
          [&](PzFPoint from, PzFPoint to) {
            pieces.push_back({false, along(from), along(to)});
          },
          [&](PzFPoint center) {
            pieces.push_back({true, along(center), along(center)});
          });
      line_pieces.emplace_back(start, pieces.size());
    }
    const auto count = [&](size_t i) { return line_pieces[i].second - line_pieces[i].first; };
    // The device pixels that the dots of each line span across it, which GDI takes one
    // coordinate at a time.
    line_boxes.clear();
    for (size_t i = first; i <= last; ++i) {
      const PzFPoint start = aligned[i].At(aligned[i].from, aligned[i].across);
      line_boxes.push_back(ToDevice(PzFRect{start, start}.Inflated(radii)));
    }
    // Lines of the same pieces whose dots span the same pixels across paint each dot in the same
    // box: where thousands lie on a few rows, only the first of each such group runs its dots.
    same_dots_end.resize(line_pieces.size());
    for (size_t i = line_pieces.size(); i-- > 0;) {
      const bool same_as_next = i + 1 < line_pieces.size() &&
                                line_pieces[i + 1] == line_pieces[i] &&
                                line_boxes[i + 1] == line_boxes[i];
      same_dots_end[i] = same_as_next ? same_dots_end[i + 1] : i + 1;
    }
    const auto dot_box = [&](const PzIRect& along, size_t i) {
      const PzIRect& across = line_boxes[i];
      return line.vertical ? PzIRect{{across.min.x, along.min.y}, {across.max.x, along.max.y}}
                           : PzIRect{{along.min.x, across.min.y}, {along.max.x, across.max.y}};
    };
    size_t longest = 0;
    for (size_t i = 1; i < line_pieces.size(); ++i) {
      if (count(i) > count(longest)) longest = i;
    }
    const auto draw = [&](const Piece& piece, size_t from_line, size_t to_line) {
      const AlignedLine& start = aligned[first + from_line];
      const PzFPoint from = start.At(piece.from, start.across);
      const PzFPoint to = start.At(piece.to, start.across);
      if (from_line == to_line) {
        piece.dot ? dot_once(from) : stroke_unless_repeated(from, to);
        return;
      }
      shift = start.At(0, aligned[first + to_line].across - start.across);
      stroke(from, to);
      shift = {};
    };
    // The dash of a line that ends within it, or before it, is left to the fill over those that
    // share it on both sides, which covers its pixels; where they lie too far apart, it is drawn.
    const auto cut_from = [](const Piece& piece, const Piece& whole) {
      constexpr float kTolerance = 1e-3f;
      return std::abs(piece.from - whole.from) <= kTolerance &&
             piece.to >= std::min(whole.from, whole.to) - kTolerance &&
             piece.to <= std::max(whole.from, whole.to) + kTolerance;
    };
    std::vector<size_t> cut;  // Of the lines since the last that shares the dash.
    // Where all lines have the same pieces, the dots of one piece of all of them paint what those
    // of another piece of the same size along the lines paint, moved along: the runs of the first
    // of each size are kept and painted again for the others.
    // Their dashes, too, are filled over the same lines each time: those between two that lie too
    // far apart for one fill.
    const bool same_pieces = line_pieces.front() == line_pieces.back();
    struct DotColumn {
      int32_t at, size;  // Along the lines, in device pixels.
      std::vector<DotRun> painted;
    };
    std::vector<DotColumn> dot_columns;
    std::vector<std::pair<size_t, size_t>> fills;  // The first and last line of each.
    for (size_t i = 0; same_pieces && i < line_pieces.size(); ++i) {
      if (fills.empty() || aligned[first + i].across - aligned[first + fills.back().second].across >
                               widest_fill_gap) {
        fills.emplace_back(i, i);
      } else {
        fills.back().second = i;
      }
    }
    for (size_t k = 0; k < count(longest); ++k) {
      const Piece& shared = pieces[line_pieces[longest].first + k];
      if (same_pieces && !shared.dot) {
        for (const auto& [from_line, to_line] : fills) draw(shared, from_line, to_line);
        continue;
      }
      const PzFPoint shared_at = line.At(shared.from, line.across);
      const PzIRect along = ToDevice(PzFRect{shared_at, shared_at}.Inflated(radii));
      if (same_pieces) {
        const int32_t at = line.vertical ? along.min.y : along.min.x;
        const int32_t size = line.vertical ? along.Height() : along.Width();
        const auto column = std::ranges::find(dot_columns, size, &DotColumn::size);
        if (column != dot_columns.end()) {
          const PzIPoint moved =
              line.vertical ? PzIPoint{0, at - column->at} : PzIPoint{at - column->at, 0};
          for (const auto& [from, to] : column->painted) {
            paint_dots({{from.min + moved, from.max + moved}, {to.min + moved, to.max + moved}});
          }
          continue;
        }
        dot_columns.push_back({at, size, {}});
        painted_dots = &dot_columns.back().painted;
      }
      const auto draw_cut = [&] {
        for (const size_t i : cut) draw(pieces[line_pieces[i].first + k], i, i);
        cut.clear();
      };
      std::optional<size_t> segment, last_sharing;
      for (size_t i = 0; i < line_pieces.size(); ++i) {
        if (count(i) <= k) {
          i = same_dots_end[i] - 1;
          continue;
        }
        const Piece& piece = pieces[line_pieces[i].first + k];
        if (piece.dot) {
          // A centre a hair's breadth off the shared one may round to another box.
          const AlignedLine& each = aligned[first + i];
          const PzFPoint at = each.At(piece.from, each.across);
          run_dot(piece.from == shared.from ? dot_box(along, i)
                                            : ToDevice(PzFRect{at, at}.Inflated(radii)));
          i = same_dots_end[i] - 1;
          continue;
        }
        if (!same_piece(piece, shared)) {
          if (cut_from(piece, shared)) {
            cut.push_back(i);
          } else {
            draw(piece, i, i);
          }
          continue;
        }
        if (segment &&
            aligned[first + i].across - aligned[first + *last_sharing].across > widest_fill_gap) {
          draw(shared, *segment, *last_sharing);
          segment.reset();
        }
        if (segment) {
          cut.clear();
        } else {
          draw_cut();
          segment = i;
        }
        last_sharing = i;
      }
      if (segment) draw(shared, *segment, *last_sharing);
      draw_cut();
      paint_dot_runs();
      painted_dots = nullptr;
    }
    first = last + 1;
  }
  std::ranges::sort(alone);
  for (const size_t i : alone)
    walker.WalkStraightLine(pairs[i], pairs[i + 1], stroke_once, dot_once);
  return drawn;
}

void PzDsGdi2::DrawParts(const Figure& figure, bool closed) {
  if (closed && figure.counts.size() > 1) {
    PolyPolygon(canvas_.Dc(), figure.points.data(), figure.counts.data(),
                static_cast<int>(figure.counts.size()));
    return;
  }
  const POINT* part = figure.points.data();
  for (const INT count : figure.counts) {
    (closed ? ::Polygon : ::Polyline)(canvas_.Dc(), part, count);
    part += count;
  }
}

// GDI pays the pen's width for every line, and the fill does not show.
bool PzDsGdi2::DrawOutlineAlone(Figure& figure, const PzPen& pen, bool closed) {
  if (const Figure* const in_pixels = InPenPixels(figure)) {
    SimplifyOutline(figure, *in_pixels, closed);
  }
  if (!SelectTools(PzDefaultBrush, pen)) return false;
  // A ring of two corners goes there and back along one line.
  const bool one_line = figure.counts.size() == 1 && figure.counts.front() == 2;
  DrawParts(figure, closed && !one_line);
  return true;
}

bool PzDsGdi2::DrawInOwnUnits(Figure& figure, const PzBrush& brush, const PzPen& pen, bool closed) {
  if (IsWideRoundPen(pen)) KeepTurnsOfRuns(figure);
  if (!(closed ? SelectTools(brush, pen) : SelectPen(pen))) return false;
  if (closed && CanFillInStrips(figure, brush)) {
    if (const auto strips = SplitIntoStrips(figure))
      return FillInStrips(figure, *strips, brush, pen);
  }
  if (!(closed && brush.IsVisible())) ThinOutline(figure, pen);
  DrawParts(figure, closed);
  return true;
}

// The fill is cut into pieces in the device's pixels, where GDI puts the corners of the whole
// figure, and filled there. Only a solid outline of one pixel is thinned, in pixels; GDI makes
// other pens from the context's units, and draws them whole there.
bool PzDsGdi2::DrawMapped(Figure& in_pixels, const PzBrush& brush, const PzPen& pen, bool closed,
                          const Figure* fill) {
  const bool filled = closed && brush.IsVisible();
  if (filled) {
    if (!fill) fill = &in_pixels;
    if (!SelectTools(brush, PzDefaultPen)) return false;
    // The context's own units are its pixels.
    std::optional<PzGdiCanvas::DevicePixels> device;
    if (pixels_ == Pixels::kMapped && !device.emplace(canvas_)) return Checked(false);
    std::optional<std::vector<PzFillRings>> strips;
    if (CanFillInStrips(*fill, brush)) strips = SplitIntoStrips(*fill);
    if (strips) {
      if (!PaintCoversAtOnce(*strips, brush)) FillPieces(*strips);
    } else if (!fill->counts.empty()) {
      DrawParts(*fill, closed);
    }
  }
  if (!pen.IsVisible()) return true;
  // The pen meets the background that the brush left, as it does in one polygon with both; an
  // outline alone leaves no brush of an earlier figure to fill it.
  if (filled ? !SelectTools(brush, pen) || !SelectBrush(PzDefaultBrush)
             : !SelectTools(PzDefaultBrush, pen)) {
    return false;
  }
  const bool thin =
      pen.IsSolid() && DeviceWidth(PenWidth(double{pen.width} * target_resolution_.x)) <= 1;
  if (!thin || pixels_ == Pixels::kOwnUnits) {
    if (pixels_ == Pixels::kOwnUnits) ThinOutline(figure_, pen);
    DrawParts(figure_, closed);
    return true;
  }
  const PzGdiCanvas::DevicePixels device(canvas_);
  if (!device) return Checked(false);
  // In pixels the pen is as wide as the context made it: one pixel, where it shrinks a wider one.
  if (!SelectPen(pen, /*widest=*/1)) return false;
  ThinOutline(in_pixels, pen);
  DrawParts(in_pixels, closed);
  return true;
}

bool PzDsGdi2::IsRaster() const {
  const HDC dc = canvas_.Dc();
  if (!dc) return false;
  const DWORD kind = GetObjectType(dc);
  // A metafile's device context answers for the device it refers to, so its kind decides first.
  return kind == OBJ_MEMDC || (kind == OBJ_DC && GetDeviceCaps(dc, TECHNOLOGY) == DT_RASDISPLAY);
}

namespace {

// The pixels that the device context's map makes of a step of one unit along x and one along y:
// `a` and `c` across and down for the first, `b` and `d` for the second.
struct UnitSteps {
  double a, b, c, d;

  // The least and the most that the map stretches a length in any direction: the singular values
  // of [a b; c d]. Nothing where the map cannot be read.
  std::optional<std::pair<double, double>> Stretches() const {
    const double sum = a * a + b * b + c * c + d * d;
    const double determinant = a * d - b * c;
    const double most =
        std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * determinant * determinant))) / 2);
    if (!(most > 0) || !std::isfinite(most)) return std::nullopt;
    return std::pair(std::abs(determinant) / most, most);
  }
  // The directions, in pixels, across a row and across a column of units.
  std::array<PzFPoint, 2> Across() const {
    const auto normal = [](double x, double y) {
      const double length = std::hypot(x, y);
      return PzFPoint{static_cast<float>(-y / length), static_cast<float>(x / length)};
    };
    return {normal(a, c), normal(b, d)};
  }
};

std::optional<UnitSteps> ReadUnitSteps(HDC dc) {
  // Measured on a square large enough for its rounding not to show.
  constexpr int kProbe = 4096;
  POINT probe[] = {{0, 0}, {kProbe, 0}, {0, kProbe}};
  if (!LPtoDP(dc, probe, static_cast<int>(std::size(probe)))) return std::nullopt;
  return UnitSteps{static_cast<double>(probe[1].x - probe[0].x) / kProbe,
                   static_cast<double>(probe[2].x - probe[0].x) / kProbe,
                   static_cast<double>(probe[1].y - probe[0].y) / kProbe,
                   static_cast<double>(probe[2].y - probe[0].y) / kProbe};
}

}  // namespace

// Where the map only moves the units by whole pixels, mirrored or not, as the identity in the
// advanced graphics mode and a mirrored layout do: how. Nothing where the corners that the device
// map reaches would move out of the range of pixels; GDI maps those itself.
std::optional<PzDsGdi2::WholeMove> PzDsGdi2::ReadShift(HDC dc) {
  XFORM transform;
  if (GetMapMode(dc) != MM_TEXT || !GetWorldTransform(dc, &transform)) return std::nullopt;
  const auto whole = [](FLOAT value) { return std::trunc(value) == value; };
  const auto unit = [](FLOAT value) { return value == 1 || value == -1; };
  if (!unit(transform.eM11) || transform.eM12 != 0 || transform.eM21 != 0 ||
      !unit(transform.eM22) || !whole(transform.eDx) || !whole(transform.eDy)) {
    return std::nullopt;
  }
  // The last, far from the others, checks the move against GDI's own.
  POINT probe[] = {{0, 0}, {1, 1}, {-40'961, 70'919}};
  if (!LPtoDP(dc, probe, static_cast<int>(std::size(probe)))) return std::nullopt;
  const WholeMove move{{probe[1].x - probe[0].x, probe[1].y - probe[0].y}, probe[0]};
  if (std::abs(move.sign.x) != 1 || std::abs(move.sign.y) != 1) return std::nullopt;
  const auto within = [](LONG shift) {
    return std::abs(int64_t{shift}) <= int64_t{INT32_MAX} - kMaxCoordinate;
  };
  if (!within(move.shift.x) || !within(move.shift.y)) return std::nullopt;
  const POINT far = move({-40'961, 70'919});
  if (far.x != probe[2].x || far.y != probe[2].y) return std::nullopt;
  return move;
}

namespace {

// Far below a pixel, and far above what the factors' rounding to FLOAT moves a point within reach:
// GDI may round a point nearer half a pixel than this either way.
constexpr double kNearHalf = 1.0 / 1024;

}  // namespace

bool PzDsGdi2::AffineMap::operator()(std::span<POINT> points) const {
  const auto rounded = [](double value, LONG& whole) {
    const double below = std::floor(value + 0.5);
    const double from_half = value + 0.5 - below;
    if (from_half < kNearHalf || 1 - from_half < kNearHalf || !(std::abs(below) < INT32_MAX)) {
      return false;
    }
    whole = static_cast<LONG>(below);
    return true;
  };
  const auto map = [&](POINT point, POINT& pixel) {
    return rounded(point.x * m11 + point.y * m21 + dx, pixel.x) &&
           rounded(point.x * m12 + point.y * m22 + dy, pixel.y);
  };
  POINT pixel;
  if (!std::ranges::all_of(points, [&](POINT point) { return map(point, pixel); })) return false;
  for (POINT& point : points) map(point, point);
  return true;
}

// Two units apart land a factor apart, each rounded by at most half a pixel and what GDI may round
// near it.
bool PzDsGdi2::AffineMap::KeepsUnitsApart() const {
  constexpr double kLeast = 1 + 2 * kNearHalf;
  return m12 == 0 && m21 == 0 && std::abs(m11) > kLeast && std::abs(m22) > kLeast;
}

std::optional<PzDsGdi2::AffineMap> PzDsGdi2::ReadAffine(HDC dc) {
  XFORM world;
  POINT viewport, window;
  if (GetMapMode(dc) != MM_TEXT || GetLayout(dc) != 0 || !GetWorldTransform(dc, &world) ||
      !GetViewportOrgEx(dc, &viewport) || !GetWindowOrgEx(dc, &window)) {
    return std::nullopt;
  }
  // GDI keeps the offset of the origins, and its sum with the transform's, as FLOATs: far out,
  // those move a point by a good part of a pixel.
  const auto offset = [](FLOAT transform, LONG origins) {
    return double{static_cast<FLOAT>(transform + static_cast<FLOAT>(origins))};
  };
  const AffineMap map{world.eM11,
                      world.eM12,
                      world.eM21,
                      world.eM22,
                      offset(world.eDx, viewport.x - window.x),
                      offset(world.eDy, viewport.y - window.y)};
  // Checked against GDI's own on points over all that the surface reaches.
  std::vector<POINT> probe;
  for (int i = -8; i <= 8; ++i) {
    for (int j = -8; j <= 8; ++j) {
      probe.push_back({i * (kMaxCoordinate / 8), j * (kMaxCoordinate / 8) + i});
      probe.push_back({i * 37 + j, j * 53});
    }
  }
  std::vector<POINT> by_gdi = probe;
  if (!LPtoDP(dc, by_gdi.data(), static_cast<int>(by_gdi.size()))) return std::nullopt;
  for (size_t i = 0; i < probe.size(); ++i) {
    POINT mapped = probe[i];
    if (!map(std::span(&mapped, 1))) continue;  // GDI may round it either way.
    if (mapped.x != by_gdi[i].x || mapped.y != by_gdi[i].y) return std::nullopt;
  }
  return map;
}

bool PzDsGdi2::ToPixels(std::span<POINT> points) const {
  if (shift_) {
    for (POINT& point : points) point = (*shift_)(point);
    return true;
  }
  if (affine_ && (*affine_)(points)) return true;
  return LPtoDP(canvas_.Dc(), points.data(), static_cast<int>(points.size()));
}

std::optional<float> PzDsGdi2::ReadPixelsPerUnit() const {
  const HDC dc = canvas_.Dc();
  // Under a raster operation other than copy, a figure drawn twice paints otherwise than once.
  if (!dc || IsMetafile() || draw_mode_ != RasterMode::kCopy) return std::nullopt;
  const DWORD kind = GetObjectType(dc);
  const int technology = GetDeviceCaps(dc, TECHNOLOGY);
  const bool has_pixels =
      kind == OBJ_MEMDC ||
      (kind == OBJ_DC && (technology == DT_RASDISPLAY || technology == DT_RASPRINTER));
  if (!has_pixels) return std::nullopt;
  const auto steps = ReadUnitSteps(dc);
  const auto stretches = steps ? steps->Stretches() : std::nullopt;
  if (!stretches) return std::nullopt;
  return static_cast<float>(stretches->second);
}

// The clip's box in pixels taken back to the context's units, where its corners may turn, and
// widened by the unit that flooring a corner moves it.
std::optional<PzFRect> PzDsGdi2::ShownBox() {
  const std::optional<RECT> clip = ClipBoxInPixels();
  if (!clip) return std::nullopt;
  POINT corners[] = {{clip->left, clip->top},
                     {clip->right, clip->top},
                     {clip->left, clip->bottom},
                     {clip->right, clip->bottom}};
  if (pixels_ == Pixels::kMapped && !DPtoLP(canvas_.Dc(), corners, std::size(corners))) {
    return std::nullopt;
  }
  const auto [left, right] = std::ranges::minmax(corners, {}, &POINT::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &POINT::y);
  const PzIPoint origin = GetDeviceMap().origin;
  constexpr float kMargin = 2;
  return PzFRect{{static_cast<float>(left.x) - origin.x - kMargin,
                  static_cast<float>(top.y) - origin.y - kMargin},
                 {static_cast<float>(right.x) - origin.x + kMargin,
                  static_cast<float>(bottom.y) - origin.y + kMargin}};
}

PzDsGdi2::Pixels PzDsGdi2::ReadPixels() const {
  const HDC dc = canvas_.Dc();
  if (draw_mode_ != RasterMode::kCopy || !IsRaster()) return Pixels::kWhole;
  if (GetGraphicsMode(dc) == GM_COMPATIBLE && GetMapMode(dc) == MM_TEXT && GetLayout(dc) == 0) {
    return Pixels::kOwnUnits;
  }
  return Pixels::kMapped;
}

// Strips cannot show a seam in the device's pixels.
bool PzDsGdi2::CanFillInStrips(const Figure& figure, const PzBrush& brush) const {
  if (!brush.IsVisible() || figure.points.size() <= kMostCornersInOneFill) return false;
  return !IsSmallAndDense(figure.points) && GetPolyFillMode(canvas_.Dc()) == WINDING;
}

// Where many corners share a column, as a line of thousands of points does across a few hundred
// pixels, GDI paints each of their segments whole: a pixel may be painted dozens of times.
void PzDsGdi2::ThinOutline(Figure& figure, const PzPen& pen) {
  const bool has_runs = figure.points.size() > 2 * figure.counts.size();
  const LONG width = PenWidth(double{pen.width} * target_resolution_.x);
  if (!has_runs || !pen.IsSolid() || DeviceWidth(width) > 1) return;
  thinned_.points.clear();
  thinned_.counts.clear();
  const POINT* part = figure.points.data();
  for (const INT count : figure.counts) {
    const size_t first = thinned_.points.size();
    AddThinned({part, static_cast<size_t>(count)}, thinned_.points);
    part += count;
    thinned_.counts.push_back(static_cast<INT>(thinned_.points.size() - first));
  }
  if (thinned_.points.size() == figure.points.size()) return;
  figure.points.swap(thinned_.points);
  figure.counts.swap(thinned_.counts);
}

std::optional<std::vector<PzFillRings>> PzDsGdi2::SplitIntoStrips(const Figure& figure) {
  PzFillRings rings;
  rings.points.reserve(figure.points.size());
  for (const POINT point : figure.points) rings.points.push_back({point.x, point.y});
  rings.counts.assign(figure.counts.begin(), figure.counts.end());
  return splitter_.Split(rings, kEdgesPerStrip);
}

void PzDsGdi2::FillPieces(const std::vector<PzFillRings>& pieces) {
  std::vector<POINT> corners;
  for (const PzFillRings& piece : pieces) {
    // GDI fills a rectangle as a polygon of its corners, only faster.
    if (piece.rectangles_apart) {
      const PzIPoint* ring = piece.points.data();
      for (const int count : piece.counts) {
        const auto [left, right] = std::minmax({ring[0].x, ring[1].x, ring[2].x});
        const auto [top, bottom] = std::minmax({ring[0].y, ring[1].y, ring[2].y});
        PatBlt(canvas_.Dc(), left, top, right - left, bottom - top, PATCOPY);
        ring += count;
      }
      continue;
    }
    corners.clear();
    for (const auto [x, y] : piece.points) corners.push_back({x, y});
    PolyPolygon(canvas_.Dc(), corners.data(), piece.counts.data(),
                static_cast<int>(piece.counts.size()));
  }
}

namespace {

// A memory device context's bitmap of 24 or 32 bits a pixel, of 8 for each colour, which an image
// of 32 bits a pixel holds unchanged.
bool HoldsEightBitsAColour(HDC dc) {
  if (GetObjectType(dc) != OBJ_MEMDC) return false;
  DIBSECTION section{};
  const int size = GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof section, &section);
  const auto bits = section.dsBm.bmBitsPixel;
  if (size == sizeof(BITMAP)) return bits == 24 || bits == 32;
  if (size != sizeof section) return false;
  const DWORD compression = section.dsBmih.biCompression;
  const DWORD* const masks = section.dsBitfields;
  return (compression == BI_RGB && (bits == 24 || bits == 32)) ||
         (compression == BI_BITFIELDS && bits == 32 && masks[0] == 0xFF0000 && masks[1] == 0xFF00 &&
          masks[2] == 0xFF);
}

// GDI takes about as long for a call as for copying this many pixels there and back.
constexpr int64_t kPixelsLikeACall = 64;
// At most, of 4 bytes each.
constexpr int64_t kMostPixelsAtOnce = int64_t{1} << 22;
// A rectangle whose first pixel the clip shows is looked for among about so many.
constexpr int64_t kMostRectanglesTried = 64;

}  // namespace

bool PzDsGdi2::CoverImage::Hold(HDC like, PzIPoint least) {
  if (size.x >= least.x && size.y >= least.y) return true;
  const PzIPoint grown{std::max(size.x, least.x), std::max(size.y, least.y)};
  Release();
  const BITMAPINFO description{{sizeof(BITMAPINFOHEADER), grown.x, -grown.y, 1, 32, BI_RGB}};
  void* bits = nullptr;
  dc.Reset(CreateCompatibleDC(like));
  bitmap.Reset(CreateDIBSection(like, &description, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!dc || !bitmap || !SelectObject(dc.Get(), bitmap.Get())) {
    Release();
    return false;
  }
  pixels = static_cast<uint32_t*>(bits);
  size = grown;
  return true;
}

bool PzDsGdi2::PaintCoversAtOnce(const std::vector<PzFillRings>& covers, const PzBrush& brush) {
  const HDC dc = canvas_.Dc();
  if (brush.style != BrushStyle::kSolid || !HoldsEightBitsAColour(dc) ||
      !std::ranges::all_of(covers, &PzFillRings::rectangles_apart)) {
    return false;
  }
  RECT area{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}, clip;
  int64_t rectangles = 0;
  for (const PzFillRings& cover : covers) {
    rectangles += static_cast<int64_t>(cover.counts.size());
    for (const auto [x, y] : cover.points) {
      area = {std::min(area.left, LONG{x}), std::min(area.top, LONG{y}),
              std::max(area.right, LONG{x}), std::max(area.bottom, LONG{y})};
    }
  }
  // Nothing outside the clip's box can change.
  if (GetClipBox(dc, &clip) == ERROR || !IntersectRect(&area, &area, &clip)) return false;
  const int64_t width = area.right - area.left, height = area.bottom - area.top;
  if (width * height > std::min(kMostPixelsAtOnce, rectangles * kPixelsLikeACall)) return false;

  // Each rectangle, within the area.
  const auto for_each_rectangle = [&](auto visit) {
    for (const PzFillRings& cover : covers) {
      for (size_t first = 0; first + 4 <= cover.points.size(); first += 4) {
        const PzIPoint a = cover.points[first], b = cover.points[first + 2];
        RECT rectangle{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                       std::max(a.y, b.y)};
        if (IntersectRect(&rectangle, &rectangle, &area) && !visit(rectangle)) return;
      }
    }
  };
  // The colour comes from GDI, which paints a rectangle whose first pixel the clip shows: one of
  // a few spread over them all.
  std::optional<POINT> sample;
  const int64_t spread = std::max<int64_t>(rectangles / kMostRectanglesTried, 1);
  int64_t seen = 0;
  for_each_rectangle([&](const RECT& rectangle) {
    if (seen++ % spread == 0 && PtVisible(dc, rectangle.left, rectangle.top)) {
      PatBlt(dc, rectangle.left, rectangle.top, rectangle.right - rectangle.left,
             rectangle.bottom - rectangle.top, PATCOPY);
      sample = POINT{rectangle.left, rectangle.top};
    }
    return !sample;
  });
  if (!sample) return false;

  CoverImage& image = cover_image_;
  if (!image.Hold(dc, {static_cast<int32_t>(width), static_cast<int32_t>(height)}) ||
      !BitBlt(image.dc.Get(), 0, 0, static_cast<int>(width), static_cast<int>(height), dc,
              area.left, area.top, SRCCOPY)) {
    return false;
  }
  GdiFlush();
  const auto row = [&](LONG y) {
    return image.pixels + static_cast<size_t>(y - area.top) * static_cast<size_t>(image.size.x) -
           area.left;
  };
  const uint32_t color = row(sample->y)[sample->x];
  for_each_rectangle([&](const RECT& rectangle) {
    for (LONG y = rectangle.top; y < rectangle.bottom; ++y) {
      std::fill(row(y) + rectangle.left, row(y) + rectangle.right, color);
    }
    return true;
  });
  return BitBlt(dc, area.left, area.top, static_cast<int>(width), static_cast<int>(height),
                image.dc.Get(), 0, 0, SRCCOPY);
}

// The rings are painted row by row into an image of the area they reach, the last first, each
// on the pixels that no later ring took: a pixel takes the colour of the last outline that GDI
// paints over it, but for the rounding of the outlines' edges.
bool PzDsGdi2::PaintRingsAtOnce(std::span<const PzEllipse> rings,
                                std::span<const PzPen* const> pens) {
  const HDC dc = canvas_.Dc();
  if (rings.empty() || !HoldsEightBitsAColour(dc)) return false;
  ForgetPainted();
  std::vector<RingInPixels>& found = rings_in_pixels_;
  found.clear();
  double top = INFINITY, bottom = -INFINITY, left = INFINITY, right = -INFINITY;
  for (size_t i = 0; i < rings.size(); ++i) {
    const PzIRect box =
        ToDevice(PzFRect{rings[i].center, rings[i].center}.Inflated(rings[i].radii));
    POINT corners[2] = {{box.min.x, box.min.y}, {box.max.x, box.max.y}};
    if (!LPtoDP(dc, corners, 2)) return false;
    const auto [x0, x1] = std::minmax(corners[0].x, corners[1].x);
    const auto [y0, y1] = std::minmax(corners[0].y, corners[1].y);
    const double width = SpanInPixels(*pens[i]).least;
    const RingInPixels::Pair outer{(x1 - x0) / 2.0, (y1 - y0) / 2.0};
    const COLORREF color = ToColorRef(pens[i]->color);
    found.push_back(
        {{(x0 + x1) / 2.0, (y0 + y1) / 2.0},
         outer,
         {outer.x - width, outer.y - width},
         uint32_t{GetRValue(color)} << 16 | uint32_t{GetGValue(color)} << 8 | GetBValue(color)});
    left = std::min<double>(left, x0);
    right = std::max<double>(right, x1);
    top = std::min<double>(top, y0);
    bottom = std::max<double>(bottom, y1);
  }
  // Pixels are read and put back in the device's own, whatever the map.
  const PzGdiCanvas::DevicePixels device(canvas_);
  if (!device) return false;
  RECT clip;
  RECT area{static_cast<LONG>(std::floor(left)), static_cast<LONG>(std::floor(top)),
            static_cast<LONG>(std::ceil(right)), static_cast<LONG>(std::ceil(bottom))};
  if (GetClipBox(dc, &clip) == ERROR) return false;
  if (!IntersectRect(&area, &area, &clip)) return true;
  const int64_t width = area.right - area.left, height = area.bottom - area.top;
  if (width * height > kMostPixelsAtOnce) return false;
  CoverImage& image = cover_image_;
  if (!image.Hold(dc, {static_cast<int32_t>(width), static_cast<int32_t>(height)}) ||
      !BitBlt(image.dc.Get(), 0, 0, static_cast<int>(width), static_cast<int>(height), dc,
              area.left, area.top, SRCCOPY)) {
    return false;
  }
  GdiFlush();
  // Of each row, the first pixel from each on that no ring took yet, at most the row's end.
  std::vector<int32_t>& free = free_pixels_;
  const auto find = [&](int32_t x) {
    int32_t root = x;
    while (free[root] != root) root = free[root];
    while (free[x] != root) x = std::exchange(free[x], root);
    return root;
  };
  for (LONG y = area.top; y < area.bottom; ++y) {
    uint32_t* const row = image.pixels + static_cast<size_t>(y - area.top) * image.size.x;
    free.resize(static_cast<size_t>(width) + 1);
    std::iota(free.begin(), free.end(), 0);
    // Pixels from `from` to before `to`, in the device's columns.
    const auto paint = [&](double from, double to, uint32_t color) {
      const auto first = static_cast<int32_t>(std::clamp<double>(from - area.left, 0, width));
      const auto end = static_cast<int32_t>(std::clamp<double>(to - area.left, 0, width));
      for (int32_t x = find(first); x < end; x = find(x + 1)) {
        row[x] = color;
        free[x] = x + 1;
      }
    };
    const double dy = y + 0.5;
    for (size_t i = found.size(); i-- > 0;) {
      const RingInPixels& ring = found[i];
      const double across = (dy - ring.center.y) / ring.outer.y;
      if (!(ring.outer.x > 0 && std::fabs(across) < 1)) continue;
      // A pixel is the ring's where its centre lies within the outer ellipse and outside the inner.
      const double outer = ring.outer.x * std::sqrt(1 - across * across);
      const double in = (dy - ring.center.y) / ring.inner.y;
      const bool holed = ring.inner.x > 0 && ring.inner.y > 0 && std::fabs(in) < 1;
      const double inner = holed ? ring.inner.x * std::sqrt(1 - in * in) : 0;
      const double x = ring.center.x - 0.5;
      if (!holed) {
        paint(std::floor(x - outer) + 1, std::ceil(x + outer), ring.color);
        continue;
      }
      paint(std::floor(x - outer) + 1, std::floor(x - inner) + 1, ring.color);
      paint(std::ceil(x + inner), std::ceil(x + outer), ring.color);
    }
  }
  return BitBlt(dc, area.left, area.top, static_cast<int>(width), static_cast<int>(height),
                image.dc.Get(), 0, 0, SRCCOPY);
}

// Fills strip by strip, and then draws the outline of the figure over them, as a polygon with both
// does.
bool PzDsGdi2::FillInStrips(Figure& figure, const std::vector<PzFillRings>& strips,
                            const PzBrush& brush, const PzPen& pen) {
  if (!SelectTools(brush, PzDefaultPen)) return false;
  FillPieces(strips);
  if (!pen.IsVisible()) return true;
  // The pen meets the background that the brush left, as it does in one polygon with both.
  if (!SelectTools(brush, pen) || !SelectBrush(PzDefaultBrush)) return false;
  ThinOutline(figure, pen);
  DrawParts(figure, /*closed=*/true);
  return true;
}

bool PzDsGdi2::TextOut(std::string_view text, PzFPoint point, PzTextAlign align, float) {
  if (!DrawHeld()) return false;
  ForgetPainted();
  if (canvas_.Dc() && font_.GetFaceName()) {
    canvas_.Text(text, ToDevice(point), align, ToColorRef(font_.color));
  }
  return true;
}

bool PzDsGdi2::DrawPicture(const PzPict& picture, PicturePlacement placement, const PzIRect& rect) {
  HandOnHeld();
  ForgetPainted();
  if (canvas_.Dc() && !(IsMetafile() && picture.GetKind() == PictureKind::kMetafile)) {
    IgnoreError(
        PzDrawPicture(canvas_.Dc(), resolution_, picture, placement, ToDevice(ToFRect(rect))));
  }
  return true;
}

bool PzDsGdi2::SetDrawMode(RasterMode mode) {
  if (!DrawHeld()) return false;
  ForgetPainted();
  constexpr int kOperations[] = {R2_COPYPEN, R2_NOT, R2_NOTXORPEN};
  if (!canvas_.Dc()) return true;
  SetROP2(canvas_.Dc(), kOperations[CodeOf(mode)]);
  draw_mode_ = mode;
  pixels_ = ReadPixels();
  pixels_per_unit_ = ReadPixelsPerUnit();
  stretch_ = {1, 1};
  shift_.reset();
  affine_.reset();
  across_units_ = {PzFPoint{0, 1}, PzFPoint{1, 0}};
  simplifies_outlines_ = true;
  upright_ = true;
  keeps_units_apart_ = true;
  if (pixels_ == Pixels::kMapped) {
    const auto steps = ReadUnitSteps(canvas_.Dc());
    const auto stretches = steps ? steps->Stretches() : std::nullopt;
    if (stretches) {
      stretch_ = {stretches->first, stretches->second};
      across_units_ = steps->Across();
      upright_ = steps->b == 0 && steps->c == 0;
      // There a wide pen's outline moves by a pixel more than the corners of its line do.
      simplifies_outlines_ = !(GetLayout(canvas_.Dc()) & LAYOUT_RTL) || upright_;
      shift_ = ReadShift(canvas_.Dc());
      if (!shift_) affine_ = ReadAffine(canvas_.Dc());
      keeps_units_apart_ = shift_ || (affine_ && affine_->KeepsUnitsApart());
    } else {
      pixels_ = Pixels::kWhole;
    }
  }
  return true;
}

bool PzDsGdi2::DrawFocusRect(const PzIRect& rect) {
  if (!DrawHeld()) return false;
  ForgetPainted();
  const auto [min, max] = rect.Moved(GetOrigin());
  const RECT frame{min.x, min.y, max.x, max.y};
  if (canvas_.Dc()) ::DrawFocusRect(canvas_.Dc(), &frame);
  return true;
}

}  // namespace pz
