/*
 * Reads cells from a host callback or a spreadsheet link and turns each into a value object.
 * GetCell does the conversion for both and gets the raw record from the subclass's GetCellRecord.
 * A spreadsheet source needs Initialize first, which loads the component and makes the link that
 * later requests name.
 */
#include "model/data/cell_source.h"

#include <cstring>

#include "foundation/values/host_flag.h"
#include "foundation/values/numbers.h"
#include "win/system_text.h"

namespace pz {
namespace {

constexpr int32_t kOnlyRange = 1;

const char* CharactersOf(const PzRef<PzString>& text) { return text ? text->Text().c_str() : ""; }

}  // namespace

PzError PzDataSource::GetCell(int row, int column, PzRef<PzValue>& value) {
  value.Reset();
  PzChCellRec cell;
  // Fields that the other side leaves unset then read as zero.
  std::memset(&cell, 0, sizeof cell);
  // Requests count from 1: row 0, column 2 here is asked for as 1, 3.
  if (!GetCellRecord({kOnlyRange, row + 1, column + 1}, cell)) return PzError::kNotDone;
  switch (cell.type) {
    case PZCH_CELL_EMPTY:
    case PZCH_CELL_NO_VALUE: break;
    case PZCH_CELL_NUMBER: value = MakeRef<PzDouble>(cell.value.number); break;
    case PZCH_CELL_TEXT:
      // A text that fills the whole buffer may lack its terminating null, so the length is
      // bounded.
      value = MakeRef<PzString>(
          std::string_view(cell.value.text, strnlen(cell.value.text, sizeof cell.value.text)));
      break;
    case PZCH_CELL_TRUTH:
      // Any non-zero truth, 1 or 5 alike, becomes the same kTrue.
      value = MakeRef<PzInteger>(cell.value.truth ? PzHostFlag::kTrue : 0);
      break;
    default: return PzError::kNotDone;
  }
  return PzError::kOk;
}

// A link id means nothing in a later session, so none is written, and reading clears the state.
void PzDataSource::Members(PzArchive& archive) {
  if (archive.IsWriting()) return;
  link_id_ = 0;
  initialized_ = false;
}

PzDataSourceCallBack::PzDataSourceCallBack(PzChCellProc callback, PzChLinkId user_data)
    : callback_(callback) {
  link_id_ = user_data;
}

PzError PzDataSourceCallBack::Initialize(const PzLinkHost&) {
  initialized_ = callback_ != nullptr;
  return initialized_ ? PzError::kOk : PzError::kNotDone;
}

void PzDataSourceCallBack::Close() {
  initialized_ = false;
  // The callback is forgotten before its last call, so a second or nested Close does nothing. Null
  // for both request and cell marks the end.
  if (const PzChCellProc callback = std::exchange(callback_, nullptr)) {
    callback(link_id_, nullptr, nullptr);
  }
}

bool PzDataSourceCallBack::GetCellRecord(const PzChCellRequest& request, PzChCellRec& cell) {
  return callback_ && callback_(link_id_, &request, &cell) == 0;
}

void PzDataSourceCallBack::Members(PzArchive& archive) {
  if (archive.IsReading()) callback_ = nullptr;
}

PzDataSourceSsLink::~PzDataSourceSsLink() { DeleteLink(); }

void PzDataSourceSsLink::Assign(const PzDataSourceSsLink& other) {
  first_text_ = CloneOf(other.first_text_);
  second_text_ = CloneOf(other.second_text_);
}

void PzDataSourceSsLink::DeleteLink() {
  const bool was_linked = std::exchange(initialized_, false);
  const PzChLinkId id = std::exchange(link_id_, 0);
  // was_linked implies a component, as only a successful Initialize sets the flag.
  if (was_linked) spreadsheet_->DeleteLink(id);
}

PzError PzDataSourceSsLink::Initialize(const PzLinkHost& host) {
  if (!spreadsheet_ && host.load_spreadsheet) spreadsheet_ = host.load_spreadsheet();
  if (!spreadsheet_) return PzError::kNotDone;
  // The old link goes first, so a refusal below leaves the source without any.
  DeleteLink();
  const int32_t result = spreadsheet_->NewLink(CharactersOf(first_text_),
                                               CharactersOf(second_text_), host.handle, link_id_);
  initialized_ = result == 0;
  if (initialized_) return PzError::kOk;
  WriteDebugText(
      ("PzChSsLink::Initialize SSLinkNewEx error=[" + std::to_string(result) + "]\n").c_str());
  return PzError::kNotDone;
}

bool PzDataSourceSsLink::GetCellRecord(const PzChCellRequest& request, PzChCellRec& cell) {
  return spreadsheet_ && spreadsheet_->GetData(link_id_, request, cell) == 0;
}

void PzDataSourceSsLink::Members(PzArchive& archive) {
  // In files the second text precedes the first.
  archive.Reference(second_text_);
  archive.Reference(first_text_);
}

}  // namespace pz
