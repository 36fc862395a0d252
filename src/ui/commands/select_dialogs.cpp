/*
 * Asks the user for an axis, an axis label level, a series or a data point, and writes the answer
 * into the caller's PzDialogTarget. A constant describes each question: the template, the list,
 * the function that fills it and the target's field that takes the number. One dialog class works
 * from that description, and two subclasses add a second control. The base exchange runs first in
 * both, because their own control depends on the number just chosen.
 */
#include "ui/commands/select_dialogs.h"

#include <algorithm>

#include "pzchart.h"
#include "resources/commands_ids.h"
#include "ui/framework/chart_lists.h"
#include "ui/framework/host_text.h"
#include "win/dialog.h"

namespace pz {
namespace {

// The list that a dialog is about, and the number that it chooses.
struct Question {
  int template_id;
  int caption;  // 0 for the template's own.
  int list;
  int (*fill)(PzChHandle, const PzItemList&, int);
  // A pointer to member, so the same dialog code can work on the axis or on the series.
  int PzDialogTarget::*number;
};

constexpr Question kAxis{IDD_SELECT_ONE, IDS_SELECT_AXIS, IDC_SELECT_ITEMS, PzFillAxisList,
                         &PzDialogTarget::axis};
constexpr Question kAxisLabel{IDD_SELECT_AXIS_LABEL, 0, IDC_SELECT_AXES, PzFillAxisList,
                              &PzDialogTarget::axis};
constexpr Question kSeries{IDD_SELECT_ONE, IDS_SELECT_SERIES, IDC_SELECT_ITEMS, PzFillSeriesList,
                           &PzDialogTarget::series};
// This covers the series list; PzChSelectDataPointDlg handles the point itself.
constexpr Question kPoint{IDD_SELECT_POINT, IDS_SELECT_POINT, IDC_SELECT_SERIES, PzFillSeriesList,
                          &PzDialogTarget::series};

class PzChSelectDlg : public PzDialog {
 public:
  PzChSelectDlg(const Question& question, const PzDialogOwner& owner)
      : PzDialog(question.template_id, owner.window), chart_(owner.chart), question_(question) {
    OnNotify({question.list, IDC_SELECT_POINTS}, LBN_DBLCLK, [this] { OnOK(); });
  }

  bool Run(PzDialogTarget& target) {
    target_ = target;
    // The dialog works on a copy, so any result but OK leaves the caller's target untouched.
    if (RunModal() != IDOK) return false;
    target = target_;
    return true;
  }

 protected:
  void OnInitDialog() override {
    if (question_.caption) SetText(FillInString(question_.caption));
    CenterOnDesktop();
    // The list must be filled before an exchange reads its selection. With nothing to list, the
    // dialog ends as cancelled and Run returns false.
    if (question_.fill(chart_, List(), target_.*question_.number) == 0) return End(IDCANCEL);
    LoadControls();
  }

  void DoDataExchange(PzDlgExchange&) override { target_.*question_.number = ChosenNumber(); }

  const PzChHandle chart_;
  PzDialogTarget target_;

 private:
  PzItemList List() const { return PzItemList(Item(question_.list)); }
  // The number comes from the item's data, not from its row.
  int ChosenNumber() const { return static_cast<int>(List().ItemData(List().Selection())); }

  const Question& question_;
};

class PzChSelectAxisLabelDlg final : public PzChSelectDlg {
 public:
  explicit PzChSelectAxisLabelDlg(const PzDialogOwner& owner) : PzChSelectDlg(kAxisLabel, owner) {}

 private:
  void DoDataExchange(PzDlgExchange& form) override {
    PzChSelectDlg::DoDataExchange(form);
    int16_t levels = 0;
    PzChGetAxisLabelLevelCount(chart_, static_cast<int16_t>(target_.axis), 0, &levels);
    // Levels count from 1, so a target that still holds 0 starts at 1. The upper limit belongs to
    // the axis now selected, which on saving may differ from the one at opening.
    target_.level = std::max(target_.level, 1);
    form.Integer(IDC_SELECT_LEVEL, target_.level, {1, static_cast<double>(levels)});
  }
};

class PzChSelectDataPointDlg final : public PzChSelectDlg {
 public:
  explicit PzChSelectDataPointDlg(const PzDialogOwner& owner) : PzChSelectDlg(kPoint, owner) {}

 private:
  void DoDataExchange(PzDlgExchange& form) override {
    PzChSelectDlg::DoDataExchange(form);
    // ListPoints appends rows, so it is kept to loading. It comes before Choice, which needs the
    // rows and a valid point.
    if (form.IsLoading()) ListPoints();
    form.Choice(IDC_SELECT_POINTS, target_.point);
  }

  void ListPoints() {
    const PzItemList list(Item(IDC_SELECT_POINTS));
    list.Add(FillInString(IDS_SERIES_DEFAULTS));
    const auto series = static_cast<int16_t>(target_.series);
    const int count = CountSeriesAndPoints(chart_).points;
    for (int number = 1; number <= count; ++number) {
      const auto point = static_cast<int16_t>(number);
      const std::string name = ReadHostText(PzChGetPointName, chart_, series, point);
      list.Add(name.empty() ? std::to_string(number) : name);
    }
    // Row 0 is the defaults, so a row's index equals its point number. With 5 points, a target
    // point of 7 falls back to 0.
    if (target_.point < 0 || target_.point > count) target_.point = 0;
  }
};

}  // namespace

bool UiDoCSelectAxisDlg(const PzDialogOwner& owner, PzDialogTarget& target) {
  const std::vector<int16_t> axes = ListAxes(owner.chart);
  if (axes.size() > 1) return PzChSelectDlg(kAxis, owner).Run(target);
  target.axis = axes.front();
  return true;
}

bool UiDoCSelectAxisLabelDlg(const PzDialogOwner& owner, PzDialogTarget& target) {
  return PzChSelectAxisLabelDlg(owner).Run(target);
}

bool UiDoCSelectSeriesDlg(const PzDialogOwner& owner, PzDialogTarget& target) {
  return PzChSelectDlg(kSeries, owner).Run(target);
}

bool UiDoCSelectDataPointDlg(const PzDialogOwner& owner, PzDialogTarget& target) {
  return PzChSelectDataPointDlg(owner).Run(target);
}

}  // namespace pz
