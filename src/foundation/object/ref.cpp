#include "foundation/object/ref.h"

namespace pz {

void PzCounted::Release() const {
  // Far from 0, so that a destructor may lend its object to a PzRef without deleting it twice.
  constexpr int32_t kDying = INT32_MIN / 2;
  if (count_-- != 0) return;
  count_ = kDying;
  delete this;
}

}  // namespace pz
