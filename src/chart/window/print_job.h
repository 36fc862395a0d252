#pragma once

#include "chart/print_settings.h"
#include "foundation/object/error.h"
#include "win/owned_handle.h"

namespace pz {

// One page on the library's printer. A job that is not finished is cancelled. Every failure of the
// system is kDevice.
class PzPrintJob {
 public:
  PzPrintJob() = default;
  PzPrintJob(const PzPrintJob&) = delete;
  ~PzPrintJob();

  PzError Open(bool landscape, int copies);
  // These need an open job.
  const PzPrinterPage& Page() const { return page_; }
  HDC Dc() const { return dc_.Get(); }
  PzError StartPage();
  PzError Finish();

 private:
  PzOwnedDc dc_;
  PzPrinterPage page_;
  bool in_document_ = false;
};

}  // namespace pz
