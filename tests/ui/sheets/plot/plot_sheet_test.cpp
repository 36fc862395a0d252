/*
 * Drives the ten-page plot sheet on a hosted chart and compares the chart's state, saved bytes or
 * picture before and after. Work opens the sheet at a page, runs the script and then presses OK or
 * Cancel itself. Scripts reach the other pages through their tab buttons, which are enabled or
 * disabled as the chart type in the sheet changes. Apply stores the changes while the sheet stays
 * open, so a script can also check what the controls show afterwards.
 */
#include "ui/sheets/plot/plot_sheet.h"

#include <gtest/gtest.h>

#include <numbers>
#include <set>

#include "resources/dialogs_ids.h"
#include "resources/plot_sheet_ids.h"
#include "resources/sheets_ids.h"
#include "support/hosted_chart.h"
#include "support/local_text.h"
#include "support/ui/dialog_layout.h"
#include "support/ui/dialog_user.h"
#include "ui/controls/color_picker.h"

namespace pz::test {
namespace {

// In the order of the tab buttons, since a value is added to IDC_FIRST_TAB and passed to ClickTab;
// kTabCount has to stay last.
enum Tab {
  kType,
  kPosition,
  kBackdrop,
  kOrder,
  kOptions,
  kView,
  kLights,
  kWalls,
  kElevation,
  kContours,
  kTabCount
};
using Texts = std::vector<std::string>;

Texts LocalTexts(Texts texts) {
  for (std::string& text : texts) text = Local(text);
  return texts;
}

Texts ItemsOf(const DialogUser& user, int id) {
  const PzItemList list(user.Item(id));
  Texts texts;
  for (int i = 0; i < list.Count(); ++i) texts.push_back(list.ItemText(i));
  return texts;
}

// Both read from the live control, so a script can call them again after each step. StateOf gives
// a BST_ value, with BST_INDETERMINATE for a mixed box.
int SelectionOf(const DialogUser& user, int id) { return PzItemList(user.Item(id)).Selection(); }
int StateOf(const DialogUser& user, int id) { return user.Item(id).Send(BM_GETCHECK); }

// OK with this entry must bring a message, and leave the focus on the entry.
void ExpectRefused(DialogUser& user, int id, const std::string& entry) {
  const std::string before = user.Text(id);
  user.Type(id, entry);
  user.Click(IDOK);
  EXPECT_NE(user.DismissMessage(), "") << id << " " << entry;
  EXPECT_EQ(user.FocusedId(), id);
  // Puts the old entry back, so that the script can change pages or press OK without meeting the
  // same message.
  user.Type(id, before);
}

// Both from a little before the first byte that differs; empty when none does.
std::string Difference(const std::string& a, const std::string& b) {
  if (a == b) return "";
  // When one text is the start of the other, this is the length of the shorter one, so both substr
  // calls below start within their strings.
  const size_t at = std::ranges::mismatch(a, b).in1 - a.begin();
  // The min keeps the unsigned subtraction from wrapping: a difference at byte 100 starts the
  // excerpt at 60, one at byte 10 starts it at 0.
  const size_t from = at - std::min<size_t>(at, 40);
  return a.substr(from, 60) + " -> " + b.substr(from, 60);
}

class PlotSheet : public testing::Test {
 protected:
  // Labels the four series A to D, the names the list checks rely on.
  PlotSheet() {
    for (int16_t i = 1; i <= 4; ++i)
      PzChSetSeriesLabel(chart_, i, std::string(1, 'A' + i - 1).c_str());
  }

  void SetType(int16_t type) {
    PzChSetChartType(chart_, type);
    PzChLayout(chart_);
  }

  // The window is painted behind the sheet, which brings automatic values up to date.
  std::string BytesOncePainted() {
    chart_.ScreenPixels();
    return SavedBytes(chart_);
  }

  // Opens the sheet at a page, runs the script and presses a button.
  void Work(int page, std::function<void(DialogUser&)> script, int button = IDOK) {
    // The button is pressed after the script, so a script must leave the sheet open with no
    // message in front of it.
    DialogUser::Run(
        [&] {
          UiChPlotTabDlgMgr({chart_.Window(), chart_}, {}, StartPage{page});
        },
        [&](DialogUser& user) {
          script(user);
          user.Click(button);
        });
  }

  // Expects the sheet to be open at the type page, which is therefore visited without a click.
  // Disabled tabs are skipped, so the chart type decides which pages are seen.
  static void VisitTabs(DialogUser& user, std::function<void(int tab)> visit) {
    for (int tab = 0; tab < kTabCount; ++tab) {
      if (!user.Item(IDC_FIRST_TAB + tab).IsEnabled()) continue;
      if (tab != kType) user.ClickTab(tab);
      visit(tab);
    }
  }

  // Gives the position along the axis and the order within the stack there; series that share a
  // position are stacked.
  std::pair<int, int> PositionOf(int16_t series) {
    int16_t excluded, hidden, position, order;
    PzChGetSeriesPosition(chart_, series, &excluded, &hidden, &position, &order);
    return {position, order};
  }

  int ScaleOf(int16_t axis) {
    int16_t hidden, scale, log_base, basis;
    PzChGetAxisType(chart_, axis, 1, &hidden, &scale, &log_base, &basis);
    return scale;
  }

  // A contour chart with levels of its own at 20, 30, 40 and 60.
  void SetLevels(int16_t colors, const char* second_title = "") {
    // Level 1 is then removed again and again until the call fails, since the levels behind it
    // move up. Only after that are the four new ones added.
    SetType(PZCH_TYPE_CONTOUR);
    while (PzChRemoveContourAttributes(chart_, 1) == PZCH_OK) continue;
    const PzBrushRec brush{PZCH_BRUSH_SOLID, {0, 200, 0, 0}};
    const PzPenRec pen{PZCH_PEN_SOLID};
    for (double value : {20, 30, 40, 60}) {
      PzChAddContourAttributes(chart_, value, &brush, &pen, value == 30 ? second_title : "");
    }
    PzChSetContourOptions(chart_, PZCH_CONTOUR_BANDS, colors, PZCH_FALSE);
  }

  // Levels are numbered from 1, so the next one to ask for is the count so far plus one. The first
  // call that fails ends the list.
  std::vector<std::pair<double, std::string>> Levels() {
    std::vector<std::pair<double, std::string>> levels;
    double value;
    PzBrushRec brush;
    PzPenRec pen;
    char title[200];
    while (PzChGetContourAttributes(chart_, levels.size() + 1, &value, &brush, &pen, title,
                                    sizeof title) == PZCH_OK) {
      levels.emplace_back(value, title);
    }
    return levels;
  }

  HostedChart chart_;
};

TEST_F(PlotSheet, LaysOutEveryPage) {
  // Collects the tabs over both chart types, which together must enable all ten.
  std::set<int> seen;
  for (int16_t type : {PZCH_TYPE_SURFACE, PZCH_TYPE_HI_LO}) {
    SetType(type);
    Work(IDD_CHART_TYPE, [&](DialogUser& user) {
      VisitTabs(user, [&](int tab) {
        seen.insert(tab);
        EXPECT_EQ(LayoutFaults(user.Dialog()), "") << tab;
        user.Screenshot("plot_" + std::to_string(type) + "_" + std::to_string(tab));
      });
    });
  }
  EXPECT_EQ(seen.size(), kTabCount);
}

TEST_F(PlotSheet, ChangesNothingWhenUntouched) {
  PzChSetAngleUnits(chart_, PZCH_ANGLE_RADIANS);
  // A full turn in radians has no exact decimal text, so this angle survives only if an untouched
  // edit is not read back.
  PzChSetStartingAngle(chart_, 2 * std::numbers::pi);
  for (int16_t type :
       {PZCH_TYPE_BAR_2D, PZCH_TYPE_HORIZONTAL_BAR_3D, PZCH_TYPE_PIE_3D, PZCH_TYPE_POLAR,
        PZCH_TYPE_BUBBLE, PZCH_TYPE_HI_LO, PZCH_TYPE_SURFACE, PZCH_TYPE_CONTOUR, PZCH_TYPE_XYZ}) {
    SetType(type);
    const std::string before = BytesOncePainted();
    // Visiting a page fills its controls and leaving it reads them, so this catches any page that
    // alters a value just by being shown.
    Work(IDD_CHART_TYPE, [&](DialogUser& user) { VisitTabs(user, [](int) {}); });
    EXPECT_EQ(Difference(before, SavedBytes(chart_)), "") << type;
  }
}

TEST_F(PlotSheet, ChangesNothingWhenCancelled) {
  SetLevels(PZCH_CONTOUR_COLORS_MANUAL);
  const std::string before = BytesOncePainted();
  const auto script = [](DialogUser& user) {
    user.Click(IDC_CONTOUR_REMOVE);
    user.ClickTab(kType);
    // The change to a 3D type has to come first, since the view tab clicked at the end is disabled
    // for 2D types.
    user.Click(IDC_TYPE_3D);
    user.ClickTab(kLights);
    user.Type(IDC_LIGHT_LEFT, "40");
    user.ClickTab(kView);
  };
  // Changes were made on three pages by then, none of them applied, so the saved bytes must be the
  // same as before.
  Work(IDD_CONTOURS, script, IDCANCEL);
  EXPECT_EQ(Difference(before, SavedBytes(chart_)), "");
  int16_t count;
  EXPECT_EQ(PqChGetContourCount(chart_, &count), PZCH_E_NOT_ALLOWED);
}

TEST_F(PlotSheet, SwitchesGalleries) {
  // Changing gallery keeps the kind of chart where it can, as with lines. Clicking the gallery
  // that is already in front picks bars, and the pairs need not be mirror images: XYZ leads to XY,
  // but XY leads to a 3D scatter chart.
  const struct {
    int16_t from;
    int button;
    int to;
  } kCases[] = {
      {PZCH_TYPE_LINE_2D, IDC_TYPE_3D, PZCH_TYPE_LINE_3D},
      {PZCH_TYPE_LINE_2D, IDC_TYPE_2D, PZCH_TYPE_BAR_2D},
      {PZCH_TYPE_XYZ, IDC_TYPE_2D, PZCH_TYPE_XY},
      {PZCH_TYPE_XY, IDC_TYPE_3D, PZCH_TYPE_SCATTER_3D},
      {PZCH_TYPE_SURFACE, IDC_TYPE_2D, PZCH_TYPE_CONTOUR},
  };
  for (const auto& change : kCases) {
    SetType(change.from);
    Work(IDD_CHART_TYPE, [&](DialogUser& user) {
      user.Click(change.button);
      EXPECT_EQ(user.Item(IDC_FIRST_TAB + kView).IsEnabled(), change.button == IDC_TYPE_3D);
    });
    EXPECT_EQ(WordOf(PzChGetChartType, chart_), change.to) << change.from;
  }
}

TEST_F(PlotSheet, GroupsTheSeriesOfOnePoint) {
  Work(IDD_CHART_TYPE, [](DialogUser& user) {
    user.Choose(IDC_TYPE_CHART_TYPES, 11);  // Bubbles take three series.
    // B and C supply the further values of A's bubbles, so they are listed as its followers. D
    // starts the next point.
    EXPECT_EQ(ItemsOf(user, IDC_TYPE_SERIES), LocalTexts({"所有系列", "A", " -B", " -C", "D"}));
    // Item 3 is the follower C; the selection moves to item 1, the series that leads its group.
    user.Choose(IDC_TYPE_SERIES, 3);
    EXPECT_EQ(SelectionOf(user, IDC_TYPE_SERIES), 1);
    user.Item(IDC_TYPE_SERIES).Focus();
    // Arrow keys skip the followers as well: down from 1 goes to 4 and stays there, up goes back
    // to 1 and then to the entry for all series.
    for (const auto& [key, item] : {std::pair(VK_DOWN, 4), {VK_DOWN, 4}, {VK_UP, 1}, {VK_UP, 0}}) {
      user.Press(key);
      EXPECT_EQ(SelectionOf(user, IDC_TYPE_SERIES), item);
    }
  });
  EXPECT_EQ(WordOf(PzChGetChartType, chart_), PZCH_TYPE_BUBBLE);
}

TEST_F(PlotSheet, SetsTheTypeAndMarkersOfOneSeries) {
  Work(IDD_CHART_TYPE, [](DialogUser& user) {
    user.Choose(IDC_TYPE_SERIES, 2);
    // Item 1 is the floating bar, which takes two values for each point. After Apply, C is
    // therefore listed as a follower of B.
    user.Choose(IDC_TYPE_SERIES_TYPES, 1);
    user.Click(IDC_TYPE_MARKERS);
    EXPECT_FALSE(user.Item(IDC_TYPE_LINES).IsEnabled());
    user.Click(IDC_APPLY);
    EXPECT_EQ(ItemsOf(user, IDC_TYPE_SERIES), LocalTexts({"所有系列", "A", "B", " -C", "D"}));
    // With all series selected, the types differ and so do the markers: the type list shows no
    // selection and the box its mixed state.
    user.Choose(IDC_TYPE_SERIES, 0);
    EXPECT_EQ(SelectionOf(user, IDC_TYPE_SERIES_TYPES), PzItemList::kNone);
    EXPECT_EQ(StateOf(user, IDC_TYPE_MARKERS), BST_INDETERMINATE);
  });
  // Series 1 was never selected and must keep plain bars without markers.
  for (int16_t series : {1, 2}) {
    int16_t type, automatic, markers, lines;
    PzChGetSeriesType(chart_, series, &type);
    PzChGetSeriesMarkersAndLines(chart_, series, &automatic, &markers, &lines);
    EXPECT_EQ(type, series == 2 ? PZCH_SERIES_FLOATING_BAR_2D : PZCH_SERIES_BAR_2D);
    EXPECT_EQ(markers != 0, series == 2);
  }
}

TEST_F(PlotSheet, StacksAllSeriesOnPercentAxes) {
  const std::vector<uint32_t> before = PictureOf(chart_);
  Work(IDD_CHART_TYPE, [](DialogUser& user) {
    user.Click(IDC_TYPE_STACKED);
    user.Click(IDC_TYPE_PERCENT_AXES);
    user.Click(IDC_APPLY);
    EXPECT_EQ(StateOf(user, IDC_TYPE_STACKED), BST_CHECKED);
    EXPECT_EQ(StateOf(user, IDC_TYPE_PERCENT_AXES), BST_CHECKED);
  });
  // All four series share position 1, with D as the fourth in the stack.
  EXPECT_EQ(PositionOf(4), std::pair(1, 4));
  EXPECT_EQ(ScaleOf(PZCH_AXIS_Y2), PZCH_SCALE_PERCENT);
  EXPECT_TRUE(PictureOf(chart_) != before);

  // A percent scale based on the sum of the chart shows as the box's mixed state, and Apply must
  // leave it as it is. The click after that clears the box, and the axis becomes linear.
  PzChSetAxisType(chart_, PZCH_AXIS_Y, 1, PZCH_FALSE, PZCH_SCALE_PERCENT, 10,
                  PZCH_PERCENT_SUM_OF_CHART);
  Work(IDD_CHART_TYPE, [&](DialogUser& user) {
    user.Click(IDC_APPLY);
    EXPECT_EQ(StateOf(user, IDC_TYPE_PERCENT_AXES), BST_INDETERMINATE);
    EXPECT_EQ(ScaleOf(PZCH_AXIS_Y), PZCH_SCALE_PERCENT);
    user.Click(IDC_TYPE_PERCENT_AXES);
  });
  EXPECT_EQ(ScaleOf(PZCH_AXIS_Y), PZCH_SCALE_LINEAR);
}

TEST_F(PlotSheet, WorksWithoutSeries) {
  // With no columns there is no series left to select, stack or move, yet each of these pages has
  // to open and take clicks.
  ASSERT_EQ(PzChSetColumnCount(chart_, 0), PZCH_OK);
  Work(IDD_CHART_TYPE, [](DialogUser& user) {
    EXPECT_EQ(ItemsOf(user, IDC_TYPE_SERIES), LocalTexts({"所有系列"}));
    user.Choose(IDC_TYPE_SERIES_TYPES, 1);
    user.Click(IDC_TYPE_STACKED);
    user.ClickTab(kOrder);
    EXPECT_FALSE(user.Item(IDC_ORDER_DOWN).IsEnabled());
    user.ClickTab(kType);
    user.Choose(IDC_TYPE_CHART_TYPES, 13);
    // The tab can be used only because the type chosen just before is the contour chart, which the
    // sheet must offer at once, without an Apply.
    user.ClickTab(kContours);
  });
  EXPECT_EQ(WordOf(PzChGetChartType, chart_), PZCH_TYPE_CONTOUR);
}

TEST_F(PlotSheet, ReordersSeriesAcrossApply) {
  Work(IDD_SERIES_ORDER, [&](DialogUser& user) {
    // Item 2 is C. Stacking puts it on B, which gives it position 2, order 2, and the list then
    // gets a heading for the stack.
    user.Choose(IDC_ORDER_LIST, 2);
    user.Click(IDC_ORDER_STACK);
    EXPECT_EQ(user.FocusedId(), IDC_ORDER_LIST);
    user.Click(IDC_APPLY);
    EXPECT_EQ(ItemsOf(user, IDC_ORDER_LIST), LocalTexts({"A", "<堆积>", " -B", " -C", "D"}));
    EXPECT_EQ(PositionOf(3), std::pair(2, 2));
    // C is still selected after Apply although the list was filled again. Moving up swaps it with
    // B, so it becomes first in the stack, while D stays alone at position 3.
    user.Click(IDC_ORDER_UP);
  });
  EXPECT_EQ(PositionOf(3), std::pair(2, 1));
  EXPECT_EQ(PositionOf(4), std::pair(3, 1));
}

TEST_F(PlotSheet, KeepsACustomPositionWithinTheChart) {
  Work(IDD_PLOT_POSITION, [](DialogUser& user) {
    EXPECT_FALSE(user.Item(IDC_TOP).IsEnabled());
    user.Click(IDC_PLOT_CUSTOM);
    EXPECT_EQ(user.FocusedId(), IDC_TOP);
    user.Type(IDC_TOP, "1cm");
    user.Type(IDC_LEFT, "2cm");
    user.Type(IDC_HEIGHT, "4cm");
    // 2 cm on the left plus 9 cm of width would reach past the chart's edge; with 6 cm the plot
    // ends at 8 cm.
    ExpectRefused(user, IDC_WIDTH, "9cm");
    user.Type(IDC_WIDTH, "6cm");
  });
  PzChFlag custom;
  PzFRectRec rect;
  PzChGetPlotLocation(chart_, &custom, &rect);
  EXPECT_TRUE(custom);
  // Dividing by the top edge, entered as 1 cm, leaves the stored unit out of the checks: left 2,
  // right 2 + 6 = 8, bottom 1 + 4 = 5.
  EXPECT_NEAR(rect.min.x / rect.min.y, 2, 0.02);
  EXPECT_NEAR(rect.max.x / rect.min.y, 8, 0.02);
  EXPECT_NEAR(rect.max.y / rect.min.y, 5, 0.02);
}

TEST_F(PlotSheet, OverlapsBarsOnlyIn2d) {
  Work(IDD_PLOT_OPTIONS, [&](DialogUser& user) {
    // Percent again: -50 is stored as -0.5, an overlap of half a bar, which 2D bars allow.
    user.Type(IDC_OPTIONS_BAR_GAP, "-50");
    user.Click(IDC_APPLY);
    float bar_gap, x_gap, z_gap;
    PzChGetPlotGaps(chart_, &bar_gap, &x_gap, &z_gap);
    EXPECT_EQ(bar_gap, -0.5f);
    user.ClickTab(kType);
    user.Click(IDC_TYPE_3D);
    user.ClickTab(kOptions);
    user.ClickTab(kType);  // The gap is disabled now, and holds nobody up.
    // This 3D type uses the gap again, so the edit is checked once more and a negative value is
    // refused.
    user.Choose(IDC_TYPE_CHART_TYPES, 5);
    user.ClickTab(kOptions);
    ExpectRefused(user, IDC_OPTIONS_BAR_GAP, "-25");
    user.Type(IDC_OPTIONS_BAR_GAP, "0");
  });
}

TEST_F(PlotSheet, ConvertsAnglesToANewUnit) {
  SetType(PZCH_TYPE_POLAR);
  PzChSet3DView(chart_, 30, 20);
  Work(IDD_PLOT_OPTIONS, [](DialogUser& user) {
    // Converting needs a valid angle to start from. 400 is refused, so the unit goes back to
    // degrees, and the entry has to be corrected before the unit can change.
    user.Type(IDC_OPTIONS_STARTING_ANGLE, "400");
    user.Choose(IDC_OPTIONS_ANGLE_UNIT, PZCH_ANGLE_RADIANS);
    EXPECT_NE(user.DismissMessage(), "");
    EXPECT_EQ(SelectionOf(user, IDC_OPTIONS_ANGLE_UNIT), PZCH_ANGLE_DEGREES);
    user.Type(IDC_OPTIONS_STARTING_ANGLE, "45");
    user.Choose(IDC_OPTIONS_ANGLE_UNIT, PZCH_ANGLE_RADIANS);
    // 45 degrees are pi / 4, or 0.7854 to four places.
    EXPECT_EQ(user.Text(IDC_OPTIONS_STARTING_ANGLE).substr(0, 6), "0.7854");
    user.ClickTab(kType);
    user.Click(IDC_TYPE_3D);
  });
  float start, rotation, elevation;
  PzChGetStartingAngle(chart_, &start);
  PzChGet3DView(chart_, &rotation, &elevation);
  EXPECT_NEAR(start, std::numbers::pi / 4, 1e-4);
  // The rotation is not on the page where the unit was changed, but it has to be converted along
  // with the rest: 30 degrees become pi / 6.
  EXPECT_NEAR(rotation, std::numbers::pi / 6, 1e-4);
}

TEST_F(PlotSheet, EditsTheView) {
  SetType(PZCH_TYPE_BAR_3D);
  Work(IDD_3D_VIEW, [](DialogUser& user) {
    ExpectRefused(user, IDC_VIEW_ELEVATION, "95");
    ExpectRefused(user, IDC_VIEW_DISTANCE, "40");
    // The projection decides the range of the rotation: 120 is refused while it is oblique and
    // accepted once it is perspective.
    user.Choose(IDC_VIEW_PROJECTION, PZCH_PROJECTION_OBLIQUE);
    ExpectRefused(user, IDC_VIEW_ROTATION, "120");
    user.Choose(IDC_VIEW_PROJECTION, PZCH_PROJECTION_PERSPECTIVE);
    user.Type(IDC_VIEW_ROTATION, "120");
    // The ratios are entered in percent, so 300 and 50 are stored as 3 and 0.5.
    user.Type(IDC_VIEW_WIDTH_RATIO, "300");
    user.Type(IDC_VIEW_DEPTH_RATIO, "50");
  });
  float rotation, elevation, width, depth;
  PzChGet3DView(chart_, &rotation, &elevation);
  PzChGetPlotRatios(chart_, &width, &depth);
  EXPECT_EQ(std::tuple(rotation, width, depth), std::tuple(120.0f, 3.0f, 0.5f));
}

// The chart itself is still oblique when OK is pressed, and 120 is out of range there. The new
// projection has to be in force before the rotation is stored.
TEST_F(PlotSheet, RotationEnteredWithANewProjectionIsNotLimitedByTheOldOne) {
  PzChSetProjection(chart_, PZCH_PROJECTION_OBLIQUE);
  SetType(PZCH_TYPE_BAR_3D);
  BytesOncePainted();
  Work(IDD_3D_VIEW, [](DialogUser& user) {
    user.Choose(IDC_VIEW_PROJECTION, PZCH_PROJECTION_PERSPECTIVE);
    user.Type(IDC_VIEW_ROTATION, "120");
  });
  float rotation, elevation;
  PzChGet3DView(chart_, &rotation, &elevation);
  EXPECT_EQ(rotation, 120);
}

TEST_F(PlotSheet, ShowsLightsOnItsGrid) {
  SetType(PZCH_TYPE_BAR_3D);
  // The page has a fixed grid of lights, and the first of these, at x = 6, has to show up in the
  // cell on the left, as 25 percent.
  for (const PzLightRec light : {PzLightRec{6, 0, 4, 0.25f}, {1, 1, 0, 0.5f}})
    PzChAddLight(chart_, &light);
  Work(IDD_3D_LIGHTS, [](DialogUser& user) {
    EXPECT_EQ((Texts{user.Text(IDC_LIGHT_AMBIENT), user.Text(IDC_LIGHT_CENTER),
                     user.Text(IDC_LIGHT_LEFT)}),
              (Texts{"15", "100", "25"}));
    ExpectRefused(user, IDC_LIGHT_LOW, "101");
    // An intensity of 0 takes the light away. Two remain: the one on the left and the new one at
    // the upper right, which is stored second, at x = -3 and y = -1.
    user.Type(IDC_LIGHT_CENTER, "0");
    user.Type(IDC_LIGHT_HIGH_RIGHT, "75");
    user.Click(IDC_LIGHT_EDGES);
    EXPECT_FALSE(user.Item(IDC_LIGHT_EDGE_INTENSITY).IsEnabled());
  });
  PzLightRec light;
  PzChFlag edges;
  float intensity;
  EXPECT_EQ(WordOf(PzChGetLightCount, chart_), 2);
  PzChGetLight(chart_, 2, &light);
  PzChGetEdgeLight(chart_, &edges, &intensity);
  EXPECT_EQ(std::tuple(+light.x, +light.y, +light.intensity), std::tuple(-3.0f, -1.0f, 0.75f));
  EXPECT_FALSE(edges);
}

TEST_F(PlotSheet, EditsWallsAndSurface) {
  SetType(PZCH_TYPE_SURFACE);
  Work(IDD_WALLS, [](DialogUser& user) {
    ExpectRefused(user, IDC_BASE_THICKNESS, "73");
    user.Type(IDC_WALL_THICKNESS, "12");
    EXPECT_EQ(ItemsOf(user, IDC_WALL_PEN_STYLE).size(), 2u);
    // Without a line its color has no use, so that picker is disabled.
    user.Choose(IDC_WALL_PEN_STYLE, PZCH_PEN_NONE);
    EXPECT_FALSE(user.Item(IDC_WALL_PEN_COLOR).IsEnabled());
    user.ClickTab(kElevation);
    ExpectRefused(user, IDC_SURFACE_SMOOTHING, "40");
    // One entry sets the steps in both directions, for points and for series.
    user.Type(IDC_SURFACE_SMOOTHING, "3");
    user.Choose(IDC_SURFACE_STYLE, PZCH_SURFACE_SOLID);
  });
  float thickness;
  PzBrushRec brush;
  PzPenRec pen;
  int16_t split, point_steps, series_steps, base, top, style, mesh;
  PzChGetWallAttributes(chart_, &thickness, &brush, &pen);
  PzChGetElevationOptions(chart_, &split, &point_steps, &series_steps);
  // Neither mesh setting is checked here, so both are read into the same variable.
  PzChGetSurfaceOptions(chart_, &base, &top, &style, &mesh, &mesh);
  EXPECT_EQ(thickness, 12);
  EXPECT_EQ(+pen.style, PZCH_PEN_NONE);
  EXPECT_EQ(std::pair(+point_steps, +series_steps), std::pair(3, 3));
  EXPECT_EQ(style, PZCH_SURFACE_SOLID);
}

// The list runs from the highest level down: 60 appears as the band over 40, and 30 appears under
// its title. The 80 characters of that title must survive, since nobody edits it.
TEST_F(PlotSheet, EditsContourLevels) {
  const std::string long_title(80, 'x');
  SetLevels(PZCH_CONTOUR_COLORS_MANUAL, long_title.c_str());
  const std::vector<uint32_t> before = PictureOf(chart_);
  Work(IDD_CONTOURS, [&](DialogUser& user) {
    EXPECT_EQ(ItemsOf(user, IDC_CONTOUR_LEVELS), LocalTexts({"超过 40", "40", long_title, "20"}));
    user.Pick(IDC_CONTOUR_BAND_COLOR, CColorPicker::kFirstCell + 10);
    // The lowest level, 20, is selected at first. As 35 it moves above 30, and after Apply it is
    // found again at item 2.
    user.Type(IDC_CONTOUR_VALUE, "35");
    // A typed title is cut to 49 characters, unlike the longer one that was already stored.
    user.Type(IDC_CONTOUR_TITLE, std::string(60, 'y'));
    user.Click(IDC_APPLY);
    EXPECT_EQ(SelectionOf(user, IDC_CONTOUR_LEVELS), 2);
    user.Click(IDC_CONTOUR_ADD);
    user.Type(IDC_CONTOUR_VALUE, "38");
    user.Type(IDC_CONTOUR_TITLE, "");
    user.Choose(IDC_CONTOUR_LEVELS, 4);
    // By now the levels are 30, 35, 38, 40 and 60, so item 1 is 40. Once it is removed, the top
    // band is selected; it shows 38, the level below it, and cannot be edited there.
    user.Choose(IDC_CONTOUR_LEVELS, 1);
    user.Click(IDC_CONTOUR_REMOVE);
    EXPECT_EQ(user.Text(IDC_CONTOUR_VALUE), "38");
    EXPECT_FALSE(user.Item(IDC_CONTOUR_VALUE).IsEnabled());
  });
  EXPECT_EQ(Levels(),
            (decltype(Levels()){{30, long_title}, {35, std::string(49, 'y')}, {38, ""}, {60, ""}}));
  EXPECT_TRUE(PictureOf(chart_) != before);
}

TEST_F(PlotSheet, ShowsTheEndsOfAGradient) {
  SetLevels(PZCH_CONTOUR_COLORS_MANUAL);
  Work(IDD_CONTOURS, [](DialogUser& user) {
    user.Choose(IDC_CONTOUR_COLORS, PZCH_CONTOUR_COLORS_GRADIENT);
    // In a gradient only the two ends have a color to choose; the levels between them show none.
    // The end entry also cannot be removed, as it is no level.
    EXPECT_EQ(ItemsOf(user, IDC_CONTOUR_LEVELS), LocalTexts({"到", "40", "30", "20", "从"}));
    EXPECT_FALSE(user.Item(IDC_CONTOUR_BAND_COLOR).IsEnabled());
    user.Choose(IDC_CONTOUR_LEVELS, 4);
    EXPECT_TRUE(user.Item(IDC_CONTOUR_BAND_COLOR).IsEnabled());
    EXPECT_FALSE(user.Item(IDC_CONTOUR_REMOVE).IsEnabled());
    user.Screenshot("plot_gradient");
    user.Choose(IDC_CONTOUR_COLORS, PZCH_CONTOUR_COLORS_MANUAL);
    // The manual list has four items, so the selection at item 4 falls back to the last one, the
    // level at 20.
    EXPECT_EQ(user.Text(IDC_CONTOUR_VALUE), "20");
    // Automatic levels have no colors of their own, so the choice returns to the gradient and
    // adding a level is disabled.
    user.Click(IDC_CONTOUR_AUTOMATIC);
    EXPECT_EQ(SelectionOf(user, IDC_CONTOUR_COLORS), PZCH_CONTOUR_COLORS_GRADIENT);
    EXPECT_FALSE(user.Item(IDC_CONTOUR_ADD).IsEnabled());
  });
  int16_t display, colors, automatic;
  PzChGetContourOptions(chart_, &display, &colors, &automatic);
  EXPECT_EQ(colors, PZCH_CONTOUR_COLORS_GRADIENT);
  EXPECT_EQ(automatic, PZCH_TRUE);
}

}  // namespace
}  // namespace pz::test
