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
  // Made by the calls besides `chart`, which they may delete too.
  std::vector<PzChHandle> others{};
  // Paths in a scratch folder, in the place of texts.
  bool gives_paths = false;

  static inline RandomHost* current = nullptr;

  RandomHost(Dice& dice, PzChHandle chart) : dice(dice), chart(chart) {}
  RandomHost(const RandomHost&) = delete;
  ~RandomHost() {
    for (const PzChHandle other : others) PzChDelete(other);
  }

  // Calls any function, and keeps the grid small. Dialogs and menus that open are closed again.
  void CallAny();
  void Draw() const {
    const PzIRectRec rect{{0, 0}, {320, 240}};
    PzChDraw(chart, bitmap.Dc(), PZCH_DEVICE_SCREEN, &rect, PZCH_TRUE, PZCH_FALSE);
  }
  // Mostly `chart`, now and then one that the calls have made.
  PzChHandle AnyChart() {
    return others.empty() || !dice.OneIn(8) ? chart : others[dice.Below(others.size())];
  }
  const char* AnyPath() {
    return dice.Pick({"scratch\\chart.pzc", "scratch\\picture.bmp", "scratch\\picture.wmf",
                      "scratch\\picture", "scratch\\none\\chart.pzc", "scratch", ""});
  }

  void CallModally(const std::function<intptr_t(RandomHost&)>& call);

 private:
  void CallOnLifetime(std::string_view name);
  void CallOnWindow(std::string_view name);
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
inline void Finish(RandomHost& host, PzPictureRec& picture) {
  picture.embed = PZCH_TRUE;
  std::strcpy(picture.name, host.gives_paths
                                ? host.AnyPath()
                                : host.dice.Pick({"", "", "fuzz.bmp", "fuzz.wmf", "missing.bmp"}));
}
inline void Finish(RandomHost& host, PzBackdropRec& backdrop) {
  backdrop.shadow.offset_x = host.dice.Float();
  backdrop.shadow.offset_y = host.dice.Float();
  backdrop.frame.width = host.dice.Float();
  Finish(host, backdrop.fill.picture);
}
inline void Finish(Dice& dice, PzMarkerRec& marker) {
  Finish(dice, marker.pen);
  marker.size = dice.Float();
}
inline void Finish(RandomHost& host, PzMarkerRecEx& marker) {
  Finish(host.dice, marker.marker);
  Finish(host, marker.picture);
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

// The rest need only the dice.
inline void Finish(RandomHost& host, auto& record) { Finish(host.dice, record); }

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
      value = host.AnyChart();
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
      Finish(host, target);
    }
  }
  ~Argument() { Release(target); }

  std::remove_const_t<T> target{};
  T* value;
};

template <>
struct Argument<const char*> {
  explicit Argument(RandomHost& host)
      : text(host.gives_paths ? host.AnyPath() : host.dice.Text()),
        value(host.dice.OneIn(32) ? nullptr : text.c_str()) {}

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

inline bool IsAmong(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::count(names, name) > 0;
}

// Wait for the user, in a dialog or a menu.
inline bool IsModal(std::string_view name) {
  return IsAmong(name, {"PzChActivateSelection", "PzChActivateFormatMenu", "PzChEditChartData",
                        "PzChUseWizard", "PzChShowAboutBox", "PzChPrint", "PzChPrintCopies",
                        "PzChPrintSetup"});
}

// Closes the dialog or the menu in front, the first with the command that the host chose before it
// opened one. What stays is cancelled, then closed, then ended.
struct DialogCloser {
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), CloseOne, 0);
  }
  static BOOL CALLBACK CloseOne(HWND window, LPARAM) {
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    if (!IsWindowEnabled(window)) return TRUE;  // Behind another.
    if (std::string_view(name) == "#32768") {
      ++seen;
      if (command == IDOK && tries++ == 0) {  // Takes the first item.
        PostMessageA(window, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
      } else {
        EndMenu();
      }
      return FALSE;
    }
    if (std::string_view(name) != "#32770") return TRUE;
    ++seen;
    // Counted over all that opens, since a sheet may answer each OK with a message.
    const int kind = tries++ / 4;
    if (kind == 0) {
      PostMessageA(window, WM_COMMAND, tries == 1 ? command : IDCANCEL, 0);
    } else if (kind == 1) {
      PostMessageA(window, WM_COMMAND, IDNO, 0);
      PostMessageA(window, WM_CLOSE, 0, 0);
    } else {
      EndDialog(window, IDCANCEL);
    }
    return FALSE;
  }

  static inline WPARAM command = IDCANCEL;
  static inline int seen = 0;  // Dialogs and menus, each time it has tried one.
  static inline int tries = 0;
};

inline void RandomHost::CallModally(const std::function<intptr_t(RandomHost&)>& call) {
  DialogCloser::command = dice.OneIn(3) ? IDOK : IDCANCEL;
  DialogCloser::tries = 0;
  const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, DialogCloser::OnTimer);
  call(*this);
  KillTimer(nullptr, timer);
}

// Makes, copies and deletes charts, now and then the host's own.
inline void RandomHost::CallOnLifetime(std::string_view name) {
  if (name == "PzChDelete") {
    if (others.empty()) {
      if (dice.OneIn(4)) PzChDelete(chart);
    } else {
      const auto doomed = others.begin() + dice.Below(others.size());
      PzChDelete(*doomed);
      others.erase(doomed);
    }
    return;
  }
  if (others.size() >= 3) return;
  // A copy may go into a chart that there is.
  PzChHandle made = others.empty() || !dice.OneIn(3) ? 0 : others[dice.Below(others.size())];
  PzChResult result;
  if (name == "PzChNew") {
    result = PzChNew(&made, nullptr);
  } else if (name == "PzChCreateWindow") {
    result = PzChCreateWindow(&made, nullptr);
  } else {
    result = PzChCopy(AnyChart(), &made, dice.OneIn(2));
  }
  if (result == PZCH_OK && made && made != chart && std::ranges::count(others, made) == 0) {
    others.push_back(made);
  }
}

// Gives a chart its own window's messages, or another window, or moves it.
inline void RandomHost::CallOnWindow(std::string_view name) {
  const PzChHandle target = AnyChart();
  const HWND window = PzChGetHWND(target);
  if (name == "PzChMove") {
    PzChMove(target, dice.Word(), dice.Word(), dice.Pick<int16_t>({0, 1, 40, 320, -5}),
             dice.Pick<int16_t>({0, 1, 30, 240, -5}));
  } else if (name == "PzChSetHWND") {
    static const HWND scratch = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 100, nullptr,
                                                nullptr, nullptr, nullptr);
    PzChSetHWND(target, dice.Pick<HWND>({nullptr, window, scratch}));
  } else if (window) {
    const UINT message = dice.Pick<UINT>(
        {WM_PAINT, WM_SIZE, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
         WM_RBUTTONUP, WM_KEYDOWN, WM_CHAR, WM_SETFOCUS, WM_KILLFOCUS, WM_TIMER, WM_ERASEBKGND,
         static_cast<UINT>(WM_USER + dice.Below(4))});
    const auto word = [&] { return static_cast<uint16_t>(dice.Word() * dice.Below(100)); };
    const LPARAM place = MAKELPARAM(word(), word());
    const WPARAM key = dice.Pick<WPARAM>({VK_LEFT, VK_RIGHT, VK_TAB, VK_DELETE, VK_ESCAPE, 'a'});
    // A click may open a menu or a dialog.
    CallModally([&](RandomHost&) {
      return PzChWinProc(target, window, message,
                         message == WM_KEYDOWN || message == WM_CHAR ? key : 0,
                         message == WM_SIZE || message >= WM_MOUSEFIRST ? place : 0, 0);
    });
  }
}

inline void RandomHost::CallAny() {
  const Export& chosen = AllExports()[dice.Below(AllExports().size())];
  const std::string_view name = chosen.name;
  if (name == "PqChInvokeHelp") {
    // In a window it starts the system's help program, which holds the test's output open.
    const PzChHandle target = AnyChart();
    if (!PzChGetHWND(target)) PqChInvokeHelp(target, dice.Below(100));
    return;
  }
  if (std::getenv("PZ_FUZZ_TRACE")) std::puts(chosen.name.data()), std::fflush(stdout);
  if (IsAmong(name, {"PzChNew", "PzChCreateWindow", "PzChCopy", "PzChDelete"})) {
    return CallOnLifetime(name);
  }
  if (IsAmong(name, {"PzChWinProc", "PzChSetHWND", "PzChMove"})) return CallOnWindow(name);
  const bool on_files = IsAmong(name, {"PzChWriteToFile", "PzChReadFromFile",
                                       "PzChWritePictureToFile", "PqChImportPictureFromFile"});
  if (on_files) CreateDirectoryA("scratch", nullptr);
  gives_paths = on_files;
  // A handler would meet the grid before it has been cut back.
  const bool reshapes = chosen.name.ends_with("Count") || chosen.name.ends_with("Size") ||
                        chosen.name.starts_with("PzChInsert");
  handler_depth += 2 * reshapes;
  if (IsModal(name)) {
    CallModally(chosen.call);
  } else {
    chosen.call(*this);
  }
  gives_paths = false;
  for (const auto& [get, set] : {std::pair{&PzChGetRowCount, &PzChSetRowCount},
                                 {&PzChGetColumnCount, &PzChSetColumnCount},
                                 {&PzChGetRowLabelCount, &PzChSetRowLabelCount},
                                 {&PzChGetColumnLabelCount, &PzChSetColumnLabelCount}}) {
    for (size_t i = 0; reshapes && i <= others.size(); ++i) {
      const PzChHandle each = i < others.size() ? others[i] : chart;
      if (int16_t count = 0; get(each, &count) == PZCH_OK && count > 40) set(each, 4);
    }
  }
  handler_depth -= 2 * reshapes;
}

}  // namespace pz::test
