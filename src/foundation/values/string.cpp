#include "foundation/values/string.h"

#include "foundation/application/application.h"
#include "foundation/locale/char_cursor.h"
#include "foundation/locale/number_text.h"
#include "foundation/values/bytes.h"
#include "foundation/values/numbers.h"
#include "win/system_text.h"

namespace pz {

PzError PzString::InsertChar(char c, size_t index) {
  if (index >= text_.size()) return PzError::kInvalidArgument;
  text_.insert(index, 1, c);
  return PzError::kOk;
}

void PzString::Delete(size_t index, size_t count) {
  if (index < text_.size()) text_.erase(index, count);
}

void PzString::TrimRight() {
  while (!text_.empty() && IsBlank(text_.back())) text_.pop_back();
}

int PzString::Find(char c, size_t start) const {
  const size_t found = text_.find(c, start);
  return found == text_.npos ? -1 : static_cast<int>(found - start);
}

PzError PzString::LoadString(int id, size_t size) {
  return PzApplication::LoadString(text_, id, size);
}

double PzString::GetAsDouble() const {
  std::string_view rest = text_;
  const double number = PzParseDouble(rest);
  return rest.empty() ? number : 0;
}

PzError PzString::SetFromDouble(double number) {
  constexpr int kDecimals = 6;
  return SetFromText(FixedText(number, kDecimals));
}

PzError PzString::SetFromText(std::string_view text) {
  AssignText(text);
  return PzError::kOk;
}

PzError PzString::FormatToBuffer(std::span<char> buffer) const {
  return CopyTextToBuffer(text_, buffer);
}

std::span<std::byte> PzString::GetData() {
  return std::as_writable_bytes(std::span(text_.data(), text_.size() + 1));
}

PzError PzString::ReadFromBytes(const PzBytes& bytes, size_t& offset) {
  PzInteger length;
  PZ_TRY(length.ReadFromBytes(bytes, offset));
  if (static_cast<size_t>(length.Get()) > bytes.Bytes().size()) return PzError::kInvalidArgument;
  std::string text(length.Get(), '\0');
  PZ_TRY(bytes.CopyOut(offset, std::as_writable_bytes(std::span(text))));
  offset += text.size() + 1;
  text_ = std::move(text);
  return PzError::kOk;
}

void PzString::AppendToBytes(PzBytes& bytes) {
  PzInteger(static_cast<int32_t>(text_.size())).AppendToBytes(bytes);
  PzValue::AppendToBytes(bytes);
}

bool PzString::IsEqual(const PzObject& other) const {
  const auto* theirs = other.As<PzString>();
  return theirs && text_.size() == theirs->text_.size() && CompareMembers(other) == 0;
}

int PzString::CompareMembers(const PzObject& other) const {
  return CompareTexts(text_, static_cast<const PzString&>(other).text_);
}

// Unlike a typed-stream text, the length does not count the NUL, and an empty text has none.
void PzString::Members(PzArchive& archive) {
  const int length = archive.Count16(text_.size());
  std::string stored = archive.IsWriting() ? text_ : std::string(length, '\0');
  stored += '\0';
  if (length > 0) archive.Bytes(std::as_writable_bytes(std::span(stored)));
  stored.back() = '\0';
  if (archive.IsReading()) text_ = stored.c_str();
}

PzError CopyTextToBuffer(std::string_view text, std::span<char> buffer) {
  if (buffer.empty()) return PzError::kInvalidArgument;
  const std::string_view kept = CutText(text, buffer.size() - 1);
  buffer[kept.copy(buffer.data(), kept.size())] = '\0';
  return kept.size() == text.size() ? PzError::kOk : PzError::kTextCut;
}

}  // namespace pz
