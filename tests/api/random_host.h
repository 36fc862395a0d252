// A host that calls any exported function with whatever the dice give it.
#pragma once

#include <tuple>
#include <type_traits>

#include "support/dice.h"
#include "support/hosted_chart.h"

namespace pz::test {

struct RandomHost {
  Dice& dice;
  PzChHandle chart;
  HostBitmap bitmap{160, 120};
  int handler_depth = 0;
  // One for each call, since a grid that is huge both ways only fills the memory.
  bool has_huge_word = false;

  static inline RandomHost* current = nullptr;

  // Calls a function that ends without the user, and keeps the grid small.
  void CallAny();
  void Draw() const {
    const PzIRectRec rect{{0, 0}, {320, 240}};
    PzChDraw(chart, bitmap.Dc(), PZCH_DEVICE_SCREEN, &rect, PZCH_TRUE, PZCH_FALSE);
  }
};

// Writes the members of a record that are not 16-bit words.
inline void Finish(Dice&, auto&) {}
inline void Finish(Dice& dice, PzPenRec& pen) {
  pen.width = dice.Float(), pen.limit = dice.Float();
}
inline void Finish(Dice& dice, PzFontRec& font) {
  std::strcpy(font.face, dice.Pick({"Arial", "", "\xd6"}));
  font.size = dice.Float();
}
inline void Finish(Dice& dice, PzPictureRec& picture) {
  picture.embed = PZCH_TRUE;
  std::strcpy(picture.name, dice.Pick({"", "", "fuzz.bmp", "fuzz.wmf", "missing.bmp"}));
}
inline void Finish(Dice& dice, PzBackdropRec& backdrop) {
  backdrop.shadow.offset_x = dice.Float();
  backdrop.shadow.offset_y = dice.Float();
  backdrop.frame.width = dice.Float();
  Finish(dice, backdrop.fill.picture);
}
inline void Finish(Dice& dice, PzMarkerRec& marker) {
  Finish(dice, marker.pen);
  marker.size = dice.Float();
}
inline void Finish(Dice& dice, PzMarkerRecEx& marker) {
  Finish(dice, marker.marker);
  Finish(dice, marker.picture);
}
inline void Finish(Dice& dice, PzFPointRec& point) { point = {dice.Float(), dice.Float()}; }
inline void Finish(Dice& dice, PzFPoint3Rec& p) { p = {dice.Float(), dice.Float(), dice.Float()}; }
inline void Finish(Dice& dice, PzFRectRec& rect) { Finish(dice, rect.min), Finish(dice, rect.max); }
inline void Finish(Dice& dice, PzLightRec& light) {
  light = {dice.Float(), dice.Float(), dice.Float(), dice.Float()};
}
inline void Finish(Dice& dice, PzIPointRec& point) {
  const auto coordinate = [&] {
    return dice.OneIn(16) ? INT32_MAX : dice.Word() * dice.Below(200);
  };
  point = {coordinate(), coordinate()};
}
inline void Finish(Dice& dice, PzIRectRec& rect) { Finish(dice, rect.min), Finish(dice, rect.max); }
inline void Finish(Dice& dice, PzChLinkUpdateRec& update) {
  static PzChLinkRange range;
  static PzChLinkRangeList list;
  range = {{}, dice.Below(8) - 1, dice.Below(8) - 1};
  list = {dice.Below(3), &range};
  update = {static_cast<PzChLinkId>(dice.Below(2)), dice.OneIn(8) ? nullptr : &list};
}

// Gives back what an output has made the caller's.
inline void Release(const auto&) {}
inline void Release(PzChGlobal block) { GlobalFree(block); }
inline void Release(PzChMetafile metafile) { DeleteMetaFile(metafile); }

inline int32_t PZCH_CALL CallBack(PzChHandle chart, int16_t, int16_t*, intptr_t) {
  RandomHost* host = RandomHost::current;
  if (!host || host->handler_depth > 1) return 0;
  ++host->handler_depth;
  host->dice.OneIn(200) ? void(PzChDelete(chart)) : host->CallAny();
  --host->handler_depth;
  return 0;
}

inline int32_t PZCH_CALL FillCell(PzChLinkId, const PzChCellRequest* at, PzChCellRec* cell) {
  cell->type = (at->row + 2 * at->column) % (PZCH_CELL_TRUTH + 1);
  cell->value.number = at->row;
  return 0;
}

// One argument, with whatever it points to. Windows and byte streams are null.
template <class T>
struct Argument {
  explicit Argument(RandomHost& host) {
    Dice& dice = host.dice;
    if constexpr (std::is_same_v<T, PzChHandle>) {
      value = host.chart;
    } else if constexpr (std::is_integral_v<T>) {
      int16_t word = dice.Word();
      if (word >= 255 && std::exchange(host.has_huge_word, true)) word = 1;
      value = static_cast<T>(word);
    } else if constexpr (std::is_floating_point_v<T>) {
      value = static_cast<T>(sizeof(T) == sizeof(float) ? dice.Float() : dice.Number());
    } else if constexpr (std::is_same_v<T, PzChDc>) {
      value = dice.OneIn(16) ? nullptr : host.bitmap.Dc();
    } else if constexpr (std::is_same_v<T, PzChEventHandler>) {
      value = dice.OneIn(4) ? nullptr : CallBack;
    } else if constexpr (std::is_same_v<T, PzChCellProc>) {
      value = dice.OneIn(4) ? nullptr : FillCell;
    }
  }

  T value{};
};

template <class T>
requires std::is_object_v<T> &&(sizeof(T) > 1) &&
    (!std::is_same_v<T*, PzChDc>)&&(!std::is_same_v<T*, PzChWindow>)struct Argument<T*> {
  explicit Argument(RandomHost& host) : value(host.dice.OneIn(32) ? nullptr : &target) {
    if constexpr (std::is_class_v<T>) {
      std::array<int16_t, sizeof(T) / 2> words;
      for (int16_t& word : words) word = host.dice.OneIn(8) ? host.dice.Word() : host.dice.Below(3);
      std::memcpy(&target, words.data(), sizeof words);
      Finish(host.dice, target);
    }
  }
  ~Argument() { Release(target); }

  std::remove_const_t<T> target{};
  T* value;
};

template <>
struct Argument<const char*> {
  explicit Argument(RandomHost& host)
      : text(host.dice.Text()), value(host.dice.OneIn(32) ? nullptr : text.c_str()) {}

  std::string text;
  const char* value;
};

template <>
struct Argument<char*> {
  explicit Argument(RandomHost& host) : value(host.dice.OneIn(32) ? nullptr : buffer) {}

  static inline char buffer[INT16_MAX];
  char* value;
};

struct Export {
  std::string_view name;
  bool takes_chart;  // First, and answers an error code.
  std::function<intptr_t(RandomHost&)> call;
};

template <class Result, class... Parameters>
Export Describe(std::string_view name, Result(PZCH_CALL* function)(Parameters...)) {
  using First = std::tuple_element_t<0, std::tuple<Parameters...>>;
  // By their types alone, these two would pass for such functions too.
  const bool takes_chart = std::is_same_v<First, PzChHandle> &&
                           std::is_same_v<Result, PzChResult> && name != "PqChGetPzcColor" &&
                           name != "PzChWinProc";
  return {name, takes_chart, [function](RandomHost& host) {
            host.has_huge_word = false;
            // The braces make the arguments in order, with any compiler.
            struct Call {
              Call(decltype(function) function, const Argument<Parameters>&... arguments)
                  : result(intptr_t(function(arguments.value...))) {}
              intptr_t result;
            };
            return Call{function, Argument<Parameters>(host)...}.result;
          }};
}

inline const std::vector<Export>& AllExports() {
  static const std::vector<Export> exports{
#define PZ_EXPORT(name) Describe(#name, name),
#include "export_list.inc"
#undef PZ_EXPORT
  };
  return exports;
}

// These wait for the user, reach beyond the chart, or make and end charts.
inline bool IsLeftAlone(std::string_view name) {
  constexpr std::string_view kNames[] = {"PzChActivateSelection",
                                         "PzChActivateFormatMenu",
                                         "PzChEditChartData",
                                         "PzChUseWizard",
                                         "PzChShowAboutBox",
                                         "PzChPrint",
                                         "PzChPrintCopies",
                                         "PzChPrintSetup",
                                         "PqChInvokeHelp",
                                         "PqChImportPictureFromFile",
                                         "PzChWriteToFile",
                                         "PzChWritePictureToFile",
                                         "PzChEditCopy",
                                         "PzChSetMetafileRes",
                                         "PzChWinProc",
                                         "PzChSetHWND",
                                         "PzChMove",
                                         "PzChNew",
                                         "PzChCreateWindow",
                                         "PzChCopy",
                                         "PzChDelete"};
  return std::ranges::count(kNames, name) > 0;
}

inline void RandomHost::CallAny() {
  const Export& chosen = AllExports()[dice.Below(AllExports().size())];
  if (IsLeftAlone(chosen.name)) return;
  if (std::getenv("PZ_FUZZ_TRACE")) std::puts(chosen.name.data()), std::fflush(stdout);
  // A handler would meet the grid before it has been cut back.
  const bool reshapes = chosen.name.ends_with("Count") || chosen.name.ends_with("Size") ||
                        chosen.name.starts_with("PzChInsert");
  handler_depth += 2 * reshapes;
  chosen.call(*this);
  for (const auto& [get, set] : {std::pair{&PzChGetRowCount, &PzChSetRowCount},
                                 {&PzChGetColumnCount, &PzChSetColumnCount},
                                 {&PzChGetRowLabelCount, &PzChSetRowLabelCount},
                                 {&PzChGetColumnLabelCount, &PzChSetColumnLabelCount}}) {
    if (int16_t count = 0; reshapes && get(chart, &count) == PZCH_OK && count > 40) set(chart, 4);
  }
  handler_depth -= 2 * reshapes;
}

}  // namespace pz::test
