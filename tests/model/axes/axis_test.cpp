/*
 * Checks an axis from its defaults through painter changes, gathered data, copying and storage.
 * Most tests build an attached axis, give it a painter whose interval is made from the axis
 * settings, then read back the range, label levels or name. Changes made to the settings struct
 * take effect when a painter is next installed, so the order of those two steps matters. The
 * storage tests save one fully customised axis, patch its bytes and load them into a bare axis.
 */
#include "model/axes/axis.h"

#include <gtest/gtest.h>

#include "model/axes/category_axis.h"
#include "model/axes/date_axis.h"
#include "model/axes/value_axis.h"
#include "support/foundation/archiving.h"
#include "support/foundation/printers.h"
#include "support/local_text.h"
#include "support/model/table_source.h"

namespace pz::test {
namespace {

// Keeps the codes in the order they arrive, so a test can compare both which changes were sent and
// their sequence. It hears only what happens after it is attached.
struct Listener : PzObserverLinks {
  void OnNotify(const PzNotification& notification) override {
    changes.push_back(static_cast<AxisChange>(notification.code));
  }
  std::vector<AxisChange> changes;
};

// The axis has its id before the defaults are set, and the default title differs by id. It has no
// painter yet.
PzRef<PzAxis> NewAxis(AxisId id = AxisId::kY) {
  auto axis = MakeRef<PzAxis>();
  axis->Attach(id, {});
  axis->SetToDefaults();
  return axis;
}

// The interval is created from the axis as it stands, so a scale type or manual scale must be in
// the settings before this call.
void InstallValuePainter(PzAxis& axis) {
  axis.SetPainter(MakeAxisPainter<PzValueAxis>(PzCreateScaleInterval(axis)));
}

// A missing format code and an empty one both read as "", so callers cannot tell them apart.
std::string FormatOf(const PzAxisScaleBlock& block) {
  return block.GetFormatCode() ? block.GetFormatCode()->Text() : "";
}

// Every stored setting differs from its default.
PzRef<PzAxis> CustomAxis() {
  const TableSource source;
  auto axis = NewAxis();
  // The counts are easy to find in the saved bytes: 0x111 is stored low byte first as "1101" and
  // 0x222 as "2202". The storage tests patch these patterns, so changing a value here breaks their
  // searches.
  axis->Settings() = {
      .hidden = {7},
      .value_scale_type = ValueScaleType::kLogarithmic,
      .percent_basis = PercentBasis::kSumOfSeries,
      .manual_scale = true,
      .scale = {2, 512, 0x111, 0x222, 0x333, 0x444, 8, {DateUnit::kYear, 2}, {DateUnit::kWeek, 3}},
      .weekdays_only = {1},
      .categories_on_ticks = {0x5a5a},
      .manual_intersection = true,
      .intersection_value = 1.5,
      .minor_grid_pen = PzPen(PenStyle::kDash, kBlack, 40),
      .tick_style = TickStyle::kInside,
      .tick_length = 50,
      .manual_label_layout = true,
      .angle_unit = AngleUnit::kGrads,
      .start_angle = 45,
      .polar_axis_angle = 10};
  axis->Title().SetText("Sales");
  EXPECT_EQ(axis->GetLabelLevel(&source, 0)->SetFormatCode("0.00"), PzError::kOk);
  axis->FindLabelLevel(0)->SetUpright({1});
  return axis;
}

TEST(Axis, IsNamedByItsIdAndItsPainter) {
  const auto axis = NewAxis(AxisId::kY2);
  EXPECT_EQ(axis->Title().GetText(), Local("第二Y轴标题"));
  std::string name;
  EXPECT_EQ(axis->GetTypeName(name), PzError::kOk);
  EXPECT_EQ(name, Local("第二 Y 轴"));
  InstallValuePainter(*axis);
  EXPECT_EQ(axis->GetTypeName(name), PzError::kOk);
  EXPECT_EQ(name, Local(" (第二 Y) 数据轴"));
  // An axis that was never attached has no id to be named by, so the call reports an error.
  EXPECT_EQ(PzAxis().GetTypeName(name), PzError::kInvalidArgument);
}

TEST(Axis, MakesLabelLevelsOnDemandInTheFontOfTheFirst) {
  const TableSource source;
  const auto axis = NewAxis();
  Listener listener;
  listener.Attach(*axis);
  EXPECT_EQ(axis->GetLabelLevel(nullptr, 0), nullptr);
  EXPECT_EQ(axis->GetLabelLevel(&source, -1), nullptr);
  // Without a painter level 0 can be had but level 1 cannot; under the date painter below, level 2
  // is available too.
  EXPECT_EQ(axis->GetLabelLevel(&source, 1), nullptr);
  axis->GetLabelLevel(&source, 0)->SetFont(PzFont("Arial", 7));
  // The three refused lookups, the creation of level 0 and its new font together send a single
  // change.
  EXPECT_EQ(listener.changes, std::vector{AxisChange::kLayout});

  axis->SetPainter(MakeRef<PzDateAxis>());
  EXPECT_TRUE(axis->GetLabelLevel(&source, 2)->GetFont().IsEqual(PzFont("Arial", 7)));
}

TEST(Axis, KeepsAManualScaleOnlyUnderAPainterOfTheSameKind) {
  const auto axis = NewAxis();
  InstallValuePainter(*axis);
  axis->Settings().manual_scale = true;
  axis->Settings().scale = {.minimum = 5, .maximum = 8, .major_divisions = 3};
  // The second painter makes the interval pick up the manual scale just written. Being of the same
  // kind as the first, it leaves that scale in force, so the value 100 does not widen 5..8.
  InstallValuePainter(*axis);
  axis->IncludeValue(100);
  EXPECT_EQ(axis->GetRange(), (PzValueRange{5, 8}));
  EXPECT_EQ(axis->GetMajorCount(), 3);

  Listener listener;
  listener.Attach(*axis);
  // A painter of another kind drops the manual scale and resets the tick style, and reports the
  // scale before the appearance.
  axis->SetPainter(MakeAxisPainter<PzCategoryAxis>(MakeRef<PzScaleInterval>()));
  EXPECT_FALSE(axis->Settings().manual_scale);
  EXPECT_EQ(axis->Settings().tick_style, TickStyle::kOutside);
  EXPECT_EQ(listener.changes, (std::vector{AxisChange::kScale, AxisChange::kAppearance}));
}

TEST(Axis, WithoutDataFollowsTheScaleOfTheOther) {
  const auto first = NewAxis(), second = NewAxis(AxisId::kY2);
  first->Settings().value_scale_type = ValueScaleType::kLogarithmic;
  for (PzAxis* axis : {first.Get(), second.Get()}) {
    InstallValuePainter(*axis);
    axis->ResetAutoScale();
  }
  first->IncludeValue(1000);
  // An axis that has gathered data refuses to take over another scale; the empty one accepts and
  // becomes logarithmic with it.
  EXPECT_FALSE(first->ShareScaleWith(*second));
  EXPECT_TRUE(second->ShareScaleWith(*first));
  EXPECT_EQ(second->GetScaleKind(), ScaleKind::kLogarithmic);
  first->IncludeValue(1);
  // Sharing takes the range as it was at that moment: the 1 that the first axis gathers later does
  // not reach the second.
  EXPECT_EQ(second->GetRange(), (PzValueRange{1000, 1000}));
}

TEST(AxisScaleBlock, RemembersAFormatForEachKindOfScale) {
  PzAxisScaleBlock block;
  ASSERT_EQ(block.SetFormatCode("0.00"), PzError::kOk);
  using enum ScaleKind;
  // The code set before any change of kind serves both linear and logarithmic scales, while date
  // and percent keep their own. Going through date and percent must not lose it.
  for (const auto& [kind, code] :
       {std::pair{kLinear, "0.00"}, {kDate, ""}, {kPercent, "0.0%"}, {kLogarithmic, "0.00"}}) {
    block.SetKind(kind);
    EXPECT_EQ(FormatOf(block), code);
  }
}

TEST(Axis, SurvivesAFileAndACopy) {
  const auto axis = CustomAxis();
  const auto copy = NewAxis();
  // The target already has a painter when it is copied into, so the copy has to replace the state
  // of an axis in use.
  InstallValuePainter(*copy);
  ASSERT_EQ(copy->CopyFrom(*axis), PzError::kOk);
  for (const auto& twin : {RoundTrip(*axis), copy}) {
    EXPECT_EQ(Save(*twin), Save(*axis));
    EXPECT_EQ(twin->Settings().hidden.word, 7);
    EXPECT_EQ(twin->Settings().scale.minor_dates, (PzDateStep{DateUnit::kWeek, 3}));
    InstallValuePainter(*twin);
    EXPECT_TRUE(twin->Settings().manual_scale);
    EXPECT_DOUBLE_EQ(twin->GetRange().maximum, 512);

    ASSERT_EQ(twin->FindLabelLevel(0)->SetFormatCode("0"), PzError::kOk);
    // The text is changed in place inside its source, so a twin sharing that source with the
    // original would rename both.
    twin->Title().GetTextSource()->AssignText("Costs");
    EXPECT_EQ(FormatOf(*axis->FindLabelLevel(0)), "0.00");
    EXPECT_EQ(axis->Title().GetText(), "Sales");
  }
}

TEST(Axis, HoldsStoredCountsToTheirRanges) {
  const auto axis = MakeRef<PzAxis>();
  // The four counts become 0, 0x7fff, 0 and 0xffff, and the logarithm base 8 becomes 1. Zero is
  // raised to 1, 32767 is cut to 4000, 0xffff counts as -1 and so also ends at 1, and the base is
  // raised to 2.
  const auto bytes =
      Patched(Patched(Save(*CustomAxis()), "1101 2202 3303 4404", "0000 ff7f 0000 ffff"),
              "0700 0000 0800 0100", "0700 0000 0100 0100");
  ASSERT_EQ(Load(bytes, *axis), PzError::kOk);
  const PzAxisSettings::Scale& scale = axis->Settings().scale;
  EXPECT_EQ((std::vector{scale.major_divisions, scale.minor_divisions, scale.label_spacing,
                         scale.tick_spacing, scale.log_base}),
            (std::vector{1, 4000, 1, 1, 2}));
}

TEST(Axis, KeepsAStoredTickStyleButHoldsTheAngleUnitToTheUnitsThereAre) {
  // The value scale type, the percent basis, the tick style and the angle unit, in that order.
  const Bytes custom = Save(*CustomAxis());
  // Grads are stored as 2, so the 3 lies past the last unit and falls back to it, while ffff is -1
  // and rises to degrees, the first.
  for (const auto& [stored, angle_unit] :
       {std::pair{"0400 0300", AngleUnit::kGrads}, {"0400 ffff", AngleUnit::kDegrees}}) {
    const auto axis = MakeRef<PzAxis>();
    const Bytes bytes = Patched(custom, "0100 0500 0200 0200", std::string("0100 0500 ") + stored);
    ASSERT_EQ(Load(bytes, *axis), PzError::kOk);
    EXPECT_EQ(axis->Settings().tick_style, TickStyle{4});
    EXPECT_EQ(axis->Settings().angle_unit, angle_unit) << stored;
  }
}

TEST(Axis, ReadsOlderSchemas) {
  const auto current = Save(*CustomAxis());
  // Rewrites the schema number behind the class name and cuts out the 5a5a word, which the older
  // schemas do not hold.
  const auto as_schema = [&](std::string_view schema) {
    const std::string name = "'PzAxis' 00 ";
    return Patched(Patched(current, name + "0300", name + std::string(schema)), "5a5a", "");
  };
  // The first schema also has eight more bytes ahead of the counts and one zero word fewer further
  // on. If the reader failed to skip the eight bytes, the tick spacing checked below would come
  // from the wrong place.
  auto first = Patched(as_schema("0100"), "1101 2202", "0000000000000000 1101 2202");
  first = Patched(first, "0500 0200 0000 0000", "0500 0200 0000");
  for (const auto& bytes : {as_schema("0200"), first}) {
    const auto axis = MakeRef<PzAxis>();
    ASSERT_EQ(Load(bytes, *axis), PzError::kOk);
    EXPECT_FALSE(axis->Settings().categories_on_ticks);
    EXPECT_EQ(axis->Settings().scale.tick_spacing, 0x444);
    EXPECT_EQ(axis->Settings().angle_unit, AngleUnit::kGrads);
  }
}

}  // namespace
}  // namespace pz::test
