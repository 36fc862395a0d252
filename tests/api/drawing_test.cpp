// Painting, drawing, pictures and files.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <span>
#include <vector>

#include "support/hosted_chart.h"

namespace pz::test {
namespace {

constexpr uint32_t kFirstSeriesColor = 0xff0000;

std::string ContentsOf(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator(file), {}};
}

std::vector<uint32_t> AtOwnSize(PzChHandle chart) {
  const HostBitmap bitmap(HostedChart::kWidth, HostedChart::kHeight);
  const PzIRectRec rect{};
  PzChDraw(chart, bitmap.Dc(), PZCH_DEVICE_OTHER, &rect, PZCH_FALSE, PZCH_FALSE);
  return bitmap.Pixels();
}

TEST(Painting, FollowsEveryChangeAlikeInBothModes) {
  HostedChart direct;
  std::vector<std::vector<uint32_t>> expected{direct.ScreenPixels()};
  const auto change = [](PzChHandle chart, int step) {
    step == 1 ? PzChSetData(chart, 1, 1, 40, PZCH_FALSE) : PzChSetStacking(chart, PZCH_TRUE);
  };
  for (int step : {1, 2}) {
    change(direct, step);
    expected.push_back(direct.ScreenPixels());
    EXPECT_TRUE(expected[step] != expected[step - 1]);
  }
  PzChSetRepaint(direct, PZCH_FALSE);
  InvalidateRect(direct.Window(), nullptr, FALSE);
  EXPECT_EQ(std::ranges::min(direct.ScreenPixels()), HostBitmap::kWhite);
  PzChDelete(direct);

  HostedChart buffered;
  PzChSetDrawMode(buffered, PZCH_DRAW_BUFFERED);
  for (int step : {0, 1, 2}) {
    if (step > 0) change(buffered, step);
    EXPECT_TRUE(buffered.ScreenPixels() == expected[step]) << step;
    InvalidateRect(buffered.Window(), nullptr, TRUE);
    EXPECT_TRUE(buffered.ScreenPixels() == expected[step]) << step << ", from the bitmap";
  }
}

TEST(Painting, TheFocusFrameComesAndGoesWithoutATrace) {
  for (const int16_t mode : {PZCH_DRAW_DIRECT, PZCH_DRAW_BUFFERED}) {
    HostedChart chart;
    PzChSetDrawMode(chart, mode);
    const auto plain = chart.ScreenPixels();
    SetFocus(chart.Window());
    const auto focused = chart.ScreenPixels();
    EXPECT_TRUE(focused != plain);
    PzChSetData(chart, 1, 1, 11, PZCH_FALSE);
    EXPECT_TRUE(chart.ScreenPixels() == focused);
    SetFocus(nullptr);
    EXPECT_TRUE(chart.ScreenPixels() == plain);
  }
}

TEST(Drawing, PlacesOrStretchesTheChartAndLeavesItsLayout) {
  for (const int16_t type : {PZCH_TYPE_BAR_2D, PZCH_TYPE_BAR_3D}) {
    HostedChart chart;
    PzChSetChartType(chart, type);
    const auto before = AtOwnSize(chart);
    const auto bars = [&](PzIRectRec rect, PzChFlag lay_out, PzChFlag fit) {
      const HostBitmap bitmap(900, 400);
      EXPECT_EQ(PzChDraw(chart, bitmap.Dc(), PZCH_DEVICE_OTHER, &rect, lay_out, fit), PZCH_OK);
      return bitmap.BoundsOf(0);
    };
    const RECT own = bars({}, PZCH_FALSE, PZCH_FALSE);
    const RECT moved = bars({{50, 20}, {}}, PZCH_FALSE, PZCH_FALSE);
    EXPECT_EQ(moved.right, own.right + 50);
    EXPECT_EQ(moved.top, own.top + 20);
    const RECT stretched = bars({{0, 0}, {800, 150}}, PZCH_FALSE, PZCH_TRUE);
    EXPECT_NEAR(stretched.right, own.right * 2, 4);
    EXPECT_NEAR(stretched.bottom, own.bottom / 2, 4);
    EXPECT_GT(bars({{0, 0}, {900, 400}}, PZCH_TRUE, PZCH_FALSE).right, 500);
    EXPECT_EQ(bars({{90, 90}, {10, 10}}, PZCH_TRUE, PZCH_FALSE).right, -1);
    EXPECT_TRUE(AtOwnSize(chart) == before);
  }
}

// Each but the contour colours keeps it: automatic levels have no colours of their own.
TEST(Drawing, ANumberThatIsNoCodeDrawsAsTheDefault) {
  using Setter = void (*)(PzChHandle, int16_t);
  using Getter = std::function<int16_t(PzChHandle)>;
  const auto location = [](auto get) {
    return [get](PzChHandle chart) {
      PzChFlag visible = 0;
      int16_t type = 0;
      PzFRectRec rect;
      EXPECT_EQ(get(chart, &visible, &type, &rect), PZCH_OK);
      EXPECT_EQ(visible, PZCH_TRUE);
      return type;
    };
  };
  const Getter title = location(PzChGetTitleLocation), footnote = location(PzChGetFootnoteLocation),
               legend = location(PzChGetLegendLocation);
  const Getter y_ticks = [](PzChHandle chart) {
    float length;
    int16_t style = 0;
    EXPECT_EQ(PzChGetAxisTicks(chart, PZCH_AXIS_Y, 0, &length, &style), PZCH_OK);
    return style;
  };
  const Getter colours = [](PzChHandle chart) {
    int16_t display, method = 0;
    PzChFlag automatic;
    EXPECT_EQ(PzChGetContourOptions(chart, &display, &method, &automatic), PZCH_OK);
    return method;
  };
  const struct {
    const char* part;
    Setter set;
    Getter get;
    int16_t usual, unnamed, kept;
  } kCases[] = {
      {"title",
       [](PzChHandle chart, int16_t type) {
         PzChSetTitle(chart, "Sales");
         PzChSetTitleLocation(chart, PZCH_TRUE, type, nullptr);
       },
       title, PZCH_LOCATION_TOP, 9, 9},
      {"footnote",
       [](PzChHandle chart, int16_t type) {
         PzChSetFootnote(chart, "By region");
         PzChSetFootnoteLocation(chart, PZCH_TRUE, type, nullptr);
       },
       footnote, PZCH_LOCATION_TOP, -1, -1},
      {"legend",
       [](PzChHandle chart, int16_t type) {
         PzChSetLegendLocation(chart, PZCH_TRUE, type, nullptr);
       },
       legend, PZCH_LOCATION_TOP, 9, 9},
      {"tick marks",
       [](PzChHandle chart, int16_t style) { PzChSetAxisTicks(chart, PZCH_AXIS_Y, 0, 12, style); },
       y_ticks, PZCH_TICKS_CENTERED, 4, 4},
      {"contour colours",
       [](PzChHandle chart, int16_t method) {
         PzChSetChartType(chart, PZCH_TYPE_CONTOUR);
         PzChSetContourOptions(chart, PZCH_CONTOUR_BANDS, method, PZCH_TRUE);
       },
       colours, PZCH_CONTOUR_COLORS_GRADIENT, 7, PZCH_CONTOUR_COLORS_GRADIENT},
  };
  for (const auto& [part, set, get, usual, unnamed, kept] : kCases) {
    HostedChart expected, drawn;
    set(expected, usual);
    set(drawn, unnamed);
    EXPECT_EQ(get(drawn), kept) << part;
    EXPECT_TRUE(AtOwnSize(drawn) == AtOwnSize(expected)) << part << " at " << unnamed;
  }
}

// A radius axis draws its circles in the grid pens it is given, as a flat chart's value axis does
// its lines, and answers them back.
TEST(Drawing, GridLinesTakeTheColoursOfTheirPens) {
  constexpr uint32_t kMajor = 0x2468ac, kMinor = 0x13579b;
  const PzPenRec major{
      PZCH_PEN_SOLID, PZCH_JOIN_ROUND, PZCH_CAP_ROUND, {0x24, 0x68, 0xac, 0}, 0, 1, 10};
  PzPenRec minor = major;
  minor.color = {0x13, 0x57, 0x9b, 0};
  for (const int16_t type : {PZCH_TYPE_RADAR, PZCH_TYPE_POLAR, PZCH_TYPE_LINE_2D}) {
    HostedChart chart;
    ASSERT_EQ(PzChSetChartType(chart, type), PZCH_OK);
    ASSERT_EQ(PzChSetAxisValueScale(chart, PZCH_AXIS_Y, 0, PZCH_FALSE, 0, 100, 4, 2), PZCH_OK);
    ASSERT_EQ(PzChSetAxisGrid(chart, PZCH_AXIS_Y, 0, &major, &minor), PZCH_OK);
    PzPenRec major_back{}, minor_back{};
    ASSERT_EQ(PzChGetAxisGrid(chart, PZCH_AXIS_Y, 0, &major_back, &minor_back), PZCH_OK);
    EXPECT_EQ(major_back.color.blue, 0xac) << type;
    EXPECT_EQ(minor_back.color.blue, 0x9b) << type;
    const std::vector<uint32_t> pixels = AtOwnSize(chart);
    EXPECT_GT(std::ranges::count(pixels, kMajor), 20) << type;
    EXPECT_GT(std::ranges::count(pixels, kMinor), 20) << type;
  }
}

TEST(Drawing, AChartWithoutAWindowHasOnlyTheSizeItIsLaidOutFor) {
  PzChHandle chart;
  PzChNew(&chart, nullptr);
  PzChSetData(chart, 1, 1, 50, PZCH_FALSE);
  EXPECT_GT(std::ranges::count(PictureOf(chart), kFirstSeriesColor), 100);
  EXPECT_EQ(std::ranges::min(AtOwnSize(chart)), HostBitmap::kWhite);
  PzChGlobal dib;
  EXPECT_EQ(PzChGetBitmap(chart, 0, &dib), PZCH_E_DEVICE);
  EXPECT_EQ(PzChEditCopy(chart), PZCH_E_DEVICE);
  EXPECT_EQ(PzChDraw(0, nullptr, 4, nullptr, 0, 0), PZCH_E_INVALID_ARGUMENT);
  PzChDelete(chart);
}

TEST(Pictures, ShowWhatTheWindowShows) {
  HostedChart chart;
  const auto screen = chart.ScreenPixels();
  SetFocus(chart.Window());

  PzChGlobal dib;
  ASSERT_EQ(PzChGetBitmap(chart, 0, &dib), PZCH_OK);
  const auto* info = static_cast<BITMAPINFO*>(GlobalLock(dib));
  const HostBitmap copied(chart.kWidth, chart.kHeight);
  SetDIBitsToDevice(copied.Dc(), 0, 0, chart.kWidth, chart.kHeight, 0, 0, 0, chart.kHeight,
                    info->bmiColors, info, DIB_RGB_COLORS);
  GlobalUnlock(dib);
  GlobalFree(dib);
  EXPECT_TRUE(copied.Pixels() == screen);

  PzChMetafile metafile;
  int32_t width, height;
  ASSERT_EQ(PzChGetMetaFile(chart, 0, &metafile, &width, &height), PZCH_OK);
  EXPECT_EQ(std::pair(width, height), std::pair(chart.kWidth * 15, chart.kHeight * 15));
  const HostBitmap played(chart.kWidth, chart.kHeight);
  SetMapMode(played.Dc(), MM_ANISOTROPIC);
  SetViewportExtEx(played.Dc(), chart.kWidth - 1, chart.kHeight - 1, nullptr);
  PlayMetaFile(played.Dc(), metafile);
  DeleteMetaFile(metafile);
  const RECT expected = copied.BoundsOf(kFirstSeriesColor),
             bars = played.BoundsOf(kFirstSeriesColor);
  EXPECT_NEAR(bars.right, expected.right, 2);
  EXPECT_NEAR(bars.top, expected.top, 2);

  EXPECT_EQ(PzChEditCopy(chart), PZCH_OK);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_METAFILEPICT));
}

int CALLBACK KeepMostCorners(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM most) {
  if (record->iType == EMR_POLYGON || record->iType == EMR_POLYGON16) {
    const DWORD corners = reinterpret_cast<const EMRPOLYGON*>(record)->cptl;
    auto& kept = *reinterpret_cast<size_t*>(most);
    kept = std::max<size_t>(kept, corners);
  }
  return 1;
}

// Of the polygons of an enhanced metafile, the most corners that one has.
size_t MostCornersOfAPolygon(HENHMETAFILE metafile) {
  size_t most = 0;
  EnumEnhMetaFile(nullptr, metafile, KeepMostCorners, &most, nullptr);
  return most;
}

// A reader may enlarge a metafile: round 3D bars a few pixels wide on the screen it refers to keep
// there every one of the 360 sides that they were given. The metafile's units are a sixty-fourth of
// a pixel, so that its corners can tell the sides apart.
TEST(Pictures, KeepEverySideOfARoundSolidInAMetafile) {
  constexpr int kUnitsPerPixel = 64;
  PzChHandle chart = 0;
  ASSERT_EQ(PzChNew(&chart, nullptr), PZCH_OK);
  ASSERT_EQ(PzChSetChartType(chart, PZCH_TYPE_BAR_3D), PZCH_OK);
  ASSERT_EQ(PzChSetSize(chart, 1, 1, 20, 1), PZCH_OK);
  for (int16_t row = 1; row <= 20; ++row) PzChSetData(chart, row, 1, row % 7 + 1, PZCH_FALSE);
  ASSERT_EQ(PzChSetSeriesBarAttributes(chart, 1, 360, 1), PZCH_OK);
  const RECT frame{0, 0, 10000, 7500};  // Hundredths of a millimetre.
  const HDC recorder = CreateEnhMetaFileA(nullptr, nullptr, &frame, nullptr);
  SetGraphicsMode(recorder, GM_ADVANCED);
  const XFORM fine{1.f / kUnitsPerPixel, 0, 0, 1.f / kUnitsPerPixel, 0, 0};
  SetWorldTransform(recorder, &fine);
  const PzIRectRec rect{{0, 0}, {400 * kUnitsPerPixel, 300 * kUnitsPerPixel}};
  EXPECT_EQ(PzChDraw(chart, recorder, PZCH_DEVICE_OTHER, &rect, PZCH_TRUE, PZCH_FALSE), PZCH_OK);
  const HENHMETAFILE metafile = CloseEnhMetaFile(recorder);
  EXPECT_GE(MostCornersOfAPolygon(metafile), 360u);
  DeleteEnhMetaFile(metafile);
  PzChDelete(chart);
}

TEST(Pictures, GoToFilesOfTheirKind) {
  HostedChart chart;
  const struct {
    int16_t kind, flags;
    std::string_view start;
  } kFiles[] = {{PZCH_MAKE_BITMAP, 0, "BM"},
                {4, 0, "\xd7\xcd\xc6\x9a"},
                {PZCH_MAKE_METAFILE, PZCH_PICTURE_PLAIN_METAFILE, "\x01"}};
  for (const auto& [kind, flags, start] : kFiles) {
    EXPECT_EQ(PzChWritePictureToFile(chart, "picture.tmp", kind, flags), PZCH_OK);
    EXPECT_TRUE(ContentsOf("picture.tmp").starts_with(start)) << kind;
  }
  EXPECT_NE(ContentsOf("picture.tmp").find("PzChart 2.00.02"), std::string::npos);
  DeleteFileA("picture.tmp");
  EXPECT_EQ(PzChWritePictureToFile(chart, "picture.tmp", 5, 0), PZCH_E_NOT_SUPPORTED);

  const PzIPointRec none{0, 1000}, too_fine{8000, 8000}, usual{1000, 1000};
  EXPECT_EQ(PzChSetMetafileRes(&none), PZCH_E_INVALID_ARGUMENT);
  PzChSetMetafileRes(&too_fine);
  EXPECT_EQ(PzChWritePictureToFile(chart, "picture.tmp", PZCH_MAKE_METAFILE, 0), PZCH_E_DEVICE);
  PzChSetMetafileRes(&usual);
  EXPECT_EQ(ContentsOf("picture.tmp"), "");
}

// Every record that the library writes is one that it takes back.
TEST(Pictures, ThatTheLibraryWritesOfEveryTypeLoadAgain) {
  for (int16_t type = 0; type < PZCH_TYPE_COUNT; ++type) {
    HostedChart chart;
    ASSERT_EQ(PzChSetChartType(chart, type), PZCH_OK);
    for (const int flags : {0, int{PZCH_PICTURE_PLAIN_METAFILE}}) {
      PzPictureRec picture{};
      std::snprintf(picture.name, sizeof picture.name, "type%d-%d.wmf", type, flags);
      ASSERT_EQ(PzChWritePictureToFile(chart, picture.name, PZCH_MAKE_METAFILE,
                                       static_cast<int16_t>(flags)),
                PZCH_OK);
      EXPECT_EQ(PqChImportPictureFromFile(&picture), PZCH_OK) << picture.name;
      EXPECT_EQ(picture.kind, PZCH_PICTURE_METAFILE) << picture.name;
      EXPECT_EQ(PqChReleasePicture(&picture), PZCH_OK);
      DeleteFileA(picture.name);
    }
  }
}

int32_t PZCH_CALL Refuse(intptr_t answer, void*, uint16_t) { return static_cast<int32_t>(answer); }

TEST(Files, HoldTheSameBytesByEveryWayAndBringTheChartBack) {
  HostedChart chart;
  PzChSetChartType(chart, PZCH_TYPE_BAR_3D);
  PzChSetDataSeriesInRows(chart, PZCH_TRUE);
  PzChSetAllowDithering(chart, 3);
  const auto picture = PictureOf(chart);
  const std::string bytes = SavedBytes(chart);
  EXPECT_EQ(bytes.substr(0, 20), std::string("\0\0\0\0\0\0\0\0\x08\0PzChart\0\x06\0", 20));

  PzChGlobal block;
  ASSERT_EQ(PzChWriteToBlob(chart, &block), PZCH_OK);
  const auto* count = static_cast<uint32_t*>(GlobalLock(block));
  EXPECT_TRUE(std::string_view(reinterpret_cast<const char*>(count + 1), *count) == bytes);
  GlobalUnlock(block);
  GlobalFree(block);
  ASSERT_EQ(PzChWriteToFile(chart, "chart.tmp"), PZCH_OK);
  EXPECT_TRUE(ContentsOf("chart.tmp") == bytes);

  HostedChart loaded;
  EXPECT_EQ(PzChReadFromFile(loaded, "chart.tmp"), PZCH_OK);
  EXPECT_TRUE(PictureOf(loaded) == picture);
  EXPECT_TRUE(SavedBytes(loaded) == bytes);

  PzChSetRowCount(chart, 0);
  PzChSetDataSeriesInRows(chart, PZCH_FALSE);
  PzChSetSize(chart, 0, 1, 32767, 0);
  EXPECT_EQ(PzChWriteToFile(chart, "chart.tmp"), PZCH_E_INVALID_ARGUMENT);
  EXPECT_TRUE(ContentsOf("chart.tmp") == bytes);
  DeleteFileA("chart.tmp");
  EXPECT_EQ(PzChReadFromFile(loaded, "chart.tmp"), PZCH_E_CANNOT_OPEN);

  int32_t answer;
  EXPECT_EQ(PzChWriteByUserFunction(loaded, 5, Refuse, &answer), PZCH_E_HOST_STREAM);
  EXPECT_EQ(answer, 5);
  EXPECT_EQ(PzChReadFromBlob(loaded, nullptr), PZCH_E_INVALID_ARGUMENT);
}

// The offset of the chart type, which the two modes and the window's level follow.
size_t TypeOffset(const std::string& file) { return file.rfind("PzWindow") - 6 - 3 * 2; }

TEST(Files, AFailedLoadChangesNothing) {
  HostedChart chart, other;
  PzChSetChartType(other, PZCH_TYPE_BAR_3D);
  const std::string file = SavedBytes(other), before = SavedBytes(chart);
  for (size_t length = 0; length < file.size(); length += 37) {
    EXPECT_EQ(LoadBytes(chart, file.substr(0, length)), PZCH_E_HOST_STREAM) << length;
  }
  const auto patched = [&](size_t offset, char byte) {
    return std::string(file).replace(offset, 1, 1, byte);
  };
  EXPECT_EQ(LoadBytes(chart, patched(18, 7)), PZCH_E_NEWER_SCHEMA);
  EXPECT_EQ(LoadBytes(chart, patched(TypeOffset(file), 27)), PZCH_E_UNRECOGNISED_DATA);
  EXPECT_EQ(LoadBytes(chart, file.substr(0, 20) + "\xff\xff\xff\xff"), PZCH_E_UNRECOGNISED_DATA);
  EXPECT_TRUE(SavedBytes(chart) == before);
  EXPECT_EQ(chart.CountEvents(), 0);
}

TEST(Files, TheOldestSchemaLeavesThePermissionsAndResetsTheModes) {
  HostedChart chart, other;
  PzChSetChartType(other, PZCH_TYPE_GANTT_2D);
  std::string file = SavedBytes(other);
  const size_t type = TypeOffset(file);
  file.erase(type + 2, 2 * 2).erase(type - 5 * 2, 5 * 2);
  const float frame[] = {0, 0, 6000, 4500};
  file.erase(file.find(std::string_view(reinterpret_cast<const char*>(frame), sizeof frame)) - 2,
             2);
  file[18] = 1;

  PzChSetAllowSelections(chart, 9);
  PzChSetDrawMode(chart, PZCH_DRAW_BUFFERED);
  ASSERT_EQ(LoadBytes(chart, file), PZCH_OK);
  EXPECT_EQ(WordOf(PzChGetChartType, chart), PZCH_TYPE_GANTT_2D);
  EXPECT_EQ(WordOf(PzChGetAllowSelections, chart), 9);
  EXPECT_EQ(WordOf(PzChGetDrawMode, chart), PZCH_DRAW_DIRECT);
}

// A view of a 3D plot, as a host or the property sheets set it.
struct PlotView {
  int16_t projection;
  float rotation, elevation;
  PzFPoint3Rec eye;
  float width, depth;
};

void SetView(PzChHandle chart, const PlotView& view) {
  ASSERT_EQ(PzChSetProjection(chart, view.projection), PZCH_OK);
  ASSERT_EQ(PzChSet3DView(chart, view.rotation, view.elevation), PZCH_OK);
  ASSERT_EQ(PzChSetPerspective(chart, &view.eye), PZCH_OK);
  ASSERT_EQ(PzChSetPlotRatios(chart, view.width, view.depth), PZCH_OK);
}

// Draws the chart into the device context in each view in turn, as for a screen, each draw within
// `most` milliseconds.
void DrawEachViewWithin(PzChHandle chart, HDC dc, PzIPointRec size, std::span<const PlotView> views,
                        DWORD most) {
  const PzIRectRec rect{{0, 0}, size};
  for (const PlotView& view : views) {
    SetView(chart, view);
    const DWORD start = GetTickCount();
    EXPECT_EQ(PzChDraw(chart, dc, PZCH_DEVICE_SCREEN, &rect, PZCH_TRUE, PZCH_FALSE), PZCH_OK);
    EXPECT_LT(GetTickCount() - start, most) << view.rotation;
  }
}

// The chart of seed 169032058 of the large fuzzing round, as the round made it: 7,520 round bars of
// 360 sides, a hundred times as wide at the top as at the foot, framed by pens 1,000 points wide,
// turned through three views and clicked between the draws. Stroking those pens over the whole
// bitmap for every bar once took the last draw nearly a minute.
TEST(Drawing, ThousandsOfWideConesFramedByPensWiderThanTheBitmapDrawInTime) {
  constexpr int16_t kRows = 7520, kColumns = 4;
  constexpr DWORD kMostMilliseconds = 20'000;
  PzChHandle chart = 0;
  ASSERT_EQ(PzChNew(&chart, nullptr), PZCH_OK);
  ASSERT_EQ(PzChSetChartType(chart, PZCH_TYPE_BAR_3D), PZCH_OK);
  ASSERT_EQ(PzChSetSize(chart, 1, 1, kRows, kColumns), PZCH_OK);
  // Noise from 0 to 100, each column a row on from the one before it.
  std::vector<double> noise(kRows);
  std::minstd_rand dice;
  for (double& value : noise) value = 100.0 * dice() / dice.max();
  for (int16_t row = 1; row <= kRows; ++row) {
    for (int16_t column = 1; column <= kColumns; ++column) {
      PzChSetData(chart, row, column, noise[(row - 1 + column) % kRows], PZCH_FALSE);
    }
  }
  const auto pen = [](int16_t style, int16_t join, int16_t cap, PzColorRec color, float width,
                      float limit) { return PzPenRec{style, join, cap, color, 0, width, limit}; };
  const PzBrushRec first_brush{PZCH_BRUSH_NONE, {235, 0, 128, 0}, {255, 224, 0, 0}, 3};
  const PzPenRec first_border = pen(PZCH_PEN_SOLID, 0, 1, {11, 80, 151, 0}, 1000, 1000);
  const PzMarkerRec first_marker{PZCH_TRUE, 10, pen(5, 0, 0, {78, 181, 177, 0}, 0.5f, 1000), 100};
  const PzPenRec guide = pen(2, 1, 2, {72, 137, 83, 0}, 2.44600868f, 1000);
  const PzColorRec green{0, 128, 0, 0};
  const PzBrushRec third_brush{PZCH_BRUSH_HATCH, {63, 0, 128, 0}, {255, 89, 0, 0}, 1};
  const PzPenRec third_border = pen(PZCH_PEN_SOLID, 0, 1, {241, 101, 222, 0}, 1000, 10);
  const PzMarkerRec third_marker{PZCH_TRUE, 5, pen(1, 1, 2, {159, 142, 253, 0}, 3.2705667f, 1), 20};
  const PzPenRec y_axis = pen(6, 2, 1, {86, 232, 19, 0}, 142.10553f, 1);
  const PzPenRec z_axis = pen(3, 2, 2, {122, 184, 153, 0}, 458.806976f, 1);
  ASSERT_EQ(PzChSetSeriesMarkersAndLines(chart, 1, PZCH_TRUE, PZCH_TRUE, PZCH_TRUE), PZCH_OK);
  ASSERT_EQ(PzChSetPointAttributes(chart, 1, 0, &first_brush, &first_border, &first_marker),
            PZCH_OK);
  ASSERT_EQ(PzChSetSeriesGuideLinePen(chart, 1, &guide), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesGuideLines(chart, 1, PZCH_AXIS_Y, PZCH_TRUE), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesStatLines(chart, 1, PZCH_STAT_MEAN), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesStatLinesAttributes(chart, 1, &green, 1000), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesBarAttributes(chart, 1, 360, 100), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesMarkersAndLines(chart, 2, PZCH_FALSE, PZCH_TRUE, PZCH_FALSE), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesSmoothing(chart, 3, PZCH_SMOOTHING_QUADRATIC, 16), PZCH_OK);
  ASSERT_EQ(PzChSetPointAttributes(chart, 3, 0, &third_brush, &third_border, &third_marker),
            PZCH_OK);
  ASSERT_EQ(PzChSetSeriesMarkersAndLines(chart, 4, PZCH_FALSE, PZCH_FALSE, PZCH_TRUE), PZCH_OK);
  ASSERT_EQ(PzChSetAxisPen(chart, PZCH_AXIS_Y, 0, &y_axis), PZCH_OK);
  ASSERT_EQ(PzChSetAxisPen(chart, PZCH_AXIS_Z, 0, &z_axis), PZCH_OK);
  ASSERT_EQ(PzChSetSurfaceOptions(chart, 0, 0, 1, 0, 0), PZCH_OK);
  ASSERT_EQ(PzChSetEdgeLight(chart, PZCH_TRUE, 1), PZCH_OK);

  const struct {
    PlotView view;
    int16_t device;
    PzIPointRec clicks[3];
  } kViews[] = {
      {{PZCH_PROJECTION_OBLIQUE,
        233.811722f,
        10,
        {1, 0.381550997f, 4.19465446f},
        0.222050115f,
        0.122287512f},
       PZCH_DEVICE_SCREEN,
       {{533, 31}, {4, 476}, {679, 403}}},
      {{PZCH_PROJECTION_OBLIQUE, 138.43512f, 35.5308304f, {0, 1, 0.6f}, 20, 0.397466898f},
       PZCH_DEVICE_OTHER,
       {{542, 347}, {758, 54}, {755, 106}}},
      {{PZCH_PROJECTION_PARALLEL, 45, 30.3651886f, {0.5f, 1, 8.82709217f}, 0.05f, 20},
       PZCH_DEVICE_SCREEN,
       {}},
  };
  const HostBitmap bitmap(800, 600);
  const PzIRectRec rect{{0, 0}, {800, 600}};
  DWORD took = 0;
  for (const auto& view : kViews) {
    SetView(chart, view.view);
    const DWORD start = GetTickCount();
    EXPECT_EQ(PzChDraw(chart, bitmap.Dc(), view.device, &rect, PZCH_TRUE, PZCH_FALSE), PZCH_OK);
    took = GetTickCount() - start;
    int16_t kind, index1, index2, index3, index4;
    for (const PzIPointRec& click : view.clicks) {
      PzChPointToChartPart(chart, &click, &kind, &index1, &index2, &index3, &index4);
    }
  }
  // The last view is the one that took minutes: parallel, 20 times as deep as high.
  EXPECT_LT(took, kMostMilliseconds);
  PzChDelete(chart);
}

// The chart of seed 572232025 of the large fuzzing round, as the round made it: a 3D combination of
// 7,228 rows of noise within 3 ulps above 1e14 with holes, whose second series are round bars of
// 225 sides a hundred times as wide at the top as at the foot, in pens 1,000 points wide, turned
// through three views into a bitmap that the host's world transform turns by 20 degrees. Each of
// those bars filled hundreds of rows once for every side, and the first draw took 39 s here.
TEST(Drawing, ThousandsOfWideRoundBarsInATurnedBitmapDrawInTime) {
  constexpr int16_t kRows = 7228, kColumns = 2;
  constexpr DWORD kMostMilliseconds = 30'000;  // The fuzzing round's watchdog.
  const HostBitmap bitmap(1600, 1200);
  const XFORM turn{0.939692557f, 0.342020273f, -0.342020273f,
                   0.939692557f, 253.45813f,   -237.431763f};
  ASSERT_TRUE(SetGraphicsMode(bitmap.Dc(), GM_ADVANCED) && SetWorldTransform(bitmap.Dc(), &turn));
  PzChHandle chart = 0;
  ASSERT_EQ(PzChNew(&chart, nullptr), PZCH_OK);
  ASSERT_EQ(PzChSetChartType(chart, PZCH_TYPE_COMBINATION_3D), PZCH_OK);
  ASSERT_EQ(PzChSetSize(chart, 1, 1, kRows, kColumns), PZCH_OK);
  // Each column a row on from the one before it, and an empty hole in about 1 of 3 cells.
  const double top = std::nextafter(std::nextafter(std::nextafter(1e14, 2e14), 2e14), 2e14);
  std::minstd_rand dice;
  std::vector<double> noise(kRows);
  for (double& value : noise) value = 1e14 + (top - 1e14) * dice() / dice.max();
  for (int16_t row = 1; row <= kRows; ++row) {
    for (int16_t column = 1; column <= kColumns; ++column) {
      const bool hole = dice() % 3 == 0;
      PzChSetData(chart, row, column, hole ? NAN : noise[(row - 1 + column) % kRows],
                  hole ? PZCH_TRUE : PZCH_FALSE);
    }
  }
  const PzPenRec first{PZCH_PEN_DASH, 0, 1, {69, 181, 70, 0}, 0, 20, 2};
  const PzPenRec second{PZCH_PEN_DASH_DIT, 1, 0, {27, 153, 4, 0}, 0, 1000, 1};
  const PzBrushRec base_brush{PZCH_BRUSH_HATCH, {250, 0, 128, 0}, {255, 120, 0, 0}, 5};
  const PzPenRec base_pen{PZCH_PEN_SOLID, 0, 0, {4, 3, 77, 0}, 0, 1000, 1};
  ASSERT_EQ(PzChSetSeriesPen(chart, 1, &first), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesPen(chart, 2, &second), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesSmoothing(chart, 2, PZCH_SMOOTHING_NONE, 50), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesBarAttributes(chart, 2, 225, 100), PZCH_OK);
  ASSERT_EQ(PzChSetBaseAttributes(chart, 10, &base_brush, &base_pen), PZCH_OK);

  const PlotView kViews[] = {
      {PZCH_PROJECTION_PERSPECTIVE, 79.2216034f, 45, {0.325417012f, 0, 0.6f}, 1, 20},
      {PZCH_PROJECTION_PERSPECTIVE,
       302.271484f,
       45,
       {0.677627981f, 0.248514995f, 3.21047354f},
       0.05f,
       1},
      {PZCH_PROJECTION_PERSPECTIVE,
       137.273392f,
       90,
       {0.442658007f, 1, 4.29178238f},
       0.05f,
       3.9850204f},
  };
  ASSERT_EQ(PzChSelectPart(chart, PZCH_PART_PLOT, 2, 2, 0, 0), PZCH_OK);
  DrawEachViewWithin(chart, bitmap.Dc(), {1600, 1200}, kViews, kMostMilliseconds);
  PzChDelete(chart);
}

// The chart of seed 929495612 of the large fuzzing round: a contour of 2,086 rows by 2 of plateaus
// up to 1e300 with holes, smoothed 31 by 28 steps a cell, 1,000 levels, in the advanced graphics
// mode. Every step of every cell was once filled in every band that it crossed, some 31 million
// slivers, and each draw took over 30 s in the checked build.
TEST(Drawing, ASmoothedContourOfThousandsOfPlateausInAThousandBandsDrawsInTime) {
  constexpr int16_t kRows = 2086, kColumns = 2;
  constexpr DWORD kMostMilliseconds = 20'000;
  const HostBitmap bitmap(800, 600);
  const XFORM identity{1, 0, 0, 1, 0, 0};
  ASSERT_TRUE(SetGraphicsMode(bitmap.Dc(), GM_ADVANCED) &&
              SetWorldTransform(bitmap.Dc(), &identity));
  PzChHandle chart = 0;
  ASSERT_EQ(PzChNew(&chart, nullptr), PZCH_OK);
  ASSERT_EQ(PzChSetChartType(chart, PZCH_TYPE_CONTOUR), PZCH_OK);
  ASSERT_EQ(PzChSetSize(chart, 1, 1, kRows, kColumns), PZCH_OK);
  // Plateaus of 10 rows, each column a row on from the one before it, and a hole in 1 of 3 cells.
  std::minstd_rand dice;
  std::vector<double> plateaus(kRows);
  for (int16_t row = 0; row < kRows; row += 10) {
    const double level = 1e300 * (static_cast<double>(dice()) / dice.max());
    std::fill(plateaus.begin() + row, plateaus.begin() + std::min<int>(kRows, row + 10), level);
  }
  for (int16_t row = 1; row <= kRows; ++row) {
    for (int16_t column = 1; column <= kColumns; ++column) {
      const double value = dice() % 3 == 0 ? NAN : plateaus[(row - 1 + column) % kRows];
      PzChSetData(chart, row, column, value, PZCH_FALSE);
    }
  }
  const PzColorRec green{0, 128, 0, 0};
  const PzPenRec x_axis{PZCH_PEN_DASH, 0, 0, {202, 52, 253, 0}, 0, 20, 10};
  const PzPenRec z_axis{PZCH_PEN_DIT, 1, 2, {157, 162, 46, 0}, 0, 0, 1000};
  ASSERT_EQ(PzChSetStacking(chart, PZCH_TRUE), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesStatLines(chart, 2, 28), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesStatLinesAttributes(chart, 2, &green, 0), PZCH_OK);
  ASSERT_EQ(PzChSetAxisPen(chart, PZCH_AXIS_X, 0, &x_axis), PZCH_OK);
  ASSERT_EQ(PzChSetAxisValueScale(chart, PZCH_AXIS_Y, 0, PZCH_FALSE, 0, 1e300, 1000, 100), PZCH_OK);
  ASSERT_EQ(PzChSetAxisPen(chart, PZCH_AXIS_Z, 0, &z_axis), PZCH_OK);
  ASSERT_EQ(PzChSetElevationOptions(chart, PZCH_FALSE, 31, 28), PZCH_OK);
  ASSERT_EQ(PzChSetEdgeLight(chart, PZCH_TRUE, 1), PZCH_OK);

  const PlotView kViews[] = {
      {PZCH_PROJECTION_OBLIQUE, 156.542404f, 0, {0.239388004f, 0.0675790012f, 100}, 2.32193279f, 1},
      {PZCH_PROJECTION_TOP, 332.855286f, 45, {0, 0.681508005f, 0.6f}, 0.05f, 20},
      {PZCH_PROJECTION_OBLIQUE, 151.881851f, 10, {0.36688301f, 1, 1.97300351f}, 1, 20},
  };
  DrawEachViewWithin(chart, bitmap.Dc(), {800, 600}, kViews, kMostMilliseconds);
  PzChDelete(chart);
}

// The chart of seed 481901058 of the large fuzzing round, as the round made it: a surface of
// lines with 4,000 levels over 4,552 rows of plateaus with holes, smoothed, and grids of 4,000 by
// 815 lines, seen so that the whole plot falls in one column of pixels, in its window inside a
// right-to-left host. Millions of contour lines painted over each other there, and thousands of
// batches of grid lines that each cleared room for the pixels they had drawn, once took the draw
// into a bitmap past half a minute.
TEST(Drawing, ASurfaceOfThousandsOfLevelsInOneColumnOfPixelsDrawsInTime) {
  constexpr int16_t kRows = 4552, kColumns = 4, kFirstGapRow = 3726;
  constexpr DWORD kMostMilliseconds = 12'000;
  const HWND host = CreateWindowExA(WS_EX_LAYOUTRTL, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0,
                                    1600, 1200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(host);
  PzChHandle chart = 0;
  ASSERT_EQ(PzChCreateWindow(&chart, host), PZCH_OK);
  ASSERT_EQ(PzChMove(chart, 0, 0, 1600, 1200), PZCH_OK);
  ASSERT_EQ(PzChSetChartType(chart, PZCH_TYPE_SURFACE), PZCH_OK);
  ASSERT_EQ(PzChSetSize(chart, 1, 1, kRows, kColumns), PZCH_OK);
  // Plateaus of 10 rows between -100 and 100, with a hole in 1 of 3 cells and after the gap's
  // first row.
  std::minstd_rand dice;
  std::vector<double> levels(kRows / 10 + 1);
  for (double& level : levels) level = -100 + 200.0 * dice() / dice.max();
  for (int16_t row = 1; row <= kRows; ++row) {
    for (int16_t column = 1; column <= kColumns; ++column) {
      const bool hole = dice() % 3 == 0 || row >= kFirstGapRow;
      PzChSetData(chart, row, column, hole ? NAN : levels[(row - 1) / 10], PZCH_FALSE);
    }
  }
  const auto pen = [](int16_t style, int16_t join, int16_t cap, PzColorRec color, float width,
                      float limit) { return PzPenRec{style, join, cap, color, 0, width, limit}; };
  const auto brush = [](int16_t style, PzColorRec foreground, PzColorRec background,
                        int16_t pattern) {
    return PzBrushRec{style, foreground, background, pattern};
  };
  const struct {
    int16_t series;
    PzBrushRec brush;
    PzPenRec border;
    PzMarkerRec marker;
  } kPoints[] = {
      {1,
       brush(1, {124, 0, 128, 0}, {255, 104, 0, 0}, 2),
       pen(0, 1, 1, {178, 167, 195, 0}, 7.31f, 2),
       {PZCH_TRUE, 5, pen(8, 1, 0, {150, 138, 55, 0}, 20, 1), 20}},
      {3,
       brush(2, {20, 0, 128, 0}, {255, 120, 0, 0}, 3),
       pen(0, 0, 2, {228, 57, 240, 0}, 26.46f, 2),
       {PZCH_TRUE, 0, pen(1, 0, 1, {33, 110, 224, 0}, 1.42f, 1000), 1}},
      {4,
       brush(1, {44, 0, 128, 0}, {255, 227, 0, 0}, 3),
       pen(0, 2, 1, {220, 135, 12, 0}, 25.1f, 2),
       {PZCH_TRUE, 11, pen(5, 1, 2, {98, 132, 204, 0}, 947.565f, 2), 6}},
  };
  for (const auto& [series, fill, border, marker] : kPoints) {
    ASSERT_EQ(PzChSetPointAttributes(chart, series, 0, &fill, &border, &marker), PZCH_OK);
  }
  const PzPenRec first_line = pen(2, 1, 1, {214, 97, 77, 0}, 19.54f, 1000);
  const PzPenRec fourth_line = pen(1, 1, 0, {51, 66, 87, 0}, 167.74f, 1);
  const PzPenRec second_guide = pen(1, 0, 1, {31, 111, 203, 0}, 55.21f, 1000);
  const PzPenRec fourth_guide = pen(5, 2, 2, {87, 21, 137, 0}, 67, 1000);
  const PzColorRec green{0, 128, 0, 0};
  const PzTextLayoutRec second_labels{0, 2, 0, 1}, fourth_labels{2, 1, 2, 1};
  ASSERT_EQ(PzChSetSeriesPen(chart, 1, &first_line), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesSmoothing(chart, 1, PZCH_SMOOTHING_CUBIC, 44), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesGuideLinePen(chart, 2, &second_guide), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesGuideLines(chart, 2, PZCH_AXIS_Y, PZCH_TRUE), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesStatLines(chart, 2, 31), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesStatLinesAttributes(chart, 2, &green, 2.71f), PZCH_OK);
  ASSERT_EQ(PzChSetPointLabelAttributes(chart, 2, 0, 1, PZCH_FALSE, 5, 0), PZCH_OK);
  ASSERT_EQ(PzChSetPointLabelTextLayout(chart, 2, 0, &second_labels), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesSmoothing(chart, 3, PZCH_SMOOTHING_QUADRATIC, 35), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesMarkersAndLines(chart, 3, PZCH_FALSE, PZCH_FALSE, PZCH_TRUE), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesBarAttributes(chart, 3, 360, 100), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesPen(chart, 4, &fourth_line), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesGuideLinePen(chart, 4, &fourth_guide), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesGuideLines(chart, 4, PZCH_AXIS_Y, PZCH_TRUE), PZCH_OK);
  ASSERT_EQ(PzChSetPointLabelAttributes(chart, 4, 0, 8, PZCH_FALSE, 2, 1), PZCH_OK);
  ASSERT_EQ(PzChSetPointLabelTextLayout(chart, 4, 0, &fourth_labels), PZCH_OK);
  const PzPenRec major = pen(PZCH_PEN_SOLID, 0, 1, {142, 109, 26, 0}, 1, 10);
  const PzPenRec minor = pen(4, 1, 0, {102, 220, 176, 0}, 20, 2);
  ASSERT_EQ(PzChSetAxisGrid(chart, PZCH_AXIS_Y, 0, &major, &minor), PZCH_OK);
  ASSERT_EQ(PzChSetAxisValueScale(chart, PZCH_AXIS_Y, 0, PZCH_FALSE, -100, 100, 4000, 815),
            PZCH_OK);
  ASSERT_EQ(PzChSetSurfaceOptions(chart, PZCH_SURFACE_SOLID, PZCH_SURFACE_BANDS, PZCH_SURFACE_LINES,
                                  PZCH_MESH_SMOOTHED_LINES, PZCH_MESH_DATA_LINES),
            PZCH_OK);
  ASSERT_EQ(PzChSetProjection(chart, PZCH_PROJECTION_FRONT), PZCH_OK);
  ASSERT_EQ(PzChSet3DView(chart, 229.902481f, 90), PZCH_OK);
  const PzFPoint3Rec eye{0.251252f, 0.578338f, 3.050066f};
  ASSERT_EQ(PzChSetPerspective(chart, &eye), PZCH_OK);
  ASSERT_EQ(PzChSetPlotRatios(chart, 0.07929492f, 0.05f), PZCH_OK);
  ASSERT_EQ(PzChSelectPart(chart, PZCH_PART_PLOT, 2, 2, 0, 0), PZCH_OK);

  const HostBitmap bitmap(1600, 1200);
  const PzIRectRec rect{{0, 0}, {1600, 1200}};
  DWORD start = GetTickCount();
  EXPECT_EQ(PzChDraw(chart, bitmap.Dc(), PZCH_DEVICE_SCREEN, &rect, PZCH_TRUE, PZCH_FALSE),
            PZCH_OK);
  EXPECT_LT(GetTickCount() - start, kMostMilliseconds) << "into a bitmap";
  start = GetTickCount();
  RedrawWindow(PzChGetHWND(chart), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_LT(GetTickCount() - start, kMostMilliseconds) << "its window";
  // The plot lies in one column of pixels, and its lines paint in it.
  const std::vector<uint32_t> pixels = bitmap.Pixels();
  EXPECT_GT(
      std::ranges::count_if(pixels, [](uint32_t pixel) { return pixel != HostBitmap::kWhite; }),
      1000);
  PzChDelete(chart);
  DestroyWindow(host);
}

// A surface chart of `rows` by `columns`, each cell's value made of its row and column.
PzChHandle NewSurface(int16_t rows, int16_t columns, const std::function<double(int, int)>& value) {
  PzChHandle chart = 0;
  EXPECT_EQ(PzChNew(&chart, nullptr), PZCH_OK);
  EXPECT_EQ(PzChSetChartType(chart, PZCH_TYPE_SURFACE), PZCH_OK);
  EXPECT_EQ(PzChSetSize(chart, 1, 1, rows, columns), PZCH_OK);
  for (int16_t row = 1; row <= rows; ++row) {
    for (int16_t column = 1; column <= columns; ++column) {
      PzChSetData(chart, row, column, value(row, column), PZCH_FALSE);
    }
  }
  return chart;
}

// The chart of seed 647309203 of the large fuzzing round, its third view: a surface whose every
// triangle rises from 0 to 1e300 and so spans all of its 1,000 levels, seen in perspective, into a
// mirrored bitmap of 320 by 240. Of the levels whose lines lie within a pixel of a higher one's all
// were once drawn in perspective, 73 million lines, and the draw took half a minute.
TEST(Drawing, ASurfaceOfAThousandLevelsInEveryTriangleSeenInPerspectiveDrawsInTime) {
  constexpr DWORD kMostMilliseconds = 30'000;
  // 0 and 1e300 by turns, each column a row on from the one before it.
  const PzChHandle chart =
      NewSurface(7344, 6, [](int row, int column) { return (row + column) % 2 * 1e300; });
  ASSERT_EQ(PzChSetAxisValueScale(chart, PZCH_AXIS_Y, 0, PZCH_FALSE, 0, 1e299, 1000, 1000),
            PZCH_OK);
  ASSERT_EQ(
      PzChSetSurfaceOptions(chart, PZCH_SURFACE_BASE_LINES, PZCH_SURFACE_TOP_BANDS,
                            PZCH_SURFACE_LINES, PZCH_MESH_DATA_LINES, PZCH_MESH_SMOOTHED_LINES),
      PZCH_OK);
  SetView(chart, {PZCH_PROJECTION_PERSPECTIVE,
                  27.6411591f,
                  45,
                  {0.226924002f, 0.959571004f, 0.600000024f},
                  0.0557689592f,
                  1});
  const HostBitmap bitmap(320, 240);
  SetLayout(bitmap.Dc(), LAYOUT_RTL);
  const PzIRectRec rect{{0, 0}, {320, 240}};
  const DWORD start = GetTickCount();
  EXPECT_EQ(PzChDraw(chart, bitmap.Dc(), PZCH_DEVICE_SCREEN, &rect, PZCH_TRUE, PZCH_FALSE),
            PZCH_OK);
  EXPECT_LT(GetTickCount() - start, kMostMilliseconds);
  // The lines that are drawn still paint.
  const std::vector<uint32_t> pixels = bitmap.Pixels();
  EXPECT_GT(
      std::ranges::count_if(pixels, [](uint32_t pixel) { return pixel != HostBitmap::kWhite; }),
      1000);
  PzChDelete(chart);
}

// The chart of seed 670237467 of the large fuzzing round, its surface and view: bands over rows of
// -1e300 and 1e300 by turns, with thousands of levels between -1e300 and -8e299, so that every
// triangle spans all of them in a sliver of its height, seen in perspective into a mirrored bitmap.
// Every band of every triangle was once filled, most far thinner than a pixel, and the draw of
// 7,774 rows took half a minute in the checked build. It takes a small multiple of the same chart
// with three levels, best of two each: 2.2 s against 0.12 s, where it took 29 s.
TEST(Drawing, ASurfaceOfThousandsOfBandsThinnerThanAPixelDrawsInTime) {
  const PzChHandle chart =
      NewSurface(2000, 4, [](int row, int) { return row % 2 ? -1e300 : 1e300; });
  SetView(chart, {PZCH_PROJECTION_PERSPECTIVE, 270, 0, {0.347034991f, 0, 0.6f}, 1, 1.81274915f});
  const HostBitmap bitmap(800, 600);
  SetLayout(bitmap.Dc(), LAYOUT_RTL);
  const PzIRectRec rect{{0, 0}, {800, 600}};
  const auto draw_with_levels = [&](int16_t levels) {
    EXPECT_EQ(PzChSetAxisValueScale(chart, PZCH_AXIS_Y, 0, PZCH_FALSE, -1e300, -8e299, levels, 1),
              PZCH_OK);
    const DWORD start = GetTickCount();
    EXPECT_EQ(PzChDraw(chart, bitmap.Dc(), PZCH_DEVICE_SCREEN, &rect, PZCH_TRUE, PZCH_FALSE),
              PZCH_OK);
    return GetTickCount() - start;
  };
  DWORD few = UINT32_MAX, many = UINT32_MAX;
  for (int round = 0; round < 2; ++round) {
    few = std::min(few, draw_with_levels(3));
    many = std::min(many, draw_with_levels(3299));
  }
  EXPECT_LT(many, 30 * few + 2000) << few;
  PzChDelete(chart);
}

// Thousands of small doughnuts whose sections have 360 sides, a few pixels across: of the facets of
// each, most paint no pixel and are left out. Drawing every one of them once took 27 times as long
// as the doughnuts of the default section; best of three each, interleaved, it takes two to three.
TEST(Drawing, ThousandsOfDoughnutsOfManySidesDrawInASmallMultipleOfTheirDefaultSides) {
  constexpr int16_t kRows = 2000, kColumns = 4;
  PzChHandle chart = 0;
  ASSERT_EQ(PzChNew(&chart, nullptr), PZCH_OK);
  ASSERT_EQ(PzChSetChartType(chart, PZCH_TYPE_DOUGHNUT_3D), PZCH_OK);
  ASSERT_EQ(PzChSetSize(chart, 1, 1, kRows, kColumns), PZCH_OK);
  std::minstd_rand dice;
  for (int16_t row = 1; row <= kRows; ++row) {
    for (int16_t column = 1; column <= kColumns; ++column) {
      PzChSetData(chart, row, column, 100.0 * dice() / dice.max(), PZCH_FALSE);
    }
  }
  float hole;
  int16_t default_sides;
  ASSERT_EQ(PzChGetDoughnutAttributes(chart, &hole, &default_sides), PZCH_OK);
  const HostBitmap bitmap(800, 600);
  const PzIRectRec rect{{0, 0}, {800, 600}};
  const auto draw_with_sides = [&](int16_t sides) {
    EXPECT_EQ(PzChSetDoughnutAttributes(chart, hole, sides), PZCH_OK);
    const DWORD start = GetTickCount();
    EXPECT_EQ(PzChDraw(chart, bitmap.Dc(), PZCH_DEVICE_SCREEN, &rect, PZCH_TRUE, PZCH_FALSE),
              PZCH_OK);
    return GetTickCount() - start;
  };
  DWORD few = UINT32_MAX, many = UINT32_MAX;
  for (int round = 0; round < 3; ++round) {
    few = std::min(few, draw_with_sides(default_sides));
    many = std::min(many, draw_with_sides(360));
  }
  EXPECT_LT(many, 5 * few + 500) << few;
  PzChDelete(chart);
}

// The chart of seed 22690369 of the large fuzzing round, as the round made it: a surface of a
// square wave with 562 contour levels on its floor and its top, in a pen of 1,000 points, some
// 2,700 device pixels wide, in its window drawn into a bitmap doubled by its world transform. Every
// line of every cell painted nearly the whole bitmap over the one before it, and the draw took 20
// to 50 s.
TEST(Drawing, ContourLinesInAPenWiderThanTheBitmapDrawInTime) {
  constexpr int16_t kRows = 2713, kColumns = 3;
  constexpr int kLevels = 562;
  constexpr double kLowest = 72.201651423487547;
  constexpr DWORD kMostMilliseconds = 10'000;
  PzChHandle chart = 0;
  ASSERT_EQ(PzChCreateWindow(&chart, nullptr), PZCH_OK);
  ASSERT_EQ(PzChMove(chart, 0, 0, 800, 600), PZCH_OK);
  ASSERT_EQ(PzChSetChartType(chart, PZCH_TYPE_SURFACE), PZCH_OK);
  ASSERT_EQ(PzChSetSize(chart, 1, 1, kRows, kColumns), PZCH_OK);
  for (int16_t row = 1; row <= kRows; ++row) {
    for (int16_t column = 1; column <= kColumns; ++column) {
      PzChSetData(chart, row, column, (row - 1) / 2 % 2 * 100.0, PZCH_FALSE);
    }
  }
  const auto pen = [](int16_t style, int16_t join, int16_t cap, PzColorRec color, float width,
                      float limit) { return PzPenRec{style, join, cap, color, 0, width, limit}; };
  const PzPenRec first_line = pen(1, 1, 0, {77, 155, 13, 0}, 23.9533901f, 1);
  const PzPenRec first_guide = pen(3, 1, 2, {235, 86, 247, 0}, 18.7530289f, 1);
  const PzPenRec third_line = pen(0, 2, 2, {32, 131, 97, 0}, 10.145606f, 2);
  const PzTextLayoutRec second_labels{2, 1, 0, 0}, third_labels{2, 1, 2, 1};
  ASSERT_EQ(PzChSetSeriesPen(chart, 1, &first_line), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesMarkersAndLines(chart, 1, PZCH_TRUE, PZCH_TRUE, PZCH_TRUE), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesGuideLinePen(chart, 1, &first_guide), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesSmoothing(chart, 2, 0, 11), PZCH_OK);
  ASSERT_EQ(PzChSetPointLabelAttributes(chart, 2, 0, 6, PZCH_FALSE, 9, 0), PZCH_OK);
  ASSERT_EQ(PzChSetPointLabelTextLayout(chart, 2, 0, &second_labels), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesPen(chart, 3, &third_line), PZCH_OK);
  ASSERT_EQ(PzChSetSeriesBarAttributes(chart, 3, 303, 1), PZCH_OK);
  ASSERT_EQ(PzChSetPointLabelAttributes(chart, 3, 0, 4, PZCH_FALSE, 11, 2), PZCH_OK);
  ASSERT_EQ(PzChSetPointLabelTextLayout(chart, 3, 0, &third_labels), PZCH_OK);
  const PzPenRec x_axis = pen(7, 1, 1, {219, 58, 3, 0}, 2, 10);
  const PzPenRec y_axis = pen(0, 0, 1, {103, 160, 244, 0}, 1.29456842f, 2);
  const PzPenRec major = pen(8, 0, 2, {121, 210, 118, 0}, 20, 1);
  const PzPenRec minor = pen(1, 2, 0, {190, 178, 159, 0}, 0.5f, 10);
  ASSERT_EQ(PzChSetAxisPen(chart, 0, 0, &x_axis), PZCH_OK);
  ASSERT_EQ(PzChSetAxisPen(chart, 1, 0, &y_axis), PZCH_OK);
  ASSERT_EQ(PzChSetAxisGrid(chart, 1, 0, &major, &minor), PZCH_OK);
  const PzBrushRec level_brush{1, {59, 0, 128, 0}, {255, 36, 0, 0}, 1};
  const PzPenRec level_pen = pen(1, 1, 2, {245, 178, 208, 0}, 1000, 1);
  for (int level = 0; level < kLevels; ++level) {
    const double value = kLowest + (100 - kLowest) * level / (kLevels - 1);
    ASSERT_EQ(PzChAddContourAttributes(chart, value, &level_brush, &level_pen, nullptr), PZCH_OK);
  }
  ASSERT_EQ(PzChSetContourOptions(chart, PZCH_CONTOUR_LINES, 2, PZCH_FALSE), PZCH_OK);
  const PzBrushRec wall_brush{0, {65, 0, 128, 0}, {255, 34, 0, 0}, 0};
  const PzPenRec wall_pen = pen(1, 1, 1, {95, 168, 128, 0}, 1.43090236f, 1000);
  ASSERT_EQ(PzChSetWallAttributes(chart, 0, &wall_brush, &wall_pen), PZCH_OK);
  ASSERT_EQ(PzChSetSurfaceOptions(chart, PZCH_SURFACE_BASE_LINES, PZCH_SURFACE_TOP_LINES,
                                  PZCH_SURFACE_LINES, PZCH_MESH_SMOOTHED_LINES, 0),
            PZCH_OK);
  SetView(chart, {PZCH_PROJECTION_PARALLEL,
                  247.435196f,
                  10,
                  {0.336382985f, 1, 4.67409086f},
                  2.9869628f,
                  0.0500000007f});
  ASSERT_EQ(PzChSelectPart(chart, PZCH_PART_POINT, 1, 2, 0, 0), PZCH_OK);
  const HostBitmap bitmap(800, 600);
  SetGraphicsMode(bitmap.Dc(), GM_ADVANCED);
  const XFORM doubled{2, 0, 0, 2, -400, -300};
  SetWorldTransform(bitmap.Dc(), &doubled);
  const PzIRectRec rect{{0, 0}, {800, 600}};
  const DWORD start = GetTickCount();
  EXPECT_EQ(PzChDraw(chart, bitmap.Dc(), PZCH_DEVICE_SCREEN, &rect, PZCH_TRUE, PZCH_FALSE),
            PZCH_OK);
  EXPECT_LT(GetTickCount() - start, kMostMilliseconds);
  PzChDelete(chart);
}

}  // namespace
}  // namespace pz::test
