/*
 * Checks the built library from outside, as a host sees it: its version call, its export table,
 * its version resource and how it loads and unloads. The export test walks the PE headers of the
 * module already mapped in this process and compares names and ordinals with the list in
 * export_ordinals.inc. The unload test works on a copy of the DLL under another name, made and
 * deleted in the working directory.
 */
#include <gtest/gtest.h>
#include <pzchart.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace {

TEST(Library, ReportsItsVersion) {
  // The -1 shows that the refused call, which gets no place for the minor number, leaves the major
  // one unwritten.
  int16_t major = -1, minor = -1;
  EXPECT_EQ(PzChGetDLLVersion(&major, nullptr), PZCH_E_INVALID_ARGUMENT);
  EXPECT_EQ(major, -1);
  EXPECT_EQ(PzChGetDLLVersion(&major, &minor), PZCH_OK);
  EXPECT_EQ(major, 2);
  EXPECT_EQ(minor, 0);
}

TEST(Library, ExportsPlainNamesAndCarriesAVersionResource) {
  const HMODULE library = GetModuleHandleA("PZCHDL32.dll");
  ASSERT_NE(library, nullptr);
  EXPECT_NE(GetProcAddress(library, "PzChGetDLLVersion"), nullptr);
  EXPECT_NE(FindResourceA(library, MAKEINTRESOURCEA(VS_VERSION_INFO), RT_VERSION), nullptr);
}

struct ListedExport {
  std::string_view name;
  WORD ordinal;  // 0 where the list fixes none.
};

// Every name that the module's export directory gives, with its ordinal, and the number of entry
// points the directory holds, named or not.
std::pair<std::map<std::string, WORD>, size_t> ReadExportTable(HMODULE module) {
  // A module handle is the address at which the image is mapped, and the offsets in its headers
  // and tables count from there, so each is added to `base`.
  const auto* base = reinterpret_cast<const BYTE*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& entry =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  const auto* directory =
      reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
  const auto* functions = reinterpret_cast<const DWORD*>(base + directory->AddressOfFunctions);
  const auto* names = reinterpret_cast<const DWORD*>(base + directory->AddressOfNames);
  const auto* indices = reinterpret_cast<const WORD*>(base + directory->AddressOfNameOrdinals);
  std::map<std::string, WORD> table;
  for (DWORD i = 0; i < directory->NumberOfNames; ++i) {
    // `indices` holds positions in `functions`, not ordinals: with a Base of 1, position 4 is
    // ordinal 5.
    table[reinterpret_cast<const char*>(base + names[i])] =
        static_cast<WORD>(directory->Base + indices[i]);
  }
  // A zero address marks an ordinal that is not in use, so gaps in the numbering do not count.
  const size_t entry_points = static_cast<size_t>(std::count_if(
      functions, functions + directory->NumberOfFunctions, [](DWORD f) { return f; }));
  return {table, entry_points};
}

TEST(Library, ExportsExactlyTheListedFunctionsUnderTheirOrdinals) {
  constexpr ListedExport kListed[] = {
#include "export_ordinals.inc"
  };
  ASSERT_EQ(std::size(kListed), 331u);
  const auto [table, entry_points] = ReadExportTable(GetModuleHandleA("PZCHDL32.dll"));
  // Equal sizes, together with the lookup of each listed name below, rule out an extra export.
  EXPECT_EQ(table.size(), std::size(kListed));
  EXPECT_EQ(entry_points, std::size(kListed));  // None is reachable by ordinal alone.
  for (const auto& [listed, ordinal] : kListed) {
    std::string name(listed);
    // 32-bit hosts know this one under its standard-call decoration.
    if (sizeof(void*) == 4 && name == "PqChUpdateLight") name = "_PqChUpdateLight@12";
    const auto found = table.find(name);
    if (found == table.end()) {
      ADD_FAILURE() << name << " is not exported";
    } else if (ordinal != 0) {
      EXPECT_EQ(found->second, ordinal) << name;
    }
  }
}

TEST(Library, LoadsAndUnloadsRepeatedlyAndTakesItsWindowsAlong) {
  // A copy, because this program holds the library itself.
  ASSERT_TRUE(CopyFileA("PZCHDL32.dll", "unloaded.dll", FALSE));
  for (int round = 0; round < 3; ++round) {
    const HMODULE library = LoadLibraryA(".\\unloaded.dll");
    ASSERT_NE(library, nullptr);
    // Looked up in the copy, since a direct call would reach the library that this program is
    // linked to.
    const auto create = reinterpret_cast<decltype(&PzChCreateWindow)>(
        reinterpret_cast<void*>(GetProcAddress(library, "PzChCreateWindow")));
    PzChHandle chart = 0;
    EXPECT_EQ(create(&chart, nullptr), PZCH_OK);
    // Expected in each round, so handle numbering must start afresh with each load.
    EXPECT_EQ(chart, 1000u);
    const HWND window = FindWindowA("PzChWin", nullptr);
    EXPECT_NE(window, nullptr);
    FreeLibrary(library);
    EXPECT_FALSE(IsWindow(window));
    // FreeLibrary only drops one reference; this shows that the copy has really gone.
    EXPECT_EQ(GetModuleHandleA("unloaded.dll"), nullptr);
  }
  DeleteFileA("unloaded.dll");
}

}  // namespace
