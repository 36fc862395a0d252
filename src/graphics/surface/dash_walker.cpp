#include "graphics/surface/dash_walker.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>

#include "foundation/geometry/angles.h"
#include "foundation/geometry/point_list.h"
#include "foundation/geometry/rounding.h"
#include "graphics/surface/stroker.h"
#include "graphics/surface/surface.h"

namespace pz {
namespace {

// Lines longer than this many widths together are drawn solid: their dashes could not be told
// apart, and making them would not end. Together, since a line that gaps in its data cut into
// pieces is no less dense than a whole one, and each piece could pass for short.
constexpr double kLongestDashedLines = 250000;

// Dashes and gaps by turns, in half widths, apart from these two.
constexpr int kDot = 0;
constexpr int kOneUnit = 1;

struct Pattern {
  size_t period;
  int flat[6];
  int capped[6];  // A cap adds half a width at each end of a dash.
};

std::span<const int> PatternOf(const PzPen& pen) {
  // From PenStyle::kDash on.
  static constexpr Pattern kPatterns[] = {
      {2, {6, 2}, {4, 4}},
      {2, {kDot, 4}, {kDot, 4}},
      {4, {6, 3, kDot, 3}, {4, 4, kDot, 4}},
      {6, {6, 3, kDot, 4, kDot, 3}, {4, 4, kDot, 4, kDot, 4}},
      {2, {2, 2}, {kOneUnit, 4}},
      {4, {6, 2, 2, 2}, {4, 4, kOneUnit, 4}},
      {6, {6, 2, 2, 2, 2, 2}, {4, 4, kOneUnit, 4, kOneUnit, 4}},
  };
  const Pattern& row = kPatterns[static_cast<int>(pen.style) - static_cast<int>(PenStyle::kDash)];
  return {pen.cap == PenCap::kFlat ? row.flat : row.capped, row.period};
}

double Distance(PzFPoint a, PzFPoint b) { return std::hypot(double{a.x} - b.x, double{a.y} - b.y); }

// The vertices of a line that can be inked.
void KeepFinite(const PzPolygon& given, PzPolygon& line) {
  line.clear();
  for (const PzPolygonVertex& vertex : given) {
    if (std::isfinite(vertex.x) && std::isfinite(vertex.y)) line.push_back(vertex);
  }
}

double LengthOf(const PzPolygon& line, bool closed) {
  double length = closed ? Distance(line[line.size() - 1], line[0]) : 0;
  for (size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
  return length;
}

// Of the lines that are inked.
double LengthOf(const PzPolygonList& lines, bool closed) {
  double length = 0;
  PzPolygon line;
  for (const PzPolygon& given : lines) {
    KeepFinite(given, line);
    if (line.size() >= 2) length += LengthOf(line, closed);
  }
  return length;
}

// A place on a line that moves along it.
class LineCursor {
 public:
  LineCursor(const PzPolygon& line, bool closed) : line_(line), end_(line.size() + closed) {}

  bool AtEnd() const { return next_ >= end_; }
  PzFPoint Point() const { return point_; }

  // Moves on by `length`, or to the end, and adds the way to `trail`.
  void Advance(double length, PzPolygon& trail) {
    trail.push_back(point_);
    for (; !AtEnd(); ++next_, covered_ = 0) {
      const PzFPoint from = line_[next_ - 1];
      const PzFPoint to = line_[next_ % line_.size()];
      const double edge = Distance(from, to);
      const bool stops = edge > 0 && covered_ + length <= edge;
      point_ = stops ? from + (to - from) * ((covered_ + length) / edge) : to;
      trail.push_back(point_);
      if (stops) {
        covered_ += length;
        return;
      }
      length -= edge - covered_;
    }
  }

 private:
  const PzPolygon& line_;
  const size_t end_;
  size_t next_ = 1;
  double covered_ = 0;  // Of the edge that leads to `next_`.
  PzFPoint point_ = line_[0];
};

// The step of round ends and joins at which no corner lies further than a quarter of a device
// pixel from the true arc; the finest step where the pixels are unknown.
int ArcStepFor(const PzPen& pen, std::optional<float> pixels_per_unit) {
  constexpr int kCoarsestStep = 90;
  constexpr double kTolerance = 0.25;  // Device pixels.
  if (!pixels_per_unit || !(*pixels_per_unit > 0)) return PzStroker::kArcStep;
  const double radius = double{pen.width} / 2 * *pixels_per_unit;
  if (!(radius > kTolerance)) return kCoarsestStep;
  const double step = 2 * std::acos(1 - kTolerance / radius) * kHalfTurn / std::numbers::pi;
  return std::clamp(static_cast<int>(step), PzStroker::kArcStep, kCoarsestStep);
}

}  // namespace

void PzDashMemory::Use(const PzPen& pen, float pixels_per_unit) {
  if (pen_ == pen && pixels_per_unit_ == pixels_per_unit) return;
  Forget();
  pen_ = pen;
  pixels_per_unit_ = pixels_per_unit;
}

void PzDashMemory::Forget() {
  pen_.reset();
  slots_.clear();
  line_count_ = 0;
}

bool PzDashMemory::Repeats(PzFPoint from, PzFPoint to) {
  // Room for the dashes of some dozens of lines across a page.
  constexpr size_t kSlots = size_t{1} << 14;
  // Ends in one cell lie within a pixel of each other, in any direction.
  const double cells_per_unit = pixels_per_unit_ * std::numbers::sqrt2;
  const auto cell = [&](float value) { return FloorToInt(value * cells_per_unit); };
  const Cells cells{cell(from.x), cell(from.y), cell(to.x), cell(to.y)};
  // Far off the page, cells run together.
  for (const int32_t value : {cells.from_x, cells.from_y, cells.to_x, cells.to_y}) {
    if (value == INT32_MIN || value == INT32_MAX) return false;
  }
  if (slots_.empty()) slots_.resize(kSlots);
  const uint32_t hash = (static_cast<uint32_t>(cells.from_x) * 73856093u) ^
                        (static_cast<uint32_t>(cells.from_y) * 19349663u) ^
                        (static_cast<uint32_t>(cells.to_x) * 83492791u) ^
                        (static_cast<uint32_t>(cells.to_y) * 2654435761u);
  std::optional<Cells>& slot = slots_[(hash ^ (hash >> 15)) & (kSlots - 1)];
  if (slot == cells) return true;
  slot = cells;
  return false;
}

bool PzDashMemory::RepeatsLine(PzFPoint from, PzFPoint to) const {
  // With the same course, a line's dashes are those of the other, moved as its start is.
  const PzFPoint along = to - from;
  return std::ranges::any_of(
      std::span(lines_).first(std::min(line_count_, lines_.size())), [&](const Line& line) {
        return line.along == along && Distance(line.from, from) * pixels_per_unit_ < 1;
      });
}

void PzDashMemory::RememberLine(PzFPoint from, PzFPoint to) {
  lines_[line_count_++ % lines_.size()] = {from, to - from};
}

PzDashWalker::PzDashWalker(const PzPen& pen) : pen_(pen) {
  constexpr float kHairlineMiterLimit = 100;
  const bool usable = std::isfinite(pen.width) && (pen.IsDashed() ? pen.width >= 1 : pen.width > 0);
  if (usable || !pen.IsVisible()) return;
  pen_ = PzPen(PenStyle::kSolid, pen.color, 1);
  pen_.limit = kHairlineMiterLimit;
}

bool PzDashWalker::Draw(const PzPolygonList& lines, bool closed, PzDsTx& surface,
                        PzDashMemory* memory) const {
  const PzBrush ink(pen_.color);
  const PzFPoint radii{pen_.width / 2, pen_.width / 2};
  bool drawn = true;
  PzPointList points;
  const auto fill = [&](const PzPolygon& piece, bool) {
    points.First().assign(piece.begin(), piece.end());
    drawn = drawn && surface.Polygon(points, ink, PzDefaultPen);
  };
  // On a device of pixels, the round ends of dashes need no finer arcs than its pixels show, and a
  // straight dash goes to it as one polygon; a metafile keeps every corner and piece.
  const std::optional<float> pixels_per_unit =
      pen_.IsDashed() ? surface.DevicePixelsPerUnit() : std::nullopt;
  PzStroker stroker(pen_, fill, ArcStepFor(pen_, pixels_per_unit),
                    /*whole_dashes=*/pixels_per_unit.has_value());
  if (memory && !pixels_per_unit) {
    memory->Forget();  // A line drawn whole comes between dashes.
    memory = nullptr;
  }
  const auto dot = [&](PzFPoint center) {
    drawn = drawn && surface.Ellipse({center, radii}, ink, PzDefaultPen);
  };
  Walk(lines, closed, stroker, dot, memory);
  return drawn;
}

PzPolygonList PzDashWalker::Collect(const PzPolygonList& lines, bool closed) const {
  // Where a line is denser than it is wide, each piece overlaps ever more of the others. Merging
  // them in batches keeps the time linear. Of each outline, the edges that lie inside an outline
  // before it, of its own batch or of the one before, are marked, so that no seam shows a line.
  constexpr size_t kBatch = 256;
  std::vector<PzPolygon> merged;
  std::vector<PzPolygon> pieces;
  std::vector<bool> edges;
  size_t last_batch = 0;  // Where the outlines of the batch before begin.
  const auto merge_batch = [&] {
    if (pieces.empty()) return;
    const bool edge = edges.front();
    PzPolygonList batch =
        PzPolygonList::Merged(std::exchange(pieces, {}), std::exchange(edges, {}));
    const size_t begin = merged.size();
    std::ranges::move(batch.TakeParts(), std::back_inserter(merged));
    for (size_t later = begin; later < merged.size(); ++later) {
      for (size_t earlier = last_batch; earlier < later; ++earlier) {
        if (!merged[later].MarkEdgesInside(merged[earlier], edge)) break;
      }
    }
    last_batch = begin;
  };
  PzStroker stroker(pen_, [&](const PzPolygon& piece, bool edge) {
    pieces.push_back(piece);
    edges.push_back(edge);
    if (pieces.size() == kBatch) merge_batch();
  });
  Walk(
      lines, closed, stroker, [&](PzFPoint center) { stroker.Dot(center); }, nullptr);
  merge_batch();
  PzPolygonList outlines;
  outlines.SetParts(std::move(merged));
  return outlines;
}

void PzDashWalker::Walk(const PzPolygonList& lines, bool closed, PzStroker& stroker,
                        const DotSink& dot, PzDashMemory* memory) const {
  if (!pen_.IsVisible()) return;
  const bool dashed =
      pen_.IsDashed() && LengthOf(lines, closed) <= kLongestDashedLines * pen_.width;
  PzPolygon line;
  for (const PzPolygon& given : lines) {
    KeepFinite(given, line);
    if (line.size() < 2) continue;
    const bool straight = memory && line.size() == 2 && !closed;
    if (dashed && straight && memory->RepeatsLine(line[0], line[1])) continue;
    if (dashed) {
      if (WalkDashes(line, closed, stroker, dot, memory) && straight) {
        memory->RememberLine(line[0], line[1]);
      }
    } else {
      stroker.Stroke(line, closed);
    }
  }
}

bool PzDashWalker::WalkDashes(const PzPolygon& line, bool closed, PzStroker& stroker,
                              const DotSink& dot, PzDashMemory* memory) const {
  const std::span<const int> pattern = PatternOf(pen_);
  LineCursor cursor(line, closed);
  PzPolygon dash;
  bool whole = true;
  for (size_t i = 0; !cursor.AtEnd(); i = (i + 1) % pattern.size()) {
    if (pattern[i] == kDot) {
      // GDI paints a dot of a few pixels as its corners round, and may paint one nothing where the
      // next shows: every dot is drawn, and its line is none to repeat.
      dot(cursor.Point());
      whole = false;
      continue;
    }
    dash.clear();
    cursor.Advance(pattern[i] == kOneUnit ? 1 : pattern[i] * double{pen_.width} / 2, dash);
    if (i % 2 != 0) continue;
    // A dash round a corner has a shape of its own.
    if (memory && dash.size() == 2 && memory->Repeats(dash[0], dash[1])) {
      whole = false;
    } else {
      stroker.Stroke(dash, /*closed=*/false);
    }
  }
  return whole;
}

}  // namespace pz
