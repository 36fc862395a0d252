#include "plot/methods/method_factory.h"

#include "plot/methods/bar_method.h"

namespace pz {

PzRef<PzChartMethod> PzCreateChartMethod(SeriesType type) {
  if (const PzBarKind* kind = FindBarKind(type)) return MakeRef<PzBarMethod>(type, *kind);

  return MakeRef<PzChartMethod>(type);
}

}  // namespace pz
