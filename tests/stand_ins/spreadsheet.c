/* Stands in for the spreadsheet component. Its one book, "Book", has 2 by 3 numbers. */

#include <pzchart.h>
#include <string.h>

typedef PzChResult(PZCH_CALL* UpdateProc)(PzChHandle, int32_t, const PzChLinkUpdateRec*);

enum { kMostLinks = 8 };

/* By link id; 0 is not used. */
static struct {
  UpdateProc update;
  PzChHandle chart;
} links[kMostLinks];
static int32_t hundreds;

__declspec(dllexport) int32_t PZCH_CALL
    SSLinkNewEx(const char* book, const char* range, UpdateProc update, PzChHandle chart,
                PzChLinkId* id) {
  if (strcmp(book, "Book") != 0 || !*range) return 1;
  for (*id = 1; *id < kMostLinks; ++*id) {
    if (links[*id].update) continue;
    links[*id].update = update;
    links[*id].chart = chart;
    return 0;
  }
  return 1;
}

__declspec(dllexport) int32_t PZCH_CALL
    SSLinkGetData(PzChLinkId id, const PzChCellRequest* request, PzChCellRec* cell) {
  cell->type = PZCH_CELL_NUMBER;
  cell->value.number = 100 * hundreds + 10 * request->row + request->column;
  return links[id].update ? 0 : 1;
}

__declspec(dllexport) void PZCH_CALL SSLinkDelete(PzChLinkId id) { links[id].update = NULL; }

/* For the tests: changes every cell, and answers how many links have taken the change. */
__declspec(dllexport) int32_t PZCH_CALL SetHundreds(int32_t value) {
  const PzChLinkRange range = {{0, 0}, 2, 3};
  const PzChLinkRangeList list = {1, &range};
  int32_t taken = 0;
  hundreds = value;
  for (PzChLinkId id = 1; id < kMostLinks; ++id) {
    const PzChLinkUpdateRec update = {id, &list};
    if (links[id].update && links[id].update(links[id].chart, 0, &update) == PZCH_OK) ++taken;
  }
  return taken;
}
