/*
 * Runs the system's font dialog as a page around a font record. RunModal describes the record to
 * the dialog, and DoDataExchange keeps a snapshot of what the controls then show. Saving and
 * painting the sample both go through EditedFont, which compares the controls with that snapshot
 * and changes only those parts of the record that differ; the colour has a binder of its own and
 * is copied as it stands. The snapshot is renewed after every exchange, so later edits are
 * measured from the last agreement.
 */
#include "ui/sheets/font_page.h"

#include <cstdlib>
#include <cstring>

#include "foundation/locale/char_cursor.h"
#include "graphics/gdi/gdi_resources.h"
#include "resources/sheets_ids.h"
#include "win/gdi_scopes.h"
#include "win/resources.h"
// This needs the above.
#include <dlgs.h>

namespace pz {
namespace {

constexpr int kPointsPerInch = 72;

int ScreenResolution() { return PzGetDefaultResolution().y; }

template <size_t kSize>
std::string_view FaceOf(const char (&face)[kSize]) {
  // A name that fills the whole array has no terminator, hence the bounded length.
  return {face, strnlen(face, kSize)};
}

template <size_t kSize>
void SetFace(char (&face)[kSize], std::string_view name) {
  // Clearing first supplies the terminator, as copy() writes none. For the same reason the name
  // must not point into this array: it would be wiped before it is copied.
  std::memset(face, 0, kSize);
  CutText(name, kSize - 1).copy(face, kSize - 1);
}

LOGFONTA DescriptionOf(const PzFontRec& font) {
  // A negative height asks for the height of the characters, not of their cell. At 96 dots per
  // inch, 12 points become -16.
  LOGFONTA description{
      .lfHeight = -RoundToInt(1.0 * font.size * ScreenResolution() / kPointsPerInch),
      .lfWeight = font.style & PZCH_FONT_BOLD ? FW_BOLD : FW_NORMAL,
      .lfItalic = (font.style & PZCH_FONT_ITALIC) != 0,
      .lfUnderline = (font.effects & PZCH_EFFECT_UNDERLINE) != 0,
      .lfStrikeOut = (font.effects & PZCH_EFFECT_STRIKE_OUT) != 0,
      .lfCharSet = DEFAULT_CHARSET};
  SetFace(description.lfFaceName, FaceOf(font.face));
  return description;
}

struct FaceSearch {
  std::string_view wanted;
  std::string found;  // The wanted one, or else any other that the dialog lists.
};

int CALLBACK OnFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM data) {
  auto& search = *reinterpret_cast<FaceSearch*>(data);
  const std::string_view face = FaceOf(font->lfFaceName);
  // These are the faces that the dialog leaves out under CF_TTONLY and CF_NOVERTFONTS.
  if (!(type & TRUETYPE_FONTTYPE) || face.starts_with('@')) return TRUE;
  // The first acceptable face stays as the substitute until the wanted one turns up. Returning
  // zero then ends the enumeration.
  if (search.found.empty() || face == search.wanted) search.found = face;
  return face != search.wanted;
}

// Given a face that it does not list, the dialog would not show the style and the size either.
std::string ListedFace(std::string_view face) {
  FaceSearch search{face};
  search.found.reserve(LF_FACESIZE);  // So that nothing is thrown through the system.
  // Without a family name the system reports one font from each family. If none is acceptable, the
  // result is empty.
  EnumFontFamiliesA(PzWindowDc().Get(), nullptr, OnFace, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

uint16_t WithBit(uint16_t bits, uint16_t bit, bool before, bool now) {
  // A bit whose control has not changed is left as the record has it, and so are the other bits.
  return before == now ? bits : now ? bits | bit : bits & ~bit;
}

// FW_MEDIUM is 500, so a weight of 600 already counts as bold.
bool IsBold(const LOGFONTA& description) { return description.lfWeight > FW_MEDIUM; }

}  // namespace

CFontTabDlg::CFontTabDlg(PzTabSheet& sheet, PzFontRec& font)
    : CTabDlg(sheet, WindowsMajorVersion() == 3 ? IDD_OLD_FONT_PAGE : IDD_FONT_PAGE),
      font_(font),
      color_(*this, cmb4) {
  OnCommand(psh3, [this] { OnApply(); });
  OnNotify({cmb4}, CBN_SELCHANGE, [] {});  // The system would look the colour up in its own list.
}

int CFontTabDlg::RunModal() {
  LOGFONTA description = DescriptionOf(font_);
  // The dialog starts with a face that it lists; OnInitDialog puts the record's own name back into
  // the edit.
  SetFace(description.lfFaceName, ListedFace(FaceOf(font_.face)));
  CHOOSEFONTA record{.lStructSize = sizeof record,
                     .hwndOwner = Owner(),
                     .lpLogFont = &description,
                     .Flags = CF_SCREENFONTS | CF_EFFECTS | CF_TTONLY | CF_NOVERTFONTS |
                              CF_INITTOLOGFONTSTRUCT | CF_ENABLETEMPLATE | CF_ENABLEHOOK |
                              CF_APPLY | CF_SHOWHELP,
                     .lpTemplateName = MAKEINTRESOURCEA(TemplateId()),
                     .hInstance = ResourceModule()};
  record.lpfnHook = HookInto(record);
  // The description is not read afterwards, because the record is changed through DoDataExchange.
  // A failure of the dialog is reported like a cancel.
  return ChooseFontA(&record) ? IDOK : IDCANCEL;
}

void CFontTabDlg::OnInitDialog() {
  ApplyDialogFont(*this, dialog_font_);
  if (const std::string face(FaceOf(font_.face)); Item(cmb1).Text() != face) {
    // Taking the selection away empties the edit of a combo box, so the text has to be set second.
    // Both come before the base's part, so that whatever reads the controls there finds the
    // record's name.
    PzItemList(Item(cmb1)).Select(PzItemList::kNone);
    Item(cmb1).SetText(face);
  }
  CTabDlg::OnInitDialog();
}

void CFontTabDlg::DoDataExchange(PzDlgExchange& form) {
  if (form.IsLoading()) color_.SetColor({font_.red, font_.green, font_.blue});
  color_.Exchange(form);
  // The edited font is worked out against the old snapshot. Were the snapshot renewed first, no
  // difference would be found and nothing saved.
  if (form.IsSaving()) font_ = EditedFont();
  untouched_ = ShownDescription();
}

LOGFONTA CFontTabDlg::ShownDescription() const {
  LOGFONTA description{};
  Send(WM_CHOOSEFONT_GETLOGFONT, 0, reinterpret_cast<LPARAM>(&description));
  // What is typed reaches the description only when the dialog closes.
  if (const std::string face = Item(cmb1).Text(); !face.empty())
    SetFace(description.lfFaceName, face);
  // Text that does not begin with a number gives 0, and the dialog's own height then stands.
  const int points = std::atoi(Item(cmb3).Text().c_str());
  if (points > 0) description.lfHeight = -MulDiv(points, ScreenResolution(), kPointsPerInch);
  return description;
}

PzFontRec CFontTabDlg::EditedFont() const {
  const LOGFONTA& was = untouched_;
  const LOGFONTA now = ShownDescription();
  PzFontRec font = font_;
  if (FaceOf(now.lfFaceName) != FaceOf(was.lfFaceName)) SetFace(font.face, FaceOf(now.lfFaceName));
  // A size of 10.4 points is shown rounded, but as long as the height stays the same the record
  // keeps 10.4. A new height is turned back into whole points: at 96 dots per inch, 11 points give
  // 15, and 15 gives 11 again.
  if (now.lfHeight != was.lfHeight) {
    font.size =
        static_cast<float>(MulDiv(std::abs(now.lfHeight), kPointsPerInch, ScreenResolution()));
  }
  font.style = WithBit(font.style, PZCH_FONT_BOLD, IsBold(was), IsBold(now));
  font.style = WithBit(font.style, PZCH_FONT_ITALIC, was.lfItalic, now.lfItalic);
  font.effects = WithBit(font.effects, PZCH_EFFECT_UNDERLINE, was.lfUnderline, now.lfUnderline);
  font.effects = WithBit(font.effects, PZCH_EFFECT_STRIKE_OUT, was.lfStrikeOut, now.lfStrikeOut);
  const PzColorRec& color = color_.GetShownColor();
  font.red = color.red;
  font.green = color.green;
  font.blue = color.blue;
  return font;
}

std::optional<LRESULT> CFontTabDlg::OnMessage(const PzWindowMessage& message) {
  if (message.id == WM_COMMAND) {
    // Any command may change the font, so the sample is redrawn after each. OnPaint fills its
    // background, so it need not be erased.
    const RECT sample = Item(stc5).Placement();
    InvalidateRect(Handle(), &sample, FALSE);
  }
  return CTabDlg::OnMessage(message);
}

void CFontTabDlg::OnPaint(HDC dc) {
  CTabDlg::OnPaint(dc);
  const PzHwnd sample = Item(stc5);
  const RECT rect = sample.Placement();
  const LOGFONTA description = DescriptionOf(EditedFont());
  // The font is declared before its selection into the device context, so it is destroyed after
  // the selection has ended.
  const PzOwnedFont font(CreateFontIndirectA(&description));
  const PzSelected selected(dc, font.Get());
  FillRect(dc, &rect, GetSysColorBrush(COLOR_WINDOW));
  DrawCenteredText(dc, rect, sample.Text(), ColorRefOf(color_.GetShownColor()));
}

}  // namespace pz
