/*
 * Keeps the pictures that hosts refer to by name in one shared list, and turns a part's picture
 * into a record and back. GetRecord enters the picture in the list and answers its name. SetRecord
 * looks the name up, or loads it as a file, and then shares the entry's picture. A linked picture
 * is archived as its file's name, an embedded one as the picture itself.
 */
#include "graphics/picture/picture.h"

#include <cstring>

#include "foundation/application/application.h"
#include "foundation/application/system_resources.h"
#include "foundation/locale/number_text.h"
#include "graphics/style/enum_code.h"
#include "resources/graphics_ids.h"

namespace pz {
namespace {

// The pictures that hosts can name. Every entry has a name and a picture.
class PzPictureList final : public PzRecorded<PzPictureList, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzPictureList"};
  static PzPictureList& Current() { return PzSystemResources::Get<PzPictureList>(); }

  // Does not look for duplicates; that is left to the callers. The list owns the entry, and the
  // pointer holds until the entry is released.
  PzPicture* Add(PzRef<PzString> name, int16_t embed, PzRef<PzPict> pict) {
    auto entry = MakeRef<PzPicture>();
    entry->Set(std::move(name), embed, std::move(pict));
    return entries.emplace_back(std::move(entry)).Get();
  }

  PzRef<PzString> MakeEmbeddedName() {
    char name[64];
    std::snprintf(name, sizeof name, PzApplication::String(IDS_EMBEDDED_PICTURE_NAME).c_str(),
                  PzApplication::String(IDS_EMBEDDED_PICTURE).c_str(), ++names_made_);
    return MakeRef<PzString>(name);
  }

  std::vector<PzRef<PzPicture>> entries;

 private:
  // A release does not lower this, so a name that a host still holds does not come to mean another
  // picture.
  int names_made_ = 0;
};

// The field need not hold a NUL.
std::string NameOf(const PzPictureRec& record) {
  return {record.name, strnlen(record.name, sizeof record.name)};
}

void ClearName(PzPictureRec& record) {
  record.kind = CodeOf(PictureKind::kNone);
  record.name[0] = '\0';
}

}  // namespace

bool PzIsEmbeddedPictureName(std::string_view name) {
  return PzMatchPrefix(name, PzApplication::String(IDS_EMBEDDED_PICTURE));
}

void PzPicture::Set(PzRef<PzString> name, int16_t embed, PzRef<PzPict> pict) {
  name_ = std::move(name);
  embed_ = embed;
  pict_ = std::move(pict);
}

// A file's entry is also found by a longer name that begins with its own, unless that has an entry.
PzPicture* PzPicture::FindByName(std::string_view name) {
  PzPicture* by_prefix = nullptr;
  for (const PzRef<PzPicture>& entry : PzPictureList::Current().entries) {
    std::string_view rest = name;
    if (!PzMatchPrefix(rest, entry->name_->Text())) continue;
    PzSkipBlanks(rest);
    if (rest.empty()) return entry.Get();
    // Embedded names differ by their number, and one ending in 12 must not find the entry ending
    // in 1.
    if (!by_prefix && !PzIsEmbeddedPictureName(name)) by_prefix = entry.Get();
  }
  return by_prefix;
}

PzPicture* PzPicture::Find(PzPictureRec& record) {
  PzPicture* entry = FindByName(NameOf(record));
  record.kind = CodeOf(entry ? entry->GetKind() : PictureKind::kNone);
  return entry;
}

PzPicture* PzPicture::ImportFile(PzPictureRec& record) {
  const std::string path = NameOf(record);
  record.kind = CodeOf(PictureKind::kNone);
  if (PzIsEmbeddedPictureName(path)) return nullptr;
  // A path that already has an entry is not loaded again. If loading fails nothing is added, and
  // the Find below answers null.
  if (PzRef<PzPict> pict; !FindByName(path) && !Failed(PzLoadPictureFile(path.c_str(), pict))) {
    PzPictureList::Current().Add(MakeRef<PzString>(path), kLinked, pict);
  }
  return Find(record);
}

void PzPicture::AddEmbedded(PzRef<PzPict> pict, PzPictureRec& record) {
  PzPictureList& list = PzPictureList::Current();
  PzRef<PzString> name = list.MakeEmbeddedName();
  if (!pict) return ClearName(record);
  list.Add(std::move(name), kEmbedded, std::move(pict))->Describe(record);
}

PzError PzPicture::Release(PzPictureRec& record) {
  const PzPicture* entry = Find(record);
  ClearName(record);
  // The record is cleared even when nothing was found. Parts that share the picture hold
  // references of their own and keep it.
  return std::erase(PzPictureList::Current().entries, entry) ? PzError::kOk : PzError::kNotPresent;
}

void PzPicture::Describe(PzPictureRec& record) const {
  record.kind = CodeOf(GetKind());
  record.embed = embed_;
  IgnoreError(name_->FormatToBuffer(record.name));
}

PzPictureRec PzPicture::GetRecord() const {
  PzPictureRec record{.placement = CodeOf(placement_), .embed = embed_};
  if (!pict_) return record;

  PzPictureList& list = PzPictureList::Current();
  // The search goes by the picture and not by name, so a part without a name finds its made-up one
  // again while the entry lasts.
  const auto known = std::ranges::find(list.entries, pict_.Get(), &PzPicture::GetPict);
  PzPicture* entry = known != list.entries.end()
                         ? known->Get()
                         : list.Add(name_ ? name_ : list.MakeEmbeddedName(), embed_, pict_);
  if (name_) entry->name_ = name_;
  entry->embed_ = embed_;
  entry->Describe(record);
  return record;
}

PzError PzPicture::SetRecord(const PzPictureRec& record) {
  if (record.name[0] == '\0') {
    Set(nullptr, kEmbedded, nullptr);
    return PzError::kOk;
  }
  PzPictureRec probe = record;
  const PzPicture* entry = Find(probe);
  if (!entry) entry = ImportFile(probe);
  if (!entry) return PzError::kNotPresent;

  // An embedded name is no file that could be read again, so the part drops it and counts as
  // embedded whatever the record asks.
  const bool has_file = !PzIsEmbeddedPictureName(entry->name_->Text());
  Set(has_file ? entry->name_ : nullptr, has_file && record.embed == kLinked ? kLinked : kEmbedded,
      entry->pict_);
  placement_ = static_cast<PicturePlacement>(record.placement);
  return PzError::kOk;
}

void PzPicture::Members(PzArchive& archive) {
  if (archive.IsReading()) *this = PzPicture();
  archive.Int16(placement_);
  archive.Int16(embed_);
  // The name is left out here, so an embedded picture that came from a file is read back without
  // it.
  if (embed_ != kLinked) return archive.Reference(pict_);
  archive.Reference(name_);
  // A linked file that is gone leaves the part without its picture, and the chart readable.
  if (archive.IsReading() && name_) IgnoreError(PzLoadPictureFile(name_->Text().c_str(), pict_));
}

}  // namespace pz
