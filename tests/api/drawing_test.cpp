// Painting, drawing, pictures and files.

#include <cstdio>
#include <fstream>
#include <iterator>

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

}  // namespace
}  // namespace pz::test
