/*
 * Keeps a font's face as a shared string beside its plain values, and converts both for hosts and
 * files. A reserved name stands for the default face; SetFaceName and Members replace it with the
 * one string that PzDefaultFace holds.
 */
#include "graphics/style/font.h"

#include <cstring>

#include "foundation/application/system_resources.h"
#include "resources/graphics_ids.h"
#include "win/resources.h"

namespace pz {
namespace {

constexpr std::string_view kUndefinedFace = "UndefinedDefaultName";

// One string serves every font of the default face, so that files hold it once.
class PzDefaultFace final : public PzRecorded<PzDefaultFace, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzDefaultFace"};
  static const PzRef<PzString>& Name() { return PzSystemResources::Get<PzDefaultFace>().name_; }

 private:
  // Without the resource, the reserved name itself becomes the default face's text.
  PzRef<PzString> name_ =
      MakeRef<PzString>(LoadResourceString(IDS_DEFAULT_FACE).value_or(std::string(kUndefinedFace)));
};

}  // namespace

PzFont::PzFont() : face_(PzDefaultFace::Name()) {}

PzFont::PzFont(std::string_view face, float points, int16_t style_bits, int16_t effect_bits,
               PzColor text_color)
    : size(points), style(style_bits), effects(effect_bits), color(text_color) {
  SetFaceName(face);
}

void PzFont::SetFaceName(std::string_view face) {
  // Every other name gets a new string, so copies that share the old one do not change.
  face_ = face == kUndefinedFace ? PzDefaultFace::Name() : MakeRef<PzString>(face);
}

void PzFont::CopyWithDefaultFace(const PzFont& other) {
  *this = other;
  face_ = PzDefaultFace::Name();
}

bool PzFont::HasSameFace(const PzFont& other) const {
  // Two fonts without a face match; a font with a face and one without do not.
  return face_ == other.face_ || (face_ && other.face_ && face_->Text() == other.face_->Text());
}

int PzFont::CompareMembers(const PzObject& other) const {
  const auto& font = static_cast<const PzFont&>(other);
  // Answers 0 or 1, so it shows a difference but gives no order.
  return !HasSameFace(font) || style != font.style || size != font.size || effects != font.effects;
}

PzFontRec PzFont::GetRecord() const {
  PzFontRec record{.size = size,
                   .style = static_cast<uint16_t>(style),
                   .effects = static_cast<uint16_t>(effects),
                   .red = color.red,
                   .green = color.green,
                   .blue = color.blue};
  // A font without a face leaves the record's name empty.
  if (face_) IgnoreError(face_->FormatToBuffer(record.face));
  return record;
}

void PzFont::SetRecord(const PzFontRec& record) {
  // A name may fill the whole field without a terminator, so the length is bounded by the field.
  PzString face({record.face, strnlen(record.face, sizeof record.face)});
  // Trailing blanks go only from a name that fills the field; a shorter one keeps them.
  if (face.Text().size() == sizeof record.face) face.TrimRight();
  SetFaceName(face.Text());
  size = record.size;
  style = static_cast<int16_t>(record.style);
  effects = static_cast<int16_t>(record.effects);
  // The record has no flag, so the colour keeps its own.
  color.SetRecord({record.red, record.green, record.blue, color.flag});
}

void PzFont::Members(PzArchive& archive) {
  archive.Reference(face_);
  archive.Float(size);
  archive.Int16(style);
  archive.Int16(effects);
  archive.Value(color);
  // A face that a file lacks, leaves empty or gives by the reserved name becomes the shared
  // default.
  if (archive.IsReading() && (!face_ || face_->IsEmpty() || face_->Text() == kUndefinedFace)) {
    face_ = PzDefaultFace::Name();
  }
}

const PzFont& PzDefaultFont() { return PzSystemResources::Get<PzFont>(); }

}  // namespace pz
