/*
 * Lets the user reorder, stack and unstack the series in a list. The moves are made in a
 * `PzSeriesOrderMatrix`, built from the plot's records on loading and written back to them on
 * saving, so until then the records keep their old order. `slots_` ties the list to the matrix:
 * item i of the list shows slot i.
 */
#include <algorithm>

#include "ui/sheets/plot/order_matrix.h"
#include "ui/sheets/plot/plot_page.h"

namespace pz {
namespace {

using Move = PzSeriesOrderMatrix::Move;
using Slot = PzSeriesOrderMatrix::Slot;

constexpr struct Button {
  int id;
  Move move;
} kButtons[] = {
    {IDC_ORDER_UP, Move::kUp},
    {IDC_ORDER_DOWN, Move::kDown},
    {IDC_ORDER_STACK, Move::kStack},
    {IDC_ORDER_UNSTACK, Move::kUnstack},
};

class PzChSeriesOrderTabDlg final : public PzPlotPage {
 public:
  PzChSeriesOrderTabDlg(PzChTabDlgMgr& sheet, PzPlotCopy& plot)
      : PzPlotPage(sheet, IDD_SERIES_ORDER, plot) {
    OnNotify({IDC_ORDER_LIST}, LBN_SELCHANGE, [this] { UpdateControls(); });
    for (const Button& button : kButtons) OnCommand(button.id, [this, button] { OnMove(button); });
  }

 private:
  void DoDataExchange(PzDlgExchange& form) override {
    if (form.IsSaving()) matrix_.WriteBack(plot_.series);
    if (form.IsLoading()) {
      // Has to be read before the matrix and the list are replaced, so that a reload keeps the
      // selection. Without one it falls back to a default slot.
      const Slot selected = Selected().value_or(Slot{});
      matrix_ = PzSeriesOrderMatrix(plot_.series, plot_.chart_type);
      FillList(selected);
    }
  }

  void UpdateControls() override {
    const std::optional<Slot> selected = Selected();
    for (const auto& [id, move] : kButtons) {
      EnableDlgItem(id, selected && matrix_.Allows(move, *selected));
    }
  }

  void OnMove(const Button& button) {
    // `Make` returns the slot to select after the move, so the user can press the button again for
    // the same series.
    if (const auto selected = Selected()) FillList(matrix_.Make(button.move, *selected));
    UpdateControls();
    // The move may have disabled the button just pressed, which must not keep the keyboard focus.
    if (!Item(button.id).IsEnabled()) FocusItem(IDC_ORDER_LIST);
  }

  void FillList(Slot selected) {
    // Renewed together with the items, since `Selected` uses the item's number as an index into
    // it.
    slots_ = matrix_.Slots();
    std::vector<PzItemList::Entry> items;
    for (Slot slot : slots_) items.push_back({TextOf(slot)});
    List().SetItems(items);
    List().Select(std::ranges::find(slots_, selected) - slots_.begin());
  }

  std::string TextOf(Slot slot) const {
    if (slot.column == Slot::kHeader) return FillInString(IDS_STACK_HEADER);
    // Moves do not touch `plot_.series`, so the matrix's series index still finds the right name.
    const std::string& name = plot_.series[matrix_.SeriesAt(slot)].name;
    return matrix_.IsStack(slot.row) ? kMemberPrefix + name : name;
  }

  std::optional<Slot> Selected() const {
    const int item = List().Selection();
    return item < 0 ? std::nullopt : std::optional(slots_[item]);
  }

  PzItemList List() const { return PzItemList(Item(IDC_ORDER_LIST)); }

  PzSeriesOrderMatrix matrix_;
  std::vector<Slot> slots_;  // Of the list's items.
};

}  // namespace

std::unique_ptr<CTabDlg> MakeSeriesOrderPage(PzChTabDlgMgr& sheet, PzPlotCopy& plot) {
  return std::make_unique<PzChSeriesOrderTabDlg>(sheet, plot);
}

}  // namespace pz
