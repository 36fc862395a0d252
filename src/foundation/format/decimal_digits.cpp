/*
 * Prints a magnitude once, to 17 significant digits, and then rounds, shifts and splits it as
 * text. Rounding ends in TrimZeros, which keeps the digits free of trailing zeros and gives zero a
 * single form.
 */
#include "foundation/format/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace pz {

PzDecimalDigits::PzDecimalDigits(double value) {
  constexpr int kDecimals = std::numeric_limits<double>::max_digits10 - 1;
  char text[32] = {};  // "d.dddde+dd"
  std::to_chars(text, std::end(text) - 1, std::fabs(value), std::chars_format::scientific,
                kDecimals);
  digits_ = text[0] + std::string(text + 2, kDecimals);
  // For 1234.5 the text ends in "e+03", so the point becomes 4 and the trimmed digits 12345.
  point_ = std::atoi(text + 2 + kDecimals + 1) + 1;
  TrimZeros();
}

void PzDecimalDigits::TrimZeros() {
  digits_.erase(digits_.find_last_not_of('0') + 1);
  if (digits_.empty()) point_ = 0;
}

PzDecimalDigits& PzDecimalDigits::RoundToSignificant(int count) {
  if (count >= std::ssize(digits_)) return *this;
  const bool round_up = count >= 0 && digits_[count] >= '5';
  digits_.resize(std::max(count, 0));
  if (round_up) {
    // Trailing nines carry: 9.96 to two digits leaves "99", which empties, becomes "0" with the
    // point one further, and then "1", that is 10.
    digits_.erase(digits_.find_last_not_of('9') + 1);
    if (digits_.empty()) {
      digits_ = "0";
      ++point_;
    }
    ++digits_.back();
  }
  TrimZeros();
  return *this;
}

int PzDecimalDigits::PlacePoint(int count) {
  if (!digits_.empty()) return std::exchange(point_, count) - count;
  // Zero needs no exponent, and its integer is at most a single "0".
  point_ = std::min(count, 1);
  return 0;
}

std::string PzDecimalDigits::Integer() const {
  std::string integer = digits_;
  integer.resize(std::max(point_, 0), '0');
  return integer;
}

std::string PzDecimalDigits::Fraction() const {
  if (point_ < 0) return std::string(-point_, '0') + digits_;
  return digits_.substr(std::min<size_t>(point_, digits_.size()));
}

}  // namespace pz
