#pragma once

#include <array>
#include <string>

#include "win/hwnd.h"

namespace pz {

// The record of the system's dialog for opening or saving a file, with the texts that it points to.
class PzFileDialog {
 public:
  // `filter` is a string resource of descriptions and patterns between "|".
  PzFileDialog(HWND owner, int filter, std::string_view initial_name, DWORD flags);
  PzFileDialog(const PzFileDialog&) = delete;

  OPENFILENAMEA& Record() { return record_; }
  // Both answer false when the user cancels.
  bool AskToOpen() { return GetOpenFileNameA(&record_); }
  bool AskToSave() { return GetSaveFileNameA(&record_); }
  const char* Path() const { return path_.data(); }

 private:
  std::string filter_;
  std::array<char, 4 * MAX_PATH> path_{};
  OPENFILENAMEA record_{};
};

}  // namespace pz
