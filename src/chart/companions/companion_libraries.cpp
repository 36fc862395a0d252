/*
 * Loads two optional libraries at run time and finds their entries by name. LoadCompanion tries a
 * list of folders and answers the first library that loads, and Resolve fills in one function
 * pointer from it. The wizard shows its absence by a null pointer, while the spreadsheet is handed
 * out only when its entries have all been found.
 */
#include "chart/companions/companion_libraries.h"

#include <string>

#include "pzchart/links.h"
#include "win/resources.h"

namespace pz {
namespace {

constexpr DWORD kLongestPath = 32767;

// With its closing backslash; empty when it cannot be had.
std::wstring FolderOf(HMODULE module) {
  std::wstring path(kLongestPath, 0);
  // On failure the length is 0, which leaves the path empty.
  path.resize(GetModuleFileNameW(module, path.data(), kLongestPath));
  // For C:\App\host.exe the last backslash is at 6, so 7 characters remain: C:\App\. With no
  // backslash, npos + 1 wraps to 0 and the result is empty.
  return path.substr(0, path.rfind('\\') + 1);
}

std::wstring SystemFolder() {
  wchar_t path[MAX_PATH];
  const UINT length = GetSystemDirectoryW(path, MAX_PATH);
  // When the buffer is too small the call answers the size it needs, so a length of MAX_PATH or
  // more means that path holds no usable text.
  return length > 0 && length < MAX_PATH ? std::wstring(path, length) + L'\\' : L"";
}

// Never by its bare name, which would run a file planted in the current folder or on the path.
PzOwnedLibrary LoadCompanion(const wchar_t* name) {
  for (const std::wstring& folder :
       {FolderOf(ResourceModule()), FolderOf(nullptr), SystemFolder()}) {
    // An empty folder would leave the bare name, which the system would search for by itself.
    if (folder.empty()) continue;
    // With a full path, this flag makes the system look for the library's own dependencies in its
    // folder first.
    PzOwnedLibrary library(
        LoadLibraryExW((folder + name).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (library) return library;
  }
  return {};
}

template <class Function>
bool Resolve(const PzOwnedLibrary& library, const char* name, Function& entry) {
  if (!library) return false;
  entry = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library.Get(), name)));
  return entry != nullptr;
}

class TabulonDLL final : public PzSpreadsheet {
 public:
  bool Load() {
    library_ = LoadCompanion(L"GRDX32.OCX");
    // Stops at the first entry that is missing. The pointers may then be partly filled, and
    // PzLoadSpreadsheet drops the object.
    return Resolve(library_, "SSLinkNewEx", new_link_) &&
           Resolve(library_, "SSLinkGetData", get_data_) &&
           Resolve(library_, "SSLinkDelete", delete_link_);
  }

  int32_t NewLink(const char* first_text, const char* second_text, PzChHandle chart,
                  PzChLinkId& link_id) override {
    return new_link_(first_text, second_text, PzChUpdateLink, chart, &link_id);
  }
  int32_t GetData(PzChLinkId link_id, const PzChCellRequest& request, PzChCellRec& cell) override {
    return get_data_(link_id, &request, &cell);
  }
  void DeleteLink(PzChLinkId link_id) override { delete_link_(link_id); }

 private:
  using UpdateProc = decltype(&PzChUpdateLink);

  // The pointers below lead into this library, so it must stay loaded for as long as they may be
  // called.
  PzOwnedLibrary library_;
  int32_t(PZCH_CALL* new_link_)(const char*, const char*, UpdateProc, PzChHandle,
                                PzChLinkId*) = nullptr;
  PzChCellProc get_data_ = nullptr;
  void(PZCH_CALL* delete_link_)(PzChLinkId) = nullptr;
};

}  // namespace

ChartWizardDLL::ChartWizardDLL() : library_(LoadCompanion(L"ZEZODA32.DLL")) {
  Resolve(library_, "UseWizard", use_wizard_);
}

PzRef<PzSpreadsheet> PzLoadSpreadsheet() {
  const auto component = MakeRef<TabulonDLL>();
  return component->Load() ? component : nullptr;
}

}  // namespace pz
