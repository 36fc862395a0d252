/*
 * Opens small modal dialogs whose callback ties local variables to controls, and lets a script
 * play the user. The same callback runs when the dialog loads and when OK saves, so the order of
 * its calls is also the order in which entries are checked. Scripts read texts and messages while
 * the dialog is open; the variables are compared mostly after it has closed. A message has to be
 * dismissed before the script can go on with the controls.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "resources/dialogs_ids.h"
#include "support/ui/dialog_user.h"
#include "support/ui/sample_dialog.h"
#include "ui/framework/field_exchange.h"

namespace pz::test {
namespace {

using enum ControlKind;
enum { kFirst = 100, kSecond, kThird, kFourth, kFifth };

// RunModal holds the call until the dialog ends, so a script must finish by closing it: with an
// accepted OK, Cancel or Escape.
void Work(SampleDialog& dialog, std::function<void(DialogUser&)> script) {
  DialogUser::Run([&] { dialog.RunModal(); }, script);
}

// Enters the text, presses OK and answers the message.
std::string Refusal(DialogUser& user, int id, const std::string& text) {
  user.Type(id, text);
  user.Click(IDOK);
  // The lookup finds no such control while a message is in front, so a null handle is the sign
  // that OK was refused.
  EXPECT_EQ(user.Item(id).Handle(), nullptr) << text << " raised no message";
  const std::string message = user.DismissMessage();
  EXPECT_EQ(user.FocusedId(), id) << text;
  return message;
}

// Each start value is one its control cannot represent: a fraction of a point, a time of day in a
// date, an index beyond the items. OK without typing must not write back the rounded or empty
// state that is shown.
TEST(DialogExchange, UntouchedControlsKeepWhatTheyCannotShow) {
  float length = 0.4f, fraction = 0.1f;
  double date = 35000.75;
  int16_t flag = 7, choice = 9, radio = 5;
  SampleDialog dialog({{kEdit, kFirst},
                       {kEdit, kSecond},
                       {kEdit, kThird},
                       {kCheck, kFourth},
                       {kChoice, kFifth},
                       {kRadio, kFifth + 1}},
                      [&](PzDlgExchange& form) {
                        PzDlgExchangeLength(form, kFirst, length, kWholePoints, {0, 72});
                        form.Percent(kSecond, fraction, {0, 10});
                        PzDlgExchangeDate(form, kThird, date);
                        form.Check(kFourth, flag);
                        form.Choice(kFifth, choice, IDS_PEN_JOINS);
                        form.CheckRadio({kFifth + 1}, radio);
                      });
  Work(dialog, [](DialogUser& user) {
    // 0.4 points round to 0 here; reading the text back would turn the length into 0.
    EXPECT_EQ(user.Text(kFirst), "0磅");
    EXPECT_EQ(user.Text(kSecond), "10");
    // With three items, the stored 9 selects none of them, yet it has to survive OK.
    EXPECT_EQ(PzItemList(user.Item(kFifth)).Count(), 3);
    user.Click(IDOK);
  });
  EXPECT_EQ(std::tuple(length, fraction, date), std::tuple(0.4f, 0.1f, 35000.75));
  EXPECT_EQ(std::tuple(flag, choice, radio), std::tuple(7, 9, 5));
}

// All five stored values break their rules, for example 9000 against 1 to 4000, or 25 against a
// minimum of 50. They pass as long as nobody edits them.
TEST(DialogExchange, OnlyWhatTheUserTypesMeetsTheRange) {
  int16_t count = 9000;
  double percent = 0.123456789;
  float length = 100.25f, distance = 0.25f;
  std::string code = "0[";
  SampleDialog dialog(
      {{kEdit, kFirst}, {kEdit, kSecond}, {kEdit, kThird}, {kEdit, kFourth}, {kEdit, kFifth}},
      [&](PzDlgExchange& form) {
        form.Integer(kFirst, count, {1, 4000});
        form.Percent(kSecond, percent, {0, 10});
        PzDlgExchangeLength(form, kThird, length, kWholePoints, {0, 72});
        form.Percent(kFourth, distance);
        PzDlgValidateMinimum(form, distance * 100, 50);
        form.Text(kFifth, code);
        PzDlgValidateFormatCode(form, code);
      });
  Work(dialog, [](DialogUser& user) {
    user.Click(IDOK);
    EXPECT_EQ(user.DismissMessage(), "");
  });
  EXPECT_EQ(std::tuple(count, percent, length, distance, code),
            std::tuple(9000, 0.123456789, 100.25f, 0.25f, "0["));
  Work(dialog, [](DialogUser& user) {
    // 9001 is refused, but typing the stored 9000 again counts as no change. OK then gets past the
    // first two fields, both out of range, and stops at the third.
    EXPECT_EQ(Refusal(user, kFirst, "9001"), "请输入一个从 1 到 4000 的整数。");
    user.Type(kFirst, "9000");
    EXPECT_EQ(Refusal(user, kThird, "101"), "有效的范围是从 0磅 到 72磅");
    user.Click(IDCANCEL);
  });
}

// Saving runs in callback order and stops at the first refusal: fields before it are already
// stored, those after it keep their old values.
TEST(DialogExchange, RefusesABadNumberAndSavesNothingAfterIt) {
  int16_t count = 5;
  float number = 1;
  bool flag = false;
  SampleDialog dialog({{kEdit, kFirst}, {kEdit, kSecond}, {kCheck, kThird}},
                      [&](PzDlgExchange& form) {
                        form.Integer(kFirst, count, {1, 4000});
                        form.Number(kSecond, number, {-0.5, 2});
                        form.Check(kThird, flag);
                      });
  Work(dialog, [&](DialogUser& user) {
    user.Click(kThird);
    for (const char* text : {"", "x", "1.5", "12 3"}) {
      EXPECT_EQ(Refusal(user, kFirst, text), "请输入一个整数。");
    }
    // These are whole numbers, so the range message applies. 65537 cut to 16 bits would be 1 and
    // pass, which is why the range has to be checked before narrowing.
    for (const char* text : {"0", "65537", "99999999999999999999"}) {
      EXPECT_EQ(Refusal(user, kFirst, text), "请输入一个从 1 到 4000 的整数。");
    }
    EXPECT_EQ(count, 5);
    // Blanks around the number and a plus sign are accepted, and 4000 itself is within the range.
    user.Type(kFirst, " +4000 ");
    EXPECT_EQ(Refusal(user, kSecond, "nan"), "请输入一个数字。");
    EXPECT_EQ(Refusal(user, kSecond, "2.01"), "请输入一个从 -0.5 到 2 的数字。");
    // The count before the refused number is stored; the box ticked at the start comes after it
    // and is not.
    EXPECT_EQ(std::tuple(count, number, flag), std::tuple(4000, 1, false));
    user.Type(kSecond, "-5e-1");
    user.Click(IDOK);
  });
  EXPECT_EQ(std::tuple(number, flag), std::tuple(-0.5f, true));
}

TEST(DialogExchange, LengthsFollowTheirUnitsAndTheirRange) {
  constexpr PzLengthFormat kInches{LengthUnit::kInches, 2, LengthUnit::kInches};
  float margin = 1;
  SampleDialog dialog({{kEdit, kFirst}}, [&](PzDlgExchange& form) {
    PzDlgExchangeLength(form, kFirst, margin, kInches, {0, 10});
  });
  // The order of the cases matters, since margin carries over. 5.08 cm divided by 2.54 gives 2
  // inches; the unknown unit in the next case leaves that 2 alone; a bare 10 counts as inches and
  // equals the upper bound.
  const struct {
    const char* text;
    float margin;
  } kCases[] = {{"5.08 厘米", 2}, {"3 furlongs", 2}, {"10", 10}};
  for (const auto& entry : kCases) {
    Work(dialog, [&](DialogUser& user) {
      EXPECT_EQ(Refusal(user, kFirst, "10.01"), "有效的范围是从 0.00英寸 到 10.00英寸");
      user.Type(kFirst, entry.text);
      user.Click(IDOK);
    });
    EXPECT_EQ(margin, entry.margin) << entry.text;
  }
}

// Half of pi is 1.570796..., shown as 1.5708, which is slightly above the bound. Typing the bound
// as the message shows it must be accepted and must store the exact bound, while 1.5709 is
// refused.
TEST(DialogExchange, AnAngleMayBeTheBoundAsItIsShown) {
  constexpr PzAngleFormat kRadians{AngleUnit::kRadians, kUsualDecimals, AngleUnit::kRadians};
  constexpr float kRightAngle = std::numbers::pi / 2;
  float angle = 0;
  SampleDialog dialog({{kEdit, kFirst}}, [&](PzDlgExchange& form) {
    PzDlgExchangeAngle(form, kFirst, angle, kRadians, {0, kRightAngle});
  });
  Work(dialog, [](DialogUser& user) {
    EXPECT_EQ(Refusal(user, kFirst, "1.5709"), "有效的范围是从 0.0000弧度 到 1.5708弧度");
    user.Type(kFirst, "1.5708");
    user.Click(IDOK);
  });
  EXPECT_EQ(angle, kRightAngle);
}

TEST(DialogExchange, ChecksBoundsAndFormatCodes) {
  double minimum = 3, maximum = 3;
  std::string code = "0.00";
  SampleDialog dialog({{kEdit, kFirst}, {kEdit, kSecond}, {kEdit, kThird}},
                      [&](PzDlgExchange& form) {
                        form.Number(kFirst, minimum);
                        PzDlgValidateMinimum(form, minimum, 0);
                        form.Number(kSecond, maximum);
                        PzDlgValidateMinMax(form, minimum, maximum);
                        form.Text(kThird, code);
                        PzDlgValidateFormatCode(form, code);
                      });
  Work(dialog, [](DialogUser& user) {
    // Minimum and maximum both start at 3, so this check already fails while the dialog loads, and
    // its message comes before anything is typed.
    EXPECT_EQ(user.DismissMessage(), "最大值必须大于最小值！");
    EXPECT_EQ(user.Text(kThird), "0.00") << "loading goes on after a message";
    EXPECT_EQ(Refusal(user, kFirst, "-1"), "数据至少为 0");
    user.Type(kFirst, "2");
    // The validator is given no control id; the focus goes to the field exchanged just before it.
    // Equal values are refused too.
    EXPECT_EQ(Refusal(user, kSecond, "2"), "最大值必须大于最小值！");
    user.Type(kSecond, "4");
    // The message quotes the code as typed, so a %s in it must not be taken for a format
    // directive.
    EXPECT_TRUE(Refusal(user, kThird, "0[%s").starts_with("无效的格式代码 '0[%s' ("));
    user.Click(IDCANCEL);
  });
}

TEST(DialogExchange, DisabledControlsTrapNobody) {
  int gap = -50, radio = 0;
  float base = 100;
  SampleDialog dialog({{kEdit, kFirst}, {kEdit, kSecond}, {kRadio, kThird}, {kRadio, kFourth}},
                      [&](PzDlgExchange& form) {
                        form.Integer(kFirst, gap, {0, 100});
                        PzDlgExchangeLength(form, kSecond, base, kWholePoints, {0, 72});
                        form.CheckRadio({kThird, kFourth}, radio);
                      });
  Work(dialog, [&](DialogUser& user) {
    user.Type(kFirst, "junk");
    // Disabled after the typing, so the junk is still in the edit when OK skips it. Disabling the
    // first radio button must not take the whole group out: the second one still gives index 1.
    for (int id : {kFirst, kSecond, kThird}) user.Item(id).Enable(false);
    user.Item(kFourth).SetChecked(true);
    user.Click(IDOK);
  });
  EXPECT_EQ(std::tuple(gap, base, radio), std::tuple(-50, 100, 1));
}

TEST(DialogExchange, FillingAnEditIsNoChangeByTheUser) {
  std::string name = "a.bmp";
  int changes = 0;
  SampleDialog dialog({{kEdit, kFirst}}, [&](PzDlgExchange& form) { form.Text(kFirst, name); });
  dialog.OnNotify({kFirst}, EN_CHANGE, [&] { ++changes; });
  Work(dialog, [&](DialogUser& user) {
    // Loading the text sets the edit too, but must not reach the change handler; one Type counts
    // as one change.
    EXPECT_EQ(changes, 0);
    user.Type(kFirst, "b.bmp");
    EXPECT_EQ(changes, 1);
    user.Press(VK_ESCAPE);
  });
  EXPECT_EQ(name, "a.bmp");
}

}  // namespace
}  // namespace pz::test
