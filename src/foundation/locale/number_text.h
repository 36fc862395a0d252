// Numbers to and from text, and the small scanners that parsers share. A scanner takes what it
// reads off the front of `text`. Nothing here depends on the C runtime's locale, which is the
// host's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pz {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

void PzSkipBlanks(std::string_view& text);
bool PzMatchChar(std::string_view& text, char c);
// Both take a word that is not empty: the first ignoring the case of ASCII letters, the second not.
bool PzMatchPrefix(std::string_view& text, std::string_view word);
bool PzMatchLocaleText(std::string_view& text, std::string_view word);

// Nothing when the text starts with no digit or the number exceeds 32 bits.
std::optional<int> PzParseUnsigned(std::string_view& text);
// Reads as much as there is of a minus, digits, the locale's decimal separator and more digits. The
// text was a number if nothing is left of it.
double PzParseDouble(std::string_view& text);
// The same with the decimal mark given.
double PzParseDouble(std::string_view& text, char decimal_mark);

// A number as the user types it, with separators, currency and the locale's signs, in C's form.
// Nothing when it is no number; an empty text stays empty.
std::optional<std::string> PzNormalizeNumberText(std::string_view text);
// Puts the locale's decimal separator in place of the first point.
std::string PzLocalizeDecimalPoint(std::string text);

// As C's "%g", "%.*f" and "%0*lld".
std::string GeneralText(double value);
std::string FixedText(double value, int decimals);
std::string PaddedText(long long value, size_t digits);
// The shortest text that reads back as exactly this number, with the locale's decimal separator.
std::string ShortestText(double value);

}  // namespace pz
