/*
 * Draws contour maps and surfaces on a recording device and tells their parts apart by colour: red
 * alone for contour levels, blue for the surface, a mixed colour for the mesh. SurfaceChart sets
 * those colours and turns the recorded shapes into counts, areas and facets. Many tests draw the
 * same chart twice, once as a metafile or with fine pixels and once with coarse pixels, and
 * compare what was left out. Levels, options and device resolution have to be set before Draw,
 * whose recording the helpers read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <set>

#include "model/contour/surface_desc.h"
#include "model/sections/contour_legend_painter.h"
#include "support/plot/plot_chart.h"

namespace pz::test {
namespace {

constexpr PzHostFlag kYes{PzHostFlag::kTrue};
// The mesh has green and blue besides its red of 1, so a test for the exact colour does not
// confuse it with the first level, {1, 0, 0}.
constexpr PzColor kMeshColor{1, 2, 3};
constexpr PzColor kSurfaceColor{0, 0, 255};

// Two hills; with `split`, followed by a slope for the contours.
std::vector<TableSource::Point> Hills(bool split = false) {
  // Nine points of seven series: a hill of 80 at (2, 2) and a lower one of 45 at (6, 4), over a
  // ground of 10. The split adds seven series that rise to 1000 * (8 + 6) = 14000, far from the
  // heights, so contours taken from the wrong half would show.
  std::vector<TableSource::Point> points(9);
  for (int p = 0; p < 9; ++p) {
    for (int s = 0; s < 7; ++s) {
      points[p].push_back(10 + 80 * std::exp(-std::hypot(p - 2, s - 2) / 1.5) +
                          45 * std::exp(-std::hypot(p - 6, s - 4) / 2));
    }
    for (int s = 0; split && s < 7; ++s) points[p].push_back(1000 * (p + s));
  }
  return points;
}

// Sums the cross products of successive corners and halves the result. Starting from the last
// corner closes the outline, so the polygon must have at least one point. A rectangle of 2 by 1
// sums to 4 and gives 2; the absolute value makes the winding irrelevant.
double AreaOf(const Drawn& polygon) {
  double twice = 0;
  for (PzFPoint from = polygon.points.back(); const PzFPoint& to : polygon.points) {
    twice += double{from.x} * to.y - double{to.x} * from.y;
    from = to;
  }
  return std::abs(twice) / 2;
}

class SurfaceChart : public PlotChart {
 public:
  SurfaceChart(const std::vector<TableSource::Point>& points, ChartType type)
      : PlotChart(points, type) {
    Settings().pen.color = kMeshColor;
    Settings().brush.foreground = kSurfaceColor;
  }

  PzSurfaceDesc& Contours() { return plot->SurfaceDesc(); }
  PzSurfaceSettings& Settings() { return Contours().Settings(); }

  // Level k gets the red k + 1.
  void SetLevels(const std::vector<double>& values) {
    // The manual method is set before the list is replaced, so that the levels added below are the
    // ones the chart draws with.
    IgnoreError(Contours().SetContourOptions(*this, ContourMethod::kManual, {}));
    Contours().RemoveAllContours();
    // The colour counts in a uint8_t, so a list must stay below 256 values, or a level would wrap
    // to a red of 0 and no longer be recognised.
    for (uint8_t red = 1; const double value : values) {
      const auto level = MakeRef<PzCLineItem>(PzColor{red++, 0, 0});
      level->value = value;
      Contours().AddContour(level);
    }
  }

  // The shares of a contour map that the first bands fill.
  std::vector<double> BandShares(size_t count) {
    std::vector<double> shares(count);
    const PzFPoint3 size = Painter().Boxes().plot.Size();
    for (const Drawn& polygon : device.All(Shape::kPolygon)) {
      // A polygon without red gives 0 - 1u, the largest unsigned value, and fails the test below.
      // Only fills in a level's colour are added up.
      const size_t band = polygon.brush.foreground.red - 1u;
      if (band < count) shares[band] += AreaOf(polygon) / (size.x * size.z);
    }
    // Rounding to hundredths lets the tests compare shares for equality and hides bands narrower
    // than half a percent.
    for (double& share : shares) share = std::round(share * 100) / 100;
    return shares;
  }

  int Count(Shape shape, PzColor pen_color) {
    return std::ranges::count(device.All(shape), pen_color,
                              [](const Drawn& call) { return call.pen.color; });
  }

  std::vector<Drawn> Facets() {
    std::vector<Drawn> facets = device.All(Shape::kPolygon);
    // Shading may change how strong the blue is, so any fill with blue and no red counts as
    // surface. Bands and the mesh colour have red, and black or red fills lack blue.
    std::erase_if(facets, [](const Drawn& call) {
      return call.brush.foreground.red > 0 || call.brush.foreground.blue == 0;
    });
    return facets;
  }
};

TEST(ContourPlot, BandsDivideTheMapAtAllButTheLastLevel) {
  // Heights rise evenly from 0 to 100, so a share is the range of values in a band over 100. For
  // 10, 50, 50, 70 and 500 that is 0.1, 0.4, 0, 0.2 and 0.3. The last level only lends its brush
  // to what lies above the one before: with 25 and 26, the second band fills 0.75 and nothing
  // divides at 26.
  const struct {
    std::initializer_list<double> levels;
    std::vector<double> shares;
  } kCases[] = {{{30}, {1}},
                {{25, 26}, {0.25, 0.75}},
                {{10, 50, 50, 70, 0.5e3}, {0.1, 0.4, 0, 0.2, 0.3}},
                {{-5, 200, 300}, {0, 1, 0}}};
  for (const auto& [levels, shares] : kCases) {
    SurfaceChart chart({{0, 50, 100}, {0, 50, 100}}, ChartType::kContour);
    chart.SetLevels(levels);
    chart.Draw();
    EXPECT_EQ(chart.BandShares(shares.size()), shares);
  }
}

TEST(ContourPlot, ALineAtADataValueIsDrawnOnceAndTheLastLevelNever) {
  SurfaceChart chart({{0, 50, 100}, {0, 50, 100}}, ChartType::kContour);
  chart.Settings().display = ContourDisplay::kLines;
  chart.SetLevels({50, 75});
  chart.Draw();
  float length = 0;
  for (const Drawn& line : chart.device.All(Shape::kLine)) {
    const PzFPoint size = line.Bounds().Size();
    if (line.pen.color == PzColor{1, 0, 0}) length += std::hypot(size.x, size.y);
  }
  // Level 50 runs along the edge shared by two cells. If both of them drew it, the summed length
  // would be twice the box's.
  EXPECT_NEAR(length, chart.Painter().Boxes().plot.Size().z, 2);
  EXPECT_EQ(chart.Count(Shape::kLine, {2, 0, 0}), 0);
  EXPECT_FALSE(chart.Axis(AxisId::kY).Settings().hidden);
  EXPECT_FALSE(chart.Axis(AxisId::kX).Settings().manual_label_layout);
}

TEST(ContourPlot, OfLevelsWithinAPixelOnlyTheHighestIsDrawnAndAMetafileKeepsAll) {
  // Levels 0.001 apart on a slope of 100 lie a hundred-thousandth of the map apart, far below a
  // pixel at 1/15 pixel per unit. There 50 and 50.001 give way to 50.002, while 60 stands clear.
  // At 1000 pixels per unit the same gap spans pixels again, so all are drawn.
  const struct {
    std::optional<float> pixels_per_unit;
    std::vector<bool> drawn;  // By level, the last of which draws no line.
  } kCases[] = {{std::nullopt, {true, true, true, true}},
                {1.f / 15, {false, false, true, true}},
                {1000, {true, true, true, true}}};
  for (const auto& [pixels_per_unit, drawn] : kCases) {
    SurfaceChart chart({{0, 50, 100}, {0, 50, 100}}, ChartType::kContour);
    chart.Settings().display = ContourDisplay::kLines;
    chart.SetLevels({50, 50.001, 50.002, 60, 75});
    chart.device.pixels_per_unit = pixels_per_unit;
    chart.Draw();
    std::vector<bool> seen;
    for (uint8_t red = 1; red <= drawn.size(); ++red) {
      seen.push_back(chart.Count(Shape::kLine, {red, 0, 0}) > 0);
    }
    EXPECT_EQ(seen, drawn) << pixels_per_unit.value_or(0);
  }
}

// A map of many cells to a pixel, each spanning every level: of the lines that cells after them
// cross every pixel of, none is drawn; those kept come in the order of the walk, and a metafile
// gets every line.
TEST(ContourPlot, LinesThatLaterCellsPaintOverAreLeftOutInTheirOrder) {
  std::vector<TableSource::Point> rows;
  // Rows alternate between 0, 100 and 100, 0, so each of the 199 cells spans the whole range and
  // is crossed by every level.
  for (int row = 0; row < 200; ++row) rows.push_back({row % 2 * 100.0, (row + 1) % 2 * 100.0});
  std::vector<double> levels;
  for (int level = 0; level <= 20; ++level) levels.push_back(level * 5);
  const auto lines = [&](std::optional<float> pixels_per_unit) {
    SurfaceChart chart(rows, ChartType::kContour);
    chart.Settings().display = ContourDisplay::kLines;
    chart.SetLevels(levels);
    chart.device.pixels_per_unit = pixels_per_unit;
    chart.Draw();
    std::vector<Drawn> drawn = chart.device.All(Shape::kLine);
    // Axis and frame strokes without red are dropped; the levels have reds from 1 up.
    std::erase_if(drawn, [](const Drawn& line) { return line.pen.color.red == 0; });
    const PzFPoint3 size = chart.Painter().Boxes().plot.Size();
    // Squared, as it turns an area in units into a number of pixels. For a metafile it is 0, and
    // the caller uses only the lines.
    const float pixels = pixels_per_unit.value_or(0) * pixels_per_unit.value_or(0);
    return std::pair(drawn, size.x * size.z * pixels);
  };
  const std::vector<Drawn> every_line = lines(std::nullopt).first;
  // 21 levels draw at most 20 lines across a cell side, since the last draws none; more than 4000
  // in all shows that the metafile was not thinned.
  EXPECT_GT(every_line.size(), 200u * 20);
  const auto [kept, pixels] = lines(1.f / 400);
  // A few lines for each pixel of the map.
  EXPECT_LT(static_cast<float>(kept.size()), 3 * pixels);
  EXPECT_GT(kept.size(), 0u);
  const auto same = [](const Drawn& a, const Drawn& b) {
    return a.points == b.points && a.pen.color == b.pen.color;
  };
  auto next = every_line.begin();
  // Each kept line is looked for after the previous match, which proves both that it belongs to
  // the full drawing and that the order held.
  for (const Drawn& line : kept) {
    next =
        std::find_if(next, every_line.end(), [&](const Drawn& each) { return same(each, line); });
    ASSERT_NE(next, every_line.end()) << "a line out of order";
    ++next;
  }
}

// Steps across a cell finer than the pixels would move a band's border by less than a pixel.
// Bands that lie within a pixel of the next are filled with it, in its brush; a metafile keeps
// every band.
TEST(ContourPlot, BandsWithinAPixelAreFilledWithTheNextAndAMetafileKeepsAll) {
  // Band 0 lies below 50 and the last one above 60, since 75 divides nothing: shares 0.5 and 0.4.
  // The two bands between 50 and 50.002 round to 0. With coarse pixels their reds, 2 and 3, must
  // vanish while the shares stay the same, so no hole is left where they were.
  const struct {
    std::optional<float> pixels_per_unit;
    std::vector<bool> filled;  // By band, the first below every level.
    std::vector<double> shares;
  } kCases[] = {{std::nullopt, {true, true, true, true, true}, {0.5, 0, 0, 0.1, 0.4}},
                {1.f / 15, {true, false, false, true, true}, {0.5, 0, 0, 0.1, 0.4}},
                {1000, {true, true, true, true, true}, {0.5, 0, 0, 0.1, 0.4}}};
  for (const auto& [pixels_per_unit, filled, shares] : kCases) {
    SurfaceChart chart({{0, 50, 100}, {0, 50, 100}}, ChartType::kContour);
    chart.SetLevels({50, 50.001, 50.002, 60, 75});
    chart.device.pixels_per_unit = pixels_per_unit;
    chart.Draw();
    std::vector<bool> seen;
    for (uint8_t red = 1; red <= filled.size(); ++red) {
      seen.push_back(std::ranges::any_of(chart.device.All(Shape::kPolygon), [&](const Drawn& call) {
        return call.brush.foreground.red == red;
      }));
    }
    EXPECT_EQ(seen, filled) << pixels_per_unit.value_or(0);
    // The borders move by less than a pixel: the map is filled as before.
    EXPECT_EQ(chart.BandShares(shares.size()), shares) << pixels_per_unit.value_or(0);
  }
}

TEST(ContourPlot, ASmoothedMapTakesTheStepsThatThePixelsSpanAndAMetafileEvery) {
  const auto draw = [](std::optional<float> pixels_per_unit) {
    SurfaceChart chart(Hills(), ChartType::kContour);
    // Eight steps each way divide the 8 by 6 cells into 3072 sub-cells, enough to show a
    // reduction.
    chart.Settings().elevation = {.point_smoothing = 8, .series_smoothing = 8};
    chart.SetLevels({30, 60, 90});
    chart.device.pixels_per_unit = pixels_per_unit;
    chart.Draw();
    return std::pair(chart.device.All(Shape::kPolygon).size(), chart.BandShares(3));
  };
  const auto [every_step, shares] = draw(std::nullopt);
  // A map of a few pixels, and one of a few pixels to a cell.
  EXPECT_LT(draw(1.f / 1500).first * 10, every_step);
  // Fewer steps replace curved borders by longer straight pieces, so the shares may differ a
  // little, but not by more than 0.02 of the map.
  const auto [fewer, near_shares] = draw(1.f / 150);
  EXPECT_LT(fewer, every_step);
  for (size_t band = 0; band < shares.size(); ++band) {
    EXPECT_NEAR(near_shares[band], shares[band], 0.02) << band;
  }
  // Where pixels are finer than the steps, nothing may be saved: the count equals the metafile's.
  EXPECT_EQ(draw(100).first, every_step);
}

// Bands on a floor or a top, or of a contour map, in cells finer than the pixels are not filled
// there: they paint nothing. The lines stay.
TEST(ContourPlot, FlatBandsOfCellsUnderAPixelAreNotFilled) {
  const struct {
    ChartType type;
    SurfaceBase base;
    SurfaceProjection top;
  } kCases[] = {{ChartType::kContour, SurfaceBase::kPlain, SurfaceProjection::kNone},
                {ChartType::kSurface, SurfaceBase::kBands, SurfaceProjection::kNone},
                {ChartType::kSurface, SurfaceBase::kPlain, SurfaceProjection::kBands}};
  for (const auto& [type, base, top] : kCases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " " << static_cast<int>(base));
    SurfaceChart chart(Hills(), type);
    chart.Settings().elevation = {.point_smoothing = 8, .series_smoothing = 8};
    // The surface itself is drawn in lines, so in the surface cases the red fills counted below
    // come from the base or the top alone.
    chart.Settings().options = {base, top, SurfaceStyle::kLines, SurfaceMesh::kDataLines,
                                SurfaceMesh::kDataLines};
    chart.SetLevels({30, 60, 90});
    const auto bands = [&] {
      return std::ranges::count_if(chart.device.All(Shape::kPolygon), [](const Drawn& call) {
        return call.brush.foreground.red > 0 && call.brush.foreground.blue == 0;
      });
    };
    chart.Draw();
    const auto filled = bands();
    const size_t lines = chart.device.All(Shape::kLine).size();
    // Only the size of a pixel changes; pixels_per_unit stays as it was for both draws. The fills
    // must at least halve, and the number of lines must stay exactly the same.
    chart.device.pixel = 400;
    chart.Draw();
    EXPECT_LT(bands(), filled / 2);
    EXPECT_GT(bands(), 10);
    EXPECT_EQ(chart.device.All(Shape::kLine).size(), lines);
  }
}

TEST(ContourPlot, SplitDataTakeTheirContoursFromTheSecondHalf) {
  // The first two series are heights of 1 and 2, and the last two run from 0 to 4e6. Contours at
  // 1e6 and 2e6 cut that slope at 0.25 and 0.5. Taken from the heights, the whole map would lie in
  // the first band.
  SurfaceChart chart({{1, 1, 0, 4e6}, {2, 2, 0, 4e6}}, ChartType::kContour);
  chart.Settings().elevation.split_data = kYes;
  chart.SetLevels({1e6, 2e6, 4e6});
  chart.Draw();
  EXPECT_EQ(chart.BandShares(3), (std::vector{0.25, 0.25, 0.5}));
  // Four series make two after the split, hence a single interval on the Z axis rather than three.
  EXPECT_EQ(chart.Axis(AxisId::kZ).GetMajorCount(), 1);
}

TEST(SurfacePlot, EachValueStandsOverItsOwnCategoryFromEverySide) {
  // One rotation from each quarter turn, as the grid is walked from another corner in each. A
  // mistake in one of them would put the peak over a mirrored category.
  for (const float rotation : {30, 120, 210, 300}) {
    SurfaceChart chart({{0, 0, 0}, {0, 0, 9}, {0, 0, 0}, {0, 0, 0}}, ChartType::kSurface);
    chart.Settings().options = {.base = SurfaceBase::kPlain, .style = SurfaceStyle::kSolid};
    chart.SetRotation(rotation);
    chart.Draw();
    PzFPoint3 peak;
    // Writes one coordinate of the peak, the one that belongs to the axis. Three calls are needed
    // to place the point in space.
    const auto place = [&](AxisId id, float at) { chart.Axis(id).SetCoordinate(at, peak); };
    place(AxisId::kX, chart.Axis(AxisId::kX).IndexToCoordinate(1));
    place(AxisId::kZ, chart.Axis(AxisId::kZ).IndexToCoordinate(2));
    place(AxisId::kY, chart.Axis(AxisId::kY).ValueToCoordinate(9));
    // The peak is projected outside a draw, so the surface must first be given the plot's view
    // again; otherwise the expected point might not match the recorded facets.
    chart.plot->PrepareSurface(chart.surface);
    const PzFPoint expected = chart.surface.ProjectPoint(peak);
    float nearest = HUGE_VALF;
    for (const Drawn& facet : chart.Facets()) {
      for (const PzFPoint corner : facet.points) {
        nearest = std::min(nearest, std::hypot(corner.x - expected.x, corner.y - expected.y));
      }
    }
    EXPECT_LT(nearest, 2) << rotation;
  }
}

TEST(SurfacePlot, OnlyAPedestalHidesTheSlopesThatAreTurnedAway) {
  SurfaceChart chart({{0, 0, 0}, {0, 9, 0}, {0, 0, 0}}, ChartType::kSurface);
  chart.Settings().options.style = SurfaceStyle::kSolid;
  chart.Draw();
  // Two by two cells of two facets each make 8. With the base left at its default, some slopes
  // face away and are dropped; on a plain base the underside can be seen, so all 8 must be there.
  EXPECT_LT(chart.Facets().size(), 8u);
  chart.Settings().options.base = SurfaceBase::kPlain;
  chart.Draw();
  EXPECT_EQ(chart.Facets().size(), 8u);
}

TEST(SurfacePlot, CellsUnderAPixelHandOverFewFacetsAndAMetafileGetsEveryStep) {
  std::vector<TableSource::Point> waves(60);
  for (int p = 0; p < std::ssize(waves); ++p) {
    for (int s = 0; s < 3; ++s) waves[p].push_back(50 + 40 * std::sin(0.7 * p + s));
  }
  // 59 cells of 4 steps by 2 cells of 4 steps, with two facets to each sub-cell: 3776.
  const size_t every_step = 59 * 4 * 2 * 4 * 2;
  for (const std::optional<float> pixels_per_unit : {std::optional<float>(), {1.f / 1500}}) {
    SurfaceChart chart(waves, ChartType::kSurface);
    chart.Settings().elevation = {.point_smoothing = 4, .series_smoothing = 4};
    chart.Settings().options = {.base = SurfaceBase::kPlain, .style = SurfaceStyle::kSolid};
    chart.device.pixels_per_unit = pixels_per_unit;
    chart.Draw();
    if (pixels_per_unit) {
      EXPECT_LT(chart.Facets().size(), every_step / 4);
    } else {
      EXPECT_EQ(chart.Facets().size(), every_step);
    }
  }
}

// Seen in perspective, too, of levels whose lines lie within a pixel of a higher one's few are
// drawn on a device of pixels; a metafile gets every level, and so does a device of pixels where
// a corner of a cell lies behind the eye.
TEST(SurfacePlot, InPerspectiveLevelsWithinAPixelAreLeftOutButBehindTheEye) {
  std::vector<double> levels;
  // The 100 levels from 50 to 50.99 cover a hundredth of the slope, so their lines crowd together
  // on the floor.
  for (int level = 0; level < 100; ++level) levels.push_back(50 + level * 0.01);
  const auto lines = [&](std::optional<float> pixels_per_unit, float eye_depth) {
    // One cell, a slope from 0 to 100.
    SurfaceChart chart({{0, 100}, {0, 100}}, ChartType::kSurface);
    chart.plot->Settings().projection = Projection::kPerspective;
    chart.plot->View().eye.z = eye_depth;
    // Lines on the base and a bare mesh above leave the floor as the place where contours appear,
    // so the count below is not mixed with lines on the surface.
    chart.Settings().options = {.base = SurfaceBase::kLines, .style = SurfaceStyle::kMeshOnly};
    chart.SetLevels(levels);
    chart.device.pixels_per_unit = pixels_per_unit;
    chart.Draw();
    return std::ranges::count_if(chart.device.All(Shape::kLine), [](const Drawn& line) {
      return line.pen.color.red > 0 && line.pen.color.green == 0 && line.pen.color.blue == 0;
    });
  };
  const auto every_level = lines(std::nullopt, 2);
  // The last of the 100 levels draws nothing, which leaves at least one line for each of the other
  // 99.
  EXPECT_GE(every_level, 99);
  EXPECT_LT(lines(1.f / 15, 2) * 5, every_level);
  EXPECT_EQ(lines(1000, 2), every_level);
  // The eye just within the plot's depth: all but its nearest corner lie behind it.
  const auto behind = lines(std::nullopt, -0.1f);
  EXPECT_GE(behind, 99);
  // Corners behind the eye have no usable place on the screen, so distances in pixels cannot be
  // judged and the coarse device must get as many lines as the metafile.
  EXPECT_EQ(lines(1.f / 15, -0.1f), behind);
}

TEST(SurfacePlot, TheMeshOptionsChooseTheLinesAtPointsAndAtSeries) {
  using enum SurfaceMesh;
  // Three cells of two steps along the points, and two cells of five along the series.
  const struct {
    SurfaceMesh points, series;
    int point_lines, series_lines;
  } kCases[] = {{kBorder, kBorder, 2, 2},
                {kDataLines, kBorder, 4, 2},
                {kSmoothedLines, kDataLines, 7, 3},
                {kBorder, kSmoothedLines, 2, 11}};
  for (const float rotation : {30, 100}) {
    for (const auto& [points, series, point_lines, series_lines] : kCases) {
      SurfaceChart chart({{1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 6}}, ChartType::kSurface);
      chart.SetRotation(rotation);
      chart.Settings().elevation = {.point_smoothing = 2, .series_smoothing = 5};
      chart.Settings().options = {SurfaceBase::kPlain, {}, SurfaceStyle::kMeshOnly, points, series};
      chart.Draw();
      // Without fills, each mesh line is handed over whole, as one polyline.
      EXPECT_EQ(chart.Count(Shape::kPolyline, kMeshColor), point_lines + series_lines);
      chart.Settings().options.style = SurfaceStyle::kSolid;
      chart.Draw();
      // With solid facets the lines are cut at each step, so that nearer facets can cover pieces
      // of them. A line at a point crosses the series in 2 * 5 = 10 pieces, and one at a series
      // crosses the points in 3 * 2 = 6.
      EXPECT_EQ(chart.Count(Shape::kLine, kMeshColor), point_lines * 10 + series_lines * 6);
    }
  }
}

// Sub-cells finer than the pixels paint nothing, and are neither shaded nor drawn; the lines and
// what the pedestal hides stay.
TEST(SurfacePlot, DrawsOnlyTheSubCellsThatCoverAPixel) {
  for (const SurfaceBase base : {SurfaceBase::kPedestal, SurfaceBase::kPlain}) {
    for (const SurfaceStyle style : {SurfaceStyle::kSolid, SurfaceStyle::kSolidWithLines}) {
      SurfaceChart chart(Hills(), ChartType::kSurface);
      chart.Settings().elevation = {.point_smoothing = 8, .series_smoothing = 8};
      chart.Settings().options = {
          base, {}, style, SurfaceMesh::kDataLines, SurfaceMesh::kDataLines};
      chart.SetLevels({30, 60});
      chart.Draw();
      // Both counts come from the fine draw and must be read before the second Draw replaces the
      // recording.
      const size_t facets = chart.Facets().size();
      const size_t lines = chart.device.All(Shape::kLine).size();
      chart.device.pixel = 400;
      chart.Draw();
      SCOPED_TRACE(testing::Message() << static_cast<int>(base) << " " << static_cast<int>(style));
      EXPECT_LT(chart.Facets().size(), facets / 2);
      EXPECT_GT(chart.Facets().size(), 10u);
      EXPECT_EQ(chart.device.All(Shape::kLine).size(), lines);
      // Guards the equality above: without a fair number of lines, two empty drawings would pass
      // too.
      EXPECT_GT(lines, 100u);
    }
  }
}

// A surface with contour lines hands its lines to the device together between its fills, so that
// a device of pixels may leave out those that others paint over: the cells that fill nothing, as
// those finer than the pixels, hand theirs at once.
TEST(SurfacePlot, HandsTheLinesOfCellsThatFillNothingOverTogether) {
  SurfaceChart chart(Hills(), ChartType::kSurface);
  chart.Settings().elevation = {.point_smoothing = 8, .series_smoothing = 8};
  chart.Settings().options = {SurfaceBase::kPlain,
                              {},
                              SurfaceStyle::kSolidWithLines,
                              SurfaceMesh::kDataLines,
                              SurfaceMesh::kDataLines};
  chart.SetLevels({30, 60});
  chart.Draw();
  const size_t lines = chart.device.All(Shape::kLine).size();
  chart.device.pixel = 400;
  // Emptied here so that only the batches of the coarse draw are counted.
  chart.device.line_batches.clear();
  chart.Draw();
  EXPECT_EQ(chart.device.All(Shape::kLine).size(), lines);
  const std::vector<size_t>& batches = chart.device.line_batches;
  ASSERT_FALSE(batches.empty());
  // Each entry is the number of lines handed over in one call. More than half of the lines must
  // arrive this way, and at least one batch must hold over 20, so handing them over in ones and
  // twos would fail.
  EXPECT_GT(std::accumulate(batches.begin(), batches.end(), size_t{0}), lines / 2);
  EXPECT_GT(std::ranges::max(batches), 20u);
}

TEST(SurfacePlot, TheLegendFollowsTheFirstPartThatShowsContours) {
  using Base = SurfaceBase;
  using Top = SurfaceProjection;
  using enum SurfaceStyle;
  // The surface decides first, then the top, then the base. Bands on the surface win over lines
  // elsewhere; a solid surface leaves it to the top, and a bare mesh with nothing on top to the
  // base. If no part shows contours, the legend has bands.
  const struct {
    PzSurfaceOptions options;
    bool bands;
  } kCases[] = {{{Base::kLines, Top::kLines, kBands}, true},
                {{Base::kBands, Top::kBands, kSolidWithLines}, false},
                {{Base::kLines, Top::kBands, kSolid}, true},
                {{Base::kBands, Top::kLines, kMeshOnly}, false},
                {{Base::kPlain, Top::kNone, kSolid}, true},
                {{Base::kLines, Top::kNone, kMeshOnly}, false}};
  SurfaceChart chart(Hills(), ChartType::kSurface);
  chart.legend->SetVisible(kYes);
  chart.Layout();
  for (bool before = true; const auto& [options, bands] : kCases) {
    chart.Settings().options = options;
    chart.Layout();
    EXPECT_EQ(chart.legend->GetPainter()->As<PzCBandLegendPainter>() != nullptr, bands);
    // The exchange stores this case's kind and returns the previous one, so the legend must report
    // itself outgrown exactly when the kind changes. The start value is true because the default
    // options, laid out above, give a legend with bands.
    EXPECT_EQ(chart.legend->IsOutgrown(chart.surface, chart),
              bands != std::exchange(before, bands));
  }
}

TEST(SurfacePlot, OddDataDrawWithinBounds) {
  // Equal values and zeros leave a scale without extent, 1e308 minus -1e308 overflows a double,
  // and a single point has no cell to draw. The fourth table is ordinary, to try the settings
  // alone.
  const std::vector<TableSource::Point> kTables[] = {{{5, 5}, {5, 5}},
                                                     {{0, 0}, {0, 0}},
                                                     {{NAN, HUGE_VAL}, {-1e308, 1e308}},
                                                     {{1, 2, 3}, {4, 5, 6}},
                                                     {{1, 2, 3, 4, 5}}};
  for (const ChartType type : {ChartType::kSurface, ChartType::kContour}) {
    for (const auto& table : kTables) {
      for (const bool split : {false, true}) {
        for (const PzFPoint size : {PzFPoint{9000, 7000}, PzFPoint{300, 40}}) {
          SurfaceChart chart(table, type);
          chart.frame.max = size;
          // One smoothing is far too large and the other negative. The limit of 3000 shapes below
          // fails if 65535 steps are taken literally.
          chart.Settings().elevation = {PzHostFlag{split}, 65535, -4};
          chart.Draw();
          EXPECT_LT(chart.device.drawn.size(), 3000u);
          EXPECT_TRUE(chart.DrewOnlyFinitePoints());
        }
      }
    }
  }
}

// A surface that is picked through in `area`, and keeps what that draws.
class PickRecorder final : public PzDs3d {
 public:
  PickRecorder(RecordingSurface& device, const PzIRect& area)
      : PzDs3d(device.text_driver, device), area_(area) {}
  int GetPickMode() const override { return 2; }
  PzIRect GetPickRect() const override { return area_; }

 private:
  PzIRect area_;
};

TEST(SurfacePlot, APickLooksOnlyAtTheCellsNearItsPoint) {
  using enum ChartType;
  for (const ChartType type : {kSurface, kContour}) {
    SurfaceChart chart(Hills(), type);
    chart.Settings().elevation = {{}, 3, 3};
    chart.Draw();
    chart.plot->PrepareSurface(chart.surface);
    const auto& [min, max] = chart.Painter().Boxes().plot;
    const PzIPoint middle = ToIPoint(chart.surface.ProjectPoint((min + max) * 0.5f));
    // A square of 12 units around the projected middle of the plot box.
    const PzIRect area = PzIRect{middle, middle}.Inflated({6, 6});
    RecordingSurface picked;
    PickRecorder pick(picked, area);
    // The recorder needs the chart's view before it draws, or its polygons and the pick area would
    // lie in different places.
    pick.ShareViewOf(chart.surface);
    chart.plot->Draw(pick, chart);
    // Of the polygons, those near the area and those away from it.
    const auto count = [&](const RecordingSurface& device, bool near) {
      return std::ranges::count_if(device.All(Shape::kPolygon), [&](const Drawn& polygon) {
        // Two units of slack keep a polygon that just touches the area from being counted as away
        // from it.
        return polygon.Bounds().Intersects(ToFRect(area).Inflated({2, 2})) == near;
      });
    };
    // The walls and the base are drawn whole.
    EXPECT_GT(count(picked, true), 0) << static_cast<int>(type);
    EXPECT_LT(count(picked, false) * 10, count(chart.device, false))
        << static_cast<int>(type) << ": " << count(picked, false) << " of "
        << count(chart.device, false);
  }
}

// Leaves a picture of each option for a person to look at.
TEST(SurfacePlot, EveryOptionChangesTheDrawing) {
  using Change = void (*)(SurfaceChart&);
  using Base = SurfaceBase;
  using Top = SurfaceProjection;
  using enum SurfaceStyle;
  using enum ChartType;
  const Change none = [](SurfaceChart&) {};
  const Change smooth = [](SurfaceChart& c) { c.Settings().elevation = {{}, 4, 4}; };
  const Change turn = [](SurfaceChart& c) { c.SetRotation(160); };
  const Change lines = [](SurfaceChart& c) { c.Settings().display = ContourDisplay::kLines; };
  // The hills reach from below 20 to above 90, so this scale cuts them at the bottom and at the
  // top.
  const Change clip = [](SurfaceChart& c) { c.SetManualScale(AxisId::kY, 20, 60); };
  const Change gradient = [](SurfaceChart& c) {
    c.Settings().elevation = {{}, 6, 6};
    IgnoreError(c.Contours().SetContourOptions(c, ContourMethod::kGradient, kYes));
  };
  const Change split = [](SurfaceChart& c) { c.Settings().elevation.split_data = kYes; };
  const struct {
    ChartType type;
    PzSurfaceOptions options;
    Change change;
  } kCases[] = {{kSurface, {}, none},
                {kSurface, {}, turn},
                {kSurface, {}, gradient},
                {kSurface, {}, split},
                {kSurface, {}, clip},
                {kSurface, {Base::kBands, Top::kNone, kMeshOnly}, smooth},
                {kSurface, {Base::kLines, Top::kNone, kSolidWithLines}, smooth},
                {kSurface, {Base::kPlain, Top::kBands, kSolid}, none},
                {kSurface, {Base::kPedestal, Top::kLines, kLines}, smooth},
                {kContour, {}, none},
                {kContour, {}, lines},
                {kContour, {}, gradient}};
  // Holds the number of shapes in each drawing. Two cases with the same number fail, so a new case
  // must differ from the others in how much it draws, not just in colours or places.
  std::set<size_t> sizes;
  // Starting at 10 gives each picture a number of two digits, so their names sort in the order of
  // the cases.
  for (int number = 10; const auto& [type, options, change] : kCases) {
    // Compares function pointers: only the split case gets the seven added series, because without
    // split_data they would be drawn as heights.
    SurfaceChart chart(Hills(change == split), type);
    chart.legend->SetVisible(kYes);
    chart.Settings().options = options;
    chart.Settings().brush.foreground = kWhite;
    // Runs after the options and the brush, so that a change may override them, and before the
    // draw that has to show it.
    change(chart);
    chart.Draw();
    EXPECT_TRUE(sizes.insert(chart.device.drawn.size()).second) << number;
    chart.SavePicture("surface_" + std::to_string(number++));
  }
}

}  // namespace
}  // namespace pz::test
