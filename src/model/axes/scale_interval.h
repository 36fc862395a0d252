#pragma once

#include <functional>
#include <optional>

#include "foundation/object/object.h"
#include "model/axes/scale_kind.h"

namespace pz {

class PzChartDataSource;

struct PzTick {
  double value = 0;
  float position = 0;  // Along the axis, in its frame.
  int major_index = 0;
  int minor_index = 0;  // 0 for a major tick.

  bool IsMajor() const { return minor_index == 0; }
};

using PzTickVisitor = std::function<void(const PzTick&)>;
enum class Ticks { kMajor, kAll };

// A linear scale, and the base of the others: a range cut into divisions, laid along an axis.
//
// "Values" are those of the data. The range and the step are in scale units, which differ from
// values only on a logarithmic scale. Positions are always finite, and every walk ends.
class PzScaleInterval : public PzCopyable<PzScaleInterval, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzScaleInterval"};
  static constexpr int kAutomaticDecimals = -1;

  virtual ScaleKind GetKind() const { return ScaleKind::kLinear; }
  virtual double ToScale(double value) const { return value; }
  virtual double FromScale(double scaled) const { return scaled; }

  // Once in a layout, before any value is read.
  virtual void PrepareFromData(const PzChartDataSource&) {}
  // Nothing for an empty cell.
  virtual std::optional<PzPointValue> GetPointValue(const PzChartDataSource& source, int point,
                                                    int series) const;

  // The range in scale units, and as values.
  double GetMinimum() const { return minimum_; }
  double GetMaximum() const { return maximum_; }
  PzValueRange GetRange() const { return {FromScale(minimum_), FromScale(maximum_)}; }
  // These take values, and ignore one that is not finite.
  void SetMinimum(double value);
  void SetMaximum(double value);
  void IncludeValue(double value);
  // The next value included becomes the whole range.
  void Empty();
  // Makes the range fit to be divided: not empty and, if asked, reaching 0.
  virtual void IncludeZero(bool include);

  // Widens the range to at most `count` round divisions. Answers the count to which labels should
  // be fitted: the new one, or 1 for a scale that cannot have fewer.
  virtual int SetMajorCount(int count);
  // Takes the counts as they are. A scale has no fewer than 0 major and 1 minor division.
  void SetDivisions(int major_count, int minor_count);
  int GetMajorCount() const { return major_count_; }
  int GetMinorCount() const { return minor_count_; }
  // Makes the step fit the range and the counts,
  virtual void ComputeStep();
  // also where the user has chosen those, and their labels need all their decimals.
  virtual void RecomputeStep();
  double GetStep() const { return step_; }
  int GetDecimals() const { return decimals_; }

  // Twips of one major division, negative on an axis that runs backwards.
  float GetDivisionLength() const { return division_length_; }
  void SetDivisionLength(float length) { division_length_ = length; }
  float DivisionPosition(double divisions) const;
  virtual float ValueToPosition(double value) const;

  // From the minimum to the maximum. A minor tick that lies less than `least_apart` from the last
  // tick visited may be left out: a caller that keeps only ticks that far apart sees the same.
  virtual void ForEachTick(Ticks which, const PzTickVisitor& visit, float least_apart = 0) const;

 protected:
  // An end of the range for a value.
  virtual double ToBound(double value) const { return ToScale(value); }

  double minimum_ = 0;
  double maximum_ = 1;
  double step_ = 1;
  int major_count_ = 1;
  int minor_count_ = 1;
  int decimals_ = kAutomaticDecimals;

 private:
  double MajorValue(int index) const;

  float division_length_ = 0;
  bool empty_ = true;
};

// One more than `minimum`, or a little more where it is too large to show that.
double MaximumAbove(double minimum);

}  // namespace pz
