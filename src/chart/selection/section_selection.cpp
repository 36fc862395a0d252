#include "chart/selection/section_selection.h"

#include "chart/chart.h"
#include "chart/chart_drivers.h"
#include "foundation/geometry/angles.h"
#include "resources/mouse_ids.h"

namespace pz {
namespace {

// Where handles overlap, a corner wins.
constexpr HandleCode kHandles[] = {
    HandleCode::kTopLeft, HandleCode::kBottomLeft, HandleCode::kBottomRight, HandleCode::kTopRight,
    HandleCode::kTop,     HandleCode::kBottom,     HandleCode::kLeft,        HandleCode::kRight,
};

PzIPoint PlaceOf(HandleCode handle, const PzIRect& rect) {
  const auto pick = [](int side, int32_t low, int32_t high) {
    return side < 0 ? low : side > 0 ? high : (low + high) / 2;
  };
  const PzIPoint sides = SidesOf(handle);
  return {pick(sides.x, rect.min.x, rect.max.x), pick(sides.y, rect.min.y, rect.max.y)};
}

}  // namespace

PzError PzChSectionSelection::Press() {
  PZ_TRY(PzChHandleSelection::Press());
  if (MayDrag()) BeginDrag();
  return PzError::kOk;
}

bool PzChSectionSelection::ContainsPoint(PzIPoint point) {
  SetHandleCode(HandleCode::kNone);
  if (!GetItem()->IsVisible()) return false;
  const PzIRect rect = GetDeviceRect(Chart().Drivers().Surface());
  for (const HandleCode handle : kHandles) {
    if (!IsOnHandle(point, PlaceOf(handle, rect))) continue;
    SetHandleCode(handle);
    SyncFrame();
    return true;
  }
  return rect.Contains(point);
}

void PzChSectionSelection::GetHandlePoints(PzDs3d& surface, PzPointList& points) const {
  const PzIRect rect = GetDeviceRect(surface);
  for (const HandleCode handle : kHandles) points.Add(ToFPoint(PlaceOf(handle, rect)));
}

void PzChSectionSelection::DrawDragFrame(const PzIRect& frame, PzIPoint) {
  const auto [min, max] = ToFRect(frame);
  InvertOutline({min, {max.x, min.y}, max, {min.x, max.y}});
}

void PzChSectionSelection::FollowFrame(const PzIRect& frame) {
  // The frame's first corner is the top left one, and the section's the bottom left one.
  const PzFPoint top_left = DeviceToTwips(frame.min - Drag().start_frame.min);
  const PzFPoint bottom_right = DeviceToTwips(frame.max - Drag().start_frame.max);
  const PzRef<PzChartSection> section = GetItem();
  const auto [min, max] = section->GetRect();
  section->SetCustomRect(
      {min + PzFPoint{top_left.x, bottom_right.y}, max + PzFPoint{bottom_right.x, top_left.y}});
}

void PzChSectionSelection::CommitDrag() {
  if (Drag().frame != Drag().start_frame) FollowFrame(Drag().frame);
}

PzError PzChSectionSelection::CommitResize(const PzIRect& frame, bool changed) {
  if (changed) FollowFrame(frame);
  return PzChHandleSelection::CommitResize(frame, changed);
}

void PzChSectionSelection::PastePicture(PzRef<PzPict> picture) {
  const PzRef<PzChartSection> section = GetItem();
  section->SetBackdrop(*WithPicture(&section->GetBackdrop(), std::move(picture)));
}

PzRef<PzSelection> PzChPlotSelection::Refine() {
  SyncFrame();
  return CloneOf(this);
}

PzError PzChPlotSelection::Press() {
  if (!IsControlDown()) return PzChSectionSelection::Press();
  PZ_TRY(PzChHandleSelection::Press());
  PzChart& chart = Chart();
  if (!chart.Options().allow_dynamic_rotation || chart.GetPressedSelection() != this) {
    return PzError::kOk;
  }
  const PzView3d& view = chart.GetPlot().View();
  const PzTurn start{TruncateToInt(view.rotation), TruncateToInt(view.elevation)};
  quadrant_base_ = chart.GetRotation() - static_cast<float>(start.rotation);
  PzChRotateManager::Instance().BeginRotate(*this, start, GetRotationRange());
  return PzError::kOk;
}

PzChRotateManager::Range PzChPlotSelection::GetRotationRange() const {
  using Range = PzChRotateManager::Range;
  const PzChartPlot& plot = Chart().GetPlot();
  const PzPlotPainter* painter = plot.GetPainter();
  if (!painter) return Range::kFullTurn;
  if (painter->MapProjection(plot.Settings().projection) == Projection::kOblique) {
    return Range::kReversedQuarter;
  }
  return painter->FullAngle(plot) == kQuarterTurn ? Range::kQuarter : Range::kFullTurn;
}

PzRef<PzCursor> PzChPlotSelection::GetCursor() const {
  if (IsControlDown() && Chart().Options().allow_dynamic_rotation && Chart().GetPlot().Is3d()) {
    return PzApplication::LoadCursor(IDC_ROTATE);
  }
  return PzChSectionSelection::GetCursor();
}

void PzChPlotSelection::GetHandlePoints(PzDs3d& surface, PzPointList& points) const {
  PzChartPlot& plot = Chart().GetPlot();
  if (start_page_ != StartPage::kWalls) {
    PzChSectionSelection::GetHandlePoints(surface, points);
  } else if (PzPlotPainter* painter = plot.GetPainter()) {
    painter->AppendPlotOutline(surface, plot, points);
  }
}

void PzChPlotSelection::InvertRotationFrame(PzTurn turn) {
  const PzChartDrivers::Attachment attached(Chart().Drivers());
  IgnoreError(Chart().Layout());
  PzChartPlot& plot = Chart().GetPlot();
  if (!plot.GetPainter() || !plot.GetPainter()->CanDraw(Chart())) return;
  // The painter turns both views. A paint meanwhile must find them as they were laid out.
  PzDs3d& surface = Chart().Drivers().Surface();
  const PzScopedValue view(plot.View(), plot.View());
  const PzScopedValue fit(surface.GetViewXform(), surface.GetViewXform());
  plot.GetPainter()->DrawPlotHandles(surface, plot, static_cast<float>(turn.rotation),
                                     static_cast<float>(turn.elevation), quadrant_base_);
}

void PzChPlotSelection::ApplyRotation(PzTurn turn) {
  if (const PzRef<PzPlotPainter> painter = Chart().GetPlot().GetPainter()) {
    painter->SetViewAngles(Chart(), static_cast<float>(turn.rotation) + quadrant_base_,
                           static_cast<float>(turn.elevation));
  }
}

}  // namespace pz
