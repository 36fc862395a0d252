/*
 * Compiles a format code and formats values with it, or with one shared General format where there
 * is no code. SetCode replaces code and compiled group together, and only after parsing succeeds.
 */
#include "graphics/text/text_format.h"

#include "foundation/application/system_resources.h"
#include "foundation/format/format_keywords.h"

namespace pz {
namespace {

class PzDefaultFormat final : public PzRecorded<PzDefaultFormat, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzDefaultFormat"};

  PzDefaultFormat() {
    int position = 0;
    IgnoreError(group_.Parse(PzFormatKeywords::Current().general, position));
  }
  static const PzFormatGroup& Group() { return PzSystemResources::Get<PzDefaultFormat>().group_; }

 private:
  PzFormatGroup group_;
};

}  // namespace

PzError PzTextFormat::SetCode(PzRef<PzString> code, int& error_position) {
  PzFormatGroup group;
  error_position = -1;
  if (code) PZ_TRY(group.Parse(code->Text(), error_position));
  group_ = std::move(group);
  code_ = std::move(code);
  return PzError::kOk;
}

PzError PzTextFormat::Format(const PzValue& value, PzFormatted& result) const {
  // The test is on code_, not on group_: a code that was read but did not compile keeps its empty
  // group and does not turn into General.
  return (code_ ? group_ : PzDefaultFormat::Group()).Format(value, result);
}

void PzTextFormat::Members(PzArchive& archive) {
  TransferBase(archive);
  archive.Int16(flags_);
  archive.Reference(code_);
  if (archive.IsWriting()) return;
  // A code written in another locale may not compile here. It is kept, and values format
  // themselves.
  int position = 0;
  // A failed SetCode leaves group_ alone, so without this the group of an earlier code would serve
  // the new one.
  group_.Reset();
  IgnoreError(SetCode(code_, position));
}

void PzTextFormatInitDefault() { PzDefaultFormat::Group(); }

}  // namespace pz
