#pragma once

#include <memory>
#include <optional>
#include <span>

#include "ui/framework/tab_dialog.h"
#include "ui/framework/tab_strip.h"

namespace pz {

class CDlgTabButton;

// A property sheet. Its pages are modal dialogs, shown one after another over a background of the
// same size; each carries the whole strip of tabs, and choosing a tab ends it as OK does.
class PzTabSheet {
 public:
  struct PageEntry {
    int title;  // The string on the tab, by which tabs are named.
    int page;   // The dialog template, by which a start page is named.
    int help_context;
  };

  // A `start_page` that no entry has means the first one.
  PzTabSheet(HWND owner, int caption, int background, std::span<const PageEntry> pages,
             int start_page, int tab_rows = 1);
  virtual ~PzTabSheet();

  // IDOK after the sheet was applied; IDCANCEL otherwise, also when a window cannot be made.
  int Run();

  HWND GetOwner() const { return owner_; }
  int PageCount() const { return pages_.size(); }
  int GetStartPage() const { return start_page_; }
  void SetStartPage(int page) { start_page_ = page; }

  // The tabs of the page on show, which are all enabled when it opens. Null for no such tab.
  PzHwnd TabButtonById(int title) const;
  PzHwnd TabButtonByIndex(int row) const;
  void EnableTab(int title, bool enable) { TabButtonById(title).Enable(enable); }
  void EnableOtherTabs(bool enable);

  // What pages call. The sheet is busy until a new page has called `ShowPage`.
  bool IsBusy() const { return busy_; }
  void ShowPage(CTabDlg& page);
  void PaintTabs(HDC dc) const { strip_.Paint(dc, current_); }
  void FollowPage(const CTabDlg& page);
  void ApplyPage(CTabDlg& page);
  void UpdateCurrentTabs(CTabDlg& page) { UpdateTabs(pages_[current_], page); }
  void ShowHelp() const;
  void ClearBackground() const;

 protected:
  // Null ends the sheet.
  virtual std::unique_ptr<CTabDlg> CreatePage(const PageEntry& entry) = 0;
  // Between the working copy and a page's fields; the page may have no window. A page that edits
  // the working copy in place needs neither.
  virtual void SheetToPage(const PageEntry&, CTabDlg&) {}
  virtual void PageToSheet(const PageEntry&, CTabDlg&) {}
  virtual void Apply(const PageEntry& entry, CTabDlg& page) = 0;
  virtual void UpdateTabs(const PageEntry&, CTabDlg&) {}

  // Replaces the entry of the same title.
  void SetPageEntry(const PageEntry& entry);

 private:
  friend CDlgTabButton;

  void Measure();
  int RunPages();
  void CreateTabButtons(const CTabDlg& page);
  void RequestTab(int row, PzHwnd page);

  HWND owner_;
  int caption_;
  int background_template_;
  std::vector<PageEntry> pages_;
  int start_page_;
  int tab_rows_;

  PzHwnd background_;
  PzTabStrip strip_;
  PzOwnedFont normal_font_;
  std::vector<std::unique_ptr<CDlgTabButton>> tab_buttons_;
  int current_ = 0;
  // It outlasts a page that refuses to close, whose next OK then leads there.
  std::optional<int> requested_tab_;
  bool busy_ = false;
};

}  // namespace pz
