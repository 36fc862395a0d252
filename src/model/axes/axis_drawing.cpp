// How an axis is drawn, and where its selection handles lie.
#include "foundation/geometry/angles.h"
#include "graphics/solid/surface3d.h"
#include "model/axes/axis.h"
#include "model/axes/axis_canvas.h"
#include "model/axes/axis_scene.h"

namespace pz {
namespace {

// The pose becomes a frame of its own, whose origin is the anchor. The block is moved to that
// origin for the drawing, or its place in the line's frame would be added to the anchor, and goes
// back to its corner afterwards.
void DrawPosed(PzDs3d& surface, PzTextBlock& block, const PzTextPose& pose) {
  const bool oblique = surface.GetViewXform().projection == Projection::kOblique;
  PzAxisFrame frame;
  frame.transform.SetAxisOrientationEx(pose.anchor, pose.plane, pose.direction, frame.face,
                                       oblique);
  const PzScopedTransform placed(surface, frame.transform, frame.face);
  const PzIPoint corner = block.GetRect().min;
  block.SetAutoSize(true);
  block.MoveTo({});
  IgnoreError(block.Draw(surface));
  block.MoveTo(corner);
}

}  // namespace

// Once this holds, painter_ is set, which DrawLineAndLabels and ShowsTitle rely on.
bool PzAxis::IsVisible() const { return painter_ && geometry_.shown && !settings_.hidden; }

bool PzAxis::ShowsTitle() const {
  return IsVisible() && painter_->HasTitle() && !settings_.title_hidden &&
         !role_.shares_linked_grid;
}

// Needs painter_, which StaysAtBase may use. An axis that does not cross is drawn once, at its own
// place. A crossing one with crossing_only is also drawn once, at the crossing and not as a copy,
// so it keeps its labels; otherwise it is drawn at both places and the second is the copy.
void PzAxis::ForEachPlace(PzDs3d& surface,
                          const std::function<void(const PzMatrix4&, bool)>& draw) const {
  const auto draw_at = [&](const PzMatrix4& frame, bool is_copy) {
    const PzScopedTransform placed(surface, frame, geometry_.line_frame.face);
    draw(frame, is_copy);
  };
  const PzMatrix4& own_frame = geometry_.line_frame.transform;
  const bool crosses = !StaysAtBase() && role_.intersecting_axis;
  const bool at_own_place = !crosses || !settings_.crossing_only;
  if (at_own_place) draw_at(own_frame, /*is_copy=*/false);
  if (crosses) {
    PzFPoint3 crossing = geometry_.origin;
    role_.intersecting_axis->SetCoordinate(CrossingPosition(), crossing);
    // The shift is the difference from the origin: if the crossing moves x from 50 to 120, the
    // whole frame moves by 70.
    draw_at(Translation(crossing - geometry_.origin) * own_frame, /*is_copy=*/at_own_place);
  }
}

void PzAxis::DrawLineAndLabels(PzDs3d& surface, PzAxisScene* scene) {
  if (!IsVisible()) return;
  // The line and marks are drawn at both places before the labels, so that the copy's line does
  // not paint over labels at the axis's own place.
  for (const auto step : {&PzAxisPainter::DrawAxis, &PzAxisPainter::DrawLabels}) {
    ForEachPlace(surface, [&](const PzMatrix4& frame, bool is_copy) {
      PzAxisCanvas canvas(surface, *this, frame, is_copy, scene);
      (*painter_.*step)(canvas);
    });
  }
}

void PzAxis::DrawTitle(PzDs3d& surface) {
  if (!ShowsTitle()) return;
  PzMatrix4 frame = geometry_.line_frame.transform;
  const PzView3d& view = surface.GetViewXform();
  if (geometry_.orientation == Dimension::kZ &&
      (view.projection == Projection::kTop || view.elevation == 0)) {
    const PzFPoint3 centre = PzFPoint3::FromFPoint(ToFRect(title_->GetRect()).Center());
    // Read from right to left: the centre goes to the origin, the title is turned, and the centre
    // goes back. Around the centre {30, 10} the corner {20, 5} lands on {40, 15}, so the title
    // covers the same rectangle.
    frame = frame * Translation(centre) * RotationZ(kHalfTurn) * Translation(centre * -1);
  }
  const PzScopedHitTarget target(surface, selections_.title.Get(), {StartPage::kFont});
  const PzScopedTransform placed(surface, frame, geometry_.line_frame.face);
  IgnoreError(title_->Draw(surface));
}

void PzAxis::Draw(PzDs3d& surface) {
  DrawLineAndLabels(surface, nullptr);
  DrawTitle(surface);
}

void PzAxis::DrawGrid(PzDs3d& surface) const {
  const auto& [frame, face] = geometry_.grid_frame;
  // The three points span the grid's plane, and their order tells which side is seen; a grid
  // turned away is skipped. IsVisible is not asked, so settings_.hidden does not stop the grid
  // here.
  if (!painter_ ||
      !surface.FacesViewer(frame.TransformPoint2({0, 0}), frame.TransformPoint2({1, 0}),
                           frame.TransformPoint2({1, -1}))) {
    return;
  }
  // The same owner whose pens GetGridPen takes, so a click selects the axis that the grid's look
  // belongs to.
  const PzScopedHitTarget target(surface, GetGridOwner().selections_.axis.Get(),
                                 {StartPage::kGrid});
  const PzScopedTransform placed(surface, frame, face);
  painter_->DrawGrid(surface, *this);
}

// No frame is pushed here: the ends are drawn as given, and DrawSegment has applied frame_ to
// those it hands to the scene.
void PzAxis::DrawLinePart(PzDs3d& surface, const PzFBox3& ends) const {
  const PzScopedHitTarget target(surface, selections_.axis.Get(), {StartPage::kValueScale});
  surface.Line3(ends.min, ends.max, settings_.axis_pen);
}

void PzAxis::DrawLabelPart(PzDs3d& surface, int level, PzRef<PzValue> value,
                           const PzTextPose& pose) {
  PzAxisScaleBlock* block = FindLabelLevel(level);
  if (!block) return;
  const PzScopedHitTarget target(surface, selections_.labels.Get(), {StartPage::kFont, level});
  const PzTextLayout layout = block->GetTextLayout();
  // The pose of an upright label already turns it.
  if (block->GetUpright() && layout.IsRotated())
    block->SetOrientation(TextOrientation::kHorizontal);
  block->SetValueSource(std::move(value));
  DrawPosed(surface, *block, pose);
  // The block serves the labels of its whole level, so the turn taken off above must come back, or
  // GetPose would later take it for level text.
  block->SetTextLayout(layout);
}

void PzAxis::DrawTitlePart(PzDs3d& surface, const PzTextPose& pose) {
  const PzScopedHitTarget target(surface, selections_.title.Get(), {StartPage::kFont});
  DrawPosed(surface, *title_, pose);
}

void PzAxis::GetSelectionOutline(PzDs3d& surface, PzPointList& points) const {
  if (!painter_) return;
  ForEachPlace(surface, [&](const PzMatrix4&, bool) {
    painter_->GetSelectionOutline(surface, *this, points);
  });
}

void PzAxis::GetGridOutline(PzDs3d& surface, PzPointList& points) const {
  const PzScopedTransform placed(surface, geometry_.grid_frame.transform);
  if (painter_) painter_->GetGridOutline(surface, *this, points);
}

// The painter's handles are relative to the pushed frame, so the line's frame in place of the
// grid's is the one difference from GetGridOutline.
void PzAxis::GetPlotOutline(PzDs3d& surface, PzPointList& points) const {
  const PzScopedTransform placed(surface, geometry_.line_frame.transform);
  if (painter_) painter_->GetGridOutline(surface, *this, points);
}

void PzAxis::GetTitleOutline(PzDs3d& surface, PzPointList& points) const {
  const PzScopedTransform placed(surface, geometry_.line_frame.transform);
  const auto [min, max] = title_->GetRect();
  // The corners run round the rectangle, so that neighbours in the list share an edge: {0, 0}, {0,
  // 4}, {9, 4}, {9, 0}.
  for (const PzIPoint corner : {min, {min.x, max.y}, max, {max.x, min.y}}) {
    points.Add(surface.ProjectPoint(PzFPoint3::FromIPoint(corner)));
  }
}

}  // namespace pz
