/*
 * Keeps running totals per category, so that each value of a stack starts where the earlier ones
 * ended.
 */
#include "model/series/series_stack.h"

#include <algorithm>

namespace pz {

void PzSeriesStack::ResetStack(int point_count) {
  outline.Clear();
  segments.Clear();
  categories_.assign(static_cast<size_t>(std::max(point_count, 0)), {});
}

PzSeriesStack::Span PzSeriesStack::AddValue(int category, double value) {
  if (category < 0) return {value, value};
  PzSeriesStackData& totals = TotalsOf(category);
  // After 5 and -2, a further 3 spans 5 to 8, and a further -4 spans -6 to -2.
  double& total = value < 0 ? totals.negative : totals.positive;
  const double base = total;
  total += value;
  return value < 0 ? Span{total, base} : Span{base, total};
}

double PzSeriesStack::Accumulate(int category, double value) {
  return category < 0 ? value : TotalsOf(category).positive += value;
}

PzSeriesStack::PzSeriesStackData& PzSeriesStack::TotalsOf(int category) {
  const auto index = static_cast<size_t>(category);
  // A category beyond the count given at the reset starts from zero totals.
  if (index >= categories_.size()) categories_.resize(index + 1);
  return categories_[index];
}

}  // namespace pz
