#include <gtest/gtest.h>

#include "ui/sheets/plot/order_matrix.h"

namespace pz::test {
namespace {

using Move = PzSeriesOrderMatrix::Move;
using Slot = PzSeriesOrderMatrix::Slot;
constexpr ChartType kChart = ChartType::kBar2d;
constexpr int kHeader = Slot::kHeader;

// A word for each position and a letter for each series: "b" is a bar, "s" one on the second axis,
// and "f" a floating bar, which takes two series and does not stack.
PzSeriesRecords Records(std::string_view sketch) {
  PzSeriesRecords records;
  for (int position = 0, order = 0; char letter : sketch) {
    if (letter == ' ') {
      ++position;
      order = 0;
      continue;
    }
    records.push_back({.position = position, .order = order++, .secondary_axis = letter == 's'});
    records.back().TypeIn(kChart) = letter == 'f' ? SeriesType::kFloatingBar2d : SeriesType::kBar2d;
  }
  return records;
}

// The position and the stack order of each series.
std::string Numbers(const PzSeriesRecords& records) {
  std::string text;
  for (const PzSeriesData& series : records) {
    text +=
        (text.empty() ? "" : " ") + std::to_string(series.position) + std::to_string(series.order);
  }
  return text;
}

TEST(SeriesOrder, StacksWhatCanBeStacked) {
  const struct {
    const char* sketch;
    Stacking stacking;
    const char* numbers;
  } kCases[] = {
      {"bb b", Stacking::kNone, "00 10 20"},           {"b b b", Stacking::kAll, "00 01 02"},
      {"bb   bb", Stacking::kKeep, "00 01 10 11"},     {"bfb", Stacking::kKeep, "00 10 20"},
      {"b s b s f", Stacking::kAll, "00 11 01 12 20"},
  };
  for (const auto& [sketch, stacking, numbers] : kCases) {
    PzSeriesRecords records = Records(sketch);
    PzRenumberSeriesOrder(records, stacking, kChart);
    EXPECT_EQ(Numbers(records), numbers) << sketch;
  }
}

TEST(SeriesOrder, MovesSeriesAndStacks) {
  const struct {
    const char* sketch;
    Move move;
    Slot from, to;
    const char* numbers;
  } kCases[] = {
      {"b b b", Move::kDown, {0, 0}, {1, 0}, "10 00 20"},
      {"b bb", Move::kUp, {1, kHeader}, {0, kHeader}, "10 00 01"},
      {"b bb", Move::kUp, {1, 1}, {1, 0}, "00 11 10"},
      {"bb b", Move::kStack, {1, 0}, {0, 2}, "00 01 02"},
      {"b bb", Move::kStack, {1, kHeader}, {0, kHeader}, "00 01 02"},
      {"bbb b", Move::kUnstack, {0, 1}, {1, 0}, "00 10 01 20"},
      {"bbb b", Move::kUnstack, {0, kHeader}, {0, 0}, "00 10 20 30"},
      {"f b b", Move::kDown, {0, 0}, {1, 0}, "10 20 00"},
  };
  for (const auto& [sketch, move, from, to, numbers] : kCases) {
    PzSeriesRecords records = Records(sketch);
    PzSeriesOrderMatrix matrix(records, kChart);
    EXPECT_TRUE(matrix.Make(move, from) == to) << sketch;
    matrix.WriteBack(records);
    EXPECT_EQ(Numbers(records), numbers) << sketch;
  }
}

TEST(SeriesOrder, RefusesMovesThatLeadNowhere) {
  const struct {
    const char* sketch;
    Move move;
    Slot slot;
  } kCases[] = {
      {"b b", Move::kUp, {0, 0}},      {"b b", Move::kDown, {1, 0}},
      {"b bb", Move::kUp, {1, 0}},     {"bb b", Move::kDown, {0, 1}},
      {"b b", Move::kStack, {0, 0}},   {"b s", Move::kStack, {1, 0}},
      {"b f", Move::kStack, {1, 0}},   {"b bb", Move::kStack, {1, 0}},
      {"b b", Move::kUnstack, {1, 0}},
  };
  for (const auto& [sketch, move, slot] : kCases) {
    PzSeriesRecords records = Records(sketch);
    EXPECT_FALSE(PzSeriesOrderMatrix(records, kChart).Allows(move, slot)) << sketch;
  }
}

}  // namespace
}  // namespace pz::test
