#pragma once

#include "pzchart/sections.h"
#include "ui/framework/chart_sheet.h"

namespace pz {

// Where a section stands, as the exported functions have it.
struct PzSectionPlace {
  bool operator==(const PzSectionPlace& other) const;

  PzChFlag visible = PZCH_FALSE;
  int16_t location = PZCH_LOCATION_TOP;
  alignas(float) PzFRectRec rect{};
};

// The functions that get and set the place of one section.
struct PzPlaceAccess {
  // A hidden section has no rectangle, unless that is a custom one.
  PzSectionPlace Get(PzChHandle chart) const;
  void Set(PzChHandle chart, const PzSectionPlace& place) const;

  decltype(&PzChGetTitleLocation) get;
  decltype(&PzChSetTitleLocation) set;
};

inline constexpr PzPlaceAccess kTitlePlace{PzChGetTitleLocation, PzChSetTitleLocation};
inline constexpr PzPlaceAccess kFootnotePlace{PzChGetFootnoteLocation, PzChSetFootnoteLocation};
inline constexpr PzPlaceAccess kLegendPlace{PzChGetLegendLocation, PzChSetLegendLocation};

// Exchanges a rectangle in the locale's unit with IDC_TOP, IDC_LEFT, IDC_HEIGHT and IDC_WIDTH. One
// that is `in_use` must lie within the chart.
void ExchangeChartRect(PzDlgExchange& form, PzChHandle chart, PzFRectRec& rect, bool in_use);
// The rectangle without what rounding has put beyond the chart, for which a setter would refuse it.
PzFRectRec WithinChart(PzChHandle chart, const PzFRectRec& rect);

// The place of a section, edited in place. The other tabs are enabled while the section is visible.
class PzChPositionTabDlg final : public CTabDlg {
 public:
  PzChPositionTabDlg(PzChTabDlgMgr& sheet, PzSectionPlace& place);

 private:
  void DoDataExchange(PzDlgExchange& form) override;
  void UpdateControls() override;

  PzChHandle chart_;
  PzSectionPlace& place_;
};

}  // namespace pz
