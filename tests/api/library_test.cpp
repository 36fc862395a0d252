#include <gtest/gtest.h>
#include <pzchart.h>
#include <windows.h>

namespace {

TEST(Library, ReportsItsVersion) {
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

TEST(Library, LoadsAndUnloadsRepeatedlyAndTakesItsWindowsAlong) {
  // A copy, because this program holds the library itself.
  ASSERT_TRUE(CopyFileA("PZCHDL32.dll", "unloaded.dll", FALSE));
  for (int round = 0; round < 3; ++round) {
    const HMODULE library = LoadLibraryA(".\\unloaded.dll");
    ASSERT_NE(library, nullptr);
    const auto create = reinterpret_cast<decltype(&PzChCreateWindow)>(
        reinterpret_cast<void*>(GetProcAddress(library, "PzChCreateWindow")));
    PzChHandle chart = 0;
    EXPECT_EQ(create(&chart, nullptr), PZCH_OK);
    EXPECT_EQ(chart, 1000u);
    const HWND window = FindWindowA("PzChWin", nullptr);
    EXPECT_NE(window, nullptr);
    FreeLibrary(library);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(GetModuleHandleA("unloaded.dll"), nullptr);
  }
  DeleteFileA("unloaded.dll");
}

}  // namespace
