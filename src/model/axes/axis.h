#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/object/observer_links.h"
#include "graphics/solid/view3d.h"
#include "model/axes/axis_painter.h"
#include "model/axes/axis_placement.h"
#include "model/axes/axis_scale_block.h"
#include "model/axes/axis_settings.h"
#include "model/hit_target.h"

namespace pz {

class PzAxisScene;
struct PzTextPose;

enum class AxisId : int16_t { kX, kY, kY2, kZ, kNone };
inline constexpr AxisId kAxisIds[] = {AxisId::kX, AxisId::kY, AxisId::kY2, AxisId::kZ};

// The codes of an axis's notifications.
enum class AxisChange { kAppearance, kLayout, kScale };

// Of the side of the plot box that carries an axis. Axes are painted in this order.
enum class Facing { kFlat = -1, kAway = 0, kViewer = 1 };

// No plot coordinate lies further from 0.
inline constexpr float kMaxPlotCoordinate = 32000;

// What a click on the line or grid, on a label and on the title selects. Any may be null.
struct PzAxisSelections {
  PzRef<PzModelSelection> axis;
  PzRef<PzModelSelection> labels;
  PzRef<PzModelSelection> title;
};

// What the plot painter decides for an axis. Neither stored nor copied.
struct PzAxisRole {
  PzAxis* intersecting_axis = nullptr;  // Of the same plot.
  bool include_zero = false;
  bool on_ticks_allowed = false;
  // Shows only its grid, with the pens of its linked scale axis.
  bool shares_linked_grid = false;
  float wall_offset = 0;  // How far the line stands off its wall; 0 in a flat plot.
};

// Where the last layout put an axis.
struct PzAxisGeometry : PzAxisDirections {
  PzFPoint3 origin;
  float offset = 0;  // The plot coordinate of the scale's minimum.
  float length = 0;
  float across_extent = 0;
  float division_spacing = 0;  // The length of a major division; 0 until the axis is laid out.
  float label_space = 0;       // Between the line and the title.
  PzAxisFrame line_frame;
  PzAxisFrame grid_frame;
  Facing facing = Facing::kAway;
  bool shown = false;
  bool builds_elements = false;  // Its parts enter the scene one by one.

  bool IsVertical() const { return orientation == Dimension::kY; }
  // Where the line ends in its frames, and a grid line in the grid's.
  float SignedLength() const { return static_cast<float>(signs.direction) * length; }
  float SignedAcrossExtent() const { return static_cast<float>(signs.across) * across_extent; }
  // The plot coordinate of the scale's maximum.
  float End() const { return SignedLength() * static_cast<float>(signs.value) + offset; }
  // A point or a size of a frame from its parts along the line and across it, and back again.
  template <class T>
  PzPoint<T> InFrame(T along, T across) const {
    return IsVertical() ? PzPoint<T>{across, along} : PzPoint<T>{along, across};
  }
  template <class T>
  T Along(PzPoint<T> point) const {
    return IsVertical() ? point.y : point.x;
  }
  template <class T>
  T Across(PzPoint<T> point) const {
    return IsVertical() ? point.x : point.y;
  }
};

// What a layout hands to an axis beside its placement.
struct PzAxisContext {
  PzAxisScene& scene;  // Used until AddToScene has returned.
  const PzChartDataSource& source;
  Projection projection;  // The plot's effective one.
  TextLengthType text_length_type = TextLengthType::kDesign;
  // For the depth axis only: the groups that the series are drawn in, and the series drawn.
  int group_count = -1;
  int series_count = -1;
};

// One axis of a plot: its stored settings, title and label levels, the painter that gives it the
// behaviour of the chart type, and its place in the last layout.
//
// A layout runs, on all axes in turn: ResetAutoScale, PrepareFromData, IncludeValue for the data,
// ShareScaleWith, IncludeZero, ApplyPlacement, LayoutLabels until the plot box stands still,
// PlaceAndScale (an axis after its linked one) and AddToScene. Without a painter they do nothing.
class PzAxis final : public PzStored<PzAxis, PzObject>, public PzObserverLinks {
 public:
  static constexpr PzClassInfo kClass{"PzAxis", 3};
  static constexpr int kLabelMargin = 100;  // Twips around and between labels.

  PzAxis();
  PzAxis(const PzAxis&) = delete;
  ~PzAxis() override;
  // Copies what files hold, and shares none of it. Leaves the axis without a painter.
  PzError Assign(const PzAxis& other);

  using PzObserverLinks::Attach;
  void Attach(AxisId id, PzAxisSelections selections);
  AxisId GetId() const { return id_; }
  const PzAxisSelections& GetSelections() const { return selections_; }
  // Also drops the painter and the label levels.
  void SetToDefaults();

  // Whoever changes the settings or the title says so with `Changed`.
  PzAxisSettings& Settings() { return settings_; }
  const PzAxisSettings& Settings() const { return settings_; }
  PzTextBlock& Title() { return *title_; }
  const PzTextBlock& Title() const { return *title_; }
  void Changed(AxisChange change) { Notify(static_cast<int>(change)); }
  // Notifies only on a percent scale.
  void SetPercentBasis(PercentBasis basis);
  // The name under which the user knows the axis; kInvalidArgument before `Attach`.
  PzError GetTypeName(std::string& name) const;

  int GetLabelLevelCount(const PzChartDataSource& source) const;
  // Null for a level that the axis does not have. A missing block is made, with level 0's font.
  PzAxisScaleBlock* GetLabelLevel(const PzChartDataSource* source, int level);
  // Only a block that exists.
  PzAxisScaleBlock* FindLabelLevel(int level) const { return label_levels_[level]; }
  // Also announces a change made to the block that the level already has.
  void SetLabelLevel(int level, PzRef<PzAxisScaleBlock> block);

  // A new painter takes over from the old one, and null drops it. Both undo ShareScaleWith.
  void SetPainter(PzRef<PzAxisPainter> painter);
  PzAxisPainter* GetPainter() const { return painter_.Get(); }
  PzScaleInterval* GetInterval() const { return painter_ ? painter_->GetInterval() : nullptr; }
  PzAxisRole& Role() { return role_; }
  const PzAxisRole& Role() const { return role_; }
  const PzAxisGeometry& Geometry() const { return geometry_; }

  // The scale in force. Without a painter it is linear, over the stored range and divisions.
  ScaleKind GetScaleKind() const;
  PzValueRange GetRange() const;
  int GetMajorCount() const;
  // Asks the interval for about this many round divisions, and answers how many it has chosen.
  int SetMajorCount(int count);
  // The linked scale axis decides, when there is one.
  bool IsManuallyScaled() const;
  bool IsOnTicks() const { return settings_.categories_on_ticks && role_.on_ticks_allowed; }
  const PzAxis* GetLinkedScaleAxis() const { return linked_scale_axis_; }
  // The axis whose grid pens are used.
  const PzAxis& GetGridOwner() const;

  // Nothing for an empty cell, and without a painter or an interval.
  std::optional<PzPointValue> GetPointValue(const PzChartDataSource& source, int point,
                                            int series) const;
  // Plot coordinates, within kMaxPlotCoordinate. Both are 0 until the axis is laid out, but without
  // a painter a category lies at its own index.
  float ValueToCoordinate(double value) const;
  float IndexToCoordinate(int index) const;
  float PositionToCoordinate(float position) const;
  void SetCoordinate(float coordinate, PzFPoint3& point) const {
    CoordinateOf(point, geometry_.orientation) = coordinate;
  }
  // The plot coordinate, along the intersecting axis, at which this one stands.
  float CrossingPosition() const;

  void ResetAutoScale();
  void PrepareFromData(const PzChartDataSource& source);
  // Widens an automatic scale.
  void IncludeValue(double value);
  // An automatic axis without data of its own follows the scale of `other`, unless that follows
  // one.
  bool ShareScaleWith(const PzAxis& other);
  // Completes the range of an automatic scale: with 0 where the role says so, and never empty.
  void IncludeZero();
  void ApplyPlacement(PzDs3d& surface, const PzAxisContext& context,
                      const PzAxisPlacement& placement);
  // Fits the labels to the box as it now is and asks for their room; true when the box must change.
  // An axis that is once not `shown` stays so for this layout.
  bool LayoutLabels(PzDs3d& surface, PzAxisPlacement& placement, bool shown);
  void PlaceAndScale(PzDs3d& surface, const PzAxisPlacement& placement);
  // Does nothing without an interval.
  void AddToScene(PzDs3d& surface);

  // In place of the last four: a flat scale for contour levels, which is never drawn.
  void InitForContour(float offset, float length);
  // The length of one major division, which the interval takes too.
  void SetDivisionSpacing(float spacing);
  // Makes the blocks of all label levels. ApplyPlacement does this too.
  void PrepareLabelBlock(Projection projection, const PzChartDataSource& source,
                         TextLengthType text_length_type);

  // The line with its ticks, the labels and the title.
  void Draw(PzDs3d& surface);
  // Even for a hidden axis, when its wall faces the viewer.
  void DrawGrid(PzDs3d& surface) const;
  // What the axis has handed to its scene part by part.
  void DrawLinePart(PzDs3d& surface, const PzFBox3& ends) const;
  void DrawLabelPart(PzDs3d& surface, int level, PzRef<PzValue> value, const PzTextPose& pose);
  void DrawTitlePart(PzDs3d& surface, const PzTextPose& pose);

  // Append the device points of selection handles: of the line, of the grid, of the title, and of
  // the plot area that the line and its grid lines span in the line's frame.
  void GetSelectionOutline(PzDs3d& surface, PzPointList& points) const;
  void GetGridOutline(PzDs3d& surface, PzPointList& points) const;
  void GetTitleOutline(PzDs3d& surface, PzPointList& points) const;
  void GetPlotOutline(PzDs3d& surface, PzPointList& points) const;

  // For painters.

  // Hides the axis for the rest of this layout.
  void Withdraw() { geometry_.shown = false; }
  // Asks for the room of a band of ticks and labels, and of the title beyond it.
  bool LabelSpace(PzAxisPlacement& placement, float band);

 private:
  friend PzStored;

  void Members(PzArchive& archive);
  void TransferScale(PzArchive& archive);
  void OnNotify(const PzNotification& notification) override;

  void FollowScaleOf(const PzAxis& other);
  bool StaysAtBase() const;
  bool IsVisible() const;
  bool ShowsTitle() const;
  std::optional<float> GetCrossingClearance() const;
  Facing FindFacing(const PzDs3d& surface) const;
  void PlaceTitle();
  // Calls `draw` with the line's frame pushed, at the axis's own place, at its crossing, or at
  // both.
  void ForEachPlace(PzDs3d& surface,
                    const std::function<void(const PzMatrix4& frame, bool is_copy)>& draw) const;
  void DrawLineAndLabels(PzDs3d& surface, PzAxisScene* scene);
  void DrawTitle(PzDs3d& surface);

  AxisId id_ = AxisId::kNone;
  PzAxisSettings settings_;
  PzEmbedded<PzTextBlock> title_;
  PzArrayOf<PzAxisScaleBlock> label_levels_;
  PzAxisSelections selections_;

  PzRef<PzAxisPainter> painter_;
  const PzAxis* linked_scale_axis_ = nullptr;
  bool awaits_data_ = false;
  PzAxisRole role_;
  PzAxisGeometry geometry_;
  PzAxisScene* scene_ = nullptr;
};

// A new linear, logarithmic or percent interval, as the axis's settings say.
PzRef<PzScaleInterval> PzCreateScaleInterval(const PzAxis& axis);

}  // namespace pz
