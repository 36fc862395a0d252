/*
 * Checks a single series: its colours and pens, its name, the overrides of single points, label
 * texts, copying, the stored form, hit testing and the legend entry. Most settings exist once for
 * the whole series, addressed by kAllPoints, and again for a point that has been given its own.
 * Names are pulled from the chart's source by UpdateName, so a test that changes the labels must
 * call it before it reads a name. The file tests save a customised series, alter the bytes and
 * load the result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/foundation/archiving.h"
#include "support/local_text.h"
#include "support/model/fake_chart.h"

namespace pz::test {
namespace {

constexpr PzColor kRed{255, 0, 0};
constexpr PzColor kTeal{0, 128, 128};

// Replaces the labels of the source and then lets every series fetch its name, as the source does
// not pass them on by itself. The cast relies on the fake chart's source being a TableSource.
void NameSeries(FakeChart& chart, const TableSource::Level& names) {
  static_cast<TableSource&>(*chart.source).SetLabels(LabelKind::kSeries, {names});
  for (PzSeries& series : chart.series) series.UpdateName(*chart.source);
}

PzTextFormat FormatOf(std::string_view code) {
  PzTextFormat format;
  // SetCode takes the position by reference, so it needs a variable, and reading starts at the
  // first character.
  int position = 0;
  EXPECT_EQ(format.SetCode(MakeRef<PzString>(code), position), PzError::kOk);
  return format;
}

// A series with something of its own in every corner.
void Customise(PzSeries& series) {
  // The order matters: a point copies the settings of its series when it first gets one of its
  // own. Those for all points are therefore made before the ones for points 1 and 3.
  series.SetLinePen(PzPen(PenStyle::kDot, kTeal, 55));
  series.SetSeriesType(SeriesType::kArea2d);
  series.Settings().smoothing = Smoothing::kCubic;
  series.Settings().label_location = LabelLocation::kRight;
  series.SetLabelOffset({30, -40});
  series.Label().SetText("own label");
  series.SetPointLabelPlacement(kAllPoints, LabelLocation::kBelow);
  series.SetPointLabelLineStyle(kAllPoints, LeaderLine::kElbow);
  series.SetPointBrush(3, PzBrush(kRed));
  series.SetPointLabelBackdrop(1, MakeRef<PzBackdrop>());
  EXPECT_EQ(series.SetPointLabelText(1, "peak"), PzError::kOk);
  EXPECT_EQ(series.SetPointOffset(1, 0.25f), PzError::kOk);
}

// Seven columns on, the red of column 0 returns darker, and after fourteen lighter; column 28 has
// the plain red again.
TEST(Series, ColumnsGetThePalettesColours) {
  const struct {
    int column;
    PzColor color;
  } kCases[] = {{0, kRed},        {2, {0, 0, 255}},      {5, {0, 255, 255}},  {6, {64, 64, 64}},
                {7, {128, 0, 0}}, {13, {191, 191, 191}}, {14, {255, 64, 64}}, {28, kRed}};
  for (const auto& [column, color] : kCases) {
    EXPECT_EQ(PzSeries::GetPaletteColor(column), color) << column;
  }
  EXPECT_EQ(FakeChart().Series(1).GetPointBrush(0), PzBrush(PzColor{0, 255, 0}));
}

TEST(Series, AutomaticColoursFollowTheLinePenAndTheBrush) {
  PzSeries series;
  // White is a fixed colour, while the second one is marked automatic, so its 1, 2, 3 is ignored
  // in favour of the series' red. It has to follow each later change of the series' colour, which
  // the white one must not.
  series.SetHiLoColors(kWhite, {1, 2, 3, kAutomaticColor});
  EXPECT_TRUE(series.Settings().falling_color.EqualsRgb(kRed));

  series.SetPointBrush(kAllPoints, PzBrush(kTeal));
  EXPECT_EQ(series.Settings().line_pen.color, kTeal);
  // Only the RGB part is compared, as a colour that follows another may still carry its automatic
  // mark.
  EXPECT_TRUE(series.GetPointPen(0).color.EqualsRgb(kTeal));
  EXPECT_TRUE(series.Settings().falling_color.EqualsRgb(kTeal));
  EXPECT_EQ(series.Settings().rising_color, kWhite);

  // The tie holds in both directions: the brush recolours the line pen, and the line pen recolours
  // the brush.
  series.SetLinePen(PzPen(kBlack));
  EXPECT_EQ(series.GetPointBrush(0).foreground, kBlack);
}

// The second line is asked for only after the series' pen has turned teal and 10 wide, yet it
// still answers red and 30. The pens of these lines do not follow later changes.
TEST(Series, StatisticLinesTakeTheSeriesPenOnce) {
  PzSeries series;
  EXPECT_EQ(series.GetStatLinePen(StatLine::kDeviation), PzPen(PenStyle::kDit, kRed, 30));
  series.SetLinePen(PzPen(PenStyle::kSolid, kTeal, 10));
  EXPECT_EQ(series.GetStatLinePen(static_cast<StatLine>(3)), PzPen(PenStyle::kDash, kRed, 30));
}

// Leading blanks are cut, and a name of blanks alone counts as none. The number used in its place
// starts from one, so series 1 is called 2.
TEST(Series, IsNamedByItsLabelOrItsNumber) {
  FakeChart chart;
  NameSeries(chart, {"  Rain", " ", "Sun"});
  EXPECT_EQ(chart.Series(0).GetName(), "Rain");
  EXPECT_EQ(chart.Series(1).GetName(), Local("2 系列"));
  EXPECT_EQ(PzSeries::GetPointName(*chart.source, 1), Local("2 数据点"));

  chart.Series(2).LegendText().SetText("Own");
  // The legend text and the label are separate. The legend's own text decides GetName, while the
  // label goes on showing the source's name: from three characters to six, its width doubles.
  PzSeriesLabel& label = chart.Series(2).Label();
  ASSERT_EQ(label.Layout(chart.surface), PzError::kOk);
  const int width = label.GetRect().Width();
  NameSeries(chart, {"Rain", "", "Sunset"});
  // The rectangle is that of the last layout, so the label is laid out again before its width is
  // read.
  ASSERT_EQ(label.Layout(chart.surface), PzError::kOk);
  EXPECT_EQ(label.GetRect().Width(), 2 * width);
  EXPECT_EQ(chart.Series(2).GetName(), "Own");
}

TEST(Series, APointStartsFromItsSeriesAndThenGoesItsOwnWay) {
  PzSeries series;
  // The point keeps the colour and the width of the pen, but its style comes back as solid. Only
  // point 3 gets an entry; point 2 still has none.
  series.SetPointPen(3, PzPen(PenStyle::kDashDotDot, kTeal, 20));
  EXPECT_EQ(series.GetPointPen(3), PzPen(PenStyle::kSolid, kTeal, 20));
  EXPECT_EQ(series.FindCustomPoint(2), nullptr);

  series.SetPointBrush(kAllPoints, PzBrush(kWhite));
  EXPECT_EQ(series.GetPointBrush(2).foreground, kWhite);
  // Point 3 took over the red brush when its entry was made, so a later change for all points does
  // not reach it. Dropping the entries ties it to the series again.
  EXPECT_EQ(series.GetPointBrush(3).foreground, kRed);
  series.ResetCustomPoint(kAllPoints);
  EXPECT_EQ(series.GetPointBrush(3).foreground, kWhite);

  // An offset must not be negative. Offsets and texts belong to single points, so kAllPoints is
  // refused for them with a different error.
  EXPECT_EQ(series.SetPointOffset(0, -0.5f), PzError::kInvalidArgument);
  EXPECT_EQ(series.SetPointOffset(kAllPoints, 0.5f), PzError::kNotAllowed);
  EXPECT_EQ(series.SetPointLabelText(kAllPoints, "x"), PzError::kNotAllowed);
  EXPECT_EQ(series.SetPointLabelOffset(kAllPoints, {}), PzError::kNotAllowed);
}

TEST(Series, APointsLabelKeepsItsOffsetUntilItChangesLocation) {
  PzSeries series;
  series.SetPointLabelPlacement(2, LabelLocation::kAbove);
  ASSERT_EQ(series.SetPointLabelOffset(2, {10, 20}), PzError::kOk);
  // Setting the same location again must not clear the offset. The move then lands at 10 + 100 =
  // 110 and 20 + 200 = 220; with the offset lost it would be 100 and 200. A new location does
  // clear it.
  series.SetPointLabelPlacement(2, LabelLocation::kAbove);
  ASSERT_EQ(series.MovePointLabel(2, {100, 200}), PzError::kOk);
  EXPECT_EQ(series.GetPointLabelBlock(2).GetRect().min, (PzIPoint{110, 220}));
  series.SetPointLabelPlacement(2, LabelLocation::kCentre);
  EXPECT_EQ(series.GetPointLabelSettings(2).offset, PzIPoint{});

  series.SetPointLabelFont(kAllPoints, PzFont("Arial", 20));
  EXPECT_EQ(series.GetPointLabelBlock(1).GetFont().size, 20);
  // Point 2 has had label settings of its own since its placement was set, so it keeps size 12
  // until they are reset.
  EXPECT_EQ(series.GetPointLabelBlock(2).GetFont().size, 12);
  series.ResetCustomPointLabel(2);
  EXPECT_EQ(series.GetPointLabelBlock(2).GetFont().size, 20);
}

TEST(Series, BuildsLabelTextsFromTheirComponents) {
  FakeChart chart;
  NameSeries(chart, {"Rain", "b", "c"});
  static_cast<TableSource&>(*chart.source).SetLabels(LabelKind::kPoint, {{"May", "June"}});
  PzSeries& series = chart.Series(0);
  // Labels are not shown yet, so building a text must not create an entry for the point.
  series.BuildPointLabelText(chart, 1, 4, 0.256);
  EXPECT_EQ(series.FindCustomPoint(1), nullptr);

  series.SetPointLabelPlacement(kAllPoints, LabelLocation::kAbove);
  // The components are bits: 1 is the value, 2 the percentage, 4 the series' name and 8 the
  // point's name. So 13 = 4 + 8 + 1 gives Rain, June and 4 on lines of their own, in this fixed
  // order whatever their bit values, and 0 gives an empty text.
  const std::pair<int16_t, std::string> kCases[] = {
      {1, "4"}, {2, "25.6%"}, {13, "Rain\r\nJune\r\n4"}, {10, "June\r\n25.6%"}, {0, ""}};
  for (const auto& [components, text] : kCases) {
    series.SetPointLabelComponents(kAllPoints, {}, components);
    series.BuildPointLabelText(chart, 1, 4, 0.256);
    EXPECT_EQ(series.GetPointLabelText(1)->Text(), text);
  }

  // A text set by hand must survive the next build, which would otherwise write the components
  // over it.
  ASSERT_EQ(series.SetPointLabelText(1, "own"), PzError::kOk);
  series.BuildPointLabelText(chart, 1, 4, 0.256);
  EXPECT_EQ(series.GetPointLabelText(1)->Text(), "own");
}

TEST(Series, LabelsAPointOfSeveralValuesWithAllOfThem) {
  FakeChart chart({{3, 4.5, std::nullopt}}, ChartType::kBubble);
  chart.Reorder();
  chart.plot->GetAxis(AxisId::kY)
      .SetPainter(MakeAxisPainter<PzAxisPainter>(MakeRef<PzScaleInterval>()));
  PzSeries& series = chart.Series(0);
  series.SetPointLabelPlacement(kAllPoints, LabelLocation::kAbove);
  series.SetPointLabelValueFormat(kAllPoints, FormatOf("0.0"));
  // The 99 is not used here: a bubble reads its three values from the source, and the empty cell
  // is shown as zero. The format is applied to each value by itself.
  series.BuildPointLabelText(chart, 0, 99, 0);
  EXPECT_EQ(series.GetPointLabelText(0)->Text(), "(3.0,4.5,0.0)");
}

TEST(Series, ACopyIsEqualAndSharesNothing) {
  FakeChart chart;
  NameSeries(chart, {"Rain", "b", "c"});
  PzSeries& source = chart.Series(0);
  Customise(source);
  PzSeries& copy = chart.Series(2);
  ASSERT_EQ(copy.CopyFrom(source), PzError::kOk);
  EXPECT_EQ(copy.Label().GetText(), "own label");
  EXPECT_EQ(copy.GetName(), "Rain");
  EXPECT_EQ(copy.GetPointLabelText(1)->Text(), "peak");
  EXPECT_EQ(copy.GetPointBrush(3), PzBrush(kRed));
  // Backdrops are held by reference, so the pointers must differ as well; sharing one would let a
  // change to the copy reach the source.
  EXPECT_NE(copy.GetPointLabelSettings(1).backdrop, source.GetPointLabelSettings(1).backdrop);

  // The source's saved bytes are taken before the copy is changed and compared at the end, which
  // covers all that is stored and not just the settings named here.
  const Bytes before = Save(source);
  static_cast<TableSource&>(*chart.source).SetLabels(LabelKind::kSeries, {{"Snow", "b", "c"}});
  copy.UpdateName(*chart.source);
  copy.SetPointBrush(3, PzBrush(kWhite));
  copy.SetPointLabelValueFormat(1, FormatOf("0"));
  // The copy stands in column 2, whose label is c, but it also took over the tie to the label of
  // column 0, so it follows the change to Snow.
  EXPECT_EQ(copy.GetName(), "Snow");
  EXPECT_EQ(Save(source), before);
}

TEST(SeriesFile, KeepsSettingsAndOverridesAndTheTieToTheName) {
  FakeChart chart;
  Customise(chart.Series(1));
  const PzRef<PzSeries> loaded = RoundTrip(chart.Series(1));
  EXPECT_EQ(Save(*loaded), Save(chart.Series(1)));
  // The area type was set while no radar chart was shown; asked for a radar chart, the series
  // answers with the matching radar type.
  EXPECT_EQ(loaded->GetSeriesType(ChartType::kRadar), SeriesType::kRadarArea);
  EXPECT_EQ(loaded->GetPointOffset(1), 0.25f);
  EXPECT_EQ(loaded->GetPointLabelPlacement(7), LabelLocation::kBelow);

  static_cast<TableSource&>(*chart.source).SetLabels(LabelKind::kSeries, {{"a", "Snow", "c"}});
  loaded->UpdateName(*chart.source);
  // The tie to the source is stored along with the name, so a loaded series picks up a new label.
  // The text set by hand on its label stays.
  EXPECT_EQ(loaded->GetName(), "Snow");
  EXPECT_EQ(loaded->Label().GetText(), "own label");
}

// The stored list is made two entries longer and its first style is changed. Loading must take
// that style and read past the extra entries, or the fields behind them would be misread; the
// label's location checks that.
TEST(SeriesFile, DropsSurplusListEntries) {
  PzSeries series;
  Customise(series);
  // The styles; then smoothing, the series label's place and line, and those of the point labels.
  const Bytes longer =
      Patched(Save(series), "0500 0200 0200 0200 0600 0800  0200 0800 0000 0200 0200",
              "0700 0300 0200 0200 0600 0800 0100 0100  0200 0800 0000 0200 0200");
  PzSeries loaded;
  ASSERT_EQ(Load(longer, loaded), PzError::kOk);
  EXPECT_EQ(loaded.Settings().stat_lines.styles[0], PenStyle::kDot);
  EXPECT_EQ(loaded.Settings().label_location, LabelLocation::kRight);
}

TEST(SeriesFile, ATypeWithoutANameIsTheDefaultOfItsChartType) {
  PzSeries series;
  Customise(series);
  // The count of the chart types, and the type for each, the first for a 3D bar chart.
  Bytes stored_types = Hex("1b00");
  // The sequence is built from what the series answers for each chart type, low byte first, so
  // that its place in the saved bytes can be found without a fixed offset.
  for (int type = 0; type < kChartTypeCount; ++type) {
    const auto code = static_cast<uint16_t>(series.GetSeriesType(static_cast<ChartType>(type)));
    stored_types.insert(stored_types.end(), {std::byte(code & 0xff), std::byte(code >> 8)});
  }
  const Bytes saved = Save(series);
  const auto types = std::ranges::search(saved, stored_types).begin();
  ASSERT_NE(types, saved.end());
  for (const std::byte stored : {std::byte{0x63}, std::byte{0xfe}}) {
    Bytes bytes = saved;
    // The count takes two bytes, so the first type lies at 2 and 3. Both are overwritten, giving
    // 0x6363 and 0xfefe, the second of which is negative as a signed number. Only the 3D bar chart
    // falls back to its default; the radar type is untouched.
    bytes[types - saved.begin() + 2] = bytes[types - saved.begin() + 3] = stored;
    PzSeries loaded;
    ASSERT_EQ(Load(bytes, loaded), PzError::kOk);
    EXPECT_EQ(loaded.GetSeriesType(ChartType::kBar3d), SeriesType::kBar3d);
    EXPECT_EQ(loaded.GetSeriesType(ChartType::kRadar), SeriesType::kRadarArea);
  }
  // A type with a name that the chart type cannot show, such as a pie in a 2D bar chart.
  const size_t bar_2d = types - saved.begin() + 2 + 2 * static_cast<int>(ChartType::kBar2d);
  for (const SeriesType stored : {SeriesType::kPie2d, SeriesType::kDoughnut3d}) {
    Bytes bytes = saved;
    bytes[bar_2d] = std::byte(static_cast<uint16_t>(stored) & 0xff);
    bytes[bar_2d + 1] = std::byte(static_cast<uint16_t>(stored) >> 8);
    PzSeries loaded;
    ASSERT_EQ(Load(bytes, loaded), PzError::kOk);
    // A known type that does not suit the chart is treated like an unknown one, and for that chart
    // type alone.
    EXPECT_EQ(loaded.GetSeriesType(ChartType::kBar2d), SeriesType::kBar2d);
    EXPECT_EQ(loaded.GetSeriesType(ChartType::kBar3d), SeriesType::kBar3d);
  }
}

TEST(SeriesFile, TheFirstSchemaHasNoNameAndFindsItAgain) {
  FakeChart chart;
  NameSeries(chart, {"NAME", "b", "c"});
  PzSeries& series = chart.Series(0);
  Customise(series);
  series.LegendText().SetText("Rain");

  // The name stands between the label's anchor and the label, whose id is the next after its own.
  series.Settings().label_anchor = {0x11111111, 0x22222222};
  Bytes bytes = Patched(Save(series), "'PzSeries' 00 0200", "'PzSeries' 00 0100");
  const auto name = std::ranges::search(bytes, Hex("11111111 22222222")).end();
  const auto text_end = std::ranges::search(bytes, Hex("'NAME' 00")).end();
  // The label's id is looked for only after the end of the name's text, as the same byte could
  // occur earlier within the name.
  const std::byte label_id{static_cast<uint8_t>(static_cast<int>(*name) + 1)};
  bytes.erase(name, std::find(text_end, bytes.end(), label_id));

  PzSeries loaded;
  ASSERT_EQ(Load(bytes, loaded), PzError::kOk);
  // Rain alone would prove little, since it equals the legend text that was stored. Only the
  // change to Snow shows that the text is tied to the source again and not kept as the series'
  // own.
  for (const char* label : {"Rain", "Snow"}) {
    static_cast<TableSource&>(*chart.source).SetLabels(LabelKind::kSeries, {{label, "b", "c"}});
    loaded.UpdateName(*chart.source);
    EXPECT_EQ(loaded.GetName(), label);
  }
  EXPECT_EQ(loaded.Label().GetText(), "own label");
}

// A hit on series 1 answers the series unless it may not be selected or one of its points already
// is; then it answers the point. The press is timed only if this very series is selected already.
// A selection in series 0 has no effect.
TEST(SeriesHit, FindsTheSeriesFirstAndThenItsPoints) {
  const struct {
    std::optional<PzPartId> selected;
    bool allows_series;
    PartKind found;
    bool timed;
  } kCases[] = {
      {std::nullopt, true, PartKind::kSeries, false},
      {PzPartId{PartKind::kSeries, 1}, true, PartKind::kSeries, true},
      {PzPartId{PartKind::kSeries, 0}, true, PartKind::kSeries, false},
      {PzPartId{PartKind::kDataPoint, 1}, true, PartKind::kDataPoint, false},
      {PzPartId{PartKind::kDataPoint, 0}, true, PartKind::kSeries, false},
      {std::nullopt, false, PartKind::kDataPoint, false},
  };
  FakeChart chart;
  for (const auto& [selected, allows_series, found, timed] : kCases) {
    chart.selected = selected;
    chart.allows_series_selection = allows_series;
    const auto& hit =
        static_cast<FakeSelection&>(*chart.Series(1).SetHitSelection(StartPage::kMarker, 4));
    EXPECT_EQ(hit.part, (PzPartId{found, 1}));
    EXPECT_EQ(hit.last_hit->timed_press, timed);
    EXPECT_EQ(hit.last_hit->index, 4);
  }

  // The hit lies halfway between the vertices at 10 and 20, and the earlier of them is answered.
  chart.hit_point = {15, 0};
  const PzFPoint kVertices[] = {{0, 0}, {10, 0}, {20, 0}};
  EXPECT_EQ(chart.Series(1).FindHitVertex(kVertices, PzMatrix4()), 1);
}

TEST(SeriesLegend, DrawsASquareSwatchAndTheName) {
  FakeChart chart;
  NameSeries(chart, {"Rain", "b", "c"});
  PzSeries& series = chart.Series(0);
  const PzFont font("Arial", 10);
  PzLegendEntrySize size;
  // Measuring is refused until Reorder has given the series its place in the chart.
  EXPECT_EQ(series.MeasureLegendEntry(chart.surface, chart, font, size), PzError::kNotAllowed);

  chart.Reorder();
  ASSERT_EQ(series.MeasureLegendEntry(chart.surface, chart, font, size), PzError::kOk);
  EXPECT_EQ(size.text, (PzFPoint{400, 220}));
  // The swatch is square, with the height of the text as its side.
  EXPECT_EQ(size.swatch, (PzFPoint{220, 220}));

  series.DrawLegendEntry(chart.surface, chart, *chart.legend, font, {{0, 7900}, {300, 8000}},
                         {{500, 7780}, {900, 8000}});
  ASSERT_EQ(chart.device.drawn.size(), 2u);
  // The room for the swatch is 300 by 100, so the square has a side of 100 and is centred: (300 -
  // 100) / 2 = 100 from the left. Its y of 7900 to 8000 is 100 to 0 on the device.
  EXPECT_EQ(chart.device.drawn[0].Bounds(), (PzFRect{{100, 0}, {200, 100}}));
  EXPECT_EQ(chart.device.drawn[0].brush, PzBrush(kRed));
  EXPECT_EQ(chart.device.drawn[1].text, "Rain");
  EXPECT_EQ(chart.device.drawn[1].points[0].x, 500);
}

}  // namespace
}  // namespace pz::test
