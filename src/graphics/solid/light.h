#pragma once

#include <cstdint>

#include "foundation/archive/stored.h"
#include "foundation/collections/array.h"
#include "graphics/solid/vector3.h"

namespace pz {

// A shade is a 16.16 intensity from 0 (black) to kFullShade, or kFacingAway.
inline constexpr int32_t kFullShade = 65536;
inline constexpr int32_t kFacingAway = -1;

// A light from infinitely far away. Copies of a model share their lights, so a light in a model is
// never changed, only replaced.
class PzInfLight3 final : public PzStored<PzInfLight3, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzInfLight3", 1};

  explicit PzInfLight3(const PzVector3& direction = {0, 0, 1}, float intensity = 1);

  // Where the light travels, in the viewer's frame. Files hold only the unit direction.
  const PzVector3& GetDirection() const { return direction_; }
  const PzVector3& GetUnitDirection() const { return unit_direction_; }
  void SetDirection(const PzVector3& direction);
  // Held to -1..1; a negative light darkens.
  float GetIntensity() const { return intensity_; }
  void SetIntensity(float intensity);

  bool IsEqual(const PzObject& other) const override { return Compare(other) == 0; }

 private:
  friend PzStored;
  void Members(PzArchive& archive);
  int CompareMembers(const PzObject& other) const override;

  PzVector3 direction_;
  PzVector3 unit_direction_;
  float intensity_;
};

// How a 3D chart is lit: ambient light, directional lights, and the brightness of edges.
class PzLight3 final : public PzStored<PzLight3, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzLight3", 1};

  // With less than full ambient light it has one light, from the viewer into the scene.
  explicit PzLight3(float ambient = 0.15f, float edge_intensity = 0.5f, bool edges = true);

  // Held to -1..1.
  float GetAmbient() const { return ambient_; }
  void SetAmbient(float ambient);
  // Held to 0..1.
  float GetEdgeIntensity() const { return edge_intensity_; }
  void SetEdgeIntensity(float intensity);
  // The host's own word; 0 switches edges off.
  int16_t GetEdgeFlag() const { return edge_flag_; }
  void SetEdgeFlag(int16_t flag) { edge_flag_ = flag; }

  int GetLightCount() const { return lights_->GetSize(); }
  // Null outside the list.
  const PzInfLight3* GetLight(int index) const { return lights_[index]; }
  // Adding and updating refuse a direction or an intensity of zero with kInvalidArgument. A light
  // is found by its given direction and its held intensity, or the answer is kNotPresent.
  PzError AddLight(const PzVector3& direction, float intensity);
  PzError UpdateLight(const PzVector3& old_direction, float old_intensity,
                      const PzVector3& direction, float intensity);
  // The last light takes the place of the removed one.
  PzError RemoveLight(const PzVector3& direction, float intensity);
  // Keeps the order.
  PzError RemoveLightByIndex(int index);
  void RemoveAllLights();

  // The shade of a facet with this unit normal.
  int32_t Intensity(const PzVector3& normal) const;
  // Negative when edges are off.
  int32_t GetEdgeShade() const;

  bool IsEqual(const PzObject& other) const override { return this == &other; }

 private:
  friend PzStored;
  void Members(PzArchive& archive);
  int CompareMembers(const PzObject& other) const override { return IsEqual(other) ? 0 : 1; }
  // -1 when there is none.
  int FindLight(const PzVector3& direction, float intensity) const;

  PzArrayOf<PzInfLight3> lights_;
  float ambient_;
  float edge_intensity_;
  int16_t edge_flag_;
};

}  // namespace pz
