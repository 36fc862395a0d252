/*
 * Converts lengths and angles by way of a base unit, twips or degrees, using tables indexed by
 * unit code. Parsing reads a number, lets a unit name after it override the given source, converts
 * and rounds; formatting converts first, then rounds or cuts and adds the target's suffix. The
 * names and suffixes come from PzUnits, which loads them from resources under the index that each
 * table row carries.
 */
#include "foundation/locale/units.h"

#include <algorithm>
#include <span>

#include "foundation/application/system_resources.h"
#include "foundation/geometry/rounding.h"
#include "foundation/locale/char_cursor.h"
#include "foundation/locale/environment.h"
#include "foundation/locale/number_text.h"
#include "resources/foundation_ids.h"
#include "win/resources.h"

namespace pz {
namespace {

// The defaults serve as the unknown unit: factors of 0 turn a finite value into 0, and a texts of
// -1 means no suffix.
struct Unit {
  float to_base = 0;
  float from_base = 0;
  int decimals = 0;
  // Index into PzUnits, which can differ from the unit code: inches have code 1 but texts 2,
  // points the reverse.
  int texts = -1;
};

// By unit code.
constexpr Unit kLengths[] = {{1, 1, 0, 0},
                             {1440, 0.00069444446f, 2, 2},
                             {20, 0.05f, 0, 1},
                             {56.692913f, 0.017638888f, 1, 3},
                             {566.92914f, 0.0017638889f, 2, 4}};
constexpr Unit kAngles[] = {
    {1, 1, 2, 5}, {57.29578f, 0.017453292f, 4, 6}, {0.9f, 1.1111112f, 2, 7}};

Unit Find(std::span<const Unit> units, auto code) {
  // A negative code wraps to a huge index and so also yields the default unit.
  const auto index = static_cast<size_t>(code);
  return index < units.size() ? units[index] : Unit{};
}

Unit Resolve(LengthUnit unit) {
  // kLocale has no row in the table, so it must be replaced before the lookup.
  if (unit == LengthUnit::kLocale) {
    unit = PzEnvironment::Current().metric ? LengthUnit::kCentimetres : LengthUnit::kInches;
  }
  return Find(kLengths, unit);
}

// The product is single-precision too, so that 90 degrees are exactly 100 grads.
float Convert(float value, const Unit& source, const Unit& target) {
  // One inch in points: 1 * 1440 * 0.05 = 72.
  return value * source.to_base * target.from_base;
}

const Unit* FindByName(std::span<const Unit> units, std::string_view text) {
  for (const Unit& unit : units) {
    for (const std::string& name : PzUnits::Current().GetTexts(unit.texts).names) {
      // The name need only begin the text, and the first match in table order wins.
      if (PzMatchPrefix(text, name)) return &unit;
    }
  }
  return nullptr;
}

std::optional<float> Parse(std::span<const Unit> units, std::string_view text, Unit source,
                           const Unit& target, int decimals) {
  PzSkipBlanks(text);
  // A text without digits reads as 0, so an empty one gives 0 and not nothing.
  const auto value = static_cast<float>(PzParseDouble(text));
  PzSkipBlanks(text);
  if (!text.empty()) {
    const Unit* named = FindByName(units, text);
    if (!named) return std::nullopt;
    source = *named;
  }
  return PzRoundToDecimals(Convert(value, source, target), decimals);
}

std::string Format(float value, const Unit& source, const Unit& target, int decimals,
                   bool truncate) {
  if (decimals == kUsualDecimals) decimals = target.decimals;
  value = Convert(value, source, target);
  // FixedText rounds by itself, so cutting must come before it. Rounding here as well sends halves
  // away from zero: 0.125 with two decimals becomes "0.13", where FixedText alone would give
  // "0.12".
  value = truncate ? PzTruncateToDecimals(value, decimals) : PzRoundToDecimals(value, decimals);
  const std::string number = PzLocalizeDecimalPoint(FixedText(value, decimals));
  return target.texts < 0 ? number : number + PzUnits::Current().GetTexts(target.texts).suffix;
}

// Names that the code page cannot spell are left out.
std::vector<std::string> PzUnitsLoadNames(int id) {
  const std::string list = LoadResourceString(id).value_or("");
  // Starts with one empty name to collect the characters before the first bar.
  std::vector<std::string> names(1);
  for (PzCharCursor cursor(list); !cursor.AtEnd(); cursor.Next()) {
    // Whole characters are compared because the trail byte of a double-byte character can equal
    // '|'.
    if (cursor.Current() == '|') {
      names.emplace_back();
    } else {
      names.back() += cursor.Bytes();
    }
  }
  std::erase_if(names, [](const std::string& name) { return name.empty() || name[0] == '?'; });
  return names;
}

}  // namespace

double PzUnitsToTwips(float value, LengthUnit unit) { return value * Resolve(unit).to_base; }

double PzUnitsFromTwips(float twips, LengthUnit unit) { return twips * Resolve(unit).from_base; }

double PzUnitsToDegrees(float value, AngleUnit unit) { return value * Find(kAngles, unit).to_base; }

double PzUnitsFromDegrees(float degrees, AngleUnit unit) {
  return degrees * Find(kAngles, unit).from_base;
}

int PzUnitsAngleDecimals(AngleUnit unit) { return Find(kAngles, unit).decimals; }

std::optional<float> PzUnitsParseLength(std::string_view text, LengthUnit source, LengthUnit target,
                                        int decimals) {
  // The usual count must be resolved here: passed on as -1, it would make PzRoundToDecimals round
  // to whole tens.
  if (decimals == kUsualDecimals) decimals = Resolve(target).decimals;
  return Parse(kLengths, text, Resolve(source), Resolve(target), decimals);
}

std::optional<float> PzUnitsParseAngle(std::string_view text, AngleUnit source, AngleUnit target,
                                       int decimals) {
  if (decimals == kUsualDecimals) decimals = PzUnitsAngleDecimals(target);
  return Parse(kAngles, text, Find(kAngles, source), Find(kAngles, target), decimals);
}

std::string PzUnitsFormatLength(float value, LengthUnit source, LengthUnit target, int decimals,
                                bool truncate) {
  return Format(value, Resolve(source), Resolve(target), decimals, truncate);
}

std::string PzUnitsFormatAngle(float value, AngleUnit source, AngleUnit target, int decimals,
                               bool truncate) {
  return Format(value, Find(kAngles, source), Find(kAngles, target), decimals, truncate);
}

PzUnits::PzUnits() {
  for (int i = 0; i < kCount; ++i) {
    Texts& texts = texts_[i];
    texts.names = PzUnitsLoadNames(IDS_UNIT_NAMES + i);
    const std::string first_name = texts.names.empty() ? "" : texts.names.front();
    // The suffix falls back to the first name, or to an empty text when no name was loaded. Format
    // adds no space before it.
    texts.suffix = LoadResourceKeyword(IDS_UNIT_SUFFIXES + i).value_or(first_name);
  }
}

const PzUnits& PzUnits::Current() { return PzSystemResources::Get<PzUnits>(); }

}  // namespace pz
