/*
 * Lets the user choose a colour from a grid in a drop-down menu, or through the system's colour
 * dialog. PzMenuPicker runs the menu; this code supplies its command numbers, sizes and drawing,
 * and turns the picked command back into a colour. The commands lie in three rising ranges:
 * automatic 1001 to 1007, custom 1008 to 1014 and cells 1015 to 1077. Tests on a command rely on
 * that order. A pick ends in SetColor, which stores, repaints and notifies.
 */
#include "ui/controls/color_picker.h"

#include <array>
#include <cstdlib>

#include "graphics/gdi/gdi_resources.h"
#include "resources/dialogs_ids.h"
#include "win/dialog.h"
#include "win/resources.h"

namespace pz {
namespace {

// clang-format off
constexpr PzColor kCells[CColorPicker::kRows * CColorPicker::kColumns] = {
  {128,  5,  5}, {128, 80,  0}, { 10,128, 10}, { 10,100,100}, {  0,  0,112}, {128,  0,128}, {  0,  0,  0},
  {192,  0,  0}, {192,192, 50}, {  0,192,  0}, { 64,192,192}, {  0,  0,202}, {192, 64,192}, { 64, 64, 64},
  {255,  0,  0}, {255,255,  0}, {  0,255,  0}, {  0,255,255}, {  0,  0,255}, {255,  0,255}, { 96, 96, 96},
  {255, 64, 64}, {255,255, 64}, { 72,255, 72}, { 64,255,255}, { 72, 72,255}, {255, 64,255}, {128,128,128},
  {255,128,128}, {255,255,192}, {138,255,138}, {192,255,255}, {128,128,255}, {255,128,255}, {176,176,176},
  {255,160,160}, {255,160, 50}, {180,255,180}, {225,252,252}, {180,180,255}, {221,156,179}, {210,210,210},
  {255, 35,170}, {255,128,  0}, {220,245,220}, {160,224,224}, {192,192,255}, {160, 98,122}, {255,255,255},
  {226, 25,136}, {222,105,  0}, {208,195, 10}, {  0,160,240}, {140, 70,255}, {128, 32, 96}, {172,135, 80},
  {182, 32, 96}, {142, 94, 66}, {160,150,  0}, {  0,128,192}, {106, 53,206}, { 96,  0,128}, {235,222,160},
};
// clang-format on

constexpr int kCellHeight = 15;
constexpr int kTextRowHeight = 22;
constexpr int kCustomRowHeight = 24;

// The system's colour dialog, of which the left half is shown.
class PzCustomColorDlg final : public PzDialog {
 public:
  explicit PzCustomColorDlg(HWND owner) : PzDialog(IDD_CUSTOM_COLOR, owner) {}

  // Returns nothing when the user cancels or the dialog fails. The dialog writes the user's own
  // colours back into the static array, so they are there at the next call.
  std::optional<COLORREF> Ask(COLORREF initial) {
    // The user's own colours last as long as the library.
    static auto own_colors = [] {
      std::array<COLORREF, 16> colors;
      colors.fill(PzColorToColorRef(kWhite));
      return colors;
    }();
    // CC_ENABLETEMPLATE makes the dialog load its template from hInstance, which the Windows
    // header declares as an HWND; hence the cast.
    CHOOSECOLORA record{.lStructSize = sizeof record,
                        .hwndOwner = Owner(),
                        .hInstance = reinterpret_cast<HWND>(ResourceModule()),
                        .rgbResult = initial,
                        .lpCustColors = own_colors.data(),
                        .Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK | CC_ENABLETEMPLATE,
                        .lpTemplateName = MAKEINTRESOURCEA(TemplateId())};
    record.lpfnHook = HookInto(record);
    if (!ChooseColorA(&record)) return std::nullopt;
    return record.rgbResult;
  }

 private:
  void OnInitDialog() override {
    constexpr int kBorderRoom = 8;
    const RECT desktop = PzHwnd(GetDesktopWindow()).ClientRect();
    const RECT full = ScreenRect();
    // Centres the left half, not the whole dialog. On a desktop 1920 wide, a dialog 600 wide
    // starts at 960 - 150 = 810 and is cut to 300 + 8 pixels.
    const int x = Width(desktop) / 2 - Width(full) / 4;
    const int y = Height(desktop) / 2 - Height(full) / 2;
    Place({x, y, x + Width(full) / 2 + kBorderRoom, y + Height(full)});
  }
};

// The brush whose colour `SetDCBrushColor` sets.
HBRUSH ColorableBrush() { return static_cast<HBRUSH>(GetStockObject(DC_BRUSH)); }

RECT Inset(RECT rect, int pixels) {
  InflateRect(&rect, -pixels, -pixels);
  return rect;
}

// From the outside in: a one-pixel frame in the button colour, then the bevel, then the fill. The
// DC brush has one colour at a time, so it is set just before it is used.
void DrawTile(HDC dc, const RECT& rect, COLORREF color, bool sunken) {
  SetDCBrushColor(dc, color);
  FillRect(dc, &rect, ColorableBrush());
  FrameRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
  DrawBevel(dc, Inset(rect, 1), sunken);
}

void DrawCell(HDC dc, const RECT& rect, COLORREF color, bool selected) {
  DrawTile(dc, rect, color, selected);
  if (!selected) return;
  const RECT frame = Inset(rect, 3);
  // XOR with white inverts each channel, so a cell of 255,128,0 gets a frame of 0,127,255. The
  // inset of 3 keeps the frame clear of the bevel.
  SetDCBrushColor(dc, color ^ PzColorToColorRef(kWhite));
  FrameRect(dc, &frame, ColorableBrush());
}

}  // namespace

void CColorPicker::ShowColor(const PzColorRec& color) {
  color_ = color;
  Invalidate();
}

void CColorPicker::SetColor(const PzColorRec& color) {
  ShowColor(color);
  NotifyChange();
}

void CColorPicker::OnAttached() {
  Send(CB_SETITEMHEIGHT, 0, kTextRowHeight);
  // The width is stored as text in the resources, and atoi turns it into a number.
  Send(CB_SETDROPPEDWIDTH, std::atoi(FillInString(IDS_COLOR_ITEM_WIDTH).c_str()));
}

// Each column takes one command from each row of text, so all columns are equally long, as
// PzMenuPicker needs to find a column from a position. With the automatic row, column 2 holds
// 1003, then 1017, 1024 and so on to 1073, then 1010.
std::vector<std::vector<int>> CColorPicker::MenuColumns() const {
  std::vector<std::vector<int>> columns(kColumns);
  for (int c = 0; c < kColumns; ++c) {
    if (automatic_row_) columns[c].push_back(kFirstAutomatic + c);
    for (int row = 0; row < kRows; ++row) columns[c].push_back(kFirstCell + c + row * kColumns);
    columns[c].push_back(kFirstCustom + c);
  }
  return columns;
}

SIZE CColorPicker::MeasureMenuItem(int command, bool last_column) const {
  // Windows adds the width of a check mark to an owner-drawn menu item, so these widths can be
  // tiny.
  const int width = last_column ? 2 : 1;
  // Cells are tested first, because their numbers are also above kFirstCustom.
  if (command >= kFirstCell) return {width, kCellHeight};
  return {width, command >= kFirstCustom ? kCustomRowHeight : kTextRowHeight};
}

int CColorPicker::MenuHeight() const {
  return kRows * kCellHeight + (automatic_row_ ? 2 : 1) * kTextRowHeight;
}

void CColorPicker::DrawMenuItem(const MenuItem& item) const {
  if (item.command < kFirstCell) return DrawTextRow(item);
  // Neighbours share their outlines.
  const int cell = item.command - kFirstCell;
  RECT rect = item.rect;
  // The cell grows a pixel down and, except in the first column, a pixel left, over its
  // neighbour's edge. Command 1030 is cell 15, in row 2 and column 1, so it grows both ways.
  ++rect.bottom;
  if (cell % kColumns > 0) --rect.left;
  DrawCell(item.dc, rect, PzColorToColorRef(kCells[cell]), item.selected);
}

void CColorPicker::DrawTextRow(const MenuItem& item) const {
  const bool custom = item.command >= kFirstCustom;
  // Seven menu items lie side by side in this row. Whichever is drawn paints the full width, so
  // the row looks and lights up like one button.
  RECT rect = SpanColumns(item, 0, kColumns - 1);
  // Leaves alone the pixel that the last row of cells has drawn into this row.
  if (custom) ++rect.top;
  DrawTile(item.dc, rect, GetSysColor(COLOR_BTNFACE), item.selected);
  SelectObject(item.dc, Font());
  DrawCenteredText(item.dc, rect, FillInString(custom ? IDS_CUSTOM_COLOR : IDS_AUTOMATIC_COLOR),
                   GetSysColor(COLOR_BTNTEXT));
  const RECT focus = Inset(rect, 3);
  if (item.selected) DrawFocusRect(item.dc, &focus);
}

void CColorPicker::DrawFace(HDC dc, const RECT& rect) const {
  // Only the low byte marks an automatic colour; the rest of the flag is ignored here and kept by
  // OnPicked.
  if (LOBYTE(color_.flag) == kAutomaticFlag) {
    DrawCenteredText(dc, rect, FillInString(IDS_AUTOMATIC_COLOR), GetSysColor(COLOR_WINDOWTEXT));
    return;
  }
  // Nothing is selected back, since PzMenuPicker::OnDrawItem saves the DC around this call.
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, ColorableBrush());
  SetDCBrushColor(dc, ColorRefOf(color_));
  Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
}

void CColorPicker::OnPicked(int command) {
  if (command >= kFirstCell) {
    SetColor(kCells[command - kFirstCell].GetRecord());
  } else if (command < kFirstCustom) {
    // The red, green and blue stay, so the custom dialog can later start from them.
    PzColorRec automatic = color_;
    automatic.flag |= kAutomaticFlag;
    // A cancelled custom dialog, by contrast, reaches no SetColor: the colour stays and the page
    // is not notified.
    SetColor(automatic);
  } else if (const auto custom = PzCustomColorDlg(Parent().Handle()).Ask(ColorRefOf(color_))) {
    SetColor(PzColorFromColorRef(*custom).GetRecord());
  }
}

}  // namespace pz
