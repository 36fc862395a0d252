#include "ui/sheets/series/point_pages.h"

#include <algorithm>
#include <cstring>

#include "pzchart.h"
#include "resources/series_sheets_ids.h"
#include "resources/sheets_ids.h"
#include "ui/framework/field_exchange.h"

namespace pz {
namespace {

using namespace series_types;

constexpr SeriesTypes kWithPictures{kBar2d, kHorizontalBar2d, kGantt2d, kFloatingBar2d,
                                    kFloatingHorizontalBar2d};
constexpr PzDlgRange kMarkerSizeRange{0, 72};
constexpr float kLargestShownMarker = 7200;

}  // namespace

void PzPointLook::Load() {
  picture_loan_.Return();
  marker_loan_.Return();
  picture = {.placement = PZCH_PLACE_BEST_FIT, .embed = embeds_pictures_ ? PZCH_TRUE : PZCH_FALSE};
  marker.picture = {};
  PzChGetPointAttributesEx(chart_, series_, point_, &brush, &edge, &marker);
  PzChGetPointPicture(chart_, series_, point_, &picture);
  PzChFlag show_markers, show_lines;
  PzChGetSeriesMarkersAndLines(chart_, series_, &automatic_markers, &show_markers, &show_lines);
}

void PzPointLook::Store() const {
  PzChSetPointAttributesEx(chart_, series_, point_, &brush, &edge, &marker);
  PzChSetPointPicture(chart_, series_, point_, &picture);
  PzChFlag automatic, show_markers, show_lines;
  if (IsSeriesWide() && PzChGetSeriesMarkersAndLines(chart_, series_, &automatic, &show_markers,
                                                     &show_lines) == PZCH_OK) {
    PzChSetSeriesMarkersAndLines(chart_, series_, automatic_markers, show_markers, show_lines);
  }
}

PzChFillTabDlg::PzChFillTabDlg(PzTabSheet& sheet, const PzChSeriesTypeInfo& info, PzPointLook& look)
    : PzPictureTabDlg(sheet, IDD_POINT_FILL, look.picture),
      info_(info),
      look_(look),
      fill_(*this, {IDC_FILL_COLOR, IDC_FILL_PATTERN, IDC_FILL_SECOND_COLOR}),
      edge_(*this, {IDC_EDGE_COLOR, IDC_EDGE_WIDTH, IDC_EDGE_STYLE}, /*automatic_row=*/true,
            PzLineStyleCombo::Styles::kNoneAndSolid) {
  WatchControls(
      {IDC_EDGE_STYLE, IDC_EDGE_COLOR, IDC_FILL_PATTERN, IDC_FILL_COLOR, IDC_FILL_SECOND_COLOR});
}

void PzChFillTabDlg::DoDataExchange(PzDlgExchange& form) {
  ExchangePicture(form);
  if (info_.IsOneOf(kWithPictures)) ExchangePlacement(form);
  fill_.ExchangeBrush(form, look_.brush);
  edge_.ExchangePen(form, look_.edge);
}

// A bar stacks its picture for every placement but one.
void PzChFillTabDlg::ExchangePlacement(PzDlgExchange& form) {
  const bool was_stretched = look_.picture.placement == PZCH_PLACE_STRETCH;
  bool stretched = was_stretched;
  form.CheckRadio({IDC_PICTURE_STACK, IDC_PICTURE_STRETCH}, stretched);
  if (stretched != was_stretched) {
    look_.picture.placement = stretched ? PZCH_PLACE_STRETCH : PZCH_PLACE_BEST_FIT;
  }
}

void PzChFillTabDlg::UpdateControls() {
  edge_.UpdateDependents();
  if (info_.IsOneOf(kUnfilledStocks)) EnableDlgItem(IDC_EDGE_COLOR, false);
  if (info_.type == kLine3d) {
    // A ribbon has its line's colour, and no pattern.
    for (const int id : {IDC_FILL_PATTERN, IDC_FILL_SECOND_COLOR}) EnableDlgItem(id, false);
  } else {
    fill_.UpdateDependents();
  }
  UpdatePictureControls(info_.IsOneOf(kWithPictures), {IDC_PICTURE_STACK, IDC_PICTURE_STRETCH});
}

PzChMarkerTabDlg::PzChMarkerTabDlg(PzTabSheet& sheet, PzPointLook& look)
    : CTabDlg(sheet, IDD_POINT_MARKER),
      look_(look),
      pen_(*this, {.color = IDC_MARKER_COLOR, .width = IDC_LINE_WIDTH}) {
  WatchControls({IDC_SHOW_MARKER, IDC_MARKER_COLOR});
  WatchSwitch(IDC_AUTOMATIC_MARKER, IDC_MARKER_STYLE);
}

void PzChMarkerTabDlg::DoDataExchange(PzDlgExchange& form) {
  PzMarkerRec& marker = look_.marker.marker;
  form.Check(IDC_SHOW_MARKER, marker.shown);
  form.Check(IDC_AUTOMATIC_MARKER, look_.automatic_markers);
  form.Choice(IDC_MARKER_STYLE, marker.style, IDS_MARKER_STYLES);
  // A size beyond what is shown stays while its edit is untouched.
  const float shown = std::clamp(+marker.size, 0.0f, kLargestShownMarker);
  float size = shown;
  PzDlgExchangeLength(form, IDC_MARKER_SIZE, size, kWholePoints, kMarkerSizeRange);
  if (size != shown) marker.size = size;

  const PzColorRec old_color = marker.pen.color;
  pen_.ExchangePen(form, marker.pen);
  // The fill has no control of its own.
  if (std::memcmp(&old_color, &marker.pen.color, sizeof old_color) != 0) {
    look_.marker.fill_color = marker.pen.color;
  }
}

void PzChMarkerTabDlg::UpdateControls() {
  const bool shown = look_.marker.marker.shown;
  const bool automatic = look_.IsSeriesWide() && look_.automatic_markers;
  Item(IDC_AUTOMATIC_MARKER).Show(look_.IsSeriesWide());
  EnableDlgItem(IDC_AUTOMATIC_MARKER, shown);
  EnableDlgItems(shown && !automatic, IDC_SHOW_MARKER,
                 {IDC_MARKER_COLOR, IDC_LINE_WIDTH, IDC_MARKER_STYLE, IDC_MARKER_SIZE});
  pen_.UpdateDependents();
}

}  // namespace pz
