/*
 * Walks a text of one- and two-byte characters by shortening a view from its front.
 */
#include "foundation/locale/char_cursor.h"

#include "win/system_text.h"

namespace pz {

std::string_view PzCharCursor::Bytes() const {
  // An empty rest yields an empty view, which makes Next stay put and Current answer 0.
  return rest_.substr(0, rest_.size() > 1 && IsLeadByte(rest_.front()) ? 2 : 1);
}

unsigned PzCharCursor::Current() const {
  unsigned code = 0;
  for (const char byte : Bytes()) code = code << 8 | static_cast<unsigned char>(byte);
  return code;
}

unsigned PzCharCursor::Next() {
  rest_.remove_prefix(Bytes().size());
  return Current();
}

std::string_view CutText(std::string_view text, size_t size) {
  if (text.size() <= size) return text;
  size_t length = 0;
  // At size 3, two double-byte characters leave only the first: 2 bytes fit, 4 do not.
  for (PzCharCursor cursor(text); length + cursor.Bytes().size() <= size; cursor.Next()) {
    length += cursor.Bytes().size();
  }
  return text.substr(0, length);
}

}  // namespace pz
