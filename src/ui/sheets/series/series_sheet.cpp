#include <algorithm>
#include <cstring>

#include "pzchart.h"
#include "resources/dialogs_ids.h"
#include "resources/series_sheets_ids.h"
#include "ui/framework/chart_sheet.h"
#include "ui/sheets/series/point_pages.h"
#include "ui/sheets/series/series_pages.h"
#include "ui/sheets/series/series_sheets.h"

namespace pz {
namespace {

using namespace series_types;

constexpr PzTabSheet::PageEntry kPages[] = {
    {IDS_TAB_SERIES_OPTIONS, IDD_SERIES_OPTIONS, 9511},
    {IDS_TAB_FILL, IDD_POINT_FILL, 9512},
    {IDS_TAB_LINE, IDD_SERIES_LINE, 9513},
    {IDS_TAB_MARKER, IDD_POINT_MARKER, 9514},
    {IDS_TAB_STATISTICS, IDD_STAT_LINES, 9515},
    {IDS_TAB_GUIDE_LINES, IDD_GUIDE_LINES, 9516},
};

constexpr SeriesTypes kFlatLines{kLine2d, kXy, kPolar, kRadarLine};
constexpr SeriesTypes kWithLine = kFlatLines | SeriesTypes{kLine3d} | kStocks;
constexpr SeriesTypes kWithoutFill = kFlatLines | kUnfilledStocks | SeriesTypes{kXyz};
constexpr SeriesTypes kWithStatistics{kLine2d, kXy};
constexpr SeriesTypes kWithoutGuideLines = kBars | kStocks | kPies;

class PzChSeriesTabDlgMgr final : public PzChTabDlgMgr {
 public:
  PzChSeriesTabDlgMgr(const PzDialogOwner& owner, int16_t series, StartPage page)
      : PzChTabDlgMgr(IDD_SHEET, IDS_SERIES_SHEET, owner.window, owner.chart, kPages,
                      static_cast<int>(page)),
        chart_(owner.chart),
        series_(series),
        info_(chart_, series),
        look_(chart_, series, /*point=*/0, /*embeds_pictures=*/true) {
    if (page == StartPage::kFill && info_.IsOneOf(kWithLine)) SetStartPage(IDD_SERIES_LINE);
  }

 private:
  void Load() override {
    LoadOptions();
    look_.Load();
    PzChFlag automatic_markers, show_markers;
    PzChGetSeriesPen(chart_, series_, &line_.pen);
    PzChGetSeriesMarkersAndLines(chart_, series_, &automatic_markers, &show_markers, &line_.shown);
    LoadStatLines();
    PzChGetSeriesGuideLines(chart_, series_, PZCH_AXIS_X, &guides_.shown);
    PzChGetSeriesGuideLinePen(chart_, series_, &guides_.pen);
  }

  void Store() override {
    StoreOptions();
    look_.Store();
    PzChSetSeriesPen(chart_, series_, &line_.pen);
    PzChSetSeriesMarkersAndLines(chart_, series_, look_.automatic_markers,
                                 look_.marker.marker.shown, line_.shown);
    StoreStatLines();
    PzChSetSeriesGuideLines(chart_, series_, PZCH_AXIS_X, guides_.shown);
    PzChSetSeriesGuideLinePen(chart_, series_, &guides_.pen);
  }

  void LoadOptions() {
    int16_t position, order;
    PzChGetSeriesPosition(chart_, series_, &options_.excluded, &options_.hidden, &position, &order);
    PzChGetSeriesSecondaryAxis(chart_, series_, &options_.secondary_axis);
    PzChGetSeriesBarAttributes(chart_, series_, &options_.bar_sides, &options_.bar_top_ratio);
    PzChGetSeriesSmoothing(chart_, series_, &options_.smoothing, &options_.smoothing_factor);
    options_.smoothing_factor =
        std::clamp(options_.smoothing_factor, PzSeriesOptions::kLeastSmoothingFactor,
                   PzSeriesOptions::kMostSmoothingFactor);
    PzChGetSeriesHiLoAttributes(chart_, series_, &options_.gain_color, &options_.loss_color);
  }

  void StoreOptions() const {
    int16_t excluded, hidden, position = 0, order = 0;
    PzChGetSeriesPosition(chart_, series_, &excluded, &hidden, &position, &order);
    PzChSetSeriesPosition(chart_, series_, options_.excluded, options_.hidden, position, order);
    PzChSetSeriesSecondaryAxis(chart_, series_, options_.secondary_axis);
    PzChSetSeriesBarAttributes(chart_, series_, options_.bar_sides, options_.bar_top_ratio);
    PzChSetSeriesSmoothing(chart_, series_, options_.smoothing, options_.smoothing_factor);
    PzChSetSeriesHiLoAttributes(chart_, series_, &options_.gain_color, &options_.loss_color);
  }

  void LoadStatLines() {
    PzChGetSeriesStatLines(chart_, series_, &stat_lines_.shown);
    for (size_t line = 0; line < stat_lines_.styles.size(); ++line) {
      PzChGetSeriesStatLinesStyle(chart_, series_, PzStatLineSettings::BitOf(line),
                                  &stat_lines_.styles[line]);
    }
    PzChGetSeriesStatLinesAttributes(chart_, series_, &stat_lines_.pen.color,
                                     &stat_lines_.pen.width);
    loaded_stat_pen_ = stat_lines_.pen;
  }

  void StoreStatLines() const {
    PzChSetSeriesStatLines(chart_, series_, stat_lines_.shown);
    for (size_t line = 0; line < stat_lines_.styles.size(); ++line) {
      PzChSetSeriesStatLinesStyle(chart_, series_, PzStatLineSettings::BitOf(line),
                                  stat_lines_.styles[line]);
    }
    // A pen that has never been set still follows the series' own.
    if (std::memcmp(&stat_lines_.pen, &loaded_stat_pen_, sizeof loaded_stat_pen_) != 0) {
      PzChSetSeriesStatLinesAttributes(chart_, series_, &stat_lines_.pen.color,
                                       stat_lines_.pen.width);
    }
  }

  std::unique_ptr<CTabDlg> CreatePage(const PageEntry& entry) override {
    switch (entry.page) {
      case IDD_POINT_FILL: return std::make_unique<PzChFillTabDlg>(*this, info_, look_);
      case IDD_SERIES_LINE: return std::make_unique<PzChLineTabDlg>(*this, info_, line_);
      case IDD_POINT_MARKER: return std::make_unique<PzChMarkerTabDlg>(*this, look_);
      case IDD_STAT_LINES: return std::make_unique<PzChStatLinesTabDlg>(*this, stat_lines_);
      case IDD_GUIDE_LINES: return std::make_unique<PzChGuideLinesTabDlg>(*this, guides_);
      default: return std::make_unique<PzChSeriesOptionsTabDlg>(*this, info_, options_);
    }
  }

  // A series has one colour, and the page that was confirmed last decides it.
  void PageToSheet(const PageEntry& entry, CTabDlg&) override {
    if (entry.page == IDD_SERIES_LINE) look_.brush.foreground = line_.pen.color;
    if (entry.page == IDD_POINT_FILL) line_.pen.color = look_.brush.foreground;
  }

  void UpdateTabs(const PageEntry&, CTabDlg&) override {
    EnableTab(IDS_TAB_MARKER, !info_.IsOneOf(kWithoutMarkers));
    EnableTab(IDS_TAB_LINE, info_.IsOneOf(kWithLine));
    EnableTab(IDS_TAB_FILL, !info_.IsOneOf(kWithoutFill));
    EnableTab(IDS_TAB_STATISTICS, info_.IsOneOf(kWithStatistics));
    EnableTab(IDS_TAB_GUIDE_LINES, !info_.IsOneOf(kWithoutGuideLines));
  }

  const PzChHandle chart_;
  const int16_t series_;
  const PzChSeriesTypeInfo info_;
  PzSeriesOptions options_;
  PzPointLook look_;
  PzSwitchedLine line_;
  PzSwitchedLine guides_;  // To the X axis; the others have no control.
  PzStatLineSettings stat_lines_;
  PzPenRec loaded_stat_pen_{};
};

}  // namespace

void UiChSeriesTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget& target, StartPage page) {
  PzChSeriesTabDlgMgr(owner, static_cast<int16_t>(target.series), page).Run();
}

}  // namespace pz
