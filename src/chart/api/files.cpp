/*
 * Saves a chart to a file, a global memory block or a host's function, and loads it from the same
 * three. Files and blocks are written from a complete copy in memory, while the host's function is
 * fed directly through WithHostStream. A block holds a 32-bit byte count and then that many bytes.
 */
#include "pzchart/files.h"

#include <algorithm>
#include <cstring>

#include "chart/api/export_guards.h"
#include "foundation/archive/stream.h"
#include "win/global_block.h"

using namespace pz;

namespace {

// What a block begins with.
using ByteCount = uint32_t;

// `transfer` is PzChart::Save or PzChart::Load; one kind of stream serves both directions.
template <class Transfer>
PzChResult WithHostStream(PzChHandle handle, intptr_t user_data, PzChByteStreamFunction function,
                          int32_t* last_answer, Transfer transfer) {
  return WithChart(handle, [&](PzChart& chart) {
    PZ_TRY(Require(function, last_answer));
    PzCallbackStream stream(
        [&](void* buffer, uint16_t length) { return function(user_data, buffer, length); });
    // Held back until `last_answer` is written, so the host sees its function's last result after
    // a failure too.
    const PzError error = (chart.*transfer)(stream);
    *last_answer = stream.GetLastResult();
    return error;
  });
}

}  // namespace

PzChResult PZCH_CALL PzChWriteToFile(PzChHandle handle, const char* path) {
  return WithChart(handle, [&](PzChart& chart) {
    PZ_TRY(Require(path));
    PzPieceWriter stored;
    // Saving comes before opening, so a chart that cannot be saved leaves an existing file alone.
    PZ_TRY(chart.Save(stored));
    PzFileStream file(path, PzFileStream::Mode::kWrite);
    stored.CopyTo(file);
    return file.Flush();
  });
}

PzChResult PZCH_CALL PzChReadFromFile(PzChHandle handle, const char* path) {
  return WithChart(handle, [&](PzChart& chart) {
    PZ_TRY(Require(path));
    PzFileStream file(path, PzFileStream::Mode::kRead);
    return chart.Load(file);
  });
}

PzChResult PZCH_CALL PzChWriteToBlob(PzChHandle handle, PzChGlobal* block) {
  return WithChart(handle, [&](PzChart& chart) {
    // The host's output is null from here on if a later step fails.
    PZ_TRY(Answer(block, nullptr));
    PzPieceWriter stored;
    PZ_TRY(chart.Save(stored));
    const auto count = static_cast<ByteCount>(stored.GetSize());
    // A size of 4 GiB + 10 would be stored as 10, so a count that loses bits is refused.
    if (count != stored.GetSize()) return PzError::kOutOfMemory;
    PzOwnedGlobal copy = AllocateGlobalBlock(sizeof count + stored.GetSize());
    {
      const PzLockedBlock locked(copy.Get());
      if (locked.Bytes().size() < sizeof count + stored.GetSize()) return PzError::kOutOfMemory;
      std::memcpy(locked.Bytes().data(), &count, sizeof count);
      stored.CopyTo(locked.Bytes().subspan(sizeof count));
    }
    return Answer(block, copy.Detach());
  });
}

PzChResult PZCH_CALL PzChReadFromBlob(PzChHandle handle, PzChGlobal block) {
  return WithChart(handle, [&](PzChart& chart) {
    const PzLockedBlock locked(block);
    if (locked.Bytes().empty()) return PzError::kInvalidArgument;
    const ByteCount* count = locked.As<ByteCount>();
    if (!count) return PzError::kHostStream;
    const std::span<const std::byte> rest = locked.Bytes().subspan(sizeof *count);
    // Global blocks can be larger than requested, so the count decides: 100 in front of 200 bytes
    // reads 100. A count of 500 there reads just the 200.
    PzMemoryReader stored(rest.first(std::min<size_t>(*count, rest.size())));
    return chart.Load(stored);
  });
}

PzChResult PZCH_CALL PzChWriteByUserFunction(PzChHandle handle, intptr_t user_data,
                                             PzChByteStreamFunction function,
                                             int32_t* last_answer) {
  return WithHostStream(handle, user_data, function, last_answer, &PzChart::Save);
}

PzChResult PZCH_CALL PzChReadByUserFunction(PzChHandle handle, intptr_t user_data,
                                            PzChByteStreamFunction function, int32_t* last_answer) {
  return WithHostStream(handle, user_data, function, last_answer, &PzChart::Load);
}
