#include "foundation/values/bytes.h"

#include <algorithm>

namespace pz {

void PzBytes::Append(std::span<const std::byte> bytes) {
  const std::vector<std::byte> copy(bytes.begin(), bytes.end());  // They may be our own.
  bytes_.insert(bytes_.end(), copy.begin(), copy.end());
}

PzError PzBytes::CopyOut(size_t offset, std::span<std::byte> target) const {
  if (offset > bytes_.size() || target.size() > bytes_.size() - offset) {
    return PzError::kInvalidArgument;
  }
  std::copy_n(bytes_.begin() + offset, target.size(), target.begin());
  return PzError::kOk;
}

PzError PzBytes::SetFromText(std::string_view) {
  Clear();
  return PzError::kNotDone;
}

std::string PzBytes::ToText() const {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (const std::byte byte : bytes_) {
    text += kDigits[std::to_integer<int>(byte) / kDigits.size()];
    text += kDigits[std::to_integer<int>(byte) % kDigits.size()];
  }
  return text;
}

int PzBytes::CompareMembers(const PzObject& other) const {
  const auto order = bytes_ <=> static_cast<const PzBytes&>(other).bytes_;
  return (order > 0) - (order < 0);
}

}  // namespace pz
