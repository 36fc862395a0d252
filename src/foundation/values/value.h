#pragma once

#include <span>
#include <string>
#include <string_view>

#include "foundation/archive/stored.h"

namespace pz {

class PzBytes;

// The content of a cell or a label: a number, a text, a date or bytes. Values of different classes
// are never equal, and are ordered by their class names.
class PzValue : public PzStored<PzValue, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzValue"};

  virtual bool IsDateTime() const { return false; }
  virtual bool IsDouble() const { return false; }
  virtual bool IsInteger() const { return false; }
  virtual bool IsString() const { return false; }
  bool IsNumber() const { return IsDouble() || IsInteger(); }

  virtual double GetAsDouble() const = 0;
  virtual PzError SetFromDouble(double number) = 0;
  // A text that the class cannot read leaves the value as it was.
  virtual PzError SetFromText(std::string_view text) = 0;

  // The value's own text, whole.
  virtual std::string ToText() const = 0;
  // Writes that text and a NUL. An empty buffer is kInvalidArgument; a text that does not fit is
  // kNoRoom and leaves an empty one.
  virtual PzError FormatToBuffer(std::span<char> buffer) const;

  // The value's bytes in memory, which the two byte transfers move.
  virtual std::span<std::byte> GetData() = 0;
  // Advances `offset` even when the bytes are too few, which is kInvalidArgument.
  virtual PzError ReadFromBytes(const PzBytes& bytes, size_t& offset);
  virtual void AppendToBytes(PzBytes& bytes);

  bool IsEqual(const PzObject& other) const override { return Compare(other) == 0; }

 private:
  friend PzStored;
};

}  // namespace pz
