// The class records of the plot sheet's series records. They are plain values of the sheet, so the
// records carry only the names; a chart file that names one of them is refused.

#include "foundation/object/object.h"

namespace pz {
namespace {

const PzClassTree kSheetRecords(PzObject::ClassRecord(),
                                {{"PzObject", {"PzSeriesData", "PzSeriesOrderInfo"}}});

}  // namespace
}  // namespace pz
