#include "win/system_text.h"

#include "win/win32.h"

namespace pz {

bool IsLeadByte(char byte) {
  constexpr BYTE kFirstLeadByte = 0x81;
  return static_cast<BYTE>(byte) >= kFirstLeadByte && IsDBCSLeadByte(static_cast<BYTE>(byte));
}

int CompareTexts(const std::string& a, const std::string& b) {
  return lstrcmpA(a.c_str(), b.c_str());
}

std::string ToLowerText(std::string text) {
  CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

void WriteDebugText(const char* text) {
  // The system sends it as an exception, which an emulated 32-bit process does not survive.
  if (IsDebuggerPresent()) OutputDebugStringA(text);
}

}  // namespace pz
