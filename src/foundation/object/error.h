#pragma once

#include <cstdint>

namespace pz {

// The result of an operation. The numbers are the codes that hosts receive.
enum class [[nodiscard]] PzError : int32_t{
    kOk = 0,
    kNotDone = 1000,  // Vetoed, an entry is missing, or a text is not a number.
    kInconsistent = 1003,
    kNotSupported = 1004,
    kOutOfMemory = 1100,  // Also any system resource that cannot be had.
    kInvalidArgument = 1101,
    kNotPresent = 1102,
    kNoRoom = 1103,  // A formatted number does not fit its buffer, or a matrix is full.
    kNotAllowed = 1104,
    kFileIo = 1105,
    kHostStream = 1106,
    kUnrecognisedData = 1107,
    kNewerSchema = 1108,
    kWrongClass = 1109,
    kObjectExpected = 1110,  // A null or a known object is stored where a new one must be.
    kCannotOpen = 1111,
    kMissingString = 1112,
    kTextCut = 1113,
    kCopyFailed = 1114,
    kDuplicate = 1115,  // An ordered container already holds an equal element.
    kDevice = 1500,
    kCannotMakeFont = 1502,
    kCannotMakeTool = 1503,  // The basic surface's pen or brush.
    kCannotSelectFont = 1504,
    kNoContourLevels = 2000,
    kBadHandle = 2001,
    kNoDataGrid = 2002,
    kNoSuchSeries = 2003,
    kNoSuchAxis = 2004,  // Or no plot.
};

constexpr bool Failed(PzError error) { return error != PzError::kOk; }

// Of two results, the one to report.
constexpr PzError FirstError(PzError first, PzError second) {
  return Failed(first) ? first : second;
}

// Says that a result is dropped on purpose.
constexpr void IgnoreError(PzError) {}

}  // namespace pz

// Returns the expression's error, if it has one, from the enclosing function.
#define PZ_TRY(...)                                                             \
  do {                                                                          \
    if (const ::pz::PzError pz_error = (__VA_ARGS__); ::pz::Failed(pz_error)) { \
      return pz_error;                                                          \
    }                                                                           \
  } while (false)
