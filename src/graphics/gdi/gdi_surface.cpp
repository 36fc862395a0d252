#include "graphics/gdi/gdi_surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "foundation/geometry/angles.h"
#include "foundation/geometry/fill_strips.h"
#include "foundation/geometry/point_list.h"
#include "graphics/gdi/font_description.h"
#include "graphics/gdi/gdi_resources.h"
#include "graphics/gdi/picture_drawing.h"
#include "graphics/style/enum_code.h"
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

// Whether GDI fills the figure whole faster than its rectangles.
bool IsSmallAndDense(std::span<const POINT> corners) {
  const auto count = static_cast<int64_t>(corners.size());
  if (count * count > kMostWorkInOneDenseFill) return false;
  const auto [left, right] = std::ranges::minmax(corners, {}, &POINT::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &POINT::y);
  return int64_t{right.x} - left.x < count &&
         (int64_t{bottom.y} - top.y + 1) * count * count <= kMostWorkInOneDenseFill;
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
  if (GetHDC()) {
    WriteDebugText("PzDsGdi2::SetHDC called when hdc != NULL");
    return PzError::kNotDone;
  }
  mode_ = mode;
  if (mode != OutputMode::kScreen) ResetDeviceObjects();
  if (!canvas_.Attach(dc)) return Fail(PzError::kDevice);

  resolution_ = mode == OutputMode::kMetafile ? PzGetMetafileResolution() : DeviceResolution(dc);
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
  const HDC dc = canvas_.Detach();
  if (!dc) WriteDebugText("PzDsGdi2::ReleaseHDC called when hdc == NULL");
  if (mode_ != OutputMode::kScreen) ResetDeviceObjects();
  return dc;
}

PzIRect PzDsGdi2::Reach() const {
  const int32_t most = mode_ == OutputMode::kMetafile ? kMaxMetafileCoordinate : kMaxCoordinate;
  return PzIRect{{-most, -most}, {most, most}}.Moved(PzDs::GetOrigin() * -1);
}

PzIPoint PzDsGdi2::ToDevice(PzFPoint point) const {
  const auto [min, max] = Reach();
  return PzDs::GetOrigin() + PzIPoint{std::max(min.x, std::min(FloorToInt(point.x), max.x)),
                                      std::max(min.y, std::min(FloorToInt(point.y), max.y))};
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
  SetBkColor(GetHDC(), foreground);
  SetBkMode(GetHDC(), OPAQUE);
  if (brush.style == BrushStyle::kHatch) {
    const auto hatch = static_cast<ULONG_PTR>(brush.pattern % PzBrush::kHatchCount);
    return Checked(canvas_.Select(LOGBRUSH{BS_HATCHED, background, hatch}));
  }
  SetTextColor(GetHDC(), background);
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
    SetBkMode(GetHDC(), TRANSPARENT);  // Or the gaps would take the last pattern's colour.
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
  if (!GetHDC()) return PzError::kOk;
  if (!SelectFont(font)) return Fail(PzError::kCannotMakeFont);
  font_ = font;
  return PzError::kOk;
}

void PzDsGdi2::SetTargetResolution(PzIPoint resolution) {
  if (std::exchange(target_resolution_, resolution) != resolution) IgnoreError(SetFont(font_));
}

int32_t PzDsGdi2::TextWidth(std::string_view text, TextLengthType) {
  return font_.GetFaceName() ? canvas_.TextExtent(text).x : 0;
}

PzError PzDsGdi2::PushClip(const PzFRect& rect) {
  return DeviceResult(GetHDC() &&
                      canvas_.PushClip(ToDevice(rect)) == PzGdiCanvas::ClipResult::kPushed);
}

bool PzDsGdi2::Line(PzFPoint from, PzFPoint to, const PzPen& pen) {
  if (!HasWork(PzDefaultBrush, pen)) return true;
  if (!SelectPen(pen)) return false;
  const PzIPoint end = ToDevice(to);
  if (const PzFRect reach = ToFRect(Reach()); reach.Contains(from) && reach.Contains(to)) {
    canvas_.Line(ToDevice(from), end);
  } else {
    Polyline({from, to}, pen);
  }
  SetPixel(GetHDC(), end.x, end.y, ToColorRef(pen.color));
  return true;
}

bool PzDsGdi2::IsWideRoundPen(const PzPen& pen) const {
  // Narrower round ends are drawn too coarsely to be sure of.
  constexpr double kNarrowest = 8;
  // GDI is handed no wider pen than the widest, which would cover less than its width promises.
  return pen.IsVisible() && pen.IsSolid() &&
         PenWidth(double{pen.width} * std::min(target_resolution_.x, target_resolution_.y)) >=
             kNarrowest &&
         PenWidth(double{pen.width} * std::max(target_resolution_.x, target_resolution_.y)) <
             kWidestPen &&
         IsRaster();
}

bool PzDsGdi2::FillsNoPixel(std::span<const PzFPoint> corners) const {
  if (corners.empty()) return true;
  const PzFRect reach = ToFRect(Reach());
  if (!std::ranges::all_of(corners, [&](PzFPoint corner) { return reach.Contains(corner); })) {
    return false;
  }
  // Within reach, ToDevice floors and moves all alike.
  const PzFPoint first = corners.front();
  const auto same = [](float a, float b) { return FloorToInt(a) == FloorToInt(b); };
  return std::ranges::all_of(corners, [&](PzFPoint corner) { return same(corner.x, first.x); }) ||
         std::ranges::all_of(corners, [&](PzFPoint corner) { return same(corner.y, first.y); });
}

// A wide pen costs GDI much for every line, however short: so lines along one pixel column or row
// that overlap or touch are drawn as one, and repeated lines once.
bool PzDsGdi2::Lines(std::span<const PzFRect> segments, const PzPen& pen) {
  if (!HasWork(PzDefaultBrush, pen)) return true;
  if (!IsWideRoundPen(pen)) return PzDsInteractive::Lines(segments, pen);
  struct Run {
    LONG line, from, to;  // Along a column or a row.
    auto operator<=>(const Run&) const = default;
  };
  std::vector<Run> columns, rows;
  std::vector<std::pair<PzIPoint, PzIPoint>> others;
  const PzFRect reach = ToFRect(Reach());
  bool drawn = true;
  for (const PzFRect& segment : segments) {
    if (!reach.Contains(segment.min) || !reach.Contains(segment.max)) {
      drawn &= Line(segment.min, segment.max, pen);
      continue;
    }
    const PzIPoint a = ToDevice(segment.min);
    const PzIPoint b = ToDevice(segment.max);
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
  return drawn;
}

std::optional<PzIPoint> PzDsGdi2::LinePixel(PzFPoint point) const {
  if (!GetHDC() || IsMetafile() || draw_mode_ != RasterMode::kCopy) return std::nullopt;
  if (!ToFRect(Reach()).Contains(point)) return std::nullopt;
  return ToDevice(point);
}

bool PzDsGdi2::Rectangle(const PzFRect& rect, const PzBrush& brush, const PzPen& pen) {
  if (!HasWork(brush, pen)) return true;
  if (!SelectTools(brush, pen)) return false;
  canvas_.Rectangle(ToDevice(rect));
  return true;
}

bool PzDsGdi2::Ellipse(const PzEllipse& ellipse, const PzBrush& brush, const PzPen& pen) {
  if (!HasWork(brush, pen)) return true;
  if (!SelectTools(brush, pen)) return false;
  canvas_.Ellipse(ToDevice(PzFRect{ellipse.center, ellipse.center}.Inflated(ellipse.radii)));
  return true;
}

bool PzDsGdi2::Arc(const PzArc& arc, ArcKind kind, const PzBrush& brush, const PzPen& pen) {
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
  const LONG widest = std::min(std::abs(box.Width()), std::abs(box.Height()));
  if (!SelectPen(pen, widest) || (kind != ArcKind::kOpen && !SelectBrush(brush))) return false;

  const auto draw = kind == ArcKind::kOpen ? ::Arc : kind == ArcKind::kPie ? ::Pie : ::Chord;
  draw(GetHDC(), box.min.x, box.min.y, box.max.x, box.max.y, start.x, start.y, end.x, end.y);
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

}  // namespace

// Drops repeated points, and then parts of a single point, with which GDI refuses a whole polygon.
// For a wide pen it also keeps only the turns of a run along a column or row.
void PzDsGdi2::ConvertParts(const PzPointList& points, bool closed, bool wide_pen) {
  points_.clear();
  counts_.clear();
  const PzFRect reach = ToFRect(Reach());
  for (const auto& part : points) {
    const size_t first = points_.size();
    const auto add = [&](PzFPoint point) {
      const auto [x, y] = ToDevice(point);
      if (points_.size() == first || points_.back().x != x || points_.back().y != y) {
        points_.push_back({x, y});
      }
    };
    if (part.empty()) continue;
    add(part.front());
    for (size_t i = 1; i < part.size() + closed; ++i) {
      const PzFPoint from = part[i - 1];
      const PzFPoint to = i < part.size() ? part[i] : part.front();
      if (!reach.Contains(from) || !reach.Contains(to)) {
        std::ranges::for_each(Crossings(from, to, reach), add);
      }
      add(to);
    }
    if (wide_pen) {
      CollapseRuns(points_, first, &POINT::x, &POINT::y);
      CollapseRuns(points_, first, &POINT::y, &POINT::x);
    }
    if (points_.size() > first + 1) {
      counts_.push_back(static_cast<INT>(points_.size() - first));
    } else {
      points_.resize(first);
    }
  }
}

bool PzDsGdi2::Poly(const PzPointList& points, const PzBrush& brush, const PzPen& pen,
                    bool closed) {
  if (!HasWork(closed ? brush : PzDefaultBrush, pen)) return true;
  ConvertParts(points, closed, IsWideRoundPen(pen));
  if (counts_.empty() || (closed && !pen.IsVisible() && EnclosesNoPixel(points_))) return true;
  if (!(closed ? SelectTools(brush, pen) : SelectPen(pen))) return false;

  if (closed && CanFillInStrips(brush)) {
    if (const auto strips = SplitIntoStrips()) return FillInStrips(*strips, brush, pen);
  }
  if (!(closed && brush.IsVisible())) ThinOutline(pen);
  if (closed && counts_.size() > 1) {
    PolyPolygon(GetHDC(), points_.data(), counts_.data(), static_cast<int>(counts_.size()));
    return true;
  }
  const POINT* part = points_.data();
  for (const INT count : counts_) {
    (closed ? ::Polygon : ::Polyline)(GetHDC(), part, count);
    part += count;
  }
  return true;
}

bool PzDsGdi2::IsRaster() const {
  const HDC dc = GetHDC();
  if (!dc) return false;
  const DWORD kind = GetObjectType(dc);
  // A metafile's device context answers for the device it refers to, so its kind decides first.
  return kind == OBJ_MEMDC || (kind == OBJ_DC && GetDeviceCaps(dc, TECHNOLOGY) == DT_RASDISPLAY);
}

std::optional<float> PzDsGdi2::DevicePixelsPerUnit() const {
  const HDC dc = GetHDC();
  if (!dc || IsMetafile()) return std::nullopt;
  const DWORD kind = GetObjectType(dc);
  const int technology = GetDeviceCaps(dc, TECHNOLOGY);
  const bool has_pixels =
      kind == OBJ_MEMDC ||
      (kind == OBJ_DC && (technology == DT_RASDISPLAY || technology == DT_RASPRINTER));
  if (!has_pixels) return std::nullopt;
  // The map from units to pixels, measured on a square large enough for its rounding not to show.
  constexpr int kProbe = 4096;
  POINT probe[] = {{0, 0}, {kProbe, 0}, {0, kProbe}};
  if (!LPtoDP(dc, probe, static_cast<int>(std::size(probe)))) return std::nullopt;
  const double a = static_cast<double>(probe[1].x - probe[0].x) / kProbe;
  const double b = static_cast<double>(probe[2].x - probe[0].x) / kProbe;
  const double c = static_cast<double>(probe[1].y - probe[0].y) / kProbe;
  const double d = static_cast<double>(probe[2].y - probe[0].y) / kProbe;
  // The largest singular value of [a b; c d]: the most that any direction is stretched.
  const double sum = a * a + b * b + c * c + d * d;
  const double determinant = a * d - b * c;
  const double stretch =
      std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * determinant * determinant))) / 2);
  if (!(stretch > 0) || !std::isfinite(stretch)) return std::nullopt;
  return static_cast<float>(stretch);
}

bool PzDsGdi2::PaintsPixelsInCopy() const {
  const HDC dc = GetHDC();
  return draw_mode_ == RasterMode::kCopy && IsRaster() && GetMapMode(dc) == MM_TEXT &&
         GetGraphicsMode(dc) == GM_COMPATIBLE;
}

// Only in the device's own units, where strips cannot show a seam.
bool PzDsGdi2::CanFillInStrips(const PzBrush& brush) const {
  if (!brush.IsVisible() || points_.size() <= kMostCornersInOneFill) return false;
  if (IsSmallAndDense(points_)) return false;
  return PaintsPixelsInCopy() && GetPolyFillMode(GetHDC()) == WINDING;
}

// Where many corners share a column, as a line of thousands of points does across a few hundred
// pixels, GDI paints each of their segments whole: a pixel may be painted dozens of times.
void PzDsGdi2::ThinOutline(const PzPen& pen) {
  const bool has_runs = points_.size() > 2 * counts_.size();
  if (!has_runs || !pen.IsSolid() || PenWidth(double{pen.width} * target_resolution_.x) > 1) return;
  thinned_.clear();
  thinned_counts_.clear();
  const POINT* part = points_.data();
  for (const INT count : counts_) {
    const size_t first = thinned_.size();
    AddThinned({part, static_cast<size_t>(count)}, thinned_);
    part += count;
    thinned_counts_.push_back(static_cast<INT>(thinned_.size() - first));
  }
  // The device is asked last: most figures have no corners to drop.
  if (thinned_.size() == points_.size() || !PaintsPixelsInCopy()) return;
  points_.swap(thinned_);
  counts_.swap(thinned_counts_);
}

std::optional<std::vector<PzFillRings>> PzDsGdi2::SplitIntoStrips() const {
  PzFillRings rings;
  for (const POINT point : points_) rings.points.push_back({point.x, point.y});
  rings.counts.assign(counts_.begin(), counts_.end());
  return PzSplitIntoStrips(rings, kEdgesPerStrip);
}

// Fills strip by strip, and then draws the outline of the converted parts over them, as a polygon
// with both does.
bool PzDsGdi2::FillInStrips(const std::vector<PzFillRings>& strips, const PzBrush& brush,
                            const PzPen& pen) {
  if (!SelectTools(brush, PzDefaultPen)) return false;
  std::vector<POINT> corners;
  for (const PzFillRings& strip : strips) {
    corners.clear();
    for (const auto [x, y] : strip.points) corners.push_back({x, y});
    PolyPolygon(GetHDC(), corners.data(), strip.counts.data(),
                static_cast<int>(strip.counts.size()));
  }
  if (!pen.IsVisible()) return true;
  // The pen meets the background that the brush left, as it does in one polygon with both.
  if (!SelectTools(brush, pen) || !SelectBrush(PzDefaultBrush)) return false;
  ThinOutline(pen);
  if (counts_.size() > 1) {
    PolyPolygon(GetHDC(), points_.data(), counts_.data(), static_cast<int>(counts_.size()));
  } else {
    ::Polygon(GetHDC(), points_.data(), counts_[0]);
  }
  return true;
}

bool PzDsGdi2::TextOut(std::string_view text, PzFPoint point, PzTextAlign align, float) {
  if (GetHDC() && font_.GetFaceName()) {
    canvas_.Text(text, ToDevice(point), align, ToColorRef(font_.color));
  }
  return true;
}

bool PzDsGdi2::DrawPicture(const PzPict& picture, PicturePlacement placement, const PzIRect& rect) {
  if (GetHDC() && !(IsMetafile() && picture.GetKind() == PictureKind::kMetafile)) {
    IgnoreError(PzDrawPicture(GetHDC(), resolution_, picture, placement, ToDevice(ToFRect(rect))));
  }
  return true;
}

bool PzDsGdi2::SetDrawMode(RasterMode mode) {
  constexpr int kOperations[] = {R2_COPYPEN, R2_NOT, R2_NOTXORPEN};
  if (!GetHDC()) return true;
  SetROP2(GetHDC(), kOperations[CodeOf(mode)]);
  draw_mode_ = mode;
  return true;
}

bool PzDsGdi2::DrawFocusRect(const PzIRect& rect) {
  const auto [min, max] = rect.Moved(GetOrigin());
  const RECT frame{min.x, min.y, max.x, max.y};
  if (GetHDC()) ::DrawFocusRect(GetHDC(), &frame);
  return true;
}

}  // namespace pz
