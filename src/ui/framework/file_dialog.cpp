#include "ui/framework/file_dialog.h"

#include "win/resources.h"

namespace pz {

PzFileDialog::PzFileDialog(HWND owner, int filter, std::string_view initial_name, DWORD flags) {
  for (const std::string& piece : LoadStringList(filter)) filter_ += piece + '\0';
  initial_name.copy(path_.data(), path_.size() - 1);
  record_ = {.lStructSize = OPENFILENAME_SIZE_VERSION_400A,
             .hwndOwner = owner,
             .hInstance = ResourceModule(),
             .lpstrFilter = filter_.c_str(),
             .nFilterIndex = 1,
             .lpstrFile = path_.data(),
             .nMaxFile = static_cast<DWORD>(path_.size()),
             .Flags = flags};
}

}  // namespace pz
