#include "ui/sheets/text_page.h"

namespace pz {

void PzChTextTabDlg::DoDataExchange(PzDlgExchange& form) {
  if (text_) form.Text(IDC_TEXT, *text_);
  form.CheckRadio({IDC_ALIGN_LEFT, IDC_ALIGN_RIGHT, IDC_ALIGN_CENTER}, layout_.horizontal);
  form.CheckRadio({IDC_ALIGN_TOP, IDC_ALIGN_BOTTOM, IDC_ALIGN_MIDDLE}, layout_.vertical);
  form.CheckRadio({IDC_TEXT_HORIZONTAL, IDC_TEXT_STACKED, IDC_TEXT_UP, IDC_TEXT_DOWN},
                  layout_.orientation);
  if (shows_word_wrap_) form.Check(IDC_WORD_WRAP, layout_.word_wrap);
}

void PzChTextTabDlg::UpdateControls() {
  EnableDlgItems(true, IDC_TEXT_HORIZONTAL, {IDC_ALIGN_LEFT, IDC_ALIGN_CENTER, IDC_ALIGN_RIGHT});
  EnableDlgItems(true, IDC_TEXT_UP, {IDC_ALIGN_TOP, IDC_ALIGN_MIDDLE, IDC_ALIGN_BOTTOM});
  Item(IDC_WORD_WRAP).Show(shows_word_wrap_);
}

void PzChTextTabDlg::EnableOrientations(bool enable) {
  for (int id : {IDC_TEXT_HORIZONTAL, IDC_TEXT_STACKED, IDC_TEXT_UP, IDC_TEXT_DOWN}) {
    EnableDlgItem(id, enable);
  }
}

}  // namespace pz
