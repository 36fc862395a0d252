/*
 * Draws combo box rows as samples cut from a bitmap strip, for line styles and line widths. The
 * base class owns the strip and the drawing, and asks TextFor whether a row shows words instead.
 * The combo's items are empty strings, so a row's index is all that links it to its cell. The
 * width combo also keeps the exact width, because its rows stand for whole points, and opens a
 * small dialog for a width that is not listed.
 */
#include "ui/controls/line_combos.h"

#include <algorithm>

#include "foundation/geometry/rounding.h"
#include "resources/dialogs_ids.h"
#include "ui/controls/menu_picker.h"
#include "ui/framework/field_exchange.h"
#include "win/dialog.h"
#include "win/gdi_scopes.h"
#include "win/resources.h"

namespace pz {
namespace {

constexpr int kItemPadding = 4;
// The order is that of the combo's rows. The array has kOtherItem entries, so a search that finds
// nothing yields the index of the last row.
constexpr int kListedWidths[PzLineWidthCombo::kOtherItem] = {0, 1, 2, 3, 4, 5, 6, 8, 10, 12};
constexpr PzDlgRange kWidthRange{0, 24};

class PzPenWidthDlg final : public PzDialog {
 public:
  PzPenWidthDlg(HWND owner, float points) : PzDialog(IDD_PEN_WIDTH, owner), width(points) {}

  float width;

 private:
  void OnInitDialog() override {
    CenterOnDesktop();
    PzDialog::OnInitDialog();
  }

  void DoDataExchange(PzDlgExchange& form) override {
    PzDlgExchangeLength(form, IDC_PEN_WIDTH, width, kWholePoints, kWidthRange);
  }
};

}  // namespace

PzBitmapCombo::PzBitmapCombo(int strip, int cells, int items)
    : strip_(LoadBitmapA(ResourceModule(), MAKEINTRESOURCEA(strip))), items_(items) {
  // The height is divided by the cells in the strip, not by the rows listed: a strip of 9 cells,
  // 144 high, has cells of 16 even if 2 are listed. Without a bitmap the cell size stays zero.
  if (BITMAP bitmap; GetObjectA(strip_.Get(), sizeof bitmap, &bitmap)) {
    cell_ = {bitmap.bmWidth, bitmap.bmHeight / cells};
  }
}

void PzBitmapCombo::SetLineColor(const PzColorRec& color) {
  line_color_ = ColorRefOf(color);
  Invalidate();
}

void PzBitmapCombo::OnAttached() {
  Send(CB_SETITEMHEIGHT, 0, cell_.cy + kItemPadding);
  const PzItemList items = Items();
  items.Clear();
  for (int i = 0; i < items_; ++i) items.Add("");
  items.Select(0);
}

void PzBitmapCombo::OnDrawItem(const DRAWITEMSTRUCT& item) {
  const HDC dc = item.hDC;
  const RECT& rect = item.rcItem;
  const PzSavedDc saved(dc);
  IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);

  const bool on_face = item.itemState & ODS_COMBOBOXEDIT;
  const bool highlighted = !on_face && (item.itemState & ODS_SELECTED);
  int background = highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW;
  int text_color = highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT;
  if (!IsEnabled()) {
    background = COLOR_BTNFACE;
    text_color = COLOR_GRAYTEXT;
  }
  FillRect(dc, &rect, GetSysColorBrush(background));
  SetBkColor(dc, GetSysColor(background));

  // With nothing selected the index is -1, and no cell is drawn.
  const int index = item.itemID;
  if (const std::string text = TextFor(index, on_face); !text.empty()) {
    DrawCenteredText(dc, rect, text, GetSysColor(text_color));
  } else if (index >= 0) {
    // A line in the background's colour would vanish, so the text colour replaces it: a white line
    // on a white window is drawn in the window's text colour.
    const bool legible = IsEnabled() && line_color_ != GetSysColor(background);
    // Blitting a one-bit bitmap paints its 0 bits in the DC's text colour and its 1 bits in the
    // background colour, so both must be set before DrawCell.
    SetTextColor(dc, legible ? line_color_ : GetSysColor(text_color));
    DrawCell(dc, rect, index);
  }
  SetTextColor(dc, GetSysColor(text_color));
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &rect);
}

void PzBitmapCombo::DrawCell(HDC dc, const RECT& rect, int cell) const {
  // The selection is declared after the DC and so ends before it, which frees the strip before the
  // DC goes.
  const PzOwnedDc source(CreateCompatibleDC(dc));
  const PzSelected strip(source.Get(), strip_.Get());
  BitBlt(dc, rect.left + (Width(rect) - cell_.cx) / 2, rect.top + (Height(rect) - cell_.cy) / 2,
         cell_.cx, cell_.cy, source.Get(), 0, cell * cell_.cy, SRCCOPY);
}

PzLineStyleCombo::PzLineStyleCombo(Styles styles)
    : PzBitmapCombo(IDB_LINE_STYLES, static_cast<int>(Styles::kAll), static_cast<int>(styles)) {}

std::string PzLineStyleCombo::TextFor(int item, bool) const {
  return item == PZCH_PEN_NONE ? FillInString(IDS_NONE) : "";
}

PzLineWidthCombo::PzLineWidthCombo()
    : PzBitmapCombo(IDB_LINE_WIDTHS, kOtherItem + 1, kOtherItem + 1) {}

void PzLineWidthCombo::SetWidth(float points) {
  width_ = points;
  // 2.3 rounds to 2 and selects row 2, while width_ stays 2.3. 7 is not listed, so the search ends
  // at 10, the last row.
  Items().Select(std::ranges::find(kListedWidths, RoundToInt(points)) - kListedWidths);
  Invalidate();
}

void PzLineWidthCombo::OnNotification(int code) {
  const int item = Items().Selection();
  // Selecting a row from code sends no CBN_SELCHANGE, so SetWidth does not lead back here.
  if (code != CBN_SELCHANGE || item < 0) return;
  if (item < kOtherItem) return SetWidth(kListedWidths[item]);
  Send(CB_SHOWDROPDOWN, FALSE);
  PzPenWidthDlg dialog(Parent().Handle(), width_);
  // On a cancel, setting the old width again moves the selection back from the last row.
  SetWidth(dialog.RunModal() == IDOK ? dialog.width : width_);
}

std::string PzLineWidthCombo::TextFor(int item, bool on_face) const {
  // The number appears on the closed combo; in the open list this row shows its cell.
  if (item != kOtherItem || !on_face) return {};
  return FillInString(IDS_OTHER_PEN_WIDTH, {std::to_string(RoundToInt(width_))});
}

}  // namespace pz
