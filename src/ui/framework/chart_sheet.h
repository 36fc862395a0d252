#pragma once

#include "model/chart_type.h"
#include "pzchart/base.h"
#include "ui/framework/tab_sheet.h"

namespace pz {

// A sheet that edits a working copy of one part of a chart, which it reaches only through the
// exported functions. It ignores their error codes.
class PzChTabDlgMgr : public PzTabSheet {
 public:
  PzChTabDlgMgr(int background, int caption, HWND owner, PzChHandle chart,
                std::span<const PageEntry> pages, int start_page, int tab_rows = 1);

  // Loads the working copy, then shows the sheet.
  virtual int Run();

  PzChHandle GetChart() const { return chart_; }
  // Both as they were when the sheet was made.
  ChartType GetChartType() const { return chart_type_; }
  bool Is3d() const { return is_3d_; }

 protected:
  virtual void Load() = 0;
  virtual void Store() = 0;
  // Stores the working copy, has the chart laid out and the host told, and loads the copy again, so
  // that the pages show what the chart has made of it.
  void Apply(const PageEntry& entry, CTabDlg& page) override;

 private:
  PzChHandle chart_;
  ChartType chart_type_;
  bool is_3d_;
};

}  // namespace pz
