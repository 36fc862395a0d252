// The class records of the data source adapters and of the stacking totals. Their objects are
// plain counted objects, so the records carry only the names and the class tree; a chart file that
// names one of them is refused.

#include "foundation/object/object.h"

namespace pz {
namespace {

const PzClassTree kSourcesAndStacks(PzObject::ClassRecord(),
                                    {{"PzObject",
                                      {"PzChartDataSource", "PzSeriesStack", "PzSeriesStackData"}},
                                     {"PzChartDataSource", {"PzChartDataSourceSeriesInRows"}}});

}  // namespace
}  // namespace pz
