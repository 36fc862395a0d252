#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "foundation/archive/archive.h"

namespace pz {

// One or more runs of vertices: the polylines of a point list, or the rings of a polygon list.
//
// A new part is linked directly after the first, so the chain is the first part and then the others
// from the newest to the oldest; vertices go to the newest. `Clear` keeps all storage, so a list
// that is used again allocates nothing. `Part` is a std::vector, or behaves like one.
template <class Part>
class PzPartChain {
 public:
  using Vertex = typename Part::value_type;

  // At least 1.
  size_t PartCount() const { return later_count_ + 1; }
  bool IsEmpty() const { return first_.empty() && later_count_ == 0; }
  // In chain order.
  Part& operator[](size_t part) { return part == 0 ? first_ : later_[later_count_ - part]; }
  const Part& operator[](size_t part) const { return const_cast<PzPartChain&>(*this)[part]; }
  Part& First() { return first_; }
  const Part& First() const { return first_; }
  Part& Current() { return (*this)[later_count_ > 0]; }

  template <class Chain>
  struct Iterator {
    auto& operator*() const { return (*chain)[part]; }
    void operator++() { ++part; }
    bool operator==(const Iterator&) const = default;

    Chain* chain;
    size_t part;
  };
  Iterator<PzPartChain> begin() { return {this, 0}; }
  Iterator<PzPartChain> end() { return {this, PartCount()}; }
  Iterator<const PzPartChain> begin() const { return {this, 0}; }
  Iterator<const PzPartChain> end() const { return {this, PartCount()}; }

  void Clear() {
    first_.clear();
    later_count_ = 0;
  }
  // Begins a part with room for `room` vertices, unless the first is still empty.
  Part& NewPart(size_t room = 0) {
    if (!first_.empty()) {
      if (later_count_ == later_.size()) later_.emplace_back();
      later_[later_count_++].clear();
    }
    Current().reserve(room);
    return Current();
  }
  void StartPart(const Vertex& vertex, size_t room = 0) { NewPart(room).push_back(vertex); }
  void Reset(const Vertex& vertex, size_t room = 0) {
    Clear();
    StartPart(vertex, room);
  }
  void Add(const Vertex& vertex) { Current().push_back(vertex); }

  // Appends the first part of another list.
  void AppendPart(const PzPartChain& other, bool as_new_part, bool forwards) {
    const size_t count = other.first_.size();
    if (as_new_part && count > 0) NewPart(count);
    for (size_t i = 0; i < count; ++i) Add(Vertex(other.first_[forwards ? i : count - 1 - i]));
  }

  // Moves the other's parts to the end of this chain, in their order.
  void AppendList(PzPartChain& other) {
    std::vector<Part> parts = TakeParts();
    for (Part& part : other.TakeParts()) parts.push_back(std::move(part));
    SetParts(std::move(parts));
  }

  // The parts that are not empty, in chain order, out of the list and back in.
  std::vector<Part> TakeParts() {
    std::vector<Part> parts;
    for (Part& part : *this) {
      if (!part.empty()) parts.push_back(std::move(part));
    }
    Clear();
    return parts;
  }
  void SetParts(std::vector<Part> parts) {
    Clear();
    if (parts.empty()) return;
    std::ranges::reverse(parts);
    first_ = std::move(parts.back());
    parts.pop_back();
    later_ = std::move(parts);
    later_count_ = later_.size();
  }

  // Reading links each part anew, so the later ones come back in reverse order.
  void Members(PzArchive& archive) {
    archive.Version(1);
    size_t parts = PartCount();
    archive.UInt16(parts);
    if (archive.IsReading()) Clear();
    for (size_t part = 0; part < parts && archive.IsGood(); ++part) {
      size_t count = archive.IsWriting() ? (*this)[part].size() : 0;
      archive.UInt16(count);
      if (archive.IsReading() && count > 0) NewPart();
      for (size_t i = 0; i < count && archive.IsGood(); ++i) {
        Vertex vertex = archive.IsWriting() ? (*this)[part][i] : Vertex();
        archive.Value(vertex);
        if (archive.IsReading()) Add(vertex);
      }
    }
  }

 private:
  Part first_;
  std::vector<Part> later_;  // From the oldest on; those past `later_count_` are spare.
  size_t later_count_ = 0;
};

}  // namespace pz
