/*
 * Drives the collections through chains of edits and compares the result as a string of letters.
 * Array() and Matrix() build a collection from such a string, and Letters() turns one back while
 * checking its GetCount(). The steps of a test build on one another, so a changed step alters the
 * strings expected after it. Detach looks for the very object, whereas FindEqual and RemoveEqual
 * go by value, and several expectations rest on that difference.
 */
#include <algorithm>
#include <array>
#include <numeric>
#include <random>

#include "foundation/collections/iterator.h"
#include "foundation/collections/list.h"
#include "foundation/collections/map.h"
#include "foundation/collections/matrix.h"
#include "foundation/collections/md_array.h"
#include "foundation/values/numbers.h"
#include "foundation/values/string.h"
#include "support/allocations.h"
#include "support/foundation/archiving.h"

namespace pz {
namespace {

using namespace test;
using enum PzError;

// Collections are written as one letter for each slot, with "_" for an empty one.
PzRef<PzObject> Letter(char letter) {
  return letter == '_' ? nullptr : MakeRef<PzString>(std::string(1, letter));
}

std::string Letters(const PzCollection& collection) {
  std::string letters;
  for (int i = 0; i < collection.GetSize(); ++i) {
    letters += collection.GetAt(i) ? collection.GetAt(i)->As<PzString>()->Text() : "_";
  }
  EXPECT_EQ(collection.GetCount(), std::ssize(letters) - std::ranges::count(letters, '_'));
  return letters;
}

PzArray Array(std::string_view letters) {
  PzArray array;
  // SetAt at the current size appends, even an empty slot; Store would fill the first gap instead.
  for (const char letter : letters) EXPECT_EQ(array.SetAt(array.GetSize(), Letter(letter)), kOk);
  return array;
}

PzMatrix Matrix(int rows, std::string_view letters) {
  PzMatrix matrix;
  EXPECT_EQ(matrix.SetSize(rows, letters.size() / rows), kOk);
  for (size_t i = 0; i < letters.size(); ++i)
    EXPECT_EQ(matrix.SetAtIndex(i, Letter(letters[i])), kOk);
  return matrix;
}

TEST(Array, ReusesEmptySlotsAndKeepsItsSizeOnRemoval) {
  PzArray array = Array("a_c");
  EXPECT_EQ(array.Store(Letter('b')), 1);
  EXPECT_EQ(array.Store(Letter('d')), 3);
  array.RemoveAtIndex(1);
  EXPECT_EQ(Letters(array), "acd_");
  // Detach empties the slot where it is, while RemoveAtIndex closed the gap: "acd_" becomes
  // "_cd_". Inserting at 5 then pads this to "_cd__x".
  EXPECT_EQ(array.Detach(*array.GetAt(0)), kOk);
  EXPECT_EQ(array.InsertAt(5, Letter('x')), kOk);
  // The source is taken up to its first empty slot, so r stays behind.
  EXPECT_EQ(array.InsertAll(2, Array("pq_r")), kOk);
  EXPECT_EQ(Letters(array), "_cpqd__x");
  array.Pack();
  EXPECT_EQ(Letters(array), "cpqdx");
  EXPECT_EQ(array.SetAt(-1, nullptr), kInvalidArgument);
  EXPECT_EQ(array.Detach(*Letter('c')), kNotPresent);
  EXPECT_EQ(array.FindEqual(*Letter('q')), 2);
}

TEST(Array, ComparesSlotBySlotAndClonesDeeplyOnRequest) {
  EXPECT_GT(Array("a_").Compare(Array("ab")), 0);
  EXPECT_LT(Array("a").Compare(Array("ab")), 0);
  const PzArray array = Array("a_b");
  EXPECT_EQ(CloneOf(&array)->GetAt(2), array.GetAt(2));
  EXPECT_NE(DeepCloneOf(&array)->GetAt(2), array.GetAt(2));
  EXPECT_TRUE(array.DeepClone()->IsEqual(array));
  EXPECT_EQ(PzIterator().CopyFrom(array), kCopyFailed);
}

TEST(Collections, GrowGeometrically) {
  const PzRef<PzObject> element = Letter('a');
  PzArray array;
  PzList list;
  PzMatrix matrix = Matrix(1, "ab");
  PzString text;
  const AllocationWatch watch;
  for (int i = 0; i < 20'000; ++i) {
    array.Store(element);
    ASSERT_EQ(list.Add(element), kOk);
    ASSERT_EQ(matrix.InsertRows(matrix.GetRowCount(), 1), kOk);
    text.AppendChar('a');
  }
  // Doubling takes about 15 allocations to pass 20,000, so four collections stay near 60; growth
  // by a small fixed step would take thousands.
  EXPECT_LT(watch.Calls(), 100);
}

TEST(List, InsertsAnywhereAndAppendsWhatItCopies) {
  PzList list;
  EXPECT_EQ(list.InsertAfter(0, Letter('y')), kNotPresent);
  EXPECT_EQ(list.AddHead(Letter('x')), kOk);
  EXPECT_EQ(list.InsertAfter(0, Letter('y')), kOk);
  EXPECT_EQ(list.AddAllAtHead(Array("ab")), kOk);
  EXPECT_EQ(list.CopyFrom(*list.Clone()), kOk);
  // The clone shares its elements, so the list is now "abxyabxy" with each object in it twice.
  // Detach takes out the first place that holds the object found at 5, which is index 1.
  EXPECT_EQ(list.Detach(*list.GetAt(5)), kOk);
  EXPECT_EQ(Letters(list), "axyabxy");

  PzIterator walk(&list);
  // Next(7) moves on seven elements and gives the last of them. The next call meets the end, and
  // the one after it starts over.
  EXPECT_EQ(walk.Next(7), list.GetAt(6));
  EXPECT_EQ(walk.Next(), nullptr);
  EXPECT_EQ(walk.Next(), list.GetAt(0));
}

TEST(List, RefusesAStoredNullOrANegativeCount) {
  const Bytes empty = Save(PzList());
  Bytes with_null = Patched(empty, "'PzCollection' 00 0100 0000", "'PzCollection' 00 0100 0100");
  // A count of 1, with the null id FFFFFFFF as the element. The count FFFF further down reads as
  // -1.
  with_null.resize(with_null.size() + 4, std::byte{0xFF});
  PzList list;
  EXPECT_EQ(Load(with_null, list), kUnrecognisedData);
  EXPECT_EQ(
      Load(Patched(empty, "'PzCollection' 00 0100 0000", "'PzCollection' 00 0100 FFFF"), list),
      kUnrecognisedData);
}

TEST(Btree, StaysOrderedAndBalancedThroughInsertionsAndRemovals) {
  std::mt19937 random(1);
  std::vector<int> keys(1500);
  std::iota(keys.begin(), keys.end(), 0);
  // Keys go in ascending in the first round and shuffled in the second; both rounds remove them in
  // shuffled order. As the keys are 0 to 1499, an element's index equals its key.
  for (int round = 0; round < 2; ++round) {
    PzBtree tree;
    for (const int key : keys) ASSERT_EQ(tree.Add(MakeRef<PzInteger>(key)), kOk);
    EXPECT_EQ(tree.Add(MakeRef<PzInteger>(7)), kDuplicate);
    EXPECT_EQ(tree.Detach(PzInteger(7)), kNotPresent);
    EXPECT_LE(tree.GetInnerLevels(), 3);
    int expected = 0;
    for (const PzObject* element : tree) ASSERT_EQ(element->As<PzInteger>()->Get(), expected++);
    EXPECT_EQ(tree.FindEqual(PzInteger(1234)), 1234);

    std::ranges::shuffle(keys, random);
    for (const int key : keys) {
      if (key % 16 == 0) {
        ASSERT_EQ(tree.CheckConsistency(), kOk);
      }
      ASSERT_EQ(tree.RemoveEqual(PzInteger(key))->As<PzInteger>()->Get(), key);
    }
    EXPECT_EQ(tree.GetCount(), 0);
  }
}

// The comparison is random and never 0, so Add sees no duplicates and the order in the tree means
// nothing. Detach must still find each element by identity.
TEST(Btree, KeepsEveryElementWhateverTheComparisonAnswers) {
  struct Fickle : PzObject {
    int Compare(const PzObject&) const override {
      static std::mt19937 random(2);
      return random() % 2 ? 1 : -1;
    }
  };
  std::vector<Fickle> elements(600);
  PzBtree tree;
  for (Fickle& element : elements) ASSERT_EQ(tree.Add(&element), kOk);
  for (const Fickle& element : elements) ASSERT_EQ(tree.Detach(element), kOk);
  EXPECT_EQ(tree.GetCount(), 0);
}

TEST(Map, KeepsTheFirstValueOfAKeyAndOnlyAssociations) {
  PzMap map;
  EXPECT_EQ(map.Insert(Letter('k'), Letter('1')), kOk);
  EXPECT_EQ(map.Insert(Letter('k'), Letter('2')), kDuplicate);
  EXPECT_EQ(map.Insert(nullptr, Letter('3')), kOk);
  EXPECT_TRUE(map.Lookup(Letter('k'))->IsEqual(*Letter('1')));
  EXPECT_EQ(map.Lookup(Letter('z')), nullptr);
  EXPECT_EQ(map.GetAt(0)->As<PzAssociation>()->GetKey(), nullptr);

  // Add takes an object that is no association, and the map can even be saved with it; the reader
  // is what refuses it.
  ASSERT_EQ(map.Add(Letter('x')), kOk);
  EXPECT_EQ(Load(Save(map), *MakeRef<PzMap>()), kWrongClass);
}

TEST(Matrix, KeepsCellsInPlaceAsRowsAndColumnsComeAndGo) {
  PzMatrix matrix = Matrix(2, "abcdef");
  EXPECT_EQ(matrix.InsertColumns(1, 1), kOk);
  EXPECT_EQ(matrix.InsertRows(1, 1), kOk);
  EXPECT_EQ(Letters(matrix), "a_bc____d_ef");
  EXPECT_EQ(matrix.RemoveRows(0, 1), kOk);
  EXPECT_EQ(matrix.RemoveColumns(1, 2), kOk);
  // The matrix is 2 by 2 here. 1 + INT32_MAX would overflow an int, and the block moved one column
  // across would leave the matrix. The letters compared afterwards show that the refused calls
  // changed nothing.
  for (const PzError error :
       {matrix.InsertRows(3, 1), matrix.InsertColumns(0, -1), matrix.RemoveRows(1, INT32_MAX),
        matrix.SetSize(32768, 32768), matrix.MoveBlock(0, 0, 1, 1, 1, 0)}) {
    EXPECT_EQ(error, kInvalidArgument);
  }
  EXPECT_EQ(Letters(matrix), "__df");
}

TEST(Matrix, MovesABlockOverItself) {
  const struct {
    int first, across, down;
    const char* moved;
  } kCases[] = {{0, 1, 0, "_ab_deghi"},
                {0, 1, 1, "__c_abgde"},
                {1, -1, -1, "efchi_g__"},
                {1, 0, 0, "abcdefghi"}};
  for (const auto& [first, across, down, moved] : kCases) {
    PzMatrix matrix = Matrix(3, "abcdefghi");
    // Source and target overlap, so no cell may be overwritten before it has been moved. In the
    // first case a, b, d and e go one column right, giving "_ab", "_de", "ghi": the places left
    // behind become empty, and c and f are lost.
    EXPECT_EQ(matrix.MoveBlock(first, first, first + 1, first + 1, across, down), kOk);
    EXPECT_EQ(Letters(matrix), moved);
  }
}

TEST(Matrix2, EditsRowsOfDifferentLengths) {
  PzMatrix2 matrix;
  EXPECT_EQ(matrix.SetShape(std::array{3, 0}), kInvalidArgument);
  ASSERT_EQ(matrix.SetShape(std::array{3, 1, 1}), kOk);
  for (const char letter : {'a', 'b', 'c', 'd', 'e'}) EXPECT_EQ(matrix.Add(Letter(letter)), kOk);
  EXPECT_EQ(matrix.Add(Letter('f')), kInconsistent);
  const PzRef<PzMatrix2> copy = CloneOf(&matrix);
  // RemoveAt closes up within its row, giving bc_ / d / e. Swapping the rows gives e / d / bc_,
  // and swapping the cells gives _ / d / bce.
  EXPECT_EQ(matrix.RemoveAt(0, 0), kOk);
  EXPECT_EQ(matrix.SwapRows(0, 2), kOk);
  EXPECT_EQ(matrix.SwapCells(0, 0, 2, 2), kOk);
  EXPECT_EQ(Letters(matrix), "_dbce");
  // Row 1 goes to the end of row 2; Pack then drops the empty cell and the rows left without
  // elements.
  EXPECT_EQ(matrix.MergeRowInto(1, 2), kOk);
  matrix.Pack();
  EXPECT_EQ(Letters(matrix), "bced");
  EXPECT_EQ(matrix.GetRowCount(), 1);
  EXPECT_EQ(matrix.RemoveRow(-1), kInvalidArgument);
  EXPECT_EQ(matrix.RemoveAt(-1, 0), kInvalidArgument);
  EXPECT_EQ(Letters(*copy), "abcde");
}

TEST(MdArray, CarriesCellsAndLabelsThroughChangesOfShape) {
  PzLmdArray array;
  ASSERT_EQ(array.SetShape(std::array{2, 3}), kOk);
  for (const char letter : std::string("abcdef")) EXPECT_EQ(array.Add(Letter(letter)), kOk);
  EXPECT_EQ(array.IndexLabels().SetAt(1, 2, Letter('z')), kOk);
  // A new index 1 in dimension 1 gives a_bc / d_ef, and the label z moves with its column from (1,
  // 2) to (1, 3).
  EXPECT_EQ(array.InsertSlice(1, 1), kOk);
  EXPECT_EQ(Letters(array), "a_bcd_ef");
  EXPECT_EQ(array.RemoveSlice(0, 0), kOk);
  EXPECT_EQ(array.RemoveSlice(0, 0), kInvalidArgument);
  // Each cell keeps its place at index 0 of the new dimension, hence the gaps. RemoveDimension(1)
  // in turn keeps what lies at index 0 of the dimension it drops: d and its empty neighbour.
  EXPECT_EQ(array.AddDimension(2), kOk);
  EXPECT_EQ(Letters(array), "d___e_f_");
  EXPECT_NE(array.IndexLabels().GetAt(1, 3), nullptr);
  EXPECT_TRUE(array.Clone()->IsEqual(array));
  EXPECT_EQ(array.RemoveDimension(1), kOk);
  EXPECT_EQ(Letters(array), "d_");
  EXPECT_EQ(PzMdArray().SetShape(std::array{32767, 32767, 32767}), kInvalidArgument);
}

}  // namespace
}  // namespace pz
