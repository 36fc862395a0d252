// The wizard and the spreadsheet component, played by the libraries of tests/stand_ins.

#include <filesystem>

#include "support/hosted_chart.h"

namespace pz::test {
namespace {

namespace fs = std::filesystem;

constexpr char kWizard[] = "ZEZODA32.DLL";
constexpr char kSpreadsheet[] = "GRDX32.OCX";

fs::path HostFolder() {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return fs::path(path).parent_path();
}

// A stand-in under a companion's name, for as long as this lives.
class Installed {
 public:
  Installed(const std::string& stand_in, const fs::path& as) : path_(HostFolder() / as) {
    const fs::path source = HostFolder() / (stand_in + "_stand_in.dll");
    EXPECT_TRUE(CopyFileW(source.c_str(), path_.c_str(), FALSE));
  }
  ~Installed() { EXPECT_TRUE(DeleteFileW(path_.c_str())); }

 private:
  fs::path path_;
};

int SetHundreds(int value) {
  // A handler may delete the last link, and the component must outlast its own call.
  const HMODULE held = LoadLibraryW((HostFolder() / kSpreadsheet).c_str());
  const auto set = reinterpret_cast<int32_t(PZCH_CALL*)(int32_t)>(
      reinterpret_cast<void*>(GetProcAddress(held, "SetHundreds")));
  const int taken = set(value);
  FreeLibrary(held);
  return taken;
}

PzChResult Link(PzChHandle chart, const char* book = "Book") {
  return PzChSetSsLinkProperties(chart, book, "A1:C2", PZCH_LINK_RESHAPE);
}

TEST(Wizard, RunsAndIsFreedAgain) {
  HostedChart chart;
  EXPECT_EQ(PzChUseWizard(chart), PZCH_E_CANNOT_OPEN);
  const Installed wizard("wizard", kWizard);
  EXPECT_EQ(PzChUseWizard(chart), 77);
  EXPECT_EQ(WordOf(PzChGetChartType, chart), PZCH_TYPE_LINE_2D);
  EXPECT_EQ(GetModuleHandleA(kWizard), nullptr);

  PzChSetChartType(chart, PZCH_TYPE_BAR_2D);
  chart.on_event = [&](int, auto) { PzChDelete(chart); };
  EXPECT_EQ(PzChUseWizard(chart), 77);
}

TEST(Companions, OneThatLacksItsEntriesIsAbsent) {
  const Installed wizard("spreadsheet", kWizard), spreadsheet("wizard", kSpreadsheet);
  HostedChart chart;
  EXPECT_EQ(PzChUseWizard(chart), PZCH_E_CANNOT_OPEN);
  EXPECT_EQ(Link(chart), PZCH_E_NOT_DONE);
  EXPECT_EQ(GetModuleHandleA(kSpreadsheet), nullptr);
}

TEST(Companions, AreNotTakenFromTheCurrentFolder) {
  const fs::path before = fs::current_path();
  fs::create_directory(HostFolder() / "planted");
  {
    const Installed wizard("wizard", fs::path("planted") / kWizard);
    const Installed spreadsheet("spreadsheet", fs::path("planted") / kSpreadsheet);
    fs::current_path(HostFolder() / "planted");
    HostedChart chart;
    EXPECT_EQ(PzChUseWizard(chart), PZCH_E_CANNOT_OPEN);
    EXPECT_EQ(Link(chart), PZCH_E_NOT_DONE);
    fs::current_path(before);
  }
  fs::remove(HostFolder() / "planted");
}

TEST(Spreadsheet, FeedsAChartItsCopyAndItsFile) {
  const Installed spreadsheet("spreadsheet", kSpreadsheet);
  HostedChart chart, loaded;
  EXPECT_EQ(Link(chart, "No such book"), PZCH_E_NOT_DONE);
  ASSERT_EQ(Link(chart), PZCH_OK);
  PzChHandle copy = 0;
  ASSERT_EQ(PzChCopy(chart, &copy, PZCH_FALSE), PZCH_OK);
  ASSERT_EQ(LoadBytes(loaded, SavedBytes(chart)), PZCH_OK);

  EXPECT_EQ(SetHundreds(4), 3);
  for (const PzChHandle each : {PzChHandle(chart), copy, PzChHandle(loaded)}) {
    EXPECT_EQ(WordOf(PzChGetColumnCount, each), 3);
    EXPECT_EQ(CellOf(each, 2, 3), 423);
  }
  EXPECT_EQ(loaded.CountEvents(PZCH_EVENT_CHANGES_APPLIED), 1);

  PzChDelete(copy);
  PzChDeleteLink(loaded);
  EXPECT_EQ(SetHundreds(5), 1);
  EXPECT_EQ(CellOf(loaded, 2, 3), 423);

  chart.on_event = [&](int, auto) { PzChDelete(chart); };
  SetHundreds(6);
  EXPECT_EQ(GetModuleHandleA(kSpreadsheet), nullptr);
}

}  // namespace
}  // namespace pz::test
