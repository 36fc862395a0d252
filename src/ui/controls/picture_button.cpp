/*
 * Draws the chosen picture over the button, or a raised face when there is none, with a caption if
 * the picture has no name either.
 */
#include "ui/controls/picture_button.h"

#include <bit>

#include "pzchart/services.h"
#include "resources/dialogs_ids.h"
#include "ui/controls/menu_picker.h"

namespace pz {

void PzPictureButton::SetPicture(const PzPictureRec& picture) {
  picture_ = picture;
  // Replaces the caller's placement, in the copy only.
  picture_.placement = PZCH_PLACE_BEST_FIT;
  Invalidate();
}

void PzPictureButton::OnDrawItem(const DRAWITEMSTRUCT& item) {
  // A change of focus or of the pressed state alone redraws nothing.
  if (!(item.itemAction & ODA_DRAWENTIRE)) return;
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  if (picture_.kind != PZCH_PICTURE_NONE) {
    const auto rect = std::bit_cast<PzIRectRec>(item.rcItem);
    PqChDrawPicture(item.hDC, &picture_, &rect);
    return;
  }
  if (picture_.name[0] == '\0') {
    DrawCenteredText(item.hDC, item.rcItem, FillInString(IDS_NONE), GetSysColor(COLOR_WINDOWTEXT));
  }
  DrawBevel(item.hDC, item.rcItem, /*sunken=*/false);
}

}  // namespace pz
