// What the system knows about texts in the process's code page.
#pragma once

#include <string>

namespace pz {

// Whether the byte begins a double-byte character.
bool IsLeadByte(char byte);
// Negative, 0 or positive, in the order of the user's language.
int CompareTexts(const std::string& a, const std::string& b);
std::string ToLowerText(std::string text);
// Reports a misuse to the debugger.
void WriteDebugText(const char* text);

}  // namespace pz
