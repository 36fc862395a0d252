#pragma once

#include "foundation/collections/list.h"

namespace pz {

// The owner of the process-wide services: the locale snapshot, the unit names, the format keywords
// and whatever a higher layer adds. The start-up step makes them all, and one that is asked for
// before that is made then, so nothing depends on an order of initialisation.
class PzSystemResources final : public PzRecorded<PzSystemResources, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzSystemResources"};

  // The service of class T, valid until `PzSystemResourcesDestroy`.
  template <class T>
  static T& Get() {
    return static_cast<T&>(Get(T::ClassRecord()));
  }

  // Takes a ready-made service, which hides any earlier one of its class.
  static void AddInstance(PzRef<PzObject> service);

 private:
  static PzObject& Get(const PzClassRecord& record);

  PzList services_;
};

// Releases every service, the youngest first.
void PzSystemResourcesDestroy();

}  // namespace pz
