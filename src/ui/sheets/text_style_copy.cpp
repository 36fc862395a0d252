#include "ui/sheets/text_style_copy.h"

#include "resources/sheets_ids.h"
#include "ui/sheets/font_page.h"

namespace pz {

std::unique_ptr<CTabDlg> PzTextStyleCopy::CreatePage(PzChTabDlgMgr& sheet, int template_id) {
  switch (template_id) {
    case IDD_BACKDROP_PAGE: return std::make_unique<PzChBackdropTabDlg>(sheet, backdrop);
    case IDD_FONT_PAGE: return std::make_unique<CFontTabDlg>(sheet, font);
    default: return nullptr;
  }
}

}  // namespace pz
