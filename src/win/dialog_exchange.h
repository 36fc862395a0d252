#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

#include "win/hwnd.h"

namespace pz {

// The bounds belong to it.
struct PzDlgRange {
  double minimum;
  double maximum;

  bool Contains(double value) const { return minimum <= value && value <= maximum; }
};

// Moves values between a dialog's fields and its controls, so that one list of calls serves both
// directions. Saving leaves a field as it is when its control is missing, when its edit is disabled
// or still shows the field's own value, and when the entry is refused. Only what the user has typed
// meets a range: a field that a host set beyond it passes untouched, and keeps its value. The first
// refusal shows its message, and the rest of the list then saves nothing.
//
// A field must be aligned, which those of a packed record are only if the record is.
class PzDlgExchange {
 public:
  enum class Direction { kLoad, kSave };

  PzDlgExchange(PzHwnd dialog, Direction direction) : dialog_(dialog), direction_(direction) {}

  bool IsLoading() const { return direction_ == Direction::kLoad; }
  // No longer once an entry was refused.
  bool IsSaving() const { return direction_ == Direction::kSave && !failed_; }
  bool HasFailed() const { return failed_; }

  // A flag of another type than bool becomes -1 or 0 when it changes.
  template <std::integral T>
  void Check(int id, T& flag) {
    bool checked = flag != 0;
    ExchangeCheck(id, checked);
    if (checked != (flag != 0)) flag = static_cast<T>(checked ? -1 : 0);
  }

  template <std::integral T>
  void CheckBit(int id, T& bits, int bit) {
    bool checked = (bits & bit) != 0;
    ExchangeCheck(id, checked);
    bits = static_cast<T>(checked ? bits | bit : bits & ~bit);
  }

  // These two take an integer or an enumeration, and keep one that names no button or item.
  // `ids` stand in the order of their values. A disabled button counts unless an enabled one is
  // set.
  template <class T>
  void CheckRadio(std::initializer_list<int> ids, T& value) {
    if (const auto index = ExchangeRadio(ids, static_cast<int>(value))) value = T(*index);
  }
  // The selection of a list or combo box. An empty one is filled from the string list `items`.
  template <class T>
  void Choice(int id, T& value, int items = 0) {
    if (const auto index = ExchangeChoice(id, static_cast<int>(value), items)) value = T(*index);
  }

  void Text(int id, std::string& text);

  template <std::integral T>
  void Integer(int id, T& value, PzDlgRange range = RangeOf<T>()) {
    if (const auto entry = ExchangeInteger(id, value, range)) value = static_cast<T>(*entry);
  }
  template <std::floating_point T>
  void Number(int id, T& value, PzDlgRange range = RangeOf<T>()) {
    Scaled(id, value, 1, range);
  }
  // Shows a fraction times 100, which is also what `range` is about.
  template <std::floating_point T>
  void Percent(int id, T& fraction, PzDlgRange range = RangeOf<T>()) {
    Scaled(id, fraction, 100, range);
  }

  // For further kinds of field. Loads the edit with `shown`, or answers what the user has made of
  // that text. The edit becomes the one that checks are about.
  std::optional<std::string> Edit(int id, const std::string& shown);
  // Whether checks apply: nothing was refused yet, and the last edit is not disabled.
  bool IsChecking() const { return !failed_ && (!edit_ || edit_.IsEnabled()); }
  // Whether the entry of the last edit is to be checked: it is being saved, and the user has
  // changed its text.
  bool ChecksEntry() const { return IsSaving() && edited_; }
  // Shows the message and leaves the focus on the last edit. Loading goes on all the same.
  void Fail(const std::string& message);

 private:
  template <class T>
  static constexpr PzDlgRange RangeOf() {
    return {std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()};
  }
  template <class T>
  void Scaled(int id, T& value, double scale, PzDlgRange range) {
    const int digits = std::numeric_limits<T>::digits10;
    if (const auto entry = ExchangeNumber(id, value * scale, digits, range)) {
      value = static_cast<T>(*entry / scale);
    }
  }

  void ExchangeCheck(int id, bool& checked);
  std::optional<int> ExchangeRadio(std::initializer_list<int> ids, int index);
  std::optional<int> ExchangeChoice(int id, int index, int items);
  std::optional<double> ExchangeInteger(int id, double value, PzDlgRange range);
  std::optional<double> ExchangeNumber(int id, double value, int digits, PzDlgRange range);

  PzHwnd dialog_;
  Direction direction_;
  PzHwnd edit_;
  bool edited_ = false;
  bool failed_ = false;
};

}  // namespace pz
