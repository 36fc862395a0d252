#pragma once

#include "pzchart/services.h"
#include "ui/controls/picture_button.h"
#include "ui/framework/tab_dialog.h"

namespace pz {

// A sheet's working copy of a picture record. It gives back the entry of the library's list that
// the record names.
class PzPictureLoan {
 public:
  explicit PzPictureLoan(PzPictureRec& picture) : picture_(picture) {}
  PzPictureLoan(const PzPictureLoan&) = delete;
  ~PzPictureLoan() { Return(); }

  // Call this before the record is filled again.
  void Return() { PqChReleasePicture(&picture_); }

 private:
  PzPictureRec& picture_;
};

// The base of a page with the IDC_PICTURE_ controls. It loads a picture into the record as its
// file's name is typed, browsed for or pasted, and stays open while that name is no picture's.
class PzPictureTabDlg : public CTabDlg {
 protected:
  // The record outlives the page.
  PzPictureTabDlg(PzTabSheet& sheet, int template_id, PzPictureRec& picture);

  // All but the placement, whose buttons differ from page to page.
  void ExchangePicture(PzDlgExchange& form);
  void UpdatePictureControls(bool allowed, std::initializer_list<int> placement_ids);

  void OnOK() override;
  void OnApply() override;

 private:
  std::string ShownName() const;
  void ShowName();
  void LoadFile(const std::string& path);
  void TakeResult(PzChResult result);
  // False, after a message, while there is an error.
  bool CheckPicture();

  void OnBrowse();
  void OnPaste();
  void OnClear();

  PzPictureRec& picture_;
  PzPictureButton preview_;
  bool pasted_ = false;
  bool naming_ = false;  // The edit changes, but not by the user's hand.
  int error_message_ = 0;
};

}  // namespace pz
