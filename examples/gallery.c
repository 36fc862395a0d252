/* A host in plain C. */

#include <pzchart.h>
#include <stdio.h>

int main(void) {
  int16_t major, minor;
  if (PzChGetDLLVersion(&major, &minor) != PZCH_OK) return 1;
  printf("PzChart %d.%d, %d-bit\n", major, minor, (int)sizeof(void*) * 8);
  return 0;
}
