#pragma once

#include "foundation/values/string.h"
#include "model/data/link_host.h"

namespace pz {

// A range of cells outside the library, read one cell at a time. This base has none.
class PzDataSource : public PzStored<PzDataSource, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzDataSource"};

  // A source that has been read from a file must be initialised again.
  virtual PzError Initialize(const PzLinkHost&) { return PzError::kNotSupported; }
  bool IsInitialized() const { return initialized_; }
  // Tells the other side that no more cells will be asked for.
  virtual void Close() {}
  PzChLinkId GetLinkId() const { return link_id_; }
  // Whether a chart file keeps the link.
  virtual bool CanBeStored() const { return false; }
  // What names the range to the spreadsheet component; null for any other source.
  virtual const PzString* GetFirstText() const { return nullptr; }
  virtual const PzString* GetSecondText() const { return nullptr; }

  // Counts from 0. An empty cell is null, and so is one that cannot be had, which is kNotDone.
  PzError GetCell(int row, int column, PzRef<PzValue>& value);

 protected:
  virtual bool GetCellRecord(const PzChCellRequest&, PzChCellRec&) { return false; }

  PzChLinkId link_id_ = 0;
  bool initialized_ = false;

 private:
  friend PzStored;
  void Members(PzArchive& archive);
};

// Cells that the host hands out.
class PzDataSourceCallBack final : public PzStored<PzDataSourceCallBack, PzDataSource> {
 public:
  static constexpr PzClassInfo kClass{"PzDataSourceCallBack"};

  explicit PzDataSourceCallBack(PzChCellProc callback = nullptr, PzChLinkId user_data = 0);

  PzError Initialize(const PzLinkHost& host) override;
  // The callback is never called after this.
  void Close() override;

 private:
  friend PzStored;
  void Members(PzArchive& archive);
  bool GetCellRecord(const PzChCellRequest& request, PzChCellRec& cell) override;

  PzChCellProc callback_;
};

// A range of the spreadsheet component. It owns the component's end of the link.
class PzDataSourceSsLink final : public PzStored<PzDataSourceSsLink, PzDataSource> {
 public:
  static constexpr PzClassInfo kClass{"PzDataSourceSsLink"};

  explicit PzDataSourceSsLink(PzRef<PzString> first_text = nullptr,
                              PzRef<PzString> second_text = nullptr)
      : first_text_(std::move(first_text)), second_text_(std::move(second_text)) {}
  PzDataSourceSsLink(const PzDataSourceSsLink&) = delete;
  ~PzDataSourceSsLink() override;
  // Takes the two texts only.
  void Assign(const PzDataSourceSsLink& other);

  // Replaces the link that it had. kNotDone when the component is missing or refuses.
  PzError Initialize(const PzLinkHost& host) override;
  bool CanBeStored() const override { return true; }
  const PzString* GetFirstText() const override { return first_text_.Get(); }
  const PzString* GetSecondText() const override { return second_text_.Get(); }

 private:
  friend PzStored;
  void Members(PzArchive& archive);
  bool GetCellRecord(const PzChCellRequest& request, PzChCellRec& cell) override;
  void DeleteLink();

  PzRef<PzString> first_text_;
  PzRef<PzString> second_text_;
  PzRef<PzSpreadsheet> spreadsheet_;
};

}  // namespace pz
