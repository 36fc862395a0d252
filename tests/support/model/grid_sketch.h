// Data grids written as text: ". a b|x 1 2" has two rows of three fields, and "." is an empty one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/data/data_grid.h"

namespace pz::test {

using Fields = std::vector<std::vector<PzRef<PzValue>>>;

// A field that begins with a digit is a number.
Fields ParseSketch(const std::string& sketch);
PzRef<PzDataGrid> GridFrom(const std::string& sketch, int row_label_levels,
                           int column_label_levels);
std::string Sketch(const PzDataGrid& grid);

// Writes down what a grid announces, as in "shape cell(0,1) row(2,0) column(1,0) ".
class GridListener final : public PzObserverLinks {
 public:
  explicit GridListener(PzDataGrid& grid) { Attach(grid); }

  std::string log;
  std::function<void()> once;  // Runs at the next notification.

 private:
  void OnNotify(const PzNotification& notification) override;
};

}  // namespace pz::test
