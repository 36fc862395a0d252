#include "chart/selection/item_selection.h"

#include <algorithm>
#include <tuple>

#include "chart/chart.h"
#include "chart/chart_drivers.h"

namespace pz {
namespace {

struct PartKindInfo {
  int16_t selected_event;
  int16_t activated_event;
  int event_indices;  // The words before the key flags.
  ChartUiDLL::Chooser ChartUiDLL::*chooser = nullptr;
};

// By PartKind.
constexpr PartKindInfo kPartKinds[kPartKindCount] = {
    {PZCH_EVENT_CHART_SELECTED, PZCH_EVENT_CHART_ACTIVATED, 0},
    {PZCH_EVENT_TITLE_SELECTED, PZCH_EVENT_TITLE_ACTIVATED, 0},
    {PZCH_EVENT_FOOTNOTE_SELECTED, PZCH_EVENT_FOOTNOTE_ACTIVATED, 0},
    {PZCH_EVENT_LEGEND_SELECTED, PZCH_EVENT_LEGEND_ACTIVATED, 0},
    {PZCH_EVENT_PLOT_SELECTED, PZCH_EVENT_PLOT_ACTIVATED, 0},
    {PZCH_EVENT_SERIES_SELECTED, PZCH_EVENT_SERIES_ACTIVATED, 1, &ChartUiDLL::select_series},
    {PZCH_EVENT_SERIES_LABEL_SELECTED, PZCH_EVENT_SERIES_LABEL_ACTIVATED, 1,
     &ChartUiDLL::select_series},
    {PZCH_EVENT_POINT_SELECTED, PZCH_EVENT_POINT_ACTIVATED, 2, &ChartUiDLL::select_data_point},
    {PZCH_EVENT_POINT_LABEL_SELECTED, PZCH_EVENT_POINT_LABEL_ACTIVATED, 2,
     &ChartUiDLL::select_data_point},
    {PZCH_EVENT_AXIS_SELECTED, PZCH_EVENT_AXIS_ACTIVATED, 2, &ChartUiDLL::select_axis},
    {PZCH_EVENT_AXIS_LABEL_SELECTED, PZCH_EVENT_AXIS_LABEL_ACTIVATED, 4,
     &ChartUiDLL::select_axis_label},
    {PZCH_EVENT_AXIS_TITLE_SELECTED, PZCH_EVENT_AXIS_TITLE_ACTIVATED, 2, &ChartUiDLL::select_axis},
};

const PartKindInfo& InfoOf(PartKind kind) { return kPartKinds[static_cast<size_t>(kind)]; }

PzDialogTarget TargetOf(const PzChartPart& part) {
  return {.series = part.IsOfSeries() ? part.owner + 1 : 0,
          .point = part.point + 1,
          .axis = part.IsOfAxis() ? part.owner : -1,
          .level = part.level + 1,
          .label = part.label + 1};
}

}  // namespace

PzChartItemSelection::PzChartItemSelection(PzChart& chart, const PzChartPart& part) : part_(part) {
  SetWindow(&chart);
}

PzChart& PzChartItemSelection::Chart() const { return *static_cast<PzChart*>(GetWindow()); }

PzChartSection* PzChartItemSelection::GetItem() const {
  switch (part_.kind) {
    case PartKind::kChart: return nullptr;
    case PartKind::kTitle: return &Chart().GetTitle();
    case PartKind::kFootnote: return &Chart().GetFootnote();
    case PartKind::kLegend: return &Chart().GetLegend();
    default: return &Chart().GetPlot();
  }
}

PzSeries* PzChartItemSelection::GetSeries() const {
  return part_.IsOfSeries() ? Chart().GetSeriesArray()[part_.owner] : nullptr;
}

PzAxis* PzChartItemSelection::GetAxis() const {
  return part_.IsOfAxis() ? Chart().FindAxis(part_.owner) : nullptr;
}

PzError PzChartItemSelection::CheckTarget() const {
  if (part_.IsOfSeries() && !GetSeries()) return PzError::kNoSuchSeries;
  return part_.IsOfAxis() && !GetAxis() ? PzError::kNoSuchAxis : PzError::kOk;
}

PzError PzChartItemSelection::ChooseTarget() {
  if (!Failed(CheckTarget())) return PzError::kOk;
  const ChartUiDLL::Chooser choose = ChartUiDLL::Table().*InfoOf(part_.kind).chooser;
  if (!choose) return PzError::kNotDone;
  const PzChartItemSelection* selected = Chart().GetPartSelection();
  PzDialogTarget target = TargetOf(selected ? selected->part_ : PzChartPart());
  if (!choose(Chart().AsDialogOwner(), target)) return PzError::kNoContourLevels;

  part_.owner = part_.IsOfAxis() ? target.axis : target.series - 1;
  if (part_.IsOfPoint()) part_.point = target.point - 1;
  if (part_.kind == PartKind::kAxisLabel) part_.level = target.level - 1;
  return CheckTarget();
}

bool PzChartItemSelection::IsGone() const {
  return Chart().GetHandle() == 0 || Failed(CheckTarget());
}

bool PzChartItemSelection::AskHost(int16_t event) {
  const int count = InfoOf(part_.kind).event_indices;
  std::array<int16_t, 6> words{};
  std::copy_n(part_.ToHost().begin(), count, words.begin());
  if (part_.IsOfAxis()) words[1] = 1;
  words[count] = static_cast<int16_t>(Drag().key_flags);

  Chart().FireEvent(static_cast<ChartEvent>(event), words);
  return words[count + 1] == 0;
}

PzError PzChartItemSelection::Select() {
  const PzRef<PzSelection> held = this;
  if (!GetWindow()) return PzError::kNotAllowed;
  if (IsGone() || !AskHost(InfoOf(part_.kind).selected_event) || IsGone()) return PzError::kNotDone;
  return PzSelection::Select();
}

PzError PzChartItemSelection::Press() {
  const PzSelection* selected = Chart().GetSelection();
  const bool allowed = Chart().Options().allow_selections || (selected && IsEqual(*selected));
  return allowed ? Select() : PzError::kNotAllowed;
}

PzError PzChartItemSelection::Activate() {
  return Chart().Options().allow_user_changes ? BeginEdit() : PzError::kNotAllowed;
}

PzError PzChartItemSelection::BeginEdit() {
  const PzRef<PzSelection> held = this;
  PZ_TRY(ChooseTarget());
  if (!AskHost(InfoOf(part_.kind).activated_event)) return PzError::kOk;
  if (IsGone()) return PzError::kNotDone;
  const StartPage page = part_.kind == PartKind::kAxisTitle ? StartPage::kFirst : start_page_;
  return Chart().RunSheet(part_.kind, TargetOf(part_), page);
}

void PzChartItemSelection::OnHit(const PzHitRecord& hit) {
  start_page_ = hit.page;
  timed_press_ = hit.timed_press;
  if (part_.IsOfPoint()) part_.point = hit.index;
  if (part_.kind == PartKind::kAxisLabel) {
    part_.level = hit.level;
    part_.label = hit.index;
  }
  SyncFrame();
  Chart().SetHit(*this);
}

void PzChartItemSelection::SyncFrame() {
  Drag().start_frame = Drag().frame = GetDeviceRect(Chart().Drivers().Surface());
}

PzIRect PzChartItemSelection::GetDeviceRect(const PzDs3d& surface) const {
  const PzChartSection* item = GetItem();
  return item ? GetDeviceRect(surface, *item) : PzIRect{};
}

PzIRect PzChartItemSelection::GetDeviceRect(const PzDs3d& surface, const PzChartSection& section) {
  const PzFRect& rect = section.GetRect();
  return ToIRect({surface.MapPoint2(rect.min), surface.MapPoint2(rect.max)}).Normalized();
}

int PzChartItemSelection::CompareMembers(const PzObject& other) const {
  const auto& that = static_cast<const PzChartItemSelection&>(other);
  const auto order = std::tuple(GetWindow(), part_) <=> std::tuple(that.GetWindow(), that.part_);
  return order < 0 ? -1 : order > 0;
}

}  // namespace pz
