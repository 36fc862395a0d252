/*
 * Checks how an edit control for typed values keeps its value and its text apart. An entry is read
 * on a key-up or when the focus leaves, which also formats the text again, and an entry that
 * cannot be read leaves the value alone.
 */
#include "ui/controls/value_edit.h"

#include <gtest/gtest.h>

#include "foundation/values/numbers.h"
#include "support/ui/dialog_user.h"

namespace pz::test {
namespace {

class ValueEdit : public testing::Test {
 protected:
  ValueEdit() {
    const PzDouble third(1.0 / 3);
    edit_->SetValue(&third, false);
    edit_->SetValueClass(PzDouble::ClassRecord());
    edit_->SetFormat("0.00");
    edit_->CreateChild("Edit", "", WS_VISIBLE, {0, 0, 90, 20}, host_.child, 1);
  }

  void Type(const char* text) {
    edit_->SetText(text);
    // SetText alone does not count as typing. The key-up makes the control read the text.
    edit_->Send(WM_KEYUP, 'A');
  }
  std::string TextAfterLeaving() {
    edit_->Send(WM_KILLFOCUS);
    return edit_->Text();
  }

  HostWindow host_;
  PzRef<CPzValueEdit> edit_ = MakeRef<CPzValueEdit>();
};

TEST_F(ValueEdit, KeepsItsValueUntilAnEntryCanBeRead) {
  // An arrow key leaves the text as it was, so it must not count as an edit.
  edit_->Send(WM_KEYUP, VK_LEFT);
  Type("junk");
  EXPECT_EQ(TextAfterLeaving(), "0.33");
  EXPECT_EQ(edit_->GetValue()->GetAsDouble(), 1.0 / 3);
  EXPECT_FALSE(edit_->IsEdited());

  Type("12.5");
  // The faulty entry does not undo the 12.5 that was read before it.
  Type("12.5x");
  EXPECT_EQ(edit_->GetValue()->GetAsDouble(), 12.5);
  EXPECT_TRUE(edit_->IsEdited());
  EXPECT_EQ(TextAfterLeaving(), "12.50");
}

TEST_F(ValueEdit, ItsFirstTextTypedAgainBringsBackTheValueItShowed) {
  Type("0.334");
  Type("0.33");
  EXPECT_EQ(edit_->GetValue()->GetAsDouble(), 1.0 / 3);
  EXPECT_FALSE(edit_->IsEdited());
  Type("");
  Type("0.33");
  EXPECT_EQ(edit_->GetValue()->GetAsDouble(), 1.0 / 3);

  const PzDouble half(0.5);
  edit_->SetValue(&half, true);
  // The value is now 0.5, so 0.33 is no longer the text of a third and is read as typed.
  Type("0.33");
  EXPECT_EQ(edit_->GetValue()->GetAsDouble(), 0.33);
  EXPECT_TRUE(edit_->IsEdited());
}

TEST_F(ValueEdit, AnEmptyTextIsNoValueAndTheNextEntryMakesOne) {
  edit_->SetTrimming(true);
  Type("  ");
  Type("junk");
  EXPECT_EQ(edit_->GetValue(), nullptr);
  EXPECT_EQ(TextAfterLeaving(), "");
  // No key-up follows here, so the text is first read when the focus leaves.
  edit_->SetText(" 7 ");
  EXPECT_EQ(TextAfterLeaving(), "7.00");
}

TEST_F(ValueEdit, AFaultyCodeShowsTheValuesOwnText) {
  edit_->SetFormat("0[");
  EXPECT_EQ(edit_->Text(), "0.333333");
}

TEST_F(ValueEdit, WindowAndObjectEndInEitherOrder) {
  const HWND window = edit_->Handle();
  // Replacing the reference destroys the object, which must take its window along. Below, the
  // parent's end destroys the window first, and the object must forget it.
  edit_ = MakeRef<CPzValueEdit>();
  EXPECT_FALSE(IsWindow(window));
  ASSERT_TRUE(edit_->CreateChild("Edit", "", 0, {}, host_.child, 1));
  DestroyWindow(host_.child.Handle());
  EXPECT_FALSE(edit_->GetWindow());
}

}  // namespace
}  // namespace pz::test
