#pragma once

#include "ui/framework/tab_dialog.h"

namespace pz {

// A format code, chosen from the catalogue or typed, and edited in place.
class CFormatCodeTabDlg final : public CTabDlg {
 public:
  CFormatCodeTabDlg(PzTabSheet& sheet, std::string& code);

 private:
  void OnInitDialog() override;
  void DoDataExchange(PzDlgExchange& form) override;
  // The first category stands for all. Selects `code`, if it is listed.
  void ListCodes(int category, const std::string& code = {});

  std::string& code_;
};

}  // namespace pz
