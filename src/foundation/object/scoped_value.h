#pragma once

#include <type_traits>
#include <utility>

namespace pz {

// Gives a variable another value for as long as this lives.
template <class T>
class [[nodiscard]] PzScopedValue {
 public:
  PzScopedValue(T& variable, std::type_identity_t<T> value)
      : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
  PzScopedValue(const PzScopedValue&) = delete;
  ~PzScopedValue() { variable_ = std::move(saved_); }

 private:
  T& variable_;
  T saved_;
};

}  // namespace pz
