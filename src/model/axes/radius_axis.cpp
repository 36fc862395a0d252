#include "model/axes/radius_axis.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/geometry/angles.h"
#include "graphics/solid/surface3d.h"
#include "model/axes/angle_axis.h"
#include "model/axes/axis_canvas.h"

namespace pz {
namespace {

// In device pixels. A mark of a pen wider than a pixel paints a band, which the marks a quarter of
// a pixel on either side of it cover but for its round ends, by far less than a pixel.
constexpr float kTicksApart = 0.25f;

// Whether lines or circles of `pen` a fraction of a pixel apart paint bands that overlap, so that
// those between others may be left out. A line one pixel wide paints pixels of its own: across a
// slanted spoke, or around a circle, neighbours a fraction of a pixel apart step by a pixel in x
// and in y at once here and there, which leaves holes where a line between them paints. Such lines
// all go to the surface, which draws each pixel once.
bool PaintsBands(const PzDs3d& surface, const PzPen& pen) {
  const std::optional<float> pixels_per_twip = surface.DevicePixelsPerUnit();
  // A width the device rounds to two pixels or more.
  return pixels_per_twip && pen.width * *pixels_per_twip >= 1.5f;
}

// Of the grid, in the frame.
PzEllipse CircleOf(const PzTick& tick) { return {.radii = {tick.position, tick.position}}; }

}  // namespace

float PzValuePolarAxis::ValueToPosition(const PzAxis& axis, double value) const {
  const double magnitude = std::max(axis.GetRange().minimum, std::abs(value));
  const float position = PzValueAxis::ValueToPosition(axis, magnitude);
  return value < 0 ? -position : position;
}

float PzValuePolarAxis::IndexToPosition(const PzAxis& axis, int index) const {
  return ValueToPosition(axis, index);
}

void PzValuePolarAxis::IncludeValue(double value) { PzValueAxis::IncludeValue(std::abs(value)); }

void PzValuePolarAxis::MeasureLabels(PzDs3d& surface, PzAxis& axis, const PzAxisContext& context) {
  PzAxisSettings::Scale& scale = axis.Settings().scale;
  if (scale.minimum < 0) {
    scale.minimum = 0;
    if (scale.maximum <= 0) scale.maximum = 1;
    if (axis.Settings().manual_scale) {
      TakeOver(axis, nullptr);
      axis.Changed(AxisChange::kScale);
    }
  }
  PzValueAxis::MeasureLabels(surface, axis, context);
}

void PzValuePolarAxis::DrawAxis(PzAxisCanvas& canvas) const {
  if (!angle_axis_ || canvas.Axis().Role().shares_linked_grid) return;
  // Every spoke has the same marks; a spoke has no outer side, so they are centred.
  std::vector<PzTick> marked;
  if (canvas.Axis().Settings().tick_style != TickStyle::kNone) {
    const auto mark = [&](const PzTick& tick) {
      if (tick.major_index != 0 || !tick.IsMajor()) marked.push_back(tick);
    };
    if (PaintsBands(canvas.Surface(), canvas.Axis().Settings().axis_pen)) {
      ForEachTickApart(canvas.Surface(), canvas.Axis(), Ticks::kAll, mark, kTicksApart);
    } else {
      ForEachTick(Ticks::kAll, mark);
    }
    // The longer marks first, which leave fewer of the shorter ones anything to paint.
    std::ranges::stable_partition(marked, &PzTick::IsMajor);
  }
  const int count = CountSectors(*angle_axis_);
  std::vector<float> turns;
  for (int spoke = 1; spoke <= count; ++spoke) {
    const float turn = kFullTurn / static_cast<float>(count) * static_cast<float>(spoke) -
                       angle_axis_->Settings().start_angle;
    turns.push_back(PzNormalizeAngle(turn));
  }
  for (const float turn : turns) {
    const PzScopedTransform turned(canvas.Surface(), RotationZ(turn),
                                   canvas.Axis().Geometry().line_frame.face);
    canvas.DrawAxisLine();
  }
  // After the spokes, which they cross in the same pen.
  canvas.DrawTickMarks(marked, TickStyle::kCentred, turns);
}

// Circles of one kind, or of both where their pens are the same, in a solid pen wider than a pixel,
// whose radii round to the same device pixel paint the same pixels, or pixels beside them: one of
// them is drawn. Those of a thinner pen, where majors and minors share it, all go to the surface,
// which leaves out an outline that the one before it paints already: outlines one pixel wide
// whose radii differ by a pixel leave holes between them that those between paint. A broken pen
// lays its pattern out along the circle, which grows with the radius, so that a circle a fraction
// of a pixel larger paints its last dashes pixels further on. One that the device is given whole
// paints as the box it is given rounds, which only the device knows: each is drawn. One that is
// walked into dashes is left out where its radius is so close to that of the circle drawn just
// before it in its pen that no point of its pattern lies a third of a pixel away from that one's.
void PzValuePolarAxis::DrawGrid(PzDs3d& surface, const PzAxis& axis) const {
  const std::optional<float> pixels = FramePixels(surface, axis);
  if (!pixels || !(*pixels > 0)) {
    return ForEachTick(Ticks::kAll, [&](const PzTick& tick) { DrawGridLine(surface, axis, tick); });
  }
  // A point of the pattern at an angle of a moves by the radius's change across the circle and by
  // a times it along: at most by a third of a pixel, which then paints where the other circle does.
  constexpr float kBrokenApart = 1 / 20.f;
  const PzAxisSettings& grid = axis.GetGridOwner().Settings();
  const bool one_pen = grid.major_grid_pen == grid.minor_grid_pen;
  std::optional<float> last_major, last_minor;
  std::optional<std::pair<PzPen, float>> last_walked;
  // Solid circles between broken ones go to the surface together, which may paint them as fewer
  // figures.
  std::vector<PzEllipse> solid_run;
  std::vector<const PzPen*> run_pens;
  const auto draw_run = [&] {
    if (!solid_run.empty()) surface.DrawEllipses(solid_run, run_pens);
    solid_run.clear();
    run_pens.clear();
  };
  ForEachTick(Ticks::kAll, [&](const PzTick& tick) {
    const PzPen& pen = GetGridPen(axis, tick);
    const float radius = tick.position * *pixels;
    if (pen.IsDashed()) {
      draw_run();
      if (surface.EllipseBoxOnTarget(CircleOf(tick), pen)) {
        last_walked.reset();
      } else if (last_walked && last_walked->first == pen &&
                 std::fabs(radius - last_walked->second) < kBrokenApart) {
        return;
      } else {
        last_walked.emplace(pen, radius);
      }
      return DrawGridLine(surface, axis, tick);
    }
    std::optional<float>& last = tick.IsMajor() || one_pen ? last_major : last_minor;
    if (!one_pen || PaintsBands(surface, pen)) {
      if (last == std::round(radius)) return;
      last = std::round(radius);
    }
    last_walked.reset();
    run_pens.push_back(&pen);
    solid_run.push_back(CircleOf(tick));
  });
  draw_run();
}

void PzValuePolarAxis::DrawGridLine(PzDs3d& surface, const PzAxis& axis, const PzTick& tick) const {
  surface.Ellipse(CircleOf(tick), PzDefaultBrush, GetGridPen(axis, tick));
}

PzFPoint PzValuePolarAxis::GetLabelOffset(float angle, PzFPoint size, float mark) const {
  const float gap = mark + PzAxis::kLabelMargin;
  if (PzSinDeg(angle) == 0) return {-size.x / 2, -gap - size.y};
  if (PzCosDeg(angle) == 0) return {-gap - size.x, -size.y / 2};
  return size * -0.5f;
}

void PzValuePolarAxis::DrawLabels(PzAxisCanvas& canvas) const {
  const PzAxisSettings& settings = canvas.Axis().Settings();
  PzAxisScaleBlock* block = canvas.Axis().FindLabelLevel(0);
  if (!block) return;
  const float angle = PzNormalizeAngle(settings.polar_axis_angle);
  const float mark = settings.tick_style == TickStyle::kNone ? 0 : settings.tick_length / 2;
  ForEachTick(Ticks::kMajor, [&](const PzTick& tick) {
    const PzFPoint size = ToFPoint(block->Measure(canvas.Surface(), MakeTickLabel(tick)));
    block->MoveTo(
        ToIPoint(DirectionOf(angle).XY() * tick.position + GetLabelOffset(angle, size, mark)));
    canvas.DrawBlock(0);
  });
}

void PzValuePolarAxis::GetSelectionOutline(const PzDs3d& surface, const PzAxis& axis,
                                           PzPointList& points) const {
  const PzAxisGeometry& geometry = axis.Geometry();
  const PzFPoint3 direction = DirectionOf(axis.Settings().polar_axis_angle);
  for (const float radius :
       {geometry.offset, (geometry.offset + geometry.End()) / 2, geometry.End()}) {
    points.Add(surface.ProjectPoint(direction * radius));
  }
}

void PzValuePolarAxis::GetGridOutline(const PzDs3d& surface, const PzAxis& axis,
                                      PzPointList& points) const {
  points.Add(surface.ProjectPoint({}));
  const float spacing = axis.Geometry().division_spacing;
  for (int circle = 1; spacing > 0 && circle <= axis.GetMajorCount(); ++circle) {
    const float radius = spacing * static_cast<float>(circle);
    for (const PzFPoint direction : {PzFPoint{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
      points.Add(surface.ProjectPoint(PzFPoint3::FromFPoint(direction * radius)));
    }
  }
}

PzFPoint PzValueRadarAxis::GetLabelOffset(float angle, PzFPoint size, float mark) const {
  constexpr float kNearlyLevel = 5;
  const float slope = angle < kHalfTurn ? angle : angle - kHalfTurn;
  if (slope < kNearlyLevel || slope > kHalfTurn - kNearlyLevel)
    return {-size.x / 2, -mark - size.y};
  const float x = mark * PzSinDeg(angle);
  return {slope < kQuarterTurn ? x : -x - size.x, -mark * PzCosDeg(angle) - size.y / 2};
}

}  // namespace pz
