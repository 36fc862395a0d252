/*
 * Supplies what painters share: it walks the ticks of the scale interval and turns them into
 * marks, grid lines and selection handles. An axis without an interval is a valid state, in which
 * there are no ticks and positions are 0. ForEachTick drops minor ticks that lie too close, and
 * ForEachTickApart thins further by device pixels. Marks then go through the canvas, while grid
 * lines are gathered by GridSegments and drawn per pen. Scale limits travel both ways: TakeOver
 * puts manual ones into the interval, and ReadBackScale copies automatic ones into the settings.
 */
#include "model/axes/axis_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "graphics/solid/surface3d.h"
#include "model/axes/axis_canvas.h"

namespace pz {
namespace {

// Dashes and widths are to look the same at every depth, so they are applied on the screen.
bool IsDrawnOnScreen(const PzPen& pen) { return pen.style != PenStyle::kSolid && pen.width != 0; }

void DrawGridSegment(PzDs3d& surface, const PzFPoint3& from, const PzFPoint3& to,
                     const PzPen& pen) {
  if (!IsDrawnOnScreen(pen)) {
    surface.Line3(from, to, pen);
    return;
  }
  // Both ends are projected before plane mode begins, because Line then takes points that already
  // lie in the plane.
  const PzFPoint start = surface.ProjectToPlane(from);
  const PzFPoint end = surface.ProjectToPlane(to);
  const PzScopedPlaneMode plane(surface);
  surface.Line(start, end, pen);
}

// Grid segments of one pen, gathered to reach the surface together as DrawGridSegment draws them
// one by one.
class GridSegments {
 public:
  explicit GridSegments(PzDs3d& surface) : surface_(surface) {}

  // Draws those gathered first where the pen changes: lines keep the order of their ticks.
  void Add(const PzFPoint3& from, const PzFPoint3& to, const PzPen& pen) {
    // The pen decides which of the two lists is filled, so drawing on a change also means that
    // just one of them holds points at a time. A major line, four minor ones and a major one in
    // two pens make three batches.
    if (pen_ && !(*pen_ == pen)) Draw();
    pen_ = pen;
    if (IsDrawnOnScreen(pen)) {
      on_screen_.push_back(surface_.ProjectToPlane(from));
      on_screen_.push_back(surface_.ProjectToPlane(to));
    } else {
      in_space_.push_back(from);
      in_space_.push_back(to);
    }
  }

  // Has to be called after the last Add: nothing draws the remaining segments when the object
  // ends. Resetting pen_ leaves it ready for a new batch.
  void Draw() {
    if (!pen_) return;
    if (!on_screen_.empty()) {
      const PzScopedPlaneMode plane(surface_);
      surface_.DrawLines(on_screen_, *pen_);
    }
    if (!in_space_.empty()) surface_.DrawSegments3(in_space_, *pen_);
    on_screen_.clear();
    in_space_.clear();
    pen_.reset();
  }

 private:
  PzDs3d& surface_;
  // The pen of the segments in hand, as a copy; empty when there are none.
  std::optional<PzPen> pen_;
  std::vector<PzFPoint> on_screen_;
  std::vector<PzFPoint3> in_space_;
};

// The corners of a grid line in the grid's frame: from the axis to the wall, and along the wall.
std::array<PzFPoint3, 3> GridLineCorners(const PzAxis& axis, const PzTick& tick) {
  const PzAxisGeometry& geometry = axis.Geometry();
  const float wall = -axis.Role().wall_offset;
  const auto at = [&](float across, float z) {
    return PzFPoint3::FromFPoint(geometry.InFrame(tick.position, across), z);
  };
  // With a wall_offset of 10 the line starts at z 0, drops to -10 at the axis and runs on at -10
  // across the plot.
  return {at(0, 0), at(0, wall), at(geometry.SignedAcrossExtent(), wall)};
}

// The straight segments of the tick's grid line, in the grid's frame: from the axis to the wall
// where it shows, and along the wall.
void ForEachGridSegment(const PzAxis& axis, const PzTick& tick, const auto& visit) {
  const auto [axis_end, wall_start, wall_end] = GridLineCorners(axis, tick);
  // Without an offset the first two corners coincide and that piece would have no length. A flat
  // view still gets it; kAway alone leaves it out.
  if (axis.Role().wall_offset != 0 && axis.Geometry().facing != Facing::kAway) {
    visit(axis_end, wall_start);
  }
  visit(wall_start, wall_end);
}

// On a device of pixels, where straight lines stay evenly divided, the most device pixels that a
// unit of the surface's frame spans in its plane; nothing where every tick is to be drawn.
std::optional<float> PixelsPerFrameUnit(const PzDs3d& surface, float length) {
  const std::optional<float> pixels_per_unit = surface.GetTargetSurface().DevicePixelsPerUnit();
  // Written as a negation so that a length that is not a number is turned away along with zero and
  // negative ones.
  if (!pixels_per_unit || !(length > 0)) return std::nullopt;
  // In perspective a unit covers fewer pixels the further away it is, so one figure cannot hold
  // for the whole axis.
  if (surface.Is3dMode() && surface.GetViewXform().projection == Projection::kPerspective) {
    return std::nullopt;
  }
  const PzFPoint origin = surface.ProjectPoint({});
  float most = 0;
  for (const PzFPoint3& end : {PzFPoint3{length, 0, 0}, PzFPoint3{0, length, 0}}) {
    const PzFPoint span = surface.ProjectPoint(end) - origin;
    // The larger of the two directions counts, so that fewer ticks are dropped. If a length of 200
    // projects to 150 along x and 100 along y, that is 0.75, and at 2 device pixels per unit the
    // result is 1.5.
    most = std::max(most, std::hypot(span.x, span.y) / length);
  }
  const float pixels = most * *pixels_per_unit;
  if (!std::isfinite(pixels)) return std::nullopt;
  return pixels;
}

int ClampDivisions(int count) {
  return std::clamp(count, PzAxisSettings::kDivisionRange.min, PzAxisSettings::kDivisionRange.max);
}

// The way that keeps labels across the axis readable from where the viewer stands.
TextOrientation ChooseTurn(const PzView3d& view, Dimension orientation) {
  // The two tests cancel out: the z axis recedes except in an oblique view, where the others do.
  // Text is thus turned down just for z in an oblique view, or for another axis in an unflattened
  // view of a different kind.
  const bool recedes = (orientation == Dimension::kZ) != (view.projection == Projection::kOblique);
  const bool flat = view.elevation == 0 || view.projection == Projection::kFront ||
                    view.projection == Projection::kTop;
  return recedes || flat ? TextOrientation::kUp : TextOrientation::kDown;
}

}  // namespace

// The interval is cloned, so that a change to one painter's scale does not reach the other.
PzAxisPainter& PzAxisPainter::operator=(const PzAxisPainter& other) {
  interval_ = CloneOf(other.interval_);
  return *this;
}

// An interval of a kind this painter does not accept clears the present one instead of leaving it
// in place.
void PzAxisPainter::SetInterval(PzRef<PzScaleInterval> interval) {
  interval_ = interval && AcceptsScaleKind(interval->GetKind()) ? std::move(interval) : nullptr;
}

TickStyle PzAxisPainter::GetDefaultTickStyle() const { return TickStyle::kCentred; }

float PzAxisPainter::ValueToPosition(const PzAxis&, double value) const {
  return interval_ ? interval_->ValueToPosition(value) : 0;
}

float PzAxisPainter::IndexToPosition(const PzAxis&, int index) const {
  return interval_ ? interval_->DivisionPosition(index) : 0;
}

void PzAxisPainter::TakeOver(PzAxis& axis, const PzAxisPainter* old) {
  PzAxisSettings& settings = axis.Settings();
  // Limits entered for another kind of scale are given up here, before the block below could put
  // them into the new interval. With no old painter the settings stay as they are.
  if (old && old->GetScaleKind() != GetScaleKind()) {
    settings.manual_scale = false;
    axis.Changed(AxisChange::kScale);
    settings.tick_style = GetDefaultTickStyle();
    axis.Changed(AxisChange::kAppearance);
  }
  if (interval_ && settings.manual_scale) {
    interval_->SetMinimum(settings.scale.minimum);
    interval_->SetMaximum(settings.scale.maximum);
    interval_->SetDivisions(settings.scale.major_divisions, settings.scale.minor_divisions);
  }
}

void PzAxisPainter::IncludeValue(double value) {
  if (interval_) interval_->IncludeValue(value);
}

// A length of 200 with 5 major divisions gives 40. With a count of 0 the whole length is one
// division, which avoids dividing by zero.
void PzAxisPainter::UpdateDivisionSpacing(PzAxis& axis) {
  axis.SetDivisionSpacing(axis.Geometry().length /
                          static_cast<float>(std::max(axis.GetMajorCount(), 1)));
}

void PzAxisPainter::ReadBackScale(PzAxis& axis) {
  if (!interval_) return;
  // Also done for a manual scale, whose limits are left alone below.
  interval_->ComputeStep();
  if (axis.Settings().manual_scale) return;
  PzAxisSettings::Scale& scale = axis.Settings().scale;
  scale.minimum = interval_->GetRange().minimum;
  scale.maximum = interval_->GetRange().maximum;
  // Just the copy in the settings is clamped; the interval keeps its own count.
  scale.major_divisions = ClampDivisions(interval_->GetMajorCount());
  scale.minor_divisions = ClampDivisions(interval_->GetMinorCount());
  axis.Changed(AxisChange::kScale);
}

// Returns whether the text runs across the axis, that is level text on a vertical axis or turned
// text on another. A manual layout is reported but not changed.
bool PzAxisPainter::OrientLabel(const PzDs3d& surface, const PzAxis& axis, bool too_wide,
                                PzAxisScaleBlock& block) {
  const PzAxisGeometry& geometry = axis.Geometry();
  PzTextLayout layout = block.GetTextLayout();
  if (axis.Settings().manual_label_layout) return layout.IsRotated() != geometry.IsVertical();

  layout.orientation = TextOrientation::kHorizontal;
  // On a vertical axis text that is too wide stays level, since turning applies to the other
  // directions alone.
  if (too_wide && !geometry.IsVertical()) {
    layout.orientation = ChooseTurn(surface.GetViewXform(), geometry.orientation);
    layout.vertical = VerticalAlignment::kCenter;
  }
  const bool lies_across = layout.IsRotated() != geometry.IsVertical();
  const bool starts_at_line = layout.orientation == TextOrientation::kDown;
  // Text across the axis is aligned to the end that meets the line: its beginning when it reads
  // downwards, its end otherwise.
  layout.horizontal = !lies_across     ? HorizontalAlignment::kCenter
                      : starts_at_line ? HorizontalAlignment::kLeft
                                       : HorizontalAlignment::kRight;
  block.SetTextLayout(layout);
  return lies_across;
}

void PzAxisPainter::ForEachTick(Ticks which, const PzTickVisitor& visit) const {
  // The settings allow 16 million ticks, of which a plot has room for a few thousand.
  constexpr float kLeastDistance = 1;
  if (!interval_) return;
  float last = 0;
  interval_->ForEachTick(
      which,
      [&](const PzTick& tick) {
        // Major ticks pass whatever their distance and also move `last`. After a major tick at 0,
        // minor ones at 0.4 and 0.8 are dropped and one at 1.2 is visited. As `last` begins at 0,
        // a minor tick within 1 of the start is dropped even if it comes first.
        if (!tick.IsMajor() && std::abs(tick.position - last) < kLeastDistance) return;
        last = tick.position;
        visit(tick);
      },
      kLeastDistance);
}

void PzAxisPainter::ForEachTickApart(const PzDs3d& surface, const PzAxis& axis, Ticks which,
                                     const PzTickVisitor& visit, float pixels) const {
  const std::optional<float> per_unit = PixelsPerFrameUnit(surface, axis.Geometry().length);
  // When no pixel size can be told, ticks are thinned by ForEachTick alone.
  if (!per_unit || !(*per_unit > 0)) return ForEachTick(which, visit);
  // For 3 pixels apart at 1.5 pixels per unit, ticks must lie 2 units apart.
  const float least = pixels / *per_unit;
  // Apart by kind: a major tick has a pen and a mark of its own, which a minor one cannot stand
  // for.
  std::optional<float> last_major, last_minor;
  ForEachTick(which, [&](const PzTick& tick) {
    std::optional<float>& last = tick.IsMajor() ? last_major : last_minor;
    // Unlike in ForEachTick, major ticks are thinned too, but the first of each kind is visited
    // wherever it lies.
    if (last && std::abs(tick.position - *last) < least) return;
    last = tick.position;
    visit(tick);
  });
}

void PzAxisPainter::DrawAxis(PzAxisCanvas& canvas) const { DrawLineAndMarks(canvas, std::nullopt); }

void PzAxisPainter::DrawLineAndMarks(PzAxisCanvas& canvas,
                                     std::optional<float> pixels_apart) const {
  if (canvas.Axis().Role().shares_linked_grid) return;
  canvas.DrawAxisLine();
  const auto draw = [&](const PzTick& tick) { DrawTickMark(canvas, tick); };
  // Thinned marks are few enough to be drawn one by one; the full set is gathered and sent
  // together.
  if (pixels_apart) {
    ForEachTickApart(canvas.Surface(), canvas.Axis(), Ticks::kAll, draw, *pixels_apart);
  } else {
    PzAxisCanvas::MarksTogether together(canvas);
    ForEachTick(Ticks::kAll, draw);
    // Needed before the scope ends, as the destructor drops what is still gathered.
    together.Draw();
  }
}

void PzAxisPainter::DrawTickMark(PzAxisCanvas& canvas, const PzTick& tick) const {
  canvas.DrawTickMark(tick, canvas.Axis().Settings().tick_style);
}

void PzAxisPainter::DrawGrid(PzDs3d& surface, const PzAxis& axis) const {
  GridSegments segments(surface);
  ForEachTick(Ticks::kAll, [&](const PzTick& walked) {
    // GridTick may return nothing, which skips the line, or a tick other than the one walked.
    // Position and pen are both taken from what it returns.
    const std::optional<PzTick> tick = GridTick(axis, walked);
    if (!tick) return;
    ForEachGridSegment(axis, *tick, [&](const PzFPoint3& from, const PzFPoint3& to) {
      segments.Add(from, to, GetGridPen(axis, *tick));
    });
  });
  // Sends the last batch, which no change of pen has flushed.
  segments.Draw();
}

std::optional<float> PzAxisPainter::FramePixels(const PzDs3d& surface, const PzAxis& axis) {
  return PixelsPerFrameUnit(surface, axis.Geometry().length);
}

const PzPen& PzAxisPainter::GetGridPen(const PzAxis& axis, const PzTick& tick) {
  const PzAxisSettings& settings = axis.GetGridOwner().Settings();
  return tick.IsMajor() ? settings.major_grid_pen : settings.minor_grid_pen;
}

// Draws a single line at once, with the same pieces and pen that DrawGrid would gather for it.
void PzAxisPainter::DrawGridLine(PzDs3d& surface, const PzAxis& axis, const PzTick& tick) const {
  ForEachGridSegment(axis, tick, [&](const PzFPoint3& from, const PzFPoint3& to) {
    DrawGridSegment(surface, from, to, GetGridPen(axis, tick));
  });
}

void PzAxisPainter::GetSelectionOutline(const PzDs3d& surface, const PzAxis& axis,
                                        PzPointList& points) const {
  const PzAxisGeometry& geometry = axis.Geometry();
  // Start, end, then middle: for a signed length of -200 the points lie at 0, -200 and -100.
  for (const float share : {0.f, 1.f, 0.5f}) {
    const PzFPoint point = geometry.InFrame(geometry.SignedLength() * share, 0.f);
    points.Add(surface.ProjectPoint(PzFPoint3::FromFPoint(point)));
  }
}

// The four corners come first, then the middles of the four edges, as shares of the signed extents
// and at the depth of the wall. They are projected through whatever frame the caller has pushed,
// which lets GetPlotOutline use this as well.
void PzAxisPainter::GetGridOutline(const PzDs3d& surface, const PzAxis& axis,
                                   PzPointList& points) const {
  constexpr struct {
    float along, across;
  } kHandles[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.5}, {1, 0.5}, {0.5, 0}, {0.5, 1}};
  const PzAxisGeometry& geometry = axis.Geometry();
  for (const auto [along, across] : kHandles) {
    const PzFPoint point =
        geometry.InFrame(geometry.SignedLength() * along, geometry.SignedAcrossExtent() * across);
    points.Add(surface.ProjectPoint(PzFPoint3::FromFPoint(point, -axis.Role().wall_offset)));
  }
}

}  // namespace pz
