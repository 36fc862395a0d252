/*
 * Archives points x before y, compares them within a tolerance, and scales them between twips and
 * a host's unit.
 */
#include "foundation/geometry/point.h"

#include <cmath>

#include "foundation/archive/archive.h"
#include "foundation/locale/units.h"

namespace pz {

template <class T>
void PzPoint<T>::Members(PzArchive& archive) {
  for (T* coordinate : {&x, &y}) {
    if constexpr (std::is_integral_v<T>) {
      archive.Int32(*coordinate);
    } else {
      archive.Float(*coordinate);
    }
  }
}

// Only these two types can link to `Members`, which is defined here.
template struct PzPoint<float>;
template struct PzPoint<int32_t>;

// Strict, so a zero tolerance on an axis rejects even equal points.
bool PzPointsWithin(PzFPoint a, PzFPoint b, PzFPoint tolerance) {
  return std::fabs(a.x - b.x) < tolerance.x && std::fabs(a.y - b.y) < tolerance.y;
}

PzFPoint ToApi(PzFPoint twips, LengthUnit unit) {
  return twips * static_cast<float>(PzUnitsFromTwips(1, unit));
}

PzFPoint FromApi(PzFPoint lengths, LengthUnit unit) {
  return lengths * static_cast<float>(PzUnitsToTwips(1, unit));
}

}  // namespace pz
