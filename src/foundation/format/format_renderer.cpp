// PzFormatter::Render.

#include <algorithm>
#include <cmath>

#include "foundation/format/decimal_digits.h"
#include "foundation/format/format_keywords.h"
#include "foundation/format/formatter.h"
#include "foundation/geometry/rounding.h"
#include "foundation/locale/environment.h"
#include "foundation/locale/number_text.h"
#include "foundation/values/date_time.h"

namespace pz {
namespace {

// Rounding to 15 digits hides binary noise: 0.1 + 0.2 shows as 0.3.
constexpr int kGeneralDigits = 15;
constexpr int kMaxDenominatorDigits = 6;

// The smallest denominator below `limit` that comes closest to `fraction`, which is in [0, 1).
int BestDenominator(double fraction, int limit) {
  // This also keeps the division below from dividing by zero.
  if (fraction == 0) return 1;
  const double tolerance = 1.0 / limit / limit;
  double best_error = INFINITY;
  int best = 1;
  // The search starts just under 1 / fraction, as smaller denominators come no closer. For 0.333
  // and a limit of 10 it tries 2, then 3, whose error of about 0.0003 is below the tolerance of
  // 0.01, and stops. The clamp needs a limit of at least 2.
  for (int d = std::clamp(TruncateToInt(1 / fraction) - 1, 1, limit - 1); d < limit; ++d) {
    const double error = std::fabs(std::floor(d * fraction + 0.5) / d - fraction);
    if (error >= best_error) continue;
    best = d;
    best_error = error;
    if (error < tolerance) break;
  }
  return best;
}

// Deals the digits of a number out to a section's placeholders.
class NumberWriter {
 public:
  NumberWriter(const PzFormatter& section, double value, std::string& text)
      : section_(section), text_(text) {
    // The digits are split before anything is written, because rounding depends on the placeholder
    // counts of the whole section.
    for (int i = 0; i < kDigitPartCount; ++i) parts_[i].placeholders = section.digits[i].count;
    if (section.kind == FormatKind::kFraction) {
      SplitFraction(std::fabs(value));
    } else {
      SplitDecimal(PzDecimalDigits(value));
    }
    // A section for numbers below zero shows its own sign, so -5 under "0;(0)" gives "(5)". In
    // other sections the minus goes in here, ahead of any literal.
    const bool sign_is_implied =
        section.condition == FormatCondition::kBelow && section.threshold == 0;
    if (value < 0 && !sign_is_implied) text_ += PzEnvironment::kMinusSign;
  }

  void Write(const PzFormatter::Operation& operation) {
    switch (operation.op) {
      case FormatOp::kGeneral: return WriteGeneral();
      case FormatOp::kExponent: return WriteExponent(operation.text);
      case FormatOp::kFractionBar: text_ += fraction_hidden_ ? ' ' : '/'; return;
      default: return WritePlaceholder(operation.op, operation.part);
    }
  }

 private:
  struct Part {
    // Stays empty for a zero integer, so that "#" shows nothing for it.
    std::string digits;
    int written = 0;
    int placeholders = 0;  // Still to come.

    int Remaining() const { return static_cast<int>(digits.size()) - written; }
  };

  void SplitDecimal(PzDecimalDigits number) {
    const int integers = parts_[kIntegerPart].placeholders;
    const int decimals = parts_[kFractionPart].placeholders;
    if (section_.kind == FormatKind::kScientific) {
      // Rounding comes before placing the point, since a carry can raise the exponent. For
      // "0.00E+00", 12345 rounds to 123 and the point moves from 5 to 1, which gives the exponent
      // 4 and "1.23E+04".
      exponent_ = number.RoundToSignificant(integers + decimals).PlacePoint(integers);
      parts_[kExponentPart].digits = std::to_string(std::abs(exponent_));
    } else if (section_.kind == FormatKind::kGeneral) {
      number.RoundToSignificant(kGeneralDigits);
    } else {
      number.RoundToDecimals(decimals);
    }
    parts_[kIntegerPart].digits = number.Integer();
    parts_[kFractionPart].digits = number.Fraction();
  }

  void SplitFraction(double value) {
    const PzDigitSet& below = section_.digits[kExponentPart];
    const int limit = RoundToInt(std::pow(10, std::min(below.count, kMaxDenominatorDigits)));
    double whole = std::floor(value);
    int denominator = BestDenominator(value - whole, limit);
    double numerator = std::floor(denominator * (value - whole) + 0.5);
    // The nearest fraction can be a whole one: 2.96 with a one-digit denominator gives 1/1, which
    // is carried to make 3.
    if (numerator == denominator) {
      ++whole;
      numerator = 0;
    }
    // A numerator can round to 0 over a larger denominator, as 0.01 does over 9; it then shows
    // over 1.
    if (numerator == 0) denominator = 1;

    // With integer placeholders "# ?/?" shows 2.5 as 2 1/2. Without them the whole goes into the
    // numerator: 1 + 2 * 2 gives 5/2.
    if (parts_[kIntegerPart].placeholders > 0) {
      parts_[kIntegerPart].digits = PzDecimalDigits(whole).Integer();
      fraction_hidden_ = numerator == 0 && below.marked;
    } else {
      numerator += whole * denominator;
    }
    // Both parts stay without digits, so their "?" placeholders write blanks and the bar becomes a
    // blank too.
    if (fraction_hidden_) return;
    // The digits of zero are empty, so the "0" has to be given here.
    parts_[kFractionPart].digits = numerator == 0 ? "0" : PzDecimalDigits(numerator).Integer();
    parts_[kExponentPart].digits = std::to_string(denominator);
  }

  void WriteGeneral() {
    const std::string& integer = parts_[kIntegerPart].digits;
    const std::string& fraction = parts_[kFractionPart].digits;
    // Zero and numbers below 1 have no integer digits; this makes 0.5 show as "0.5" and zero as
    // "0".
    text_ += integer.empty() ? "0" : integer;
    if (!fraction.empty()) text_ += locale_.decimal_separator + fraction;
  }

  void WriteExponent(const std::string& letter_and_plus) {
    // The compiled text is the letter with or without "+". A negative exponent keeps only the
    // letter and gets a minus; any other uses the text as it is.
    text_ += exponent_ < 0 ? std::string{letter_and_plus[0], PzEnvironment::kMinusSign}
                           : letter_and_plus;
  }

  void WritePlaceholder(FormatOp op, int index) {
    // A numerator's placeholders were compiled as the integer's, before the bar was seen.
    while (index < kExponentPart && parts_[index].placeholders == 0) ++index;
    // Digits in excess of the placeholders come out ahead of the first one: for 1234 in "00", the
    // loop writes 1 and 2, and the placeholders take 3 and 4.
    Part& part = parts_[index];
    while (part.placeholders < part.Remaining()) WriteDigit(index);

    const bool in_denominator = section_.kind == FormatKind::kFraction && index == kExponentPart;
    const bool from_left =
        section_.digits[index].marked || (in_denominator && op == FormatOp::kSpaceDigit);
    // Integers are aligned to the right: a placeholder takes a digit only once as many digits as
    // placeholders are left. For 7 in "000" the first two write zeros and the third takes the 7.
    // Decimals, dealt from the left, take theirs at once.
    const bool takes_digit =
        part.Remaining() > 0 && (from_left || part.placeholders == part.Remaining());
    // Counted down before writing, because grouping needs the number of places that follow this
    // one.
    --part.placeholders;
    if (takes_digit) {
      WriteDigit(index);
    } else if (op == FormatOp::kZeroDigit || (fraction_hidden_ && index == kIntegerPart)) {
      WriteGrouped('0', index, part.placeholders);
    } else if (op == FormatOp::kSpaceDigit) {
      WriteGrouped(' ', index, part.placeholders);
    }
  }

  void WriteDigit(int index) {
    Part& part = parts_[index];
    const char digit = part.digits[part.written++];
    WriteGrouped(digit, index, part.Remaining());
  }

  void WriteGrouped(char character, int index, int still_to_come) {
    text_ += character;
    // The separator goes after a character with 3, 6 or more multiples of three places to follow.
    // Padding counts as well, so 5 in "0,000" becomes "0,005".
    if (section_.digits[index].grouped && still_to_come > 0 && still_to_come % 3 == 0) {
      text_ += locale_.thousands_separator;
    }
  }

  const PzEnvironment& locale_ = PzEnvironment::Current();
  const PzFormatter& section_;
  std::string& text_;
  std::array<Part, kDigitPartCount> parts_;
  int exponent_ = 0;
  bool fraction_hidden_ = false;
};

// Answers the text of each date and time keyword.
class DateWriter {
 public:
  // The fields are copied so that CountElapsed can change them; the weekday and the 12-hour clock
  // still come from the date itself.
  DateWriter(const PzFormatter& section, const PzDateTime& date)
      : date_(date),
        clock12_(section.kind == FormatKind::kTime12),
        year_(date.GetFields().year),
        month_(date.GetFields().month),
        day_(date.GetFields().day),
        hour_(date.GetFields().hour),
        minute_(date.GetFields().minute),
        second_(date.GetFields().second) {
    if (section.elapsed_unit) CountElapsed(*section.elapsed_unit);
  }

  std::string Text(FormatOp op) const {
    using enum FormatOp;
    const int weekday = date_.Weekday();
    const int64_t hour = clock12_ ? date_.Hour12() : hour_;
    switch (op) {
      case kLongMonth: return std::string(PzDateTime::LongMonthName(month_));
      case kShortMonth: return std::string(PzDateTime::ShortMonthName(month_));
      case kLongDay: return std::string(PzDateTime::LongDayName(weekday));
      case kShortDay: return std::string(PzDateTime::ShortDayName(weekday));
      case kLongDay2: return std::string(PzDateTime::LongDayName(InSecondSet(weekday)));
      case kShortDay2: return std::string(PzDateTime::ShortDayName(InSecondSet(weekday)));
      case kYear4: return PaddedText(year_, 4);
      case kYear2: return PaddedText(year_ % 100, 2);
      case kMonth2:
      case kMonth: return PaddedText(month_, op == kMonth2 ? 2 : 1);
      case kDay2:
      case kDay: return PaddedText(day_, op == kDay2 ? 2 : 1);
      case kHour2:
      case kHour: return PaddedText(hour, op == kHour2 ? 2 : 1);
      case kMinute2:
      case kMinute: return PaddedText(minute_, op == kMinute2 ? 2 : 1);
      case kSecond2:
      case kSecond: return PaddedText(second_, op == kSecond2 ? 2 : 1);
      default: return Marker(static_cast<int>(op) - static_cast<int>(kUpperAmPm));
    }
  }

 private:
  // The second set of day names starts seven places on; weekday 0 has no place in it and stays 0.
  static int InSecondSet(int weekday) { return weekday ? weekday + PzDateTime::kDaysPerWeek : 0; }

  std::string Marker(int keyword) const {
    // The markers lie in pairs, morning first: for the second keyword at 15:00 the index is 2 * 1
    // + 1 = 3.
    return PzFormatKeywords::Current().markers[2 * keyword + (hour_ >= 12)];
  }

  // Everything larger than the unit is counted into it.
  void CountElapsed(FormatOp unit) {
    year_ = month_ = day_ = 0;
    // Day number 1 at 12:00 becomes 36 hours, or 2160 minutes if the unit is minutes. Each larger
    // field is emptied as it is passed down, so nothing is counted twice, and the comparisons rely
    // on hours, minutes and seconds following each other in FormatOp.
    hour_ += int64_t{date_.DayNumber()} * 24;
    if (unit >= FormatOp::kMinute2) minute_ += std::exchange(hour_, 0) * 60;
    if (unit >= FormatOp::kSecond2) second_ += std::exchange(minute_, 0) * 60;
  }

  const PzDateTime& date_;
  bool clock12_;
  int year_, month_, day_;
  int64_t hour_, minute_, second_;
};

// Runs the section's operations, handing those that depend on its kind to `write`.
void WriteOperations(const PzFormatter& section, PzFormatted& result, auto write) {
  for (const PzFormatter::Operation& operation : section.operations) {
    if (operation.op == FormatOp::kLiteral) {
      result.text += operation.text;
    } else if (operation.op == FormatOp::kFill) {
      // The fill character does not enter the text; only the character and the offset where it
      // belongs are reported.
      result.fill = operation.text;
      result.fill_position = result.text.size();
    } else {
      write(operation);
    }
  }
}

}  // namespace

PzError PzFormatter::Render(const PzValue& value, PzFormatted& result) const {
  // This clears whatever an earlier use left in the result, and sets the colour even for a value
  // that ends up as its own text.
  result = {.color = color};
  if (kind == FormatKind::kText) {
    WriteOperations(*this, result, [&](const Operation&) { result.text += value.ToText(); });
    return PzError::kOk;
  }
  const double number = value.GetAsDouble() / std::pow(10.0, scale);
  if (!std::isfinite(number)) {
    // A number that is not finite has no digits to deal out, so the literals of the section are
    // left out as well.
    result.text = value.ToText();
  } else if (kind == FormatKind::kDate || kind == FormatKind::kTime ||
             kind == FormatKind::kTime12) {
    PzDateTime date;
    PZ_TRY(date.SetFromDouble(number));
    const DateWriter writer(*this, date);
    WriteOperations(*this, result,
                    [&](const Operation& step) { result.text += writer.Text(step.op); });
  } else if (!operations.empty()) {
    // A section without operations, such as the middle one of "0;;0", must not get here: it shows
    // nothing, yet the constructor alone could already write a minus.
    NumberWriter writer(*this, number, result.text);
    WriteOperations(*this, result, [&](const Operation& step) { writer.Write(step); });
  }
  return PzError::kOk;
}

}  // namespace pz
