/*
 * Walks the table from AllProperties and puts every entry through the same trials: reading back,
 * bad handles, handlers that interfere, drawing, copying, saving and loading. An entry supplies a
 * setter, the expected reading and whether files hold it, so the tests need no knowledge of single
 * properties. ChangeEverything fills a chart for the file and copy tests, which compare readings,
 * saved bytes or pixels.
 */
#include "support/api/property_table.h"
#include "support/hosted_chart.h"

namespace pz::test {
namespace {

void ChangeEverything(PzChHandle chart, bool only_what_files_hold = false) {
  PzChLayout(chart);  // An axis that is made manual keeps the range that this chooses.
  for (const Property& property : AllProperties()) {
    if (only_what_files_hold && !property.in_files) continue;
    EXPECT_EQ(property.set(chart), PZCH_OK) << property.name;
  }
  const PzLightRec light{0, -1, 0, 0.5};
  EXPECT_EQ(PzChAddLight(chart, &light), PZCH_OK);
  EXPECT_EQ(PzChSetPointLabelFormatStrings(chart, 1, 0, "0.00", "0.0%"), PZCH_OK);
}

TEST(Properties, ReadBackAsSetAndKeepApart) {
  HostedChart chart;
  for (const Property& property : AllProperties()) {
    // A setter that did nothing would pass the last check if the chart already held the expected
    // value.
    EXPECT_NE(Read(property, chart), property.expected) << property.name;
    EXPECT_EQ(property.set(chart), PZCH_OK) << property.name;
    EXPECT_EQ(Read(property, chart), property.expected) << property.name;
  }
  // The second pass runs after all the setters, so it catches one that overwrites a property set
  // earlier.
  for (const Property& property : AllProperties()) {
    EXPECT_EQ(Read(property, chart), property.expected) << property.name;
  }
}

TEST(Properties, RefuseABadHandleAndNullOutputs) {
  HostedChart chart;
  for (const Property& property : AllProperties()) {
    EXPECT_EQ(property.set(chart + 1), PZCH_E_BAD_HANDLE) << property.name;
    EXPECT_EQ(Read(property, 0), "error 2001") << property.name;
    EXPECT_EQ(property.get_into_nulls(chart), PZCH_E_INVALID_ARGUMENT) << property.name;
  }
}

TEST(Properties, SurviveAHandlerThatDeletesOrReloadsTheChart) {
  const std::string file = SavedBytes(HostedChart());
  for (const Property& property : AllProperties()) {
    HostedChart chart;
    bool reloading = false;
    chart.on_event = [&](int, std::span<int16_t>) {
      // Loading and layout may raise events of their own. The flag makes those nested calls return
      // at once, so the handler cannot recurse without end.
      if (std::exchange(reloading, true)) return;
      LoadBytes(chart, file);
      PzChLayout(chart);
      reloading = false;
    };
    // The handle was good when the call began, so what the handler does must not turn the result
    // into a bad handle.
    EXPECT_NE(property.set(chart), PZCH_E_BAD_HANDLE) << property.name;
    chart.on_event = [&](int, std::span<int16_t>) { PzChDelete(chart); };
    EXPECT_NE(property.set(chart), PZCH_E_BAD_HANDLE) << property.name;
  }
}

TEST(Properties, ShowInThePictureWithoutAnotherLayoutBeingAskedFor) {
  for (const int16_t type : {PZCH_TYPE_BAR_2D, PZCH_TYPE_LINE_3D}) {
    HostedChart chart, fresh;
    PzChSetChartType(chart, type);
    const auto own_picture = [](PzChHandle of) {
      const HostBitmap bitmap(HostedChart::kWidth, HostedChart::kHeight);
      const PzIRectRec rect{{0, 0}, {HostedChart::kWidth, HostedChart::kHeight}};
      PzChDraw(of, bitmap.Dc(), PZCH_DEVICE_OTHER, &rect, PZCH_FALSE, PZCH_FALSE);
      return bitmap.Pixels();
    };
    for (const Property& property : AllProperties()) {
      // Settings pile up on the one chart, so each comparison also covers those made in earlier
      // passes.
      property.set(chart);
      const std::vector<uint32_t> shown = own_picture(chart);
      PzChHandle copy = fresh;
      PzChCopy(chart, &copy, PZCH_FALSE);
      EXPECT_TRUE(own_picture(copy) == shown) << property.name << " in type " << type;
    }
  }
}

TEST(Properties, ComeBackFromAFileAndACopy) {
  HostedChart chart, loaded, copied;
  ChangeEverything(chart);
  ASSERT_EQ(LoadBytes(loaded, SavedBytes(chart)), PZCH_OK);
  PzChHandle destination = copied;
  ASSERT_EQ(PzChCopy(chart, &destination, PZCH_FALSE), PZCH_OK);
  // Resetting the source shows that the copy holds values of its own.
  PzChSetToDefaults(chart);
  for (const Property& property : AllProperties()) {
    EXPECT_EQ(Read(property, copied), property.expected) << property.name;
    // The comparison works both ways: a property that files do not hold must not come back as
    // expected.
    EXPECT_EQ(Read(property, loaded) == property.expected, property.in_files)
        << property.name << ": " << Read(property, loaded);
  }
}

TEST(Properties, DrawAlikeAfterALoadAndACopyInEveryChartType) {
  for (int16_t type = PZCH_TYPE_BAR_3D; type <= PZCH_TYPE_XYZ; ++type) {
    HostedChart chart, loaded, copied;
    PzChSetChartType(chart, type);
    // A property outside the file could make the loaded chart draw differently, so those are left
    // out.
    ChangeEverything(chart, /*only_what_files_hold=*/true);
    const std::vector<uint32_t> picture = PictureOf(chart);
    ASSERT_EQ(LoadBytes(loaded, SavedBytes(chart)), PZCH_OK);
    EXPECT_TRUE(PictureOf(loaded) == picture) << "loaded type " << type;
    PzChHandle copy = copied;
    ASSERT_EQ(PzChCopy(chart, &copy, PZCH_FALSE), PZCH_OK);
    EXPECT_TRUE(PictureOf(copy) == picture) << "copied type " << type;
  }
}

TEST(Properties, OutlastALoadThatIsCutAnywhere) {
  HostedChart chart, other;
  ChangeEverything(chart);
  PzChSetChartType(other, PZCH_TYPE_BAR_3D);
  ChangeEverything(other);
  const std::vector<uint32_t> picture = PictureOf(chart);
  const std::string before = SavedBytes(chart);
  const std::string file = SavedBytes(other);
  // Lengths run 0, 7, 14 and so on, staying below the full size, so each load is short of some
  // bytes.
  for (size_t length = 0; length < file.size(); length += 7) {
    ASSERT_EQ(LoadBytes(chart, std::string_view(file).substr(0, length)), PZCH_E_HOST_STREAM)
        << length;
  }
  EXPECT_TRUE(SavedBytes(chart) == before);
  EXPECT_TRUE(PictureOf(chart) == picture);
}

}  // namespace
}  // namespace pz::test
