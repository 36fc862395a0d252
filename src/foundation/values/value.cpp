#include "foundation/values/value.h"

#include "foundation/values/bytes.h"

namespace pz {

PzError PzValue::FormatToBuffer(std::span<char> buffer) const {
  if (buffer.empty()) return PzError::kInvalidArgument;
  const std::string text = ToText();
  const bool fits = text.size() < buffer.size();
  buffer[fits ? text.copy(buffer.data(), text.size()) : 0] = '\0';
  return fits ? PzError::kOk : PzError::kNoRoom;
}

PzError PzValue::ReadFromBytes(const PzBytes& bytes, size_t& offset) {
  const std::span<std::byte> data = GetData();
  return bytes.CopyOut(std::exchange(offset, offset + data.size()), data);
}

void PzValue::AppendToBytes(PzBytes& bytes) { bytes.Append(GetData()); }

}  // namespace pz
