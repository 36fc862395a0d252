/*
 * Splits a format code into at most four compiled sections and picks one for each value. Parsing
 * compiles the sections in turn, fills in the conditions that the code left out and, where numbers
 * could still fall through, adds a General section. Formatting then takes the first section that
 * fits, so the order of sections matters.
 */
#include "foundation/format/format_group.h"

#include <algorithm>

#include "foundation/format/format_keywords.h"
#include "foundation/locale/number_text.h"
#include "foundation/values/value.h"

namespace pz {

PzError PzFormatGroup::Parse(std::string_view code, int& position) {
  Reset();
  std::string_view rest = code;
  const PzError error = CompileSections(rest);
  position = static_cast<int>(code.size() - rest.size());
  return error;
}

PzError PzFormatGroup::CompileSections(std::string_view& code) {
  int count = 0;
  int numeric = 0;
  for (; count < kSections && !code.empty(); ++count) {
    PzFormatter& section = sections_[count];
    PZ_TRY(section.Compile(code));
    const bool is_last = count == kSections - 1;
    if (section.kind == FormatKind::kNone) {
      // An empty section has no kind, and SectionFor would take it for the end of the list.
      section.kind = is_last ? FormatKind::kText : FormatKind::kNumber;
    }
    if (count >= 2 && section.condition == FormatCondition::kNone) {
      section.condition = FormatCondition::kAlways;
    }
    // Text sections come after all others.
    if (section.kind != FormatKind::kText && (is_last || numeric++ < count)) {
      return PzError::kInvalidArgument;
    }
    PzMatchChar(code, ';');
  }
  if (ImplyConditions(numeric) && count < kSections) {
    std::string_view general = PzFormatKeywords::Current().general;
    PZ_TRY(sections_[count].Compile(general));
    sections_[count].condition = FormatCondition::kAlways;
  }
  return PzError::kOk;
}

bool PzFormatGroup::ImplyConditions(int numeric_sections) {
  using enum FormatCondition;
  FormatCondition& first = sections_[0].condition;
  FormatCondition& second = sections_[1].condition;
  // Both are read before anything is assigned, because the names below refer to the conditions
  // themselves.
  const bool has_first = first != kNone;
  const bool has_second = second != kNone;
  switch (numeric_sections) {
    case 1:
      if (!has_first) first = kAlways;
      return has_first;
    case 2:
      // With no conditions given, two sections split at zero and the first takes zero itself; with
      // three, zero passes both and reaches the third.
      if (!has_first) first = has_second ? kAbove : kAtLeast;
      if (!has_second) second = has_first ? kAlways : kBelow;
      return has_second;
    case 3:
      if (!has_first) first = kAbove;
      if (!has_second) second = kBelow;
      return false;
    default: return false;
  }
}

const PzFormatter* PzFormatGroup::SectionFor(const PzValue& value) const {
  // Strings skip the number sections, and a number that reaches the text section has none that
  // applies.
  for (const PzFormatter& section : sections_) {
    if (section.kind == FormatKind::kNone) break;
    if (section.kind == FormatKind::kText) return value.IsString() ? &section : nullptr;
    if (!value.IsString() && section.TestCondition(value)) return &section;
  }
  return nullptr;
}

PzError PzFormatGroup::Format(const PzValue& value, PzFormatted& result) const {
  if (const PzFormatter* section = SectionFor(value)) return section->Render(value, result);
  result = {.text = value.ToText()};
  return PzError::kOk;
}

bool PzFormatGroup::IsEqual(const PzObject& other) const {
  const auto* theirs = other.As<PzFormatGroup>();
  return theirs && std::ranges::equal(sections_, theirs->sections_, &PzFormatter::IsEqual);
}

}  // namespace pz
