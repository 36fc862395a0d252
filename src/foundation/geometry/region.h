#pragma once

#include <variant>

#include "foundation/geometry/rect.h"
#include "foundation/object/object.h"

namespace pz {

// An area: nothing, a rectangle, or two objects combined under a code of the caller's.
class PzRegion final : public PzCopyable<PzRegion, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzRegion"};

  PzRegion() = default;
  explicit PzRegion(const PzIRect& rect) { SetRect(rect); }

  // kOutOfMemory, and an empty region, when a combined object cannot be cloned.
  PzError Assign(const PzRegion& other);

  void SetRect(const PzIRect& rect) { area_ = ToFRect(rect); }
  // Both keep clones; kOutOfMemory, with nothing changed, when one cannot be made.
  PzError Combine(const PzObject& first, const PzObject& second, int32_t code);
  PzError CombineRect(const PzObject& first, const PzIRect& rect, int32_t code) {
    return Combine(first, PzRegion(rect), code);
  }

  bool IsEqual(const PzObject& other) const override;

 private:
  struct Combination {
    PzRef<PzObject> first;
    PzRef<PzObject> second;
    int32_t code;

    bool operator==(const Combination&) const = default;
  };

  std::variant<std::monostate, PzFRect, Combination> area_;
};

}  // namespace pz
