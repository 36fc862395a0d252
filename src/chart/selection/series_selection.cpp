#include "chart/selection/series_selection.h"

#include "chart/chart.h"
#include "chart/chart_drivers.h"

namespace pz {

PzError PzChDataPointSelection::Press() {
  PZ_TRY(PzChHandleSelection::Press());
  // A press that has waited for a double click may find the button up again.
  if (MayDrag() && Chart().GetPlot().IsRoundPlot() && Chart().IsKeyDown(VK_LBUTTON)) BeginDrag();
  return PzError::kOk;
}

void PzChDataPointSelection::GetHandlePoints(PzDs3d& surface, PzPointList& points) const {
  PzPlotPainter* painter = Chart().GetPlot().GetPainter();
  if (!painter || GetSeries()->IsHidden()) return;
  painter->CollectHandlePoints(surface, Chart(), *GetSeries(), part_.point, points);
}

void PzChDataPointSelection::DrawDragFrame(const PzIRect&, PzIPoint travel) {
  const PzChartDrivers::Attachment attached(Chart().Drivers());
  IgnoreError(Chart().Layout());
  PzChartPlot& plot = Chart().GetPlot();
  if (!plot.GetPainter() || !GetSeries()) return;
  frame_shown_ = plot.GetPainter()->DrawPointDragFeedback(
      Chart().Drivers().Surface(), plot, *GetSeries(), part_.point, DeviceToTwips(travel));
}

void PzChDataPointSelection::CommitDrag() {
  const PzIPoint travel = Drag().current_point - Drag().press_point;
  IgnoreError(Chart().Layout());
  const PzRef<PzChartPlot> plot = &Chart().GetPlot();
  const PzRef<PzPlotPainter> painter = plot->GetPainter();
  const PzRef<PzSeries> series = GetSeries();
  if (travel == PzIPoint{} || !painter || !series) return;
  painter->CommitPointDrag(*plot, *series, part_.point, DeviceToTwips(travel));
}

void PzChDataPointSelection::PastePicture(PzRef<PzPict> picture) {
  const PzRef<PzPicture> holder = MakeRef<PzPicture>();
  holder->Set(nullptr, PzPicture::kEmbedded, std::move(picture));
  PzRef(GetSeries())->SetPointPicture(part_.point, holder);
}

void PzChSeriesSelection::OnHit(const PzHitRecord& hit) {
  hit_point_ = hit.index;
  PzChDataPointSelection::OnHit(hit);
}

bool PzChSeriesSelection::ContainsPoint(PzIPoint point) {
  SetHandleCode(HandleCode::kNone);
  IgnoreError(Chart().Layout());
  const PzChartPlot& plot = Chart().GetPlot();
  if (!plot.GetPainter() || !GetSeries()) return false;
  PzDs3d& surface = Chart().Drivers().Surface();
  plot.PrepareSurface(surface);
  const std::optional<int> hit =
      plot.GetPainter()->HitTestSeriesElements(surface, Chart(), *GetSeries(), point, kHandleReach);
  if (!hit) return false;
  SetHandleCode(HandleCode::kMove);
  hit_point_ = *hit;
  timed_press_ = hit_point_ >= 0;
  return true;
}

PzError PzChSeriesSelection::Press() {
  const bool is_second_click =
      timed_press_ && hit_point_ >= 0 &&
      Chart().GetSelectedPartId() == PzPartId{PartKind::kSeries, part_.owner};
  if (!is_second_click) return PzChHandleSelection::Press();

  const auto point = MakeRef<PzChDataPointSelection>(
      Chart(), PzChartPart{PartKind::kDataPoint, part_.owner, hit_point_});
  point->Drag() = Drag();
  point->SetStartPage(start_page_);
  Chart().SetPressedSelection(point);
  return point->Press();
}

void PzChSeriesSelection::GetHandlePoints(PzDs3d& surface, PzPointList& points) const {
  if (GetSeries()->IsHidden()) return;
  PzChDataPointSelection::GetHandlePoints(surface, points);
  Chart().GetLegend().AddEntryAnchor(surface, Chart(), *GetSeries(), points);
}

bool PzChSeriesSelection::MayShowHandle(const PzDs3d& surface, PzIPoint handle) const {
  return PzChDataPointSelection::MayShowHandle(surface, handle) ||
         GetDeviceRect(surface, Chart().GetLegend()).Contains(handle);
}

}  // namespace pz
