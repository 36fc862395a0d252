#include "pzchart/files.h"

#include <algorithm>

#include "chart/api/export_guards.h"
#include "foundation/archive/stream.h"
#include "win/global_block.h"

using namespace pz;

namespace {

// What a block begins with.
using ByteCount = uint32_t;

template <class Transfer>
PzChResult WithHostStream(PzChHandle handle, intptr_t user_data, PzChByteStreamFunction function,
                          int32_t* last_answer, Transfer transfer) {
  return WithChart(handle, [&](PzChart& chart) {
    PZ_TRY(Require(function, last_answer));
    PzCallbackStream stream(
        [&](void* buffer, uint16_t length) { return function(user_data, buffer, length); });
    const PzError error = (chart.*transfer)(stream);
    *last_answer = stream.GetLastResult();
    return error;
  });
}

}  // namespace

PzChResult PZCH_CALL PzChWriteToFile(PzChHandle handle, const char* path) {
  return WithChart(handle, [&](PzChart& chart) {
    PZ_TRY(Require(path));
    PzMemoryWriter stored;
    PZ_TRY(chart.Save(stored));
    PzFileStream file(path, PzFileStream::Mode::kWrite);
    file.Write(stored.Bytes());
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
    PZ_TRY(Answer(block, nullptr));
    PzMemoryWriter stored;
    ByteCount count = 0;
    stored.Write(std::as_bytes(std::span(&count, 1)));
    PZ_TRY(chart.Save(stored));
    PzOwnedGlobal copy = MakeGlobalBlock(stored.Bytes());
    if (!copy) return PzError::kOutOfMemory;
    *PzLockedBlock(copy.Get()).As<ByteCount>() =
        static_cast<ByteCount>(stored.Bytes().size() - sizeof count);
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
