#pragma once

#include "foundation/values/value.h"

namespace pz {

// Both read a text of at most 100 characters in the user's form; any other is kNotDone.

class PzInteger final : public PzStored<PzInteger, PzValue> {
 public:
  static constexpr PzClassInfo kClass{"PzInteger"};

  explicit PzInteger(int32_t value = 0) : value_(value) {}

  int32_t Get() const { return value_; }

  bool IsInteger() const override { return true; }
  double GetAsDouble() const override { return value_; }
  // Both drop the fraction.
  PzError SetFromDouble(double number) override;
  PzError SetFromText(std::string_view text) override;
  std::string ToText() const override { return std::to_string(value_); }
  std::span<std::byte> GetData() override { return std::as_writable_bytes(std::span(&value_, 1)); }

 private:
  friend PzStored;
  void Members(PzArchive& archive) { archive.Int32(value_); }
  int CompareMembers(const PzObject& other) const override;

  int32_t value_;
};

class PzDouble final : public PzStored<PzDouble, PzValue> {
 public:
  static constexpr PzClassInfo kClass{"PzDouble"};
  static constexpr int16_t kGeneralForm = -1;

  explicit PzDouble(double value = 0, int16_t decimals = kGeneralForm)
      : decimals_(decimals), value_(value) {}

  // A copy takes the value, not the decimals.
  void Assign(const PzDouble& other) { value_ = other.value_; }

  bool IsDouble() const override { return true; }
  double GetAsDouble() const override { return value_; }
  PzError SetFromDouble(double number) override;
  PzError SetFromText(std::string_view text) override;
  std::string ToText() const override;
  std::span<std::byte> GetData() override { return std::as_writable_bytes(std::span(&value_, 1)); }

 private:
  friend PzStored;
  void Members(PzArchive& archive);
  int CompareMembers(const PzObject& other) const override;

  int16_t decimals_;  // First, where it fills the base's padding: a grid holds many of these.
  double value_;
};

}  // namespace pz
