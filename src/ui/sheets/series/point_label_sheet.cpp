#include "pzchart.h"
#include "resources/dialogs_ids.h"
#include "resources/series_sheets_ids.h"
#include "ui/framework/host_text.h"
#include "ui/sheets/format_code_page.h"
#include "ui/sheets/series/label_place_page.h"
#include "ui/sheets/series/series_sheets.h"
#include "ui/sheets/series/series_type_info.h"
#include "ui/sheets/text_page.h"
#include "ui/sheets/text_style_copy.h"

namespace pz {
namespace {

using namespace series_types;

constexpr int kTabRows = 2;
constexpr PzTabSheet::PageEntry kPages[] = {
    {IDS_TAB_POINT_LABEL_OPTIONS, IDD_POINT_LABEL_OPTIONS, 9524},
    {IDS_TAB_LABEL_TEXT, IDD_POINT_LABEL_TEXT, 9525},
    {IDS_TAB_LABEL_FONT, IDD_FONT_PAGE, 9526},
    {IDS_TAB_LABEL_BACKDROP, IDD_BACKDROP_PAGE, 9527},
    {IDS_TAB_VALUE_FORMAT, IDD_FORMAT_CODE_PAGE, 9528},
    {IDS_TAB_PERCENT_FORMAT, IDD_FORMAT_CODE_PAGE, 9529},
};

// Points that reach from a base to a value, and those that stand free.
constexpr SeriesTypes kSpanning = kBars | SeriesTypes::Run(kLine3d, kStep2d);
constexpr SeriesTypes kFree = SeriesTypes::Run(kXy, kBubble);

constexpr struct {
  int id;
  SeriesTypes offered_for;
} kLocations[] = {
    {IDC_LABEL_ABOVE, kSpanning | kFree},
    {IDC_LABEL_BELOW, kSpanning | kFree},
    {IDC_LABEL_CENTER, kSpanning | kFree},
    {IDC_LABEL_BASE, kSpanning},
    {IDC_LABEL_LEFT, kFree},
    {IDC_LABEL_RIGHT, kFree},
    {IDC_LABEL_INSIDE, kPies},
    {IDC_LABEL_OUTSIDE, kPies},
};

constexpr struct {
  int id;
  int bit;
} kComponents[] = {
    {IDC_SHOW_VALUE, PZCH_COMPONENT_VALUE},
    {IDC_SHOW_PERCENT, PZCH_COMPONENT_PERCENT},
    {IDC_SHOW_SERIES_NAME, PZCH_COMPONENT_SERIES_NAME},
    {IDC_SHOW_POINT_NAME, PZCH_COMPONENT_POINT_NAME},
};

struct PointLabelCopy : PzTextStyleCopy {
  bool is_series_wide = false;
  bool follows_series = false;  // Never for the series' own.
  PzLabelPlace place;
  bool has_custom_text = false;
  int16_t components = 0;
  std::string text;
  std::string value_format;
  std::string percent_format;
};

class PzChDataPointLabelOptionsTabDlg final : public PzChLabelPlaceTabDlg {
 public:
  PzChDataPointLabelOptionsTabDlg(PzTabSheet& sheet, SeriesType type, PointLabelCopy& copy)
      : PzChLabelPlaceTabDlg(sheet, IDD_POINT_LABEL_OPTIONS, copy.place), type_(type), copy_(copy) {
    WatchControls({IDC_USE_SERIES_DEFAULTS});
  }

 private:
  void DoDataExchange(PzDlgExchange& form) override {
    form.Check(IDC_USE_SERIES_DEFAULTS, copy_.follows_series);
    PzChLabelPlaceTabDlg::DoDataExchange(form);
  }

  void UpdateControls() override {
    Item(IDC_USE_SERIES_DEFAULTS).Show(!copy_.is_series_wide);
    EnableDlgItem(IDC_USE_SERIES_DEFAULTS, !copy_.is_series_wide);
    EnableDlgItem(IDC_LABEL_NONE, !copy_.follows_series);
    for (const auto& [id, offered_for] : kLocations) {
      EnableDlgItems(offered_for.Has(type_), IDC_LABEL_NONE, {id});
    }
    PzChLabelPlaceTabDlg::UpdateControls();
  }

  const SeriesType type_;
  PointLabelCopy& copy_;
};

class PzChDataPointTextTabDlg final : public PzChTextTabDlg {
 public:
  PzChDataPointTextTabDlg(PzTabSheet& sheet, PointLabelCopy& copy)
      : PzChTextTabDlg(sheet, copy.layout, &copy.text, IDD_POINT_LABEL_TEXT), copy_(copy) {
    OnNotify({IDC_AUTOMATIC_TEXT, IDC_CUSTOM_TEXT}, BN_CLICKED, [this] {
      SaveControls();
      Refresh();
    });
  }

 private:
  void DoDataExchange(PzDlgExchange& form) override {
    PzChTextTabDlg::DoDataExchange(form);
    for (const auto& [id, bit] : kComponents) form.CheckBit(id, copy_.components, bit);
    form.CheckRadio({IDC_AUTOMATIC_TEXT, IDC_CUSTOM_TEXT}, copy_.has_custom_text);
    if (!form.IsSaving()) return;
    if (copy_.has_custom_text) {
      copy_.components = 0;
    } else if (copy_.components == 0) {
      copy_.text.clear();
    }
  }

  void UpdateControls() override {
    for (const auto& [id, bit] : kComponents) EnableDlgItem(id, !copy_.has_custom_text);
    EnableDlgItem(IDC_CUSTOM_TEXT, !copy_.is_series_wide);
    EnableDlgItems(copy_.has_custom_text, IDC_CUSTOM_TEXT, {IDC_TEXT});
  }

  PointLabelCopy& copy_;
};

class PzChDataPointLabelTabDlgMgr final : public PzChTabDlgMgr {
 public:
  PzChDataPointLabelTabDlgMgr(const PzDialogOwner& owner, int16_t series, int16_t point)
      : PzChTabDlgMgr(IDD_TWO_ROW_SHEET, IDS_POINT_LABEL_SHEET, owner.window, owner.chart, kPages,
                      IDD_POINT_LABEL_OPTIONS, kTabRows),
        chart_(owner.chart),
        series_(series),
        point_(point),
        type_(PzChSeriesTypeInfo(chart_, series).type) {
    copy_.is_series_wide = point < 1;
  }

 private:
  void Load() override {
    PzChFlag custom = PZCH_FALSE, custom_text = PZCH_FALSE;
    PqChIsCustomPointLabel(chart_, series_, point_, &custom);
    copy_.follows_series = !custom && !copy_.is_series_wide;
    PzChGetPointLabelAttributes(chart_, series_, point_, &copy_.place.location, &custom_text,
                                &copy_.components, &copy_.place.leader);
    copy_.has_custom_text = custom_text;
    PzChGetPointLabelBackdrop(chart_, series_, point_, copy_.backdrop.Receive());
    PzChGetPointLabelFont(chart_, series_, point_, &copy_.font);
    copy_.text = ReadHostText(PzChGetPointLabel, chart_, series_, point_);
    PzChGetPointLabelTextLayout(chart_, series_, point_, &copy_.layout);
    LoadFormats();
    if (custom && copy_.place.location != PZCH_LABEL_NONE) SetStartPage(IDD_POINT_LABEL_TEXT);
  }

  // Both come from one call, so their buffers grow together.
  void LoadFormats() {
    std::string percent;
    copy_.value_format = ReadHostText([&](char* value, int16_t size) {
      percent.assign(size, '\0');
      return PzChGetPointLabelFormatStrings(chart_, series_, point_, value, size, percent.data(),
                                            size);
    });
    copy_.percent_format = percent.c_str();
  }

  void Store() override {
    if (copy_.follows_series) {
      PzChResetCustomPointLabel(chart_, series_, point_);
      return;
    }
    PzChSetPointLabelAttributes(chart_, series_, point_, copy_.place.location,
                                copy_.has_custom_text ? PZCH_TRUE : PZCH_FALSE, copy_.components,
                                copy_.place.leader);
    PzChSetPointLabelBackdrop(chart_, series_, point_, copy_.backdrop.Get());
    PzChSetPointLabelFont(chart_, series_, point_, &copy_.font);
    PzChSetPointLabelTextLayout(chart_, series_, point_, &copy_.layout);
    PzChSetPointLabelFormatStrings(chart_, series_, point_, copy_.value_format.c_str(),
                                   copy_.percent_format.c_str());
    if (copy_.has_custom_text) PzChSetPointLabel(chart_, series_, point_, copy_.text.c_str());
  }

  std::unique_ptr<CTabDlg> CreatePage(const PageEntry& entry) override {
    switch (entry.title) {
      case IDS_TAB_POINT_LABEL_OPTIONS:
        return std::make_unique<PzChDataPointLabelOptionsTabDlg>(*this, type_, copy_);
      case IDS_TAB_LABEL_TEXT: return std::make_unique<PzChDataPointTextTabDlg>(*this, copy_);
      case IDS_TAB_VALUE_FORMAT:
        return std::make_unique<CFormatCodeTabDlg>(*this, copy_.value_format);
      case IDS_TAB_PERCENT_FORMAT:
        return std::make_unique<CFormatCodeTabDlg>(*this, copy_.percent_format);
      default: return copy_.CreatePage(*this, entry.page);
    }
  }

  const PzChHandle chart_;
  const int16_t series_;
  const int16_t point_;
  const SeriesType type_;
  PointLabelCopy copy_;
};

}  // namespace

void UiChDataPointLabelTabDlgMgr(const PzDialogOwner& owner, const PzDialogTarget& target,
                                 StartPage) {
  PzChDataPointLabelTabDlgMgr(owner, static_cast<int16_t>(target.series),
                              static_cast<int16_t>(target.point))
      .Run();
}

}  // namespace pz
