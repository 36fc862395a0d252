#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/object/object.h"

namespace pz {

class PzValue;

enum class FormatKind {
  kGeneral,
  kNumber,
  kCurrency,
  kDate,
  kTime,
  kTime12,
  kPercent,
  kFraction,
  kScientific,
  kText,
  kNone,
};

enum class FormatCondition {
  kAtMost,
  kAtLeast,
  kNotEqual,
  kBelow,
  kEqual,
  kAbove,
  kAlways,
  kNone,
};

enum class FormatOp : uint8_t {
  // The date keywords and the time keywords, each in the order of their resources.
  kLongMonth,
  kShortMonth,
  kMonth2,
  kMonth,
  kLongDay,
  kShortDay,
  kDay2,
  kDay,
  kLongDay2,
  kShortDay2,
  kYear4,
  kYear2,
  kHour2,
  kHour,
  kMinute2,
  kMinute,
  kSecond2,
  kSecond,
  kUpperAmPm,
  kUpperAP,
  kLowerAmPm,
  kLowerAP,

  kGeneral,
  kZeroDigit,      // "0"
  kOptionalDigit,  // "#"
  kSpaceDigit,     // "?"
  kExponent,       // Its text is the letter, with "+" when a plus is shown.
  kFractionBar,
  kLiteral,
  kValueText,
  kFill,
};

// The three runs of digits of a number. In a fraction the last two are numerator and denominator.
enum DigitPart { kIntegerPart, kFractionPart, kExponentPart, kDigitPartCount };

// The placeholders of one digit part.
class PzDigitSet final : public PzCopyable<PzDigitSet, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzDigitSet"};

  bool IsEqual(const PzObject& other) const override { return Compare(other) == 0; }

  int count = 0;
  bool marked = false;  // The digits stand to the left, as decimals do.
  bool grouped = false;

 private:
  int CompareMembers(const PzObject& other) const override {
    return count - static_cast<const PzDigitSet&>(other).count;
  }
};

struct PzRgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;

  bool operator==(const PzRgb&) const = default;
};

// What a format makes of a value.
struct PzFormatted {
  std::string text;
  std::optional<PzRgb> color;
  // A character to repeat at `fill_position` until the text fills its room; empty for none.
  std::string fill;
  size_t fill_position = 0;
};

// One section of a format code, compiled.
class PzFormatter final : public PzCopyable<PzFormatter, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzFormatter"};

  struct Operation {
    FormatOp op;
    DigitPart part = kIntegerPart;
    std::string text;

    bool operator==(const Operation&) const = default;
  };

  void Reset() { *this = PzFormatter(); }
  // Compiles `code` up to its next ";", which stays. On kInvalidArgument `code` starts where
  // compiling stopped.
  PzError Compile(std::string_view& code);

  bool TestCondition(const PzValue& value) const;
  // A number that is not finite gives its own text. kInvalidArgument for a date outside the
  // calendar.
  PzError Render(const PzValue& value, PzFormatted& result) const;

  bool IsEqual(const PzObject& other) const override;

  FormatKind kind = FormatKind::kNone;
  std::optional<FormatOp> elapsed_unit;
  FormatCondition condition = FormatCondition::kNone;
  double threshold = 0;
  std::optional<PzRgb> color;
  int scale = 0;  // The value is divided by ten to this power.
  std::vector<Operation> operations;
  std::array<PzDigitSet, kDigitPartCount> digits;
};

}  // namespace pz
