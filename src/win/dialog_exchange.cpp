#include "win/dialog_exchange.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "resources/dialogs_ids.h"
#include "win/locale_settings.h"

namespace pz {
namespace {

constexpr int kAllDigits = std::numeric_limits<double>::digits10;

std::string NumberText(double value, int digits) {
  char buffer[32];
  char* end =
      std::to_chars(buffer, std::end(buffer), value, std::chars_format::general, digits).ptr;
  std::replace(buffer, end, '.', ReadUserLocale().decimal_separator);
  return {buffer, end};
}

// One finite number between blanks, with a point or the locale's separator.
std::optional<double> ParseNumber(std::string text) {
  std::ranges::replace(text, ReadUserLocale().decimal_separator, '.');
  text.erase(text.find_last_not_of(" \t") + 1);
  text.erase(0, text.find_first_not_of(" \t"));
  if (text.starts_with('+')) text.erase(0, 1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string RangeMessage(int id, PzDlgRange range, int digits) {
  return FillInString(id, {NumberText(range.minimum, digits), NumberText(range.maximum, digits)});
}

}  // namespace

void PzDlgExchange::ExchangeCheck(int id, bool& checked) {
  const PzHwnd box = dialog_.Item(id);
  if (IsLoading()) box.SetChecked(checked);
  if (IsSaving() && box) checked = box.IsChecked();
}

std::optional<int> PzDlgExchange::ExchangeRadio(std::initializer_list<int> ids, int index) {
  std::optional<int> chosen;
  bool chosen_is_enabled = false;
  for (int i = 0; int id : ids) {
    const PzHwnd button = dialog_.Item(id);
    if (IsSaving() && button.IsChecked() && !chosen_is_enabled) {
      chosen = i;
      chosen_is_enabled = button.IsEnabled();
    }
    ++i;
  }
  if (IsLoading() || chosen) {
    for (int i = 0; int id : ids) dialog_.Item(id).SetChecked(i++ == chosen.value_or(index));
  }
  return chosen;
}

std::optional<int> PzDlgExchange::ExchangeChoice(int id, int index, int items) {
  const PzItemList list(dialog_.Item(id));
  if (IsLoading()) {
    if (items && list.Count() == 0) {
      for (const std::string& item : LoadStringList(items)) list.Add(item);
    }
    list.Select(index);
  }
  if (!IsSaving() || list.Selection() < 0) return std::nullopt;
  return list.Selection();
}

void PzDlgExchange::Text(int id, std::string& text) {
  if (auto entry = Edit(id, text)) text = std::move(*entry);
}

std::optional<double> PzDlgExchange::ExchangeInteger(int id, double value, PzDlgRange range) {
  const auto entry = Edit(id, NumberText(value, kAllDigits));
  if (!entry || !ChecksEntry()) return std::nullopt;
  const std::optional<double> number = ParseNumber(*entry);
  if (!number || *number != std::trunc(*number)) {
    Fail(FillInString(IDS_ENTER_INTEGER));
  } else if (!range.Contains(*number)) {
    Fail(RangeMessage(IDS_ENTER_INTEGER_IN_RANGE, range, kAllDigits));
  }
  return failed_ ? std::nullopt : number;
}

std::optional<double> PzDlgExchange::ExchangeNumber(int id, double value, int digits,
                                                    PzDlgRange range) {
  const std::string shown = NumberText(value, digits);
  const auto entry = Edit(id, shown);
  if (!entry || !ChecksEntry()) return std::nullopt;
  const std::optional<double> number = ParseNumber(*entry);
  if (!number) {
    Fail(FillInString(IDS_ENTER_NUMBER));
  } else if (!range.Contains(*number)) {
    Fail(RangeMessage(IDS_ENTER_NUMBER_IN_RANGE, range, digits));
  }
  return failed_ ? std::nullopt : number;
}

std::optional<std::string> PzDlgExchange::Edit(int id, const std::string& shown) {
  edit_ = dialog_.Item(id);
  edited_ = false;
  if (!edit_ || (!IsLoading() && !(IsSaving() && edit_.IsEnabled()))) return std::nullopt;
  std::string text = edit_.Text();
  if (text == shown) return std::nullopt;
  edited_ = IsSaving();
  if (edited_) return text;
  edit_.SetText(shown);
  return std::nullopt;
}

void PzDlgExchange::Fail(const std::string& message) {
  if (failed_) return;
  failed_ = true;
  // The focus moves first, so that closing the message does not hand it to the button or tab that
  // was pressed.
  if (edit_.IsEnabled()) {
    dialog_.Send(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit_.Handle()), TRUE);
  }
  ShowWarning(dialog_.Handle(), message);
  if (edit_.IsEnabled()) edit_.Focus();
}

}  // namespace pz
