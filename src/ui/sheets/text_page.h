#pragma once

#include "pzchart/styles.h"
#include "resources/sheets_ids.h"
#include "ui/framework/tab_dialog.h"

namespace pz {

// A text and its layout, edited in place. A page that derives from it brings its own template, with
// TEXT_LAYOUT_CONTROLS, and may disable the orientations before this page's rules run.
class PzChTextTabDlg : public CTabDlg {
 public:
  // `text` may be null. The layout must be aligned.
  PzChTextTabDlg(PzTabSheet& sheet, PzTextLayoutRec& layout, std::string* text,
                 int template_id = IDD_TEXT_PAGE)
      : CTabDlg(sheet, template_id), layout_(layout), text_(text) {}

  // Before the page is shown.
  void HideWordWrap() { shows_word_wrap_ = false; }

 protected:
  void DoDataExchange(PzDlgExchange& form) override;
  void UpdateControls() override;
  void EnableOrientations(bool enable);

 private:
  PzTextLayoutRec& layout_;
  std::string* text_;
  bool shows_word_wrap_ = true;
};

}  // namespace pz
