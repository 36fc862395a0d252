#pragma once

#include "pzchart/styles.h"
#include "win/subclassed.h"

namespace pz {

// An owner-drawn button that shows a picture of the library's list, whole.
class PzPictureButton final : public PzSubclassed {
 public:
  void SetPicture(const PzPictureRec& picture);
  void OnDrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  PzPictureRec picture_{};
};

}  // namespace pz
