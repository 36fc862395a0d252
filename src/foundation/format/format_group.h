#pragma once

#include "foundation/format/formatter.h"

namespace pz {

// A format code as spreadsheets have them: up to four sections between semicolons, for positive
// numbers, negative ones, zero and texts unless they name conditions of their own.
class PzFormatGroup final : public PzCopyable<PzFormatGroup, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzFormatGroup"};
  static constexpr int kSections = 4;

  void Reset() { sections_ = {}; }
  // `position` becomes the offset at which compiling stopped. After kInvalidArgument the group is
  // of no use.
  PzError Parse(std::string_view code, int& position);

  // By the section that applies; as the value's own text when none does.
  PzError Format(const PzValue& value, PzFormatted& result) const;

  const PzFormatter& Section(int index) const { return sections_[index]; }
  bool IsEqual(const PzObject& other) const override;

 private:
  PzError CompileSections(std::string_view& code);
  // Answers whether some numbers are still left without a section.
  bool ImplyConditions(int numeric_sections);
  const PzFormatter* SectionFor(const PzValue& value) const;

  std::array<PzFormatter, kSections> sections_;
};

}  // namespace pz
