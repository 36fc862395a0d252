#include "dll/application.h"

#include "chart/chart_record.h"
#include "foundation/application/system_resources.h"
#include "foundation/format/format_keywords.h"
#include "foundation/locale/environment.h"
#include "foundation/locale/units.h"
#include "foundation/values/date_time.h"
#include "graphics/gdi/gdi_resources.h"
#include "graphics/text/text_format.h"
#include "win/resources.h"

namespace pz {

void CPzChartApp::StartUp(HINSTANCE module) {
  SetResourceModule(module);
  PzEnvironment::Current();
  PzUnits::Current();
  PzFormatKeywords::Current();
  PzTextFormatInitDefault();
  PzDateTime::LoadNameTables();
  PzGdiResourcesInit();
}

void CPzChartApp::Exit(ExitReason reason) {
  if (reason == ExitReason::kLibraryFreed) {
    PzChartDLL::DeleteAll();
  } else {
    PzChartDLL::AbandonAll();
  }
  PzSystemResourcesDestroy();
}

}  // namespace pz
