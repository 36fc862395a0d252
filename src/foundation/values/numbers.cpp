#include "foundation/values/numbers.h"

#include <charconv>

#include "foundation/geometry/rounding.h"
#include "foundation/locale/number_text.h"

namespace pz {
namespace {

std::optional<std::string> PlainNumber(std::string_view text) {
  constexpr size_t kMaxLength = 100;
  return text.size() > kMaxLength ? std::nullopt : PzNormalizeNumberText(text);
}

int Order(auto a, auto b) { return a == b ? 0 : a > b ? 1 : -1; }

}  // namespace

PzError PzInteger::SetFromDouble(double number) {
  value_ = TruncateToInt(number);
  return PzError::kOk;
}

PzError PzInteger::SetFromText(std::string_view text) {
  const std::optional<std::string> plain = PlainNumber(text);
  if (!plain) return PzError::kNotDone;
  std::string_view digits = *plain;
  return SetFromDouble(PzParseDouble(digits, '.'));
}

int PzInteger::CompareMembers(const PzObject& other) const {
  return Order(value_, static_cast<const PzInteger&>(other).value_);
}

PzError PzDouble::SetFromDouble(double number) {
  value_ = number;
  return PzError::kOk;
}

PzError PzDouble::SetFromText(std::string_view text) {
  const std::optional<std::string> plain = PlainNumber(text);
  if (!plain) return PzError::kNotDone;
  double number = 0;
  const auto result = std::from_chars(plain->data(), plain->data() + plain->size(), number);
  return result.ec == std::errc::result_out_of_range ? PzError::kNotDone : SetFromDouble(number);
}

std::string PzDouble::ToText() const {
  return decimals_ < 0 ? GeneralText(value_) : FixedText(value_, decimals_);
}

void PzDouble::Members(PzArchive& archive) {
  archive.Double(value_);
  archive.Int16(decimals_);
}

int PzDouble::CompareMembers(const PzObject& other) const {
  return Order(value_, static_cast<const PzDouble&>(other).value_);
}

}  // namespace pz
