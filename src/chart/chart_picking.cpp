// Which part of a chart is selected, and which lies under a point.

#include "chart/chart.h"
#include "chart/chart_drivers.h"
#include "chart/mouse/select_managers.h"

namespace pz {
namespace {

// How far, in pixels, a pick reaches to each side: a pick at (100, 50) covers 94 to 106 across and
// 44 to 56 down.
constexpr PzIPoint kPickReach{6, 6};
constexpr int kSectionPick = 1;
constexpr int kPartPick = 2;

}  // namespace

// Nothing else is ever selected in a chart.
PzChartItemSelection* PzChart::GetPartSelection() const {
  return static_cast<PzChartItemSelection*>(GetSelection());
}

std::optional<PzPartId> PzChart::GetSelectedPartId() const {
  const PzChartItemSelection* selection = GetPartSelection();
  if (!selection) return std::nullopt;
  return PzPartId{selection->GetPart().kind, selection->GetPart().owner};
}

void PzChart::ClearSelection() {
  if (!busy_) CancelPress();  // A pick may be running for that very press.
  SetSelection(nullptr);
}

bool PzChart::AllowsSeriesSelection() const {
  return static_cast<bool>(contents_->options.allow_series_selection);
}

PzRef<PzModelSelection> PzChart::CreateSelection(const PzPartId& id) {
  PzChartPart part{id.kind, id.index};
  if (part.kind == PartKind::kAxisLabel) part.axis_index = 0;
  return PzCreatePartSelection(*this, part);
}

// Among the sections and the background, or else within `section`.
PzRef<PzChartItemSelection> PzChart::Pick(PzIPoint point, PzChartSection* section) {
  // While this is set, ClearSelection leaves the current press alone.
  const PzScopedValue busy(busy_, true);
  const PzChartDrivers::Attachment attachment(*drivers_);
  PzDs3dPick& surface = drivers_->PickSurface();
  // A result left from an earlier pick must not be taken for this one's when nothing is hit.
  hit_.Reset();
  surface.BeginPick(section ? kPartPick : kSectionPick,
                    ToFRect(PzIRect{point, point}.Inflated(kPickReach)));
  if (section) {
    section->Draw(surface, *this);
  } else {
    {
      // Its scope ends before the sections are drawn, so they are not picked as background. The
      // filled rectangle gives a point inside the frame something to hit where no section lies.
      const PzScopedHitTarget background(surface, CreateSelection({}).Get(), {});
      surface.SetPlaneMode(/*reset=*/true);
      surface.Rectangle(GetFrame(), PzBrush(kBlack), PzDefaultPen);
    }
    DrawSections(surface);
  }
  surface.EndPick();
  // Hands the hit over and leaves hit_ empty, so the chart keeps no reference to it.
  return std::exchange(hit_, nullptr);
}

PzRef<PzSelection> PzChart::SelectionAt(PzIPoint point) {
  // Picking draws the chart, which takes a frame with an area and a valid layout.
  if (!GetFrame().HasArea() || Failed(Layout())) return nullptr;
  const PzRef<PzSelection> selection = PzWindow::SelectionAt(point);
  // A handle of the present selection wins over whatever part lies beneath it.
  if (selection && selection->GetHandleCode() != HandleCode::kNone) return selection;
  return Pick(point, nullptr);
}

PzRef<PzSelection> PzChart::HitTest(PzIPoint point) {
  hit_point_ = point;
  auto hit = StaticRefCast<PzChartItemSelection>(SelectionAt(point));
  // The first pass finds a section. Unless that is selected already, a second pass draws it alone
  // to find a part inside; if there is none, the section remains the answer.
  if (hit && !hit->IsSelected() && hit->GetItem()) {
    if (const auto finer = Pick(point, hit->GetItem())) hit = finer;
  }
  return CloneOf(hit);
}

void PzChart::OnKeyCommand(int key) {
  if (key != VK_ESCAPE || Options().allow_selections) PzWindow::OnKeyCommand(key);
}

PzMouseManager* PzChart::DefaultMouseManager() const { return &PzChSelectManager::Instance(); }

bool PzChart::IsActive() const { return GetHwnd() && (HasFocus() || sheet_running_); }

PzError PzChart::RunSheet(PartKind kind, const PzDialogTarget& target, StartPage page) {
  const ChartUiDLL::Sheet sheet = ChartUiDLL::Table().SheetOf(kind);
  if (!sheet) return PzError::kNotDone;
  {
    // IsActive is evaluated before the flag changes. A chart that was active thus stays so while
    // the sheet has the focus, and one that was not does not become so.
    const PzScopedValue running(sheet_running_, IsActive());
    sheet(AsDialogOwner(), target, page);
  }
  // The flag has its old value again, so without the focus and without an outer sheet the
  // selection marks are hidden.
  if (GetSelection() && !IsActive()) GetSelection()->Hide();
  return PzError::kOk;
}

}  // namespace pz
