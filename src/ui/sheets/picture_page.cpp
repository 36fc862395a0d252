/*
 * Keeps a picture record in step with the edit that names its file. Whatever the user types there,
 * and whatever the browse dialog puts there, goes through LoadFile, while pasting fills the record
 * directly; both end in TakeResult, which notes the error, shows the picture and updates the
 * controls. OK and Apply pass only when no error is noted.
 */
#include "ui/sheets/picture_page.h"

#include <cstring>

#include "foundation/object/scoped_value.h"
#include "graphics/picture/picture.h"
#include "resources/graphics_ids.h"
#include "resources/sheets_ids.h"
#include "ui/framework/file_dialog.h"

namespace pz {
namespace {

int MessageFor(PzChResult result) {
  switch (result) {
    case PZCH_OK: return 0;
    case PZCH_E_NOT_PRESENT: return IDS_NOTHING_TO_PASTE;
    case PZCH_E_CANNOT_OPEN: return IDS_CANNOT_OPEN_FILE;
    default: return IDS_INVALID_PICTURE;
  }
}

std::string NameOf(const PzPictureRec& picture) {
  return {picture.name, strnlen(picture.name, sizeof picture.name)};
}

}  // namespace

PzPictureTabDlg::PzPictureTabDlg(PzTabSheet& sheet, int template_id, PzPictureRec& picture)
    : CTabDlg(sheet, template_id), picture_(picture) {
  OnCommand(IDC_PICTURE_BROWSE, [this] { OnBrowse(); });
  OnCommand(IDC_PICTURE_PASTE, [this] { OnPaste(); });
  OnCommand(IDC_PICTURE_CLEAR, [this] { OnClear(); });
  OnNotify({IDC_PICTURE_FILE}, EN_CHANGE, [this] {
    // EN_CHANGE also comes when the program sets the text. Without the flag, the caption of a
    // pasted picture would be loaded as a path.
    if (!naming_) LoadFile(Item(IDC_PICTURE_FILE).Text());
  });
}

void PzPictureTabDlg::ExchangePicture(PzDlgExchange& form) {
  form.Check(IDC_PICTURE_EMBEDDED, picture_.embed);
  // The picture itself is in the record already, so on saving there is nothing more to fetch.
  if (!form.IsLoading()) return;
  ShowName();
  preview_.Attach(Item(IDC_PICTURE_PREVIEW));
  preview_.SetPicture(picture_);
}

void PzPictureTabDlg::UpdatePictureControls(bool allowed,
                                            std::initializer_list<int> placement_ids) {
  const bool present = picture_.kind != PZCH_PICTURE_NONE;
  // A pasted picture has a name but no file: the edit and the embedding box are then disabled,
  // while clearing and the placements stay available.
  const bool has_no_file = present && PzIsEmbeddedPictureName(NameOf(picture_));
  for (int id : {IDC_PICTURE_PREVIEW, IDC_PICTURE_PASTE, IDC_PICTURE_BROWSE})
    EnableDlgItem(id, allowed);
  EnableDlgItems(!has_no_file, IDC_PICTURE_PREVIEW, {IDC_PICTURE_FILE});
  EnableDlgItems(present, IDC_PICTURE_PREVIEW, {IDC_PICTURE_CLEAR});
  EnableDlgItems(present, IDC_PICTURE_PREVIEW, placement_ids);
  EnableDlgItems(present && !has_no_file, IDC_PICTURE_PREVIEW, {IDC_PICTURE_EMBEDDED});
}

void PzPictureTabDlg::OnOK() {
  if (CheckPicture()) CTabDlg::OnOK();
}

void PzPictureTabDlg::OnApply() {
  if (CheckPicture()) CTabDlg::OnApply();
}

std::string PzPictureTabDlg::ShownName() const {
  if (picture_.kind == PZCH_PICTURE_NONE) return {};
  const std::string name = NameOf(picture_);
  if (!PzIsEmbeddedPictureName(name)) return name;
  return FillInString(pasted_ ? IDS_PASTED_PICTURE : IDS_EMBEDDED_PICTURE);
}

void PzPictureTabDlg::ShowName() {
  const PzScopedValue naming(naming_, true);
  Item(IDC_PICTURE_FILE).SetText(ShownName());
}

void PzPictureTabDlg::LoadFile(const std::string& path) {
  // The release needs the record as it was, so it comes before the record is emptied. The old
  // picture is gone even if the new name turns out to be bad.
  PqChReleasePicture(&picture_);
  picture_.kind = PZCH_PICTURE_NONE;
  picture_.name[0] = '\0';
  if (path.empty()) return TakeResult(PZCH_OK);
  // The terminator needs a place too, so a path as long as the array is already too long.
  if (path.size() >= sizeof picture_.name) return TakeResult(PZCH_E_CANNOT_OPEN);
  std::memcpy(picture_.name, path.c_str(), path.size() + 1);
  TakeResult(PqChImportPictureFromFile(&picture_));
}

void PzPictureTabDlg::TakeResult(PzChResult result) {
  error_message_ = MessageFor(result);
  preview_.SetPicture(picture_);
  UpdateControls();
}

bool PzPictureTabDlg::CheckPicture() {
  if (error_message_ == 0) return true;
  FocusItem(IDC_PICTURE_FILE);
  ShowWarning(Handle(), FillInString(error_message_));
  FocusItem(IDC_PICTURE_FILE);
  return false;
}

void PzPictureTabDlg::OnBrowse() {
  PzFileDialog dialog(Handle(), IDS_PICTURE_FILTER, "*.bmp;*.wmf",
                      OFN_PATHMUSTEXIST | OFN_HIDEREADONLY);
  if (!dialog.AskToOpen()) return;
  // The edit sends its EN_CHANGE before SetText returns, so the result is known when the check
  // below runs.
  Item(IDC_PICTURE_FILE).SetText(dialog.Path());  // Which loads it.
  CheckPicture();
}

void PzPictureTabDlg::OnPaste() {
  PqChReleasePicture(&picture_);
  const PzChResult result = PqChPastePictureFromClipboard(nullptr, &picture_);
  // ShowName reads this to choose the caption, so it must be set first.
  pasted_ = result == PZCH_OK;
  if (pasted_) Item(IDC_PICTURE_EMBEDDED).SetChecked(true);
  ShowName();
  TakeResult(result);
  CheckPicture();
  error_message_ = 0;  // Having no picture is no reason to stay.
}

void PzPictureTabDlg::OnClear() {
  LoadFile({});
  // The record is empty by now, so this empties the edit without loading again. The focus moves
  // there because the clear button has no picture left to serve.
  ShowName();
  FocusItem(IDC_PICTURE_FILE);
}

}  // namespace pz
