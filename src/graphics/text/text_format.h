#pragma once

#include "foundation/format/format_group.h"
#include "foundation/values/string.h"

namespace pz {

// A format code as the user wrote it, and compiled. Without a code it formats as General.
class PzTextFormat final : public PzStored<PzTextFormat, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzTextFormat", 1, BaseLevel::kPlacedByMembers};

  // Null without a code.
  PzString* GetCode() const { return code_.Get(); }
  // kInvalidArgument, with the place of the fault and nothing changed, for a code that does not
  // compile. Null takes the code away.
  PzError SetCode(PzRef<PzString> code, int& error_position);

  PzError Format(const PzValue& value, PzFormatted& result) const;

 private:
  friend PzStored;
  void Members(PzArchive& archive);

  PzRef<PzString> code_;
  PzFormatGroup group_;
  int16_t flags_ = 0;  // Only ever copied and stored.
};

// Compiles the General format that all holders without a code share.
void PzTextFormatInitDefault();

}  // namespace pz
