#pragma once

#include <cstdint>

#include "foundation/object/object.h"

namespace pz {

class PzDs;

// The property page that activating a part opens first, by the id of its dialog.
enum class StartPage : int32_t {
  kFirst = 0,
  kFont = 5004,
  kValueScale = 20110,
  kGrid = 20116,
  kWalls = 20126,
  kElevation = 20130,
  kStatistics = 20137,
  kFill = 20139,
  kMarker = 20140,
  kText = 20143,
  kBackdrop = 20144,
};

// What of a part lies under the mouse.
struct PzHitRecord {
  StartPage page = StartPage::kFirst;
  int level = 0;  // Of an axis label.
  int index = 0;  // Of an axis label, or of a series' point; -1 for the series as a whole.
  // The series was selected already, so a single click goes on to select the point.
  bool timed_press = false;
};

// What the model needs of the selection that stands for one of its parts.
class PzModelSelection : public PzObject {
 public:
  // The part is what a pick has found.
  virtual void OnHit(const PzHitRecord& hit) = 0;
};

// For as long as this lives, a pick takes what is drawn for the part of `selection`, if any.
class [[nodiscard]] PzScopedHitTarget {
 public:
  PzScopedHitTarget(PzDs& surface, PzModelSelection* selection, const PzHitRecord& hit);
  PzScopedHitTarget(const PzScopedHitTarget&) = delete;
  ~PzScopedHitTarget();

 private:
  struct Hit {
    PzRef<PzModelSelection> selection;
    PzHitRecord record;
  };
  class Handler;

  PzDs& surface_;
  Hit hit_;
};

}  // namespace pz
