/*
 * Saves object graphs, reads them back and compares bytes, values and error codes. kFive, the
 * saved form of one PzInteger, is both the expected output of a save and the sound data that the
 * error cases patch. Everything() builds a graph with one text in three places, which the round
 * trip, the damage test and the out-of-memory test share. Later tests cover rings, size limits and
 * sharing among thousands of objects, then the streams beneath an archive.
 */
#include "foundation/archive/archive.h"

#include <array>
#include <cstring>
#include <set>

#include "foundation/archive/typed_stream.h"
#include "foundation/collections/list.h"
#include "foundation/collections/map.h"
#include "foundation/collections/matrix.h"
#include "foundation/collections/md_array.h"
#include "foundation/values/bytes.h"
#include "foundation/values/date_time.h"
#include "foundation/values/numbers.h"
#include "foundation/values/string.h"
#include "support/allocations.h"
#include "support/foundation/archiving.h"

namespace pz {
namespace {

using namespace test;
using enum PzError;
constexpr auto kReading = PzArchive::Direction::kRead;
constexpr auto kWriting = PzArchive::Direction::kWrite;

// Little-endian fields: object id 0, class id 0, the name's length with its terminator (0A00 is 10
// for nine letters), the name, schema 1, then the value 5. The base classes follow as class ids 1
// and 2, without values of their own.
constexpr char kFive[] =
    "00000000 00000000 0A00 'PzInteger' 00 0100 05000000"
    "01000000 0800 'PzValue' 00 0100 02000000 0900 'PzObject' 00 0100";

// One of every stored class of this layer.
PzRef<PzArray> Everything() {
  const auto text = MakeRef<PzString>("shared");
  const auto map = MakeRef<PzMap>();
  EXPECT_EQ(map->Insert(MakeRef<PzInteger>(2), text), kOk);
  EXPECT_EQ(map->Insert(MakeRef<PzInteger>(1), nullptr), kOk);
  const auto stack = MakeRef<PzStack>();
  EXPECT_EQ(stack->Add(MakeRef<PzDateTime>(1.75)), kOk);
  const auto matrix = MakeRef<PzMatrix>();
  EXPECT_EQ(matrix->SetSize(2, 2), kOk);
  EXPECT_EQ(matrix->SetAt(1, 0, MakeRef<PzDouble>(2.5)), kOk);
  const auto labelled = MakeRef<PzLmdArray>();
  EXPECT_EQ(labelled->SetShape(std::array{2, 3}), kOk);
  EXPECT_EQ(labelled->IndexLabels().SetAt(1, 2, text), kOk);
  const auto bytes = MakeRef<PzBytes>();
  bytes->Append(Hex("01 AB"));

  auto all = MakeRef<PzArray>();
  for (PzRef<PzObject> part :
       std::initializer_list<PzRef<PzObject>>{text, map, stack, matrix, labelled, bytes}) {
    all->Store(part);
  }
  return all;
}

TEST(Archive, WritesIdsHeadersAndOneLevelForEachBase) {
  EXPECT_EQ(Save(PzInteger(5)), Hex(kFive));

  PzArray array;
  const auto text = MakeRef<PzString>("ab");
  ASSERT_EQ(array.SetAt(0, text), kOk);
  ASSERT_EQ(array.SetAt(2, text), kOk);
  // The slots hold text, null, text, so the size is 3 and the count 2. The string is written in
  // full as object 1; the empty slot is FFFFFFFF, and the last slot repeats id 1. The string's
  // base PzObject is the bare class id 2, since its header already stands under PzCollection.
  EXPECT_EQ(Save(array),
            Hex("00000000 00000000 0800 'PzArray' 00 0100 0300"
                "01000000 0D00 'PzCollection' 00 0100 0200 02000000 0900 'PzObject' 00 0100"
                "01000000 03000000 0900 'PzString' 00 0100 0200 'ab' 00"
                "04000000 0800 'PzValue' 00 0100 02000000"
                "FFFFFFFF 01000000"));
}

TEST(Archive, ReadsBackEveryClassAndWhatIsShared) {
  const PzRef<PzArray> all = Everything();
  const PzRef<PzArray> read = RoundTrip(*all);
  EXPECT_TRUE(read->IsEqual(*all));
  EXPECT_EQ(Save(*read), Save(*all));
  // IsEqual would also accept two equal copies of the text. This shows that the map's value and
  // element 0 are one object again.
  EXPECT_EQ(read->GetAt(1)->As<PzMap>()->Lookup(MakeRef<PzInteger>(2)), read->GetAt(0));
}

// Each row makes one replacement in kFive. Where a name is to be judged, its length stays right:
// PzIntegre is as long as PzInteger, and PzDouble comes with 0900. PzDouble and PzArray are known
// classes in the wrong place, hence kWrongClass. The last row drops the final byte, so the stream
// runs out.
TEST(Archive, NamesWhatIsWrongWithTheData) {
  const struct {
    const char *from, *to;
    PzError error;
  } kCases[] = {
      {"'PzInteger'", "'PzIntegre'", kUnrecognisedData},
      {"'PzValue'", "'PzVague'", kUnrecognisedData},
      {"'PzInteger' 00", "'PzIntegerX'", kUnrecognisedData},
      {"0A00", "FFFF", kUnrecognisedData},
      {"'PzInteger' 00 0100", "'PzInteger' 00 0200", kNewerSchema},
      {"0A00 'PzInteger'", "0900 'PzDouble'", kWrongClass},
      {"'PzValue'", "'PzArray'", kWrongClass},
      {"00000000", "FFFFFFFF", kObjectExpected},
      {"'PzObject' 00 0100", "'PzObject' 00 01", kHostStream},
  };
  for (const auto& [from, to, error] : kCases) {
    PzInteger number;
    EXPECT_EQ(Load(Patched(Hex(kFive), from, to), number), error) << to;
  }
}

TEST(Archive, DamagedDataNeitherLeaksNorAllocatesOutOfProportion) {
  const Bytes sound = Save(*Everything());
  for (size_t place = 0; place < sound.size(); ++place) {
    for (const int change : {-1, 0x00, 0x01, 0x7F, 0xFF}) {
      Bytes damaged = sound;
      if (change < 0) damaged.resize(place);
      if (change >= 0) damaged[place] = static_cast<std::byte>(change);
      // Starts after the damaged copy is made, so that the reader's allocations are what it
      // counts. The temporary PzArray is gone at the end of the next statement, and a failed load
      // must then have left nothing alive.
      const AllocationWatch watch;
      const PzError error = Load(damaged, *MakeRef<PzArray>());
      EXPECT_TRUE(change >= 0 || Failed(error)) << place;
      // Sound data may hold a ring, which its reader then owns.
      ASSERT_TRUE(!Failed(error) || watch.Live() == 0) << place << ' ' << change;
      ASSERT_LT(watch.Bytes(), 300'000) << place << ' ' << change;
    }
  }
}

TEST(Archive, RunningOutOfMemoryAnywhereIsAnError) {
  const Bytes sound = Save(*Everything());
  PzError error = kOutOfMemory;
  // Each round lets one more allocation succeed, until the read goes through. The assertion at the
  // top checks the result of the round before.
  for (int calls = 0; Failed(error); ++calls) {
    ASSERT_EQ(error, kOutOfMemory);
    PzMemoryReader stream(sound);
    PzArchive archive(stream, kReading);
    PzArray array;
    AllocationWatch watch;
    watch.FailAfter(calls);
    error = archive.ReadRoot(array);
  }
}

TEST(Archive, ReadsARingBackButRefusesEndlessNesting) {
  PzArray ring;
  ring.Store(&ring);
  const PzRef<PzArray> read = RoundTrip(ring);
  EXPECT_EQ(read->GetAt(0), read.Get());
  // An array that holds itself also keeps itself alive, so both rings are broken by hand.
  ring.RemoveAll();
  read->RemoveAll();

  Bytes nested =
      Hex("00000000 00000000 0800 'PzArray' 00 0100 0100"
          "01000000 0D00 'PzCollection' 00 0100 0100 02000000 0900 'PzObject' 00 0100");
  // Each level is an array whose single element is the next level, with its own object id copied
  // over the first four bytes. The innermost lacks its element, so a reader that went all the way
  // would run out of data and report kHostStream; kUnrecognisedData shows that it stopped at the
  // depth.
  for (int id = 1; id < 50'000; ++id) {
    Bytes level = Hex("00000000 00000000 0100 01000000 0100 02000000");
    std::memcpy(level.data(), &id, sizeof id);
    nested.insert(nested.end(), level.begin(), level.end());
  }
  EXPECT_EQ(Load(nested, *MakeRef<PzArray>()), kUnrecognisedData);
}

TEST(Archive, RefusesToWriteWhatCouldNotBeRead) {
  EXPECT_EQ(SaveResult(PzString(std::string(32767, 'x'))), kOk);
  EXPECT_EQ(SaveResult(PzString(std::string(32768, 'x'))), kInvalidArgument);
  PzMatrix matrix;
  ASSERT_EQ(matrix.SetSize(32768, 1), kOk);
  EXPECT_EQ(SaveResult(matrix), kInvalidArgument);

  // Its count of objects wraps, but the reader counts again.
  ASSERT_EQ(matrix.SetSize(200, 200), kOk);
  while (!Failed(matrix.Add(MakeRef<PzInteger>()))) {
  }
  EXPECT_EQ(RoundTrip(matrix)->GetCount(), 40'000);

  // A member object must be stored in its own place first.
  PzLmdArray labelled;
  ASSERT_EQ(labelled.AddDimension(1), kOk);
  ASSERT_EQ(labelled.Add(&labelled.DimensionLabels()), kOk);
  EXPECT_EQ(SaveResult(labelled), kObjectExpected);

  PzMemoryReader stream({});
  EXPECT_EQ(PzArchive(stream, kReading).WriteRoot(matrix), kNotAllowed);
}

TEST(Archive, FindsWhatIsSharedAmongManyObjectsWrittenOutOfTheirOrder) {
  constexpr int kObjects = 20'000;
  std::vector<PzRef<PzInteger>> objects;
  for (int i = 0; i < kObjects; ++i) objects.push_back(MakeRef<PzInteger>(i));
  // Neighbours in memory land far apart in the file.
  PzMatrix matrix;
  ASSERT_EQ(matrix.SetSize(200, 2 * kObjects / 200), kOk);
  for (int cell = 0; cell < kObjects; ++cell) {
    // 7919 shares no factor with 20,000, so the products reach every index once: cell 3 takes
    // object 23,757 % 20,000 = 3,757. The same object also goes into the mirrored cell, here
    // 39,996.
    const PzRef<PzInteger>& object = objects[cell * 7919 % kObjects];
    ASSERT_EQ(matrix.SetAtIndex(cell, object), kOk);
    ASSERT_EQ(matrix.SetAtIndex(2 * kObjects - 1 - cell, object), kOk);
  }

  const PzRef<PzMatrix> read = RoundTrip(matrix);
  std::set<const PzObject*> distinct;
  for (int cell = 0; cell < kObjects; ++cell) {
    const PzObject* object = read->GetAt(cell);
    ASSERT_EQ(object, read->GetAt(2 * kObjects - 1 - cell)) << cell;
    ASSERT_TRUE(object->IsEqual(*objects[cell * 7919 % kObjects])) << cell;
    distinct.insert(object);
  }
  EXPECT_EQ(distinct.size(), kObjects);
  EXPECT_EQ(Save(*read), Save(matrix));
}

TEST(PieceWriter, CollectsWhatAMemoryWriterWould) {
  PzPieceWriter pieces;
  PzMemoryWriter whole;
  std::byte next{0};
  for (const size_t length : {0, 1, 4095, 4096, 1, 300'000, 70'000, 3}) {
    Bytes bytes(length);
    // The values 1, 6, 31, 156, 13 and so on run through all 256 bytes and carry on across the
    // pieces, so that a byte lost or repeated at a seam shows up.
    for (std::byte& byte : bytes) byte = next = static_cast<std::byte>(int(next) * 5 + 1);
    pieces.Write(bytes);
    whole.Write(bytes);
  }
  ASSERT_EQ(pieces.GetSize(), whole.Bytes().size());
  Bytes copied(pieces.GetSize() + 1, std::byte{0x5A});
  pieces.CopyTo(copied);
  EXPECT_TRUE(std::ranges::equal(std::span(copied).first(pieces.GetSize()), whole.Bytes()));
  EXPECT_EQ(copied.back(), std::byte{0x5A});
  PzMemoryWriter streamed;
  pieces.CopyTo(streamed);
  EXPECT_TRUE(std::ranges::equal(streamed.Bytes(), whole.Bytes()));
}

TEST(Archive, AnArrayOfOneClassRefusesAnother) {
  PzArray mixed;
  mixed.Store(MakeRef<PzInteger>());
  PzArrayOf<PzString> strings;
  EXPECT_EQ(LoadValue(Save(mixed), strings), kWrongClass);
  PzArrayOf<PzValue> values;
  EXPECT_EQ(LoadValue(Save(mixed), values), kOk);
}

TEST(CallbackStream, IsCalledForEachFieldAndNeverAfterItFailed) {
  std::vector<int> lengths;
  PzCallbackStream stream([&](void*, uint16_t length) {
    lengths.push_back(length);
    return lengths.size() == 5 ? 77 : 0;
  });
  // The five calls carry the object id, the class id, the name's length, the ten bytes of the name
  // and the schema. The nonzero 77 from the fifth ends the writing: the value 5 is not passed on,
  // the read below gives 0 without a call, and 77 stays the last result.
  EXPECT_EQ(PzArchive(stream, kWriting).WriteRoot(PzInteger(5)), kHostStream);
  EXPECT_EQ(PzTypedStream(stream).Read<int32_t>(), 0);
  EXPECT_EQ(lengths, (std::vector{4, 4, 2, 10, 2}));
  EXPECT_EQ(stream.GetLastResult(), 77);
}

TEST(FileStream, HoldsAnArchiveAndReportsWhatGoesWrong) {
  using enum PzFileStream::Mode;
  {
    PzFileStream file("five.tmp", kWrite);
    EXPECT_EQ(PzArchive(file, kWriting).WriteRoot(PzInteger(5)), kOk);
  }
  {
    PzFileStream file("five.tmp", kRead);
    PzInteger number;
    EXPECT_EQ(PzArchive(file, kReading).ReadRoot(number), kOk);
    EXPECT_EQ(number.Get(), 5);
    // The archive took the whole file, so one more read meets its end.
    EXPECT_EQ(PzTypedStream(file).Read<int16_t>(), 0);
    EXPECT_EQ(file.GetStatus(), kFileIo);
  }
  std::remove("five.tmp");
  EXPECT_EQ(PzFileStream("five.tmp", kRead).GetStatus(), kCannotOpen);

  // So little stays in the buffer until the end. Only Wine has this device.
  if (PzFileStream full("Z:\\dev\\full", kWrite); full.IsGood()) {
    EXPECT_EQ(PzArchive(full, kWriting).WriteRoot(PzInteger(5)), kFileIo);
  }
}

}  // namespace
}  // namespace pz
