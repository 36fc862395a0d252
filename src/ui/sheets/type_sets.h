#pragma once

#include <cstdint>
#include <initializer_list>

#include "model/chart_type.h"

namespace pz {

// The chart types, or the series types, for which a tab or a control is offered.
template <class Type>
class TypeSet {
 public:
  constexpr TypeSet(std::initializer_list<Type> types) {
    for (const Type type : types) bits_ |= uint64_t{1} << static_cast<int>(type);
  }
  // Both ends included.
  static constexpr TypeSet Run(Type first, Type last) {
    return TypeSet(TypeSet{last}.bits_ * 2 - TypeSet{first}.bits_);
  }

  constexpr TypeSet operator|(TypeSet other) const { return TypeSet(bits_ | other.bits_); }
  // False for a number that is no type.
  constexpr bool Has(Type type) const {
    const auto bit = static_cast<unsigned>(type);
    return bit < kCapacity && (bits_ >> bit & 1) != 0;
  }

 private:
  static constexpr unsigned kCapacity = 64;
  explicit constexpr TypeSet(uint64_t bits) : bits_(bits) {}

  uint64_t bits_ = 0;
};

using ChartTypes = TypeSet<ChartType>;
using SeriesTypes = TypeSet<SeriesType>;

}  // namespace pz
