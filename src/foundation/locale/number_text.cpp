/*
 * Scans numbers off the front of a view and writes numbers as text. The scanners shorten the
 * caller's view by what they read, so parsers chain them and test at the end whether text is left.
 * Normalizing strips the locale's decoration down to a plain form, while PzParseDouble accepts
 * just a minus, digits and a decimal mark. The conversions themselves use from_chars and to_chars,
 * with the locale's separator swapped in where needed.
 */
#include "foundation/locale/number_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "foundation/locale/environment.h"

namespace pz {
namespace {

constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

std::string_view TakeDigits(std::string_view& text) {
  const std::string_view digits =
      text.substr(0, std::ranges::find_if_not(text, IsDigit) - text.begin());
  text.remove_prefix(digits.size());
  return digits;
}

// What may stand on one side of a number.
struct Affixes {
  std::string_view negative[2];
  std::string_view currency[2];
};

// Answers whether a negative sign was among them.
bool SkipAffixes(std::string_view& text, const Affixes& affixes) {
  const auto match = [&](std::string_view word) { return PzMatchLocaleText(text, word); };
  bool negative = false;
  // Each pass takes one affix or a run of blanks, in any order. Empty affixes never match, or this
  // loop would not end.
  for (;;) {
    if (std::ranges::any_of(affixes.negative, match) ||
        PzMatchChar(text, PzEnvironment::kMinusSign)) {
      negative = true;
    } else if (!std::ranges::any_of(affixes.currency, match) &&
               !PzMatchChar(text, PzEnvironment::kPlusSign)) {
      if (text.empty() || !IsBlank(text.front())) return negative;
      PzSkipBlanks(text);
    }
  }
}

// Digits without their thousands separators.
std::string TakeGroupedDigits(std::string_view& text, const PzEnvironment& locale) {
  std::string digits(TakeDigits(text));
  // With equal separators the mark is left to be read as the decimal one. Group lengths are not
  // checked: with "," as the thousands separator, "1,23" gives "123".
  while (locale.thousands_separator != locale.decimal_separator &&
         PzMatchChar(text, locale.thousands_separator)) {
    digits += TakeDigits(text);
  }
  return digits;
}

std::string ToChars(double value, std::chars_format format, int precision) {
  // max_exponent10 is 308, so 316 characters plus the decimals hold the longest fixed text: a
  // sign, 309 digits, a point and the decimals.
  constexpr int kRoomBesideDecimals = std::numeric_limits<double>::max_exponent10 + 8;
  std::string text(kRoomBesideDecimals + precision, '\0');
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value, format, precision);
  return {text.data(), end.ptr};
}

}  // namespace

void PzSkipBlanks(std::string_view& text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
}

bool PzMatchChar(std::string_view& text, char c) { return PzMatchLocaleText(text, {&c, 1}); }

bool PzMatchPrefix(std::string_view& text, std::string_view word) {
  const std::string_view start = text.substr(0, word.size());
  if (word.empty() || !std::ranges::equal(start, word, {}, LowerAscii, LowerAscii)) return false;
  text.remove_prefix(word.size());
  return true;
}

bool PzMatchLocaleText(std::string_view& text, std::string_view word) {
  // The exact comparison decides; PzMatchPrefix then refuses an empty word and drops the matched
  // one.
  return text.starts_with(word) && PzMatchPrefix(text, word);
}

std::optional<int> PzParseUnsigned(std::string_view& text) {
  // The digits are taken even when the number is too large: "2147483648" yields nothing but is
  // gone from the text.
  const std::string_view digits = TakeDigits(text);
  int value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return result.ec == std::errc() ? std::optional(value) : std::nullopt;
}

double PzParseDouble(std::string_view& text) {
  return PzParseDouble(text, PzEnvironment::Current().decimal_separator);
}

double PzParseDouble(std::string_view& text, char decimal_mark) {
  const bool negative = PzMatchChar(text, PzEnvironment::kMinusSign);
  const std::string_view whole = TakeDigits(text);
  // The leading 0 makes ".5" readable and turns a text without digits into 0.
  std::string plain = "0" + std::string(whole) + ".";
  if (PzMatchChar(text, decimal_mark)) plain += TakeDigits(text);
  // Out of range leaves this in place.
  double value =
      whole.find_first_not_of('0') == whole.npos ? 0 : std::numeric_limits<double>::infinity();
  // Only a nonzero whole part can be too large, giving infinity; with a whole part of zeros the
  // failure is a number too small, giving 0.
  std::from_chars(plain.data(), plain.data() + plain.size(), value);
  return negative ? -value : value;
}

std::optional<std::string> PzNormalizeNumberText(std::string_view text) {
  if (text.empty()) return "";
  const PzEnvironment& locale = PzEnvironment::Current();
  const Affixes before{{locale.negative_lead, locale.negative_after_prefix},
                       {locale.currency_symbol, locale.currency_prefix}};
  const Affixes after{{locale.negative_before_suffix, locale.negative_trail},
                      {locale.currency_symbol, locale.currency_suffix}};

  // Where the locale has "(", ")" and "$", the text "($1,234.50)" loses "($" here, leaves
  // "1234.50" as its digits and ends as "-1234.50".
  bool negative = SkipAffixes(text, before);
  std::string plain = TakeGroupedDigits(text, locale);
  if (PzMatchChar(text, locale.decimal_separator)) plain += '.' + TakeGroupedDigits(text, locale);
  if (std::ranges::none_of(plain, IsDigit)) return std::nullopt;

  PzSkipBlanks(text);
  // A currency symbol may begin with the exponent's letter.
  if (!text.starts_with(locale.currency_symbol) &&
      (text.starts_with(PzEnvironment::kExponentUpper) ||
       text.starts_with(PzEnvironment::kExponentLower))) {
    plain += text.front();
    text.remove_prefix(1);
    if (SkipAffixes(text, before)) plain += '-';
    plain += TakeGroupedDigits(text, locale);
  }
  // The |= runs the scan even when a sign was found before the digits, since the closing affixes
  // must be gone before the test below.
  negative |= SkipAffixes(text, after);
  if (!text.empty()) return std::nullopt;
  return negative ? '-' + plain : plain;
}

std::string PzLocalizeDecimalPoint(std::string text) {
  const size_t point = text.find('.');
  if (point != text.npos) text[point] = PzEnvironment::Current().decimal_separator;
  return text;
}

std::string GeneralText(double value) {
  constexpr int kSignificantDigits = 6;
  return ToChars(value, std::chars_format::general, kSignificantDigits);
}

std::string FixedText(double value, int decimals) {
  return ToChars(value, std::chars_format::fixed, std::max(decimals, 0));
}

std::string PaddedText(long long value, size_t digits) {
  const std::string text = std::to_string(value);
  // The min keeps the subtraction from wrapping when the number is longer than asked: 7 in three
  // digits is "007", 1234 stays "1234".
  return std::string(digits - std::min(digits, text.size()), '0') + text;
}

std::string ShortestText(double value) {
  // The shortest exact form of a double takes at most 24 characters, so 32 suffice.
  char text[32];
  return PzLocalizeDecimalPoint({text, std::to_chars(text, std::end(text), value).ptr});
}

}  // namespace pz
