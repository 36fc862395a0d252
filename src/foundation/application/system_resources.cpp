/*
 * Keeps the services in one list, looks them up by class record and makes a missing one on
 * request.
 */
#include "foundation/application/system_resources.h"

namespace pz {
namespace {

constinit PzRef<PzSystemResources> resources;

}  // namespace

void PzSystemResources::AddInstance(PzRef<PzObject> service) {
  if (!resources) resources = MakeRef<PzSystemResources>();
  // At the head, so that the search in Get meets the newest of a class first.
  IgnoreError(resources->services_.AddHead(std::move(service)));
}

PzObject& PzSystemResources::Get(const PzClassRecord& record) {
  if (resources) {
    for (const auto& service : resources->services_.Slots()) {
      if (&service->GetClassRecord() == &record) return *service;
    }
  }
  const PzRef<PzObject> service = record.Create();
  AddInstance(service);
  return *service;
}

void PzSystemResourcesDestroy() { resources.Reset(); }

}  // namespace pz
