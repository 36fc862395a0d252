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

// Dashes and gaps by turns, in half widths, apart from these two: a dot, and a dash of one unit.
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

PzDashWalker::PzDashWalker(const PzPen& pen, float unit) : pen_(pen), unit_(unit) {
  constexpr float kHairlineMiterLimit = 100;
  const bool usable =
      std::isfinite(pen.width) && (pen.IsDashed() ? pen.width >= unit : pen.width > 0);
  if (usable || !pen.IsVisible()) return;
  pen_ = PzPen(PenStyle::kSolid, pen.color, unit);
  pen_.limit = kHairlineMiterLimit;
}

bool PzDashWalker::Draw(const PzPolygonList& lines, bool closed, PzDsTx& surface) const {
  const PzBrush ink(pen_.color);
  const PzFPoint radii{pen_.width / 2, pen_.width / 2};
  bool drawn = true;
  PzPointList points;
  const auto fill = [&](const PzPolygon& piece, bool) {
    points.First().assign(piece.begin(), piece.end());
    drawn = drawn && surface.Polygon(points, ink, PzDefaultPen);
  };
  PzStroker stroker =
      MakeStroker(fill, pen_.IsDashed() ? surface.DevicePixelsPerUnit() : std::nullopt);
  const auto dot = [&](PzFPoint center) {
    drawn = drawn && surface.Ellipse({center, radii}, ink, PzDefaultPen);
  };
  Walk(lines, closed, stroker, dot);
  return drawn;
}

PzStroker PzDashWalker::MakeStroker(std::function<void(const PzPolygon&, bool)> sink,
                                    std::optional<float> pixels_per_unit) const {
  return PzStroker(pen_, std::move(sink), ArcStepFor(pen_, pixels_per_unit),
                   /*whole_dashes=*/pixels_per_unit.has_value());
}

bool PzDashWalker::DashesLinesOf(double length) const {
  return pen_.IsVisible() && pen_.IsDashed() && length <= kLongestDashedLines * pen_.width;
}

void PzDashWalker::WalkStraightLine(PzFPoint from, PzFPoint to, const DashSink& dash,
                                    const DotSink& dot) const {
  PzPolygon line;
  line.push_back(from);
  line.push_back(to);
  WalkDashes(
      line, /*closed=*/false,
      [&](const PzPolygon& trail) { dash(trail[0], trail[trail.size() - 1]); }, dot);
}

PzPolygonList PzDashWalker::Collect(const PzPolygonList& lines, bool closed,
                                    std::optional<float> reach) const {
  // Where a line is denser than it is wide, each piece overlaps ever more of the others. Merging
  // them in batches keeps the time linear. Given a reach, the edges of each outline that lie inside
  // an outline before it, of its own batch or of the one before, are marked, so that no seam shows
  // a line.
  constexpr size_t kBatch = 256;
  std::vector<PzPolygon> merged;
  std::vector<PzPolygon> pieces;
  std::vector<bool> edges;
  size_t last_batch = 0;  // Where the outlines of the batch before begin.
  const auto merge_batch = [&] {
    if (pieces.empty()) return;
    PzPolygonList batch =
        PzPolygonList::Merged(std::exchange(pieces, {}), std::exchange(edges, {}));
    const size_t begin = merged.size();
    std::ranges::move(batch.TakeParts(), std::back_inserter(merged));
    for (size_t later = begin; reach && later < merged.size(); ++later) {
      for (size_t earlier = last_batch; earlier < later; ++earlier) {
        if (!merged[later].MarkEdgesInside(merged[earlier], *reach)) break;
      }
    }
    last_batch = begin;
  };
  PzStroker stroker(pen_, [&](const PzPolygon& piece, bool edge) {
    pieces.push_back(piece);
    edges.push_back(edge);
    if (pieces.size() == kBatch) merge_batch();
  });
  Walk(lines, closed, stroker, [&](PzFPoint center) { stroker.Dot(center); });
  merge_batch();
  PzPolygonList outlines;
  outlines.SetParts(std::move(merged));
  return outlines;
}

void PzDashWalker::Walk(const PzPolygonList& lines, bool closed, PzStroker& stroker,
                        const DotSink& dot) const {
  if (!pen_.IsVisible()) return;
  const bool dashed = DashesLinesOf(LengthOf(lines, closed));
  PzPolygon line;
  for (const PzPolygon& given : lines) {
    KeepFinite(given, line);
    if (line.size() < 2) continue;
    if (dashed) {
      WalkDashes(
          line, closed, [&](const PzPolygon& dash) { stroker.Stroke(dash, /*closed=*/false); },
          dot);
    } else {
      stroker.Stroke(line, closed);
    }
  }
}

void PzDashWalker::WalkDashes(const PzPolygon& line, bool closed,
                              const std::function<void(const PzPolygon&)>& dash_sink,
                              const DotSink& dot) const {
  const std::span<const int> pattern = PatternOf(pen_);
  LineCursor cursor(line, closed);
  PzPolygon dash;
  for (size_t i = 0; !cursor.AtEnd(); i = (i + 1) % pattern.size()) {
    if (pattern[i] == kDot) {
      dot(cursor.Point());
      continue;
    }
    dash.clear();
    cursor.Advance(pattern[i] == kOneUnit ? unit_ : pattern[i] * double{pen_.width} / 2, dash);
    if (i % 2 == 0) dash_sink(dash);
  }
}

}  // namespace pz
