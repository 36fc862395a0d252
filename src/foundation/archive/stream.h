#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "foundation/object/error.h"

namespace pz {

// A sequence of bytes with a sticky error. After the first failure nothing more is transferred and
// reads give zeros.
class PzStream {
 public:
  virtual ~PzStream() = default;

  PzError GetStatus() const { return error_; }
  bool IsGood() const { return !Failed(error_); }

  void Read(std::span<std::byte> bytes);
  void Write(std::span<const std::byte> bytes);
  // Writes out what is buffered, and answers the status of everything written so far.
  PzError Flush();

 protected:
  void Fail(PzError error) { error_ = FirstError(error_, error); }

 private:
  virtual PzError ReadBytes(std::span<std::byte> bytes) = 0;
  virtual PzError WriteBytes(std::span<const std::byte> bytes) = 0;
  virtual PzError FlushBytes() { return PzError::kOk; }

  PzError error_ = PzError::kOk;
};

// A file. One that cannot be opened has the status kCannotOpen; any later failure, reading past
// the end too, is kFileIo.
class PzFileStream final : public PzStream {
 public:
  enum class Mode {
    kRead,   // An existing file, shared with other readers.
    kWrite,  // Created or emptied, and not shared.
  };

  PzFileStream(const char* path, Mode mode);

  int64_t GetLength() const;
  // Moves to an offset from the start.
  void Seek(int64_t offset);

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  PzError ReadBytes(std::span<std::byte> bytes) override;
  PzError WriteBytes(std::span<const std::byte> bytes) override;
  PzError FlushBytes() override;

  std::unique_ptr<std::FILE, Closer> file_;
};

// The host's byte-stream function, called once for each field; only a field longer than a 16-bit
// length can say takes several calls. An answer other than 0 is kHostStream.
class PzCallbackStream final : public PzStream {
 public:
  using Function = std::function<int32_t(void* buffer, uint16_t length)>;

  explicit PzCallbackStream(Function function) : function_(std::move(function)) {}

  // The answer that failed the stream, else 0.
  int32_t GetLastResult() const { return last_result_; }

 private:
  PzError ReadBytes(std::span<std::byte> bytes) override;
  PzError WriteBytes(std::span<const std::byte> bytes) override;

  Function function_;
  int32_t last_result_ = 0;
};

// Collects what is written.
class PzMemoryWriter final : public PzStream {
 public:
  std::span<const std::byte> Bytes() const { return bytes_; }

 private:
  PzError ReadBytes(std::span<std::byte>) override { return PzError::kNotAllowed; }
  PzError WriteBytes(std::span<const std::byte> bytes) override;

  std::vector<std::byte> bytes_;
};

// Collects what is written in pieces, so that a large file is not copied again as it grows.
class PzPieceWriter final : public PzStream {
 public:
  size_t GetSize() const { return size_; }
  // Everything collected, in order, into `bytes`, which holds at least GetSize() of them.
  void CopyTo(std::span<std::byte> bytes) const;
  void CopyTo(PzStream& stream) const;

 private:
  // The largest stays below the size for which the heap maps fresh memory.
  static constexpr size_t kFirstPiece = size_t{1} << 12;
  static constexpr size_t kLargestPiece = size_t{1} << 18;

  PzError ReadBytes(std::span<std::byte>) override { return PzError::kNotAllowed; }
  PzError WriteBytes(std::span<const std::byte> bytes) override;

  std::vector<std::vector<std::byte>> pieces_;
  size_t size_ = 0;
};

// Reads bytes that outlive it. Reading past their end is kHostStream, as for a host's memory block.
class PzMemoryReader final : public PzStream {
 public:
  explicit PzMemoryReader(std::span<const std::byte> bytes) : rest_(bytes) {}

 private:
  PzError ReadBytes(std::span<std::byte> bytes) override;
  PzError WriteBytes(std::span<const std::byte>) override { return PzError::kNotAllowed; }

  std::span<const std::byte> rest_;
};

}  // namespace pz
