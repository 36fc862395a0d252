/*
 * Converts by way of UTF-16. Both buffers take the UTF-8 length, enough because code page 936
 * needs at most two bytes per character.
 */
#include "support/local_text.h"

#include <windows.h>

namespace pz::test {

std::string Local(std::string_view utf8) {
  const int size = static_cast<int>(utf8.size());
  std::wstring wide(size, L'\0');
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size);
  std::string text(size, '\0');
  text.resize(
      WideCharToMultiByte(CP_ACP, 0, wide.data(), length, text.data(), size, nullptr, nullptr));
  return text;
}

}  // namespace pz::test
