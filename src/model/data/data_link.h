#pragma once

#include "model/data/cell_source.h"
#include "model/data/data_grid.h"

namespace pz {

enum class LinkKind : int16_t {
  kInactive = PZCH_LINK_INACTIVE,
  kKeepShape = PZCH_LINK_KEEP_SHAPE,
  kReshape = PZCH_LINK_RESHAPE,
};

// Keeps a chart's data grid equal to the range of a cell source.
class PzChSsLink final : public PzStored<PzChSsLink, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzChSsLink", /*schema=*/2};

  explicit PzChSsLink(PzRef<PzDataSource> source = nullptr, LinkKind kind = LinkKind::kInactive)
      : source_(std::move(source)), kind_(kind) {}
  // Takes the kind and a clone of the source, which has yet to be connected.
  PzError Assign(const PzChSsLink& other);

  // May be null.
  PzDataSource* GetSource() const { return source_.Get(); }
  bool CanBeStored() const { return source_ && source_->CanBeStored(); }
  LinkKind GetKind() const { return kind_; }
  void SetKind(LinkKind kind) { kind_ = kind; }

  // Binds the chart's grid and, unless the link is inactive, initialises the source.
  PzError Connect(const PzLinkHost& host);
  // Feeds another grid from now on.
  void SetDataGrid(PzRef<PzDataGrid> grid) { grid_ = std::move(grid); }
  // Lets go of grid and source. An update that is running stops, and leaves the grid as it is.
  void Unlink();

  // Stores the labels and cells that differ from the range's; a failure empties the grid, save
  // running out of memory, which leaves the grid as it was before the update. An update
  // of an unknown kind, or for another link, is ignored. A listener of the grid may release the
  // link.
  PzError OnLinkUpdate(int update_kind, const PzChLinkUpdateRec* record);

 private:
  friend PzStored;
  class Update;

  void Members(PzArchive& archive);

  PzRef<PzDataGrid> grid_;
  PzRef<PzDataSource> source_;
  LinkKind kind_;
};

}  // namespace pz
