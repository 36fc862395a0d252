// GoogleTest, without the copy of each failure and skip that it sends to a debugger. That travels
// as an exception, which an emulated 32-bit process does not survive.

#include <windows.h>

#define OutputDebugStringA(text) GetLastError()

#include "src/gtest-all.cc"
