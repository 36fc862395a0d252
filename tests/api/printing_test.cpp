/*
 * Prints hosted charts to a FilePrinter and searches the job it captured, then checks that the
 * print settings survive being set, read and addressed by their bytes. PzChPrint takes no settings
 * itself: it uses what PzChSetPrintInformation last stored in the chart. The printing test also
 * compares screen pixels from before and after, since a print job must not disturb the chart in
 * its window.
 */
#include <cstring>

#include "support/file_printer.h"

namespace pz::test {
namespace {

TEST(Printing, SendsOnePageAndLeavesTheChartAsItWas) {
  if (sizeof(void*) == 4) GTEST_SKIP() << "An emulated program cannot finish a print job.";
  HostedChart chart;
  const auto screen = chart.ScreenPixels();
  EXPECT_EQ(PzChPrintCopies(chart, 0), PZCH_E_INVALID_ARGUMENT);
  const FilePrinter printer;

  PzChPrintInformationRec settings;
  PzChGetPrintInformation(chart, &settings);
  settings.left_margin = 100;
  PzChSetPrintInformation(chart, &settings);
  // A left margin of 100 leaves no room to print, and it is the print call that reports it.
  EXPECT_EQ(PzChPrint(chart), PZCH_E_INVALID_ARGUMENT);
  EXPECT_EQ(printer.Output(), "");

  settings.left_margin = settings.right_margin;
  for (const int16_t orientation : {PZCH_LANDSCAPE, PZCH_PORTRAIT}) {
    settings.size_mode = PZCH_PRINT_BEST_FIT;
    settings.orientation = orientation;
    settings.lay_out_for_page = orientation == PZCH_PORTRAIT;
    PzChSetPrintInformation(chart, &settings);
    ASSERT_EQ(PzChPrint(chart), PZCH_OK);
    const std::string job = printer.Output();
    for (const char* text :
         {"PzChart: Print", "%%Pages: 1", orientation ? "Landscape" : "Portrait"}) {
      EXPECT_NE(job.find(text), std::string::npos) << text;
    }
  }
  // Marks the whole window for repainting, so that the comparison covers how the chart draws after
  // printing.
  InvalidateRect(chart.Window(), nullptr, TRUE);
  EXPECT_TRUE(chart.ScreenPixels() == screen);
}

TEST(Printing, SettingsThatAreReadAndSetAgainStay) {
  HostedChart chart;
  for (int hundredths = 0; hundredths <= 300; ++hundredths) {
    // The first set may round a margin, so only the value read back is held to exact equality when
    // it is set again.
    PzChPrintInformationRec first{.top_margin = hundredths / 100.f}, second;
    PzChSetPrintInformation(chart, &first);
    PzChGetPrintInformation(chart, &first);
    PzChSetPrintInformation(chart, &first);
    PzChGetPrintInformation(chart, &second);
    EXPECT_TRUE(second.top_margin == first.top_margin) << hundredths;
  }
}

// A host that knows the record only by its bytes finds each margin where it put it.
TEST(Printing, TheRecordHoldsTheMarginsLeftRightTopBottom) {
  HostedChart chart;
  const struct {
    size_t offset;
    float PzChPrintInformationRec::*margin;
  } kFields[] = {{4, &PzChPrintInformationRec::left_margin},
                 {8, &PzChPrintInformationRec::right_margin},
                 {12, &PzChPrintInformationRec::top_margin},
                 {16, &PzChPrintInformationRec::bottom_margin}};
  unsigned char bytes[sizeof(PzChPrintInformationRec)] = {};
  for (const auto& field : kFields) {
    // Offsets 4, 8, 12 and 16 give margins 1, 2, 3 and 4. As all four differ, two swapped fields
    // cannot pass.
    const float margin = 0.25f * static_cast<float>(field.offset);
    std::memcpy(bytes + field.offset, &margin, sizeof margin);
  }
  PzChPrintInformationRec settings;
  std::memcpy(&settings, bytes, sizeof settings);
  ASSERT_EQ(PzChSetPrintInformation(chart, &settings), PZCH_OK);
  PzChPrintInformationRec read{};
  ASSERT_EQ(PzChGetPrintInformation(chart, &read), PZCH_OK);
  for (const auto& field : kFields) {
    EXPECT_NEAR(read.*field.margin, 0.25 * field.offset, 0.01) << field.offset;
  }
}

}  // namespace
}  // namespace pz::test
