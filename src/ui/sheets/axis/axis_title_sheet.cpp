/*
 * Runs the sheet for an axis title: its text, visibility, backdrop and font. The manager loads the
 * title into an AxisTitleCopy, hands the pages references to it, and stores it when the sheet is
 * applied. Visibility steers the rest, as a hidden title leaves only its own text page open to
 * use.
 */
#include "resources/axis_sheets_ids.h"
#include "resources/dialogs_ids.h"
#include "ui/framework/host_text.h"
#include "ui/sheets/axis/axis_copy.h"
#include "ui/sheets/axis/axis_sheets.h"
#include "ui/sheets/text_page.h"
#include "ui/sheets/text_style_copy.h"

namespace pz {
namespace {

constexpr int16_t kIndex = PzAxisAddress::kIndex;

constexpr PzTabSheet::PageEntry kPages[] = {
    {IDS_TEXT_TAB, IDD_AXIS_TITLE_TEXT, 9541},
    {IDS_BACKDROP_TAB, IDD_BACKDROP_PAGE, 9542},
    {IDS_FONT_TAB, IDD_FONT_PAGE, 9543},
};

// Joins the title's string and visibility to the shared text style, so one object backs all three
// pages.
struct AxisTitleCopy : PzTextStyleCopy {
  PzChFlag visible = 0;
  std::string text;
};

// Puts a visibility box on the common text page and lets it govern the orientations and the other
// tabs.
class PzChAxisTitleTextTabDlg final : public PzChTextTabDlg {
 public:
  // Unlike the label page, this one passes its string, so the base page can edit the text itself.
  PzChAxisTitleTextTabDlg(PzTabSheet& sheet, AxisTitleCopy& copy)
      : PzChTextTabDlg(sheet, copy.layout, &copy.text, IDD_AXIS_TITLE_TEXT),
        visible_(copy.visible) {
    // The box has to be watched because UpdateControls depends on it, even for tabs outside this
    // page.
    WatchControls({IDC_VISIBLE});
  }

 private:
  void DoDataExchange(PzDlgExchange& form) override {
    PzChTextTabDlg::DoDataExchange(form);
    form.Check(IDC_VISIBLE, visible_);
  }

  void UpdateControls() override {
    EnableOrientations(visible_);
    // Backdrop and font have no use while the title is hidden, so their tabs follow the box.
    EnableOtherTabs(visible_);
    PzChTextTabDlg::UpdateControls();
  }

  // Refers to the manager's copy, so a change made here is what Store later writes.
  PzChFlag& visible_;
};

class PzChAxisTitleTabDlgMgr final : public PzChTabDlgMgr {
 public:
  PzChAxisTitleTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget& target, StartPage page)
      : PzChTabDlgMgr(IDD_SHEET, IDS_AXIS_TITLE_SHEET, owner.window, owner.chart, kPages,
                      static_cast<int>(page)),
        axis_(static_cast<int16_t>(target.axis)) {}

 private:
  void Load() override {
    const PzChHandle chart = GetChart();
    PzChGetAxisTitleVisible(chart, axis_, kIndex, &copy_.visible);
    PzChGetAxisTitleBackdrop(chart, axis_, kIndex, copy_.backdrop.Receive());
    PzChGetAxisTitleFont(chart, axis_, kIndex, &copy_.font);
    PzChGetAxisTitleTextLayout(chart, axis_, kIndex, &copy_.layout);
    copy_.text = ReadHostText(PzChGetAxisTitle, chart, axis_, kIndex);
  }

  // Writes everything, even for a hidden title, so text and style edited before hiding it are kept
  // in the chart.
  void Store() override {
    const PzChHandle chart = GetChart();
    PzChSetAxisTitleVisible(chart, axis_, kIndex, copy_.visible);
    PzChSetAxisTitleBackdrop(chart, axis_, kIndex, copy_.backdrop.Get());
    PzChSetAxisTitleFont(chart, axis_, kIndex, &copy_.font);
    PzChSetAxisTitleTextLayout(chart, axis_, kIndex, &copy_.layout);
    PzChSetAxisTitle(chart, axis_, kIndex, copy_.text.c_str());
  }

  std::unique_ptr<CTabDlg> CreatePage(const PageEntry& entry) override {
    // Backdrop and font pages are left to the shared style copy; only the text page needs the
    // title's own fields.
    if (entry.page != IDD_AXIS_TITLE_TEXT) return copy_.CreatePage(*this, entry.page);
    return std::make_unique<PzChAxisTitleTextTabDlg>(*this, copy_);
  }

  // The id is enough here, since no control of this sheet depends on the chart type.
  const int16_t axis_;
  AxisTitleCopy copy_;
};

}  // namespace

void UiChAxisTitleTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget& target,
                            StartPage page) {
  PzChAxisTitleTabDlgMgr(owner, target, page).Run();
}

}  // namespace pz
