// Bad input of every kind must end with an error code or a picture. `./dev fuzz` plays more rounds.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "api/awkward_charts.h"
#include "api/random_host.h"

namespace pz::test {
namespace {

std::string ReadFile(const char* path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

// The pictures that the charts and backdrops of these tests show.
void WriteSamplePictures() {
  const HostedChart chart;
  PzChMove(chart, 0, 0, 12, 10);
  ASSERT_EQ(PzChWritePictureToFile(chart, "fuzz.bmp", PZCH_MAKE_BITMAP, 0), PZCH_OK);
  PzChMove(chart, 0, 0, 200, 150);
  ASSERT_EQ(PzChWritePictureToFile(chart, "fuzz.wmf", PZCH_MAKE_METAFILE, 0), PZCH_OK);
}

// Every function of a metafile that reads something of its record.
constexpr WORD kMetafileFunctions[] = {
    // The state of the device context.
    META_SETBKMODE, META_SETMAPMODE, META_SETROP2, META_SETPOLYFILLMODE, META_SETSTRETCHBLTMODE,
    META_SETTEXTCHAREXTRA, META_SETTEXTALIGN, META_RESTOREDC, META_SETLAYOUT, META_SETMAPPERFLAGS,
    META_SETBKCOLOR, META_SETTEXTCOLOR, META_SETTEXTJUSTIFICATION,
    // Origins, extents and clips.
    META_SETWINDOWORG, META_SETWINDOWEXT, META_SETVIEWPORTORG, META_SETVIEWPORTEXT,
    META_OFFSETWINDOWORG, META_OFFSETVIEWPORTORG, META_SCALEWINDOWEXT, META_SCALEVIEWPORTEXT,
    META_OFFSETCLIPRGN, META_EXCLUDECLIPRECT, META_INTERSECTCLIPRECT, META_SELECTCLIPREGION,
    // Drawing.
    META_LINETO, META_MOVETO, META_RECTANGLE, META_ELLIPSE, META_SETPIXEL, META_FLOODFILL,
    META_EXTFLOODFILL, META_ROUNDRECT, META_PATBLT, META_ARC, META_PIE, META_CHORD, META_POLYGON,
    META_POLYLINE, META_POLYPOLYGON, META_TEXTOUT, META_EXTTEXTOUT, META_ESCAPE, META_INVERTREGION,
    META_PAINTREGION, META_FILLREGION, META_FRAMEREGION,
    // Objects.
    META_SELECTOBJECT, META_SELECTPALETTE, META_DELETEOBJECT, META_CREATEPENINDIRECT,
    META_CREATEBRUSHINDIRECT, META_CREATEFONTINDIRECT, META_CREATEREGION, META_CREATEPALETTE,
    META_ANIMATEPALETTE, META_SETPALENTRIES, META_RESIZEPALETTE, META_CREATEPATTERNBRUSH,
    META_DIBCREATEPATTERNBRUSH,
    // Bitmaps.
    META_SETDIBTODEV, META_STRETCHDIB, META_BITBLT, META_STRETCHBLT, META_DIBBITBLT,
    META_DIBSTRETCHBLT};

// A metafile file with one more record, of `function` and these parameters, before its record
// number `before` (counted round). The file may start with a placeable header.
std::string WithRecord(std::string file, WORD function, const std::string& parameters,
                       size_t before) {
  uint32_t key = 0, size = 0, longest = 0;
  std::memcpy(&key, file.data(), sizeof key);
  const size_t header = key == 0x9AC6CDD7 ? 22 : 0;
  std::vector<size_t> records;
  for (size_t at = header + sizeof(METAHEADER); at + 6 <= file.size(); at += 2 * size) {
    std::memcpy(&size, &file[at], sizeof size);
    records.push_back(at);
    if (size < 3 || (file[at + 4] == 0 && file[at + 5] == 0)) break;
  }
  const auto words = static_cast<uint32_t>(3 + parameters.size() / 2);
  std::string record(6, '\0');
  std::memcpy(record.data(), &words, sizeof words);
  std::memcpy(&record[4], &function, sizeof function);
  file.insert(records.at(before % records.size()), record + parameters);
  std::memcpy(&size, &file[header + 6], sizeof size);
  std::memcpy(&longest, &file[header + 12], sizeof longest);
  size += words;
  longest = std::max(longest, words);
  std::memcpy(&file[header + 6], &size, sizeof size);
  std::memcpy(&file[header + 12], &longest, sizeof longest);
  return file;
}

// A loaded picture stays in the list under its name: the next file of that name is read anew.
void Forget(PzPictureRec picture) { PqChReleasePicture(&picture); }

// A few words of parameters, most of them small.
std::string Parameters(Dice& dice, int words) {
  std::string parameters;
  for (int i = 0; i < words; ++i) {
    const int16_t word = dice.Word();
    parameters.append(reinterpret_cast<const char*>(&word), sizeof word);
  }
  return parameters;
}

// Set by `./dev fuzz`: every type and every length, where a test takes a few.
bool Thorough() { return std::getenv("PZ_FUZZ_THOROUGH") != nullptr; }

class Fuzz : public testing::Test {
 protected:
  static void SetUpTestSuite() { WriteSamplePictures(); }

  // The calls may change it for all charts.
  void SetUp() override { PzChGetMetafileRes(&resolution_); }
  void TearDown() override {
    RandomHost::current = nullptr;
    PzChSetMetafileRes(&resolution_);
  }

  PzIPointRec resolution_{};

  // Any type, with labels, overrides and embedded pictures.
  static void Decorate(RandomHost& host) {
    PzChSetChartType(host.chart, static_cast<int16_t>(host.dice.Below(PZCH_TYPE_COUNT)));
    for (int i = 0; i < 60; ++i) {
      const Export& chosen = AllExports()[host.dice.Below(AllExports().size())];
      if (chosen.name.starts_with("PzChSetPoint") || chosen.name.starts_with("PzChSetSeries") ||
          chosen.name.starts_with("PzChSetAxis") || chosen.name.ends_with("Backdrop")) {
        chosen.call(host);
      }
    }
  }
};

TEST(Exports, AllRefuseAHandleThatNamesNoChart) {
  ASSERT_EQ(AllExports().size(), 331u);
  Dice dice(0);
  for (const PzChHandle handle :
       {PzChHandle{0}, PzChHandle{0xdeadbeef}, PzChHandle{HostedChart()}}) {
    RandomHost host{dice, handle};
    for (const Export& each : AllExports()) {
      if (!each.takes_chart) continue;
      // Some look at their other arguments first, and may find that there is nothing to do.
      int tries = 0;
      while (tries < 500 && each.call(host) != PZCH_E_BAD_HANDLE) ++tries;
      EXPECT_LT(tries, 500) << each.name;
    }
  }
}

// The random calls take these too. Printing needs no dialog, and the wizard is a stand-in.
TEST_F(Fuzz, ModalExportsEndWhenTheirDialogsAreClosed) {
  Dice dice(0);
  for (const Export& each : AllExports()) {
    if (!IsModal(each.name)) continue;
    const bool opens = !IsAmong(each.name, {"PzChPrint", "PzChPrintCopies", "PzChUseWizard"});
    for (const WPARAM command : {IDCANCEL, IDOK}) {
      const HostedChart chart;
      PzChSelectPart(chart, PZCH_PART_SERIES, 1, 0, 0, 0);
      RandomHost host{dice, chart};
      DialogCloser::seen = 0;
      host.CallModally([&](RandomHost&) {
        DialogCloser::command = command;
        return each.call(host);
      });
      EXPECT_EQ(DialogCloser::seen > 0, opens) << each.name << " " << command;
    }
  }
}

TEST_F(Fuzz, RandomCallsWithHandlersThatCallBack) {
  PlayRounds(20, [](Dice& dice) {
    const HostedChart chart;
    RandomHost host{dice, chart};
    RandomHost::current = &host;
    PzChSetChartType(chart, static_cast<int16_t>(dice.Below(PZCH_TYPE_COUNT)));
    if (dice.OneIn(3)) PzChSetEventHandler(chart, PZCH_EVENT_CHANGED, CallBack, 0);
    for (int call = 0; call < 500; ++call) {
      host.CallAny();
      if (dice.OneIn(50)) host.Draw();
    }
    RandomHost::current = nullptr;

    // Whatever a host can set can be stored and read again.
    if (!PzChGetHWND(chart)) return;
    const HostedChart other;
    EXPECT_EQ(LoadBytes(other, SavedBytes(chart)), PZCH_OK);
  });
}

TEST_F(Fuzz, DamagedChartFiles) {
  PlayRounds(10, [](Dice& dice) {
    const HostedChart chart;
    RandomHost host{dice, chart};
    Decorate(host);
    const std::string sound = SavedBytes(chart);
    std::string held = sound;
    for (int file = 0; file < 50; ++file) {
      if (LoadBytes(chart, dice.Damage(sound)) == PZCH_OK) {
        host.Draw();
        held = SavedBytes(chart);
      } else {
        ASSERT_TRUE(SavedBytes(chart) == held) << "file " << file << " changed the chart";
      }
    }
  });
}

TEST_F(Fuzz, DamagedPictures) {
  const std::string sound[] = {ReadFile("fuzz.bmp"), ReadFile("fuzz.wmf")};
  PlayRounds(10, [&](Dice& dice) {
    const HostedChart chart;
    const RandomHost host{dice, chart};
    for (int file = 0; file < 20; ++file) {
      // The head of a file decides the most.
      const std::string& bytes = sound[file % 2];
      const size_t head = dice.OneIn(2) ? 60 : bytes.size();
      PzBackdropRec backdrop{};
      backdrop.fill.picture.placement = static_cast<int16_t>(dice.Below(PZCH_PLACE_CROP + 1));
      std::strcpy(backdrop.fill.picture.name, file % 2 ? "damaged.wmf" : "damaged.bmp");
      std::ofstream picture(backdrop.fill.picture.name, std::ios::binary);
      if (file % 4 == 3) {
        // A record of any kind, mostly too short for what it draws.
        const WORD function = kMetafileFunctions[dice.Below(std::size(kMetafileFunctions))];
        picture << WithRecord(bytes, function, Parameters(dice, dice.Below(16)), dice.Below(64));
      } else {
        picture << dice.Damage(bytes.substr(0, head)) << bytes.substr(head);
      }
      picture.close();
      if (PzChSetChartBackdrop(chart, &backdrop) == PZCH_OK) host.Draw();
      Forget(backdrop.fill.picture);
    }
  });
}

TEST_F(Fuzz, APictureFarLargerThanItsDeviceTakesNoLonger) {
  const HostBitmap bitmap(20, 20);
  for (const auto& [name, side] : {std::pair{"fuzz.bmp", 2'000'000'000}, {"fuzz.wmf", 60'000}}) {
    PzBackdropRec backdrop{};
    PzPictureRec& picture = backdrop.fill.picture;
    std::strcpy(picture.name, name);
    const HostedChart chart;
    ASSERT_EQ(PzChSetChartBackdrop(chart, &backdrop), PZCH_OK);
    for (picture.placement = 0; picture.placement <= PZCH_PLACE_STACK_Y; ++picture.placement) {
      const PzIRectRec rect{{0, 0}, {side, side}};
      const DWORD start = GetTickCount();
      EXPECT_NE(PqChDrawPicture(bitmap.Dc(), &picture, &rect), PZCH_E_NOT_PRESENT);
      EXPECT_LT(GetTickCount() - start, 20'000u) << name << " " << picture.placement;
    }
  }
}

// Played in each pass of `./dev fuzz`, each from a seed of its own.
constexpr uint32_t kLargeCharts = 3;

// Charts of 1,000 to 8,000 rows of the shapes of data that are the hardest to draw, of any type,
// turned, narrowed and dressed in any way, draw and answer clicks in time. Played by `./dev fuzz`,
// or for a seed given in PZ_FUZZ_SEED: a plain run of the tests has no time for them in a slow
// build.
TEST_F(Fuzz, LargeChartsOfAwkwardDataDrawAndAnswerClicksInTime) {
  const char* chosen = std::getenv("PZ_FUZZ_SEED");
  if (!chosen) GTEST_SKIP() << "played only for a seed in PZ_FUZZ_SEED";
  // Those whose drawing the shape of the data decides the most, at every other chart.
  constexpr int16_t kShapelyTypes[] = {
      PZCH_TYPE_LINE_3D, PZCH_TYPE_AREA_3D, PZCH_TYPE_STEP_3D, PZCH_TYPE_COMBINATION_3D,
      PZCH_TYPE_SURFACE, PZCH_TYPE_LINE_2D, PZCH_TYPE_AREA_2D, PZCH_TYPE_STEP_2D};
  auto seed = static_cast<uint32_t>(std::atoi(chosen));
  CallLog log;
  Watchdog watchdog(log);
  PlayRounds(kLargeCharts, [&](Dice& dice) {
    log.Restart(seed++);
    const bool has_window = dice.OneIn(3);
    const PzIPointRec size =
        dice.Pick<PzIPointRec>({{800, 600}, {800, 600}, {320, 240}, {1600, 1200}, {200, 1000}});
    const HostBitmap bitmap(size.x, size.y);
    const HostContext context(log, dice, bitmap, size);
    LoggedChart chart(log, has_window || context.Host(), context.Host());
    if (chart.Window()) {
      chart.Call("PzChMove", PzChMove, int16_t{0}, int16_t{0}, static_cast<int16_t>(size.x),
                 static_cast<int16_t>(size.y));
    }
    const auto type =
        static_cast<int16_t>(dice.OneIn(2) ? kShapelyTypes[dice.Below(std::size(kShapelyTypes))]
                                           : dice.Below(PZCH_TYPE_COUNT));
    chart.Call("PzChSetChartType", PzChSetChartType, type);
    // The most where the most time goes.
    const auto rows =
        static_cast<int16_t>(dice.OneIn(2) ? 7000 + dice.Below(1001) : 1000 + dice.Below(7001));
    const auto columns = dice.Pick<int16_t>({1, 2, 3, 4, 4, 6});
    const Span span = FillWithAwkwardData(chart, dice, rows, columns);
    Dress(chart, dice, columns, span);
    for (int look = 0; look < 3; ++look) {
      Turn(chart, dice);
      Look(chart, dice, watchdog, bitmap, size, columns);
    }
  });
}

TEST_F(Fuzz, OddDataInOddWindows) {
  PlayRounds(4, [](Dice& dice) {
    const HostedChart chart;
    RandomHost host{dice, chart};
    for (int16_t type = 0; type < PZCH_TYPE_COUNT; ++type) {
      PzChSetChartType(chart, type);
      PzChSetStacking(chart, dice.OneIn(2));
      const auto rows = dice.Pick<int16_t>({0, 1, 2, 7});
      const auto columns = dice.Pick<int16_t>({0, 1, 3, 6});
      PzChSetSize(chart, 1, 1, rows, columns);
      const double unit = dice.Number();
      const int pattern = dice.Below(3);
      for (int i = 0; i < rows * columns; ++i) {
        const double value = pattern == 0 ? unit : pattern == 1 ? unit * (i - 3) : dice.Number();
        PzChSetData(chart, static_cast<int16_t>(1 + i / columns),
                    static_cast<int16_t>(1 + i % columns), value, dice.OneIn(8));
      }
      for (const int side : {1, 300, 4000}) {
        const PzIRectRec rect{{0, 0}, {side, dice.OneIn(4) ? 300 : side}};
        PzChDraw(chart, host.bitmap.Dc(), PZCH_DEVICE_SCREEN, &rect, PZCH_TRUE, PZCH_FALSE);
      }
    }
  });
}

class DamagedFiles : public testing::Test {
 protected:
  static void SetUpTestSuite() { WriteSamplePictures(); }
};

// A chart file of each type. A test tries some places of each, and `./dev fuzz` every one.
class ChartFile : public DamagedFiles, public testing::WithParamInterface<int16_t> {
 protected:
  void SetUp() override { sound_ = DecoratedFile(GetParam()); }

  // Every place where PZ_FUZZ_THOROUGH is set; else many of a bar chart, which holds the most, of a
  // 3D pie and of a surface, and a thin sample of the others.
  size_t Step() const {
    if (Thorough()) return 1;
    switch (GetParam()) {
      case PZCH_TYPE_BAR_2D: return 11;
      case PZCH_TYPE_PIE_3D:
      case PZCH_TYPE_SURFACE: return 29;
      default: return 257;
    }
  }

  // The type with all that a file holds besides its data: embedded pictures, a series' and a
  // point's own look, custom labels and format codes.
  static std::string DecoratedFile(int16_t type) {
    const HostedChart chart;
    EXPECT_EQ(PzChSetChartType(chart, type), PZCH_OK);
    PzBackdropRec backdrop{};
    backdrop.fill.picture = {PZCH_PICTURE_BITMAP, PZCH_PLACE_CROP, PZCH_TRUE, "fuzz.bmp"};
    EXPECT_EQ(PzChSetChartBackdrop(chart, &backdrop), PZCH_OK);
    const PzPictureRec bar{PZCH_PICTURE_METAFILE, 0, PZCH_TRUE, "fuzz.wmf"};
    if (type == PZCH_TYPE_BAR_2D) {
      EXPECT_EQ(PzChSetPointPicture(chart, 2, 3, &bar), PZCH_OK);
    }
    for (const int16_t point : {0, 2}) {
      PzBrushRec brush;
      PzPenRec pen;
      PzMarkerRec marker;
      EXPECT_EQ(PzChGetPointAttributes(chart, 1, point, &brush, &pen, &marker), PZCH_OK);
      brush.foreground = {0xffff, 0, 0x8000, 0};
      pen.width = 3;
      marker.size = 200;
      EXPECT_EQ(PzChSetPointAttributes(chart, 1, point, &brush, &pen, &marker), PZCH_OK);
      EXPECT_EQ(PzChSetPointLabelAttributes(chart, 1, point, PZCH_LABEL_ABOVE, PZCH_FALSE,
                                            PZCH_COMPONENT_VALUE | PZCH_COMPONENT_PERCENT,
                                            PZCH_LEADER_STRAIGHT),
                PZCH_OK);
    }
    EXPECT_EQ(PzChSetSeriesLabel(chart, 2, "Drink"), PZCH_OK);
    EXPECT_EQ(PzChSetPointLabel(chart, 1, 3, "Tea \xd6\xd0"), PZCH_OK);
    EXPECT_EQ(PzChSetPointLabelFormatStrings(chart, 1, 2, "#,##0.0", "0%"), PZCH_OK);
    EXPECT_EQ(PzChSetAxisLabelFormatString(chart, PZCH_AXIS_Y, 0, 1, "0.0E+00"), PZCH_OK);
    return SavedBytes(chart);
  }

  std::string sound_;
};

INSTANTIATE_TEST_SUITE_P(EachType, ChartFile, testing::Range<int16_t>(0, PZCH_TYPE_COUNT));

TEST_P(ChartFile, IsRefusedWhereverItIsCut) {
  const HostedChart chart;
  const std::string held = SavedBytes(chart);
  const size_t step = GetParam() == PZCH_TYPE_BAR_2D ? 1 : Step();
  for (size_t length = 0, tries = 0; length < sound_.size(); length += step, ++tries) {
    ASSERT_NE(LoadBytes(chart, std::string_view(sound_).substr(0, length)), PZCH_OK) << length;
    if (tries % 16 == 0) {
      ASSERT_TRUE(SavedBytes(chart) == held) << length;
    }
  }
  EXPECT_TRUE(SavedBytes(chart) == held);
  EXPECT_EQ(LoadBytes(chart, sound_), PZCH_OK);
}

TEST_P(ChartFile, WithAnyByteOrWordChangedIsDrawnOrRefused) {
  const std::string kChanges[] = {"\xff", "\x01", std::string(2, '\0'), "\xff\x7f", "\x00\x80"};
  Dice dice(GetParam());
  const HostedChart chart;
  RandomHost host{dice, chart};
  std::string held = SavedBytes(chart);
  for (size_t at = 0; at < sound_.size(); at += Step()) {
    std::string bytes = sound_;
    const std::string& change = kChanges[at % 5];
    bytes.replace(at, change.size(), change);
    bytes.resize(sound_.size());
    if (LoadBytes(chart, bytes) == PZCH_OK) {
      host.Draw();
      held = SavedBytes(chart);
    } else {
      ASSERT_TRUE(SavedBytes(chart) == held) << "a refused file changed the chart at " << at;
    }
  }
}

// A picture file, whatever is wrong with it, is drawn or refused. A refused one leaves the rest of
// the backdrop set, and the chart can be stored and read again.
TEST_F(DamagedFiles, PicturesWithAnyByteOrWordChangedOrCutAreDrawnOrRefused) {
  for (const char* name : {"fuzz.bmp", "fuzz.wmf"}) {
    SCOPED_TRACE(name);
    const std::string sound = ReadFile(name);
    const HostedChart chart, reader;
    Dice dice(0);
    const RandomHost host{dice, chart};
    const auto show = [&](const std::string& bytes) {
      PzBackdropRec backdrop{};
      backdrop.fill.picture = {0, PZCH_PLACE_STRETCH, PZCH_TRUE, "damaged.bmp"};
      if (name[5] == 'w') {
        std::strcpy(backdrop.fill.picture.name, "damaged.wmf");
      }
      std::ofstream(backdrop.fill.picture.name, std::ios::binary) << bytes;
      const PzChResult result = PzChSetChartBackdrop(chart, &backdrop);
      EXPECT_TRUE(result == PZCH_OK || result == PZCH_E_UNRECOGNISED_DATA ||
                  result == PZCH_E_NOT_PRESENT)
          << result;
      Forget(backdrop.fill.picture);
      host.Draw();
      ASSERT_EQ(LoadBytes(reader, SavedBytes(chart)), PZCH_OK);
    };
    // The header and the records' heads decide the most.
    const size_t step = Thorough() || sound.size() < 1024 ? 1 : 23;
    for (size_t length = 0; length < sound.size(); length += step) {
      SCOPED_TRACE("cut at " + std::to_string(length));
      show(sound.substr(0, length));
    }
    const std::string kChanges[] = {"\xff", std::string(2, '\0'), "\xff\x7f", "\x00\x80"};
    for (size_t at = 0; at < sound.size(); at += step) {
      for (size_t change = at % 4; change < 4; change += Thorough() ? 1 : 4) {
        std::string bytes = sound;
        bytes.replace(at, kChanges[change].size(), kChanges[change]);
        SCOPED_TRACE("byte " + std::to_string(at) + " change " + std::to_string(change));
        show(bytes.substr(0, sound.size()));
      }
    }
  }
}

// A record of any kind without the parameters that its function reads is refused, wherever it
// lies; with a few, it is drawn or refused.
TEST_F(DamagedFiles, PicturesWithShortRecordsOfEachKindAreDrawnOrRefused) {
  const std::string sound = ReadFile("fuzz.wmf");
  const HostedChart chart;
  Dice dice(0);
  const RandomHost host{dice, chart};
  const auto show = [&](const std::string& bytes) {
    PzBackdropRec backdrop{};
    backdrop.fill.picture = {0, PZCH_PLACE_STRETCH, PZCH_TRUE, "damaged.wmf"};
    std::ofstream(backdrop.fill.picture.name, std::ios::binary) << bytes;
    const PzChResult result = PzChSetChartBackdrop(chart, &backdrop);
    Forget(backdrop.fill.picture);
    host.Draw();
    return result;
  };
  for (const WORD function : kMetafileFunctions) {
    SCOPED_TRACE("function " + std::to_string(function));
    for (const size_t before : {0, 3, 1000}) {
      EXPECT_EQ(show(WithRecord(sound, function, "", before)), PZCH_E_NOT_PRESENT) << before;
    }
    for (int words = 1; words <= (Thorough() ? 40 : 12); ++words) {
      const PzChResult result = show(WithRecord(sound, function, Parameters(dice, words), words));
      EXPECT_TRUE(result == PZCH_OK || result == PZCH_E_NOT_PRESENT) << words << ": " << result;
    }
  }
}

// Format codes cut anywhere or with any byte changed are taken and shown, or refused.
TEST_F(DamagedFiles, FormatCodesCutOrChangedAreShownOrRefused) {
  const char* const kCodes[] = {"#,##0.00_);[Red](#,##0.00)",
                                "yyyy-mm-dd hh:mm:ss AM/PM",
                                "0.0E+00;-0.0E-00;\"zero\"",
                                "# ?/?",
                                "[<=1]0%;[>1000]#,##0,\"k\";General",
                                "\"\xd6\xd0\"* 0.00\\x@",
                                "[$\xa3\xa4-804]#,##0.00"};
  const HostedChart chart;
  Dice dice(1);
  const RandomHost host{dice, chart};
  PzChSetChartType(chart, PZCH_TYPE_BAR_2D);
  PzChSetPointLabelAttributes(chart, 1, 0, PZCH_LABEL_ABOVE, PZCH_FALSE,
                              PZCH_COMPONENT_VALUE | PZCH_COMPONENT_PERCENT, PZCH_LEADER_NONE);
  const auto give = [&](const std::string& code) {
    char before[256] = "", after[256] = "";
    PzChGetAxisLabelFormatString(chart, PZCH_AXIS_Y, 0, 1, before, sizeof before);
    if (PzChSetAxisLabelFormatString(chart, PZCH_AXIS_Y, 0, 1, code.c_str()) != PZCH_OK) {
      PzChGetAxisLabelFormatString(chart, PZCH_AXIS_Y, 0, 1, after, sizeof after);
      EXPECT_STREQ(after, before) << "a refused code changed the format";
    }
    PzChSetPointLabelFormatStrings(chart, 1, 0, code.c_str(), code.c_str());
    host.Draw();
  };
  for (const std::string code : kCodes) {
    SCOPED_TRACE(code);
    for (size_t length = 0; length <= code.size(); ++length) give(code.substr(0, length));
    for (size_t at = 0; at < code.size(); ++at) {
      for (const char changed : {'\0', '\xd6', '"', '[', ';', '0', '\\', 'E'}) {
        std::string damaged = code;
        damaged[at] = changed;
        give(damaged);
      }
    }
  }
}

class SavedCharts : public Fuzz {};

// Memory, a file and a host's stream get the same bytes, and those bytes load.
TEST_F(SavedCharts, AreTheSameInMemoryInAFileAndInAStream) {
  const auto check = [](PzChHandle chart, const std::string& name) {
    const std::string streamed = SavedBytes(chart);
    PzChGlobal block = nullptr;
    ASSERT_EQ(PzChWriteToBlob(chart, &block), PZCH_OK) << name;
    const auto* locked = static_cast<const char*>(GlobalLock(block));
    uint32_t count;
    std::memcpy(&count, locked, sizeof count);
    const std::string in_memory(locked + sizeof count, count);
    GlobalUnlock(block);
    GlobalFree(block);
    ASSERT_EQ(PzChWriteToFile(chart, "saved.pzc"), PZCH_OK) << name;
    EXPECT_TRUE(in_memory == streamed) << name;
    EXPECT_TRUE(ReadFile("saved.pzc") == streamed) << name;
    std::remove("saved.pzc");
    const HostedChart copy;
    EXPECT_EQ(LoadBytes(copy, streamed), PZCH_OK) << name;
  };
  for (int16_t type = 0; type < PZCH_TYPE_COUNT; ++type) {
    const HostedChart chart;
    ASSERT_EQ(PzChSetChartType(chart, type), PZCH_OK);
    check(chart, "type " + std::to_string(type));
  }
  for (const uint32_t seed : {2, 4, 12, 23}) {
    Dice dice(seed);
    const HostedChart chart;
    RandomHost host{dice, chart};
    Decorate(host);
    check(chart, "seed " + std::to_string(seed));
  }
}

// Answers an error at one call of its choice.
struct FailingStream {
  static int32_t PZCH_CALL Transfer(intptr_t user_data, void* buffer, uint16_t length) {
    auto& self = *reinterpret_cast<FailingStream*>(user_data);
    if (self.calls_left-- == 0) return 1;
    self.unread.remove_prefix(self.unread.copy(static_cast<char*>(buffer), length));
    return 0;
  }

  int calls_left;
  std::string_view unread;  // Empty for a stream that is written to.
};

TEST(ChartFiles, ReportAStreamThatFailsAtAnyCall) {
  const HostedChart chart;
  PzChSetSize(chart, 1, 1, 1, 1);
  const std::string bytes = SavedBytes(chart);
  for (const auto& [transfer, input] : {std::pair{&PzChWriteByUserFunction, std::string_view()},
                                        {&PzChReadByUserFunction, bytes}}) {
    for (int call = 0;; ++call) {
      FailingStream stream{call, input};
      int32_t answer;
      const PzChResult result =
          transfer(chart, reinterpret_cast<intptr_t>(&stream), FailingStream::Transfer, &answer);
      ASSERT_EQ(result, stream.calls_left < 0 ? PZCH_E_HOST_STREAM : PZCH_OK) << call;
      if (result == PZCH_OK) break;
    }
  }
}

}  // namespace
}  // namespace pz::test
