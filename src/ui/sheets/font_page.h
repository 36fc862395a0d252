#pragma once

#include "pzchart/styles.h"
#include "ui/controls/binders.h"

namespace pz {

// The system's font dialog as a page. It edits the record in place, and only where the user has
// changed a control, since the dialog shows only whole points.
class CFontTabDlg final : public CTabDlg {
 public:
  CFontTabDlg(PzTabSheet& sheet, PzFontRec& font);

  int RunModal() override;

 private:
  void OnInitDialog() override;
  void DoDataExchange(PzDlgExchange& form) override;
  std::optional<LRESULT> OnMessage(const PzWindowMessage& message) override;
  void OnPaint(HDC dc) override;

  // The record with the changes that the controls show.
  PzFontRec EditedFont() const;
  LOGFONTA ShownDescription() const;

  PzFontRec& font_;
  LOGFONTA untouched_{};  // What the controls showed when they last agreed with the record.
  PzColorBinder color_;
  PzOwnedFont dialog_font_;
};

}  // namespace pz
