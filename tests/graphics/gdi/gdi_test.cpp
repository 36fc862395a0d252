#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>

#include "foundation/geometry/point_list.h"
#include "graphics/gdi/basic_surface.h"
#include "graphics/gdi/bitmap.h"
#include "graphics/gdi/font_description.h"
#include "graphics/gdi/gdi_canvas.h"
#include "graphics/gdi/gdi_resources.h"
#include "graphics/gdi/picture_exchange.h"
#include "graphics/gdi/thin_line_pixels.h"
#include "graphics/solid/surface3d.h"
#include "graphics/text/text_block.h"
#include "support/allocations.h"
#include "support/file_printer.h"
#include "support/foundation/archiving.h"
#include "support/foundation/fill_rings.h"
#include "support/graphics/canvas.h"
#include "support/graphics/sample_pictures.h"
#include "support/local_text.h"

namespace pz {
namespace {

using namespace test;
using enum PzError;

// How many records of a kind a drawing leaves in a metafile.
int CountRecords(WORD function, auto draw) {
  PzDsGdi2 surface;
  EXPECT_EQ(surface.SetHDC(CreateMetaFileA(nullptr), OutputMode::kMetafile, true), kOk);
  draw(surface);
  const PzOwnedMetafile metafile(CloseMetaFile(surface.ReleaseHDC()));
  const std::vector<std::byte> bytes = MetafileRecords(metafile.Get());
  int count = 0;
  for (size_t at = sizeof(METAHEADER); at < bytes.size();) {
    const auto* record = reinterpret_cast<const WORD*>(&bytes[at]);
    count += record[2] == function;
    at += MAKELONG(record[0], record[1]) * sizeof(WORD);
  }
  return count;
}

TEST(GdiSurface, IncludesTheLastPixelAndHonoursOriginAndClip) {
  Canvas canvas(40, 40);
  canvas.surface.OffsetOrigin({2, 3});
  canvas.surface.Rectangle(PzFRect{{0.9f, 0}, {4, 4.9f}}, PzBrush(kRed), PzDefaultPen);
  EXPECT_EQ(canvas.InkBounds(), (PzIRect{{2, 3}, {6, 7}}));
  canvas.surface.Line(PzIPoint{10, 0}, PzIPoint{19, 0}, PzPen(kBlack));
  EXPECT_EQ(canvas.Count(kBlack), 10);
  {
    const PzScopedClip clip(canvas.surface, PzIRect{{20, 20}, {22, 22}});
    canvas.surface.Polygon({{-1e30f, -1e30f}, {1e30f, -1e30f}, {0, INFINITY}}, PzBrush(kBlue),
                           PzDefaultPen);
  }
  EXPECT_EQ(canvas.Count(kBlue), 9);
  canvas.surface.Line(PzIPoint{0, 10}, PzIPoint{4, 10}, PzPen(kBlue));
  EXPECT_EQ(canvas.Count(kBlue), 14);
}

TEST(GdiSurface, PaintsPatternsAndRefusesANegativeOne) {
  Canvas canvas(8, 8);
  PzBrush brush(kRed);
  brush.background = kBlue;
  const auto fill = [&](BrushStyle style, int16_t pattern) {
    brush.style = style;
    brush.pattern = pattern;
    return canvas.surface.Rectangle(PzIRect{{0, 0}, {7, 7}}, brush, PzDefaultPen);
  };
  EXPECT_TRUE(fill(BrushStyle::kPattern, 18));
  EXPECT_EQ(canvas.Count(kRed), 4);
  EXPECT_EQ(canvas.Pixel(4, 4), kRed);
  EXPECT_TRUE(fill(BrushStyle::kHatch, 0));
  EXPECT_TRUE(fill(static_cast<BrushStyle>(77), 0));
  EXPECT_EQ(canvas.Count(kBlue), 8);
  EXPECT_FALSE(fill(BrushStyle::kPattern, -1));
  EXPECT_EQ(canvas.surface.GetError(), kDevice);
}

// Two hatches of one pattern and line colour, with gaps of their own colours, as two series may
// have them.
TEST(GdiSurface, PaintsTheGapsOfEachHatchInItsOwnColour) {
  Canvas canvas(40, 20);
  const PzColor kGreen{0, 160, 0};
  PzBrush hatch(kRed);
  hatch.style = BrushStyle::kHatch;
  hatch.background = kBlack;
  hatch.pattern = 2;
  ASSERT_TRUE(canvas.surface.Rectangle(PzIRect{{0, 0}, {20, 20}}, hatch, PzDefaultPen));
  hatch.foreground = kGreen;
  ASSERT_TRUE(canvas.surface.Rectangle(PzIRect{{20, 0}, {40, 20}}, hatch, PzDefaultPen));
  EXPECT_GT(canvas.Count(kRed), 100);
  EXPECT_GT(canvas.Count(kGreen), 100);
}

// A metafile's coordinates have only 16 bits.
TEST(GdiSurface, KeepsTheDirectionOfLinesThatEndFarAway) {
  const auto draw = [](PzDsGdi2& surface, float far_x) {
    surface.Polygon({{0, 0}, {far_x, far_x / 2}, {-far_x, far_x}}, PzBrush(kBlue), PzDefaultPen);
    surface.Polyline({{0, 0}, {far_x, far_x / 4}, {0, 20}}, PzPen(kRed));
    surface.Line(PzFPoint{-far_x, 30}, PzFPoint{far_x, 30}, PzPen(kBlack));
  };
  for (const float far_x : {4e4f, 1e7f}) {
    Canvas direct(50, 50), played(50, 50);
    draw(direct.surface, far_x);
    PzDsGdi2 recorder;
    ASSERT_EQ(recorder.SetHDC(CreateMetaFileA(nullptr), OutputMode::kMetafile, true), kOk);
    draw(recorder, far_x);
    PlayMetaFile(played.Dc(), PzOwnedMetafile(CloseMetaFile(recorder.ReleaseHDC())).Get());
    for (const Canvas* canvas : {&direct, &played}) {
      EXPECT_EQ(canvas->Pixel(40, 10), kRed) << far_x;
      EXPECT_EQ(canvas->Pixel(40, 18), kWhite) << far_x;
      EXPECT_EQ(canvas->Pixel(40, 22), kBlue) << far_x;
      EXPECT_EQ(canvas->Count(kBlack), 50) << far_x;
    }
  }
}

enum class Base { kLevel, kJagged, kSlanted };

// A long jagged figure is filled in pieces; it must look as GDI's own fill of the whole does,
// but for the pixels next to a slanted base, which a cut moves by at most one.
TEST(GdiSurface, FillsALongJaggedFigureAsGdiDoes) {
  constexpr int kWidth = 700, kHeight = 300;
  const auto jagged = [](bool steps, Base kind) {
    PzPointList points;
    uint32_t noise = 12345;
    const auto next = [&] { return (noise = noise * 1103515245 + 12345) >> 16; };
    std::vector<PzFPoint> base;
    for (int i = 0; i < 600; ++i) {
      const float x = 10 + i * 1.1f;
      const auto y = static_cast<float>(10 + next() % 250);
      if (steps && i > 0) points.Add(PzFPoint{x, points.First().back().y});
      points.Add(PzFPoint{x, y});
      base.push_back({x, kind == Base::kJagged ? static_cast<float>(40 + next() % 250) : 290.f});
    }
    if (kind == Base::kSlanted) base = {{base.front().x, 270}, {base.back().x, 295}};
    for (auto corner = base.rbegin(); corner != base.rend(); ++corner) points.Add(*corner);
    return points;
  };
  // How far a pixel lies from the slanted base, in rows.
  const auto from_base = [](int x, int y) {
    return std::fabs(y - (270 + 25.0 * (x - 10) / (599 * 1.1)));
  };
  const PzBrush brush(kBlue);
  for (const bool steps : {false, true}) {
    for (const Base kind : {Base::kLevel, Base::kJagged, Base::kSlanted}) {
      for (const PzPen& pen : {PzDefaultPen, PzPen(kRed), PzPen(PenStyle::kSolid, kBlack, 45)}) {
        const PzPointList points = jagged(steps, kind);
        Canvas ours(kWidth, kHeight), whole(kWidth, kHeight);
        ASSERT_TRUE(ours.surface.Polygon(points, brush, pen));
        std::vector<POINT> corners;
        for (const PzFPoint point : points.First()) {
          corners.push_back({FloorToInt(point.x), FloorToInt(point.y)});
        }
        // Off the canvas, to select the same tools.
        ASSERT_TRUE(whole.surface.Polygon({{-50, -50}, {-40, -50}, {-40, -40}}, brush, pen));
        SetPolyFillMode(whole.Dc(), WINDING);
        ::Polygon(whole.Dc(), corners.data(), static_cast<int>(corners.size()));
        int differing = 0, moved = 0;
        for (int y = 0; y < kHeight; ++y) {
          for (int x = 0; x < kWidth; ++x) {
            if (ours.Pixel(x, y) == whole.Pixel(x, y)) continue;
            ++(kind == Base::kSlanted && from_base(x, y) <= 1.5 ? moved : differing);
          }
        }
        EXPECT_EQ(differing, 0) << steps << static_cast<int>(kind) << pen.width;
        // An outline covers them; without one some show. Steps have more corners than columns,
        // and are filled exactly.
        EXPECT_EQ(moved > 0, kind == Base::kSlanted && !pen.IsVisible() && !steps)
            << steps << static_cast<int>(kind) << pen.width;
        EXPECT_LT(moved, 200) << steps << static_cast<int>(kind) << pen.width;
        EXPECT_GT(whole.Count(kBlue), 1000);
      }
    }
  }
  // A metafile keeps the figure whole.
  EXPECT_EQ(CountRecords(META_POLYGON,
                         [&](PzDsGdi2& surface) {
                           surface.Polygon(jagged(false, Base::kSlanted), brush, PzPen(kRed));
                         }),
            1);
}

// A figure filled in pieces gets its outline over the background that its brush leaves, as one
// polygon with both does: in strips, and in rectangles where it has more corners than columns.
TEST(GdiSurface, OutlinesStripsAsTheWholeFigure) {
  for (const float spacing : {2.f, 0.3f}) {
    for (const BrushStyle style : {BrushStyle::kSolid, BrushStyle::kHatch, BrushStyle::kPattern}) {
      PzPointList points;
      uint32_t noise = 12345;
      const auto next = [&] { return (noise = noise * 1103515245 + 12345) >> 16; };
      for (int i = 0; i < 300; ++i) points.Add(PzFPoint{10 + i * spacing, 10.f + next() % 200});
      points.Add(PzFPoint{10 + 299 * spacing, 260});
      points.Add(PzFPoint{10, 260});
      for (const PenStyle pen_style : {PenStyle::kNone, PenStyle::kSolid, PenStyle::kDash}) {
        PzBrush brush(kBlue);
        brush.style = style;
        brush.background = kRed;
        brush.pattern = 3;
        const PzPen pen(pen_style, kBlack, 1);
        Canvas strips(700, 300), whole(700, 300);
        ASSERT_TRUE(strips.surface.Polygon(points, brush, pen));
        // The figure does not cross itself, and is filled whole by this rule.
        SetPolyFillMode(whole.Dc(), ALTERNATE);
        ASSERT_TRUE(whole.surface.Polygon(points, brush, pen));
        int differing = 0;
        for (int y = 0; y < 300; ++y) {
          for (int x = 0; x < 700; ++x) differing += strips.Pixel(x, y) != whole.Pixel(x, y);
        }
        EXPECT_EQ(differing, 0) << spacing << ", " << static_cast<int>(style) << ", "
                                << static_cast<int>(pen_style);
        EXPECT_GT(whole.Count(kBlue), 1000);
      }
    }
  }
}

// Inverting shows a pixel painted twice.
void FillInverting(Canvas& canvas, const PzFillRings& rings) {
  std::vector<POINT> corners;
  for (const auto [x, y] : rings.points) corners.push_back({x, y});
  SelectObject(canvas.Dc(), GetStockObject(BLACK_BRUSH));
  SelectObject(canvas.Dc(), GetStockObject(NULL_PEN));
  SetROP2(canvas.Dc(), R2_NOT);
  SetPolyFillMode(canvas.Dc(), WINDING);
  PolyPolygon(canvas.Dc(), corners.data(), rings.counts.data(),
              static_cast<int>(rings.counts.size()));
}

// A jagged line over a base, leaning as a face seen from aside, with `per_column` corners to a
// column.
PzFillRings LeaningFace(int corners, int per_column, int32_t lean, bool extremes) {
  uint32_t noise = 99;
  const auto next = [&] { return (noise = noise * 1103515245 + 12345) >> 16; };
  PzFillRings face;
  for (int i = 0; i < corners; ++i) {
    const auto y = static_cast<int32_t>(extremes ? (i % 2 ? 10 : 259) : 10 + next() % 250);
    face.points.push_back({20 + i / per_column + lean * (260 - y) / 250, y});
  }
  face.points.push_back({face.points.back().x, 290});
  face.points.push_back({20, 270});
  face.counts = {static_cast<int>(face.points.size())};
  return face;
}

// GDI fills the pieces of a face each pixel once, as it fills the face: with corners on the cuts
// where a strip's cuts cross many edges, and as it is where the face has more corners than columns.
TEST(GdiSurface, FillsThePiecesOfAFaceOnceEach) {
  constexpr int kWidth = 1700, kHeight = 300;
  const struct {
    const char* name;
    PzFillRings face;
    bool cut;
  } kCases[] = {
      {"leaning strips", LeaningFace(1500, 1, 40, false), true},
      {"dense noise", LeaningFace(3000, 6, 0, false), false},
      {"dense and leaning", LeaningFace(3000, 8, 40, false), false},
      {"dense extremes by turns", LeaningFace(6000, 11, 3, true), false},
  };
  for (const auto& [name, face, cut] : kCases) {
    SCOPED_TRACE(name);
    const std::vector<PzFillRings> pieces =
        PzSplitIntoStrips(face, 32).value_or(std::vector<PzFillRings>{});
    ASSERT_GT(pieces.size(), 5u);
    Canvas filled(kWidth, kHeight), whole(kWidth, kHeight);
    for (const PzFillRings& piece : pieces) FillInverting(filled, piece);
    FillInverting(whole, cut ? test::WithCornersOnCuts(face, test::CutsOf(pieces)) : face);
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) differing += filled.Pixel(x, y) != whole.Pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(whole.Count(kBlack), 20000);
  }
}

// Long figures are filled in pieces wherever pixels are drawn, whatever the host calls the device.
TEST(GdiSurface, KnowsWhichDevicesDrawPixels) {
  const auto raster = [](HDC dc, OutputMode mode) {
    PzDsGdi2 surface;
    EXPECT_EQ(surface.SetHDC(dc, mode, true), kOk);
    const bool answer = surface.IsRaster();
    surface.ReleaseHDC();
    return answer;
  };
  const Canvas bitmap(4, 4);
  for (const OutputMode mode :
       {OutputMode{0}, OutputMode::kScreen, OutputMode::kPrinter, OutputMode::kMetafile}) {
    EXPECT_TRUE(raster(bitmap.Dc(), mode)) << static_cast<int>(mode);
  }
  const PzWindowDc screen;
  EXPECT_TRUE(raster(screen.Get(), OutputMode::kScreen));

  const HDC enhanced = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
  EXPECT_FALSE(raster(enhanced, OutputMode::kScreen));
  DeleteEnhMetaFile(CloseEnhMetaFile(enhanced));
  const HDC metafile = CreateMetaFileA(nullptr);
  EXPECT_FALSE(raster(metafile, OutputMode::kMetafile));
  DeleteMetaFile(CloseMetaFile(metafile));

  const FilePrinter printer;
  char name[64];
  DWORD length = sizeof name;
  ASSERT_TRUE(GetDefaultPrinterA(name, &length));
  const PzOwnedDc printer_dc(CreateDCA(nullptr, name, nullptr, nullptr));
  ASSERT_TRUE(printer_dc.Get());
  EXPECT_FALSE(raster(printer_dc.Get(), OutputMode::kPrinter));
  EXPECT_FALSE(raster(printer_dc.Get(), OutputMode::kScreen));
  const PzOwnedDc page(CreateCompatibleDC(printer_dc.Get()));
  EXPECT_TRUE(raster(page.Get(), OutputMode::kPrinter));
}

// What no pixel shows is left out wherever pixels are drawn, at the scale the host has set.
TEST(GdiSurface, TellsHowManyPixelsAUnitSpans) {
  const struct {
    XFORM transform;
    DWORD layout;
    float pixels;
  } kCases[] = {
      {{1, 0, 0, 1, 0, 0}, 0, 1},           {{2, 0, 0, 2, 5, 7}, 0, 2},
      {{0.5f, 0, 0, 0.25f, 0, 0}, 0, 0.5f}, {{0, 3, -3, 0, 0, 0}, 0, 3},
      {{1, 0, 1, 1, 0, 0}, 0, 1.618f},      {{1, 0, 0, 1, 0, 0}, LAYOUT_RTL, 1},
  };
  // The surface reads the context when it is attached and when the raster operation is set, and
  // draws its figures by that map until then.
  const XFORM kDoubled{2, 0, 0, 2, 0, 0};
  for (const auto& [transform, layout, pixels] : kCases) {
    SCOPED_TRACE(testing::Message() << transform.eM11 << ' ' << transform.eM21);
    Canvas canvas(16, 16);
    canvas.surface.ReleaseHDC();
    SetLayout(canvas.Dc(), layout);
    SetGraphicsMode(canvas.Dc(), GM_ADVANCED);
    ASSERT_TRUE(SetWorldTransform(canvas.Dc(), &transform));
    ASSERT_EQ(canvas.surface.SetHDC(canvas.Dc(), OutputMode::kScreen, true), kOk);
    const auto answer = canvas.surface.DevicePixelsPerUnit();
    ASSERT_TRUE(answer);
    EXPECT_NEAR(*answer, pixels, 0.01f);
    ASSERT_TRUE(SetWorldTransform(canvas.Dc(), &kDoubled));
    EXPECT_EQ(canvas.surface.DevicePixelsPerUnit(), answer);
    ASSERT_TRUE(canvas.surface.SetDrawMode(RasterMode::kCopy));
    EXPECT_NEAR(canvas.surface.DevicePixelsPerUnit().value_or(0), 2, 0.01f);
  }
  PzDsGdi2 metafile;
  ASSERT_EQ(metafile.SetHDC(CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr),
                            OutputMode::kScreen, true),
            kOk);
  EXPECT_FALSE(metafile.DevicePixelsPerUnit());
  DeleteEnhMetaFile(CloseEnhMetaFile(metafile.ReleaseHDC()));
  EXPECT_FALSE(PzDsGdi2().DevicePixelsPerUnit());
  // Figures drawn twice cancel under these, so none may be left out.
  for (const RasterMode mode : {RasterMode::kInvert, RasterMode::kNotXor}) {
    Canvas canvas(16, 16);
    ASSERT_TRUE(canvas.surface.SetDrawMode(mode));
    EXPECT_FALSE(canvas.surface.DevicePixelsPerUnit());
    ASSERT_TRUE(canvas.surface.SetDrawMode(RasterMode::kCopy));
    EXPECT_TRUE(canvas.surface.DevicePixelsPerUnit());
  }
}

// Lines that end on the same pixel meet there, so where a pixel shows one line of many only one
// need be drawn: the pixel follows the context's map, its offset as well as its scale, in either
// layout.
TEST(GdiSurface, TellsThePixelAtWhichALineEnds) {
  const XFORM kTransforms[] = {{1, 0, 0, 1, 0, 0},
                               {0.5f, 0, 0, 0.5f, 0.25f, 0.75f},
                               {0.3f, 0, 0, 0.7f, 0.6f, 0.2f},
                               {2, 0, 0, 2, 5, 7},
                               {-1, 0, 0, 1, 39, 0},
                               {1, 0, 0, -1, 3, 40}};
  const PzFPoint kPoints[] = {{3.2f, 4.9f}, {10.5f, 7}, {17.99f, 20.01f}, {-0.5f, 2}};
  for (const DWORD layout : {DWORD{0}, DWORD{LAYOUT_RTL}})
    for (const XFORM& transform : kTransforms) {
      for (const PzFPoint point : kPoints) {
        Canvas canvas(64, 64);
        const HDC dc = canvas.surface.ReleaseHDC();
        SetLayout(dc, layout);
        SetGraphicsMode(dc, GM_ADVANCED);
        ASSERT_TRUE(SetWorldTransform(dc, &transform));
        ASSERT_EQ(canvas.surface.SetHDC(dc, OutputMode::kScreen, true), kOk);
        canvas.surface.OffsetOrigin({1, 2});
        const std::optional<PzIPoint> pixel = canvas.surface.DevicePixelOf(point);
        ASSERT_TRUE(pixel) << layout << ' ' << transform.eM11 << ' ' << point;
        canvas.surface.Line(point, point, PzPen(kBlack));
        EXPECT_EQ(canvas.InkBounds(), (PzIRect{*pixel, *pixel}))
            << layout << ' ' << transform.eM11 << ' ' << point;
      }
    }
  // Nothing where two lines between the same pixels need not paint as one.
  Canvas inverted(8, 8);
  ASSERT_TRUE(inverted.surface.SetDrawMode(RasterMode::kInvert));
  EXPECT_FALSE(inverted.surface.DevicePixelOf({1, 1}));
  PzDsGdi2 metafile;
  ASSERT_EQ(metafile.SetHDC(CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr),
                            OutputMode::kScreen, true),
            kOk);
  EXPECT_FALSE(metafile.DevicePixelOf({1, 1}));
  DeleteEnhMetaFile(CloseEnhMetaFile(metafile.ReleaseHDC()));
  EXPECT_FALSE(PzDsGdi2().DevicePixelOf({1, 1}));
}

// Corners reach the device's pixels as GDI itself maps them, however the context turns, scales,
// shears or moves its units and wherever its origins lie, though the surface maps most figures
// without asking GDI: points that land on half a pixel, as halving puts many, included.
TEST(GdiSurface, MapsPointsIntoPixelsAsGdiDoesUnderAnyTransform) {
  const XFORM kTransforms[] = {{0.9397f, 0.342f, -0.342f, 0.9397f, 80.3f, -60.1f},
                               {0.5f, 0, 0, 0.5f, 0.25f, 0.5f},
                               {1, 0, 0.3f, 1, -30.5f, 0},
                               {-0.7f, 0.1f, 0.2f, 1.3f, 0.5f, 7}};
  // Origins far out, as a host scrolled over a large page sets them.
  const POINT kOrigins[] = {{0, 0}, {7, -3}, {-30'001, 60'007}, {100'003, -77'777}};
  std::mt19937 random(2911);
  const auto coordinate = [&] {
    return std::uniform_int_distribution<int>(-130'000, 130'000)(random) / 2.0f;
  };
  for (const XFORM& transform : kTransforms) {
    for (const POINT origin : kOrigins) {
      Canvas canvas(64, 64);
      const HDC dc = canvas.surface.ReleaseHDC();
      SetGraphicsMode(dc, GM_ADVANCED);
      ASSERT_TRUE(SetWorldTransform(dc, &transform));
      SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
      SetWindowOrgEx(dc, -origin.y, origin.x, nullptr);
      ASSERT_EQ(canvas.surface.SetHDC(dc, OutputMode::kScreen, true), kOk);
      canvas.surface.OffsetOrigin({1, 2});
      for (int i = 0; i < 10'000; ++i) {
        const PzFPoint point{coordinate(), coordinate()};
        POINT expected{FloorToInt(point.x) + 1, FloorToInt(point.y) + 2};
        ASSERT_TRUE(LPtoDP(dc, &expected, 1));
        const std::optional<PzIPoint> pixel = canvas.surface.DevicePixelOf(point);
        ASSERT_TRUE(pixel);
        EXPECT_EQ(*pixel, (PzIPoint{expected.x, expected.y}))
            << transform.eM11 << ' ' << origin.x << ' ' << point;
      }
    }
  }
}

// A fill whose corners lie in one column or row of the device's units paints nothing, on a bitmap
// and in a metafile at any scale, so a surface plot need not shade it.
TEST(GdiSurface, KnowsFiguresInOneColumnOrRowOnEveryDevice) {
  const std::vector<PzFPoint> kInOneColumn = {{10.2f, 5}, {10.7f, 50}, {10.9f, 20}};
  const std::vector<PzFPoint> kInOneRow = {{3, 7.1f}, {40, 7.9f}, {90, 7.5f}};
  const std::vector<PzFPoint> kAcross = {{10.2f, 5}, {11.1f, 50}, {10.5f, 20}};
  const auto check = [&](PzDsGdi2& surface) {
    EXPECT_TRUE(surface.InOnePixelColumnOrRow(kInOneColumn));
    EXPECT_TRUE(surface.InOnePixelColumnOrRow(kInOneRow));
    EXPECT_FALSE(surface.InOnePixelColumnOrRow(kAcross));
  };
  Canvas bitmap(16, 16);
  check(bitmap.surface);
  PzDsGdi2 metafile;
  ASSERT_EQ(metafile.SetHDC(CreateMetaFileA(nullptr), OutputMode::kMetafile, true), kOk);
  check(metafile);
  DeleteMetaFile(CloseMetaFile(metafile.ReleaseHDC()));
}

// The corners of a fill as they reach the device: one whose corners fall on two of them paints no
// pixel, however the context maps them, so a solid may leave out sides that come to that.
TEST(GdiSurface, MapsTheCornersOfFillsAsTheyReachTheDevice) {
  const struct {
    XFORM transform;
    DWORD layout;
  } kContexts[] = {{{1, 0, 0, 1, 0, 0}, 0},
                   {{0.94f, 0.34f, -0.34f, 0.94f, 8, 0}, 0},
                   {{0.5f, 0, 0, 0.5f, 0.25f, 0.75f}, 0},
                   {{1, 0, 0, 1, 0, 0}, LAYOUT_RTL}};
  const PzPointList kThin = {{3.2f, 2.1f}, {3.7f, 2.8f}, {20.9f, 25.5f}, {20.1f, 25.2f}};
  const PzPointList kWide = {{3.2f, 2.1f}, {7.7f, 2.8f}, {20.9f, 25.5f}, {20.1f, 25.2f}};
  for (const auto& [transform, layout] : kContexts) {
    for (const PzPointList* figure : {&kThin, &kWide}) {
      Canvas canvas(32, 32);
      SetLayout(canvas.Dc(), layout);
      SetGraphicsMode(canvas.Dc(), GM_ADVANCED);
      ASSERT_TRUE(SetWorldTransform(canvas.Dc(), &transform));
      canvas.surface.OffsetOrigin({1, 0});
      std::vector<PzIPoint> corners(4);
      ASSERT_TRUE(canvas.surface.MapCorners(figure->First(), corners));
      EXPECT_EQ(corners[0], (PzIPoint{4, 2}));
      std::ranges::sort(corners, {}, [](PzIPoint p) { return std::pair(p.x, p.y); });
      const bool two_points = std::ranges::unique(corners).begin() - corners.begin() == 2;
      EXPECT_EQ(two_points, figure == &kThin);
      ASSERT_TRUE(canvas.surface.Polygon(*figure, PzBrush(kBlack), PzDefaultPen));
      EXPECT_EQ(canvas.Count(kBlack) == 0, two_points) << transform.eM12 << ' ' << layout;
    }
  }
  std::vector<PzIPoint> corners(1);
  EXPECT_FALSE(Canvas(4, 4).surface.MapCorners(std::vector<PzFPoint>{{1e20f, 0}}, corners));
}

// A solid pen frames a figure inside its box. One wider than the box leaves no figure within it,
// and GDI drawing that wrote past the end of its memory, which ended the process then or later.
TEST(GdiSurface, FillsAnArcWhosePenIsWiderThanItsBox) {
  constexpr float kTwipsPerPixel = 15;
  const struct {
    PzFPoint radii;
    float pen;  // Pixels.
    PzIRect box;
  } kCases[] = {{{1, 1}, 4, {{29, 19}, {31, 21}}},
                {{2, 1}, 7, {{28, 19}, {32, 21}}},
                {{10, 10}, 22, {{20, 10}, {40, 30}}},
                {{20, 0.5f}, 21, {{10, 19}, {50, 20}}},
                {{25, 0.5f}, 51, {{5, 19}, {55, 20}}}};
  for (const ArcKind kind : {ArcKind::kOpen, ArcKind::kPie, ArcKind::kChord}) {
    for (const auto& [radii, pen, box] : kCases) {
      Canvas canvas(60, 40);
      const PzArc arc{{{30, 20}, radii}, 10, 300};
      EXPECT_TRUE(canvas.surface.Arc(arc, kind, PzBrush(kRed),
                                     {PenStyle::kSolid, kBlue, pen * kTwipsPerPixel}));
      SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " " << radii.x << " " << pen);
      EXPECT_EQ(canvas.Count(kRed), 0);
      EXPECT_EQ(canvas.InkBounds(), box);
    }
  }
}

// A figure whose corners crowd into few columns, as a long line's do in a narrow chart.
PzPointList CrowdedFigure(int corners) {
  PzPointList points;
  uint32_t noise = 777;
  for (int i = 0; i < corners; ++i) {
    noise = noise * 1103515245 + 12345;
    points.Add(PzFPoint{40 + i * 60.f / corners, static_cast<float>(40 + (noise >> 16) % 120)});
  }
  return points;
}

// The fastest of a few runs: one run of a millisecond on a busy machine tells little.
double Seconds(auto work) {
  constexpr int kRuns = 5;
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  double fastest = HUGE_VAL;
  for (int run = 0; run < kRuns; ++run) {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    fastest =
        std::min(fastest, static_cast<double>(end.QuadPart - start.QuadPart) / frequency.QuadPart);
  }
  return fastest;
}

// GDI pays for each corner of a wide pen; the surface keeps only those that show.
TEST(GdiSurface, DrawsAWidePenOverCrowdedCornersAsGdiDoesAndFaster) {
  constexpr float kTwipsPerPixel = 15;
  const PzBrush brush(kBlue);
  const PzPointList figure = CrowdedFigure(4'000);
  std::vector<POINT> corners;
  for (const PzFPoint point : figure.First()) {
    const POINT corner{FloorToInt(point.x), FloorToInt(point.y)};
    if (corners.empty() || corners.back().x != corner.x || corners.back().y != corner.y) {
      corners.push_back(corner);
    }
  }
  for (const bool closed : {false, true}) {
    for (const float pen_pixels : {9.f, 30.f}) {
      const PzPen pen(PenStyle::kSolid, kRed, pen_pixels * kTwipsPerPixel);
      Canvas ours(160, 200), whole(160, 200);
      const double our_time =
          Seconds([&] { ASSERT_TRUE(ours.surface.Poly(figure, brush, pen, closed)); });
      ASSERT_TRUE(whole.surface.Polygon({{-50, -50}, {-40, -50}, {-40, -40}}, brush, pen));
      SetPolyFillMode(whole.Dc(), WINDING);
      const double whole_time = Seconds([&] {
        (closed ? ::Polygon : ::Polyline)(whole.Dc(), corners.data(),
                                          static_cast<int>(corners.size()));
      });
      int differing = 0;
      for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 160; ++x) differing += ours.Pixel(x, y) != whole.Pixel(x, y);
      }
      SCOPED_TRACE(testing::Message() << closed << " " << pen_pixels);
      EXPECT_EQ(differing, 0);
      EXPECT_GT(whole.Count(kRed), 1000);
      // Well under what GDI takes for every corner, with room for a busy machine.
      EXPECT_LT(our_time, whole_time / 2);
    }
  }
}

// How a host may set up a device context before it hands it over.
struct HostContext {
  const char* name;
  bool advanced;
  XFORM transform;
  DWORD layout;
  // Whether columns of units become columns of pixels.
  bool upright = true;
};
constexpr XFORM kTurned{0.9397f, 0.342f, -0.342f, 0.9397f, 80, -60};
constexpr HostContext kHostContexts[] = {
    {"advanced mode", true, {1, 0, 0, 1, 0, 0}, 0},
    {"halved", true, {0.5f, 0, 0, 0.5f, 3, 0}, 0},
    {"doubled", true, {2, 0, 0, 2, -200, -100}, 0},
    {"turned by 20 degrees", true, kTurned, 0, false},
    {"mirrored", true, {-1, 0, 0, 1, 400, 0}, 0},
    {"sheared", true, {1, 0, 0.3f, 1, -30, 0}, 0, false},
    {"mirrored layout", false, {1, 0, 0, 1, 0, 0}, LAYOUT_RTL},
    {"mirrored layout, turned", true, kTurned, LAYOUT_RTL, false},
    {"moved by whole pixels", true, {1, 0, 0, 1, 7, -5}, 0},
};

// Sets the context up, and attaches the canvas's surface again as a host would hand it over.
void SetUpAsHost(Canvas& canvas, const HostContext& context) {
  canvas.surface.ReleaseHDC();
  SetLayout(canvas.Dc(), context.layout);
  if (context.advanced) {
    SetGraphicsMode(canvas.Dc(), GM_ADVANCED);
    ASSERT_TRUE(SetWorldTransform(canvas.Dc(), &context.transform));
  }
  ASSERT_EQ(canvas.surface.SetHDC(canvas.Dc(), OutputMode::kScreen, true), kOk);
}

// A plain context and each of the host's, moved to keep the centre of a canvas of this size in
// place.
std::vector<HostContext> ContextsAbout(PzIPoint size) {
  std::vector<HostContext> contexts{{"plain", false, {1, 0, 0, 1, 0, 0}, 0}};
  const float x = static_cast<float>(size.x) / 2, y = static_cast<float>(size.y) / 2;
  for (HostContext context : kHostContexts) {
    XFORM& map = context.transform;
    map.eDx = x - x * map.eM11 - y * map.eM21;
    map.eDy = y - x * map.eM12 - y * map.eM22;
    contexts.push_back(context);
  }
  return contexts;
}

// How many pixels of `size` differ between two pictures.
int DifferingPixels(const Canvas& ours, const Canvas& whole, PzIPoint size) {
  int differing = 0;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) differing += ours.Pixel(x, y) != whole.Pixel(x, y);
  }
  return differing;
}

// Of the pixels where two pictures differ, those that no move of an edge of `whole` by one pixel
// explains; `moved` counts the others.
int DifferingBeyondAnEdge(const Canvas& ours, const Canvas& whole, PzIPoint size, int& moved) {
  int differing = 0;
  moved = 0;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const PzColor color = ours.Pixel(x, y);
      if (color == whole.Pixel(x, y)) continue;
      bool near = false;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          near |= nx >= 0 && ny >= 0 && nx < size.x && ny < size.y && whole.Pixel(nx, ny) == color;
        }
      }
      ++(near ? moved : differing);
    }
  }
  return differing;
}

// The corners that the surface hands GDI of a figure whole.
std::vector<POINT> WholeCorners(const PzPointList& figure) {
  std::vector<POINT> corners;
  for (const PzFPoint point : figure.First()) {
    const POINT corner{FloorToInt(point.x), FloorToInt(point.y)};
    if (corners.empty() || corners.back().x != corner.x || corners.back().y != corner.y) {
      corners.push_back(corner);
    }
  }
  return corners;
}

// A sliver a fraction of a pixel wide, as a finely smoothed surface makes them by the million,
// often encloses no pixel that GDI fills: in every context such a fill is not handed to GDI at all,
// and the others paint what GDI paints of them. The surface tells which paint none before they are
// drawn.
TEST(GdiSurface, HandsGdiNoFillThatPaintsNoPixelInEveryContext) {
  constexpr PzIPoint kSize{120, 120};
  std::mt19937 random(2910);
  const auto uniform = [&](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  std::vector<PzPointList> slivers;
  for (int i = 0; i < 200; ++i) {
    // Inside the canvas in every context.
    const PzFPoint from{uniform(46, 74), uniform(46, 74)};
    const float angle = uniform(0, 6.3f), length = uniform(2, 12), width = uniform(0.01f, 1.2f);
    const PzFPoint along{length * std::cos(angle), length * std::sin(angle)};
    const PzFPoint across{-width * std::sin(angle), width * std::cos(angle)};
    PzPointList sliver;
    sliver.Add(from);
    sliver.Add(from + along);
    sliver.Add(from + along * uniform(0.2f, 0.8f) + across);
    slivers.push_back(std::move(sliver));
  }
  const PzBrush brush(kBlue);
  for (const HostContext& context : ContextsAbout(kSize)) {
    SCOPED_TRACE(context.name);
    Canvas ours(kSize.x, kSize.y), whole(kSize.x, kSize.y);
    SetUpAsHost(ours, context);
    SetUpAsHost(whole, context);
    ASSERT_TRUE(whole.surface.Polygon({{-9000, -9000}, {-8990, -9000}, {-8990, -8990}}, brush,
                                      PzDefaultPen));
    int painting = 0, left_out = 0;
    for (size_t i = 0; i < slivers.size(); ++i) {
      for (Canvas* canvas : {&ours, &whole}) {
        PatBlt(canvas->Dc(), -2000, -2000, 4000, 4000, WHITENESS);
      }
      const std::vector<POINT> corners = WholeCorners(slivers[i]);
      ::Polygon(whole.Dc(), corners.data(), static_cast<int>(corners.size()));
      // What the surface hands GDI goes into a path instead of the pixels.
      BeginPath(ours.Dc());
      ASSERT_TRUE(ours.surface.Polygon(slivers[i], brush, PzDefaultPen));
      EndPath(ours.Dc());
      const bool handed = GetPath(ours.Dc(), nullptr, nullptr, 0) > 0;
      ASSERT_TRUE(ours.surface.Polygon(slivers[i], brush, PzDefaultPen));
      const bool paints = whole.Count(kBlue) > 0;
      EXPECT_EQ(handed, paints) << i;
      EXPECT_EQ(ours.surface.FillPaintsNoPixel(slivers[i].First()), !paints) << i;
      int moved = 0;
      EXPECT_EQ(DifferingBeyondAnEdge(ours, whole, kSize, moved) + moved, 0) << i;
      // Not only those whose corners fall in one column or row of pixels.
      painting += paints;
      left_out += !paints && !ours.surface.InOnePixelColumnOrRow(slivers[i].First());
    }
    EXPECT_GT(painting, 5);
    EXPECT_GT(left_out, 5);
  }
}

// Whether corners fall in one column or row of the device's pixels as GDI maps them, in every
// context that a host may set up: a map that stretches the units by more than a pixel keeps units
// of different columns apart, one that shrinks them or stretches them by a hair does not.
TEST(GdiSurface, KnowsFiguresInOnePixelColumnOrRowAsGdiMapsThemInEveryContext) {
  constexpr PzIPoint kSize{200, 200};
  std::vector<HostContext> contexts = ContextsAbout(kSize);
  contexts.push_back({"stretched by a hair", true, {1.0004f, 0, 0, 1.0004f, 0.5f, 0.5f}, 0});
  contexts.push_back(
      {"tripled and mirrored, moved by half a pixel", true, {-3, 0, 0, 3, 400.5f, -200.5f}, 0});
  std::mt19937 random(77);
  const auto uniform = [&](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  for (const HostContext& context : contexts) {
    SCOPED_TRACE(context.name);
    Canvas canvas(kSize.x, kSize.y);
    SetUpAsHost(canvas, context);
    int in_one = 0, across = 0;
    for (int i = 0; i < 3000; ++i) {
      const PzFPoint first{uniform(60, 140), uniform(60, 140)};
      std::vector<PzFPoint> corners{first};
      std::vector<POINT> pixels;
      for (int k = 0; k < 3; ++k)
        corners.push_back(first + PzFPoint{uniform(-1.5f, 1.5f), uniform(-1.5f, 1.5f)});
      for (const PzFPoint corner : corners)
        pixels.push_back({FloorToInt(corner.x), FloorToInt(corner.y)});
      ASSERT_TRUE(LPtoDP(canvas.Dc(), pixels.data(), static_cast<int>(pixels.size())));
      const auto same = [&](LONG POINT::*axis) {
        return std::ranges::all_of(pixels,
                                   [&](POINT pixel) { return pixel.*axis == pixels[0].*axis; });
      };
      const bool expected = same(&POINT::x) || same(&POINT::y);
      EXPECT_EQ(canvas.surface.InOnePixelColumnOrRow(corners), expected) << first;
      ++(expected ? in_one : across);
    }
    EXPECT_GT(in_one, 100);
    EXPECT_GT(across, 100);
  }
}

// The walls and cells of a 3D chart seen edge-on come to lines in the device's pixels, which fill
// none: in a turned context, where such a line crosses the columns, telling so costs about what it
// costs in the plain one, where the line lies in one column.
TEST(GdiSurface, KnowsAsSoonInATurnedContextAsInAPlainOneThatFillsAlongALinePaintNothing) {
  constexpr PzIPoint kSize{400, 300};
  std::vector<PzPointList> slivers;
  for (int i = 0; i < 4000; ++i) {
    const float x = 60.25f + static_cast<float>(i % 250);
    slivers.push_back({{x, 20}, {x + 0.5f, 20}, {x + 0.5f, 280}, {x, 280}});
  }
  const std::vector<HostContext> contexts = ContextsAbout(kSize);
  const auto turned = std::ranges::find_if(
      contexts, [](const HostContext& context) { return !context.upright && !context.layout; });
  ASSERT_NE(turned, contexts.end());
  Canvas plain(kSize.x, kSize.y), in_turned(kSize.x, kSize.y);
  SetUpAsHost(in_turned, *turned);
  const PzBrush brush(kBlue);
  const auto fill_all = [&](Canvas& canvas) {
    return Seconds([&] {
      for (const PzPointList& sliver : slivers) {
        ASSERT_TRUE(canvas.surface.Polygon(sliver, brush, PzDefaultPen));
      }
    });
  };
  double plain_time = HUGE_VAL, turned_time = HUGE_VAL;
  for (int round = 0; round < 3; ++round) {
    plain_time = std::min(plain_time, fill_all(plain));
    turned_time = std::min(turned_time, fill_all(in_turned));
  }
  EXPECT_EQ(plain.Count(kBlue) + in_turned.Count(kBlue), 0);
  // Weighing every row of such a line, as a fill that may cover pixels needs, costs tens of times
  // as much.
  EXPECT_LT(turned_time, 8 * plain_time);
}

// However the host has set the device context up, long figures cost what they cost in its own
// pixels, and look as GDI paints them whole in that context, but for edges moved by a pixel where a
// strip cuts them.
TEST(GdiSurface, DrawsLongFiguresInEveryContextAsGdiDoesAndFaster) {
  constexpr PzIPoint kSize{400, 300};
  uint32_t noise = 4321;
  const auto next = [&] { return (noise = noise * 1103515245 + 12345) >> 16; };
  PzPointList area, line;
  for (int i = 0; i < 2000; ++i) {
    area.Add(PzFPoint{20 + i * 0.18f, static_cast<float>(20 + next() % 230)});
    line.Add(PzFPoint{20 + i * 0.18f, i % 2 ? 30.f : 260.f});
  }
  PzPointList zigzag;
  for (int i = 0; i < 100; ++i) zigzag.Add(PzFPoint{20 + i * 3.6f, i % 2 ? 30.f : 260.f});
  area.Add(PzFPoint{20 + 1999 * 0.18f, 280});
  area.Add(PzFPoint{20, 280});
  PzBrush hatch(kBlue);
  hatch.style = BrushStyle::kHatch;
  hatch.background = PzColor{0, 160, 0};
  hatch.pattern = 2;
  const struct {
    const char* name;
    const PzPointList& figure;
    PzBrush brush;
    PzPen pen;
    bool closed;
  } kFigures[] = {
      {"area", area, PzBrush(kBlue), PzDefaultPen, true},
      {"area with an outline", area, PzBrush(kBlue), PzPen(kRed), true},
      {"area with a pen of 3 pixels", area, PzBrush(kBlue), {PenStyle::kSolid, kRed, 45}, true},
      {"area with a dashed outline", area, PzBrush(kBlue), {PenStyle::kDash, kRed, 0}, true},
      {"hatched area", area, hatch, PzPen(kRed), true},
      {"line", line, PzDefaultBrush, PzPen(kRed), false},
      {"line of a wide pen", line, PzDefaultBrush, {PenStyle::kSolid, kRed, 150}, false},
      // One pixel wide where the context halves it.
      {"zigzag of a pen of 2 pixels", zigzag, PzDefaultBrush, {PenStyle::kSolid, kRed, 30}, false},
  };
  for (const HostContext& context : kHostContexts) {
    for (const auto& [name, figure, brush, pen, closed] : kFigures) {
      SCOPED_TRACE(testing::Message() << context.name << ", " << name);
      Canvas ours(kSize.x, kSize.y), whole(kSize.x, kSize.y);
      SetUpAsHost(ours, context);
      SetUpAsHost(whole, context);
      // Far off the canvas, to select the same tools.
      ASSERT_TRUE(
          whole.surface.Polygon({{-9000, -9000}, {-8990, -9000}, {-8990, -8990}}, brush, pen));
      const std::vector<POINT> corners = WholeCorners(figure);
      // Each timed by turns with the other, so that a busy moment weighs on both alike.
      LARGE_INTEGER frequency;
      QueryPerformanceFrequency(&frequency);
      const auto once = [&](auto work) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        work();
        QueryPerformanceCounter(&end);
        return static_cast<double>(end.QuadPart - start.QuadPart) / frequency.QuadPart;
      };
      double our_time = HUGE_VAL, whole_time = HUGE_VAL;
      for (int round = 0; round < 3; ++round) {
        our_time = std::min(our_time, once([&] {
                              PatBlt(ours.Dc(), -2000, -2000, 4000, 4000, WHITENESS);
                              ASSERT_TRUE(ours.surface.Poly(figure, brush, pen, closed));
                            }));
        whole_time = std::min(whole_time, once([&] {
                                PatBlt(whole.Dc(), -2000, -2000, 4000, 4000, WHITENESS);
                                (closed ? ::Polygon : ::Polyline)(whole.Dc(), corners.data(),
                                                                  static_cast<int>(corners.size()));
                              }));
      }
      int moved = 0;
      EXPECT_EQ(DifferingBeyondAnEdge(ours, whole, kSize, moved), 0);
      EXPECT_LT(moved, 300);
      EXPECT_GT(whole.Count(kRed) + whole.Count(kBlue), 1000);
      // GDI fills the whole figure in a time that grows with the square of its edges on a row; a
      // third of it leaves room for a busy machine. Where the columns of units are not columns of
      // pixels the outline is stroked whole, and its time weighs on both alike.
      // A pen wider than a pixel is drawn whole.
      if (brush.IsVisible() && (context.upright || pen.width == 0)) {
        EXPECT_LT(our_time, whole_time / (context.upright || !pen.IsVisible() ? 3 : 2));
      }
    }
  }
}

// Sets both canvases up as the host would, and draws into `held` while its surface holds figures
// and into `alone` without.
void DrawHeldAndAlone(Canvas& held, Canvas& alone, const HostContext& context, const auto& draw) {
  SetUpAsHost(held, context);
  SetUpAsHost(alone, context);
  PzHeldFigures hold(held.surface);
  draw(held.surface);
  ASSERT_TRUE(hold.Release());
  draw(alone.surface);
}

// Pieces of a line in a pen some hundreds of pixels wide, each with a small fill beside it, as the
// mesh of a finely smoothed surface draws them: held, they look as each drawn alone but for edges
// moved by a pixel, and cost less than GDI takes for each piece.
TEST(GdiSurface, DrawsHeldPiecesOfAWideLineAsEachAloneAndFaster) {
  constexpr PzIPoint kSize{800, 600};
  constexpr float kTwipsPerPixel = 15;
  const PzPen wide(PenStyle::kSolid, kRed, 570 * kTwipsPerPixel);
  const PzBrush brush(kBlue);
  const auto draw = [&](PzDsGdi2& surface) {
    PzFPoint last{100, 300};
    for (int i = 1; i < 660; ++i) {
      const float x = 100 + static_cast<float>(i) * 0.9f;
      const PzFPoint next{x, 300 + 60 * std::sin(x * 0.02f)};
      ASSERT_TRUE(surface.Line(last, next, wide));
      ASSERT_TRUE(surface.Polygon({next, next + PzFPoint{3, 1}, next + PzFPoint{1, 4}}, brush,
                                  PzDefaultPen));
      last = next;
    }
  };
  for (const HostContext& context : ContextsAbout(kSize)) {
    SCOPED_TRACE(context.name);
    Canvas held(kSize.x, kSize.y), alone(kSize.x, kSize.y);
    if (context.name != std::string_view("plain")) {
      SetUpAsHost(held, context);
      SetUpAsHost(alone, context);
    }
    double held_time = HUGE_VAL, alone_time = HUGE_VAL;
    for (int sample = 0; sample < 3; ++sample) {
      held_time = std::min(held_time, Seconds([&] {
                             PatBlt(held.Dc(), -2000, -2000, 4000, 4000, WHITENESS);
                             PzHeldFigures hold(held.surface);
                             draw(held.surface);
                             ASSERT_TRUE(hold.Release());
                           }));
      alone_time = std::min(alone_time, Seconds([&] {
                              PatBlt(alone.Dc(), -2000, -2000, 4000, 4000, WHITENESS);
                              draw(alone.surface);
                            }));
    }
    int moved = 0;
    EXPECT_EQ(DifferingBeyondAnEdge(held, alone, kSize, moved), 0);
    EXPECT_GT(alone.Count(kRed), 100'000);
    // About half; room for a busy machine. A mirrored layout that the map turns draws each piece
    // alone.
    if (context.layout == 0 || context.upright) {
      EXPECT_LT(held_time, alone_time);
    }
  }
}

// Pieces of a wide line that wander back and forth within a few pixels, with fills and thin lines
// among them: the line that joins them goes through every corner, where one that left out those
// within a pixel of it moved a few of its pixels past the edges of the pieces.
TEST(GdiSurface, DrawsHeldPiecesOfAWanderingWideLineThroughEveryCorner) {
  constexpr PzIPoint kSize{300, 300};
  const PzBrush brush(kBlue), other(PzColor{200, 200, 0});
  // Widths in pixels.
  for (const auto& [seed, width, thin_width] :
       {std::tuple(2u, 266.6f, 4.f), std::tuple(7u, 574.9f, 0.f)}) {
    const PzPen wide(PenStyle::kSolid, kRed, width * 15);
    const PzPen thin(PenStyle::kSolid, PzColor{0, 160, 0}, thin_width * 15);
    const auto draw = [&](PzDsGdi2& surface) {
      std::mt19937 random(seed);
      const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
      };
      PzFPoint last{uniform(60, 240), uniform(60, 240)};
      for (int i = 1; i < 600; ++i) {
        const PzFPoint next = last + PzFPoint{uniform(-2, 2.4f), uniform(-2, 2.4f)};
        ASSERT_TRUE(surface.Line(last, next, i % 37 == 0 ? thin : wide));
        const float size = uniform(0.5f, 9);
        ASSERT_TRUE(surface.Polygon({next, next + PzFPoint{size, uniform(-size, size)},
                                     next + PzFPoint{uniform(-size, size), size}},
                                    i % 5 ? brush : other, PzDefaultPen));
        if (i % 3 == 0) {
          ASSERT_TRUE(surface.Line(next + PzFPoint{uniform(-6, 6), uniform(-6, 6)}, next, thin));
        }
        if (i % 11 == 0) {
          ASSERT_TRUE(
              surface.Polygon({next, next + PzFPoint{4, 0}, next + PzFPoint{0, 4}}, other, thin));
        }
        if (next.x > 40 && next.x < 260 && next.y > 40 && next.y < 260) last = next;
      }
    };
    for (const HostContext& context : ContextsAbout(kSize)) {
      SCOPED_TRACE(testing::Message() << seed << ", " << context.name);
      Canvas held(kSize.x, kSize.y), alone(kSize.x, kSize.y);
      DrawHeldAndAlone(held, alone, context, draw);
      int moved = 0;
      EXPECT_EQ(DifferingBeyondAnEdge(held, alone, kSize, moved), 0);
    }
  }
}

// Fills beside a line of a pen 300 pixels wide, from 140 to 160 pixels off its middle: those that
// it paints over are left out, and those that reach beyond its edge are drawn.
TEST(GdiSurface, LeavesOutOnlyTheHeldFillsThatAWideLinePaintsOver) {
  constexpr PzIPoint kSize{700, 600};
  const PzPen wide(PenStyle::kSolid, kRed, 300 * 15);
  const auto draw = [&](PzDsGdi2& surface) {
    std::mt19937 random(31);
    const auto uniform = [&](float low, float high) {
      return std::uniform_real_distribution<float>(low, high)(random);
    };
    PzFPoint last{80, 300};
    for (int i = 1; i < 270; ++i) {
      const PzFPoint next{80 + 2.f * static_cast<float>(i), 300 + 0.1f * static_cast<float>(i)};
      ASSERT_TRUE(surface.Line(last, next, wide));
      const float off = uniform(140, 160) * (i % 2 ? 1.f : -1.f), size = uniform(2, 5);
      const PzFPoint at = next + PzFPoint{uniform(-3, 3), off};
      ASSERT_TRUE(surface.Polygon({at, at + PzFPoint{size, 0}, at + PzFPoint{0, size}},
                                  PzBrush(kBlue), PzDefaultPen));
      last = next;
    }
  };
  for (const HostContext& context : ContextsAbout(kSize)) {
    SCOPED_TRACE(context.name);
    Canvas held(kSize.x, kSize.y), alone(kSize.x, kSize.y);
    DrawHeldAndAlone(held, alone, context, draw);
    const int fill_pixels = alone.Count(kBlue);
    EXPECT_GT(fill_pixels, 300);
    // The pen's edge may move by a pixel along each fill that it cuts.
    EXPECT_NEAR(held.Count(kBlue), fill_pixels, fill_pixels / 20);
    int moved = 0;
    EXPECT_EQ(DifferingBeyondAnEdge(held, alone, kSize, moved), 0);
  }
}

// What lets a caller draw on the device context, or changes how the units map or pens are sized,
// first hands on what is held: it looks as drawn before.
TEST(GdiSurface, HandsOnHeldFiguresBeforeTheContextOrItsMapChanges) {
  constexpr int kSize = 400;
  const PzPen wide(PenStyle::kSolid, kRed, 300 * 15);
  const auto draw = [&](PzDsGdi2& surface) {
    ASSERT_TRUE(surface.Line(PzFPoint{180, 200}, PzFPoint{220, 205}, wide));
    ASSERT_TRUE(surface.Line(PzFPoint{220, 205}, PzFPoint{230, 190}, wide));
    ASSERT_TRUE(surface.Polygon({{20, 20}, {60, 20}, {20, 40}}, PzBrush(kBlue), PzDefaultPen));
  };
  const struct {
    const char* name;
    void (*change)(PzDsGdi2&);
  } kChanges[] = {
      {"drawn on",
       [](PzDsGdi2& surface) { PatBlt(surface.GetHDC(), 150, 150, 80, 80, BLACKNESS); }},
      {"origin moved",
       [](PzDsGdi2& surface) {
         surface.OffsetOrigin({60, 30});
       }},
      {"origin reset", [](PzDsGdi2& surface) { surface.ResetOrigin(); }},
      {"pens sized anew",
       [](PzDsGdi2& surface) {
         surface.SetTargetResolution({192, 192});
       }},
  };
  for (const auto& [name, change] : kChanges) {
    SCOPED_TRACE(name);
    Canvas held(kSize, kSize), alone(kSize, kSize);
    for (Canvas* canvas : {&held, &alone}) canvas->surface.OffsetOrigin({-10, 5});
    {
      PzHeldFigures hold(held.surface);
      draw(held.surface);
      change(held.surface);
      ASSERT_TRUE(hold.Release());
    }
    draw(alone.surface);
    change(alone.surface);
    EXPECT_GT(alone.Count(kBlue), 300);
    EXPECT_EQ(DifferingPixels(held, alone, {kSize, kSize}), 0);
  }
}

// A drawing given up, as running out of memory gives it up, drops what is held, where handing it on
// could fail with no caller to hear; and running out of memory while what is held is handed on
// reaches the caller. The surface then draws as before.
TEST(GdiSurface, DropsHeldFiguresOfADrawingGivenUpAndFailsAsOtherDrawingDoes) {
  constexpr int kSize = 300;
  const PzPen wide(PenStyle::kSolid, kRed, 300 * 15);
  const auto draw = [&](PzDsGdi2& surface) {
    PzFPoint last{60, 150};
    for (int i = 1; i < 40; ++i) {
      const PzFPoint next{60 + 4 * static_cast<float>(i), 150 + 20 * std::sin(0.3f * i)};
      ASSERT_TRUE(surface.Line(last, next, wide));
      ASSERT_TRUE(
          surface.Polygon({next + PzFPoint{0, 10}, next + PzFPoint{8, 20}, next + PzFPoint{-4, 18}},
                          PzBrush(kBlue), PzDefaultPen));
      last = next;
    }
    // Held last: more corners than columns, which takes more room to draw than to hold.
    PzPointList jagged;
    for (int i = 0; i < 3000; ++i) {
      jagged.Add(last + PzFPoint{0.05f * static_cast<float>(i) - 100, i % 2 ? 20.f : -20.f});
    }
    ASSERT_TRUE(surface.Polygon(jagged, PzBrush(kBlue), PzDefaultPen));
  };
  {
    Canvas canvas(kSize, kSize);
    try {
      const PzHeldFigures hold(canvas.surface);
      draw(canvas.surface);
      throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
    }
    EXPECT_EQ(canvas.Count(kRed) + canvas.Count(kBlue), 0);
  }
  Canvas alone(kSize, kSize);
  draw(alone.surface);
  int failed_while_handed_on = 0;
  for (int64_t point = 0;; ++point) {
    Canvas canvas(kSize, kSize);
    bool handing_on = false;
    {
      test::AllocationWatch watch;
      watch.FailAfter(point);
      try {
        PzHeldFigures hold(canvas.surface);
        draw(canvas.surface);
        handing_on = true;
        EXPECT_TRUE(hold.Release());
      } catch (const std::bad_alloc&) {
        failed_while_handed_on += handing_on;
      }
      if (watch.Calls() <= point) break;
    }
    PatBlt(canvas.Dc(), 0, 0, kSize, kSize, WHITENESS);
    PzHeldFigures hold(canvas.surface);
    draw(canvas.surface);
    ASSERT_TRUE(hold.Release());
    ASSERT_EQ(DifferingPixels(canvas, alone, {kSize, kSize}), 0) << "allocation " << point;
  }
  EXPECT_GT(failed_while_handed_on, 0);
}

// A face seen from close by may reach a hundred times beyond the clip on every side; GDI's time
// grows with the rows it spans, shown or not. However the host maps the units, such fills look as
// GDI paints them whole, but for edges moved by a pixel, and cost what their shown part costs.
TEST(GdiSurface, FillsFiguresFarLargerThanTheClipInEveryContextAsGdiDoesAndFaster) {
  constexpr PzIPoint kSize{200, 150};
  constexpr float kFar = 100'000;
  // Around the canvas, across it from far on both sides, and far beyond it alone.
  std::vector<PzPointList> figures{{{-kFar, -kFar}, {kFar, -kFar / 2}, {kFar / 3, kFar}},
                                   {{-kFar, 40}, {kFar, 70}, {kFar, 90}, {-kFar, 45}},
                                   {{100, -kFar}, {130, kFar}, {90, kFar}},
                                   {{-kFar, -kFar}, {-kFar / 2, -kFar}, {-400, 300}}};
  for (int i = 0; i < 24; ++i) {
    // Thin wedges from inside the canvas out to far beyond it, fanned about.
    const PzFPoint tip{30.f + 6 * i, 20.f + 4 * i};
    const double angle = i * 0.27, spread = 0.04 + 0.005 * i;
    PzPointList wedge;
    wedge.Add(tip);
    wedge.Add(tip + PzFPoint{static_cast<float>(kFar * std::cos(angle)),
                             static_cast<float>(kFar * std::sin(angle))});
    wedge.Add(tip + PzFPoint{static_cast<float>(kFar * std::cos(angle + spread)),
                             static_cast<float>(kFar * std::sin(angle + spread))});
    figures.push_back(std::move(wedge));
  }
  const PzColor kGreen{0, 160, 0};
  const struct {
    const char* name;
    PzPen pen;
  } kOutlines[] = {
      {"without an outline", PzDefaultPen},
      {"outlined", PzPen(kRed)},
      {"outlined 3 pixels wide", {PenStyle::kSolid, kRed, 45}},
  };
  for (const HostContext& context : ContextsAbout(kSize)) {
    for (const auto& [name, pen] : kOutlines) {
      SCOPED_TRACE(testing::Message() << context.name << ", " << name);
      Canvas ours(kSize.x, kSize.y), whole(kSize.x, kSize.y);
      SetUpAsHost(ours, context);
      SetUpAsHost(whole, context);
      const auto draw_ours = [&] {
        PatBlt(ours.Dc(), -2000, -2000, 4000, 4000, WHITENESS);
        for (size_t i = 0; i < figures.size(); ++i) {
          ASSERT_TRUE(ours.surface.Poly(figures[i], PzBrush(i % 2 ? kGreen : kBlue), pen, true));
        }
      };
      const auto draw_whole = [&] {
        PatBlt(whole.Dc(), -2000, -2000, 4000, 4000, WHITENESS);
        for (size_t i = 0; i < figures.size(); ++i) {
          // Far off the canvas, to select the same tools.
          ASSERT_TRUE(whole.surface.Polygon({{-9000, -9000}, {-8990, -9000}, {-8990, -8990}},
                                            PzBrush(i % 2 ? kGreen : kBlue), pen));
          const std::vector<POINT> corners = WholeCorners(figures[i]);
          ::Polygon(whole.Dc(), corners.data(), static_cast<int>(corners.size()));
        }
      };
      // GDI draws the outline whole, and a wide one takes long.
      if (pen.IsVisible()) {
        draw_ours();
        draw_whole();
      } else {
        EXPECT_LT(Seconds(draw_ours), Seconds(draw_whole) / 3);
      }
      // An edge that leaves the box is moved by up to a pixel, and with it the thin end of a
      // sliver, which may then reach a few pixels farther along its row or less far.
      int moved = 0;
      EXPECT_LT(DifferingBeyondAnEdge(ours, whole, kSize, moved), 20);
      EXPECT_LT(moved, 1000);
      EXPECT_GT(whole.Count(kBlue), 2000);
      EXPECT_GT(whole.Count(kGreen), 1000);
    }
  }
}

// Where a host maps the units, an arc's pen far wider than its box is handed to GDI narrower than
// the box's narrow side in the device's pixels, where GDI would otherwise find no figure inside its
// frame and write the arc past the end of its memory.
TEST(GdiSurface, HandsAnArcWhosePenIsWiderThanItsBoxAPenThatKeepsWithinItInEveryContext) {
  const PzFPoint kRadii[] = {{2, 1}, {10, 10}, {20, 3}, {3, 40}};
  for (const HostContext& context : kHostContexts) {
    if (!context.upright) continue;
    for (const PzFPoint radii : kRadii) {
      SCOPED_TRACE(testing::Message() << context.name << ", radii " << radii.x << " " << radii.y);
      Canvas canvas(120, 100);
      SetUpAsHost(canvas, context);
      const PzArc arc{{{60, 50}, radii}, 10, 300};
      ASSERT_TRUE(canvas.surface.Arc(arc, ArcKind::kPie, PzBrush(kRed),
                                     {PenStyle::kSolid, kBlue, 15 * 1000}));
      LOGPEN pen{};
      ASSERT_TRUE(GetObjectA(GetCurrentObject(canvas.Dc(), OBJ_PEN), sizeof pen, &pen));
      POINT width[] = {{0, 0}, {pen.lopnWidth.x, 0}};
      POINT box[] = {{FloorToInt(60 - radii.x), FloorToInt(50 - radii.y)},
                     {FloorToInt(60 + radii.x + 1), FloorToInt(50 + radii.y + 1)}};
      ASSERT_TRUE(LPtoDP(canvas.Dc(), width, 2) && LPtoDP(canvas.Dc(), box, 2));
      const LONG narrow = std::min(std::abs(box[1].x - box[0].x), std::abs(box[1].y - box[0].y));
      EXPECT_LT(std::abs(width[1].x - width[0].x), std::max(narrow, LONG{2}));
    }
  }
}

// A closed figure without a brush is only outlined in every context, whatever the figure before
// it was filled with.
TEST(GdiSurface, OutlinesAFigureWithoutABrushInEveryContextAsGdiDoes) {
  constexpr PzIPoint kSize{400, 300};
  PzPointList zigzag, round;
  for (int i = 0; i < 2000; ++i) zigzag.Add(PzFPoint{20 + i * 0.09f, i % 2 ? 30.f : 260.f});
  zigzag.Add(PzFPoint{200, 280});
  zigzag.Add(PzFPoint{20, 280});
  for (int i = 0; i < 200; ++i) {
    const double angle = i * std::numbers::pi / 100;
    round.Add(PzFPoint{static_cast<float>(300 + 40 * std::cos(angle)),
                       static_cast<float>(150 + 40 * std::sin(angle))});
  }
  for (const HostContext& context : ContextsAbout(kSize)) {
    for (const PzPen& pen : {PzPen(kRed), PzPen{PenStyle::kSolid, kRed, 45}}) {
      SCOPED_TRACE(testing::Message() << context.name << ", pen " << pen.width);
      Canvas ours(kSize.x, kSize.y), whole(kSize.x, kSize.y);
      for (Canvas* canvas : {&ours, &whole}) {
        SetUpAsHost(*canvas, context);
        PatBlt(canvas->Dc(), -2000, -2000, 4000, 4000, WHITENESS);
        ASSERT_TRUE(canvas->surface.Poly(round, PzBrush(kBlue), PzDefaultPen, true));
      }
      ASSERT_TRUE(ours.surface.Poly(zigzag, PzDefaultBrush, pen, true));
      // Far off the canvas, to select the same tools.
      ASSERT_TRUE(whole.surface.Polygon({{-9000, -9000}, {-8990, -9000}, {-8990, -8990}},
                                        PzDefaultBrush, pen));
      const std::vector<POINT> corners = WholeCorners(zigzag);
      ::Polygon(whole.Dc(), corners.data(), static_cast<int>(corners.size()));
      int moved = 0;
      EXPECT_EQ(DifferingBeyondAnEdge(ours, whole, kSize, moved), 0);
      EXPECT_GT(whole.Count(kBlue), 1000);
      EXPECT_LT(ours.Count(kBlue), whole.Count(kBlue) + 100);
    }
  }
}

// A host may move its units by whole pixels but beyond the range of device coordinates, by a
// world transform or a window origin: the surface paints what GDI paints of the figures whole.
TEST(GdiSurface, PaintsFiguresMovedBeyondTheDeviceRangeAsGdiPaintsThemWhole) {
  constexpr PzIPoint kSize{200, 150};
  PzPointList area;
  for (int i = 0; i < 400; ++i) area.Add(PzFPoint{10 + i * 0.4f, i % 2 ? 20.f : 140.f});
  // Corners far off the canvas, on both sides.
  area.Add(PzFPoint{120'000, 145});
  area.Add(PzFPoint{-120'000, 145});
  std::vector<PzFPoint> ends{{-120'000, 70}, {120'000, 80}, {60, -120'000}, {70, 120'000}};
  for (int i = 0; i < 100; ++i) {
    ends.push_back({5.f + i, 5});
    ends.push_back({150.f - i, 140});
  }
  // Within the range where the map's steps can be measured, but not its far corners.
  constexpr float kFar = 2147475456;
  const struct {
    const char* name;
    float dx, dy;
    POINT window_origin;
  } kMoves[] = {
      {"to the right", kFar, 0, {0, 0}},
      {"upwards", 0, -kFar, {0, 0}},
      {"by the window origin", 0, 0, {-2147475000, 100}},
      {"both ways", kFar, -kFar, {100, -100}},
  };
  for (const auto& [name, dx, dy, window_origin] : kMoves) {
    SCOPED_TRACE(name);
    Canvas ours(kSize.x, kSize.y), whole(kSize.x, kSize.y);
    for (Canvas* canvas : {&ours, &whole}) {
      SetWindowOrgEx(canvas->Dc(), window_origin.x, window_origin.y, nullptr);
      SetUpAsHost(*canvas, {name, true, {1, 0, 0, 1, dx, dy}, 0});
    }
    ASSERT_TRUE(ours.surface.Poly(area, PzBrush(kBlue), PzPen(kRed), true));
    ASSERT_TRUE(ours.surface.DrawLines(ends, PzPen(kRed)));
    ASSERT_TRUE(
        whole.surface.Polygon({{-50, -50}, {-40, -50}, {-40, -40}}, PzBrush(kBlue), PzPen(kRed)));
    const std::vector<POINT> corners = WholeCorners(area);
    ::Polygon(whole.Dc(), corners.data(), static_cast<int>(corners.size()));
    for (size_t i = 0; i < ends.size(); i += 2) {
      const POINT line[] = {{FloorToInt(ends[i].x), FloorToInt(ends[i].y)},
                            {FloorToInt(ends[i + 1].x), FloorToInt(ends[i + 1].y)}};
      ::Polyline(whole.Dc(), line, 2);
    }
    int differing = 0;
    for (int y = 0; y < kSize.y; ++y) {
      for (int x = 0; x < kSize.x; ++x) differing += ours.Pixel(x, y) != whole.Pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
  }
}

// However the host maps the context, a figure beyond any side of the box that the surface says it
// shows paints nothing, and in a plain context the box is the clip's.
TEST(GdiSurface, ShowsNothingBeyondTheBoxItTellsOfInEveryContext) {
  constexpr PzIPoint kSize{300, 200};
  for (const HostContext& context : ContextsAbout(kSize)) {
    SCOPED_TRACE(context.name);
    Canvas canvas(kSize.x, kSize.y);
    SetUpAsHost(canvas, context);
    const std::optional<PzFRect> shown = canvas.surface.ShownBox();
    ASSERT_TRUE(shown);
    if (!context.advanced && context.layout == 0) {
      EXPECT_EQ(*shown, (PzFRect{{-2, -2}, {kSize.x + 2.f, kSize.y + 2.f}}));
    }
    const float left = shown->min.x, right = shown->max.x, top = shown->min.y,
                bottom = shown->max.y;
    const PzFRect beyond[] = {{{left - 400, top - 400}, {left - 0.01f, bottom + 400}},
                              {{right + 0.01f, top - 400}, {right + 400, bottom + 400}},
                              {{left - 400, top - 400}, {right + 400, top - 0.01f}},
                              {{left - 400, bottom + 0.01f}, {right + 400, bottom + 400}}};
    for (const PzFRect& side : beyond) {
      ASSERT_TRUE(canvas.surface.Rectangle(side, PzBrush(kBlue), PzDefaultPen));
    }
    EXPECT_EQ(canvas.Count(kBlue), 0);
    // The surface still paints what lies inside.
    ASSERT_TRUE(
        canvas.surface.Rectangle(PzFRect{{140, 90}, {160, 110}}, PzBrush(kBlue), PzDefaultPen));
    EXPECT_GT(canvas.Count(kBlue), 0);
  }
}

// Once a clip is taken away, lines and glyphs beyond it are drawn again.
TEST(GdiSurface, ShowsWhatLiesBeyondAClipOnceItIsTakenAway) {
  Canvas canvas(300, 200), fresh(300, 200);
  std::vector<PzFPoint> inside, beyond;
  for (int i = 0; i < 400; ++i) {
    inside.insert(inside.end(), {{5.f + i % 50, 5}, {5.f + i % 50, 50}});
    beyond.insert(beyond.end(), {{110.f + i % 40, 100}, {110.f + i % 40, 180}});
  }
  {
    const PzScopedClip clip(canvas.surface, PzIRect{{0, 0}, {60, 60}});
    ASSERT_TRUE(canvas.surface.DrawLines(inside, PzPen(kRed)));
  }
  EXPECT_EQ(canvas.surface.ShownBox(), (PzFRect{{-2, -2}, {302, 202}}));
  ASSERT_TRUE(canvas.surface.DrawLines(beyond, PzPen(kBlue)));
  ASSERT_TRUE(fresh.surface.DrawLines(beyond, PzPen(kBlue)));
  EXPECT_GT(fresh.Count(kBlue), 40 * 79);
  EXPECT_EQ(canvas.Count(kBlue), fresh.Count(kBlue));
}

// A dense figure of a solid brush under a turn reaches the bitmap in one piece: what lay between
// its pixels stays, the clip holds, and the colour is the brush's where the clip hides a part of
// it.
TEST(GdiSurface, PaintsADenseTurnedFillAsGdiPaintsItWhole) {
  constexpr PzIPoint kSize{400, 300};
  uint32_t noise = 99;
  const auto next = [&] { return (noise = noise * 1103515245 + 12345) >> 16; };
  PzPointList area;
  for (int i = 0; i < 2000; ++i) {
    area.Add(PzFPoint{20 + i * 0.18f, static_cast<float>(20 + next() % 230)});
  }
  area.Add(PzFPoint{20 + 1999 * 0.18f, 280});
  area.Add(PzFPoint{20, 280});
  const PzColor kColor{200, 40, 90};
  const HostContext turned{"turned", true, kTurned, 0, false};
  for (const bool clipped : {false, true}) {
    SCOPED_TRACE(clipped ? "clipped" : "unclipped");
    Canvas ours(kSize.x, kSize.y), whole(kSize.x, kSize.y);
    for (Canvas* canvas : {&ours, &whole}) {
      for (int x = 0; x < kSize.x; x += 7) PatBlt(canvas->Dc(), x, 0, 3, kSize.y, BLACKNESS);
      SetUpAsHost(*canvas, turned);
      // Of the figure's left, only a few columns show.
      if (clipped) {
        ASSERT_EQ(canvas->surface.PushClip(PzFRect{{140, 0}, {330, 300}}), kOk);
      }
    }
    ASSERT_TRUE(ours.surface.Poly(area, PzBrush(kColor), PzDefaultPen, true));
    ASSERT_TRUE(whole.surface.Polygon({{-9000, -9000}, {-8990, -9000}, {-8990, -8990}},
                                      PzBrush(kColor), PzDefaultPen));
    const std::vector<POINT> corners = WholeCorners(area);
    ::Polygon(whole.Dc(), corners.data(), static_cast<int>(corners.size()));
    int moved = 0;
    EXPECT_EQ(DifferingBeyondAnEdge(ours, whole, kSize, moved), 0);
    EXPECT_LT(moved, 300);
    EXPECT_GT(whole.Count(kColor), 5000);
    EXPECT_GT(whole.Count(kBlack), 5000);
  }
}

// Of the corners that a drawing hands GDI, caught in a path.
int CornersHanded(Canvas& canvas, auto draw) {
  BeginPath(canvas.Dc());
  draw();
  EndPath(canvas.Dc());
  const int corners = GetPath(canvas.Dc(), nullptr, nullptr, 0);
  AbortPath(canvas.Dc());
  return corners;
}

// Walls as an extrusion hands them over, all or most with edges that repeat others'.
std::vector<PzWall> CrowdedWalls(const PzPen& pen) {
  std::vector<PzWall> walls;
  const PzPointList figure = CrowdedFigure(3'000);
  const std::vector<PzFPoint>& points = figure.First();
  for (size_t i = 1; i < points.size(); ++i) {
    PzWall wall;
    const PzFPoint depth{25, 0.5f * (i % 7)};
    wall.corners = {points[i - 1], points[i], points[i] + depth, points[i - 1] + depth};
    wall.brush = PzBrush(i % 3 ? kBlue : PzColor{0, 160, 0});
    wall.pen = pen;
    wall.edges = 0b1111;
    walls.push_back(wall);
  }
  return walls;
}

// Walls look as each fill and each edge drawn alone, where leaving out what a later edge repaints
// or what a wide edge covers paints the same: not where a pixel painted twice looks otherwise, nor
// where the host's transform decides the pixels.
TEST(GdiSurface, DrawsWallsAsEachFillAndEdgeAlone) {
  constexpr float kTwipsPerPixel = 15;
  const struct {
    const char* name;
    RasterMode mode;
    XFORM transform;
  } kContexts[] = {
      {"copy", RasterMode::kCopy, {1, 0, 0, 1, 0, 0}},
      {"not xor", RasterMode::kNotXor, {1, 0, 0, 1, 0, 0}},
      {"scaled", RasterMode::kCopy, {0.7f, 0, 0, 1.3f, 0, 0}},
  };
  for (const auto& [name, mode, transform] : kContexts) {
    for (const float pen_pixels : {1.f, 3.f, 9.f, 30.f}) {
      SCOPED_TRACE(testing::Message() << name << ", " << pen_pixels);
      const std::vector<PzWall> walls =
          CrowdedWalls(PzPen(PenStyle::kSolid, kRed, pen_pixels * kTwipsPerPixel));
      Canvas together(200, 200), alone(200, 200);
      for (Canvas* canvas : {&together, &alone}) {
        SetUpAsHost(*canvas, {name, true, transform, 0});
        canvas->surface.SetDrawMode(mode);
      }
      ASSERT_TRUE(together.surface.DrawWalls(walls));
      ASSERT_TRUE(alone.surface.PzDsTx::DrawWalls(walls));
      int differing = 0;
      for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) differing += together.Pixel(x, y) != alone.Pixel(x, y);
      }
      EXPECT_EQ(differing, 0);
      EXPECT_GT(200 * 200 - alone.Count(kWhite), 1000);
    }
  }
}

// The surface leaves out lines whose pixels are painted already, and paints the pixels of lines as
// runs along the rows, so it must know them as GDI does: every direction and slope, ties included,
// short and long, and the last pixel left out.
TEST(GdiSurface, KnowsThePixelsOfAThinLineAsGdiPaintsThem) {
  constexpr int kShort = 13, kLong = 300;
  std::vector<PzIPoint> short_moves, long_moves;
  for (int dy = -kShort; dy <= kShort; ++dy) {
    for (int dx = -kShort; dx <= kShort; ++dx) short_moves.push_back({dx, dy});
  }
  // A fan of slopes, and those that pass exactly between pixels at every other step.
  for (int step = 0; step < 40; ++step) {
    const double angle = (step * 9 + 0.7) * std::numbers::pi / 180;
    long_moves.push_back({static_cast<int>(std::lround(kLong * std::cos(angle))),
                          static_cast<int>(std::lround(kLong * std::sin(angle)))});
  }
  for (const int x : {-kLong, kLong}) {
    for (const int y : {-kLong / 2, kLong / 2})
      long_moves.insert(long_moves.end(), {{x, y}, {y, x}});
  }
  for (const auto& [reach, moves] : {std::pair{kShort, &short_moves}, {kLong, &long_moves}}) {
    const PzIPoint from{reach + 1, reach + 1};
    const int size = 2 * reach + 3;
    Canvas canvas(size, size);
    const PzOwnedPen pen(CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
    const PzSelected selected(canvas.Dc(), pen.Get());
    for (const PzIPoint move : *moves) {
      SCOPED_TRACE(testing::Message() << move.x << ", " << move.y);
      PatBlt(canvas.Dc(), 0, 0, size, size, WHITENESS);
      MoveToEx(canvas.Dc(), from.x, from.y, nullptr);
      LineTo(canvas.Dc(), from.x + move.x, from.y + move.y);
      int visited = 0, wrong = 0;
      ForEachThinLinePixel(from, from + move, [&](PzIPoint pixel) {
        ++visited;
        wrong += canvas.Pixel(pixel.x, pixel.y) != kBlack;
      });
      EXPECT_EQ(wrong, 0);
      EXPECT_EQ(canvas.Count(kBlack), visited);
      EXPECT_EQ(visited, std::max(std::abs(move.x), std::abs(move.y)));
    }
  }
}

// Marks across slanted lines that cross, a fraction of a pixel apart, long and short by turns, as
// an axis with thousands of divisions hands them over: most fall on the pixels of others.
std::vector<PzFPoint> CrowdedMarks() {
  std::vector<PzFPoint> ends;
  for (const auto& [along, across] : {std::pair<PzFPoint, PzFPoint>{{0.05f, 0.03f}, {-0.5f, 0.85f}},
                                      {{0.04f, -0.045f}, {0.75f, 0.66f}}}) {
    for (int i = 0; i < 2000; ++i) {
      const PzFPoint at = PzFPoint{30, 90} + along * static_cast<float>(i);
      const float length = i % 2 ? 4.f : 8.f;
      ends.push_back(at - across * length);
      ends.push_back(at + across * length);
    }
  }
  return ends;
}

// Lines handed over together paint what each drawn alone paints, in every context, pen and raster
// operation; where a solid pen one pixel wide paints pixels, GDI gets no line all of whose pixels
// lines before it paint, and a metafile gets every line.
TEST(GdiSurface, DrawsLinesTogetherAsEachAloneAndNoneWhosePixelsArePaintedAlready) {
  constexpr PzIPoint kSize{400, 300};
  const std::vector<PzFPoint> ends = CrowdedMarks();
  const auto draw_alone = [&](PzDsGdi2& surface, const PzPen& pen) {
    for (size_t i = 0; i < ends.size(); i += 2) {
      ASSERT_TRUE(surface.Polyline({ends[i], ends[i + 1]}, pen));
    }
  };
  const HostContext plain{"plain", false, {1, 0, 0, 1, 0, 0}, 0};
  const PzPen kPens[] = {PzPen(kRed), {PenStyle::kSolid, kRed, 45}, {PenStyle::kDash, kRed, 0}};
  std::vector<const HostContext*> contexts{&plain};
  for (const HostContext& context : kHostContexts) contexts.push_back(&context);
  for (const HostContext* context : contexts) {
    for (const RasterMode mode : {RasterMode::kCopy, RasterMode::kNotXor}) {
      for (const PzPen& pen : kPens) {
        SCOPED_TRACE(testing::Message()
                     << context->name << ", mode " << static_cast<int>(mode) << ", pen "
                     << pen.width << " " << static_cast<int>(pen.style));
        Canvas together(kSize.x, kSize.y), alone(kSize.x, kSize.y);
        for (Canvas* canvas : {&together, &alone}) {
          SetUpAsHost(*canvas, *context);
          canvas->surface.SetDrawMode(mode);
        }
        ASSERT_TRUE(together.surface.DrawLines(ends, pen));
        draw_alone(alone.surface, pen);
        int differing = 0;
        for (int y = 0; y < kSize.y; ++y) {
          for (int x = 0; x < kSize.x; ++x) {
            differing += together.Pixel(x, y) != alone.Pixel(x, y);
          }
        }
        EXPECT_EQ(differing, 0);
        // Lines drawn again in the not-xor mode take back what they drew.
        EXPECT_GT(kSize.x * kSize.y - alone.Count(kWhite), mode == RasterMode::kCopy ? 300 : 0);
      }
    }
  }
  Canvas canvas(kSize.x, kSize.y);
  const PzPen pen(kRed);
  const int handed = CornersHanded(canvas, [&] { canvas.surface.DrawLines(ends, pen); });
  const int handed_alone = CornersHanded(canvas, [&] { draw_alone(canvas.surface, pen); });
  EXPECT_EQ(handed_alone, static_cast<int>(ends.size()));
  EXPECT_LT(handed, handed_alone / 4);
  EXPECT_GT(handed, 0);
  // Where they cross so much, GDI gets a line for each run of their pixels along a row, which are
  // fewer still. Moved down, all their pixels are on the canvas.
  std::vector<PzFPoint> inside = ends;
  for (PzFPoint& end : inside) end.y += 8;
  Canvas painted(kSize.x, kSize.y);
  for (size_t i = 0; i < inside.size(); i += 2) {
    ASSERT_TRUE(painted.surface.Polyline({inside[i], inside[i + 1]}, pen));
  }
  int runs = 0;
  for (int y = 0; y < kSize.y; ++y) {
    for (int x = 0; x < kSize.x; ++x) {
      runs += painted.Pixel(x, y) != kWhite && (x == 0 || painted.Pixel(x - 1, y) == kWhite);
    }
  }
  EXPECT_EQ(CornersHanded(canvas, [&] { canvas.surface.DrawLines(inside, pen); }), 2 * runs);
  EXPECT_LT(2 * runs, handed_alone / 8);
  EXPECT_EQ(CountRecords(META_POLYLINE, [&](PzDsGdi2& surface) { surface.DrawLines(ends, pen); }),
            static_cast<int>(ends.size() / 2));
  // Pieces of a line drawn before them, each between other pixels, paint nothing new.
  std::vector<PzFPoint> pieces{{10.5f, 50.5f}, {90.5f, 50.5f}, {10.5f, 60.5f}, {90.5f, 140.5f}};
  for (int i = 0; i < 70; ++i) {
    for (const float slope : {0.f, 1.f}) {
      const PzFPoint start{10.5f + i, (slope ? 60.5f : 50.5f) + slope * i};
      pieces.push_back(start);
      pieces.push_back(start + PzFPoint{3, 3 * slope});
    }
  }
  EXPECT_EQ(CornersHanded(canvas, [&] { canvas.surface.DrawLines(pieces, pen); }), 4);
}

void DrawEachAlone(PzDsGdi2& surface, std::span<const PzFPoint> ends,
                   std::span<const PzPen* const> pens) {
  for (size_t i = 0; i < pens.size(); ++i) {
    ASSERT_TRUE(surface.Line(ends[2 * i], ends[2 * i + 1], *pens[i]));
  }
}

// Draws the lines together on one canvas and each alone on another, plainly and in each host's
// context, in the copy and another raster operation, and hands both canvases to `compare`.
void CompareWithEachAlone(PzIPoint size, std::span<const PzFPoint> ends,
                          std::span<const PzPen* const> pens, auto compare) {
  const HostContext plain{"plain", false, {1, 0, 0, 1, 0, 0}, 0};
  std::vector<const HostContext*> contexts{&plain};
  for (const HostContext& context : kHostContexts) contexts.push_back(&context);
  for (const HostContext* context : contexts) {
    for (const RasterMode mode : {RasterMode::kCopy, RasterMode::kNotXor}) {
      SCOPED_TRACE(testing::Message() << context->name << ", mode " << static_cast<int>(mode));
      Canvas together(size.x, size.y), alone(size.x, size.y);
      for (Canvas* canvas : {&together, &alone}) {
        SetUpAsHost(*canvas, *context);
        canvas->surface.SetDrawMode(mode);
      }
      ASSERT_TRUE(together.surface.DrawLinesInPens(ends, pens));
      DrawEachAlone(alone.surface, ends, pens);
      compare(together, alone, mode);
    }
  }
}

// Lines in pens of their own, handed over together, paint what each drawn alone paints, in every
// context and raster operation: the contours of a surface whose cells fall in one pixel column, a
// fraction of a pixel apart in colours by turns, crossed by slanted lines, with a wide and a dashed
// line among them, or with a wide line after every few, as the mesh of a surface between its
// contours. Where pixels are painted, GDI gets few of the lines that later ones paint over, and a
// metafile gets every line.
TEST(GdiSurface, DrawsLinesInPensAsEachAloneAndFewThatLaterOnesPaintOver) {
  constexpr PzIPoint kSize{400, 300};
  const PzPen kColours[] = {PzPen(kRed), PzPen(kBlue), PzPen(PzColor{0, 160, 0})};
  const PzPen wide{PenStyle::kSolid, kRed, 45}, dashed{PenStyle::kDash, kBlue, 0};
  const struct {
    const char* name;
    int period;  // Of the lines in other pens.
    const PzPen* first;
    const PzPen* second;
  } kCases[] = {{"a wide and a dashed line", 1000, &wide, &dashed}, {"a mesh", 8, &wide, &wide}};
  for (const auto& [name, period, first, second] : kCases) {
    SCOPED_TRACE(name);
    std::vector<PzFPoint> ends;
    std::vector<const PzPen*> pens;
    for (int i = 0; i < 3000; ++i) {
      const float y = 20 + 0.07f * static_cast<float>(i);
      const bool slanted = i % 7 == 0;
      ends.push_back({slanted ? 180.3f : 200.2f, y});
      ends.push_back({slanted ? 220.6f : 200.8f, y + (slanted ? 9.f : 0.3f)});
      pens.push_back(i % period == period / 2        ? first
                     : i % period == period * 9 / 10 ? second
                                                     : &kColours[i % 3]);
    }
    const auto draw_alone = [&](PzDsGdi2& surface) { DrawEachAlone(surface, ends, pens); };
    CompareWithEachAlone(kSize, ends, pens, [&](Canvas& together, Canvas& alone, RasterMode mode) {
      EXPECT_EQ(DifferingPixels(together, alone, kSize), 0);
      EXPECT_GT(kSize.x * kSize.y - alone.Count(kWhite), mode == RasterMode::kCopy ? 300 : 0);
    });
    Canvas canvas(kSize.x, kSize.y);
    const int handed = CornersHanded(canvas, [&] { canvas.surface.DrawLinesInPens(ends, pens); });
    const int handed_alone = CornersHanded(canvas, [&] { draw_alone(canvas.surface); });
    // The lines in other pens are all drawn: the thin ones between them are what is left out.
    const int handed_in_others = CornersHanded(canvas, [&] {
      for (size_t i = 0; i < pens.size(); ++i) {
        if (pens[i] == first || pens[i] == second) {
          canvas.surface.Line(ends[2 * i], ends[2 * i + 1], *pens[i]);
        }
      }
    });
    EXPECT_LT(handed - handed_in_others, (handed_alone - handed_in_others) / 4);
    EXPECT_GT(handed, handed_in_others);
    EXPECT_EQ(
        CountRecords(META_LINETO, [&](PzDsGdi2& surface) { surface.DrawLinesInPens(ends, pens); }),
        CountRecords(META_LINETO, [&](PzDsGdi2& surface) { draw_alone(surface); }));
  }
}

// The contour lines of thousands of narrow cells side by side, each cell's levels a pixel apart, in
// pens a few pixels wide and of colours by turns, a row of cells in front over another, its last
// cells beyond the canvas: in every context and raster operation they paint what each drawn alone
// paints, and into a bitmap GDI gets few of those whose pixels the later ones paint over.
TEST(GdiSurface, DrawsFewOfTheLinesAFewPixelsWideThatLaterOnesPaintOver) {
  constexpr PzIPoint kSize{400, 300};
  const PzPen kColours[] = {PzPen(PenStyle::kSolid, kRed, 40), PzPen(PenStyle::kNative, kBlue, 40),
                            PzPen(PenStyle::kSolid, PzColor{0, 160, 0}, 30)};
  std::vector<PzFPoint> ends;
  std::vector<const PzPen*> pens;
  for (const float row : {0.f, 0.5f}) {
    for (int cell = 0; cell < 200; ++cell) {
      const float x = 300 + 0.6f * static_cast<float>(cell);
      for (int level = 0; level < 150; ++level) {
        const PzFPoint from{x, 40 + row + static_cast<float>(level) + 0.3f * (cell % 2)};
        ends.insert(ends.end(), {from, from + PzFPoint{0.4f, 0.2f}});
        pens.push_back(&kColours[level % 3]);
      }
    }
  }
  CompareWithEachAlone(kSize, ends, pens, [&](Canvas& together, Canvas& alone, RasterMode mode) {
    EXPECT_EQ(DifferingPixels(together, alone, kSize), 0);
    EXPECT_GT(kSize.x * kSize.y - alone.Count(kWhite), mode == RasterMode::kCopy ? 500 : 0);
  });
  Canvas canvas(kSize.x, kSize.y);
  const int handed = CornersHanded(canvas, [&] { canvas.surface.DrawLinesInPens(ends, pens); });
  const int handed_alone =
      CornersHanded(canvas, [&] { DrawEachAlone(canvas.surface, ends, pens); });
  EXPECT_LT(handed, handed_alone / 2);
  EXPECT_GT(handed, 0);
}

// Lines in pens of their own handed over together, in runs of one wide round pen side by side a
// few pixels apart, as the levels of a contour cross narrow cells: in every context and raster
// operation no edge moves by more than a pixel, and into a bitmap GDI gets few of them.
TEST(GdiSurface, DrawsFewOfTheLinesOfOneWidePenSideBySide) {
  constexpr PzIPoint kSize{400, 300};
  const PzPen red{PenStyle::kSolid, kRed, 400}, blue{PenStyle::kNative, kBlue, 600};
  std::vector<PzFPoint> ends;
  std::vector<const PzPen*> pens;
  const auto add = [&](PzFPoint from, PzFPoint to, PzFPoint step, const PzPen& pen) {
    for (int i = 0; i < 120; ++i) {
      const PzFPoint shift = step * static_cast<float>(i);
      ends.insert(ends.end(), {from + shift, to + shift});
      pens.push_back(&pen);
    }
  };
  add({100, 40}, {103, 40}, {0, 1.7f}, red);
  add({200, 30}, {240, 42}, {0.3f, 1.9f}, blue);
  add({140, 60}, {141, 60}, {0.05f, 1.3f}, red);
  const auto draw_alone = [&](PzDsGdi2& surface) { DrawEachAlone(surface, ends, pens); };
  CompareWithEachAlone(kSize, ends, pens, [&](Canvas& together, Canvas& alone, RasterMode mode) {
    int moved = 0;
    EXPECT_EQ(DifferingBeyondAnEdge(together, alone, kSize, moved), 0);
    if (mode != RasterMode::kCopy) {
      EXPECT_EQ(moved, 0);
    }
    EXPECT_LT(moved, 300);
    EXPECT_GT(kSize.x * kSize.y - alone.Count(kWhite), 3'000);
  });
  Canvas canvas(kSize.x, kSize.y);
  const int handed = CornersHanded(canvas, [&] { canvas.surface.DrawLinesInPens(ends, pens); });
  const int handed_alone = CornersHanded(canvas, [&] { draw_alone(canvas.surface); });
  EXPECT_LT(handed, handed_alone / 2);
  EXPECT_GT(handed, 0);
}

// Contour lines in a pen as wide as the canvas, each level in a colour of its own: from the last
// line whose pen paints all of the clip on, what came before shows nowhere, and is not drawn.
TEST(GdiSurface, LeavesOutTheLinesThatAWidePenOverAllTheClipPaintsOver) {
  constexpr PzIPoint kSize{400, 300};
  const PzPen kUnder[] = {PzPen{PenStyle::kSolid, kRed, 3'000},
                          PzPen{PenStyle::kSolid, kBlue, 3'000},
                          PzPen{PenStyle::kSolid, PzColor{0, 160, 0}, 3'000}};
  const PzPen over{PenStyle::kSolid, PzColor{200, 120, 0}, 15'000};
  std::vector<PzFPoint> ends;
  std::vector<const PzPen*> pens;
  const auto add = [&](PzFPoint from, PzFPoint to, const PzPen& pen) {
    ends.insert(ends.end(), {from, to});
    pens.push_back(&pen);
  };
  for (int i = 0; i < 300; ++i) {
    const PzFPoint from{10 + 0.3f * static_cast<float>(i % 50), 20 + 0.9f * static_cast<float>(i)};
    add(from, from + PzFPoint{3, 1}, kUnder[i % 3]);
  }
  add({195, 150}, {205, 152}, over);
  for (int i = 0; i < 6; ++i) add({300, 40.f * i}, {330, 40.f * i + 7}, kUnder[i % 3]);
  const auto draw_alone = [&](PzDsGdi2& surface) { DrawEachAlone(surface, ends, pens); };
  CompareWithEachAlone(kSize, ends, pens, [&](Canvas& together, Canvas& alone, RasterMode) {
    int differing = 0;
    for (int y = 0; y < kSize.y; ++y) {
      for (int x = 0; x < kSize.x; ++x) differing += together.Pixel(x, y) != alone.Pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
  });
  Canvas canvas(kSize.x, kSize.y);
  const int handed = CornersHanded(canvas, [&] { canvas.surface.DrawLinesInPens(ends, pens); });
  const int handed_alone = CornersHanded(canvas, [&] { draw_alone(canvas.surface); });
  EXPECT_LT(handed, handed_alone / 10);
  EXPECT_GT(handed, 0);
}

// Lines that reach far beyond the clip, among crowded ones within it, handed over together in one
// pen or in pens of their own, paint what each drawn alone paints, in the time GDI takes to clip
// them: not a step for each of their pixels off the canvas.
TEST(GdiSurface, DrawsLinesFarBeyondTheClipAsEachAloneAndAsFast) {
  constexpr PzIPoint kSize{300, 300};
  const PzPen kColours[] = {PzPen(kRed), PzPen(kBlue), PzPen(PzColor{0, 160, 0})};
  const struct {
    const char* name;
    HostContext context;
    float reach;  // Up and down from the canvas's centre, in the context's units.
  } kCases[] = {
      {"plain", {"plain", false, {1, 0, 0, 1, 0, 0}, 0}, 120'000},
      {"stretched upwards", {"stretched", true, {1, 0, 0, 250, 0, -150 * 249}, 0}, 480},
  };
  for (const auto& [name, context, reach] : kCases) {
    SCOPED_TRACE(name);
    std::vector<PzFPoint> ends = CrowdedMarks();
    for (int i = 0; i < 2000; ++i) {
      const float x = 10 + static_cast<float>(i) * 0.09f;
      ends.push_back({x, 150 - reach});
      ends.push_back({x + 3, 150 + reach});
    }
    std::vector<const PzPen*> pens;
    for (size_t i = 0; i < ends.size() / 2; ++i) pens.push_back(&kColours[i % 3]);
    for (const bool in_pens : {false, true}) {
      SCOPED_TRACE(in_pens ? "in pens" : "in one pen");
      Canvas together(kSize.x, kSize.y), alone(kSize.x, kSize.y);
      SetUpAsHost(together, context);
      SetUpAsHost(alone, context);
      const double together_time = Seconds([&] {
        ASSERT_TRUE(in_pens ? together.surface.DrawLinesInPens(ends, pens)
                            : together.surface.DrawLines(ends, kColours[0]));
      });
      const double alone_time = Seconds([&] {
        for (size_t i = 0; i < pens.size(); ++i) {
          ASSERT_TRUE(
              alone.surface.Line(ends[2 * i], ends[2 * i + 1], in_pens ? *pens[i] : kColours[0]));
        }
      });
      EXPECT_EQ(DifferingPixels(together, alone, kSize), 0);
      EXPECT_GT(kSize.x * kSize.y - alone.Count(kWhite), 10'000);
      // Walking each pixel took some hundred times as long; twice leaves room for a busy machine.
      EXPECT_LT(together_time, 2 * alone_time);
    }
  }
  // Lines wholly beside the canvas paint nothing, and GDI gets none of them.
  std::vector<PzFPoint> beside = CrowdedMarks();
  for (PzFPoint& end : beside) end.x += 1000;
  const std::vector<const PzPen*> pens(beside.size() / 2, &kColours[0]);
  Canvas canvas(kSize.x, kSize.y);
  EXPECT_EQ(CornersHanded(canvas, [&] { canvas.surface.DrawLines(beside, kColours[0]); }), 0);
  EXPECT_EQ(CornersHanded(canvas, [&] { canvas.surface.DrawLinesInPens(beside, pens); }), 0);
}

// Lines beyond each side of the canvas, in pens wide and narrow, solid and dotted: those whose pen
// reaches in paint what each drawn alone paints, in every context and raster operation, and GDI
// gets none of those whose pen reaches no pixel of the clip, as a contour pen a hundred pixels wide
// does from most levels of a surface that reaches far beyond a small bitmap.
TEST(GdiSurface, LeavesOutOnlyTheLinesWhosePenReachesNoPixelOfTheClip) {
  constexpr PzIPoint kSize{300, 200};
  constexpr float kTwipsPerPixel = 15;
  const PzPen kPens[] = {PzPen(PenStyle::kSolid, kRed, 3'000),
                         PzPen(PenStyle::kNative, kBlue, 1'200),
                         PzPen(PenStyle::kSolid, PzColor{0, 160, 0}, 45),
                         PzPen(PenStyle::kDot, kBlue, 3'000)};  // GDI draws it a pixel wide.
  // Short lines along each side, their ends `out` pixels beyond it.
  const auto beside_canvas = [&](float out) {
    std::vector<PzFPoint> ends;
    for (int i = 0; i < 12; ++i) {
      const float x = 10 + 23.f * static_cast<float>(i), y = 8 + 15.f * static_cast<float>(i);
      const float right = kSize.x - 1 + out, bottom = kSize.y - 1 + out;
      ends.insert(ends.end(),
                  {PzFPoint{right, y}, PzFPoint{right + 2, y + 7}, PzFPoint{-out, y},
                   PzFPoint{-out - 2, y + 7}, PzFPoint{x, bottom}, PzFPoint{x + 7, bottom + 2},
                   PzFPoint{x, -out}, PzFPoint{x + 7, -out - 2}});
    }
    return ends;
  };
  for (const PzPen& pen : kPens) {
    SCOPED_TRACE(testing::Message()
                 << "a pen of " << pen.width << " twips, style " << static_cast<int>(pen.style));
    const float half = pen.IsSolid() ? pen.width / kTwipsPerPixel / 2 : 0.5f;
    const std::vector<PzFPoint> reaching = beside_canvas(half - 3);
    const std::vector<PzFPoint> beyond = beside_canvas(1.5f * half + 5);
    std::vector<PzFPoint> ends = reaching;
    ends.insert(ends.end(), beyond.begin(), beyond.end());
    const std::vector<const PzPen*> pens(ends.size() / 2, &pen);
    CompareWithEachAlone(kSize, ends, pens, [&](Canvas& together, Canvas& alone, RasterMode) {
      EXPECT_EQ(DifferingPixels(together, alone, kSize), 0);
    });
    Canvas canvas(kSize.x, kSize.y);
    ASSERT_TRUE(canvas.surface.DrawLinesInPens(ends, pens));
    EXPECT_GT(kSize.x * kSize.y - canvas.Count(kWhite), 40);
    const std::vector<const PzPen*> beyond_pens(beyond.size() / 2, &pen);
    EXPECT_EQ(CornersHanded(canvas, [&] { canvas.surface.DrawLinesInPens(beyond, beyond_pens); }),
              0);
    EXPECT_GT(CornersHanded(canvas, [&] { canvas.surface.DrawLinesInPens(ends, pens); }), 0);
  }
}

// A dashed or dotted pen is a unit wide, which a map that stretches the units makes many pixels
// wide: lines of it a few pixels beyond the canvas still paint on it, as each drawn alone does.
TEST(GdiSurface, KeepsTheLinesOfADashedPenThatAStretchingMapWidensIntoTheClip) {
  constexpr PzIPoint kSize{300, 200};
  for (const float scale : {12.f, 20.f}) {
    // The lines' pixels lie 5 pixels beyond the canvas's right side.
    const float right = std::floor(static_cast<float>(kSize.x) / scale);
    const HostContext context{
        "stretched", true, {scale, 0, 0, scale, kSize.x + 4 - right * scale, 0}, 0};
    for (const PenStyle style : {PenStyle::kDash, PenStyle::kDot}) {
      SCOPED_TRACE(testing::Message() << scale << " times, style " << static_cast<int>(style));
      const PzPen pen(style, kRed, 0);
      const PzFPoint ends[] = {{right, 1}, {right, 12}, {right + 0.5f, 2}, {right + 0.5f, 14}};
      const std::vector<const PzPen*> pens(2, &pen);
      Canvas together(kSize.x, kSize.y), alone(kSize.x, kSize.y);
      SetUpAsHost(together, context);
      SetUpAsHost(alone, context);
      ASSERT_TRUE(together.surface.DrawLinesInPens(ends, pens));
      DrawEachAlone(alone.surface, ends, pens);
      EXPECT_GT(kSize.x * kSize.y - alone.Count(kWhite), 100);
      EXPECT_EQ(DifferingPixels(together, alone, kSize), 0);
    }
  }
}

// Grid lines side by side in sub-pixel steps across rows and columns, guide lines of many lengths
// from one baseline, and lines at a slant.
std::vector<PzFPoint> CrowdedDashedLines() {
  std::vector<PzFPoint> ends;
  for (int i = 0; i < 300; ++i) {
    const float y = 20 + i * 0.4f;
    ends.insert(ends.end(), {PzFPoint{20, y}, PzFPoint{380, y}});
  }
  for (int i = 0; i < 450; ++i) {
    const float x = 165 + i * 0.45f;
    ends.insert(ends.end(), {PzFPoint{x, 147.5f}, PzFPoint{x, 187.5f}});
  }
  for (int i = 0; i < 600; ++i) {
    const float x = 20 + i * 0.6f;
    ends.insert(ends.end(), {PzFPoint{x, 290}, PzFPoint{x, 290 - static_cast<float>(i % 97)}});
  }
  for (int i = 0; i < 50; ++i) {
    const float x = 30 + i * 0.3f;
    ends.insert(ends.end(), {PzFPoint{x, 150}, PzFPoint{x + 100, 250}});
  }
  return ends;
}

// Dashed lines handed over together paint what each stroked alone paints, but for edges moved by a
// pixel in a plain context; under a transform or a mirrored layout, where GDI rounds the corners
// again, in a raster operation that does not paint twice as once, and into a metafile, every dash
// and dot is drawn.
TEST(GdiSurface, StrokesDashedLinesTogetherAsEachAloneAndFaster) {
  constexpr PzIPoint kSize{400, 300};
  const std::vector<PzFPoint> ends = CrowdedDashedLines();
  // Of 4, 5, 2 2/3, 3 and 4 pixels: the boxes of dots of the third differ in size as they move.
  const PzPen kPens[] = {{PenStyle::kDit, kRed, 60},
                         {PenStyle::kDot, kRed, 75},
                         {PenStyle::kDot, kRed, 40},
                         {PenStyle::kDash, kRed, 45},
                         {PenStyle::kDashDot, kRed, 60}};
  const HostContext plain{"plain", false, {1, 0, 0, 1, 0, 0}, 0};
  std::vector<const HostContext*> contexts{&plain};
  for (const HostContext& context : kHostContexts) contexts.push_back(&context);
  for (const PzPen& pen : kPens) {
    for (const HostContext* context : contexts) {
      for (const RasterMode mode : {RasterMode::kCopy, RasterMode::kNotXor}) {
        SCOPED_TRACE(testing::Message()
                     << context->name << ", mode " << static_cast<int>(mode) << ", pen "
                     << static_cast<int>(pen.style) << " of " << pen.width);
        Canvas together(kSize.x, kSize.y), alone(kSize.x, kSize.y);
        for (Canvas* canvas : {&together, &alone}) {
          SetUpAsHost(*canvas, *context);
          canvas->surface.SetDrawMode(mode);
        }
        ASSERT_TRUE(together.surface.StrokeLines(ends, pen));
        ASSERT_TRUE(alone.surface.PzDsTx::StrokeLines(ends, pen));
        int moved = 0;
        const int differing = DifferingBeyondAnEdge(together, alone, kSize, moved);
        if (context == &plain && mode == RasterMode::kCopy && pen.style == PenStyle::kDot) {
          // Dots side by side are GDI's own dots, of each one's size.
          EXPECT_EQ(differing, 0);
          EXPECT_EQ(moved, 0);
        } else if (context == &plain && mode == RasterMode::kCopy) {
          // But where the corners of dots side by side, rounded as one dot's, meet a dash.
          EXPECT_LE(differing, 2);
          EXPECT_GT(kSize.x * kSize.y - alone.Count(kWhite), 3000);
        } else {
          EXPECT_EQ(differing, 0);
          EXPECT_EQ(moved, 0);
        }
      }
    }
    Canvas canvas(kSize.x, kSize.y);
    const int handed = CornersHanded(canvas, [&] { canvas.surface.StrokeLines(ends, pen); });
    const int handed_alone =
        CornersHanded(canvas, [&] { canvas.surface.PzDsTx::StrokeLines(ends, pen); });
    EXPECT_LT(handed, handed_alone / 4) << static_cast<int>(pen.style);
    EXPECT_GT(handed, 0);
    for (const WORD record : {META_POLYGON, META_ELLIPSE}) {
      EXPECT_EQ(
          CountRecords(record, [&](PzDsGdi2& surface) { surface.StrokeLines(ends, pen); }),
          CountRecords(record, [&](PzDsGdi2& surface) { surface.PzDsTx::StrokeLines(ends, pen); }));
    }
  }
}

// Guide lines side by side in sub-pixel steps, from baselines at several fractions of a pixel, over
// lines of other colours, that end within a few pixels of each other: handed over together, they
// paint what each handed over alone paints, at their cut ends as along them, so that no line
// beneath shows further on.
TEST(GdiSurface, StrokesDashedLinesTogetherAsEachAloneOverLinesBeneath) {
  constexpr PzIPoint kSize{300, 100};
  std::vector<PzFPoint> ends;
  for (int group = 0; group < 10; ++group) {
    for (int i = 0; i < 300; ++i) {
      const PzFPoint base{10 + group * 28 + i * 0.085f, 90.05f + group * 0.1f};
      const float length = 60 + std::fmod(i * 0.618034f, 1.f) * 5;
      ends.insert(ends.end(), {base, base - PzFPoint{0, length}});
    }
  }
  const PzColor kBeneath[] = {{0, 160, 0}, {0, 0, 255}, {240, 200, 0}};
  for (const PenStyle style : {PenStyle::kDit, PenStyle::kDash, PenStyle::kDashDot}) {
    SCOPED_TRACE(static_cast<int>(style));
    const PzPen pen(style, kRed, 40);  // Of 2 2/3 pixels.
    Canvas together(kSize.x, kSize.y), alone(kSize.x, kSize.y);
    for (Canvas* canvas : {&together, &alone}) {
      for (int x = 0; x < kSize.x; ++x) {
        const float column = static_cast<float>(x) + 0.5f;
        ASSERT_TRUE(canvas->surface.Line(PzFPoint{column, 0}, PzFPoint{column, kSize.y},
                                         PzPen(kBeneath[x % 3])));
      }
    }
    ASSERT_TRUE(together.surface.StrokeLines(ends, pen));
    for (size_t i = 0; i < ends.size(); i += 2) {
      ASSERT_TRUE(alone.surface.StrokeLines(std::span(ends).subspan(i, 2), pen));
    }
    EXPECT_EQ(DifferingPixels(together, alone, kSize), 0);
    EXPECT_GT(alone.Count(kRed), 5000);
  }
}

// A wall whose wide round edge covers it needs no fill: a ribbon much thinner than its pen.
TEST(GdiSurface, FillsNoWallThatItsWideEdgesCover) {
  constexpr float kTwipsPerPixel = 15;
  std::vector<PzWall> walls;
  for (int i = 0; i < 100; ++i) {
    PzWall wall;
    const PzFPoint from{10 + i * 0.7f, 40.f + (i % 2) * 20};
    const PzFPoint to{10.7f + i * 0.7f, 40.f + (i + 1) % 2 * 20};
    wall.corners = {from, to, to + PzFPoint{0, 1.5f}, from + PzFPoint{0, 1.5f}};
    wall.brush = PzBrush(kBlue);
    wall.edges = 0b0101;
    walls.push_back(wall);
  }
  // GDI gets no pen wider than the widest, which would cover less than its width promises.
  for (const float pen_pixels : {3.f, 9.f, 30.f, 2040.f, 2100.f}) {
    SCOPED_TRACE(pen_pixels);
    for (PzWall& wall : walls)
      wall.pen = PzPen(PenStyle::kSolid, kRed, pen_pixels * kTwipsPerPixel);
    // Taller than the widest pen, which would otherwise cover all that the clip shows.
    Canvas together(120, 4200), alone(120, 4200);
    const int handed = CornersHanded(together, [&] { together.surface.DrawWalls(walls); });
    const int each = CornersHanded(alone, [&] { alone.surface.PzDsTx::DrawWalls(walls); });
    // No fill is left out for a narrower pen, and every fill for a wider one.
    if (pen_pixels >= 8 && pen_pixels <= 2040) {
      EXPECT_LE(handed, each - 100 * 4);
    } else {
      EXPECT_EQ(handed, each);
    }
  }
}

// A wall is left unfilled only where the pixels of its fill, as GDI fills its corners, lie well
// inside its wide edge as GDI draws it: walls whose corners lie near that depth lose no pixel.
TEST(GdiSurface, FillsAWallThatItsWideEdgeAlmostCovers) {
  constexpr float kTwipsPerPixel = 15;
  std::minstd_rand random(5);
  const auto fraction = [&] { return static_cast<float>(random() % 1000) / 1000; };
  for (const float pen_pixels : {8.f, 9.f, 10.5f, 13.f}) {
    SCOPED_TRACE(pen_pixels);
    const PzPen pen(PenStyle::kSolid, kRed, pen_pixels * kTwipsPerPixel);
    std::vector<PzWall> walls;
    for (int cell = 0; cell < 400; ++cell) {
      // Corners that lie, before flooring, up to this deep inside the line's outline.
      const float depth = pen_pixels / 2 - 2 - 0.6f * fraction();
      const PzFPoint from{10 + cell % 20 * 40 + fraction(), 10 + cell / 20 * 40 + fraction()};
      const PzFPoint to = from + PzFPoint{5 + 10 * fraction(), 10 * fraction() - 5};
      const float length = std::hypot(to.x - from.x, to.y - from.y);
      const PzFPoint across{-(to.y - from.y) / length * depth, (to.x - from.x) / length * depth};
      PzWall wall;
      wall.corners = {from, to, to + across, from + across};
      wall.brush = PzBrush(kBlue);
      wall.pen = pen;
      wall.edges = 0b0001;
      walls.push_back(wall);
    }
    Canvas together(820, 820), alone(820, 820);
    ASSERT_TRUE(together.surface.DrawWalls(walls));
    ASSERT_TRUE(alone.surface.PzDsTx::DrawWalls(walls));
    EXPECT_EQ(together.Count(kBlue), alone.Count(kBlue));
    EXPECT_EQ(together.Count(kRed), alone.Count(kRed));
  }
}

// Cells of a surface, each two fills without a pen and then its leading edge in a thin line, as a
// smoothed surface of many rows draws them: strips of slivers a tenth of a pixel across, leaning
// both ways and jittered, of cells a few pixels across, and a fill that no line reaches. Leaving
// out the fills found under the lines after them changes no pixel, in every context and under a
// clip; most slivers are found in every context, where GDI maps the corners on device pixels.
TEST(GdiSurface, FindsTheFillsThatTheLinesAfterThemPaintOver) {
  constexpr PzIPoint kSize{260, 200};
  std::minstd_rand random(29);
  const auto jitter = [&] { return static_cast<float>(random() % 1000) / 1000 - 0.5f; };
  PzFillsAndLines batch;
  std::vector<PzColor> colors;  // Of each figure.
  size_t slivers = 0;
  const struct {
    PzFPoint top, bottom;
    float across;
  } kStrips[] = {{{20, 12}, {45, 188}, 0.1f},
                 {{110, 12}, {80, 188}, 0.1f},
                 {{150, 30}, {190, 30.6f}, 0.1f},
                 {{170, 60}, {175, 180}, 2.5f}};
  for (const auto& [first_top, first_bottom, across] : kStrips) {
    PzFPoint top = first_top, bottom = first_bottom;
    const bool upright = std::abs(first_top.x - first_bottom.x) < 50;
    const PzFPoint step = upright ? PzFPoint{across, 0} : PzFPoint{0, across};
    for (int cell = 0; cell < 150; ++cell) {
      const PzFPoint next_top = top + step + PzFPoint{0.04f, 0.04f} * jitter();
      const PzFPoint next_bottom = bottom + step + PzFPoint{0.04f, 0.04f} * jitter();
      const PzColor fill{static_cast<uint8_t>(cell), static_cast<uint8_t>(100 + cell % 7), 200};
      batch.AddFill(std::array{top, next_top, next_bottom});
      batch.AddFill(std::array{next_bottom, bottom, top});
      batch.AddLine(top, bottom);
      const PzColor other{200, fill.green, fill.red};
      colors.insert(colors.end(), {fill, other, kBlack});
      slivers += across < 1 ? 2 : 0;
      top = next_top;
      bottom = next_bottom;
    }
  }
  // Squares of 10 by 10 pixels under lines along their rows: over all of one, all but the last row
  // of another and all but the last column of the third.
  const struct {
    PzFPoint min;
    int rows_left, columns_left;
  } kSquares[] = {{{55, 90}, 0, 0}, {{55, 60}, 1, 0}, {{72, 60}, 0, 1}};
  std::vector<std::pair<size_t, bool>> squares;  // Each one's figure, and whether lines hide it.
  for (const auto& [min, rows_left, columns_left] : kSquares) {
    const PzFPoint max = min + PzFPoint{10, 10};
    squares.emplace_back(batch.Figures().size(), rows_left + columns_left == 0);
    batch.AddFill(std::array{min, PzFPoint{max.x, min.y}, max, PzFPoint{min.x, max.y}});
    colors.push_back(PzColor{0, 160, 0});
    for (int row = 0; row < 10 - rows_left; ++row) {
      const float y = min.y + static_cast<float>(row);
      // A line paints its last pixel; the square, its corners' box but its last row and column.
      batch.AddLine({min.x - 1, y}, {max.x - 1 - static_cast<float>(columns_left), y});
      colors.push_back(kBlack);
    }
  }
  batch.AddFill(std::array<PzFPoint, 3>{{{200, 120}, {250, 130}, {220, 190}}});
  colors.push_back(kBlue);
  const PzPen pen(PenStyle::kSolid, kBlack, 0);
  const auto draw = [&](Canvas& canvas, const std::vector<bool>& hidden) {
    const std::span<const PzFillsAndLines::Figure> figures = batch.Figures();
    for (size_t k = 0; k < figures.size(); ++k) {
      const std::span<const PzFPoint> points = batch.PointsOf(figures[k]);
      if (figures[k].is_line) {
        const PzPen line_pen(PenStyle::kSolid, colors[k], 0);
        ASSERT_TRUE(canvas.surface.Line(points[0], points[1], line_pen));
      } else if (!hidden[k]) {
        PzPointList corners;
        for (const PzFPoint point : points) corners.Add(point);
        ASSERT_TRUE(canvas.surface.Polygon(corners, PzBrush(colors[k]), PzDefaultPen));
      }
    }
  };
  for (const bool clipped : {false, true}) {
    for (const HostContext& context : ContextsAbout(kSize)) {
      SCOPED_TRACE(testing::Message() << context.name << (clipped ? ", clipped" : ""));
      Canvas every_fill(kSize.x, kSize.y), found(kSize.x, kSize.y);
      SetUpAsHost(every_fill, context);
      SetUpAsHost(found, context);
      const PzFRect clip{{30, 40}, {170, 150}};
      std::optional<PzScopedClip> clips[2];
      if (clipped) {
        clips[0].emplace(every_fill.surface, clip);
        clips[1].emplace(found.surface, clip);
      }
      std::vector<bool> hidden;
      const bool told = found.surface.FindFillsUnderLines(batch, pen, hidden);
      ASSERT_EQ(hidden.size(), batch.Figures().size());
      draw(every_fill, std::vector<bool>(hidden.size(), false));
      draw(found, hidden);
      int differ = 0;
      for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) differ += every_fill.Pixel(x, y) != found.Pixel(x, y);
      }
      EXPECT_EQ(differ, 0);
      const auto found_count = static_cast<size_t>(std::ranges::count(hidden, true));
      EXPECT_TRUE(told);
      // It lies beyond the clip, and doubled beyond the bitmap.
      EXPECT_EQ(hidden.back(), clipped || std::string_view(context.name) == "doubled");
      EXPECT_GT(found_count, slivers / 2);
      if (std::string_view(context.name) == "plain") {
        for (const auto& [figure, covered] : squares) EXPECT_EQ(hidden[figure], covered) << figure;
      }
    }
  }
}

// Thin lines drawn in order, as the mesh lines of a smoothed surface: columns of jittered lines a
// fraction of a pixel apart over a band, with gaps. Of fills of any corners within a hull, drawn
// before a line, those whose hull the lines from there on are said to paint over change no pixel,
// in every context and under a clip; hulls well inside the band are told so where GDI paints in
// the surface's own units, and ones that reach a gap or beyond the lines are not.
TEST(GdiSurface, TellsOfTheLinesToComeWhetherTheyPaintOverAllWithinAHull) {
  constexpr PzIPoint kSize{220, 160};
  std::minstd_rand random(11);
  const auto unit = [&] { return static_cast<float>(random() % 1000) / 1000; };
  std::vector<std::array<PzFPoint, 2>> lines;
  for (float x = 20; x < 200; x += 0.3f) {
    if (x > 120 && x < 123) continue;  // A gap that no line paints.
    lines.push_back({PzFPoint{x, 20 + 4 * unit()}, PzFPoint{x + 0.2f * unit(), 140 - 4 * unit()}});
  }
  const struct {
    std::vector<PzFPoint> hull;
    float share;        // Of the lines, how many come before its fills.
    bool painted_over;  // Where the device tells.
  } kCases[] = {
      {{{40, 40}, {41, 120}, {40.2f, 60}}, 0.05f, true},
      {{{60, 50}, {90, 50}, {75, 110}}, 0.1f, true},
      {{{100, 30}, {100.5f, 130}}, 0.3f, true},
      {{{40, 40}, {41, 120}}, 0.5f, false},           // The lines after it are elsewhere.
      {{{110, 60}, {125, 80}, {110, 90}}, 0, false},  // It reaches the gap.
      {{{190, 60}, {205, 80}}, 0, false},             // It reaches beyond the lines.
      {{{60, 135}, {70, 139}}, 0, false},             // Its margin reaches beyond the lines' ends.
      {{{300, 60}, {320, 90}}, 0.9f, true},           // Beyond the bitmap.
  };
  const PzPen pen(PenStyle::kSolid, kBlack, 0);
  for (const bool clipped : {false, true}) {
    for (const HostContext& context : ContextsAbout(kSize)) {
      SCOPED_TRACE(testing::Message() << context.name << (clipped ? ", clipped" : ""));
      Canvas lines_alone(kSize.x, kSize.y), with_fills(kSize.x, kSize.y);
      SetUpAsHost(lines_alone, context);
      SetUpAsHost(with_fills, context);
      const PzFRect clip{{10, 10}, {160, 150}};
      std::optional<PzScopedClip> clips[2];
      if (clipped) {
        clips[0].emplace(lines_alone.surface, clip);
        clips[1].emplace(with_fills.surface, clip);
      }
      const std::unique_ptr<PzLinesOverFills> tracked = with_fills.surface.TrackLinesOverFills(pen);
      ASSERT_EQ(tracked != nullptr, std::string_view(context.name) == "plain");
      if (!tracked) continue;
      for (const auto& [from, to] : lines) tracked->AddLine(from, to);
      EXPECT_EQ(tracked->LineCount(), lines.size());
      // Before each line, the fills within the hulls told painted over from there on.
      std::vector<std::vector<size_t>> fills_before(lines.size() + 1);
      for (size_t k = 0; k < std::size(kCases); ++k) {
        const auto& [hull, share, painted_over] = kCases[k];
        const auto first = static_cast<size_t>(share * static_cast<float>(lines.size()));
        const bool told = tracked->PaintOverAllWithin(hull, first);
        if (!clipped || hull[0].x < 150) {
          EXPECT_EQ(told, painted_over) << k;
        }
        if (told) fills_before[first].push_back(k);
      }
      for (size_t line = 0; line <= lines.size(); ++line) {
        for (const size_t k : fills_before[line]) {
          // Triangles over the hull's corners and points between them, filled each in a colour.
          const std::vector<PzFPoint>& hull = kCases[k].hull;
          for (int fill = 0; fill < 40; ++fill) {
            PzPointList corners;
            for (int corner = 0; corner < 3; ++corner) {
              const PzFPoint a = hull[random() % hull.size()], b = hull[random() % hull.size()];
              corners.Add(a + (b - a) * unit());
            }
            const PzColor color{static_cast<uint8_t>(fill * 6), 200, static_cast<uint8_t>(k * 30)};
            ASSERT_TRUE(with_fills.surface.Polygon(corners, PzBrush(color), PzDefaultPen));
          }
        }
        if (line == lines.size()) break;
        for (Canvas* canvas : {&lines_alone, &with_fills}) {
          ASSERT_TRUE(canvas->surface.Line(lines[line][0], lines[line][1], pen));
        }
      }
      int differ = 0;
      for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x)
          differ += lines_alone.Pixel(x, y) != with_fills.Pixel(x, y);
      }
      EXPECT_EQ(differ, 0);
    }
  }
}

// Fills that reach far beyond the clip, as the cells of a chart drawn into a rectangle many times
// the bitmap's, are told at once: wholly beyond it, they show nothing.
TEST(GdiSurface, TellsAtOnceOfFillsFarBeyondTheClip) {
  Canvas canvas(200, 150);
  PzFillsAndLines batch;
  batch.AddFill(std::array<PzFPoint, 3>{{{-20'000, 5'000}, {-1'000, 65'000}, {-900, 5'000}}});
  batch.AddFill(std::array<PzFPoint, 3>{{{-30'000, -30'000}, {30'000, -30'000}, {0, 30'000}}});
  batch.AddLine({10, 10}, {190, 140});
  std::vector<bool> hidden;
  const DWORD start = GetTickCount();
  ASSERT_TRUE(canvas.surface.FindFillsUnderLines(batch, PzPen(kBlack), hidden));
  EXPECT_LT(GetTickCount() - start, 500u);
  EXPECT_EQ(hidden, (std::vector<bool>{true, false, false}));
}

// A figure that a surface draws, and what GDI paints of it whole.
struct Stroked {
  PzPointList corners;
  bool closed;
  PzBrush brush;
  PzColor pen_color;
  int pen_pixels;  // 0 for none.

  PzPen Pen() const {
    constexpr float kTwipsPerPixel = 15;
    return pen_pixels ? PzPen(PenStyle::kSolid, pen_color, pen_pixels * kTwipsPerPixel) : PzPen();
  }
  bool Draw(PzDsGdi2& surface) const {
    return corners.First().size() == 2 && !closed
               ? surface.Line(corners.First()[0], corners.First()[1], Pen())
               : surface.Poly(corners, brush, Pen(), closed);
  }
  void DrawWhole(HDC dc) const {
    const std::vector<POINT> whole = WholeCorners(corners);
    const HPEN pen = pen_pixels ? CreatePen(PS_SOLID, pen_pixels, PzColorToColorRef(pen_color))
                                : static_cast<HPEN>(GetStockObject(NULL_PEN));
    const HBRUSH fill = brush.IsVisible() ? CreateSolidBrush(PzColorToColorRef(brush.foreground))
                                          : static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    const HGDIOBJ old_pen = SelectObject(dc, pen), old_brush = SelectObject(dc, fill);
    (closed ? ::Polygon : ::Polyline)(dc, whole.data(), static_cast<int>(whole.size()));
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    DeleteObject(pen);
    DeleteObject(fill);
  }
};

PzPointList Square(float left, float top, float side) {
  return {{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}};
}

// A pen far wider than the bitmap, such as a border of 1,000 points, paints over all that the clip
// shows from a line near its middle; what is drawn later within it costs only its own pixels.
TEST(GdiSurface, PaintsUnderAPenWiderThanTheClipWhatGdiPaintsWhole) {
  constexpr PzColor kGreen{0, 160, 0}, kBlack{0, 0, 0};
  constexpr int kWide = 400;
  const PzBrush none, blue(kBlue), green(kGreen);
  // On 200 by 150 pixels: what covers all, what lies between, and what covers that or lies apart.
  const std::vector<Stroked> figures = {
      {{{90, 70}, {110, 72}, {100, 85}}, true, blue, kRed, kWide},
      {Square(20, 20, 10), true, green, {}, 0},
      {{{100, 75}, {101, 75}}, false, none, kRed, kWide},
      {Square(150, 100, 10), true, green, {}, 0},
      {{{10, 10}, {12, 10}}, false, none, kRed, kWide},
      {Square(5, 138, 6), true, green, {}, 0},
      {{{190, 5}, {195, 8}, {192, 9}}, false, none, kRed, kWide},
      {{{120, 40}, {121, 40}}, false, none, kRed, kWide},
      {{{98, 74}, {104, 74}, {101, 79}}, true, green, kBlack, kWide},
      {{{99, 75}, {100, 76}}, false, none, kBlack, kWide},
      {{{0, 149}, {3, 149}}, false, none, kRed, kWide},
      {{{30, 30}, {100, 70}, {170, 120}}, false, none, kGreen, 1},
  };
  for (const HostContext& context : ContextsAbout({200, 150})) {
    for (const bool clipped : {false, true}) {
      SCOPED_TRACE(testing::Message() << context.name << (clipped ? ", clipped" : ""));
      Canvas ours(200, 150), whole(200, 150);
      SetUpAsHost(ours, context);
      SetUpAsHost(whole, context);
      if (clipped) {
        ASSERT_EQ(ours.surface.PushClip(PzIRect{{10, 5}, {180, 140}}), kOk);
        ASSERT_EQ(whole.surface.PushClip(PzIRect{{10, 5}, {180, 140}}), kOk);
      }
      for (const Stroked& figure : figures) {
        ASSERT_TRUE(figure.Draw(ours.surface));
        figure.DrawWhole(whole.Dc());
      }
      int moved = 0;
      EXPECT_EQ(DifferingBeyondAnEdge(ours, whole, {200, 150}, moved), 0);
      EXPECT_EQ(moved, 0);
      EXPECT_GT(ours.Count(kGreen), 0);
      EXPECT_GT(ours.Count(kRed), 0);
    }
  }
  // A small fill and a line of a pen of 1,000 points over it, again and again, as the bars of a
  // chart: GDI gets only the fills, in every context where one of those lines, in the device's
  // pixels, reaches every corner of the bitmap.
  constexpr int kWidest = 1333;
  const auto draw_bars = [&](auto draw, bool with_lines) {
    if (with_lines) draw(Stroked{{{400, 300}, {401, 300}}, false, none, kRed, kWidest});
    for (int bar = 0; bar < 50; ++bar) {
      const float x = 300 + bar * 3.f;
      draw(Stroked{Square(x, 260, 4), true, green, {}, 0});
      if (with_lines) draw(Stroked{{{x, 262}, {x + 4, 262}}, false, none, kRed, kWidest});
    }
    draw(Stroked{Square(500, 400, 4), true, green, {}, 0});
  };
  for (const HostContext& context : ContextsAbout({800, 600})) {
    SCOPED_TRACE(context.name);
    Canvas ours(800, 600), whole(800, 600);
    SetUpAsHost(ours, context);
    SetUpAsHost(whole, context);
    const auto draw_ours = [&](const Stroked& figure) { ASSERT_TRUE(figure.Draw(ours.surface)); };
    draw_bars(draw_ours, true);
    draw_bars([&](const Stroked& figure) { figure.DrawWhole(whole.Dc()); }, true);
    int moved = 0;
    EXPECT_EQ(DifferingBeyondAnEdge(ours, whole, {800, 600}, moved) + moved, 0);
    EXPECT_GT(ours.Count(kGreen), 0);
    if (context.name != kHostContexts[1].name) {
      ASSERT_EQ(ours.surface.ReleaseHDC(), ours.Dc());
      ASSERT_EQ(ours.surface.SetHDC(ours.Dc(), OutputMode::kScreen, true), kOk);
      EXPECT_EQ(CornersHanded(ours, [&] { draw_bars(draw_ours, true); }),
                CornersHanded(ours, [&] { draw_bars(draw_ours, false); }));
    }
  }
}

// GDI makes a wide pen round in the device's pixels, as wide as the units' x axis maps its width,
// whatever the world transform does across that axis: a shear or an uneven stretch leaves the band
// that a line paints as wide in every direction. So a line whose pen covers the bitmap in those
// pixels paints it whole, where the map's least stretch would make the pen too narrow for it.
PzFPoint AsPoint(POINT point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

TEST(GdiSurface, PaintsAWidePenAsWideInEveryDirectionAsItsUnitsXAxisMapsIt) {
  constexpr int kPen = 60;
  constexpr double kPi = 3.14159265358979;
  const struct {
    const char* name;
    XFORM map;
  } kMaps[] = {{"sheared", {1, 0, 0.3f, 1, -60, 0}},
               {"sheared across", {1, 0.3f, 0, 1, 0, -60}},
               {"stretched unevenly", {1.4f, 0, 0, 0.6f, -80, 80}}};
  const PzBrush none;
  for (const auto& [name, map] : kMaps) {
    const double expected = kPen * std::hypot(map.eM11, map.eM12);
    for (int degrees = 0; degrees < 180; degrees += 30) {
      SCOPED_TRACE(testing::Message() << name << ", " << degrees << " degrees");
      Canvas canvas(400, 400);
      SetUpAsHost(canvas, {name, true, map, 0});
      const double angle = degrees * kPi / 180, along_x = std::cos(angle),
                   along_y = std::sin(angle);
      POINT ends[] = {
          {static_cast<LONG>(200 - 150 * along_x), static_cast<LONG>(200 - 150 * along_y)},
          {static_cast<LONG>(200 + 150 * along_x), static_cast<LONG>(200 + 150 * along_y)}};
      ASSERT_TRUE(DPtoLP(canvas.Dc(), ends, 2));
      const Stroked line{{AsPoint(ends[0]), AsPoint(ends[1])}, false, none, kRed, kPen};
      ASSERT_TRUE(line.Draw(canvas.surface));
      // Across the line from its middle, in quarters of a pixel, to the first pixel it leaves.
      const auto reach = [&](double side) {
        double at = 0;
        while (at < 200 &&
               canvas.Pixel(static_cast<int>(std::lround(200 - side * at * along_y)),
                            static_cast<int>(std::lround(200 + side * at * along_x))) == kRed) {
          at += 0.25;
        }
        return at;
      };
      EXPECT_NEAR(reach(1) + reach(-1), expected, 2.5);
    }
  }
  // On 800 by 600 pixels, a short line 80 pixels below the top, of a pen 1,333 pixels wide under
  // the shear of a host: its band reaches the far corners, which lie some 655 pixels away.
  for (const HostContext& context : ContextsAbout({800, 600})) {
    if (context.name != std::string_view("sheared")) continue;
    Canvas ours(800, 600), whole(800, 600);
    SetUpAsHost(ours, context);
    SetUpAsHost(whole, context);
    POINT ends[] = {{400, 80}, {402, 80}};
    ASSERT_TRUE(DPtoLP(ours.Dc(), ends, 2));
    const Stroked line{{AsPoint(ends[0]), AsPoint(ends[1])}, false, none, kRed, 1333};
    ASSERT_TRUE(line.Draw(ours.surface));
    line.DrawWhole(whole.Dc());
    int moved = 0;
    EXPECT_EQ(DifferingBeyondAnEdge(ours, whole, {800, 600}, moved) + moved, 0);
    EXPECT_EQ(whole.Count(kRed), 800 * 600);
    ASSERT_EQ(ours.surface.ReleaseHDC(), ours.Dc());
    ASSERT_EQ(ours.surface.SetHDC(ours.Dc(), OutputMode::kScreen, true), kOk);
    EXPECT_EQ(CornersHanded(ours, [&] { ASSERT_TRUE(line.Draw(ours.surface)); }), 0);
  }
}

// The fill of a figure much narrower than its wide round pen does not show, and its outline needs
// only the corners that the pen's edge follows to within a pixel.
TEST(GdiSurface, OutlinesAFigureNarrowerThanItsWidePenThroughFewerCorners) {
  PzPointList ring, zigzag;
  for (int i = 0; i < 360; ++i) {
    const float angle = static_cast<float>(i) * 3.14159265f / 180;
    ring.Add({150 + 40 * std::cos(angle), 150 + 8 * std::sin(angle)});
  }
  for (int i = 0; i < 200; ++i) zigzag.Add({60 + i * 0.9f, 150.f + (i % 2)});
  // With how far, in units, their corners stray from a simpler figure's.
  const struct {
    Stroked figure;
    float wiggle;
  } kFigures[] = {{{ring, true, PzBrush(kBlue), kRed, 30}, 0},
                  {{zigzag, false, PzBrush(), kRed, 12}, 1}};
  for (const HostContext& context : ContextsAbout({300, 300})) {
    for (const auto& [figure, wiggle] : kFigures) {
      SCOPED_TRACE(testing::Message() << context.name << ", " << figure.closed);
      Canvas ours(300, 300), whole(300, 300);
      SetUpAsHost(ours, context);
      SetUpAsHost(whole, context);
      const int handed = CornersHanded(ours, [&] { ASSERT_TRUE(figure.Draw(ours.surface)); });
      ASSERT_TRUE(figure.Draw(ours.surface));
      figure.DrawWhole(whole.Dc());
      int moved = 0;
      EXPECT_EQ(DifferingBeyondAnEdge(ours, whole, {300, 300}, moved), 0);
      EXPECT_LT(moved, whole.Count(kRed) / 4);
      // Weighed in the device's pixels, however the context maps its units: where the pen is 8 of
      // them wide or more and the figure strays from a simpler one by a pixel at most; but not in
      // a mirrored layout that the map turns, where GDI moves a wide outline by more than its
      // corners.
      const float scale =
          context.advanced ? std::hypot(context.transform.eM11, context.transform.eM12) : 1.f;
      const auto whole_corners = static_cast<int>(WholeCorners(figure.corners).size());
      if ((context.layout && !context.upright) || figure.pen_pixels * scale < 8 ||
          wiggle * scale > 1) {
        EXPECT_GE(handed, whole_corners / 2);
      } else {
        EXPECT_LT(handed, whole_corners / 2);
        EXPECT_EQ(ours.Count(kBlue), 0);
      }
    }
  }
}

TEST(GdiSurface, ReportsAClipThatCouldNotBePushed) {
  PzOwnedDc dc(CreateCompatibleDC(nullptr));
  PzDsGdi2 surface;
  ASSERT_EQ(surface.SetHDC(dc.Get(), OutputMode::kScreen, true), kOk);
  dc.Reset();
  EXPECT_EQ(surface.PushClip(PzIRect{{0, 0}, {5, 5}}), kDevice);
}

TEST(GdiFont, CutsALongFaceBetweenCharacters) {
  const std::string fits(30, 'x');
  EXPECT_EQ(DescribeFont(PzFont(fits + Local("宋体"), 12)).lfFaceName, fits);
}

TEST(GdiSurface, MakesEachToolOnce) {
  const auto draw = [](PzDsGdi2& surface) {
    for (int i = 0; i < 2; ++i) {
      surface.Line(PzIPoint{0, 0}, PzIPoint{9, 9}, PzPen(PenStyle::kDash, kRed, 20));
      EXPECT_EQ(surface.SetFont(PzFont("Arial", 9, 0, 0, i ? kRed : kBlue)), kOk);
      surface.TextOut("a", PzIPoint{}, {}, 0);
    }
  };
  const auto nothing = [](PzDsGdi2&) {};
  for (const WORD kind : {META_CREATEPENINDIRECT, META_CREATEFONTINDIRECT}) {
    EXPECT_EQ(CountRecords(kind, draw), CountRecords(kind, nothing) + 1);
  }
}

// The many faces of a finely cut surface that fall within a pixel are never handed to GDI, which
// would fill nothing of them.
// Each corner is floored, then moved by the origin: below zero and between pixels too.
TEST(GdiSurface, FloorsEveryCornerAndMovesItByTheOrigin) {
  const struct {
    PzIPoint origin;
    PzPointList figure;
  } kCases[] = {
      {{10, 10}, {{-0.5f, -9.9f}, {20.7f, -0.1f}, {5.99f, 12.01f}, {-0.0f, 3}}},
      {{30, 4}, {{-29.2f, 0.5f}, {-29.8f, 0.9f}, {-12, 30.5f}, {1.5f, 2}, {1.2f, 2.7f}}},
      {{0, 0}, {{2, 2}, {2.9f, 2.9f}, {35, 2}, {35.5f, 2.5f}, {35, 35}, {2.1f, 35.9f}}},
  };
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const auto& [origin, figure] = kCases[i];
    Canvas drawn(40, 40), expected(40, 40);
    drawn.surface.OffsetOrigin(origin);
    ASSERT_TRUE(drawn.surface.Polygon(figure, PzBrush(kBlue), PzPen(kRed)));
    // GDI itself, with the corners as the rule makes them.
    std::vector<POINT> corners;
    for (const PzFPoint point : figure.First()) {
      corners.push_back({FloorToInt(point.x) + origin.x, FloorToInt(point.y) + origin.y});
    }
    ASSERT_TRUE(expected.surface.Polygon({{-50, -50}, {-40, -50}, {-40, -40}}, PzBrush(kBlue),
                                         PzPen(kRed)));
    ::Polygon(expected.Dc(), corners.data(), static_cast<int>(corners.size()));
    int differing = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) differing += drawn.Pixel(x, y) != expected.Pixel(x, y);
    }
    EXPECT_EQ(differing, 0) << i;
    EXPECT_GT(drawn.Count(kBlue), 0) << i;
  }
}

TEST(GdiSurface, FillsNoFigureThatLiesInOneColumnOrRow) {
  const struct {
    PzPointList figure;
    bool encloses;
  } kCases[] = {
      {{{5.2f, 3}, {5.9f, 80}, {5.5f, 40}}, false},
      {{{3, 7.1f}, {90, 7.8f}, {40, 7.5f}, {60, 7}}, false},
      {{{5.9f, 3}, {6.1f, 80}, {5.5f, 40}}, true},
      {{{3, 7.9f}, {90, 8.1f}, {40, 7.5f}}, true},
  };
  const PzBrush brush(kBlue);
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const auto& [figure, encloses] = kCases[i];
    // GDI itself, with the corners that the surface gives it.
    Canvas canvas(100, 100);
    std::vector<POINT> corners;
    for (const PzFPoint point : figure.First()) {
      corners.push_back({FloorToInt(point.x), FloorToInt(point.y)});
    }
    ASSERT_TRUE(canvas.surface.Polygon({{-50, -50}, {-40, -50}, {-40, -40}}, brush, PzDefaultPen));
    ::Polygon(canvas.Dc(), corners.data(), static_cast<int>(corners.size()));
    EXPECT_EQ(canvas.Count(kBlue) > 0, encloses) << i;

    const auto polygons = [&](const PzPen& pen) {
      return CountRecords(META_POLYGON,
                          [&](PzDsGdi2& surface) { surface.Polygon(figure, brush, pen); });
    };
    EXPECT_EQ(polygons(PzDefaultPen), encloses ? 1 : 0) << i;
    EXPECT_EQ(polygons(PzPen(kRed)), 1) << i;
  }
}

// A line of thousands of points across a few hundred pixels crosses each column many times. A pen
// one pixel wide gets a few corners to a column, and paints exactly the pixels that GDI paints with
// all of them: up to the pixel before the last corner of a line, and that one only where another
// segment reaches it. Other pens get every corner.
TEST(GdiSurface, OutlinesACrowdedLineWithAFewCornersToAColumn) {
  constexpr int kWidth = 240, kHeight = 240;
  uint32_t noise = 777;
  const auto next = [&] { return (noise = noise * 1103515245 + 12345) >> 16; };
  const auto line = [&](int count, auto y_of) {
    PzPointList points;
    for (int i = 0; i < count; ++i) points.Add(PzFPoint{10 + i * 0.07f, y_of(i)});
    return points;
  };
  const struct {
    const char* name;
    PzPointList points;
    int columns;  // Of pixels that the corners lie in; 0 where they are too few to count.
  } kCases[] = {
      {"extremes by turns", line(3000, [](int i) { return i % 2 ? 10.f : 200.f; }), 210},
      {"square waves", line(3000, [](int i) { return i / 3 % 2 ? 10.f : 200.f; }), 210},
      {"noise", line(3000, [&](int) { return 10.f + next() % 200; }), 210},
      {"plateaus in rows",
       [] {
         PzPointList points;
         for (int i = 0; i < 3000; ++i) points.Add(PzFPoint{10.f + i % 200, 10 + i * 0.07f});
         return points;
       }(),
       210},
      // Runs of one column, each ending at an extreme that it reaches only there or before.
      {"ends at a new highest", {{{5, 10}, {5, 20}, {5, 2}, {5, 30}}}, 0},
      {"ends at a new lowest", {{{5, 10}, {5, 3}, {5, 20}, {5, 1}}}, 0},
      {"ends at a highest reached before", {{{5, 10}, {5, 30}, {5, 2}, {5, 20}, {5, 30}}}, 0},
      {"starts at the highest", {{{5, 30}, {5, 2}, {5, 20}, {5, 10}, {6, 10}}}, 0},
  };
  const PzPen pens[] = {PzPen(kRed), PzPen(PenStyle::kSolid, kRed, 15),
                        PzPen(PenStyle::kDash, kRed, 0), PzPen(PenStyle::kSolid, kRed, 45)};
  for (const auto& [name, points, columns] : kCases) {
    for (const bool closed : {false, true}) {
      for (size_t pen = 0; pen < std::size(pens); ++pen) {
        SCOPED_TRACE(testing::Message() << name << (closed ? ", closed" : "") << ", pen " << pen);
        Canvas ours(kWidth, kHeight), whole(kWidth, kHeight);
        ASSERT_TRUE(ours.surface.Poly(points, PzDefaultBrush, pens[pen], closed));
        // Apart from their neighbours, as the surface hands them over.
        std::vector<POINT> corners;
        for (const PzFPoint point : points.First()) {
          const POINT corner{FloorToInt(point.x), FloorToInt(point.y)};
          if (corners.empty() || corner.x != corners.back().x || corner.y != corners.back().y) {
            corners.push_back(corner);
          }
        }
        // Off the canvas, to select the same pen.
        ASSERT_TRUE(whole.surface.Polyline({{-50, -50}, {-40, -50}}, pens[pen]));
        (closed ? ::Polygon : ::Polyline)(whole.Dc(), corners.data(),
                                          static_cast<int>(corners.size()));
        int differing = 0;
        for (int y = 0; y < kHeight; ++y) {
          for (int x = 0; x < kWidth; ++x) differing += ours.Pixel(x, y) != whole.Pixel(x, y);
        }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(whole.Count(kRed), 10);

        const int handed = CornersHanded(
            ours, [&] { ours.surface.Poly(points, PzDefaultBrush, pens[pen], closed); });
        // A closed figure ends where it starts.
        const int all = static_cast<int>(corners.size()) + closed;
        if (pen >= 2) {
          EXPECT_EQ(handed, all);
        } else if (columns > 0) {
          EXPECT_LE(handed, 5 * columns);
        } else {
          EXPECT_LT(handed, all);
        }
      }
    }
  }
}

// Painting in the device's pixels sets the context's map aside for a while, and puts back each of
// its settings, whichever of them were in place already.
TEST(GdiCanvas, PaintsInDevicePixelsAndGivesTheMapBackAsItWas) {
  const struct {
    const char* name;
    DWORD layout;
    int map_mode;
    SIZE window_extent, viewport_extent;
    POINT window_origin, viewport_origin;
    const XFORM* transform;
  } kContexts[] = {
      {"moved origins", 0, MM_TEXT, {1, 1}, {1, 1}, {5, -3}, {7, 2}, nullptr},
      {"isotropic", 0, MM_ISOTROPIC, {200, 100}, {100, 100}, {10, 0}, {0, 4}, nullptr},
      {"anisotropic", 0, MM_ANISOTROPIC, {300, 100}, {100, 200}, {0, 0}, {0, 0}, nullptr},
      {"mirrored layout", LAYOUT_RTL, MM_TEXT, {1, 1}, {1, 1}, {0, 0}, {0, 0}, nullptr},
      {"mirrored layout, moved", LAYOUT_RTL, MM_TEXT, {1, 1}, {1, 1}, {3, 0}, {0, 6}, nullptr},
      {"sheared", 0, MM_TEXT, {1, 1}, {1, 1}, {0, 0}, {0, 0}, &kHostContexts[5].transform},
      {"identity", 0, MM_TEXT, {1, 1}, {1, 1}, {0, 0}, {0, 0}, &kHostContexts[0].transform},
      {"mirrored layout, turned", LAYOUT_RTL, MM_TEXT, {1, 1}, {1, 1}, {0, 0}, {0, 0}, &kTurned},
  };
  const auto map_of = [](HDC dc) {
    POINT probe[] = {{0, 0}, {97, 0}, {0, 61}, {-40, 33}};
    EXPECT_TRUE(LPtoDP(dc, probe, 4));
    std::vector<LONG> map = {static_cast<LONG>(GetLayout(dc)), GetMapMode(dc)};
    for (const POINT point : probe) map.insert(map.end(), {point.x, point.y});
    return map;
  };
  for (const auto& context : kContexts) {
    SCOPED_TRACE(context.name);
    Canvas canvas(100, 100);
    canvas.surface.ReleaseHDC();
    const HDC dc = canvas.Dc();
    SetLayout(dc, context.layout);
    SetMapMode(dc, context.map_mode);
    if (context.map_mode != MM_TEXT) {
      SetWindowExtEx(dc, context.window_extent.cx, context.window_extent.cy, nullptr);
      SetViewportExtEx(dc, context.viewport_extent.cx, context.viewport_extent.cy, nullptr);
    }
    SetWindowOrgEx(dc, context.window_origin.x, context.window_origin.y, nullptr);
    SetViewportOrgEx(dc, context.viewport_origin.x, context.viewport_origin.y, nullptr);
    if (context.transform) {
      SetGraphicsMode(dc, GM_ADVANCED);
      ASSERT_TRUE(SetWorldTransform(dc, context.transform));
    }
    const std::vector<LONG> before = map_of(dc);
    PzGdiCanvas gdi;
    ASSERT_TRUE(gdi.Attach(dc));
    for (int again = 0; again < 2; ++again) {
      const PzGdiCanvas::DevicePixels device(gdi);
      ASSERT_TRUE(device);
      POINT probe[] = {{0, 0}, {97, 0}, {0, 61}, {-40, 33}};
      const std::vector<POINT> unit(std::begin(probe), std::end(probe));
      ASSERT_TRUE(LPtoDP(dc, probe, 4));
      for (size_t i = 0; i < unit.size(); ++i) {
        EXPECT_EQ(probe[i].x, unit[i].x);
        EXPECT_EQ(probe[i].y, unit[i].y);
      }
    }
    EXPECT_EQ(map_of(dc), before);
    gdi.Detach();
  }
}

TEST(GdiSurface, GivesTheDeviceContextBackAsItWasAndLeavesNoObject) {
  const PzOwnedDc dc(CreateCompatibleDC(nullptr));
  const HGDIOBJ pen = GetCurrentObject(dc.Get(), OBJ_PEN);
  std::vector<HGDIOBJ> used;
  {
    PzDsGdi2 surface;
    EXPECT_EQ(surface.SetHDC(nullptr, OutputMode::kScreen, false), kDevice);
    ASSERT_EQ(surface.SetHDC(dc.Get(), OutputMode::kScreen, false), kOk);
    EXPECT_EQ(surface.SetHDC(dc.Get(), OutputMode::kScreen, false), kNotDone);
    for (const PzColor color : {kRed, kBlue}) {
      surface.Ellipse({{5, 5}, {3, 3}}, PzBrush(color), PzPen(color));
      EXPECT_EQ(surface.SetFont(PzFont(std::string(48, 'x'), 9 + color.red)), kOk);
      EXPECT_EQ(surface.PushClip(PzIRect{{0, 0}, {5, 5}}), kOk);
      for (const UINT kind : {OBJ_PEN, OBJ_BRUSH, OBJ_FONT})
        used.push_back(GetCurrentObject(dc.Get(), kind));
    }
  }
  EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_PEN), pen);
  EXPECT_EQ(SaveDC(dc.Get()), 1);
  for (const HGDIOBJ object : used) EXPECT_EQ(GetObjectType(object), 0u);
}

TEST(GdiTextDriver, MeasuresInTwipsAndGivesOutlines) {
  Canvas canvas(1, 1);
  PzTxGdi2& driver = canvas.text_driver;
  EXPECT_EQ(driver.TextWidth("a"), 0);
  ASSERT_EQ(driver.SetFont(PzFont("Liberation Mono", 12)), kOk);
  EXPECT_EQ(driver.GetScale(), 0.1171875f);
  EXPECT_EQ(driver.TextWidth("iW iW"), 720);  // This face is 0.6 em wide.
  EXPECT_EQ(driver.GetGlyphOutline('B')->polygons.size(), 3u);
  EXPECT_EQ(driver.GetGlyphOutline(' ')->Advance(), driver.GetGlyphOutline('B')->Advance());

  ASSERT_EQ(driver.SetFont(PzFont("Liberation Sans", 100)), kOk);
  EXPECT_LT(driver.TextWidth("AV"), driver.TextWidth("A") + driver.TextWidth("V") - 10);
  for (const PzFont& font :
       {PzFont("UndefinedDefaultName", 12), PzFont("Arial", 12), PzFont("No such face", 12)}) {
    ASSERT_EQ(driver.SetFont(font), kOk);
    EXPECT_NEAR(driver.TextWidth(Local("图表")), 480, 10) << font.GetFaceName()->Text();
  }
}

TEST(Bitmap, IsPaintedOffScreenAndCopied) {
  Canvas window(10, 10);
  const auto memory = PzBitmap::CreateMemorySurface(window.surface, true);
  PzBitmap bitmap;
  EXPECT_EQ(bitmap.Select(*memory), kDevice);
  ASSERT_EQ(bitmap.Create(window.surface, {4, 4}), kOk);
  ASSERT_EQ(bitmap.Select(*memory), kOk);
  memory->Rectangle(PzIRect{{0, 0}, {9, 9}}, PzBrush(kRed), PzDefaultPen);
  EXPECT_EQ(PzBitBlt(window.surface, {{0, 0}, {4, 4}}, *memory, {}), kOk);
  EXPECT_EQ(bitmap.Deselect(*memory), kOk);
  EXPECT_EQ(window.Count(kRed), 16);
  EXPECT_EQ(GetPaletteEntries(PzGetPaletteHandle(), 0, 0, nullptr), 113u);
}

TEST(BasicSurface, ScrollsAllButTheFrozenPane) {
  PzPaneMapper mapper;
  EXPECT_EQ(mapper.DeviceToLogical({5, 5}), PzIPoint());
  mapper = {{96, 96}, {100, 0}, {{20, 0}, {}}, {{20, 0}, {}}};
  EXPECT_EQ(mapper.LogicalToDevice({1440, 30'000'000}), (PzIPoint{-4, 2'000'000}));
  EXPECT_EQ(mapper.LogicalToDevice({150, 0}).x, 10);
  EXPECT_EQ(mapper.DeviceToLogical({20, 0}).x, 1800);

  Canvas canvas(40, 40);
  PzDsGdiBasic surface;
  EXPECT_EQ(surface.Attach(nullptr), kCannotMakeTool);
  ASSERT_EQ(surface.Attach(canvas.Dc()), kOk);
  surface.Mapper().scroll_offset = {100, 0};
  EXPECT_TRUE(surface.Rectangle({{1650, 0}, {1800, 150}}, PzBrush(kRed), PzDefaultPen));
  EXPECT_EQ(canvas.InkBounds(), (PzIRect{{10, 0}, {20, 10}}));
}

// Everything that 2D drawing can do, in cells of 90 by 60 pixels.
class Sheet {
 public:
  static constexpr PzIPoint kSize{1090, 550};

  Sheet(PzDsGdi2& device, PzTx& text_driver) : device_(device), view_(text_driver, device) {
    view_.SetView({0, kSize.y * kTwips}, {0, 0}, {96, 96});
    Brushes();
    Figures();
    Backdrops();
    Pictures();
    Texts();
  }

 private:
  static constexpr int kTwips = 15;

  PzIRect Cell() {
    const PzIPoint corner{cells_ % 12 * 90 + 8, cells_ / 12 * 60 + 8};
    ++cells_;
    return {corner, corner + PzIPoint{80, 50}};
  }

  void Brushes() {
    PzBrush brush(kBlue);
    brush.background = {255, 240, 160};
    for (int16_t i = 0; i < PzBrush::kPatternCount + PzBrush::kHatchCount; ++i) {
      brush.style = i < PzBrush::kPatternCount ? BrushStyle::kPattern : BrushStyle::kHatch;
      brush.pattern = i;
      device_.Rectangle(Cell(), brush, PzPen(kBlack));
    }
  }

  void Figures() {
    for (int style = 1; style <= 8; ++style) {
      const PzFRect cell = ToFRect(Cell());
      device_.Polyline({cell.min, {cell.Center().x, cell.max.y}, {cell.max.x, cell.min.y}},
                       PzPen(static_cast<PenStyle>(style), kRed, 45));
    }
    for (const ArcKind kind : {ArcKind::kChord, ArcKind::kOpen, ArcKind::kPie}) {
      device_.Arc({{ToFRect(Cell()).Center(), {38, 24}}, 0, 120}, kind, PzBrush(kBlue),
                  PzPen(kBlack));
    }
    device_.Ellipse({ToFRect(Cell()).Center(), {38, 24}}, PzBrush(kRed), PzPen(kBlack));
  }

  void Backdrops() {
    for (int i = 0; i < 12; ++i) {
      PzBackdrop backdrop;
      backdrop.fill->Reset(FillStyle::kGradient, static_cast<GradientStyle>(i % 4));
      backdrop.frame.style = static_cast<FrameStyle>(i / 4 == 1 ? i % 4 + 1 : 0);
      backdrop.shadow.style = static_cast<ShadowStyle>(i / 4 == 2);
      backdrop.shadow.offset = {i % 2 ? -80.f : 80, i % 4 > 1 ? -80.f : 80};
      EXPECT_EQ(backdrop.Draw(device_, Cell()), kOk);
    }
  }

  void Pictures() {
    for (const PzRef<PzPict>& picture :
         {PzRef<PzPict>(SampleBitmap()), PzRef<PzPict>(SampleMetafile())}) {
      for (int placement = 0; placement < 7; ++placement) {
        const PzIRect cell = Cell();
        device_.DrawPicture(*picture, static_cast<PicturePlacement>(placement), cell);
        device_.Rectangle(cell, PzDefaultBrush, PzPen(kBlack));
      }
    }
  }

  void Texts() {
    for (int i = 0; i < 8; ++i) {
      PzTextBlock block(40);
      block.SetText(Local("图表 Chart 标题 wraps"));
      block.SetFont(i < 4 ? PzFont()
                          : PzFont("Arial", 11, i % 4, i % 3 * PZCH_EFFECT_STRIKE_OUT, kBlue));
      block.SetTextLayout({static_cast<HorizontalAlignment>(i / 4 * 2),
                           static_cast<VerticalAlignment>(i / 4 * 2),
                           static_cast<TextOrientation>(i % 4), /*word_wrap=*/1});
      block.SetBackdrop(MakeRef<PzBackdrop>());
      block.GetBackdrop()->frame.style = FrameStyle::kSingle;
      block.SetRect(PzIRect{{}, {1800, 2400}}.Moved({120 + i * 2000, 120}));
      EXPECT_EQ(block.Draw(view_), kOk);
    }
  }

  PzDsGdi2& device_;
  PzDs3d view_;
  int cells_ = 0;
};

// Leaves its pictures in the build folder, for a person to look at.
TEST(GdiSheet, LooksTheSameOnABitmapAndThroughAMetafile) {
  Canvas direct(Sheet::kSize.x, Sheet::kSize.y);
  Sheet(direct.surface, direct.text_driver);
  direct.Save("sheet_2d");

  const PzIPoint usual = PzGetMetafileResolution();
  EXPECT_FALSE(PzSetMetafileResolution({0, 96}));
  ASSERT_TRUE(PzSetMetafileResolution({96, 96}));
  PzDsGdi2 recorder;
  ASSERT_EQ(recorder.SetHDC(CreateMetaFileA(nullptr), OutputMode::kMetafile, true), kOk);
  PzSetMetafileResolution(usual);
  Sheet(recorder, direct.text_driver);
  const PzOwnedMetafile handle(CloseMetaFile(recorder.ReleaseHDC()));
  PzPictWMF metafile;
  ASSERT_EQ(metafile.SetPlaceable(MetafileRecords(handle.Get()), {{}, Sheet::kSize}), kOk);
  EXPECT_EQ(metafile.SaveFile("sheet_2d.wmf"), kOk);

  Canvas played(Sheet::kSize.x, Sheet::kSize.y);
  played.surface.DrawPicture(metafile, PicturePlacement::kStretch,
                             {{}, Sheet::kSize - PzIPoint{1, 1}});
  played.Save("sheet_2d_played");
  // Up to the metafile pictures, which are not drawn into a metafile.
  int different = 0;
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < (y < 240 ? Sheet::kSize.x : 630); ++x)
      different += direct.Pixel(x, y) != played.Pixel(x, y);
  }
  EXPECT_EQ(different, 0);
}

// A broken pen's pattern runs along a circle, so that one a fraction of a pixel larger paints its
// last dashes pixels further on. Circles that the device is given on the same pixels paint the
// same; walked into dashes, circles less than a twentieth of a pixel apart paint nothing more than
// a pixel away from each other, and circles 0.4 pixels apart do.
TEST(GdiSurface, PaintsCirclesOfABrokenPenAlikeOnlyWhereTheirRadiiAreClose) {
  constexpr int kSize = 460, kTwips = 15;
  constexpr PzFPoint kCenter{3454, 3446};
  const auto paint = [&](const PzPen& pen, float radius) {
    auto canvas = std::make_unique<Canvas>(kSize, kSize);
    PzDs3d plane(canvas->text_driver, canvas->surface);
    plane.SetView({0, kSize * kTwips}, {}, ToFPoint(canvas->surface.GetResolution()));
    EXPECT_TRUE(plane.Ellipse({kCenter, {radius, radius}}, PzDefaultBrush, pen));
    std::optional<std::pair<PzIPoint, PzIPoint>> pixels;
    if (const auto box = plane.EllipseBoxOnTarget({kCenter, {radius, radius}}, pen)) {
      pixels.emplace(*canvas->surface.DevicePixelOf(box->min),
                     *canvas->surface.DevicePixelOf(box->max));
    }
    return std::pair(std::move(canvas), pixels);
  };
  struct Case {
    PenStyle style;
    int width;  // In pixels: wider than 2, the pattern is walked into dashes.
  };
  for (const auto& [style, width] : {Case{PenStyle::kDash, 3}, Case{PenStyle::kDashDot, 3},
                                     Case{PenStyle::kDash, 1}, Case{PenStyle::kDot, 1}}) {
    const PzPen pen(style, kBlack, static_cast<float>(width * kTwips));
    for (const int radius : {20, 120, 220}) {
      const auto [drawn, drawn_pixels] = paint(pen, static_cast<float>(radius * kTwips));
      for (const float grown : {0.03f, 0.049f, -0.03f, -0.049f, 0.4f}) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(style) << " " << width << " " << radius << " " << grown);
        const auto [other, other_pixels] = paint(pen, (radius + grown) * kTwips);
        int different = 0, far = 0;
        for (int y = 1; y < kSize - 1; ++y) {
          for (int x = 1; x < kSize - 1; ++x) {
            different += other->Pixel(x, y) != drawn->Pixel(x, y);
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy) {
              for (int dx = -1; dx <= 1; ++dx) near |= drawn->Pixel(x + dx, y + dy) == kBlack;
            }
            far += other->Pixel(x, y) == kBlack && !near;
          }
        }
        ASSERT_EQ(drawn_pixels.has_value(), width == 1);
        if (drawn_pixels && drawn_pixels == other_pixels) {
          EXPECT_EQ(different, 0);
        }
        if (!drawn_pixels && std::fabs(grown) < 1 / 20.f) {
          EXPECT_EQ(far, 0);
        }
        if (radius == 220 && grown == 0.4f) {
          EXPECT_GT(far, 0);
        }
      }
    }
  }
}

// Unfilled circles in one pen whose boxes fall on the same pixels paint the same pixels. Drawn one
// after another, a bitmap in the copy operation is given one of each run; a metafile, another
// operation, or a figure drawn between them has each drawn.
// A fill follows an ellipse as GDI paints small outlines only through a map that stretches both
// ways alike; and where GDI rounds each outline through a map, neighbours that overlap by less
// than two pixels may leave single pixels between them.
TEST(GdiSurface, PaintsRunsOfWideCirclesAsEachAloneThroughUnevenAndDoubledMaps) {
  constexpr PzIPoint kSize{200, 200};
  const struct {
    const char* name;
    XFORM map;
    float pen_pixels;
    PzFPoint center;
    float first, step;
    int count;
  } kCases[] = {
      {"squashed", {1, 0, 0, 0.6f, 0, 40}, 24, {72.25f, 81.5f}, 0, 3.25f, 12},
      {"stretched across", {1.7f, 0, 0, 1, -70, 0}, 24, {72.25f, 81.5f}, 0, 3.25f, 12},
      {"squashed, thinner", {1, 0, 0, 0.8f, 0, 20}, 6, {100, 100}, 0, 2, 40},
      {"squashed, from 40", {1, 0, 0, 0.6f, 0, 40}, 24, {100, 100}, 40, 3.25f, 12},
      {"squashed, from 10", {1, 0, 0, 0.6f, 0, 40}, 24, {100, 100}, 10, 3.25f, 12},
      {"squashed, 12 px", {1, 0, 0, 0.6f, 0, 40}, 12, {100, 100}, 0, 3.25f, 20},
      {"plain", {1, 0, 0, 1, 0, 0}, 24, {72.25f, 81.5f}, 0, 3.25f, 12},
      {"doubled", {2, 0, 0, 2, -100, -100}, 10, {124.75f, 135.25f}, 9.75f, 9.2f, 10},
  };
  for (const auto& [name, map, pen_pixels, center, first, step, count] : kCases) {
    std::vector<PzEllipse> circles;
    for (int i = 0; i < count; ++i) {
      const float radius = first + step * static_cast<float>(i);
      circles.push_back({center, {radius, radius}});
    }
    const PzPen pen(PenStyle::kSolid, kRed, pen_pixels * 15);
    const HostContext context{name, true, map, 0};
    Canvas together(kSize.x, kSize.y), alone(kSize.x, kSize.y);
    SetUpAsHost(together, context);
    SetUpAsHost(alone, context);
    const std::vector<const PzPen*> pens(circles.size(), &pen);
    EXPECT_TRUE(together.surface.DrawEllipses(circles, pens));
    for (const PzEllipse& circle : circles) {
      EXPECT_TRUE(alone.surface.Ellipse(circle, PzDefaultBrush, pen));
    }
    int moved = 0, moved_back = 0;
    const int extra = DifferingBeyondAnEdge(together, alone, kSize, moved);
    const int missing = DifferingBeyondAnEdge(alone, together, kSize, moved_back);
    EXPECT_EQ(extra + missing, 0) << name;
  }
}

TEST(GdiSurface, GivesCirclesOnTheSamePixelsOnceInTheCopyOperation) {
  constexpr int kSize = 200, kCircles = 40;
  const auto circle = [](PzDsGdi2& surface, int i, const PzPen& pen) {
    const float radius = 60 + 0.05f * static_cast<float>(i);
    return surface.Ellipse({{100.5f, 99.7f}, {radius, radius}}, PzDefaultBrush, pen);
  };
  // Each alone, as though something else were drawn between them.
  const auto circles = [&](PzDsGdi2& surface, const PzPen& pen, bool alone) {
    for (int i = 0; i < kCircles; ++i) {
      if (alone) surface.GetHDC();
      EXPECT_TRUE(circle(surface, i, pen));
    }
  };
  const PzPen kPens[] = {{PenStyle::kDash, kRed, 15},
                         {PenStyle::kDot, kRed, 15},
                         {PenStyle::kDashDot, kRed, 15},
                         {PenStyle::kSolid, kRed, 15},
                         {PenStyle::kDash, kRed, 45}};
  for (const PzPen& pen : kPens) {
    for (const RasterMode mode : {RasterMode::kCopy, RasterMode::kNotXor}) {
      SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << ", pen "
                                      << static_cast<int>(pen.style) << " " << pen.width);
      Canvas together(kSize, kSize), alone(kSize, kSize);
      for (Canvas* canvas : {&together, &alone}) {
        canvas->surface.SetDrawMode(mode);
        circles(canvas->surface, pen, canvas == &alone);
      }
      int different = 0;
      for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) different += together.Pixel(x, y) != alone.Pixel(x, y);
      }
      EXPECT_EQ(different, 0);
      EXPECT_GT(kSize * kSize - alone.Count(kWhite), 200);

      Canvas canvas(kSize, kSize);
      canvas.surface.SetDrawMode(mode);
      const int handed = CornersHanded(canvas, [&] { circles(canvas.surface, pen, false); });
      const int handed_alone = CornersHanded(canvas, [&] { circles(canvas.surface, pen, true); });
      if (mode == RasterMode::kCopy) {
        EXPECT_LT(handed, handed_alone / 4);
        EXPECT_GT(handed, 0);
        const int one = CornersHanded(canvas, [&] { circle(canvas.surface, 0, pen); });
        const int line = CornersHanded(canvas, [&] {
          canvas.surface.Line(PzIPoint{0, 0}, PzIPoint{9, 9}, pen);
        });
        EXPECT_EQ(CornersHanded(canvas,
                                [&] {
                                  circle(canvas.surface, 0, pen);
                                  canvas.surface.Line(PzIPoint{0, 0}, PzIPoint{9, 9}, pen);
                                  circle(canvas.surface, 0, pen);
                                }),
                  2 * one + line);
      } else {
        EXPECT_EQ(handed, handed_alone);
      }
    }
    EXPECT_EQ(CountRecords(META_ELLIPSE, [&](PzDsGdi2& surface) { circles(surface, pen, false); }),
              kCircles);
  }
}

// Circles about one centre, each a fraction of a pixel to a pixel and a half larger than the one
// before, as a round grid hands them over: drawn together they paint what each paints alone, but
// for edges that move by a pixel, in the host's contexts too. Where their solid pen is at least 3
// pixels wide their outlines overlap into one band, which GDI gets as a few figures; a metafile
// gets every circle.
TEST(GdiSurface, PaintsCirclesWhoseWideOutlinesOverlapAsOneBand) {
  constexpr PzIPoint kSize{200, 200};
  struct Run {
    PzFPoint center;
    float first, step;
    int count;
  };
  const Run kRuns[] = {{{100, 100}, 0, 0.7f, 110},
                       {{99.5f, 100.5f}, 30, 1, 60},
                       {{100.3f, 99.8f}, 85, -0.4f, 100},
                       {{100, 100}, 20, 1.4f, 50}};
  const std::vector<HostContext> contexts = ContextsAbout(kSize);
  for (const int pixels : {1, 2, 3, 4, 20}) {
    const PzPen pen(PenStyle::kSolid, kRed, static_cast<float>(pixels * 15));
    for (const auto& [center, first, step, count] : kRuns) {
      std::vector<PzEllipse> circles;
      for (int i = 0; i < count; ++i) {
        const float radius = first + step * static_cast<float>(i);
        circles.push_back({center, {radius, radius}});
      }
      for (const HostContext& context : contexts) {
        if (std::string_view(context.name) == "sheared") continue;
        SCOPED_TRACE(testing::Message()
                     << pixels << " px, from " << first << " by " << step << ", " << context.name);
        Canvas together(kSize.x, kSize.y), alone(kSize.x, kSize.y);
        SetUpAsHost(together, context);
        SetUpAsHost(alone, context);
        const std::vector<const PzPen*> pens(circles.size(), &pen);
        EXPECT_TRUE(together.surface.DrawEllipses(circles, pens));
        for (const PzEllipse& circle : circles) {
          EXPECT_TRUE(alone.surface.Ellipse(circle, PzDefaultBrush, pen));
        }
        int moved = 0, moved_back = 0;
        EXPECT_EQ(DifferingBeyondAnEdge(together, alone, kSize, moved), 0);
        EXPECT_EQ(DifferingBeyondAnEdge(alone, together, kSize, moved_back), 0);
        EXPECT_GT(alone.Count(kRed), 1000);
        if (std::string_view(context.name) != "plain") continue;
        Canvas canvas(kSize.x, kSize.y);
        const int handed =
            CornersHanded(canvas, [&] { canvas.surface.DrawEllipses(circles, pens); });
        const int handed_alone = CornersHanded(canvas, [&] {
          for (const PzEllipse& circle : circles) {
            canvas.surface.Ellipse(circle, PzDefaultBrush, pen);
          }
        });
        if (pixels >= 3) {
          EXPECT_LT(handed, handed_alone / 4);
        } else {
          EXPECT_EQ(handed, handed_alone);
        }
        EXPECT_EQ(CountRecords(META_ELLIPSE,
                               [&](PzDsGdi2& surface) { surface.DrawEllipses(circles, pens); }),
                  count);
      }
    }
  }
}

// Circles as a round grid with majors and minors in different solid pens hands them over, one major
// to four minors: drawn together, each pixel takes the colour of the last outline that paints it,
// as when each is drawn alone, but for edges that move by a pixel, in the host's contexts too. GDI
// gets the few at each end of a band; a metafile gets every circle.
TEST(GdiSurface, PaintsCirclesInAlternatingWidePensAsEachDrawnAlone) {
  struct Run {
    PzFPoint center;
    float first, step;
    int count;
  };
  const Run kRuns[] = {{{100, 100}, 2, 0.3f, 300}, {{99.5f, 100.5f}, 95, -0.7f, 120}};
  const std::pair<int, int> kWidths[] = {{3, 3}, {4, 4}, {20, 20}, {20, 3}, {3, 4}};
  for (const PzIPoint size : {PzIPoint{200, 200}, PzIPoint{201, 199}}) {
    const std::vector<HostContext> contexts = ContextsAbout(size);
    for (const auto& [major_pixels, minor_pixels] : kWidths) {
      const PzPen major(PenStyle::kSolid, kBlue, static_cast<float>(major_pixels * 15));
      const PzPen minor(PenStyle::kSolid, kRed, static_cast<float>(minor_pixels * 15));
      for (const auto& [center, first, step, count] : kRuns) {
        std::vector<PzEllipse> circles;
        std::vector<const PzPen*> pens;
        for (int i = 0; i < count; ++i) {
          const float radius = first + step * static_cast<float>(i);
          circles.push_back({center, {radius, radius}});
          pens.push_back(i % 5 == 0 ? &major : &minor);
        }
        for (const HostContext& context : contexts) {
          SCOPED_TRACE(testing::Message()
                       << size.x << "x" << size.y << ", " << major_pixels << " and " << minor_pixels
                       << " px, from " << first << " by " << step << ", " << context.name);
          Canvas together(size.x, size.y), alone(size.x, size.y);
          SetUpAsHost(together, context);
          SetUpAsHost(alone, context);
          EXPECT_TRUE(together.surface.DrawEllipses(circles, pens));
          for (size_t i = 0; i < circles.size(); ++i) {
            EXPECT_TRUE(alone.surface.Ellipse(circles[i], PzDefaultBrush, *pens[i]));
          }
          // GDI rounds each outline's edges a pixel this way or that, so that a stripe narrower
          // than a pixel, where an earlier outline shows between later ones, breaks off here and
          // there: such stripes move by a pixel, and a few of their pixels by more.
          int moved = 0;
          const int painted = alone.Count(kRed) + alone.Count(kBlue);
          EXPECT_LT(DifferingBeyondAnEdge(together, alone, size, moved), painted / 100);
          EXPECT_LT(DifferingBeyondAnEdge(alone, together, size, moved), painted / 50);
          EXPECT_NEAR(together.Count(kBlue), alone.Count(kBlue), painted / 20);
          EXPECT_NEAR(together.Count(kRed), alone.Count(kRed), painted / 20);
          EXPECT_GT(painted, 2000);
          if (std::string_view(context.name) != "plain") continue;
          Canvas canvas(size.x, size.y);
          const int handed =
              CornersHanded(canvas, [&] { canvas.surface.DrawEllipses(circles, pens); });
          const int handed_alone = CornersHanded(canvas, [&] {
            for (size_t i = 0; i < circles.size(); ++i) {
              canvas.surface.Ellipse(circles[i], PzDefaultBrush, *pens[i]);
            }
          });
          EXPECT_LT(handed, handed_alone / 4);
          EXPECT_EQ(CountRecords(META_ELLIPSE,
                                 [&](PzDsGdi2& surface) { surface.DrawEllipses(circles, pens); }),
                    count);
        }
      }
    }
  }
}

}  // namespace
}  // namespace pz

namespace pz {
namespace {

// A later ring whose top edge runs a fraction of a pixel inside an earlier one's, as the outlines
// of two batches of one ribbon do: drawn as an end face with marked inner edges is drawn, the
// earlier ring's top line must still show in every column.
TEST(GdiSurface, KeepsTheTopLineOfAnEarlierRingUnderALaterOnesInnerEdges) {
  const auto ring = [](std::initializer_list<PzFPoint> corners) {
    PzPolygon polygon;
    for (const PzFPoint corner : corners) polygon.AppendVertex({corner, true});
    return polygon;
  };
  const PzPolygon earlier = ring({{10, 50}, {200, 50}, {200, 100}, {10, 100}});
  // Along the earlier ring's top edge, a fraction of a pixel inside it, and farther: the reach of
  // a hairline and a pixel, as the outlines of a ribbon are marked on a device of pixels.
  constexpr float kReach = 1.5f;
  for (const float inside : {0.f, 0.3f, 0.7f, 1.2f, 2.f, 3.5f}) {
    PzPolygon later =
        ring({{150, 50 + inside}, {350, 50 + inside}, {350, 100 - inside}, {150, 100 - inside}});
    ASSERT_TRUE(later.MarkEdgesInside(earlier, kReach));
    EXPECT_TRUE(std::ranges::any_of(later, &PzPolygonVertex::inner)) << "the seam, " << inside;
    const auto points = [](const PzPolygon& polygon) {
      PzPointList list;
      for (const PzFPoint point : polygon) list.First().push_back(point);
      return list;
    };
    Canvas canvas(400, 150);
    const PzPen pen(kBlack);
    canvas.surface.Polygon(points(earlier), PzBrush(kRed), pen);
    // As an end face with inner edges is drawn: filled without its pen, outlined along the rest.
    canvas.surface.Polygon(points(later), PzBrush(kRed), PzDefaultPen);
    const size_t count = later.size();
    size_t start = 0;
    while (!later[(start + count - 1) % count].inner) ++start;
    PzPointList run;
    for (size_t step = 0; step < count; ++step) {
      const size_t i = (start + step) % count;
      if (!later[i].inner) {
        if (run.First().empty()) run.First().push_back(later[i]);
        run.First().push_back(later[(i + 1) % count]);
      }
      if ((later[i].inner || step + 1 == count) && !run.First().empty()) {
        canvas.surface.Polyline(run, pen);
        run.First().clear();
      }
    }
    canvas.Save("inner_edges");
    // The top of both: the earlier ring's, then the later one's.
    int gaps = 0;
    for (int x = 10; x < 350; ++x) {
      const int top = x < 200 ? 50 : static_cast<int>(std::lround(50 + inside));
      gaps += canvas.Pixel(x, top) != kBlack && canvas.Pixel(x, top - 1) != kBlack &&
              canvas.Pixel(x, top + 1) != kBlack;
    }
    EXPECT_EQ(gaps, 0) << inside;
  }
}

}  // namespace
}  // namespace pz
