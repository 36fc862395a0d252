#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/object/observer_links.h"
#include "foundation/values/string.h"
#include "model/chart_context.h"
#include "model/series/chart_method.h"
#include "model/series/series_point.h"
#include "model/series/series_settings.h"
#include "model/series/series_stack.h"

namespace pz {

class PzAxis;
class PzChartSection;
class PzMatrix4;

// As the number of a point: the series' own default, or the series as a whole. So is any below it.
inline constexpr int kAllPoints = -1;

// The values of one data column, or of several in a row, and how they are drawn and labelled.
// Points count from 0, and need not exist in the data to have settings.
class PzSeries final : public PzStored<PzSeries, PzObject>, public PzObserverLinks {
 public:
  static constexpr PzClassInfo kClass{"PzSeries", 2};

  // Seven hues, bright and dark, then again paler; it repeats after 28 columns.
  static PzColor GetPaletteColor(int column);
  // The point's labels as one text, or else its number.
  static std::string GetPointName(const PzChartDataSource& source, int point);

  PzSeries();
  PzSeries(const PzSeries&) = delete;
  ~PzSeries() override;
  // Copies every setting and shares none. The method, the stack and the selections stay.
  PzError Assign(const PzSeries& other);

  // Binds the series to its chart, which must stay for as long as the series is drawn or typed.
  void CreateSelections(PzChartContext& chart, int data_column);
  // Those of its data column.
  void SetToDefaults();
  int GetDataColumn() const { return data_column_; }

  // Whoever changes the settings or one of the two blocks says so with `Changed`. The blocks show
  // the series' name until they are given a text of their own.
  PzSeriesSettings& Settings() { return settings_; }
  const PzSeriesSettings& Settings() const { return settings_; }
  PzSeriesLabel& Label() { return *label_; }
  const PzSeriesLabel& Label() const { return *label_; }
  PzTextBlock& LegendText() { return *legend_text_; }
  const PzTextBlock& LegendText() const { return *legend_text_; }
  void Changed(SeriesChange change) { Notify(static_cast<int>(change)); }

  // Setters with rules of their own; like all below, they announce their change.

  // Recolours the brush and the automatic colours too.
  void SetLinePen(const PzPen& pen);
  void SetHiLoColors(const PzColor& rising, const PzColor& falling);
  // Does nothing for a type that is always excluded.
  void SetExcluded(PzHostFlag excluded);
  void SetLabelOffset(PzIPoint offset);
  // Puts the series' label and those of its points back at their anchors, and tells nobody.
  void ResetLabelOffsets();

  bool IsHidden() const { return static_cast<bool>(settings_.hidden); }
  bool IsExcluded() const { return settings_.excluded || Traits().is_excluded; }
  // The legend's text, or else the series' number.
  std::string GetName() const;
  // Takes the name from the labels of its data column.
  void UpdateName(const PzChartDataSource& source);

  // The series has a type for each (valid) chart type; a request goes to all that can show it.
  SeriesType GetSeriesType(ChartType chart_type) const;
  void SetSeriesType(SeriesType requested);
  // Has the chart make the method for that type, unless the series has it.
  void UpdateChartMethod(ChartType chart_type);
  PzChartMethod* GetMethod() const { return method_.Get(); }
  // Without a method, those of a series that draws nothing.
  const PzSeriesTraits& Traits() const;

  const PzSeriesGroup& Group() const { return group_; }
  void SetGroup(PzSeriesGroup group) { group_ = std::move(group); }
  bool IsOnSecondaryAxis() const;
  PzAxis& GetValueAxis(PzChartPlot& plot) const;
  // Where its bars and areas stand, in plot coordinates.
  PzFPoint GetOriginPoint(PzChartPlot& plot) const;
  const PzPen& GetStatLinePen(StatLine line);

  // Its method's two passes of a layout. `Draw` only builds the elements.
  void Prescan(PzChartContext& chart);
  void Draw(PzDs3d& surface, PzChartContext& chart);

  // kNotAllowed without a method.
  PzError MeasureLegendEntry(PzDs3d& surface, const PzChartContext& chart, const PzFont& font,
                             PzLegendEntrySize& size);
  // A click on the swatch finds the series, and one on the text finds `legend`.
  void DrawLegendEntry(PzDs3d& surface, const PzChartContext& chart, const PzChartSection& legend,
                       const PzFont& font, const PzFRect& swatch, const PzFRect& text);

  // The point's own settings when it has some, else the series'.
  const PzSeriesPointElement& GetPointElement(int point) const;
  const PzSeriesPointLabel& GetPointLabelSettings(int point) const;
  const PzBrush& GetPointBrush(int point) const { return GetPointElement(point).brush; }
  const PzPen& GetPointPen(int point) const { return GetPointElement(point).pen; }
  const PzMarker& GetPointMarker(int point) const { return GetPointElement(point).marker; }
  PzPicture* GetPointPicture(int point) const { return GetPointElement(point).picture.Get(); }
  LabelLocation GetPointLabelPlacement(int point) const {
    return GetPointLabelSettings(point).location;
  }
  float GetPointOffset(int point) const;
  // Null until a text has been set or built.
  const PzString* GetPointLabelText(int point) const;
  // Null for a point without an entry. Building its label makes one too.
  const PzSeriesPoint* FindCustomPoint(int point) const { return points_[point]; }

  // kAllPoints sets the series' own. A point starts its own settings from the series' present ones,
  // and follows the series no more.

  // The series' brush recolours its line pen and the automatic colours too.
  void SetPointBrush(int point, const PzBrush& brush);
  // An outline is solid or absent.
  void SetPointPen(int point, const PzPen& pen);
  void SetPointMarker(int point, const PzMarker& marker);
  void SetMarkersAndLines(int point, PzHostFlag marker_shown);
  void SetPointPicture(int point, PzRef<PzPicture> picture);
  void ResetCustomPoint(int point);

  // A point's label that changes its location loses its offset.
  void SetPointLabelPlacement(int point, LabelLocation location);
  // The series itself has no custom text.
  void SetPointLabelComponents(int point, PzHostFlag custom_text, int16_t components);
  void SetPointLabelLineStyle(int point, LeaderLine line);
  void SetPointLabelValueFormat(int point, const PzTextFormat& format);
  void SetPointLabelPercentFormat(int point, const PzTextFormat& format);
  void SetPointLabelBackdrop(int point, PzRef<PzBackdrop> backdrop);
  void SetPointLabelFont(int point, const PzFont& font);
  void SetPointLabelTextLayout(int point, const PzTextLayout& layout);
  void ResetCustomPointLabel(int point);

  // These are for one point only, and answer kNotAllowed for kAllPoints.

  // kInvalidArgument for a negative offset.
  PzError SetPointOffset(int point, float offset);
  PzError SetPointLabelText(int point, std::string_view text);
  PzError SetPointLabelOffset(int point, PzIPoint offset);
  // Anchors the label, and moves its block there plus the user's offset.
  PzError MovePointLabel(int point, PzIPoint anchor);

  // Builds the text of a label that is shown and has no custom text; `percent` is a fraction.
  void BuildPointLabelText(PzChartContext& chart, int point, double value, double percent);
  // The block with which to draw the label, in its present style; a shared one without an entry.
  PzSeriesLabel& GetPointLabelBlock(int point);
  // Appends the device corners of the label, or of all, as last drawn.
  void GetLabelOutline(int point, PzPointList& outline) const;

  // What a click on the element of a point selects: the series, or the point where the chart allows
  // no series to be selected or a point of this one is. The hit's index is the point.
  PzScopedHitTarget RegisterHitTarget(PzDs3d& surface, StartPage page, int point) const;
  PzScopedHitTarget RegisterLabelHitTarget(PzDs3d& surface, int point) const;
  PzScopedHitTarget RegisterSeriesLabelHitTarget(PzDs3d& surface) const;
  // The same choice for a pick that has found the element by other means.
  PzModelSelection* SetHitSelection(StartPage page, int point) const;
  // The first of the vertices nearest to where the chart is picked; kAllPoints when there are none.
  int FindHitVertex(std::span<const PzFPoint> vertices, const PzMatrix4& to_device) const;

  bool IsEqual(const PzObject& other) const override { return Compare(other) == 0; }
  // By position, then order, then data column.
  int CompareMembers(const PzObject& other) const override;

 private:
  friend PzStored;

  struct Selections {
    PzRef<PzModelSelection> series;
    PzRef<PzModelSelection> label;
    PzRef<PzModelSelection> point;
    PzRef<PzModelSelection> point_label;
  };

  void Members(PzArchive& archive);
  void TransferLook(PzArchive& archive);
  void TransferTexts(PzArchive& archive);
  void TransferTypes(PzArchive& archive);

  void ResetLook();
  void ResetTexts();
  void SpreadColor(const PzColor& color);
  void UpdateAutomaticMarker();
  PzError AssignBlock(PzTextBlock& block, const PzTextBlock& source, const PzSeries& other);
  std::pair<PzModelSelection*, PzHitRecord> ChooseHit(StartPage page, int point) const;

  PzSeriesPoint& FindOrAddCustomPoint(int point);
  template <class T>
  const T& OverrideOr(const T& fallback, int point, PzRef<T> PzSeriesPoint::*member) const;
  template <class T>
  T& EditOverride(T& fallback, int point, PzRef<T> PzSeriesPoint::*member);
  // Visits the point's entry, if it has one, or all entries.
  template <class Visit>
  void ForEachEntry(int point, Visit visit) const;
  const PzSeriesPointLabel& LabelSettingsOf(const PzSeriesPoint& entry) const;
  PzSeriesPointElement& EditElement(int point);
  PzSeriesPointLabel& EditLabel(int point);
  void LabelStyleChanged(int point);
  std::vector<double> ReadValues(PzChartContext& chart, int point) const;

  int data_column_ = 0;
  std::array<SeriesType, kChartTypeCount> types_{};
  PzSeriesSettings settings_;
  PzSeriesPointElement element_;
  PzSeriesPointLabel label_settings_;
  PzArrayOf<PzSeriesPoint> points_;
  PzEmbedded<PzString> name_;
  PzEmbedded<PzSeriesLabel> label_;
  PzEmbedded<PzTextBlock> legend_text_;

  PzSeriesLabel spare_label_;
  PzSeriesGroup group_;
  PzRef<PzChartMethod> method_;
  PzChartContext* chart_ = nullptr;
  Selections selections_;
};

}  // namespace pz
