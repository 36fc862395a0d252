// The look of a series' points, or of one, and the pages that edit it in place.
#pragma once

#include "ui/controls/binders.h"
#include "ui/sheets/picture_page.h"
#include "ui/sheets/series/series_type_info.h"

namespace pz {

class PzPointLook {
 public:
  // Point 0 is the series' own, with its choice of automatic markers.
  PzPointLook(PzChHandle chart, int16_t series, int16_t point, bool embeds_pictures)
      : chart_(chart), series_(series), point_(point), embeds_pictures_(embeds_pictures) {}

  bool IsSeriesWide() const { return point_ < 1; }
  void Load();
  void Store() const;

  alignas(float) PzBrushRec brush{};
  alignas(float) PzPenRec edge{};
  alignas(float) PzMarkerRecEx marker{};
  alignas(float) PzPictureRec picture{};
  PzChFlag automatic_markers = 0;

 private:
  const PzChHandle chart_;
  const int16_t series_;
  const int16_t point_;
  const bool embeds_pictures_;  // Unless the user chooses otherwise.
  PzPictureLoan picture_loan_{picture};
  PzPictureLoan marker_loan_{marker.picture};
};

class PzChFillTabDlg final : public PzPictureTabDlg {
 public:
  PzChFillTabDlg(PzTabSheet& sheet, const PzChSeriesTypeInfo& info, PzPointLook& look);

 private:
  void DoDataExchange(PzDlgExchange& form) override;
  void ExchangePlacement(PzDlgExchange& form);
  void UpdateControls() override;

  const PzChSeriesTypeInfo& info_;
  PzPointLook& look_;
  PzFillBinder fill_;
  PzLineBinder edge_;
};

class PzChMarkerTabDlg final : public CTabDlg {
 public:
  PzChMarkerTabDlg(PzTabSheet& sheet, PzPointLook& look);

 private:
  void DoDataExchange(PzDlgExchange& form) override;
  void UpdateControls() override;

  PzPointLook& look_;
  PzLineBinder pen_;
};

}  // namespace pz
