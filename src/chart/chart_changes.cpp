// How a chart takes a change: what becomes stale, what is repainted, and what the host is told.

#include "chart/chart.h"
#include "chart/chart_drivers.h"
#include "chart/chart_record.h"
#include "win/system_text.h"

namespace pz {
namespace {

// Pixels around a section that its outline and its handles may cover.
constexpr PzIPoint kSectionBleed{4, 4};

}  // namespace

// The grid is told by identity, a section by its class, so a notification from another grid or
// another kind of sender passes without effect.
void PzChart::OnNotify(const PzNotification& notification) {
  if (busy_) return;
  if (&notification.sender == contents_->grid.Get()) {
    // The steps below can make sections notify the chart in turn. Those calls end up in Changed(),
    // whose event is held back while merging_changes_ is set, so the host hears of one change.
    AsOneChange([&] {
      OnGridChange(static_cast<GridChange>(notification.code),
                   static_cast<const PzGridPlace*>(notification.argument));
    });
  } else if (notification.record->IsDerivedFrom(PzChartSection::ClassRecord())) {
    Changed(static_cast<ChartChange>(notification.code));
  }
}

void PzChart::Changed(ChartChange change) {
  if (busy_ || Has(change, ChartChange::kNothing)) return;
  AsOneChange([&] { OnSectionChange(change); });
}

// Reads `place` only when a label that names series has changed; it must not be null then.
void PzChart::OnGridChange(GridChange change, const PzGridPlace* place) {
  HideSelection();
  Repaint();
  InvalidateLayout();
  if (change == GridChange::kShape) {
    ClearSelection();
    ForgetElements();
    SyncSeriesWithData();
    return;
  }
  const bool in_rows = source_->LineOf(LabelKind::kSeries) == GridLine::kRow;
  if (change != (in_rows ? GridChange::kRowLabel : GridChange::kColumnLabel)) return;
  // An outer label also names the series after its own that have none.
  const auto [column, level] = *place;
  // If the label at column 2, level 1 changes, and columns 3 and 4 have none at that level but 5
  // has, `end` stops at 5 and three series are renamed. At level 0 it is just the one.
  int end = column + 1;
  while (level > 0 && end < source_->GetSeriesCount() &&
         !source_->GetLabel(LabelKind::kSeries, end, level)) {
    ++end;
  }
  UpdateSeriesNames(column, end - column);
}

void PzChart::OnSectionChange(ChartChange change) {
  using enum ChartChange;
  HideSelection();
  if (Has(change, kPlaces)) {
    Repaint();
    for (PzChartSection* section : contents_->Sections()) section->InvalidatePlacement();
  }
  // The sections need not be stale themselves for this: either flag alone makes PrepareLayout()
  // answer true.
  if (Has(change, kSeriesOrder)) series_order_valid_ = laid_out_ = false;
  if (Has(change, kSeriesOrder | kPlot | kLegend)) {
    InvalidateContent(GetPlot());
    InvalidateContent(GetLegend());
  }
}

// Its handles may lie anywhere, and come back only where the window is painted.
void PzChart::HideSelection() {
  if (!GetSelection()) return;
  GetSelection()->Hide();
  Repaint();
}

void PzChart::InvalidateLayout() {
  for (PzChartSection* section : contents_->Sections()) section->InvalidateLayout();
  series_order_valid_ = laid_out_ = false;
}

void PzChart::InvalidateContent(PzChartSection& section) {
  if (!section.IsVisible()) return;
  section.InvalidateArrangement();
  // The plane's y axis points up and the window's down, so the mapped corners come out with top
  // and bottom swapped until they are normalized.
  const PzIRect area{TwipsToDevice(section.GetRect().min), TwipsToDevice(section.GetRect().max)};
  InvalidateDeviceRect(area.Normalized().Inflated(kSectionBleed));
}

void PzChart::Repaint() {
  if (!busy_) InvalidateWindow();
}

void PzChart::EndChanges() {
  // An end without a beginning leaves the count at 0. With two batches open, the first end only
  // counts down to 1 and the second lets the event out.
  if (open_batches_ > 0) --open_batches_;
  FirePendingChange();
}

void PzChart::FirePendingChange() {
  if (merging_changes_ || open_batches_ > 0) return;
  // The flag is cleared before the handler runs, so a change that the handler makes gets an event
  // of its own. Nothing touches the chart after this, as the handler may have deleted it.
  if (std::exchange(change_pending_, false)) FireEvent(ChartEvent::kChanged);
}

void PzChart::SetEventTarget(ChartEvent event, PzChHandle handle) {
  event_targets_[static_cast<size_t>(event)] = handle;
}

void PzChart::FireEvent(ChartEvent event) {
  int16_t zeros[2] = {};
  FireEvent(event, zeros);
}

void PzChart::FireEvent(ChartEvent event, std::span<int16_t> data) {
  const auto id = static_cast<int16_t>(event);
  const PzChHandle target = event_targets_[id];
  // The reference keeps the record alive during the call, and handler and user data are copied out
  // of the slot, so the handler may change its own registration.
  const PzRef<PzChartDLL> record = PzChartDLL::Lookup(target);
  if (!record) return;
  if (drivers_->IsAttached()) WriteDebugText("FireEvent() called with drivers attached to window");
  const auto [handler, user_data] = *record->GetEventSlot(id);
  if (handler) handler(target, id, data.data(), user_data);
}

}  // namespace pz
