#include "model/hit_target.h"

#include <memory>

#include "graphics/surface/surface.h"

namespace pz {

// The one pick target of the model. Its ids point to a Hit, and the pick owns those that it copies.
class PzScopedHitTarget::Handler final : public PzPickTarget {
 public:
  PzError CopyPickId(PzPickId id, PzPickId& copy) override {
    copy = std::make_unique<Hit>(*static_cast<Hit*>(id)).release();
    return PzError::kOk;
  }
  void ReleasePickId(PzPickId id) override { std::unique_ptr<Hit>(static_cast<Hit*>(id)).reset(); }
  void OnPicked(PzPickId id) override {
    const Hit& hit = *static_cast<Hit*>(id);
    hit.selection->OnHit(hit.record);
  }
};

PzScopedHitTarget::PzScopedHitTarget(PzDs& surface, PzModelSelection* selection,
                                     const PzHitRecord& hit)
    : surface_(surface), hit_{selection, hit} {
  static Handler handler;
  if (selection) surface_.SetCurrentObject(&handler, &hit_);
}

PzScopedHitTarget::~PzScopedHitTarget() { surface_.ClearCurrentObject(); }

}  // namespace pz
