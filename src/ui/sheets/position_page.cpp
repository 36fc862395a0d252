/*
 * Places a section of the chart, and supplies the rectangle fields that the plot's position page
 * shares. `PzPlaceAccess` reads and writes a place through the chart's functions, and the page
 * edits it in between. Limits come from `UsableSize`, both when the user enters a length and when
 * a rectangle is set, so the two agree on what fits.
 */
#include "ui/sheets/position_page.h"

#include <algorithm>
#include <cstring>

#include "foundation/geometry/rect.h"
#include "pzchart/drawing.h"
#include "resources/sheets_ids.h"
#include "ui/framework/field_exchange.h"

namespace pz {
namespace {

constexpr PzLengthFormat kLocalLength{LengthUnit::kLocale, kUsualDecimals, LengthUnit::kLocale};

// By PZCH_LOCATION_.
constexpr auto kLocationButtons = {IDC_AT_TOP_LEFT, IDC_AT_TOP,          IDC_AT_TOP_RIGHT,
                                   IDC_AT_LEFT,     IDC_AT_RIGHT,        IDC_AT_BOTTOM_LEFT,
                                   IDC_AT_BOTTOM,   IDC_AT_BOTTOM_RIGHT, IDC_AT_CUSTOM};

// In the locale's unit, and so little smaller than the chart that it is no larger in twips again.
PzFPoint UsableSize(PzChHandle chart) {
  // In twips: a chart 1000 twips wide counts as 999.95. Taking at least 1 twip leaves 0.95 for an
  // empty chart, so the size stays positive and `std::clamp` gets a valid range.
  constexpr PzFPoint kSlack{0.05f, 0.05f};
  PzIPointRec twips{};
  PzChGetChartTwips(chart, &twips);
  return ToApi(ToFPoint({std::max(twips.x, 1), std::max(twips.y, 1)}) - kSlack,
               LengthUnit::kLocale);
}

}  // namespace

bool PzSectionPlace::operator==(const PzSectionPlace& other) const {
  // Compares bytes, so 0.0 and -0.0 differ. It relies on the struct having no padding; a new
  // member must not bring any.
  return std::memcmp(this, &other, sizeof other) == 0;
}

PzSectionPlace PzPlaceAccess::Get(PzChHandle chart) const {
  PzSectionPlace place;
  get(chart, &place.visible, &place.location, &place.rect);
  // Otherwise two hidden places could differ by a rectangle that has no meaning.
  if (!place.visible && place.location != PZCH_LOCATION_CUSTOM) place.rect = {};
  return place;
}

void PzPlaceAccess::Set(PzChHandle chart, const PzSectionPlace& place) const {
  const PzFRectRec rect = WithinChart(chart, place.rect);
  set(chart, place.visible, place.location, &rect);
}

PzFRectRec WithinChart(PzChHandle chart, const PzFRectRec& rect) {
  const PzFPoint size = UsableSize(chart);
  // Corners are moved one by one: in a usable size of 10 by 8, (2, 3) to (10.01, 8.02) becomes (2,
  // 3) to (10, 8).
  const auto within = [&](PzFPointRec point) {
    return PzFPointRec{std::clamp(point.x, 0.f, size.x), std::clamp(point.y, 0.f, size.y)};
  };
  return {within(rect.min), within(rect.max)};
}

void ExchangeChartRect(PzDlgExchange& form, PzChHandle chart, PzFRectRec& rect, bool in_use) {
  // Loading fills the fields in any case, but on saving an unused rectangle is neither read nor
  // checked, so it cannot hold up the save.
  if (!form.IsLoading() && !in_use) return;
  // A size left as it was still has to fit beside a corner that the user has moved.
  const auto exchange = [&](int id, float length, float room, bool room_moved = false) {
    // A corner at the far edge leaves no room; the tiny minimum still keeps the upper limit above
    // 0.
    const PzDlgRange range{0, std::max(room, std::numeric_limits<float>::min())};
    PzDlgExchangeLength(form, id, length, kLocalLength, range);
    if (room_moved) PzDlgValidateLengthRange(form, length, kLocalLength, range);
    return length;
  };
  const PzFPoint chart_size = UsableSize(chart);
  const PzFRect old{{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}};
  PzFPoint corner, size;
  corner.y = exchange(IDC_TOP, old.min.y, chart_size.y);
  corner.x = exchange(IDC_LEFT, old.min.x, chart_size.x);
  // The corner comes first because it sets the room for the size. In a chart 10 high, moving the
  // top from 2 to 5 leaves 5, so an unchanged height of 7 is refused.
  size.y = exchange(IDC_HEIGHT, old.Height(), chart_size.y - corner.y, corner.y != old.min.y);
  size.x = exchange(IDC_WIDTH, old.Width(), chart_size.x - corner.x, corner.x != old.min.x);
  // Leaves an unedited rectangle exactly as it was: adding the size to the corner again could
  // round differently and look like a change.
  if (corner == old.min && size == old.Size()) return;
  rect = {{corner.x, corner.y}, {corner.x + size.x, corner.y + size.y}};
}

PzChPositionTabDlg::PzChPositionTabDlg(PzChTabDlgMgr& sheet, PzSectionPlace& place)
    : CTabDlg(sheet, IDD_POSITION_PAGE), chart_(sheet.GetChart()), place_(place) {
  WatchControls({IDC_VISIBLE});
  WatchControls(kLocationButtons);
  OnCommand(IDC_AT_CUSTOM, [this] {
    // Has to precede `UpdateControls`, which reads the saved location. If saving fails, the focus
    // is not sent to the top field.
    const bool saved = SaveControls();
    UpdateControls();
    if (saved) FocusItem(IDC_TOP);
  });
}

void PzChPositionTabDlg::DoDataExchange(PzDlgExchange& form) {
  form.Check(IDC_VISIBLE, place_.visible);
  form.CheckRadio(kLocationButtons, place_.location);
  // On saving, the lines above have already updated both values, so the user's new choice decides
  // whether the rectangle is checked.
  ExchangeChartRect(form, chart_, place_.rect,
                    place_.visible && place_.location == PZCH_LOCATION_CUSTOM);
}

void PzChPositionTabDlg::UpdateControls() {
  EnableDlgItems(place_.visible, IDC_VISIBLE, kLocationButtons);
  EnableDlgItems(place_.location == PZCH_LOCATION_CUSTOM, IDC_AT_CUSTOM,
                 {IDC_TOP, IDC_LEFT, IDC_HEIGHT, IDC_WIDTH});
  EnableOtherTabs(place_.visible);
}

}  // namespace pz
