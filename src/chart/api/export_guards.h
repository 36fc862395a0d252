// What every exported function goes through. A guard finds the part that the call names, keeps it
// and its chart alive while the host's handlers run, and answers running out of memory as an error.
#pragma once

#include <exception>
#include <span>
#include <type_traits>

#include "chart/chart.h"

namespace pz {

class PzChartDLL;

// A reference to the body of an export. That takes the part, or the part and its chart, and answers
// a PzError or nothing.
template <class Part>
class PzExportBody {
 public:
  template <class Body>
  PzExportBody(const Body& body) : body_(&body), call_(&Call<Body>) {}

  PzError operator()(Part& part, PzChart& chart) const { return call_(body_, part, chart); }

 private:
  template <class Body>
  static PzError Call(const void* erased, Part& part, PzChart& chart) {
    const auto run = [&, &body = *static_cast<const Body*>(erased)] {
      if constexpr (std::is_invocable_v<const Body&, Part&>) {
        return body(part);
      } else {
        return body(part, chart);
      }
    };
    if constexpr (std::is_void_v<decltype(run())>) {
      run();
      return PzError::kOk;
    } else {
      return run();
    }
  }

  const void* body_;
  PzError (*call_)(const void*, Part&, PzChart&);
};

// For an export without a handle; `body` answers a PzError.
template <class Body>
PzChResult Guarded(const Body& body) {
  try {
    return static_cast<PzChResult>(body());
  } catch (const std::exception&) {  // Only allocations throw.
    return PZCH_E_OUT_OF_MEMORY;
  }
}

PzChResult WithRecord(PzChHandle handle, PzExportBody<PzChartDLL> body);
PzChResult WithChart(PzChHandle handle, PzExportBody<PzChart> body);
PzChResult WithGrid(PzChHandle handle, PzExportBody<PzDataGrid> body);
PzChResult WithPlot(PzChHandle handle, PzExportBody<PzChartPlot> body);
PzChResult WithAxis(PzChHandle handle, int16_t axis_id, PzExportBody<PzAxis> body);
// `number` counts from 1.
PzChResult WithSeries(PzChHandle handle, int16_t number, PzExportBody<PzSeries> body);

// kInvalidArgument when the host has passed a null for any of them.
template <class... Pointers>
PzError Require(Pointers... pointers) {
  return (... && pointers) ? PzError::kOk : PzError::kInvalidArgument;
}

// Hands a result to the host: a record, or a number or an enum at the width of the output.
template <class Output, class Value>
PzError Answer(Output* output, const Value& value) {
  static_assert(!std::is_same_v<Value, bool>, "Use HostTruth.");
  PZ_TRY(Require(output));
  if constexpr (std::is_same_v<Value, PzHostFlag>) {
    *output = value.word;
  } else {
    *output = static_cast<Output>(value);
  }
  return PzError::kOk;
}

constexpr PzChFlag HostTruth(bool truth) { return truth ? PZCH_TRUE : PZCH_FALSE; }

// A host's text buffer. A null one, or a size below 1, is empty, which whatever writes refuses.
inline std::span<char> HostBuffer(char* text, int size) {
  return {text, text && size > 0 ? static_cast<size_t>(size) : 0};
}

}  // namespace pz
