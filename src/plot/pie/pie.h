#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "foundation/geometry/polygon_list.h"
#include "model/sections/plot_settings.h"
#include "plot/pie/slice.h"

namespace pz {

// The flat pie of one data point, with a slice for each drawn series that has a value there.
class PzPie2D {
 public:
  PzPie2D(int point, const PzFRect& cell) : point_(point), cell_(cell) {}
  virtual ~PzPie2D() = default;

  // Makes the slices and their label texts, and takes the largest radius at which all fits the
  // cell. A compact pie has no labels.
  void BuildSlices(PzDs3d& surface, PzChartContext& chart, bool compact);
  bool IsEmpty() const { return slices_.empty(); }
  // Null for a series without one.
  const PzSlice* FindSlice(const PzSeries& series) const;

  const PzFRect& GetCell() const { return cell_; }
  float GetRadius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  // What the pie's size stands for beside other pies; never negative.
  double GetWeight() const { return weight_; }
  // The least and the greatest y that it reaches from its centre, as x and y.
  PzFPoint VerticalExtent() const;

  // Leaves the surface in plane mode.
  virtual void Draw(PzDs3d& surface, const PzChartPlot& plot) const;

 protected:
  PzScopedHitTarget RegisterSlice(PzDs3d& surface, const PzSlice& slice) const;
  // `to_plane` leads from the pie's own space, where its top lies in z = 0, to the chart's plane.
  void DrawLabels(PzDs3d& surface, const PzMatrix4& to_plane, float depth) const;

  int point_;
  PzFRect cell_;
  float radius_ = 0;
  std::vector<PzSlice> slices_;

 private:
  void CollectSlices(PzChartContext& chart);
  void AssignAngles(const PzChartPlot& plot);
  void PrepareLabel(PzDs3d& surface, PzChartContext& chart, PzSlice& slice) const;
  double Weigh(PzChartContext& chart) const;
  void DrawLabel(PzDs3d& surface, const PzSlice& slice, const PzMatrix4& to_plane,
                 float depth) const;

  double total_ = 0;  // With hidden series, whose shares stay empty.
  double weight_ = 1;
  float label_gap_ = 0;
};

// The pie as solid wedges, seen from the plot's elevation.
class PzPie3D : public PzPie2D {
 public:
  using PzPie2D::PzPie2D;

  void Draw(PzDs3d& surface, const PzChartPlot& plot) const final;

 private:
  // From the back to the front. A slice across the back is cut in two there.
  std::vector<PzSlice> MakeDepthList() const;
  // Between z = 0 and `depth`, about the origin.
  virtual void DrawSlice(PzDs3d& surface, const PzChartPlot& plot, const PzSlice& piece,
                         float depth) const;
};

// The section of a doughnut's ring, with x the radius and y the height: the same for every slice
// of a doughnut, and for every doughnut of a chart whose doughnuts have one size. Made again only
// where what it is made of changes.
class PzRingSection {
 public:
  const PzPolygonList& Get(const PzPlotSettings& settings, float radius, float depth);

 private:
  struct Key {
    float radius, depth, ratio;
    uint16_t sides;
    bool operator==(const Key&) const = default;
  };
  void Make(const PzPlotSettings& settings, float radius, float depth);

  std::optional<Key> made_;
  PzPolygonList profile_;
  std::vector<PzFPoint> turns_;  // The cosine and sine of each vertex's angle on the section.
};

// The pie as a ring.
class PzDonut final : public PzPie3D {
 public:
  // The section outlives the doughnut and is for one drawing at a time.
  PzDonut(int point, const PzFRect& cell, PzRingSection& section)
      : PzPie3D(point, cell), section_(section) {}

 private:
  void DrawSlice(PzDs3d& surface, const PzChartPlot& plot, const PzSlice& piece,
                 float depth) const override;

  PzRingSection& section_;
};

// The thickness of a solid pie, in radii.
float GetPieThickness(const PzChartPlot& plot);

}  // namespace pz
