#include <algorithm>

#include "foundation/locale/char_cursor.h"
#include "foundation/locale/number_text.h"
#include "pzchart/contours.h"
#include "ui/controls/binders.h"
#include "ui/framework/host_text.h"
#include "ui/sheets/plot/plot_page.h"

namespace pz {
namespace {

constexpr size_t kLongestTypedTitle = 49;

struct Level {
  double value = 0;
  alignas(float) PzBrushRec brush{.style = PZCH_BRUSH_SOLID, .foreground{255, 255, 255, 0}};
  PzPenRec pen{.style = PZCH_PEN_SOLID};
  std::string title;
};

std::optional<Level> FetchLevel(PzChHandle chart, int number) {
  Level level;
  PzChResult result = PZCH_OK;
  level.title = ReadHostText([&](char* buffer, int16_t size) {
    return result =
               PqChGetContour(chart, number, &level.value, &level.brush, &level.pen, buffer, size);
  });
  return result == PZCH_OK || result == PZCH_E_TEXT_CUT ? std::optional(level) : std::nullopt;
}

// The levels are not in the sheet's working copy: it edits the copy that the chart keeps.
class PzChContourTabDlg final : public PzPlotPage {
 public:
  PzChContourTabDlg(PzChTabDlgMgr& sheet, PzPlotCopy& plot)
      : PzPlotPage(sheet, IDD_CONTOURS, plot) {
    WatchControls({IDC_CONTOUR_BAND_COLOR, IDC_CONTOUR_LINE_COLOR});
    OnNotify({IDC_CONTOUR_COLORS}, CBN_SELCHANGE, [this] { OnRecompute(); });
    OnCommand(IDC_CONTOUR_AUTOMATIC, [this] { OnRecompute(); });
    OnNotify({IDC_CONTOUR_LEVELS}, LBN_SELCHANGE, [this] { OnSelectLevel(); });
    OnCommand(IDC_CONTOUR_ADD, [this] { OnAdd(); });
    OnCommand(IDC_CONTOUR_REMOVE, [this] { OnRemove(); });
  }

 private:
  void DoDataExchange(PzDlgExchange& form) override {
    if (!FetchLevel(chart_, selected_)) selected_ = 1;
    ExchangeLevel(form);
    // The options come last, for the level's controls were loaded under the old ones. A refused
    // entry puts them back.
    PzDlgExchange loading(*this, PzDlgExchange::Direction::kLoad);
    ExchangeOptions(form.HasFailed() ? loading : form);
    FillList();
  }

  void ExchangeOptions(PzDlgExchange& form) {
    form.Choice(IDC_CONTOUR_COLORS, plot_.surface.contour_colors, IDS_CONTOUR_COLOR_METHODS);
    form.Check(IDC_CONTOUR_AUTOMATIC, plot_.surface.automatic_levels);
  }

  // Without levels, the controls describe the one to be added.
  void ExchangeLevel(PzDlgExchange& form) {
    const std::optional<Level> stored = FetchLevel(chart_, selected_);
    if (stored) {
      shown_ = *stored;
      shown_.value = ShownValue(SelectionOf(selected_), *stored);
    }
    form.Number(IDC_CONTOUR_VALUE, shown_.value);
    if (const auto title = form.Edit(IDC_CONTOUR_TITLE, shown_.title)) {
      shown_.title = CutText(*title, kLongestTypedTitle);
    }
    form.Choice(IDC_CONTOUR_BAND_STYLE, shown_.brush.style, IDS_CONTOUR_BAND_STYLES);
    band_.ExchangeBrush(form, shown_.brush);
    line_.ExchangePen(form, shown_.pen);
    if (stored && form.IsSaving()) {
      const double value = SelectionOf(selected_).IsOpenEnded() ? stored->value : shown_.value;
      PqChSetContour(chart_, &selected_, value, &shown_.brush, &shown_.pen, shown_.title.c_str());
    }
  }

  void UpdateControls() override {
    EnableControls(ContourPageRules(SelectionOf(selected_), plot_.surface.automatic_levels));
    line_.UpdateDependents();
  }

  int LevelCount() const {
    int16_t count = 0;
    PqChGetContourCount(chart_, &count);
    return count;
  }

  PzContourSelection SelectionOf(int number) const {
    return {plot_.surface.contour_colors, number, LevelCount()};
  }

  double ShownValue(const PzContourSelection& item, const Level& level) const {
    if (!item.IsOpenEnded()) return level.value;
    return FetchLevel(chart_, item.number - 1).value_or(level).value;
  }

  std::string TextOf(const PzContourSelection& item, const Level& level) const {
    if (!level.title.empty()) return level.title;
    if (item.IsGradientEnd()) {
      return FillInString(item.number == item.count ? IDS_GRADIENT_TO : IDS_GRADIENT_FROM);
    }
    return FillInString(item.IsOpenEnded() ? IDS_LEVEL_ABOVE : IDS_LEVEL_VALUE,
                        {GeneralText(ShownValue(item, level))});
  }

  // The highest level stands first.
  void FillList() {
    std::vector<PzItemList::Entry> items;
    for (int number = LevelCount(); const auto level = FetchLevel(chart_, number); --number) {
      items.push_back({TextOf(SelectionOf(number), *level)});
    }
    List().SetItems(items);
    List().Select(LevelCount() - selected_);
  }

  PzItemList List() const { return PzItemList(Item(IDC_CONTOUR_LEVELS)); }

  void OnRecompute() {
    if (!SaveControls()) return;
    PzSurfaceCopy& surface = plot_.surface;
    if (surface.automatic_levels && surface.contour_colors == PZCH_CONTOUR_COLORS_MANUAL) {
      surface.contour_colors = PZCH_CONTOUR_COLORS_GRADIENT;
    }
    int16_t count = 0;
    PqChComputeContouring(chart_, surface.contour_colors, surface.automatic_levels, &count);
    Refresh();
  }

  void OnSelectLevel() {
    const int item = List().Selection();
    if (item == PzItemList::kNone || !SaveControls()) return;
    selected_ = LevelCount() - item;
    Refresh();
  }

  void OnAdd() {
    if (!SaveControls()) return;
    int16_t number = 0;
    if (PqChAddContour(chart_, &number, shown_.value, &shown_.brush, &shown_.pen,
                       shown_.title.c_str()) == PZCH_OK) {
      selected_ = number;
    }
    Refresh();
  }

  void OnRemove() {
    // Number 0 would remove them all.
    if (selected_ > 0) PqChRemoveContour(chart_, selected_);
    selected_ = std::min<int>(selected_, LevelCount());
    Refresh();
  }

  int16_t selected_ = 1;
  Level shown_;
  PzFillBinder band_{*this, {IDC_CONTOUR_BAND_COLOR}};
  PzLineBinder line_{*this, {IDC_CONTOUR_LINE_COLOR, IDC_CONTOUR_LINE_WIDTH}};
};

}  // namespace

std::unique_ptr<CTabDlg> MakeContourPage(PzChTabDlgMgr& sheet, PzPlotCopy& plot) {
  return std::make_unique<PzChContourTabDlg>(sheet, plot);
}

}  // namespace pz
