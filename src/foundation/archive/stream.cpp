/*
 * Moves bytes between callers and a file, a host callback or memory. The public Read, Write and
 * Flush call the concrete stream's ReadBytes, WriteBytes or FlushBytes only while no error is
 * recorded. The first failure therefore stops all later transfers, and the overrides need not
 * check the state themselves.
 */
#include "foundation/archive/stream.h"

#include <io.h>
#include <share.h>

#include <algorithm>

namespace pz {

void PzStream::Read(std::span<std::byte> bytes) {
  if (IsGood() && !bytes.empty()) Fail(ReadBytes(bytes));
  // Clears the whole buffer, even what arrived before the failure, so that a caller never sees
  // half-read data.
  if (!IsGood()) std::ranges::fill(bytes, std::byte{0});
}

void PzStream::Write(std::span<const std::byte> bytes) {
  if (IsGood() && !bytes.empty()) Fail(WriteBytes(bytes));
}

PzError PzStream::Flush() {
  if (IsGood()) Fail(FlushBytes());
  return error_;
}

PzFileStream::PzFileStream(const char* path, Mode mode)
    : file_(mode == Mode::kRead ? _fsopen(path, "rb", _SH_DENYWR)
                                : _fsopen(path, "wb", _SH_DENYRW)) {
  // The recorded error also keeps later reads, writes, seeks and flushes away from a null file_.
  if (!file_) Fail(PzError::kCannotOpen);
}

int64_t PzFileStream::GetLength() const { return file_ ? _filelengthi64(_fileno(file_.get())) : 0; }

void PzFileStream::Seek(int64_t offset) {
  if (IsGood() && fseeko64(file_.get(), offset, SEEK_SET) != 0) Fail(PzError::kFileIo);
}

PzError PzFileStream::ReadBytes(std::span<std::byte> bytes) {
  const size_t count = std::fread(bytes.data(), 1, bytes.size(), file_.get());
  return count == bytes.size() ? PzError::kOk : PzError::kFileIo;
}

PzError PzFileStream::WriteBytes(std::span<const std::byte> bytes) {
  const size_t count = std::fwrite(bytes.data(), 1, bytes.size(), file_.get());
  return count == bytes.size() ? PzError::kOk : PzError::kFileIo;
}

PzError PzFileStream::FlushBytes() {
  return std::fflush(file_.get()) == 0 ? PzError::kOk : PzError::kFileIo;
}

PzError PzCallbackStream::ReadBytes(std::span<std::byte> bytes) {
  while (!bytes.empty()) {
    // The length is a 16-bit word, so 70000 bytes go as 65535 and then 4465.
    const auto length = static_cast<uint16_t>(std::min<size_t>(bytes.size(), UINT16_MAX));
    last_result_ = function_(bytes.data(), length);
    if (last_result_ != 0) return PzError::kHostStream;
    bytes = bytes.subspan(length);
  }
  return PzError::kOk;
}

PzError PzCallbackStream::WriteBytes(std::span<const std::byte> bytes) {
  // One function type serves both directions; a writing one leaves the buffer alone.
  return ReadBytes({const_cast<std::byte*>(bytes.data()), bytes.size()});
}

PzError PzMemoryWriter::WriteBytes(std::span<const std::byte> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return PzError::kOk;
}

void PzPieceWriter::CopyTo(std::span<std::byte> bytes) const {
  // Each piece lands where the one before it ended. `bytes` must have room for them all, as the
  // copy does not check.
  for (const std::vector<std::byte>& piece : pieces_) {
    bytes = {std::ranges::copy(piece, bytes.begin()).out, bytes.end()};
  }
}

void PzPieceWriter::CopyTo(PzStream& stream) const {
  for (const std::vector<std::byte>& piece : pieces_) stream.Write(piece);
}

PzError PzPieceWriter::WriteBytes(std::span<const std::byte> bytes) {
  while (!bytes.empty()) {
    if (pieces_.empty() || pieces_.back().size() == pieces_.back().capacity()) {
      const size_t last = pieces_.empty() ? 0 : pieces_.back().capacity();
      // A full piece is not regrown: a new one of twice its capacity, held within the two limits,
      // follows it, so bytes already written stay where they are.
      pieces_.emplace_back().reserve(std::clamp(2 * last, kFirstPiece, kLargestPiece));
    }
    std::vector<std::byte>& piece = pieces_.back();
    const std::span<const std::byte> step =
        bytes.first(std::min(bytes.size(), piece.capacity() - piece.size()));
    piece.insert(piece.end(), step.begin(), step.end());
    bytes = bytes.subspan(step.size());
    size_ += step.size();
  }
  return PzError::kOk;
}

PzError PzMemoryReader::ReadBytes(std::span<std::byte> bytes) {
  // A request for more than is left takes nothing: with 3 bytes left, asking for 4 fails and the 3
  // remain.
  if (bytes.size() > rest_.size()) return PzError::kHostStream;
  std::ranges::copy(rest_.first(bytes.size()), bytes.begin());
  rest_ = rest_.subspan(bytes.size());
  return PzError::kOk;
}

}  // namespace pz
