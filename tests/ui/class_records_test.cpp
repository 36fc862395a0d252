/*
 * Checks the class records from two sides: what loading answers when a file names a given class,
 * and how the records of two classes, found by name, are related. The first test patches the class
 * name inside the bytes of a saved array, and the second asks the records directly.
 */
#include <cstdio>
#include <string>

#include "foundation/collections/array.h"
#include "foundation/values/numbers.h"
#include "support/foundation/archiving.h"

namespace pz {
namespace {

using namespace test;

// A stored name that the library knows as one of its classes, but never writes, is refused as a
// class that cannot stand in a file; one it does not know is refused as unrecognised.
TEST(ClassRecords, RefuseAFileThatNamesAClassWhichIsNeverStored) {
  // The first row puts back the name that is already there, which shows that the patching itself
  // does no harm.
  const struct {
    const char* name;
    PzError error;
  } kCases[] = {
      {"PzInteger", PzError::kOk},
      {"PzBar2dPlot", PzError::kWrongClass},
      {"PzContour2dPlot", PzError::kWrongClass},
      {"PzGantt3dMethod", PzError::kWrongClass},
      {"PzOHLCBar2dElement", PzError::kWrongClass},
      {"PzContourDispElement", PzError::kWrongClass},
      {"PzDonut", PzError::kWrongClass},
      {"PzSurfaceData", PzError::kWrongClass},
      {"PzChartDataSourceSeriesInRows", PzError::kWrongClass},
      {"PzSeriesStackData", PzError::kWrongClass},
      {"PzFramingManager", PzError::kWrongClass},
      {"PzChDataPointLabelSelection", PzError::kWrongClass},
      {"PzWindowMapper", PzError::kWrongClass},
      {"TabulonDLL", PzError::kWrongClass},
      {"PzSeriesOrderInfo", PzError::kWrongClass},
      {"PzBar2dPlots", PzError::kUnrecognisedData},
      {"PzTimer", PzError::kUnrecognisedData},
  };
  PzArray array;
  ASSERT_EQ(array.Add(MakeRef<PzInteger>(5)), PzError::kOk);
  const Bytes sound = Save(array);
  for (const auto& [name, error] : kCases) {
    // The length before a name is a 16-bit number, low byte first, that counts the closing zero
    // too. PzInteger has 9 letters, hence 0A00, and PzDonut has 7, hence 0800. The buffer holds
    // four digits and the terminator, which is enough while a name with its zero stays below 256
    // bytes.
    const std::string length = [](size_t size) {
      char digits[5];
      std::snprintf(digits, sizeof digits, "%02zX00", size);
      return std::string(digits);
    }(std::string_view(name).size() + 1);
    const Bytes named = Patched(sound, "0A00 'PzInteger' 00", length + " '" + name + "' 00");
    PzArray read;
    EXPECT_EQ(Load(named, read), error) << name;
  }
}

// The records keep the class tree, down to the base classes that are stored.
TEST(ClassRecords, KnowTheTreeOfTheClassesNeverStored) {
  // The two rows with false guard against an IsDerivedFrom that agrees to everything.
  const struct {
    const char* name;
    const char* base;
    bool derived;
  } kCases[] = {
      {"PzContour2dPlot", "PzXLabeled3dPlot", true},
      {"PzGantt3dPlot", "PzHorzBar3dPlot", true},
      {"PzDonut3dPlot", "PzChartPlotPainter", true},
      {"PzOHLCBar2dMethod", "PzHLC2dMethod", true},
      {"PzRadarArea2dMethod", "PzLine3dMethod", true},
      {"PzBar2dMethod", "PzLine3dMethod", false},
      {"PzOHLC2dElement", "PzHLCRight2dElement", true},
      {"PzOHLCBar2dElement", "PzHLC2dElement", false},
      {"PzContourDispElement", "PzBaseElement", true},
      {"PzDonut", "PzPie2D", true},
      {"PzChSelectManager", "PzMouseManager", true},
      {"PzChDataPointLabelSelection", "PzChBaseLabelSelection", true},
      {"PzChDataPointLabelSelection", "PzChartItemSelection", true},
      {"ChartUiDLL", "PzDynamicLinkLibrary", true},
      {"PzChartDataSourceSeriesInRows", "PzChartDataSource", true},
      {"PzSeriesOrderInfo", "PzObject", true},
  };
  EXPECT_EQ(PzClassTree::MisplacedBranches(), 0);
  for (const auto& [name, base, derived] : kCases) {
    const PzClassRecord* record = PzClassRecord::FindByName(name);
    const PzClassRecord* base_record = PzClassRecord::FindByName(base);
    // Both names must be found before the records are used, since the next line dereferences them.
    // A misspelt name ends the test here.
    ASSERT_TRUE(record && base_record) << name << " " << base;
    EXPECT_EQ(record->IsDerivedFrom(*base_record), derived) << name << " " << base;
  }
}

}  // namespace
}  // namespace pz
