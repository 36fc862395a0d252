#pragma once

#include "foundation/values/string.h"
#include "graphics/picture/pict.h"
#include "pzchart/styles.h"

namespace pz {

// A chart part's use of a shared picture: its name, its placement, and whether files hold the
// picture itself or only the name. Hosts refer to pictures by name, through a process-wide list.
class PzPicture final : public PzStored<PzPicture, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzPicture"};
  static constexpr int16_t kEmbedded = -1;
  static constexpr int16_t kLinked = 0;

  // Null without a picture.
  PzPict* GetPict() const { return pict_.Get(); }
  PictureKind GetKind() const { return pict_ ? pict_->GetKind() : PictureKind::kNone; }
  PicturePlacement GetPlacement() const { return placement_; }
  void Set(PzRef<PzString> name, int16_t embed, PzRef<PzPict> pict);

  // Enters the picture into the list, so that the record's name finds it again.
  PzPictureRec GetRecord() const;
  // An empty name takes the picture away. kNotPresent, with nothing changed, when the name is
  // neither in the list nor a file that can be loaded.
  PzError SetRecord(const PzPictureRec& record);

  // The list's entry of the record's name, or null; `ImportFile` also tries to load it. Both write
  // the kind into the record.
  static PzPicture* Find(PzPictureRec& record);
  static PzPicture* ImportFile(PzPictureRec& record);
  // Enters a picture without a file under a new name, and describes it in the record. A null
  // picture only uses the name up, and clears the record's name and kind.
  static void AddEmbedded(PzRef<PzPict> pict, PzPictureRec& record);
  // Takes the entry out of the list and clears the record's name and kind. Parts that use the
  // picture keep it.
  static PzError Release(PzPictureRec& record);

 private:
  friend PzStored;
  void Members(PzArchive& archive);
  int CompareMembers(const PzObject&) const override { return -1; }

  static PzPicture* FindByName(std::string_view name);
  void Describe(PzPictureRec& record) const;

  PicturePlacement placement_ = PicturePlacement::kBestFit;
  int16_t embed_ = kEmbedded;
  PzRef<PzString> name_;
  PzRef<PzPict> pict_;
};

// Whether the name is one that the library gives to pictures without a file.
bool PzIsEmbeddedPictureName(std::string_view name);

}  // namespace pz
