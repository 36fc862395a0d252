#include "ui/sheets/series/label_place_page.h"

#include "resources/series_sheets_ids.h"

namespace pz {
namespace {

constexpr std::initializer_list<int> kLocationIds = {
    IDC_LABEL_NONE,   IDC_LABEL_ABOVE,   IDC_LABEL_BELOW, IDC_LABEL_CENTER, IDC_LABEL_BASE,
    IDC_LABEL_INSIDE, IDC_LABEL_OUTSIDE, IDC_LABEL_LEFT,  IDC_LABEL_RIGHT};
constexpr std::initializer_list<int> kLeaderIds = {IDC_LEADER_NONE, IDC_LEADER_STRAIGHT,
                                                   IDC_LEADER_ELBOW};

}  // namespace

PzChLabelPlaceTabDlg::PzChLabelPlaceTabDlg(PzTabSheet& sheet, int template_id, PzLabelPlace& place)
    : CTabDlg(sheet, template_id), place_(place) {
  WatchControls(kLocationIds);
}

void PzChLabelPlaceTabDlg::DoDataExchange(PzDlgExchange& form) {
  form.CheckRadio(kLocationIds, place_.location);
  form.CheckRadio(kLeaderIds, place_.leader);
}

void PzChLabelPlaceTabDlg::UpdateControls() {
  const bool shown = Item(IDC_LABEL_NONE).IsEnabled() && place_.location != PZCH_LABEL_NONE;
  EnableDlgItems(shown, IDC_LABEL_NONE, kLeaderIds);
  EnableOtherTabs(shown);
}

}  // namespace pz
