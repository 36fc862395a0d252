/*
 * Lets the user choose the chart's type, the types of its series, stacking, lines and markers.
 * Every control has an edit that changes the working copy and is followed by a refresh, which
 * fills the lists and states anew from that copy. A selection of series is kept as an item number,
 * where 0 means all and number n means the series at index n - 1. Members of a group cannot be
 * selected themselves; their head stands for them.
 */
#include <span>

#include "ui/sheets/plot/plot_page.h"
#include "ui/sheets/type_tables.h"

namespace pz {
namespace {

constexpr int kAllSeries = 0;  // The list's first item; the others are the series' numbers.
// This answer to WM_VKEYTOITEM tells the list box to do nothing more with the key.
constexpr LRESULT kKeyWasHandled = -2;

// What a type becomes in the other gallery; the first pair that has it counts.
constexpr struct {
  ChartType flat, solid;
} kCounterparts[] = {
    {ChartType::kLine2d, ChartType::kLine3d},
    {ChartType::kArea2d, ChartType::kArea3d},
    {ChartType::kStep2d, ChartType::kStep3d},
    {ChartType::kCombination2d, ChartType::kCombination3d},
    {ChartType::kHorizontalBar2d, ChartType::kHorizontalBar3d},
    {ChartType::kPie2d, ChartType::kPie3d},
    {ChartType::kGantt2d, ChartType::kGantt3d},
    {ChartType::kContour, ChartType::kSurface},
    {ChartType::kXy, ChartType::kScatter3d},
    {ChartType::kXy, ChartType::kXyz},
};

// Bars for any other type, even one that is in that gallery already.
ChartType Counterpart(ChartType type, bool in_3d) {
  for (const auto& [flat, solid] : kCounterparts) {
    // The order of the pairs decides: kXy becomes kScatter3d, never kXyz, though both of these
    // lead back to kXy.
    if (type == (in_3d ? flat : solid)) return in_3d ? solid : flat;
  }
  return in_3d ? ChartType::kBar3d : ChartType::kBar2d;
}

// A click never leads to the mixed state.
TriState Clicked(TriState state) {
  // Both the on and the mixed state lead to off.
  return state == TriState::kOff ? TriState::kOn : TriState::kOff;
}

TriState StackedState(const PzSeriesRecords& records) {
  TriState state = TriState::kOff;
  for (const PzSeriesData& series : records) {
    if (series.head) continue;
    // Given as position and order, the series 0/0, 0/1, 0/2 form one stack and give on, and 0/0,
    // 1/0, 2/0 stand side by side and give off. In 0/0, 0/1, 1/0 the last stands beside a stack,
    // which gives mixed.
    if (series.position != 0 && (state == TriState::kOn || series.order != 0)) {
      return TriState::kMixed;
    }
    if (series.order != 0) state = TriState::kOn;
  }
  return state;
}

// Every click goes into the working copy at once, so there is nothing to save.
class PzChChartTypeTabDlg final : public PzPlotPage {
 public:
  PzChChartTypeTabDlg(PzChTabDlgMgr& sheet, PzPlotCopy& plot)
      : PzPlotPage(sheet, IDD_CHART_TYPE, plot) {
    Renumber(Stacking::kKeep);
    OnEdit(IDC_TYPE_2D, BN_CLICKED, [this] { ChooseGallery(false); });
    OnEdit(IDC_TYPE_3D, BN_CLICKED, [this] { ChooseGallery(true); });
    OnEdit(IDC_TYPE_CHART_TYPES, LBN_SELCHANGE, [this] { ChooseChartType(); });
    OnEdit(IDC_TYPE_STACKED, BN_CLICKED, [this] { ToggleStacking(); });
    OnEdit(IDC_TYPE_PERCENT_AXES, BN_CLICKED,
           [this] { plot_.percent_axes = Clicked(plot_.percent_axes); });
    OnEdit(IDC_TYPE_SERIES, LBN_SELCHANGE, [this] { ChooseSeries(); });
    OnEdit(IDC_TYPE_SERIES_TYPES, LBN_SELCHANGE, [this] { ChooseSeriesType(); });
    OnEdit(IDC_TYPE_LINES, BN_CLICKED, [this] { Toggle(&PzSeriesData::lines); });
    OnEdit(IDC_TYPE_MARKERS, BN_CLICKED, [this] { Toggle(&PzSeriesData::markers); });
  }

 private:
  using Switch = PzChFlag PzSeriesData::*;

  void OnEdit(int id, int code, std::function<void()> edit) {
    OnNotify({id}, code, [this, edit] {
      // Notifications that arrive while the sheet is busy are dropped, so that they neither count
      // as edits nor start another refresh.
      if (Sheet().IsBusy()) return;
      edit();
      Refresh();
    });
  }

  void DoDataExchange(PzDlgExchange& form) override {
    if (!form.IsLoading()) return;
    // The groups depend on the chart's type and settle which series have a head, so they are
    // linked before the selection is tested and the series are listed.
    PzLinkSeriesGroups(plot_.series, plot_.chart_type);
    // The count is compared first, as IsSelectable would otherwise index beyond the series. After
    // a change to a surface type the count is 1, so any single series gives way to all.
    if (selected_ >= SeriesItemCount() || !IsSelectable(selected_)) selected_ = kAllSeries;

    bool is_3d = PzChartTypeIs3d(plot_.chart_type);
    form.CheckRadio({IDC_TYPE_2D, IDC_TYPE_3D}, is_3d);
    ShowChartTypes(is_3d);
    ShowSeries();
    ShowSeriesTypes();
    ShowState(IDC_TYPE_STACKED, StackedState(plot_.series));
    ShowState(IDC_TYPE_PERCENT_AXES, plot_.percent_axes);
    ShowState(IDC_TYPE_LINES, StateOf(&PzSeriesData::lines));
    ShowState(IDC_TYPE_MARKERS, StateOf(&PzSeriesData::markers));
  }

  void UpdateControls() override {
    EnableControls(ChartTypePageRules(plot_.chart_type, CommonSeriesType()));
  }

  std::optional<LRESULT> OnMessage(const PzWindowMessage& message) override {
    if (message.id != WM_VKEYTOITEM) return PzPlotPage::OnMessage(message);
    const int key = LOWORD(message.wparam);
    if (key != VK_UP && key != VK_DOWN) return PzItemList::kNone;
    // Left to itself, the list box would stop at the next item even if that is a member of a
    // group.
    StepToNextHead(key == VK_UP ? -1 : 1);
    Refresh();
    return kKeyWasHandled;
  }

  void ShowState(int id, TriState state) { Item(id).Send(BM_SETCHECK, static_cast<WPARAM>(state)); }

  void ShowChartTypes(bool is_3d) {
    std::vector<PzItemList::Entry> items;
    for (const PzChartTypeRow& row : PzChartTypeTable()) {
      if (row.is_3d == is_3d) items.push_back({FillInString(row.name), static_cast<int>(row.type)});
    }
    const PzItemList list(Item(IDC_TYPE_CHART_TYPES));
    list.SetItems(items);
    list.Select(list.FindData(static_cast<int>(plot_.chart_type)));
  }

  void ShowSeries() {
    std::vector<PzItemList::Entry> items{{FillInString(IDS_ALL_SERIES), kAllSeries}};
    for (int number = 1; number < SeriesItemCount(); ++number) {
      const PzSeriesData& series = plot_.series[number - 1];
      // A member carries the number of its head. If the series at index 2 has its head at index 0,
      // item 3 carries 1, and a click on it selects item 1.
      items.push_back({series.head ? kMemberPrefix + series.name : series.name,
                       series.head ? *series.head + 1 : number});
    }
    const PzItemList list(Item(IDC_TYPE_SERIES));
    list.SetItems(items);
    list.Select(selected_);
  }

  void ShowSeriesTypes() {
    std::vector<PzItemList::Entry> items;
    for (const PzSeriesTypeRow& row : PzSeriesTypeTable(plot_.chart_type)) {
      items.push_back({FillInString(row.name), static_cast<int>(row.type)});
    }
    const PzItemList list(Item(IDC_TYPE_SERIES_TYPES));
    list.SetItems(items);
    const std::optional<SeriesType> type = CommonSeriesType();
    list.Select(type ? list.FindData(static_cast<int>(*type)) : PzItemList::kNone);
  }

  int SeriesItemCount() const {
    // A surface chart offers no single series, just the item for all.
    return IsSurfaceType(plot_.chart_type) ? 1 : 1 + std::ssize(plot_.series);
  }
  // The item for all is tested first, since it has no series and would give the index -1.
  bool IsSelectable(int item) const { return item == kAllSeries || !plot_.series[item - 1].head; }

  std::span<PzSeriesData> SelectedSeries() const {
    const std::span all(plot_.series);
    // The span refers to the series in the working copy, so callers can change them through it.
    return selected_ == kAllSeries ? all : all.subspan(selected_ - 1, 1);
  }

  std::optional<SeriesType> CommonSeriesType() const {
    std::optional<SeriesType> common;
    for (const PzSeriesData& series : SelectedSeries()) {
      // The result is empty when the types differ, and also when there are no series.
      if (common && common != series.TypeIn(plot_.chart_type)) return std::nullopt;
      common = series.TypeIn(plot_.chart_type);
    }
    return common;
  }

  TriState StateOf(Switch flag) const {
    // The order matters if there are no series: all_of would be true of none, so off has to be
    // found first.
    if (std::ranges::none_of(SelectedSeries(), flag)) return TriState::kOff;
    return std::ranges::all_of(SelectedSeries(), flag) ? TriState::kOn : TriState::kMixed;
  }

  std::optional<int16_t> SelectedData(int id) const {
    const PzItemList list(Item(id));
    if (list.Selection() == PzItemList::kNone) return std::nullopt;
    return list.ItemData(list.Selection());
  }

  void ChooseGallery(bool is_3d) { plot_.chart_type = Counterpart(plot_.chart_type, is_3d); }

  void ChooseChartType() {
    if (const auto type = SelectedData(IDC_TYPE_CHART_TYPES)) plot_.chart_type = ChartType{*type};
  }

  // The item's data is taken, not its position, which is how a click on a member reaches its head.
  void ChooseSeries() { selected_ = SelectedData(IDC_TYPE_SERIES).value_or(kAllSeries); }

  void StepToNextHead(int step) {
    // With members at items 2 and 3, a step down from 1 arrives at 4, and a step up from 4 at 1.
    // If nothing selectable follows, the selection stays.
    for (int item = selected_ + step; item >= 0 && item < SeriesItemCount(); item += step) {
      if (!IsSelectable(item)) continue;
      selected_ = item;
      return;
    }
  }

  void ChooseSeriesType() {
    const auto type = SelectedData(IDC_TYPE_SERIES_TYPES);
    // A mixed selection has no common type, which equals no choice, so any type chosen is then
    // given to all of it.
    if (!type || SeriesType{*type} == CommonSeriesType()) return;
    for (PzSeriesData& series : SelectedSeries())
      series.TypeIn(plot_.chart_type) = SeriesType{*type};
    Renumber(Stacking::kKeep);
  }

  void Toggle(Switch flag) {
    // The new state is worked out once, before any series changes, so all that are selected end up
    // alike. From a mixed state they are switched off.
    const bool on = Clicked(StateOf(flag)) == TriState::kOn;
    for (PzSeriesData& series : SelectedSeries()) series.*flag = on ? PZCH_TRUE : PZCH_FALSE;
  }

  void ToggleStacking() {
    // Partly stacked series count as mixed, so the first click unstacks them all and the next one
    // stacks them.
    const bool on = Clicked(StackedState(plot_.series)) == TriState::kOn;
    Renumber(on ? Stacking::kAll : Stacking::kNone);
  }

  void Renumber(Stacking stacking) {
    PzRenumberSeriesOrder(plot_.series, stacking, plot_.chart_type);
  }

  int selected_ = kAllSeries;
};

}  // namespace

std::unique_ptr<CTabDlg> MakeChartTypePage(PzChTabDlgMgr& sheet, PzPlotCopy& plot) {
  return std::make_unique<PzChChartTypeTabDlg>(sheet, plot);
}

}  // namespace pz
