#pragma once

#include <string_view>

namespace pz {

// Steps through a text by whole characters, which take one byte or two. A lead byte at the very
// end counts as a character of its own.
class PzCharCursor {
 public:
  explicit PzCharCursor(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }
  std::string_view Rest() const { return rest_; }
  // The current character's bytes, and its code: lead byte times 256 plus trail byte, 0 at the end.
  std::string_view Bytes() const;
  unsigned Current() const;
  // Moves on unless at the end, and answers the new current character.
  unsigned Next();

 private:
  std::string_view rest_;
};

// The longest start of `text` that has at most `size` bytes and splits no character.
std::string_view CutText(std::string_view text, size_t size);

}  // namespace pz
