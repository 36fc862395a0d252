#pragma once

#include <string>

namespace pz {

// The magnitude of a finite number in decimal: 0.digits times ten to the power `point`. There are
// no trailing zeros, so zero has no digits at all. Rounding takes halves away from zero.
class PzDecimalDigits {
 public:
  explicit PzDecimalDigits(double value);

  PzDecimalDigits& RoundToSignificant(int count);
  PzDecimalDigits& RoundToDecimals(int decimals) { return RoundToSignificant(point_ + decimals); }
  // Moves the point to stand after `count` digits, and answers the exponent that makes up for it.
  int PlacePoint(int count);

  // What stands before and after the point; either may be empty.
  std::string Integer() const;
  std::string Fraction() const;

 private:
  void TrimZeros();

  std::string digits_;
  int point_ = 0;
};

}  // namespace pz
