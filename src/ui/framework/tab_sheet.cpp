#include "ui/framework/tab_sheet.h"

#include <algorithm>
#include <cstdlib>

#include "resources/dialogs_ids.h"
#include "win/gdi_scopes.h"

namespace pz {
namespace {

constexpr int kTextHeightWithoutFont = 8;

// Stands in for the sheet between two pages. Once shown it paints nothing, so the last page's
// picture stays until the next page covers it.
class CTabDlgBg final : public PzDialog {
 public:
  using PzDialog::PzDialog;

  bool Open(const std::string& caption) {
    if (!CreateModeless()) return false;
    SetText(caption);
    CenterOnDesktop();
    Show(true);
    UpdateWindow(handle_);
    shown_ = true;
    return true;
  }

 private:
  std::optional<LRESULT> OnMessage(const PzWindowMessage& message) override {
    if (shown_ && message.id == WM_ERASEBKGND) return TRUE;
    if (shown_ && message.id == WM_NCPAINT) return 0;
    return std::nullopt;
  }

  bool shown_ = false;
};

}  // namespace

// The title of a tab. Taking the focus is what chooses it, so the arrow keys work as clicks do.
class CDlgTabButton final : public PzSubclassed {
 public:
  CDlgTabButton(PzTabSheet& sheet, int row, HFONT font) : sheet_(sheet), row_(row), font_(font) {}

  void OnDrawItem(const DRAWITEMSTRUCT& item) override {
    const HDC dc = item.hDC;
    const RECT& rect = item.rcItem;
    const PzSavedDc saved(dc);
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));

    const std::string title = Text();
    SIZE size{};
    GetTextExtentPoint32A(dc, title.data(), title.size(), &size);
    const int x = rect.left + std::max<int>(0, Width(rect) - size.cx) / 2;
    const int y = rect.top + std::max<int>(0, Height(rect) - size.cy) / 2;
    TextOutA(dc, x, y, title.data(), title.size());
    if (item.itemState & ODS_FOCUS) {
      const RECT focus{x - 1, y, x + size.cx + 1, y + size.cy + 1};
      DrawFocusRect(dc, &focus);
    }
  }

 private:
  LRESULT OnMessage(const PzWindowMessage& message) override {
    const bool from_other_window = message.wparam != 0;
    if (message.id == WM_SETFOCUS && from_other_window && row_ != sheet_.current_) {
      sheet_.RequestTab(row_, Parent());
      return 0;
    }
    return PzSubclassed::OnMessage(message);
  }

  PzTabSheet& sheet_;
  int row_;
  HFONT font_;
};

PzTabSheet::PzTabSheet(HWND owner, int caption, int background, std::span<const PageEntry> pages,
                       int start_page, int tab_rows)
    : owner_(owner),
      caption_(caption),
      background_template_(background),
      pages_(pages.begin(), pages.end()),
      start_page_(start_page),
      tab_rows_(tab_rows) {}

PzTabSheet::~PzTabSheet() = default;

int PzTabSheet::Run() {
  int result = IDCANCEL;
  {
    CTabDlgBg background(background_template_, owner_);
    if (pages_.empty() || !background.Open(FillInString(caption_))) return IDCANCEL;
    // The owner is enabled again before the background goes, or another program would be activated.
    const PzDisabledOwner disabled(owner_);
    background_ = background;
    Measure();
    result = RunPages();
    background_ = nullptr;
  }
  PzHwnd(owner_).Focus();
  return result;
}

void PzTabSheet::Measure() {
  int text_height = kTextHeightWithoutFont;
  if (LOGFONTA font; GetObjectA(background_.Font(), sizeof font, &font)) {
    text_height = std::abs(font.lfHeight);
    font.lfWeight = FW_NORMAL;
    normal_font_.Reset(CreateFontIndirectA(&font));
  }
  const PzWindowDc dc(background_.Handle());
  if (TEXTMETRICA metrics; GetTextMetricsA(dc.Get(), &metrics)) text_height = metrics.tmHeight;
  const RECT client = background_.ClientRect();
  strip_ = PzTabStrip({Width(client), Height(client)}, text_height, PageCount(), tab_rows_);
}

int PzTabSheet::RunPages() {
  const auto start = std::ranges::find(pages_, start_page_, &PageEntry::page);
  current_ = start == pages_.end() ? 0 : start - pages_.begin();
  for (;;) {
    busy_ = true;
    const PageEntry& entry = pages_[current_];
    const std::unique_ptr<CTabDlg> page = CreatePage(entry);
    if (!page) return IDCANCEL;
    SheetToPage(entry, *page);
    requested_tab_.reset();
    background_.Invalidate();
    const int result = page->RunModal();
    tab_buttons_.clear();
    if (result != IDOK) return IDCANCEL;

    PageToSheet(entry, *page);
    if (!requested_tab_) {
      Apply(entry, *page);
      return IDOK;
    }
    current_ = *requested_tab_;
    SetActiveWindow(background_.Handle());
  }
}

void PzTabSheet::ShowPage(CTabDlg& page) {
  page.Place(background_.ScreenRect());
  page.SetText(background_.Text());
  const POINT offset = strip_.PageOffset();
  for (const PzHwnd& control : page.Children()) {
    RECT rect = control.Placement();
    OffsetRect(&rect, offset.x, offset.y);
    control.Place(rect);
  }
  CreateTabButtons(page);
  busy_ = false;
}

void PzTabSheet::CreateTabButtons(const CTabDlg& page) {
  for (int row = 0; row < PageCount(); ++row) {
    const bool current = row == current_;
    const HFONT font = current ? background_.Font() : normal_font_.Get();
    const DWORD style =
        WS_VISIBLE | BS_OWNERDRAW | (row == 0 ? WS_GROUP : 0) | (current ? WS_TABSTOP : 0);
    tab_buttons_.push_back(std::make_unique<CDlgTabButton>(*this, row, font));
    tab_buttons_.back()->CreateChild("Button", FillInString(pages_[row].title), style,
                                     strip_.ButtonRect(row, current_), page, IDC_FIRST_TAB + row);
  }
}

void PzTabSheet::RequestTab(int row, PzHwnd page) {
  if (requested_tab_ == row) {
    requested_tab_.reset();
  } else {
    requested_tab_ = row;
    page.PostCommand(IDOK);
  }
}

PzHwnd PzTabSheet::TabButtonById(int title) const {
  return TabButtonByIndex(std::ranges::find(pages_, title, &PageEntry::title) - pages_.begin());
}

PzHwnd PzTabSheet::TabButtonByIndex(int row) const {
  return row >= 0 && row < std::ssize(tab_buttons_) ? tab_buttons_[row]->Handle() : nullptr;
}

void PzTabSheet::EnableOtherTabs(bool enable) {
  for (int row = 0; row < PageCount(); ++row) {
    if (row != current_) TabButtonByIndex(row).Enable(enable);
  }
}

void PzTabSheet::FollowPage(const CTabDlg& page) {
  if (!busy_) background_.Place(page.ScreenRect());
}

void PzTabSheet::ApplyPage(CTabDlg& page) {
  if (busy_) return;
  const PageEntry& entry = pages_[current_];
  PageToSheet(entry, page);
  Apply(entry, page);
  SheetToPage(entry, page);
}

void PzTabSheet::ShowHelp() const {
  if (!busy_) ShowHelpTopic(owner_, pages_[current_].help_context);
}

void PzTabSheet::ClearBackground() const {
  if (!background_) return;
  const RECT client = background_.ClientRect();
  FillRect(PzWindowDc(background_.Handle()).Get(), &client, GetSysColorBrush(COLOR_BTNFACE));
}

void PzTabSheet::SetPageEntry(const PageEntry& entry) {
  std::ranges::replace_if(
      pages_, [&](const PageEntry& old) { return old.title == entry.title; }, entry);
}

}  // namespace pz
