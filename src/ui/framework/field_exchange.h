// The exchange of fields that need more than PzDlgExchange knows: measures with units, dates and
// format codes. A text that cannot be read leaves its field as it was, without a message. A check
// is about the edit exchanged last, and is skipped when that is disabled or still shows the field
// as it was loaded; only the check of a minimum against a maximum, and a length range checked on
// its own, are not about what the user typed.
#pragma once

#include "foundation/locale/units.h"
#include "win/dialog_exchange.h"

namespace pz {

class PzValue;

// How a measure is shown, and in which unit its field and its range are.
template <class Unit>
struct PzMeasureFormat {
  Unit display_unit;
  int decimals;
  Unit value_unit;
};
using PzLengthFormat = PzMeasureFormat<LengthUnit>;
using PzAngleFormat = PzMeasureFormat<AngleUnit>;

inline constexpr PzLengthFormat kWholePoints{LengthUnit::kPoints, kUsualDecimals,
                                             LengthUnit::kPoints};

// A unit named in the text overrides the display unit.
void PzDlgExchangeLength(PzDlgExchange& form, int id, float& length, PzLengthFormat format);
void PzDlgExchangeAngle(PzDlgExchange& form, int id, float& angle, PzAngleFormat format);

// Exchange and check in one, so that the field never takes a value outside the range. A value
// passes that is shown as one of the bounds is. Both check the range itself with
// `PzDlgValidateMinMax` first.
void PzDlgExchangeLength(PzDlgExchange& form, int id, float& length, PzLengthFormat format,
                         PzDlgRange range);
void PzDlgExchangeAngle(PzDlgExchange& form, int id, float& angle, PzAngleFormat format,
                        PzDlgRange range);
// The same check for a length whose edit may be untouched, when its range follows a field that the
// user has changed: it is about the edit exchanged last, in the save direction only.
void PzDlgValidateLengthRange(PzDlgExchange& form, float length, PzLengthFormat format,
                              PzDlgRange range);

// Fails when loading too, at which time a page has not disabled any edit yet.
void PzDlgValidateMinMax(PzDlgExchange& form, double minimum, double maximum);
void PzDlgValidateMinimum(PzDlgExchange& form, double value, double minimum);
void PzDlgValidateFormatCode(PzDlgExchange& form, std::string_view code);

// Both show the locale's short date.
void PzDlgExchangeValue(PzDlgExchange& form, int id, PzValue& value);
void PzDlgExchangeDate(PzDlgExchange& form, int id, double& serial);

}  // namespace pz
