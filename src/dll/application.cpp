/*
 * Makes the process-wide services and tables when the library loads, and on exit settles the
 * charts through PzChartDLL before it releases the services.
 */
#include "dll/application.h"

#include "chart/chart_record.h"
#include "foundation/application/system_resources.h"
#include "foundation/format/format_keywords.h"
#include "foundation/locale/environment.h"
#include "foundation/locale/units.h"
#include "foundation/values/date_time.h"
#include "graphics/gdi/gdi_resources.h"
#include "graphics/text/text_format.h"
#include "ui/dialog_entries.h"
#include "ui/sheets/format_catalog.h"
#include "win/resources.h"

namespace pz {

void CPzChartApp::StartUp(HINSTANCE module) {
  // Comes first, so that the module is in place for any step that loads resources.
  SetResourceModule(module);
  PzEnvironment::Current();
  PzUnits::Current();
  PzFormatKeywords::Current();
  PzTextFormatInitDefault();
  PzDateTime::LoadNameTables();
  PzFormatCatalog::Current();
  PzGdiResourcesInit();
  PzFillDialogTable();
}

void CPzChartApp::Exit(ExitReason reason) {
  if (reason == ExitReason::kLibraryFreed) {
    PzChartDLL::DeleteAll();
  } else {
    PzChartDLL::AbandonAll();
  }
  // After this, a request for a service would make a new one.
  PzSystemResourcesDestroy();
}

}  // namespace pz
