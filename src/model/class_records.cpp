// The class records of the data source adapters and of the stacking totals. Their objects are
// plain counted objects, so the records carry only the names and the class tree; a chart file that
// names one of them is refused.

#include "foundation/object/object.h"

namespace pz {
namespace {

const PzClassRecord kChartDataSource("PzChartDataSource", PzObject::ClassRecord());
const PzClassRecord kChartDataSourceSeriesInRows("PzChartDataSourceSeriesInRows", kChartDataSource);
const PzClassRecord kSeriesStack("PzSeriesStack", PzObject::ClassRecord());
const PzClassRecord kSeriesStackData("PzSeriesStackData", PzObject::ClassRecord());

}  // namespace
}  // namespace pz
