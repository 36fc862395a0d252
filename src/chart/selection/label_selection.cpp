#include "chart/selection/label_selection.h"

#include <algorithm>
#include <cmath>

#include "chart/chart.h"
#include "chart/chart_drivers.h"

namespace pz {
namespace {

constexpr size_t kCornerCount = 4;

}  // namespace

void PzChLabelSelection::GetHandlePoints(PzDs3d&, PzPointList& points) const {
  const PzSeries& series = *GetSeries();
  if (series.IsHidden()) return;
  if (!part_.IsOfPoint()) {
    points = series.Label().GetOutline();
  } else if (part_.point >= 0) {
    series.GetLabelOutline(part_.point, points);
  }
}

PzError PzChLabelSelection::Press() {
  PZ_TRY(PzChHandleSelection::Press());
  if (!MayDrag() || !GetSeries()) return PzError::kOk;
  PzDs3d& surface = Chart().Drivers().Surface();
  PzPointList corners;
  GetHandlePoints(surface, corners);
  outline_ = corners.First();
  plot_rect_ = GetDeviceRect(surface);
  if (outline_.size() == kCornerCount) BeginDrag();
  return PzError::kOk;
}

PzIPoint PzChLabelSelection::ConstrainLabelDelta(PzIPoint travel) const {
  for (const PzFPoint corner : outline_) {
    const PzIRect room = plot_rect_.Moved(ToIPoint(corner) * -1);
    travel = {std::clamp(travel.x, room.min.x, room.max.x),
              std::clamp(travel.y, room.min.y, room.max.y)};
  }
  return travel;
}

void PzChLabelSelection::DrawDragFrame(const PzIRect&, PzIPoint travel) {
  const PzFPoint shift = ToFPoint(ConstrainLabelDelta(travel));
  PzPointList corners;
  for (const PzFPoint corner : outline_) corners.Add(corner + shift);
  InvertOutline(corners);
}

std::optional<PzIPoint> PzChLabelSelection::ComputeLabelOffset(const PzSeriesLabel& label,
                                                               PzIPoint travel) const {
  const PzFPoint way = ToFPoint(travel + ToIPoint(outline_[0]) - label.GetProjectedAnchor());
  // The label may stand in any plane of a 3D plot, so the way is split along its two edges.
  const PzFPoint width = outline_[1] - outline_[0];
  const PzFPoint height = outline_[3] - outline_[0];
  const float area = width.x * height.y - height.x * width.y;
  if (way == PzFPoint{} || !std::isnormal(area)) return std::nullopt;
  const PzFPoint size = ToFPoint(label.GetRect().Size());
  return ToIPoint({(way.x * height.y - way.y * height.x) / area * size.x,
                   (way.y * width.x - way.x * width.y) / area * size.y});
}

void PzChLabelSelection::CommitDrag() {
  const PzIPoint travel = Drag().current_point - Drag().press_point;
  const PzRef<PzSeries> series = GetSeries();
  if (travel == PzIPoint{} || !series) return;
  const PzSeriesLabel& label =
      part_.IsOfPoint() ? series->GetPointLabelBlock(part_.point) : series->Label();
  const std::optional<PzIPoint> offset = ComputeLabelOffset(label, ConstrainLabelDelta(travel));
  if (!offset) return;
  if (part_.IsOfPoint()) {
    IgnoreError(series->SetPointLabelOffset(part_.point, *offset));
  } else {
    series->SetLabelOffset(*offset);
  }
}

void PzChLabelSelection::PastePicture(PzRef<PzPict> picture) {
  const PzRef<PzSeries> series = GetSeries();
  if (part_.IsOfPoint()) {
    const PzBackdrop* backdrop = series->GetPointLabelSettings(part_.point).backdrop.Get();
    series->SetPointLabelBackdrop(part_.point, WithPicture(backdrop, std::move(picture)));
  } else {
    series->Label().SetBackdrop(WithPicture(series->Label().GetBackdrop(), std::move(picture)));
    series->Changed(SeriesChange::kAppearance);
  }
}

}  // namespace pz
