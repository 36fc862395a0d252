/* A host under code page 1252, which cannot hold the Chinese keywords of the number formats. */

#include <pzchart.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>

int main(void) {
  PzChHandle chart;
  char label[32] = "";
  PzChCreateWindow(&chart, NULL);
  PzChMove(chart, 0, 0, 400, 300);
  PzChSetData(chart, 1, 1, 1.25, PZCH_FALSE);
  PzChSetPointLabelAttributes(chart, 1, 1, PZCH_LABEL_ABOVE, PZCH_FALSE, PZCH_COMPONENT_VALUE, 0);
  PzChLayout(chart);
  PzChGetPointLabel(chart, 1, 1, label, sizeof label);
  PzChDelete(chart);

  printf("Under code page %u, 1.25 is labelled \"%s\".\n", GetACP(), label);
  if (GetACP() != 1252 || strcmp(label, "1.25") != 0) return 1;
  puts("Every test passed.");
  return 0;
}
