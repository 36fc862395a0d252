#pragma once

#include "foundation/values/value.h"

namespace pz {

// A text in the process's code page, as a value that can be shared and stored. Files hold at most
// 32767 bytes of one.
class PzString final : public PzStored<PzString, PzValue> {
 public:
  static constexpr PzClassInfo kClass{"PzString"};

  explicit PzString(std::string_view text = {}) : text_(text) {}

  const std::string& Text() const { return text_; }
  bool IsEmpty() const { return text_.empty(); }

  void Clear() { text_.clear(); }
  // The text may be part of this string's own.
  void AssignText(std::string_view text) { text_.assign(text); }
  void AppendText(std::string_view text) { text_.append(text); }
  void AppendChar(char c) { text_ += c; }
  // Before an existing character; kInvalidArgument anywhere else.
  PzError InsertChar(char c, size_t index);
  void Delete(size_t index, size_t count);
  void TrimRight();
  // The offset from `start` of the first `c` there or later, or -1.
  int Find(char c, size_t start) const;
  // See PzApplication::LoadString.
  PzError LoadString(int id, size_t size);

  bool IsString() const override { return true; }
  // 0 unless the whole text is a plain decimal number.
  double GetAsDouble() const override;
  PzError SetFromDouble(double number) override;
  PzError SetFromText(std::string_view text) override;
  std::string ToText() const override { return text_; }
  // Cuts a text that does not fit, and answers kTextCut.
  PzError FormatToBuffer(std::span<char> buffer) const override;
  // With the NUL.
  std::span<std::byte> GetData() override;
  // A 32-bit length comes first.
  PzError ReadFromBytes(const PzBytes& bytes, size_t& offset) override;
  void AppendToBytes(PzBytes& bytes) override;

  bool IsEqual(const PzObject& other) const override;

 private:
  friend PzStored;
  void Members(PzArchive& archive);
  // In the order of the user's language.
  int CompareMembers(const PzObject& other) const override;

  std::string text_;
};

// Writes a text into a host's buffer as PzString::FormatToBuffer does, splitting no character.
PzError CopyTextToBuffer(std::string_view text, std::span<char> buffer);

}  // namespace pz
