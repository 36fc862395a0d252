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

}  // namespace
}  // namespace pz
