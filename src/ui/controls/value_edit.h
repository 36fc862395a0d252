#pragma once

#include "foundation/format/format_group.h"
#include "foundation/values/value.h"
#include "win/subclassed.h"

namespace pz {

// A control that holds a value, which may be null.
class PzControl : public PzRecorded<PzControl, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzControl"};

  virtual PzHwnd GetWindow() const = 0;
  virtual void Draw(HDC, const RECT&) {}

  PzValue* GetValue() const { return value_.Get(); }
  // Keeps a clone.
  virtual void SetValue(const PzValue* value, bool /*refresh*/) { value_ = CloneOf(value); }
  // The class of the value that an entry makes when there is none.
  void SetValueClass(const PzClassRecord& record) { value_class_ = &record; }

 protected:
  // A copy of the value, else a new one; null without a class for that.
  PzRef<PzValue> MakeValue() const;

 private:
  PzRef<PzValue> value_;
  const PzClassRecord* value_class_ = nullptr;
};

// An edit that shows its value through a format code, and reads what is typed back into it after
// each key. Leaving the edit shows the value again, so a text that cannot be read disappears.
class CPzValueEdit : public PzRecorded<CPzValueEdit, PzControl>, public PzSubclassed {
 public:
  static constexpr PzClassInfo kClass{"CPzValueEdit"};

  PzHwnd GetWindow() const override { return handle_; }
  void Draw(HDC dc, const RECT& rect) override;
  void SetValue(const PzValue* value, bool refresh) override;

  // With a code that does not compile, values are shown as their own texts.
  void SetFormat(std::string_view code);
  // Whether the blanks around an entry are dropped.
  void SetTrimming(bool trim) { trim_ = trim; }
  PzError FormatValue(std::string& text) const;
  void Refresh();

  // Reads the text into the value, unless it is the one last shown or read. A text that is again
  // the one first shown for the value that `SetValue` gave brings that value back, with the digits
  // that it does not show. An empty text leaves no value.
  void CommitText();
  // Whether an entry has replaced the value that `SetValue` gave.
  bool IsEdited() const { return edited_; }

 protected:
  // How a value shows without a format code.
  virtual std::string OwnText(const PzValue& value) const { return value.ToText(); }
  void OnAttached() override { Refresh(); }
  // Takes the place of `OnMessage`. This object outlives the call, even if its holder lets go.
  virtual LRESULT OnEditMessage(const PzWindowMessage& message);

 private:
  LRESULT OnMessage(const PzWindowMessage& message) final;

  // The value that `SetValue` gave, and its text once it has been shown.
  struct Original {
    PzRef<PzValue> value;
    std::optional<std::string> text;
  };

  std::optional<PzFormatGroup> format_;
  std::optional<Original> original_;
  std::string known_text_;
  bool trim_ = false;
  bool edited_ = false;
};

}  // namespace pz
