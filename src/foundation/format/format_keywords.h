#pragma once

#include <array>
#include <string>

#include "foundation/object/object.h"

namespace pz {

// The words of the format language, from the resources. One that the code page cannot spell keeps
// its built-in default, or is empty and never matches.
class PzFormatKeywords final : public PzRecorded<PzFormatKeywords, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzFormatKeywords"};

  PzFormatKeywords();
  static const PzFormatKeywords& Current();

  // The locale's format for amounts, with negative ones red or not.
  std::string CurrencyFormat(bool decimals, bool red) const;

  std::string general;
  std::array<std::string, 12> dates;  // In the order of FormatOp, as are the times.
  std::array<std::string, 10> times;
  std::array<std::string, 9> colors;   // Eight names, and the word for a numbered colour.
  std::array<std::string, 8> markers;  // Morning and afternoon for each of the four keywords.
  std::string red_marker;
};

enum class FormatCategory : char { kNumber = 'N', kDate = 'D', kTime = 'T' };

// A catalogue code, which is written with "," "." "-" and ":", with the locale's separators.
std::string PzLocalizeFormatCode(FormatCategory category, std::string code);

}  // namespace pz
