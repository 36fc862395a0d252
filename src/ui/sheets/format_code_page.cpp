/*
 * Offers the catalogue's codes by category and lets the user type one instead. The edit alone is
 * exchanged with the caller's string; choosing from the list of codes merely fills that edit.
 */
#include "ui/sheets/format_code_page.h"

#include <algorithm>

#include "resources/sheets_ids.h"
#include "ui/framework/field_exchange.h"
#include "ui/sheets/format_catalog.h"

namespace pz {

CFormatCodeTabDlg::CFormatCodeTabDlg(PzTabSheet& sheet, std::string& code)
    : CTabDlg(sheet, IDD_FORMAT_CODE_PAGE), code_(code) {
  OnNotify({IDC_FORMAT_CATEGORIES}, LBN_SELCHANGE,
           [this] { ListCodes(PzItemList(Item(IDC_FORMAT_CATEGORIES)).Selection()); });
  OnNotify({IDC_FORMAT_CODES}, LBN_SELCHANGE, [this] {
    const PzItemList codes(Item(IDC_FORMAT_CODES));
    if (codes.Selection() >= 0) Item(IDC_FORMAT_CODE).SetText(codes.ItemText(codes.Selection()));
  });
}

void CFormatCodeTabDlg::OnInitDialog() {
  CTabDlg::OnInitDialog();
  const PzFormatCatalog& catalog = PzFormatCatalog::Current();
  const PzItemList categories(Item(IDC_FORMAT_CATEGORIES));
  for (const auto& category : catalog.Categories()) categories.Add(category.name);
  // A code that the catalogue lacks gives -1 and so falls back to the first category, which lists
  // everything. Selecting from the program sends no LBN_SELCHANGE, so the codes must be listed
  // explicitly.
  categories.Select(std::max(catalog.FindCategory(code_), 0));
  ListCodes(categories.Selection(), code_);
}

void CFormatCodeTabDlg::DoDataExchange(PzDlgExchange& form) {
  form.Text(IDC_FORMAT_CODE, code_);
  PzDlgValidateFormatCode(form, code_);
}

void CFormatCodeTabDlg::ListCodes(int category, const std::string& code) {
  const PzItemList list(Item(IDC_FORMAT_CODES));
  list.Clear();
  for (int index = 0; const auto& [name, codes] : PzFormatCatalog::Current().Categories()) {
    // Category 2 skips all indices but 2, while category 0 skips none. With no category selected,
    // -1 matches no index and the list stays empty.
    if (index++ != category && category != 0) continue;
    for (const std::string& each : codes) {
      const int item = list.Add(each);
      if (each == code) list.Select(item);
    }
  }
}

}  // namespace pz
