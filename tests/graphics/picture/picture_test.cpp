#include "graphics/picture/picture.h"

#include <cstring>

#include "graphics/gdi/picture_exchange.h"
#include "support/allocations.h"
#include "support/foundation/archiving.h"
#include "support/graphics/canvas.h"
#include "support/graphics/sample_pictures.h"

namespace pz {
namespace {

using namespace test;
using enum PzError;
using enum PicturePlacement;

Bytes FileOf(const PzPict& picture, PzPict::FileForm form = PzPict::FileForm::kWithHeader) {
  PzMemoryWriter file;
  picture.WriteFileBytes(file, form);
  return {file.Bytes().begin(), file.Bytes().end()};
}

PzPictureRec Named(const char* name) {
  PzPictureRec record{.placement = PZCH_PLACE_TILE};
  std::strcpy(record.name, name);
  return record;
}

// A metafile file with room for one object.
Bytes MetafileOf(const std::string& records) {
  Bytes file = Hex("0100 0900 0003 00000000 0100 20000000 0000" + records + "03000000 0000");
  reinterpret_cast<METAHEADER&>(file.front()).mtSize = file.size() / sizeof(WORD);
  return file;
}

TEST(Pict, WritesTheStandardHeaders) {
  const Bytes bitmap = FileOf(*SampleBitmap());
  EXPECT_EQ(Bytes(bitmap.begin(), bitmap.begin() + 14), Hex("'BM' 56030000 00000000 36000000"));
  const Bytes metafile = FileOf(*SampleMetafile());
  EXPECT_EQ(Bytes(metafile.begin(), metafile.begin() + 22),
            Hex("D7CDC69A 0000 0000 0000 D007 E803 E803 00000000 C150"));
  EXPECT_EQ(FileOf(*SampleMetafile(), PzPict::FileForm::kPlain).size(), metafile.size() - 22);
}

TEST(Pict, SurvivesFilesArchivesAndTheClipboard) {
  for (const PzRef<PzPict>& picture :
       {PzRef<PzPict>(SampleBitmap()), PzRef<PzPict>(SampleMetafile())}) {
    PzRef<PzPict> read;
    ASSERT_EQ(picture->SaveFile("picture.tmp"), kOk);
    ASSERT_EQ(PzLoadPictureFile("picture.tmp", read), kOk);
    EXPECT_EQ(FileOf(*read), FileOf(*picture));
    ASSERT_EQ(Load(Save(*picture), *read), kOk);
    EXPECT_EQ(Save(*read), Save(*picture));

    ASSERT_EQ(PzPutPictureOnClipboard(GetDesktopWindow(), *picture, /*empty_first=*/true), kOk);
    ASSERT_EQ(PzGetPictureFromClipboard(nullptr, read), kOk);
    EXPECT_EQ(read->GetKind(), picture->GetKind());
    EXPECT_EQ(read->GetSize(), picture->GetSize());
    EXPECT_EQ(Load(Save(*read), *read), kOk);
  }
  std::remove("picture.tmp");
  EXPECT_EQ(PzPutPictureOnClipboard(reinterpret_cast<HWND>(1234), *SampleBitmap(), true), kDevice);
}

TEST(Pict, RefusesFilesThatAreCutOrLie) {
  for (const PzRef<PzPict>& picture :
       {PzRef<PzPict>(SampleBitmap(2)), PzRef<PzPict>(SampleMetafile())}) {
    const Bytes file = FileOf(*picture);
    for (size_t size = 0; size < file.size(); ++size) {
      ASSERT_EQ(picture->SetFileBytes(std::span(file).first(size)), kUnrecognisedData) << size;
    }
  }
  const Bytes bitmap = FileOf(*SampleBitmap(2));
  for (const char* header :
       {"00000000 02000000 0100 2000", "FFFFFF7F FFFFFF7F 0100 2000", "04000000 00000080 0100 2000",
        "04000000 02000000 0100 0800", "04000000 02000000 0100 0700"}) {
    EXPECT_EQ(PzPictBMP().SetFileBytes(Patched(bitmap, "04000000 02000000 0100 2000", header)),
              kUnrecognisedData)
        << header;
  }

  const Bytes boastful = Patched(Save(*SampleBitmap(2)), "'BM' 56000000", "'BM' FFFFFFFF");
  const AllocationWatch watch;
  EXPECT_EQ(Load(boastful, *MakeRef<PzPictBMP>()), kHostStream);
  EXPECT_LT(watch.Bytes(), 100'000);
}

TEST(Pict, RefusesAMetafileRecordThatReachesBeyondItselfOrTheObjects) {
  const struct {
    const char *name, *sound, *lying;
  } kCases[] = {
      {"polygon", "0A000000 2403 0300 000000000900000000000900",
       "0A000000 2403 0400 000000000900000000000900"},
      {"brush", "07000000 FC02 0200 00000000 0100", "07000000 FC02 0600 00000000 0100"},
      {"select", "04000000 2D01 0000", "04000000 2D01 0100"},
      {"delete", "04000000 F001 0000", "04000000 F001 FFFF"},
      {"fill region", "05000000 2802 0000 0000", "05000000 2802 0000 0100"},
      {"palette entries", "07000000 3700 0000 0100 00000000", "07000000 3700 0000 0200 00000000"},
      {"escape", "06000000 2606 0F00 0200 0000", "06000000 2606 0F00 0300 0000"},
      {"device bitmap",
       "11000000 2209 2000CC00 0000 0000 0100 0100 0000 0000 0000 0100 0100 0200 0101 0000",
       "11000000 2209 2000CC00 0000 0000 0100 0100 0000 0000 0000 0100 FF7F 0200 0101 0000"},
  };
  for (const auto& [name, sound, lying] : kCases) {
    EXPECT_EQ(PzPictWMF().SetFileBytes(MetafileOf(sound)), kOk) << name;
    EXPECT_EQ(PzPictWMF().SetFileBytes(MetafileOf(lying)), kUnrecognisedData) << name;
  }
}

TEST(Pict, LeavesTheDeviceAsItWasHoweverAMetafileSavesAndRestores) {
  const std::string save = "03000000 1E00", restore = "04000000 2701 FFFF";
  for (const std::string& records : {save + save, restore + restore, save + "04000000 2701 0100"}) {
    PzPictWMF metafile;
    ASSERT_EQ(metafile.SetFileBytes(MetafileOf(records)), kOk);
    Canvas canvas(40, 40);
    const PzScopedClip clip(canvas.surface, PzIRect{{0, 0}, {29, 29}});
    canvas.surface.DrawPicture(metafile, kStretch, {{5, 5}, {9, 9}});
    canvas.surface.Rectangle(PzIRect{{0, 0}, {39, 39}}, PzBrush(kRed), PzDefaultPen);
    EXPECT_EQ(canvas.Count(kRed), 30 * 30) << records;
  }
}

TEST(Pict, IsPlacedAsAsked) {
  EXPECT_EQ(SampleBitmap(50)->PlaceInRect({96, 96}, kBestFit, {{0, 0}, {99, 99}}),
            (PzIRect{{0, 24}, {99, 73}}));
  // Pixels of a square of 100, as ".", "r" and "b": five along the middle, then one at the top.
  const struct {
    PicturePlacement placement;
    const char *bitmap, *metafile;
  } kCases[] = {{kActualSize, "..b...", "rrbbb."}, {kBestFit, "rrbbb.", "rrbbb."},
                {kStretch, "rrbbbr", "rrbbbr"},    {kTile, "rbbbbr", "rrbbbr"},
                {kCrop, "rrbbbr", "rrbbbr"},       {kStackX, "rrrrrr", "rrrrrr"},
                {kStackY, "rrbbbr", "rrbbbr"}};
  for (const auto& [placement, bitmap, metafile] : kCases) {
    for (const bool is_bitmap : {true, false}) {
      Canvas canvas(120, 120);
      canvas.surface.DrawPicture(
          is_bitmap ? static_cast<PzPict&>(*SampleBitmap()) : *SampleMetafile(), placement,
          {{0, 0}, {99, 99}});
      std::string seen;
      for (const auto [x, y] : {PzIPoint{5, 50}, {35, 50}, {55, 50}, {75, 50}, {95, 50}, {5, 5}}) {
        seen += canvas.Pixel(x, y) == kRed ? 'r' : canvas.Pixel(x, y) == kBlue ? 'b' : '.';
      }
      EXPECT_EQ(seen, is_bitmap ? bitmap : metafile) << static_cast<int>(placement);
      EXPECT_TRUE((PzIRect{{0, 0}, {99, 99}}).Contains(canvas.InkBounds().max));
    }
  }
}

TEST(Picture, FindsEachEmbeddedPictureByItsWholeName) {
  std::vector<PzPictureRec> records(120);
  for (size_t i = 0; i < records.size(); ++i)
    PzPicture::AddEmbedded(SampleBitmap(i % 7 + 1), records[i]);
  for (size_t i = 0; i < records.size(); ++i) {
    PzPicture picture;
    records[i].embed = PzPicture::kLinked;
    ASSERT_EQ(picture.SetRecord(records[i]), kOk);
    EXPECT_EQ(picture.GetPict()->GetSize().y, static_cast<int>(i % 7 + 1));
    EXPECT_STREQ(picture.GetRecord().name, records[i].name);
    EXPECT_NE(RoundTrip(picture)->GetPict(), nullptr);
  }
  for (PzPictureRec& record : records) EXPECT_EQ(PzPicture::Release(record), kOk);

  PzPictureRec endless;
  std::memset(&endless, 'x', sizeof endless);
  EXPECT_EQ(PzPicture().SetRecord(endless), kNotPresent);
}

TEST(Picture, ALinkedFileIsLoadedOnceAndMayGoMissing) {
  ASSERT_EQ(SampleBitmap()->SaveFile("linked.tmp"), kOk);
  PzPicture first, second;
  ASSERT_EQ(first.SetRecord(Named("linked.tmp")), kOk);
  ASSERT_EQ(second.SetRecord(Named("LINKED.TMP.old")), kOk);
  EXPECT_EQ(first.GetPict(), second.GetPict());
  EXPECT_EQ(RoundTrip(first)->GetKind(), PictureKind::kBitmap);
  std::remove("linked.tmp");
  EXPECT_EQ(RoundTrip(first)->GetKind(), PictureKind::kNone);
  PzPictureRec record = first.GetRecord();
  EXPECT_EQ(PzPicture::Release(record), kOk);
  EXPECT_EQ(PzPicture::Release(record), kNotPresent);
}

}  // namespace
}  // namespace pz
