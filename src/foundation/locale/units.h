// Lengths are twips and angles degrees inside the library; hosts and users have other units. The
// factors are single-precision on purpose: exact ones would round to other pixels.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/archive/archive.h"
#include "foundation/object/object.h"

namespace pz {

// A code outside these converts every value to 0.
enum class LengthUnit : int16_t {
  kTwips,
  kInches,
  kPoints,
  kMillimetres,
  kCentimetres,
  kLocale,  // Centimetres or inches.
};
enum class AngleUnit : int16_t { kDegrees, kRadians, kGrads };
// Angles are shown and taken in a unit that converts, so hosts and files are held to these.
inline constexpr PzStoredRange kAngleUnitRange{static_cast<int>(AngleUnit::kDegrees),
                                               static_cast<int>(AngleUnit::kGrads)};

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPoint = 20;
// As a count of decimals: the unit's own.
inline constexpr int kUsualDecimals = -1;

double PzUnitsToTwips(float value, LengthUnit unit);
double PzUnitsFromTwips(float twips, LengthUnit unit);
double PzUnitsToDegrees(float value, AngleUnit unit);
double PzUnitsFromDegrees(float degrees, AngleUnit unit);

int PzUnitsAngleDecimals(AngleUnit unit);

// A number in `source`, or in the unit named after it, as a rounded number in `target`. Nothing
// when the name is no unit's.
std::optional<float> PzUnitsParseLength(std::string_view text, LengthUnit source, LengthUnit target,
                                        int decimals = kUsualDecimals);
std::optional<float> PzUnitsParseAngle(std::string_view text, AngleUnit source, AngleUnit target,
                                       int decimals = kUsualDecimals);

// A value in `source` as a text in `target` with that unit's suffix, rounded or else cut.
std::string PzUnitsFormatLength(float value, LengthUnit source, LengthUnit target,
                                int decimals = kUsualDecimals, bool truncate = false);
std::string PzUnitsFormatAngle(float value, AngleUnit source, AngleUnit target,
                               int decimals = kUsualDecimals, bool truncate = false);

// The names of the units, from the resources.
class PzUnits final : public PzRecorded<PzUnits, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzUnits"};
  static constexpr int kCount = 8;

  struct Texts {
    std::vector<std::string> names;
    std::string suffix;
  };

  PzUnits();
  static const PzUnits& Current();

  // The units stand in the order of their resources.
  const Texts& GetTexts(int index) const { return texts_[index]; }

 private:
  std::array<Texts, kCount> texts_;
};

}  // namespace pz
