// PzFormatter::Compile.

#include <algorithm>
#include <span>

#include "foundation/format/format_keywords.h"
#include "foundation/format/formatter.h"
#include "foundation/locale/char_cursor.h"
#include "foundation/locale/environment.h"
#include "foundation/locale/number_text.h"

namespace pz {
namespace {

using enum FormatKind;

// The room of a section, in which a keyword takes one byte and most other things two.
constexpr size_t kMaxSectionBytes = 510;

// A match is cast to FormatCondition by its index, so the order must follow that enumeration. The
// two-character signs come first, or "<=" would be taken as "<" with a stray "=".
constexpr std::string_view kConditions[] = {"<=", ">=", "<>", "<", "=", ">"};
// These stand in the order of the first eight words in PzFormatKeywords::colors, since the index
// of the word picks the colour.
constexpr PzRgb kNamedColors[] = {{0, 0, 0},     {0, 0, 255}, {0, 255, 255},   {0, 255, 0},
                                  {255, 0, 255}, {255, 0, 0}, {255, 255, 255}, {255, 255, 0}};

// Takes the first of the words that `text` begins with, and answers its index.
std::optional<int> MatchAny(std::string_view& text, const auto& words) {
  // The first match wins, not the longest, so a word has to stand before any other word that is
  // its prefix.
  for (size_t i = 0; i < std::size(words); ++i) {
    if (PzMatchPrefix(text, words[i])) return static_cast<int>(i);
  }
  return std::nullopt;
}

FormatOp OpAfter(FormatOp first, int index) {
  return static_cast<FormatOp>(static_cast<int>(first) + index);
}

// Each step takes its piece off the code and answers false for a fault.
class SectionCompiler {
 public:
  // The code is held by reference, so the caller sees how far compiling came: to a semicolon or
  // the end on success, to the fault otherwise.
  SectionCompiler(PzFormatter& section, std::string_view& code) : section_(section), code_(code) {}

  bool Run() {
    while (!code_.empty() && code_.front() != ';') {
      const std::string_view before = code_;
      const int placeholders = placeholder_run_;
      if (!Step() || bytes_ > kMaxSectionBytes) return false;
      if (placeholder_run_ == placeholders) placeholder_run_ = 0;
      // This is the last byte the step took, so a step that succeeds must have taken at least one.
      previous_char_ = before[before.size() - code_.size() - 1];
    }
    // The renderer derives its limit for denominators from this count, and relies on it being at
    // least 1.
    if (section_.kind == kFraction && section_.digits[kExponentPart].count == 0) return false;
    // A section with nothing but a condition or colour shows numbers in the General form. One that
    // is wholly empty keeps kNone, and PzFormatGroup then picks its kind.
    if (bytes_ == 0 && (section_.condition != FormatCondition::kNone || section_.color)) {
      section_.kind = kGeneral;
      Emit(FormatOp::kGeneral, 1);
    }
    return true;
  }

 private:
  // The fixed signs are tried before the locale's words, so a separator that is also a fixed sign
  // goes to the step for that sign. A date separator "/" reaches Slash, which emits it as a
  // literal in a date.
  bool Step() {
    if (PzMatchChar(code_, '*')) return Fill();
    if (PzMatchChar(code_, '"')) return Quoted();
    if (PzMatchChar(code_, '#')) return Placeholder(FormatOp::kOptionalDigit);
    if (PzMatchChar(code_, '0')) return Placeholder(FormatOp::kZeroDigit);
    if (PzMatchChar(code_, '?')) return Placeholder(FormatOp::kSpaceDigit);
    if (PzMatchChar(code_, '%')) return Percent();
    if (PzMatchChar(code_, '/')) return Slash();
    if (PzMatchChar(code_, '@')) return ValueText();
    if (PzMatchChar(code_, '[')) return Bracket();
    if (PzMatchChar(code_, '\\')) return !code_.empty() && Literal(TakeCharacter());
    // The character after "_" is dropped. The empty literal in its place shows nothing but still
    // counts two bytes.
    if (PzMatchChar(code_, '_')) return !TakeCharacter().empty() && Literal("");
    return LocaleWord();
  }

  bool LocaleWord() {
    // A symbol such as "EUR" would otherwise begin an exponent.
    if (PzMatchPrefix(code_, locale_.currency_symbol)) {
      return BecomeNumeric(kCurrency) && Emit(FormatOp::kLiteral, 1, locale_.currency_symbol);
    }
    if (code_.starts_with(locale_.kExponentUpper) || code_.starts_with(locale_.kExponentLower)) {
      return Exponent();
    }
    if (PzMatchChar(code_, locale_.decimal_separator)) return DecimalSeparator();
    if (PzMatchChar(code_, locale_.thousands_separator)) return ThousandsSeparator();
    if (PzMatchPrefix(code_, keywords_.general)) {
      // General is accepted only while the section has no kind yet, so a placeholder or another
      // General before it is a fault.
      return std::exchange(section_.kind, kGeneral) == kNone && Emit(FormatOp::kGeneral, 1);
    }
    // Dates go first because MatchDateKeyword can decline a month that really means minutes, and
    // the time keywords then get their turn.
    if (const auto op = MatchDateKeyword()) return DateKeyword(*op);
    if (const auto op = MatchTimeKeyword()) return TimeKeyword(*op);
    return Literal(TakeCharacter());
  }

  std::string_view TakeCharacter() {
    const std::string_view character = PzCharCursor(code_).Bytes();
    code_.remove_prefix(character.size());
    return character;
  }

  // Takes what stands before the next `end`, and that too; a trail byte is never mistaken for it.
  std::optional<std::string> TakeUntil(char end) {
    std::string text;
    while (!PzMatchChar(code_, end)) {
      if (code_.empty()) return std::nullopt;
      text += TakeCharacter();
    }
    return text;
  }

  bool Emit(FormatOp op, size_t bytes, std::string_view text = {}) {
    // The part is recorded as it is now; Slash may later reassign the counts, but not the
    // operations already emitted.
    section_.operations.push_back({op, part_, std::string(text)});
    bytes_ += bytes;
    return true;
  }

  bool Literal(std::string_view character) {
    return Emit(FormatOp::kLiteral, 2 * std::max<size_t>(character.size(), 1), character);
  }

  bool IsOneOf(std::initializer_list<FormatKind> kinds) const {
    return std::ranges::find(kinds, section_.kind) != kinds.end();
  }
  bool IsNumeric() const { return IsOneOf({kNumber, kCurrency, kPercent, kFraction, kScientific}); }

  bool BecomeNumeric(FormatKind kind) {
    if (section_.kind != kNone && !IsNumeric()) return false;
    section_.kind = kind;
    return true;
  }

  bool Fill() {
    if (std::exchange(has_fill_, true) || code_.empty()) return false;
    return Emit(FormatOp::kFill, 2, TakeCharacter());
  }

  bool Quoted() {
    const std::optional<std::string> text = TakeUntil('"');
    return text && Emit(FormatOp::kLiteral, text->size() + 2, *text);
  }

  bool Placeholder(FormatOp op) {
    if (!IsNumeric() && !BecomeNumeric(kNumber)) return false;
    if (section_.kind == kFraction) {
      PzDigitSet& denominator = section_.digits[kExponentPart];
      // A "?" that opens the denominator marks it, which lets the renderer blank out a fraction of
      // zero. After any "?" the denominator takes no other placeholder.
      if (op == FormatOp::kSpaceDigit) {
        denominator.marked |= denominator.count == 0;
        denominator_has_space_ = true;
      } else if (denominator_has_space_) {
        return false;
      }
    }
    ++section_.digits[part_].count;
    ++placeholder_run_;
    return Emit(op, 2);
  }

  bool Percent() {
    if (IsOneOf({kNone, kNumber})) section_.kind = kPercent;
    // Render divides by ten to the power of the scale, so each "%" multiplies by 100: 0.25 shows
    // as 25.
    section_.scale -= 2;
    return IsNumeric() && Emit(FormatOp::kLiteral, 1, "%");
  }

  bool Slash() {
    // Only a slash after integer placeholders is a fraction bar; after a decimal separator, an
    // exponent or an earlier bar it is plain text.
    if (!IsNumeric() || part_ != kIntegerPart) return Literal("/");
    section_.kind = kFraction;
    section_.digits[kIntegerPart].count -= placeholder_run_;
    section_.digits[kFractionPart].count += placeholder_run_;
    part_ = kExponentPart;
    return Emit(FormatOp::kFractionBar, 1);
  }

  bool ValueText() {
    if (!IsOneOf({kNone, kText}) || section_.condition != FormatCondition::kNone) return false;
    section_.kind = kText;
    return Emit(FormatOp::kValueText, 1);
  }

  bool Exponent() {
    std::string text(TakeCharacter());
    if (!BecomeNumeric(kScientific)) return false;
    if (PzMatchChar(code_, '+')) text += '+';
    // A minus in the code is taken but not kept: the renderer writes one for a negative exponent
    // whatever the code says.
    PzMatchChar(code_, '-');
    part_ = kExponentPart;
    return Emit(FormatOp::kExponent, text.size() + 2, text);
  }

  bool DecimalSeparator() {
    // Only the first separator starts the decimals. The mark makes the renderer deal their digits
    // out from the left.
    if (part_ == kIntegerPart) {
      part_ = kFractionPart;
      section_.digits[part_].marked = true;
    }
    return Emit(FormatOp::kLiteral, 1, {&locale_.decimal_separator, 1});
  }

  bool ThousandsSeparator() {
    const auto is_digit = [](char c) { return c == '0' || c == '#'; };
    // Grouping needs a "0" or "#" on both sides, as in "#,##0". It emits nothing, because the
    // renderer places the separators by counting digits.
    if (!is_digit(previous_char_) || code_.empty() || !is_digit(code_.front())) {
      return Literal({&locale_.thousands_separator, 1});
    }
    return section_.digits[part_].grouped = true;
  }

  bool Bracket() {
    bool good = false;
    if (const auto condition = MatchAny(code_, kConditions)) {
      good = Condition(static_cast<FormatCondition>(*condition));
    } else if (const auto color = MatchAny(code_, keywords_.colors)) {
      good = Color(*color);
    } else if (const auto op = MatchTimeKeyword()) {
      section_.elapsed_unit = op;
      good = op >= FormatOp::kHour && op <= FormatOp::kSecond && TimeKeyword(*op);
    }
    // Whatever else stands before the closing bracket is skipped, but a bracket that never closes
    // is a fault.
    return good && TakeUntil(']');
  }

  bool Condition(FormatCondition condition) {
    if (std::exchange(section_.condition, condition) != FormatCondition::kNone) return false;
    PzSkipBlanks(code_);
    PzMatchChar(code_, locale_.kPlusSign);
    // The threshold has "." as its decimal point in every locale.
    section_.threshold = PzParseDouble(code_, '.');
    return true;
  }

  bool Color(size_t index) {
    if (section_.color) return false;
    if (index < std::size(kNamedColors)) {
      section_.color = kNamedColors[index];
      return true;
    }
    // The ninth word takes either a single number or red, green and blue between list separators.
    // The closing parenthesis is left to Bracket, which skips it.
    PzSkipBlanks(code_);
    PzMatchChar(code_, '(');
    const int first = ColorNumber();
    if (!PzMatchChar(code_, locale_.list_separator)) {
      section_.color = PzRgb();  // No colours are assigned to numbers.
      return first >= 1;
    }
    const int green = ColorNumber();
    if (!PzMatchChar(code_, locale_.list_separator)) return false;
    section_.color = PzRgb{static_cast<uint8_t>(first), static_cast<uint8_t>(green),
                           static_cast<uint8_t>(ColorNumber())};
    return true;
  }

  int ColorNumber() {
    PzSkipBlanks(code_);
    // A missing number counts as 0, which is why a numbered colour must be at least 1.
    const int number = PzParseUnsigned(code_).value_or(0);
    PzSkipBlanks(code_);
    return number;
  }

  // Leaves a keyword that belongs to a time, as the "mm" of "h:mm" and "mm:ss" does.
  std::optional<FormatOp> MatchDateKeyword() {
    // Matching works on a copy, so a declined keyword is still there for MatchTimeKeyword.
    std::string_view rest = code_;
    const std::optional<int> index = MatchAny(rest, keywords_.dates);
    if (!index) return std::nullopt;
    const FormatOp op = OpAfter(FormatOp::kLongMonth, *index);
    // Literals leave previous_op_ alone, so in "h:mm" the hour is still the last keyword when "mm"
    // is reached.
    const bool after_hour = previous_op_ == FormatOp::kHour2 || previous_op_ == FormatOp::kHour;
    if ((op == FormatOp::kMonth2 || op == FormatOp::kMonth) &&
        (after_hour || IsSecondsNext(rest))) {
      return std::nullopt;
    }
    // A keyword right after the time separator belongs to a time. If the date separator is the
    // same character, it tells nothing.
    if (previous_char_ == locale_.time_separator &&
        locale_.time_separator != locale_.date_separator) {
      return std::nullopt;
    }
    code_ = rest;
    return op;
  }

  bool IsSecondsNext(std::string_view rest) const {
    constexpr int kSecond =
        static_cast<int>(FormatOp::kSecond) - static_cast<int>(FormatOp::kHour2);
    return PzMatchChar(rest, locale_.time_separator) &&
           PzMatchPrefix(rest, keywords_.times[kSecond]);
  }

  std::optional<FormatOp> MatchTimeKeyword() {
    const std::optional<int> index = MatchAny(code_, keywords_.times);
    return index ? std::optional(OpAfter(FormatOp::kHour2, *index)) : std::nullopt;
  }

  bool DateKeyword(FormatOp op) {
    if (section_.kind == kNone) section_.kind = kDate;
    previous_op_ = op;
    // Time keywords pass through here too, so dates and times may mix in one section, but neither
    // may join a number or text.
    return IsOneOf({kDate, kTime, kTime12}) && Emit(op, 1);
  }

  bool TimeKeyword(FormatOp op) {
    if (!DateKeyword(op)) return false;
    // The 12-hour clock sticks once a marker is seen. The renderer reads the kind only after
    // compiling, so a marker at the end also governs the hours before it.
    if (section_.kind != kTime12) section_.kind = op >= FormatOp::kUpperAmPm ? kTime12 : kTime;
    return true;
  }

  const PzEnvironment& locale_ = PzEnvironment::Current();
  const PzFormatKeywords& keywords_ = PzFormatKeywords::Current();
  PzFormatter& section_;
  std::string_view& code_;

  DigitPart part_ = kIntegerPart;
  size_t bytes_ = 0;
  char previous_char_ = '\0';
  std::optional<FormatOp> previous_op_;  // The last date or time keyword.
  int placeholder_run_ = 0;              // How many placeholders stand directly before this place.
  bool has_fill_ = false;
  bool denominator_has_space_ = false;
};

}  // namespace

PzError PzFormatter::Compile(std::string_view& code) {
  Reset();
  return SectionCompiler(*this, code).Run() ? PzError::kOk : PzError::kInvalidArgument;
}

}  // namespace pz
