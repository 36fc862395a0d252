/*
 * Tests a value against the condition of a format section, and tells whether two compiled sections
 * match.
 */
#include "foundation/format/formatter.h"

#include <algorithm>

#include "foundation/values/value.h"

namespace pz {

bool PzFormatter::TestCondition(const PzValue& value) const {
  const double number = value.GetAsDouble();
  switch (condition) {
    case FormatCondition::kAtMost: return number <= threshold;
    case FormatCondition::kAtLeast: return number >= threshold;
    case FormatCondition::kNotEqual: return number != threshold;
    case FormatCondition::kBelow: return number < threshold;
    case FormatCondition::kEqual: return number == threshold;
    case FormatCondition::kAbove: return number > threshold;
    // kAlways and kNone take every value. A NaN fails the comparisons above except kNotEqual,
    // which it passes.
    default: return true;
  }
}

bool PzFormatter::IsEqual(const PzObject& other) const {
  const auto* theirs = other.As<PzFormatter>();
  // An object of another class leaves `theirs` null, which ends the chain before a member is read
  // through it.
  return theirs && kind == theirs->kind && condition == theirs->condition &&
         threshold == theirs->threshold && color == theirs->color && scale == theirs->scale &&
         operations == theirs->operations &&
         std::ranges::equal(digits, theirs->digits, &PzDigitSet::IsEqual);
}

}  // namespace pz
