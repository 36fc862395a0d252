#include "chart/selection/handle_selection.h"

#include <algorithm>

#include "chart/chart.h"
#include "chart/chart_drivers.h"
#include "chart/mouse/drag_managers.h"
#include "foundation/locale/units.h"
#include "graphics/gdi/picture_exchange.h"
#include "graphics/surface/feedback.h"

namespace pz {

void PzChHandleSelection::Show() {
  handles_.clear();
  const PzChartSection* item = GetItem();
  if (!item || !item->IsVisible() || Failed(CheckTarget())) return;
  const PzChartDrivers::Attachment attached(Chart().Drivers());
  IgnoreError(Chart().Layout());
  FindHandles(Chart().Drivers().Surface());
  InvertHandles();
  shown_ = true;
}

void PzChHandleSelection::Hide() {
  if (std::exchange(shown_, false)) InvertHandles();
  handles_.clear();
}

void PzChHandleSelection::FindHandles(PzDs3d& surface) {
  GetItem()->PrepareSurface(surface);
  PzPointList points;
  GetHandlePoints(surface, points);
  for (const auto& part : points) {
    for (const PzFPoint point : part) {
      if (MayShowHandle(surface, ToIPoint(point))) handles_.push_back(ToIPoint(point));
    }
  }
  // Two handles in one place would cancel each other.
  std::ranges::sort(handles_, {}, [](PzIPoint point) { return std::pair(point.x, point.y); });
  handles_.erase(std::ranges::unique(handles_).begin(), handles_.end());
}

bool PzChHandleSelection::MayShowHandle(const PzDs3d& surface, PzIPoint handle) const {
  return GetDeviceRect(surface).Contains(handle);
}

void PzChHandleSelection::InvertHandles() const {
  const PzChartDrivers::Attachment attached(Chart().Drivers());
  PzDsGdi2& display = Chart().Drivers().Display();
  const PzScopedFeedback feedback(display);
  for (const PzIPoint handle : handles_) {
    display.Rectangle(PzIRect{handle, handle}.Inflated({kHandleReach, kHandleReach}),
                      PzBrush(kBlack), PzDefaultPen);
  }
}

bool PzChHandleSelection::IsOnHandle(PzIPoint point, PzIPoint handle) {
  return PzIRect{handle, handle}.Inflated({kHandleReach, kHandleReach}).Contains(point);
}

bool PzChHandleSelection::ContainsPoint(PzIPoint point) {
  const bool hit =
      std::ranges::any_of(handles_, [&](PzIPoint handle) { return IsOnHandle(point, handle); });
  SetHandleCode(hit ? HandleCode::kMove : HandleCode::kNone);
  return hit;
}

PzRef<PzCursor> PzChHandleSelection::GetCursor() const {
  if (Chart().Options().allow_user_changes) return PzChartItemSelection::GetCursor();
  return PzApplication::LoadStdCursor(PzWindow::kDefaultCursor);
}

bool PzChHandleSelection::MayDrag() const {
  return Chart().Options().allow_user_changes && Chart().GetPressedSelection() == this;
}

void PzChHandleSelection::BeginDrag() {
  SetLimit({{}, Chart().GetExtent() - PzIPoint{1, 1}});
  if (SidesOf(GetHandleCode()) == PzIPoint{}) {
    Chart().SetMouseManager(&PzDragManager::Instance());
  } else {
    Chart().SetMouseManager(&PzResizeManager::Instance());
  }
}

void PzChHandleSelection::InvertOutline(const PzPointList& corners) {
  const PzChartDrivers::Attachment attached(Chart().Drivers());
  PzDsGdi2& display = Chart().Drivers().Display();
  const PzScopedFeedback feedback(display);
  display.Polygon(corners, PzDefaultBrush, kFeedbackPen);
  frame_shown_ = true;
}

PzFPoint PzChHandleSelection::DeviceToTwips(PzIPoint travel) const {
  const PzFPoint pixels = ToFPoint(travel);
  const PzFPoint resolution = ToFPoint(Chart().GetResolution());
  return {pixels.x * kTwipsPerInch / resolution.x, -pixels.y * kTwipsPerInch / resolution.y};
}

PzError PzChHandleSelection::Paste() {
  PZ_TRY(CheckTarget());
  if (!Chart().GetHwnd()) return PzError::kDevice;
  PzRef<PzPict> picture;
  PZ_TRY(PzGetPictureFromClipboard(Chart().GetHwnd(), picture));
  PastePicture(std::move(picture));
  return PzError::kOk;
}

void PzChHandleSelection::PastePicture(PzRef<PzPict> picture) {
  Chart().SetBackdrop(*WithPicture(&Chart().GetBackdrop(), std::move(picture)));
}

PzRef<PzBackdrop> PzChHandleSelection::WithPicture(const PzBackdrop* backdrop,
                                                   PzRef<PzPict> picture) {
  PzRef<PzBackdrop> copy = MakeRef<PzBackdrop>();
  if (backdrop) *copy = *backdrop;
  copy->fill->picture->Set(nullptr, PzPicture::kEmbedded, std::move(picture));
  return copy;
}

}  // namespace pz
