#pragma once

#include <vector>

#include "foundation/values/value.h"

namespace pz {

// Bytes of any content, ordered as unsigned bytes.
class PzBytes final : public PzStored<PzBytes, PzValue> {
 public:
  static constexpr PzClassInfo kClass{"PzBytes"};

  std::span<const std::byte> Bytes() const { return bytes_; }
  void Append(std::span<const std::byte> bytes);
  void Clear() { bytes_.clear(); }
  // kInvalidArgument, with nothing copied, when the bytes end too soon.
  PzError CopyOut(size_t offset, std::span<std::byte> target) const;

  double GetAsDouble() const override { return 0; }
  // Both empty the value and answer kNotDone.
  PzError SetFromDouble(double) override { return SetFromText({}); }
  PzError SetFromText(std::string_view) override;
  // Two hexadecimal digits for each byte.
  std::string ToText() const override;
  PzError FormatToBuffer(std::span<char>) const override { return PzError::kNotAllowed; }
  std::span<std::byte> GetData() override { return bytes_; }

 private:
  friend PzStored;
  void Members(PzArchive& archive) { archive.Block(bytes_, archive.Count16(bytes_.size())); }
  int CompareMembers(const PzObject& other) const override;

  std::vector<std::byte> bytes_;
};

}  // namespace pz
