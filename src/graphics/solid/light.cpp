/*
 * Adds ambient light and a list of directional lights into the shade of a facet, given its unit
 * normal. The intensity setters clamp, and reading an archive passes the stored numbers through
 * them again, so both ways in keep the same ranges. A light is looked up by direction and
 * intensity, and an update puts a new object in its place.
 */
#include "graphics/solid/light.h"

#include <algorithm>

namespace pz {
namespace {

int32_t ToShade(float intensity) { return TruncateToInt(intensity * kFullShade); }

bool GivesLight(const PzVector3& direction, float intensity) {
  return direction != PzVector3() && intensity != 0;
}

}  // namespace

PzInfLight3::PzInfLight3(const PzVector3& direction, float intensity) {
  SetDirection(direction);
  SetIntensity(intensity);
}

// The given vector identifies the light in FindLight, while the unit one shades: a light added as
// (0, 0, 2) is not found as (0, 0, 1).
void PzInfLight3::SetDirection(const PzVector3& direction) {
  direction_ = direction;
  unit_direction_ = direction.Normalized();
}

void PzInfLight3::SetIntensity(float intensity) { intensity_ = std::clamp(intensity, -1.f, 1.f); }

void PzInfLight3::Members(PzArchive& archive) {
  archive.Value(unit_direction_);
  archive.Float(intensity_);
  if (!archive.IsReading()) return;
  // The given length is not stored, so after reading the light answers to its unit direction.
  direction_ = unit_direction_;
  SetIntensity(intensity_);
}

int PzInfLight3::CompareMembers(const PzObject& other) const {
  const auto& light = static_cast<const PzInfLight3&>(other);
  return unit_direction_ == light.unit_direction_ && intensity_ == light.intensity_ ? 0 : 1;
}

PzLight3::PzLight3(float ambient, float edge_intensity, bool edges) : edge_flag_(edges ? -1 : 0) {
  if (ambient < 1) lights_->Store(MakeRef<PzInfLight3>());
  SetAmbient(ambient);
  SetEdgeIntensity(edge_intensity);
}

void PzLight3::SetAmbient(float ambient) { ambient_ = std::clamp(ambient, -1.f, 1.f); }

void PzLight3::SetEdgeIntensity(float intensity) {
  edge_intensity_ = std::clamp(intensity, 0.f, 1.f);
}

// Intensities match as clamped: a light added with 1.5 is found by 1. Of duplicates, the first is
// taken.
int PzLight3::FindLight(const PzVector3& direction, float intensity) const {
  for (int index = 0; index < GetLightCount(); ++index) {
    const PzInfLight3& light = *lights_[index];
    if (light.GetDirection() == direction && light.GetIntensity() == intensity) return index;
  }
  return -1;
}

PzError PzLight3::AddLight(const PzVector3& direction, float intensity) {
  if (!GivesLight(direction, intensity)) return PzError::kInvalidArgument;
  return lights_->Add(MakeRef<PzInfLight3>(direction, intensity));
}

PzError PzLight3::UpdateLight(const PzVector3& old_direction, float old_intensity,
                              const PzVector3& direction, float intensity) {
  if (!GivesLight(direction, intensity)) return PzError::kInvalidArgument;
  const int index = FindLight(old_direction, old_intensity);
  if (index < 0) return PzError::kNotPresent;
  return lights_->SetAt(index, MakeRef<PzInfLight3>(direction, intensity));
}

PzError PzLight3::RemoveLight(const PzVector3& direction, float intensity) {
  const int index = FindLight(direction, intensity);
  if (index < 0) return PzError::kNotPresent;
  const int last = GetLightCount() - 1;
  PZ_TRY(lights_->SetAt(index, PzRef<PzObject>(lights_[last])));
  return RemoveLightByIndex(last);
}

PzError PzLight3::RemoveLightByIndex(int index) {
  if (!GetLight(index)) return PzError::kInvalidArgument;
  lights_->EraseAt(index);
  return PzError::kOk;
}

void PzLight3::RemoveAllLights() { IgnoreError(lights_->SetSize(0)); }

// The order of the lights matters, as the loop stops at full shade but lets the sum fall below 0.
// With ambient 0.5 and two lights squarely on the facet, 1 then -1 gives 32768 + 65536, stops and
// returns 65536; -1 then 1 gives -32768, then 32768.
int32_t PzLight3::Intensity(const PzVector3& normal) const {
  int64_t shade = ToShade(ambient_);
  for (const PzInfLight3& light : lights_) {
    // A negative light does not darken what is already fully lit.
    if (shade >= kFullShade) break;
    const float facing = -normal.Dot(light.GetUnitDirection());
    if (facing > 0) shade += TruncateToInt(ToShade(light.GetIntensity()) * double{facing});
  }
  return static_cast<int32_t>(std::clamp<int64_t>(shade, 0, kFullShade));
}

// Edges that are off must differ from shade 0, which is a black edge.
int32_t PzLight3::GetEdgeShade() const {
  return edge_flag_ != 0 ? ToShade(edge_intensity_) : kFacingAway;
}

void PzLight3::Members(PzArchive& archive) {
  archive.Value(lights_);
  archive.Float(ambient_);
  archive.Float(edge_intensity_);
  archive.Int16(edge_flag_);
  if (!archive.IsReading()) return;
  SetAmbient(ambient_);
  SetEdgeIntensity(edge_intensity_);
  for (int index = 0; index < GetLightCount(); ++index) {
    archive.Require(GetLight(index) != nullptr, PzError::kWrongClass);
  }
  // Intensity and FindLight dereference each entry, so a list that failed the check must not stay.
  if (!archive.IsGood()) RemoveAllLights();
}

}  // namespace pz
