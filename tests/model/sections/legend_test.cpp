/*
 * Lays legends out in a given room, draws them on a recording device and compares texts, sizes and
 * symbol places with sums worked out from fixed character sizes. LegendChart sets up the chart,
 * its Show runs layout and then drawing, and Boxes reads back the symbols drawn, so it must be
 * called after Show. The first tests cover the plain legend of series, and the later ones the
 * painters for contour lines and bands.
 */
#include "model/sections/legend.h"

#include <gtest/gtest.h>

#include "model/sections/contour_legend_painter.h"
#include "support/foundation/archiving.h"
#include "support/model/contour_chart.h"

namespace pz::test {
namespace {

using Texts = std::vector<std::string>;

// A character is 100 by 220 twips, so a series' entry is 530 by 220, with gaps of 240 and 110. The
// margin of 240 and the inset of 40 take 560 of the room each way.
class LegendChart : public ContourChart {
 public:
  // The digit is taken modulo 10 so that every text has two characters and all entries are equally
  // wide.
  explicit LegendChart(PzRef<PzChartLegendPainter> painter = MakeRef<PzChartLegendPainter>(),
                       int series_count = 5)
      : ContourChart({TableSource::Point(series_count, 1)}) {
    legend->SetPainter(std::move(painter));
    legend->SetFont(PzFont("Test", 10));
    for (int i = 0; i < series_count; ++i) {
      Series(i).LegendText().SetText("s" + std::to_string(i % 10));
    }
  }

  // Lays the legend out and draws it, and answers the size of its content.
  PzFPoint Show(Location place, PzFPoint room) {
    legend->SetLocation(*this, {.type = place});
    PzFRect remaining{{}, room + PzFPoint{560, 560}};
    EXPECT_EQ(legend->Layout(surface, remaining, *this), PzError::kOk);
    // Whatever the layout drew while measuring is dropped, so the device holds the calls of Draw
    // alone.
    device.drawn.clear();
    legend->Draw(surface, *this);
    return legend->GetContentRect(surface).Size();
  }

  // The boxes drawn, from the content's top left corner, with y down.
  std::vector<PzFRect> Boxes() {
    const PzFRect content = legend->GetContentRect(surface);
    // The content rectangle has y up, so its top left corner is min.x with max.y. Only calls with
    // a visible brush are kept, which leaves the filled symbols.
    const PzFPoint corner = surface.MapPoint2({content.min.x, content.max.y});
    std::vector<PzFRect> boxes;
    for (const Drawn& call : device.drawn) {
      if (call.brush.IsVisible()) boxes.push_back(call.Bounds().Moved(corner * -1));
    }
    return boxes;
  }
};

TEST(Legend, FillsColumnsFromTheTopAndEvensThemOut) {
  // Entries repeat every 770 across and 330 down. A height of 1100 holds three rows, so the fourth
  // entry heads a second column at 770. A width of 2840 holds four columns, but five entries then
  // need two rows, and two rows fill only three columns: 3 * 530 + 2 * 240 = 2070. The fourth
  // entry is then the lower one in the second column.
  const struct {
    Location place;
    PzFPoint room, size;
    PzFPoint fourth;  // The corner of that symbol, from the first's.
  } kCases[] = {
      {Location::kRight, {5000, 5000}, {530, 1540}, {0, 990}},
      {Location::kRight, {5000, 1100}, {1300, 880}, {770, 0}},
      {Location::kBottom, {2840, 5000}, {2070, 550}, {770, 330}},
      {Location::kTop, {5000, 5000}, {3610, 220}, {2310, 0}},
  };
  for (const auto& [place, room, size, fourth] : kCases) {
    LegendChart chart;
    EXPECT_EQ(chart.Show(place, room), size);
    EXPECT_EQ(chart.device.Texts(), (Texts{"s0", "s1", "s2", "s3", "s4"}));
    EXPECT_EQ(chart.Boxes().at(0), (PzFRect{{0, 0}, {220, 220}}));
    EXPECT_EQ(chart.Boxes().at(3).min, fourth);
  }
}

TEST(Legend, SkipsHiddenSeriesAndAnchorsTheOthers) {
  LegendChart chart;
  chart.Series(1).Settings().hidden = {1};
  chart.Show(Location::kLeft, {5000, 5000});
  EXPECT_EQ(chart.device.Texts(), (Texts{"s0", "s2", "s3", "s4"}));

  PzPointList anchors;
  // Series 1 is hidden and adds no anchor. Series 2 is the second entry, so the middle of its
  // symbol lies 110 across and 330 + 110 = 440 down.
  for (const int column : {1, 2}) {
    chart.legend->AddEntryAnchor(chart.surface, chart, chart.Series(column), anchors);
  }
  const PzFRect content = chart.legend->GetContentRect(chart.surface);
  EXPECT_EQ(anchors.First(),
            std::vector{chart.surface.MapPoint2({content.min.x + 110, content.max.y - 440})});
}

TEST(Legend, DrawsNothingWithoutRoomOrHeightOrEntries) {
  // The height of -500 leaves no room even though the width is ample; the other two charts have a
  // font of no height and no series at all.
  LegendChart cramped;
  cramped.Show(Location::kRight, {5000, -500});
  LegendChart flat;
  flat.legend->SetFont(PzFont("Test", 0));
  flat.Show(Location::kRight, {5000, 5000});
  LegendChart empty(MakeRef<PzChartLegendPainter>(), 0);
  empty.Show(Location::kTop, {5000, 5000});
  for (const LegendChart* chart : {&cramped, &flat, &empty}) {
    EXPECT_EQ(chart->legend->GetCells().rows, 0);
    EXPECT_EQ(chart->device.Texts(), Texts{});
  }
}

TEST(Legend, TellsTheChartWhatAChangeOfASeriesMeans) {
  LegendChart chart;
  ChangeLog heard(*chart.legend);
  for (const auto change : {SeriesChange::kAppearance, SeriesChange::kVisibility,
                            SeriesChange::kContent, SeriesChange::kSmoothing}) {
    chart.Series(0).Changed(change);
  }
  const int replace = static_cast<int>(ChartChange::kPlaces | ChartChange::kLegend);
  // A change of smoothing is still passed on, but as kNothing.
  EXPECT_EQ(heard.codes,
            (std::vector{replace, replace, replace, static_cast<int>(ChartChange::kNothing)}));
}

TEST(Legend, IsCopiedAndStored) {
  LegendChart chart;
  chart.legend->SetTextLayout({.horizontal = HorizontalAlignment::kRight});
  for (const auto& copy : {CloneOf(chart.legend), RoundTrip(*chart.legend)}) {
    EXPECT_EQ(copy->GetFont().size, 10);
    EXPECT_EQ(copy->GetTextLayout(), chart.legend->GetTextLayout());
    EXPECT_EQ(copy->GetLocationType(), Location::kRight);
  }
}

TEST(ContourLegend, ListsLinesHighestFirstAtTheSide) {
  LegendChart chart(MakeRef<PzCLineLegendPainter>());
  chart.Scale(0, 100, 4);
  chart.Show(Location::kBottom, {5000, 5000});
  // Four steps from 0 to 100 put lines at 25, 50 and 75; the ends get none. Below the plot they
  // run upwards in value, at the side downwards.
  EXPECT_EQ(chart.device.Texts(), (Texts{"25", "50", "75"}));

  chart.contours.SetAutomaticLevels({});
  // Contour 1 is the line at 50. Its own label wins over the axis format, which the other two
  // follow. Four characters make an entry 220 + 110 + 400 = 730 wide.
  chart.contours.FindContour(1)->label = MakeRef<PzString>("half");
  ASSERT_EQ(
      chart.plot->GetAxis(AxisId::kY).GetLabelLevel(chart.GetDataSource(), 0)->SetFormatCode("0.0"),
      PzError::kOk);
  EXPECT_EQ(chart.Show(Location::kRight, {5000, 5000}), (PzFPoint{730, 880}));
  EXPECT_EQ(chart.device.Texts(), (Texts{"75.0", "half", "25.0"}));
}

TEST(ContourLegend, KnowsWhenThePlotHasChosenOtherLevels) {
  LegendChart chart(MakeRef<PzCLineLegendPainter>());
  chart.Scale(0, 100, 4);
  chart.Show(Location::kRight, {5000, 5000});
  EXPECT_FALSE(chart.legend->IsOutgrown(chart.surface, chart));
  // Five steps need lines at 20, 40, 60 and 80, which the legend laid out for three lines does not
  // have.
  chart.Scale(0, 100, 5);
  EXPECT_TRUE(chart.legend->IsOutgrown(chart.surface, chart));
}

TEST(ContourLegend, LaysBandsAlongABar) {
  // The labels 250, 500 and 750 are 300 wide, so the bar at the side takes 220 + 110 + 300 = 630.
  // Its bands are 330 long and rise from the bottom, which puts the second at 660 to 990. Below
  // the plot four bands of 520 need 2080; with 2079 the labels are turned, and the bands shrink to
  // 330.
  const struct {
    Location place;
    PzFPoint room, size;
    PzFRect second_band;
  } kCases[] = {
      {Location::kRight, {5000, 5000}, {630, 1320}, {{0, 660}, {220, 990}}},
      {Location::kBottom, {5000, 5000}, {2080, 550}, {{520, 0}, {1040, 220}}},
      {Location::kBottom, {2079, 5000}, {1320, 630}, {{330, 0}, {660, 220}}},
  };
  for (const auto& [place, room, size, second_band] : kCases) {
    LegendChart chart(MakeRef<PzCBandLegendPainter>());
    chart.Scale(0, 1000, 4);
    EXPECT_EQ(chart.Show(place, room), size);
    const PzFRect drawn = chart.Boxes().at(1);
    EXPECT_TRUE(PzPointsWithin(drawn.min, second_band.min, {1, 1})) << drawn;
    EXPECT_TRUE(PzPointsWithin(drawn.max, second_band.max, {1, 1})) << drawn;
  }
}

TEST(ContourLegend, CountsTheLabelsThatFit) {
  EXPECT_EQ(PzCLineLegendPainter().CountFittingLabels({2200, 800}, {300, 200}), (PzIPoint{3, 3}));
  EXPECT_EQ(PzCBandLegendPainter().CountFittingLabels({2200, 800}, {300, 200}), (PzIPoint{3, 1}));
  // A negative room and a label of no height count as zero labels, where dividing by that height
  // would fail.
  EXPECT_EQ(PzCBandLegendPainter().CountFittingLabels({-9, 800}, {300, 0}), PzIPoint{});
}

}  // namespace
}  // namespace pz::test
