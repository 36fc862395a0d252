// The one place where <windows.h> comes in. It removes the macros that would rename our own
// functions; the library always calls the 8-bit ("A") entry points by their full names.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
// An enumerator of the service manager has the name of one of our functions.
#define IgnoreError ServiceIgnoreError
#include <windows.h>
#undef IgnoreError
// These need the above.
#include <commdlg.h>

#undef CopyFile
#undef CreateFont
#undef DrawState
#undef DrawText
#undef GetCharWidth
#undef GetClassInfo
#undef GetClassName
#undef GetCurrentTime
#undef GetGlyphOutline
#undef GetKerningPairs
#undef GetMessage
#undef GetMetaFile
#undef GetObject
#undef GetTextExtentPoint
#undef GetTextMetrics
#undef GetWindowText
#undef LoadBitmap
#undef LoadCursor
#undef LoadString
#undef MessageBox
#undef SendMessage
#undef SetWindowText
#undef TextOut
#undef far
#undef near
#undef small
