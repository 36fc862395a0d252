/* The shortest useful host: four numbers become hello.bmp. */

#include <pzchart.h>

int main(void) {
  const char* const quarters[] = {"Q1", "Q2", "Q3", "Q4"};
  const double sales[] = {42, 57, 51, 68};
  PzChHandle chart;
  if (PzChCreateWindow(&chart, 0) != PZCH_OK) return 1;
  PzChMove(chart, 0, 0, 640, 480);
  PzChSetChartType(chart, PZCH_TYPE_BAR_3D);
  PzChSetSize(chart, 1, 1, 4, 1); /* One level of labels each way, 4 rows, 1 column. */
  for (int16_t row = 1; row <= 4; ++row) {
    PzChSetRowLabel(chart, row, 1, quarters[row - 1]);
    PzChSetData(chart, row, 1, sales[row - 1], PZCH_FALSE);
  }
  const PzChResult result = PzChWritePictureToFile(chart, "hello.bmp", PZCH_MAKE_BITMAP, 0);
  PzChDelete(chart);
  return result != PZCH_OK;
}
