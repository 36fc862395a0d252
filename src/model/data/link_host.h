#pragma once

#include "foundation/object/ref.h"
#include "pzchart/link_records.h"

namespace pz {

class PzDataGrid;

// The entries of the spreadsheet component, which stays loaded for as long as this lives. Results
// are the component's own: 0 is success.
class PzSpreadsheet : public PzCounted {
 public:
  // SSLinkNewEx, with PzChUpdateLink as the function that is to hear of changes.
  virtual int32_t NewLink(const char* first_text, const char* second_text, PzChHandle chart,
                          PzChLinkId& link_id) = 0;
  // SSLinkGetData and SSLinkDelete.
  virtual int32_t GetData(PzChLinkId link_id, const PzChCellRequest& request,
                          PzChCellRec& cell) = 0;
  virtual void DeleteLink(PzChLinkId link_id) = 0;
};

// What a link needs of its chart while it connects.
struct PzLinkHost {
  PzDataGrid* grid = nullptr;
  PzChHandle handle = 0;
  // Answers null when the component cannot be loaded.
  PzRef<PzSpreadsheet> (*load_spreadsheet)() = nullptr;
};

}  // namespace pz
