/*
 * Picks the class that scans and draws a series from its type. The bar and stock lookups come
 * first, since the kind they find is handed to the method; the switch sorts the remaining types.
 */
#include "plot/methods/method_factory.h"

#include "plot/methods/area_methods.h"
#include "plot/methods/bar_method.h"
#include "plot/methods/stock_method.h"
#include "plot/methods/xy_methods.h"
#include "plot/methods/xyz_method.h"

namespace pz {

PzRef<PzChartMethod> PzCreateChartMethod(SeriesType type) {
  if (const PzBarKind* kind = FindBarKind(type)) return MakeRef<PzBarMethod>(type, *kind);
  // The stock method holds a reference to this kind, so what the pointer leads to must outlive the
  // method.
  if (const PzStockKind* kind = FindStockKind(type)) return MakeRef<PzHiLo2dMethod>(*kind);

  switch (type) {
    using enum SeriesType;
    case kLine2d:
    case kLine3d: return MakeRef<PzLineMethod>(type);
    case kArea2d:
    case kArea3d: return MakeRef<PzAreaMethod>(type);
    case kStep2d:
    case kStep3d: return MakeRef<PzStepMethod>(type);
    case kXy: return MakeRef<PzXYMethod>(type);
    case kPolar: return MakeRef<PzPolar2dMethod>(type);
    case kRadarLine:
    case kRadarArea: return MakeRef<PzRadarMethod>(type);
    case kBubble: return MakeRef<PzBubble2dMethod>(type);
    case kXyz: return MakeRef<PzXYZ3dMethod>(type);
    default: return MakeRef<PzChartMethod>(type);
  }
}

}  // namespace pz
