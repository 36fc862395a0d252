/*
 * Runs the sheet for one level of an axis's labels: backdrop, text layout, font and format code.
 * The manager owns the address, the level and an AxisLabelCopy; Load fills that copy from the
 * chart, the pages edit it by reference, and Store writes it back. The pages must therefore not
 * outlive the manager.
 */
#include "resources/axis_sheets_ids.h"
#include "resources/dialogs_ids.h"
#include "ui/framework/host_text.h"
#include "ui/sheets/axis/axis_copy.h"
#include "ui/sheets/axis/axis_sheets.h"
#include "ui/sheets/format_code_page.h"
#include "ui/sheets/text_page.h"
#include "ui/sheets/text_style_copy.h"
#include "ui/sheets/type_sets.h"

namespace pz {
namespace {

constexpr int16_t kIndex = PzAxisAddress::kIndex;

constexpr PzTabSheet::PageEntry kPages[] = {
    {IDS_BACKDROP_TAB, IDD_BACKDROP_PAGE, 9537},
    {IDS_TEXT_TAB, IDD_AXIS_LABEL_TEXT, 9538},
    {IDS_FONT_TAB, IDD_FONT_PAGE, 9539},
    {IDS_TAB_AXIS_FORMAT, IDD_FORMAT_CODE_PAGE, 9540},
};

// Only labels that lie on the floor of a 3D plot can be stood up.
bool LiesOnFloor(const PzAxisAddress& axis) {
  using enum ChartType;
  constexpr ChartTypes kUpright{kBar3d,          kLine3d,  kArea3d,    kStep3d, kCombination3d,
                                kClusteredBar3d, kSurface, kScatter3d, kXyz};
  constexpr ChartTypes kSideways{kHorizontalBar3d, kGantt3d};
  // With horizontal bars the X axis is the one left out, elsewhere the value axes are. So the X
  // axis of kBar3d passes and its Y axis does not, while for kGantt3d it is the other way round. A
  // type in neither set gives false.
  if (kSideways.Has(axis.chart_type)) return axis.id != PZCH_AXIS_X;
  return kUpright.Has(axis.chart_type) && !axis.IsValueAxis();
}

// Adds to the shared text style what only axis labels have; the backdrop, layout and font come
// from the base.
struct AxisLabelCopy : PzTextStyleCopy {
  PzChFlag automatic_layout = 0;
  PzChFlag upright = 0;
  std::string format;
};

// Extends the common text page with automatic layout and upright labels, running the base's
// exchange and update along with its own.
class PzChAxisTextTabDlg final : public PzChTextTabDlg {
 public:
  // The null stands where the title's page passes its string: this copy holds no label text to
  // edit.
  PzChAxisTextTabDlg(PzTabSheet& sheet, const PzAxisAddress& axis, AxisLabelCopy& copy)
      : PzChTextTabDlg(sheet, copy.layout, nullptr, IDD_AXIS_LABEL_TEXT), axis_(axis), copy_(copy) {
    // Watched because UpdateControls turns the orientations on or off by this box.
    WatchControls({IDC_AUTOMATIC_LAYOUT});
  }

 private:
  void DoDataExchange(PzDlgExchange& form) override {
    PzChTextTabDlg::DoDataExchange(form);
    form.Check(IDC_AUTOMATIC_LAYOUT, copy_.automatic_layout);
    form.Check(IDC_UPRIGHT_LABELS, copy_.upright);
  }

  void UpdateControls() override {
    // An orientation can be chosen only while the layout is manual.
    EnableOrientations(!copy_.automatic_layout);
    EnableDlgItem(IDC_UPRIGHT_LABELS, LiesOnFloor(axis_));
    PzChTextTabDlg::UpdateControls();
  }

  // Both refer to members of the manager that creates the page.
  const PzAxisAddress& axis_;
  AxisLabelCopy& copy_;
};

class PzChAxisLabelTabDlgMgr final : public PzChTabDlgMgr {
 public:
  PzChAxisLabelTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget& target, StartPage page)
      : PzChTabDlgMgr(IDD_SHEET, IDS_AXIS_LABEL_SHEET, owner.window, owner.chart, kPages,
                      static_cast<int>(page)),
        axis_{owner.chart, GetChartType(), static_cast<int16_t>(target.axis)},
        level_(static_cast<int16_t>(target.level)) {}

 private:
  // Reads the same four groups that Store writes, all for level_, so other levels of the axis stay
  // untouched.
  void Load() override {
    const auto [chart, chart_type, id] = axis_;
    PzChGetAxisLabelTextLayout(chart, id, kIndex, level_, &copy_.automatic_layout, &copy_.upright,
                               &copy_.layout);
    PzChGetAxisLabelFont(chart, id, kIndex, level_, &copy_.font);
    copy_.format = ReadHostText(PzChGetAxisLabelFormatString, chart, id, kIndex, level_);
    PzChGetAxisLabelBackdrop(chart, id, kIndex, level_, copy_.backdrop.Receive());
  }

  void Store() override {
    const auto [chart, chart_type, id] = axis_;
    PzChSetAxisLabelTextLayout(chart, id, kIndex, level_, copy_.automatic_layout, copy_.upright,
                               &copy_.layout);
    PzChSetAxisLabelFont(chart, id, kIndex, level_, &copy_.font);
    PzChSetAxisLabelFormatString(chart, id, kIndex, level_, copy_.format.c_str());
    PzChSetAxisLabelBackdrop(chart, id, kIndex, level_, copy_.backdrop.Get());
  }

  std::unique_ptr<CTabDlg> CreatePage(const PageEntry& entry) override {
    switch (entry.page) {
      case IDD_AXIS_LABEL_TEXT: return std::make_unique<PzChAxisTextTabDlg>(*this, axis_, copy_);
      case IDD_FORMAT_CODE_PAGE: return std::make_unique<CFormatCodeTabDlg>(*this, copy_.format);
      // The backdrop and font pages come from the shared style copy, which holds the data they
      // edit.
      default: return copy_.CreatePage(*this, entry.page);
    }
  }

  // Needed in full, not just as an id, because LiesOnFloor also looks at the chart type.
  const PzAxisAddress axis_;
  const int16_t level_;
  AxisLabelCopy copy_;
};

}  // namespace

void UiChAxisLabelTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget& target,
                            StartPage page) {
  PzChAxisLabelTabDlgMgr(owner, target, page).Run();
}

}  // namespace pz
