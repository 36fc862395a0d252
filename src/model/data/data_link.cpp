#include "model/data/data_link.h"

#include <algorithm>
#include <new>

#include "win/system_text.h"

namespace pz {
namespace {

constexpr int kLastUpdateKind = 2;

bool Differ(const PzValue* a, const PzValue* b) {
  return a != b && (!a || !b || a->Compare(*b) != 0);
}

}  // namespace

// One copy of the range into the grid. The host runs at every fetch and every store, and may do
// anything meanwhile: so this holds all that it uses, and reads the grid's counts again each time.
class PzChSsLink::Update {
 public:
  Update(PzChSsLink& link, const PzChLinkRangeList* list)
      : link_(&link), grid_(link.grid_), source_(link.source_) {
    if (!list || list->count < 1 || !list->ranges) return;
    rows_ = std::max(list->ranges->row_count, 0);
    columns_ = std::max(list->ranges->column_count, 0);
  }

  // Any failure but running out of memory empties the grid. Running out leaves the grid as it was
  // before the update: cells, labels and shape.
  PzError Run() {
    const auto saved = MakeRef<PzDataGrid>();
    saved->Assign(*grid_);
    PzError error;
    try {
      error = Copy();
    } catch (const std::bad_alloc&) {
      error = PzError::kOutOfMemory;
    }
    if (error == PzError::kOutOfMemory) {
      grid_->Restore(*saved);
    } else if (Failed(error) && IsWanted()) {
      IgnoreError(grid_->SetSize(0, 0, 0, 0));
    }
    return error;
  }

 private:
  // How many rows at the top of the range, and columns at its left, hold labels.
  struct Margins {
    int rows = 0;
    int columns = 0;
  };

  bool IsWanted() const {
    return link_->source_ == source_ && link_->grid_ == grid_ && source_->IsInitialized();
  }

  PzError Copy() {
    if (link_->kind_ == LinkKind::kReshape) PZ_TRY(Remeasure());
    PZ_TRY(CopyLabels(GridLine::kColumn));
    PZ_TRY(CopyLabels(GridLine::kRow));
    return CopyData();
  }

  PzError CopyLabels(GridLine line) {
    for (int level = grid_->GetLevelCount(line) - 1; level >= 0; --level) {
      for (int index = 0; index < grid_->GetLineCount(line); ++index) {
        PzRef<PzValue> label;
        PZ_TRY(line == GridLine::kRow ? FetchFor(index, -1 - level, label)
                                      : FetchFor(-1 - level, index, label));
        if (Differ(label.Get(), grid_->GetLabel(line, index, level))) {
          IgnoreError(grid_->SetLabel(line, index, level, label));  // Its place may have gone.
        }
      }
    }
    return PzError::kOk;
  }

  PzError CopyData() {
    for (int column = 0; column < grid_->GetColumnCount(); ++column) {
      for (int row = 0; row < grid_->GetRowCount(); ++row) {
        PzRef<PzValue> value;
        PZ_TRY(FetchFor(row, column, value));
        if (Differ(value.Get(), grid_->GetCell(row, column))) {
          IgnoreError(grid_->SetData(row, column, value));
        }
      }
    }
    return PzError::kOk;
  }

  // By the grid's data row and column, before which its labels lie.
  PzError FetchFor(int row, int column, PzRef<PzValue>& value) {
    return FetchCell(grid_->GetLevelCount(GridLine::kColumn) + row,
                     grid_->GetLevelCount(GridLine::kRow) + column, value);
  }

  PzError FetchCell(int row, int column, PzRef<PzValue>& value) {
    if (!IsWanted()) return PzError::kNotDone;
    if (rows_ == 0 || columns_ == 0) return PzError::kNotAllowed;
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return PzError::kOk;
    return source_->GetCell(row, column, value);
  }

  PzRef<PzValue> Peek(int row, int column) {
    PzRef<PzValue> value;
    IgnoreError(FetchCell(row, column, value));  // The copy will meet it again.
    return value;
  }

  bool IsText(int row, int column) {
    const PzRef<PzValue> value = Peek(row, column);
    return value && !value->IsNumber();
  }

  PzError Remeasure() {
    if (!PzDataGrid::CanHold(rows_, columns_)) return PzError::kInvalidArgument;
    const Margins labels = FindLabels();
    if (!IsWanted()) return PzError::kNotDone;
    return grid_->SetSize(labels.columns, labels.rows, rows_ - labels.rows,
                          columns_ - labels.columns);
  }

  Margins FindLabels() {
    for (int cell = 0; cell < rows_ * columns_; ++cell) {
      const int row = cell / columns_;
      const int column = cell % columns_;
      if (Peek(row, column)) return column > 0 ? AroundCorner(row, column) : AroundNumbers(row);
    }
    return {};
  }

  // The labels lie beside and below an empty corner, which reaches to the first cell with a value.
  Margins AroundCorner(int first_row, int first_column) {
    Margins labels{first_row + 1, first_column};
    while (labels.rows < rows_ && !Peek(labels.rows, first_column - 1)) ++labels.rows;
    return labels;
  }

  // The data reaches back from the last cell as far as there is no text.
  Margins AroundNumbers(int first_row) {
    Margins labels{first_row, 0};
    for (int column = columns_ - 2; column >= 0 && !IsText(rows_ - 1, column); --column) {
      labels.columns = column;
    }
    for (int row = rows_ - 2; row >= first_row && !IsText(row, columns_ - 1); --row) {
      labels.rows = row;
    }
    return labels;
  }

  const PzRef<PzChSsLink> link_;
  const PzRef<PzDataGrid> grid_;
  const PzRef<PzDataSource> source_;
  int rows_ = 0;
  int columns_ = 0;
};

PzError PzChSsLink::Assign(const PzChSsLink& other) {
  source_ = CloneOf(other.source_);
  kind_ = other.kind_;
  return other.source_ && !source_ ? PzError::kCopyFailed : PzError::kOk;
}

PzError PzChSsLink::Connect(const PzLinkHost& host) {
  grid_ = host.grid;
  if (kind_ == LinkKind::kInactive) return PzError::kOk;
  const PzRef<PzDataSource> source = source_;
  return grid_ && source ? source->Initialize(host) : PzError::kNotDone;
}

void PzChSsLink::Unlink() {
  grid_.Reset();
  source_.Reset();
  kind_ = LinkKind::kInactive;
}

PzError PzChSsLink::OnLinkUpdate(int update_kind, const PzChLinkUpdateRec* record) {
  if (!source_ || !source_->IsInitialized() || !record || record->link_id != source_->GetLinkId()) {
    WriteDebugText("PzChSsLink::OnLinkUpdate called with incorrect linkId\n");
    return PzError::kOk;
  }
  if (update_kind < 0 || update_kind > kLastUpdateKind) return PzError::kOk;
  return grid_ ? Update(*this, record->range_list).Run() : PzError::kNotDone;
}

void PzChSsLink::Members(PzArchive& archive) {
  if (archive.Schema() >= 2) {
    archive.Int16(kind_);
    archive.Reference(source_);
    return;
  }
  PzRef<PzString> first_text, second_text;
  archive.Reference(second_text);
  archive.Reference(first_text);
  source_ = MakeRef<PzDataSourceSsLink>(first_text, second_text);
  archive.Int16(kind_);
}

}  // namespace pz
