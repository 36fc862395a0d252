// A chart as a host has it, through the public header alone.
#pragma once

#include <gtest/gtest.h>
#include <pzchart.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace pz::test {

// A white bitmap to draw into.
class HostBitmap {
 public:
  static constexpr uint32_t kWhite = 0xffffff;

  HostBitmap(int width, int height) : width_(width), height_(height) {
    // The negative height stores the top row first.
    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32}};
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    SelectObject(dc_, bitmap_);
    PatBlt(dc_, 0, 0, width, height, WHITENESS);
  }
  HostBitmap(const HostBitmap&) = delete;
  ~HostBitmap() {
    // The DC goes first, as a bitmap should not be deleted while it is selected into one.
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }

  HDC Dc() const { return dc_; }
  // 0xRRGGBB, row by row from the top.
  std::vector<uint32_t> Pixels() const {
    // GDI may still hold drawing calls in a batch; without the flush the memory could lack them.
    GdiFlush();
    const auto* first = static_cast<const uint32_t*>(bits_);
    std::vector<uint32_t> pixels(first, first + width_ * height_);
    // The top byte carries no colour, and whatever GDI leaves there would spoil comparisons.
    for (uint32_t& pixel : pixels) pixel &= kWhite;
    return pixels;
  }
  // Around the pixels of one colour, its second corner included.
  RECT BoundsOf(uint32_t color) const {
    // Inside out to begin with, and answered like that when no pixel has the colour.
    RECT bounds{width_, height_, -1, -1};
    const std::vector<uint32_t> pixels = Pixels();
    for (LONG i = 0; i < width_ * height_; ++i) {
      if (pixels[i] != color) continue;
      const LONG x = i % width_, y = i / width_;
      // Rows come from the top, so the latest y is the bottom: pixels (3, 1) and (2, 4) give {2,
      // 1, 3, 4}.
      bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x), y};
    }
    return bounds;
  }

 private:
  LONG width_, height_;
  HDC dc_ = CreateCompatibleDC(nullptr);
  HBITMAP bitmap_;
  void* bits_ = nullptr;
};

// A new chart in a window of the library's, whose client area is 401 by 301 pixels: 6000 by 4500
// twips. Cell (row, column) holds 10 * row + column. It records its events.
class HostedChart {
 public:
  // 400 steps of 15 twips, at 96 pixels to the inch, make the 6000; 300 make the 4500.
  static constexpr int kWidth = 401;
  static constexpr int kHeight = 301;

  struct Event {
    int id;
    std::vector<int16_t> words;
    bool operator==(const Event&) const = default;
  };

  HostedChart() {
    EXPECT_EQ(PzChCreateWindow(&handle_, nullptr), PZCH_OK);
    PzChMove(handle_, 20, 20, kWidth + 2, kHeight + 2);
    SetFocus(nullptr);
    for (int16_t row = 1; row <= 5; ++row) {
      for (int16_t column = 1; column <= 4; ++column) {
        PzChSetData(handle_, row, column, 10 * row + column, PZCH_FALSE);
      }
    }
    // The handlers come after the data, so the changes made by filling the cells are not recorded.
    for (int16_t id = 0; id < PZCH_EVENT_COUNT; ++id) {
      // OnEvent turns this address back into the object, which therefore must not move while the
      // chart lives.
      PzChSetEventHandler(handle_, id, OnEvent, reinterpret_cast<intptr_t>(this));
    }
  }
  HostedChart(const HostedChart&) = delete;
  ~HostedChart() { PzChDelete(handle_); }

  operator PzChHandle() const { return handle_; }
  HWND Window() const { return PzChGetHWND(handle_); }

  // Both forget them.
  std::vector<Event> TakeEvents() { return std::exchange(events_, {}); }
  int CountEvents(int id = PZCH_EVENT_CHANGED) {
    // TakeEvents empties the list, so events of other ids are lost as well.
    return static_cast<int>(std::ranges::count(TakeEvents(), id, &Event::id));
  }

  // What the window shows once it has been painted.
  std::vector<uint32_t> ScreenPixels() const {
    // Paints now if a part is out of date, rather than when messages are next handled.
    UpdateWindow(Window());
    const HostBitmap copy(kWidth, kHeight);
    const HDC dc = GetDC(Window());
    BitBlt(copy.Dc(), 0, 0, kWidth, kHeight, dc, 0, 0, SRCCOPY);
    ReleaseDC(Window(), dc);
    return copy.Pixels();
  }

  // Runs within every event.
  std::function<void(int id, std::span<int16_t> words)> on_event;

 private:
  static int32_t PZCH_CALL OnEvent(PzChHandle, int16_t id, int16_t* data, intptr_t user_data) {
    constexpr size_t kWordCounts[] = {2, 2, 2, 2, 2, 4, 6, 4, 4, 4, 3, 3};
    // Ids from 1 on repeat in groups of 12: ids 7 and 19 both use index 6, so 6 words. Id 0 stands
    // apart, as its index would be -1.
    const std::span words(data, id == 0 ? 2 : kWordCounts[(id - 1) % 12]);
    auto& self = *reinterpret_cast<HostedChart*>(user_data);
    // Copied before on_event runs, which gets the caller's own words and may change them.
    self.events_.push_back({id, {words.begin(), words.end()}});
    if (self.on_event) self.on_event(id, words);
    return 0;
  }

  PzChHandle handle_ = 0;
  std::vector<Event> events_;
};

// The chart laid out for a bitmap of 400 by 300 pixels.
inline std::vector<uint32_t> PictureOf(PzChHandle chart) {
  const HostBitmap bitmap(400, 300);
  const PzIRectRec rect{{0, 0}, {400, 300}};
  EXPECT_EQ(PzChDraw(chart, bitmap.Dc(), PZCH_DEVICE_OTHER, &rect, PZCH_TRUE, PZCH_FALSE), PZCH_OK);
  return bitmap.Pixels();
}

inline int32_t PZCH_CALL AppendToString(intptr_t string, void* buffer, uint16_t length) {
  // Appends by length, so zero bytes within the data are kept.
  reinterpret_cast<std::string*>(string)->append(static_cast<char*>(buffer), length);
  return 0;
}

inline std::string SavedBytes(PzChHandle chart) {
  std::string bytes;
  int32_t answer = 0;
  EXPECT_EQ(
      PzChWriteByUserFunction(chart, reinterpret_cast<intptr_t>(&bytes), AppendToString, &answer),
      PZCH_OK);
  return bytes;
}

inline PzChResult LoadBytes(PzChHandle chart, std::string_view bytes) {
  const auto count = static_cast<uint32_t>(bytes.size());
  // With GMEM_FIXED the handle is itself the address, so no lock is needed. The block is a 4-byte
  // count, then the bytes: 3 bytes take 7.
  const HGLOBAL block = GlobalAlloc(GMEM_FIXED, sizeof count + count);
  std::memcpy(block, &count, sizeof count);
  std::ranges::copy(bytes, static_cast<char*>(block) + sizeof count);
  const PzChResult result = PzChReadFromBlob(chart, block);
  GlobalFree(block);
  return result;
}

// What a getter with one 16-bit output answers.
inline int WordOf(PzChResult(PZCH_CALL* get)(PzChHandle, int16_t*), PzChHandle chart) {
  int16_t word = 0;
  EXPECT_EQ(get(chart, &word), PZCH_OK);
  return word;
}

inline double CellOf(PzChHandle chart, int16_t row, int16_t column) {
  double value;
  PzChFlag empty;
  // The flag is not passed on. In a new HostedChart cell (2, 3) gives 23.
  EXPECT_EQ(PzChGetData(chart, row, column, &value, &empty), PZCH_OK);
  return value;
}

}  // namespace pz::test
