/*
 * Turns sample pictures into bytes, reads those back whole, cut short or altered, and compares
 * what comes out, either byte for byte or by the error returned. The metafile tests wrap
 * hand-written records in a minimal file through MetafileOf, so that a single record decides
 * whether SetFileBytes accepts it. The drawing tests paint on a Canvas and then count or sample
 * its pixels. The last two tests go through PzPicture records, whose names lead to pictures that
 * are registered until Release drops them.
 */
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

// Copies the bytes out of the writer, which is gone once the function returns, so that results can
// be held and compared.
Bytes FileOf(const PzPict& picture, PzPict::FileForm form = PzPict::FileForm::kWithHeader) {
  PzMemoryWriter file;
  picture.WriteFileBytes(file, form);
  return {file.Bytes().begin(), file.Bytes().end()};
}

// The fields not set here start at zero. strcpy checks no length, so the name and its terminator
// have to fit the record's field.
PzPictureRec Named(const char* name) {
  PzPictureRec record{.placement = PZCH_PLACE_TILE};
  std::strcpy(record.name, name);
  return record;
}

// A metafile file with room for one object.
Bytes MetafileOf(const Bytes& records) {
  // The file size in this header stays zero until the records and the closing are in place, since
  // only then is it known.
  Bytes file = Hex("0100 0900 0003 00000000 0100 20000000 0000");
  file.insert(file.end(), records.begin(), records.end());
  // A record of three words with function 0 ends a metafile, so it has to come after the caller's
  // records.
  const Bytes closing = Hex("03000000 0000");
  file.insert(file.end(), closing.begin(), closing.end());
  // The size counts words of the whole file. A select record of 8 bytes makes 18 + 8 + 6 = 32
  // bytes, so mtSize becomes 16.
  reinterpret_cast<METAHEADER&>(file.front()).mtSize = file.size() / sizeof(WORD);
  return file;
}

Bytes MetafileOf(const std::string& records) { return MetafileOf(Hex(records)); }

TEST(Pict, WritesTheStandardHeaders) {
  const Bytes bitmap = FileOf(*SampleBitmap());
  // Numbers are little-endian: 0x356 is a file of 854 bytes, and 0x36 puts the pixels at byte 54,
  // after the 14 bytes of this header and the 40 of the next.
  EXPECT_EQ(Bytes(bitmap.begin(), bitmap.begin() + 14), Hex("'BM' 56030000 00000000 36000000"));
  const Bytes metafile = FileOf(*SampleMetafile());
  // The last word is the checksum, the exclusive or of the ten words before it: CDD7 ^ 9AC6 =
  // 5711, then ^ 07D0 = 50C1. The two equal words 03E8 cancel out.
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
    // Loads into the object that the file just filled, so the archive has to replace contents that
    // are already there.
    ASSERT_EQ(Load(Save(*picture), *read), kOk);
    EXPECT_EQ(Save(*read), Save(*picture));

    ASSERT_EQ(PzPutPictureOnClipboard(GetDesktopWindow(), *picture, /*empty_first=*/true), kOk);
    ASSERT_EQ(PzGetPictureFromClipboard(nullptr, read), kOk);
    // After the clipboard only kind and size are compared, not the bytes, so this test allows
    // another encoding of the same picture.
    EXPECT_EQ(read->GetKind(), picture->GetKind());
    EXPECT_EQ(read->GetSize(), picture->GetSize());
    // Save finishes before Load starts, so the picture is read from a copy of its own bytes.
    EXPECT_EQ(Load(Save(*read), *read), kOk);
  }
  std::remove("picture.tmp");
  // An invented window handle has to end in an error return.
  EXPECT_EQ(PzPutPictureOnClipboard(reinterpret_cast<HWND>(1234), *SampleBitmap(), true), kDevice);
}

TEST(Pict, RefusesFilesThatAreCutOrLie) {
  for (const PzRef<PzPict>& picture :
       {PzRef<PzPict>(SampleBitmap(2)), PzRef<PzPict>(SampleMetafile())}) {
    const Bytes file = FileOf(*picture);
    // Tries every proper prefix, from no bytes at all to all but the last one. The bytes were
    // copied out beforehand, so a failed call on the picture can't disturb them.
    for (size_t size = 0; size < file.size(); ++size) {
      ASSERT_EQ(picture->SetFileBytes(std::span(file).first(size)), kUnrecognisedData) << size;
    }
  }
  const Bytes bitmap = FileOf(*SampleBitmap(2));
  // In turn: no width, a width and height whose product overflows 32 bits, a height that has no
  // positive counterpart in 32 bits, and two depths that don't match the pixels in the file.
  for (const char* header :
       {"00000000 02000000 0100 2000", "FFFFFF7F FFFFFF7F 0100 2000", "04000000 00000080 0100 2000",
        "04000000 02000000 0100 0800", "04000000 02000000 0100 0700"}) {
    EXPECT_EQ(PzPictBMP().SetFileBytes(Patched(bitmap, "04000000 02000000 0100 2000", header)),
              kUnrecognisedData)
        << header;
  }

  // The bitmap of 0x56 = 86 bytes now claims a size of 0xFFFFFFFF inside an archive that is no
  // longer than before.
  const Bytes boastful = Patched(Save(*SampleBitmap(2)), "'BM' 56000000", "'BM' FFFFFFFF");
  // Starts after the forged bytes are made, so only the load is counted. A reader that reserved
  // the claimed size before reading would far exceed the limit below.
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
  // The two records of a case are equally long and differ in one word, such as the polygon's count
  // of 3 or 4 points where only 3 follow. Accepting the sound one first shows that this word alone
  // causes the refusal. The sound select names slot 0 though nothing was created in it: with room
  // for one object, slot 0 is in range and slot 1 is not.
  for (const auto& [name, sound, lying] : kCases) {
    EXPECT_EQ(PzPictWMF().SetFileBytes(MetafileOf(sound)), kOk) << name;
    EXPECT_EQ(PzPictWMF().SetFileBytes(MetafileOf(lying)), kUnrecognisedData) << name;
  }
}

// Each record holds just what its function reads; with a word less, or none, it is refused.
TEST(Pict, RefusesAMetafileRecordShorterThanWhatItsFunctionReads) {
  // This bitmap takes 52 bytes, or 26 words, which the size of each record that ends in it has to
  // include: the pattern record has 5 words of its own, and 5 + 26 = 31 = 0x1F.
  const std::string kDib =
      "28000000 01000000 01000000 0100 0100 00000000 00000000 00000000 "
      "00000000 02000000 00000000 00000000 FFFFFF00 80000000";
  const struct {
    const char* name;
    std::string record;
  } kCases[] = {
      {"background mode", "04000000 0201 0100"},
      {"mapping mode", "04000000 0301 0800"},
      {"drawing mode", "04000000 0401 0D00"},
      {"fill mode", "04000000 0601 0100"},
      {"stretch mode", "04000000 0701 0300"},
      {"character extra", "04000000 0801 0100"},
      {"text alignment", "04000000 2E01 1800"},
      {"restore", "04000000 2701 FFFF"},
      {"resize palette", "04000000 3901 0100"},
      {"layout", "05000000 4901 0000 0000"},
      {"mapper flags", "05000000 3102 0100 0000"},
      {"background colour", "05000000 0102 FF00 0000"},
      {"text colour", "05000000 0902 0000 FF00"},
      {"justification", "05000000 0A02 0100 0200"},
      {"window origin", "05000000 0B02 0A00 0A00"},
      {"window extent", "05000000 0C02 6400 6400"},
      {"viewport origin", "05000000 0D02 0A00 0A00"},
      {"viewport extent", "05000000 0E02 6400 6400"},
      {"window offset", "05000000 0F02 0A00 0A00"},
      {"viewport offset", "05000000 1102 0A00 0A00"},
      {"window scale", "07000000 1004 0100 0200 0100 0200"},
      {"viewport scale", "07000000 1204 0100 0200 0100 0200"},
      {"line to", "05000000 1302 0A00 0A00"},
      {"move to", "05000000 1402 0A00 0A00"},
      {"clip offset", "05000000 2002 0A00 0A00"},
      {"clip exclusion", "07000000 1504 0A00 0A00 0000 0000"},
      {"clip intersection", "07000000 1604 0A00 0A00 0000 0000"},
      {"rectangle", "07000000 1B04 0A00 0A00 0000 0000"},
      {"ellipse", "07000000 1804 0A00 0A00 0000 0000"},
      {"pixel", "07000000 1F04 0000 0000 0100 0100"},
      {"flood fill", "07000000 1904 0000 0000 0100 0100"},
      {"extended flood fill", "08000000 4805 0100 0000 0000 0100 0100"},
      {"round rectangle", "09000000 1C06 0200 0200 0A00 0A00 0000 0000"},
      {"pattern block", "09000000 1D06 2100 F000 0A00 0A00 0000 0000"},
      {"arc", "0B000000 1708 0000 0000 0A00 0A00 0A00 0A00 0000 0000"},
      {"pie", "0B000000 1A08 0000 0000 0A00 0A00 0A00 0A00 0000 0000"},
      {"chord", "0B000000 3008 0000 0000 0A00 0A00 0A00 0A00 0000 0000"},
      {"polyline", "08000000 2503 0200 0000 0000 0900 0900"},
      {"polygons", "09000000 3805 0100 0200 0000 0000 0900 0900"},
      {"text", "07000000 2105 0200 'ab' 0000 0000"},
      {"placed text", "08000000 320A 0000 0000 0200 0000 'ab'"},
      {"opaque text", "0C000000 320A 0000 0000 0200 0200 0000 0000 0A00 0A00 'ab'"},
      {"clipped text", "0C000000 320A 0000 0000 0200 0400 0000 0000 0A00 0A00 'ab'"},
      {"spaced text", "0A000000 320A 0000 0000 0200 0000 'ab' 0500 0500"},
      {"text spaced both ways", "0C000000 320A 0000 0000 0200 0020 'ab' 0500 0000 0500 0000"},
      {"escape", "06000000 2606 0F00 0200 0000"},
      {"select", "04000000 2D01 0000"},
      {"select palette", "04000000 3402 0000"},
      {"delete", "04000000 F001 0000"},
      {"invert region", "04000000 2A01 0000"},
      {"paint region", "04000000 2B01 0000"},
      {"clip region", "04000000 2C01 0000"},
      {"fill region", "05000000 2802 0000 0000"},
      {"frame region", "07000000 2904 0000 0000 0100 0100"},
      {"pen", "08000000 FA02 0000 0100 0000 0000 0000"},
      {"brush", "07000000 FC02 0200 00000000 0100"},
      {"font", "0E000000 FB02 F4FF 0000 0000 0000 9001 0000 0000 0000 0000 'Ar' 0000"},
      {"region",
       "14000000 FF06 0000 0600 00000000 2200 0100 0200 0000 0000 0A00 0A00 "
       "0200 0000 0A00 0000 0A00 0200"},
      {"palette", "07000000 F700 0003 0100 00000000"},
      {"animated palette", "07000000 3604 0000 0100 00000000"},
      {"palette entries", "07000000 3700 0000 0100 00000000"},
      {"device pattern",
       "14000000 F901 0000 0100 0100 0200 0101 00000000 0000 0000 0000 0000 "
       "0000 0000 0000 0000 0000 8000"},
      {"pattern", "1F000000 4201 0300 0100 " + kDib},
      {"bits to device", "26000000 330D 0000 0100 0000 0000 0000 0100 0100 0000 0000 " + kDib},
      {"stretched bits",
       "28000000 430F 2000 CC00 0000 0100 0100 0000 0000 0100 0100 0000 0000 " + kDib},
      {"block without a source", "0C000000 2209 2100 F000 0000 0000 0000 0A00 0A00 0000 0000"},
      {"stretch without a source",
       "0E000000 230B 2100 F000 0A00 0A00 0000 0000 0000 0A00 0A00 0000 0000"},
      {"bits block without a source", "0C000000 4009 2100 F000 0000 0000 0000 0A00 0A00 0000 0000"},
      {"bits stretch without a source",
       "0E000000 410B 2100 F000 0A00 0A00 0000 0000 0000 0A00 0A00 0000 0000"},
      {"bits block", "25000000 4009 2000 CC00 0000 0000 0100 0100 0000 0000 " + kDib},
  };
  for (const auto& [name, record] : kCases) {
    const Bytes sound = Hex(record);
    // A record begins with its own length in words. This catches a mistyped case, which might
    // otherwise be refused below for the wrong reason.
    ASSERT_EQ(sound.size(), reinterpret_cast<const DWORD&>(sound.front()) * sizeof(WORD)) << name;
    EXPECT_EQ(PzPictWMF().SetFileBytes(MetafileOf(record)), kOk) << name;
    // Three words hold just the length and the function. For a record of four words both cuts are
    // the same.
    for (const size_t words : {sound.size() / 2 - 1, size_t{3}}) {
      Bytes cut(sound.begin(), sound.begin() + 2 * words);
      // The shortened record states its new length, so the file stays consistent and only the
      // missing parameters can get it refused.
      reinterpret_cast<DWORD&>(cut.front()) = static_cast<DWORD>(words);
      EXPECT_EQ(PzPictWMF().SetFileBytes(MetafileOf(cut)), kUnrecognisedData)
          << name << " of " << words << " words";
    }
  }
}

// GDI reads a face up to its end, and no further than the size of the field.
TEST(Pict, RefusesAFontWhoseFaceRunsOutOfItsRecord) {
  // With the length in front this makes 12 words, so a record of 0x0C words has no face at all.
  const std::string fixed = "FB02 F4FF 0000 0000 0000 9001 0000 0000 0000 0000 ";
  const std::string full_face = "'Arial Narrow Bold Condensed Text'";
  // The face fills its 32 bytes without a terminator: 12 + 16 words = 0x1C. It is accepted because
  // reading stops at the end of the field.
  EXPECT_EQ(PzPictWMF().SetFileBytes(MetafileOf("1C000000 " + fixed + full_face)), kOk);
  // The face ends at its zero byte, and what follows it doesn't matter.
  EXPECT_EQ(PzPictWMF().SetFileBytes(MetafileOf("0E000000 " + fixed + "'A' 00 'xy'")), kOk);
  // No face, four characters without an end, and 30 characters, which are one word short of the
  // full field and have no end either.
  for (const std::string& record : {"0C000000 " + fixed, "0E000000 " + fixed + "'Aria'",
                                    "1B000000 " + fixed + "'Arial Narrow Bold Condensed Te'"}) {
    EXPECT_EQ(PzPictWMF().SetFileBytes(MetafileOf(record)), kUnrecognisedData) << record;
  }
}

TEST(Pict, LeavesTheDeviceAsItWasHoweverAMetafileSavesAndRestores) {
  // The restore with FFFF, that is -1, goes back one level, while the one with 1 below names an
  // absolute level, which can be a state saved before the metafile began.
  const std::string save = "03000000 1E00", restore = "04000000 2701 FFFF";
  for (const std::string& records : {save + save, restore + restore, save + "04000000 2701 0100"}) {
    PzPictWMF metafile;
    ASSERT_EQ(metafile.SetFileBytes(MetafileOf(records)), kOk);
    Canvas canvas(40, 40);
    // Corners are inclusive, so the clip lets through 30 by 30 pixels.
    const PzScopedClip clip(canvas.surface, PzIRect{{0, 0}, {29, 29}});
    canvas.surface.DrawPicture(metafile, kStretch, {{5, 5}, {9, 9}});
    // Aims at all 40 by 40 pixels. Had the metafile undone the caller's clip, more than 900 could
    // turn red; had it left a narrower one behind, fewer would.
    canvas.surface.Rectangle(PzIRect{{0, 0}, {39, 39}}, PzBrush(kRed), PzDefaultPen);
    EXPECT_EQ(canvas.Count(kRed), 30 * 30) << records;
  }
}

TEST(Pict, IsPlacedAsAsked) {
  // The picture is twice as wide as high, so it takes the full width and 50 rows. Centring them
  // gives rows 24 to 73, with 24 free rows above and 26 below.
  EXPECT_EQ(SampleBitmap(50)->PlaceInRect({96, 96}, kBestFit, {{0, 0}, {99, 99}}),
            (PzIRect{{0, 24}, {99, 73}}));
  // Pixels of a square of 100, as ".", "r" and "b": five along the middle, then one at the top.
  const struct {
    // The sixth character comes from the corner at (5, 5) and tells whether the placement reaches
    // the top: kBestFit leaves it blank, kStretch paints it.
    PicturePlacement placement;
    const char *bitmap, *metafile;
  } kCases[] = {{kActualSize, "..b...", "rrbbb."}, {kBestFit, "rrbbb.", "rrbbb."},
                {kStretch, "rrbbbr", "rrbbbr"},    {kTile, "rbbbbr", "rrbbbr"},
                {kCrop, "rrbbbr", "rrbbbr"},       {kStackX, "rrrrrr", "rrrrrr"},
                {kStackY, "rrbbbr", "rrbbbr"}};
  for (const auto& [placement, bitmap, metafile] : kCases) {
    for (const bool is_bitmap : {true, false}) {
      Canvas canvas(120, 120);
      // The cast gives both branches the common base type. The temporary reference that owns the
      // picture lives until the call has returned.
      canvas.surface.DrawPicture(
          is_bitmap ? static_cast<PzPict&>(*SampleBitmap()) : *SampleMetafile(), placement,
          {{0, 0}, {99, 99}});
      std::string seen;
      for (const auto [x, y] : {PzIPoint{5, 50}, {35, 50}, {55, 50}, {75, 50}, {95, 50}, {5, 5}}) {
        seen += canvas.Pixel(x, y) == kRed ? 'r' : canvas.Pixel(x, y) == kBlue ? 'b' : '.';
      }
      EXPECT_EQ(seen, is_bitmap ? bitmap : metafile) << static_cast<int>(placement);
      // The canvas has 20 pixels to spare to the right and below, where a tile or stacked copy
      // that isn't cut off at the rectangle would leave ink.
      EXPECT_TRUE((PzIRect{{0, 0}, {99, 99}}).Contains(canvas.InkBounds().max));
    }
  }
}

TEST(Picture, FindsEachEmbeddedPictureByItsWholeName) {
  std::vector<PzPictureRec> records(120);
  // Heights run from 1 to 7 and start again, so neighbouring records differ in height and a lookup
  // that lands on the next one is noticed.
  for (size_t i = 0; i < records.size(); ++i)
    PzPicture::AddEmbedded(SampleBitmap(i % 7 + 1), records[i]);
  for (size_t i = 0; i < records.size(); ++i) {
    PzPicture picture;
    // Even marked as linked, the record has to lead to the embedded picture of that name.
    records[i].embed = PzPicture::kLinked;
    ASSERT_EQ(picture.SetRecord(records[i]), kOk);
    EXPECT_EQ(picture.GetPict()->GetSize().y, static_cast<int>(i % 7 + 1));
    EXPECT_STREQ(picture.GetRecord().name, records[i].name);
    EXPECT_NE(RoundTrip(picture)->GetPict(), nullptr);
  }
  // Each AddEmbedded is matched by one Release, which still succeeds after the PzPicture objects
  // that used the record are gone.
  for (PzPictureRec& record : records) EXPECT_EQ(PzPicture::Release(record), kOk);

  PzPictureRec endless;
  // Leaves no terminator anywhere in the record, so the lookup has to stop at the end of the name
  // field.
  std::memset(&endless, 'x', sizeof endless);
  EXPECT_EQ(PzPicture().SetRecord(endless), kNotPresent);
}

TEST(Picture, ALinkedFileIsLoadedOnceAndMayGoMissing) {
  ASSERT_EQ(SampleBitmap()->SaveFile("linked.tmp"), kOk);
  PzPicture first, second;
  ASSERT_EQ(first.SetRecord(Named("linked.tmp")), kOk);
  // Differs from the first name in case and ending, yet has to give the very same picture object.
  ASSERT_EQ(second.SetRecord(Named("LINKED.TMP.old")), kOk);
  EXPECT_EQ(first.GetPict(), second.GetPict());
  EXPECT_EQ(RoundTrip(first)->GetKind(), PictureKind::kBitmap);
  std::remove("linked.tmp");
  // The first picture still holds what it loaded, but a copy read from an archive needs the file
  // and comes back empty, without failing.
  EXPECT_EQ(RoundTrip(first)->GetKind(), PictureKind::kNone);
  PzPictureRec record = first.GetRecord();
  EXPECT_EQ(PzPicture::Release(record), kOk);
  // One Release is enough although two pictures were set from the file, so the second finds
  // nothing.
  EXPECT_EQ(PzPicture::Release(record), kNotPresent);
}

}  // namespace
}  // namespace pz
