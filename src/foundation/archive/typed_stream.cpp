/*
 * Turns texts into length-prefixed, NUL-terminated bytes and back, leaving stream failures to the
 * sticky status that both methods return.
 */
#include "foundation/archive/typed_stream.h"

namespace pz {

PzError PzTypedStream::WriteText(std::string_view text) {
  if (text.size() > kMaxTextLength) return PzError::kInvalidArgument;
  const std::string terminated(text);
  Write(static_cast<int16_t>(text.size() + 1));
  stream_.Write(std::as_bytes(std::span(terminated.c_str(), text.size() + 1)));
  return GetStatus();
}

PzError PzTypedStream::ReadText(std::string& text) {
  text.clear();
  const int size = Read<int16_t>();
  PZ_TRY(GetStatus());
  if (size < 1) return PzError::kUnrecognisedData;

  std::string stored(size, '\0');
  stream_.Read(std::as_writable_bytes(std::span(stored)));
  // A failed read gives zeros, so it passes this check and the last line reports the stream's own
  // error.
  if (stored.back() != '\0') return PzError::kUnrecognisedData;
  text = stored.c_str();
  return GetStatus();
}

}  // namespace pz
