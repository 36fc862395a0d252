#pragma once

#include "graphics/surface/surface.h"

namespace pz {

// The best candidate of a pick so far, with its own copy of the candidate's id.
class PzPickResult {
 public:
  PzPickResult() = default;
  PzPickResult(const PzPickResult&) = delete;
  ~PzPickResult() { Reset(); }

  void Reset();
  // What is drawn later lies on top, so a candidate is refused only when it is a near miss and an
  // earlier near miss was nearer. `distance` counts only for one that is not exact.
  void Offer(PzPickTarget& target, PzPickId id, bool exact, float distance);
  // Tells the target of the hit; false when there is none.
  bool Announce() const;

 private:
  PzPickTarget* target_ = nullptr;
  PzPickId id_ = nullptr;
  bool exact_ = false;
  float distance_ = 0;
};

}  // namespace pz
