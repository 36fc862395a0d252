#pragma once

#include <bit>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/archive/stream.h"

namespace pz {

// Numbers and texts in their stored, little-endian form, over a byte stream that it does not own.
class PzTypedStream {
  static_assert(std::endian::native == std::endian::little);

 public:
  static constexpr size_t kMaxTextLength = INT16_MAX - 1;

  explicit PzTypedStream(PzStream& stream) : stream_(stream) {}

  PzStream& Stream() const { return stream_; }
  bool IsGood() const { return stream_.IsGood(); }
  PzError GetStatus() const { return stream_.GetStatus(); }

  // A number or a packed record, at exactly its own width.
  template <class T>
  requires std::is_trivially_copyable_v<T> T Read() {
    T value;
    stream_.Read(std::as_writable_bytes(std::span(&value, 1)));
    return value;
  }
  template <class T>
  requires std::is_trivially_copyable_v<T>
  void Write(const T& value) { stream_.Write(std::as_bytes(std::span(&value, 1))); }

  // A 16-bit length that counts the NUL, the characters, the NUL. A text too long for that is
  // kInvalidArgument; a stored one without its NUL is kUnrecognisedData.
  PzError WriteText(std::string_view text);
  PzError ReadText(std::string& text);

 private:
  PzStream& stream_;
};

}  // namespace pz
