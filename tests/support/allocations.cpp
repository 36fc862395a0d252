/*
 * Replaces the program's global new and delete with versions that count into one shared record,
 * which a watch clears, reads and arms to fail.
 */
#include "support/allocations.h"

#include <cstdlib>
#include <new>

namespace {

struct Counts {
  int64_t calls = 0;
  int64_t bytes = 0;
  int64_t live = 0;
  int64_t failing_call = -1;
};

constinit Counts counts;

}  // namespace

void* operator new(size_t size) {
  // With 5 calls made, FailAfter(2) stores 7, so two more succeed and the third throws. Failed
  // calls count too, so the match comes just once.
  void* block = counts.calls++ == counts.failing_call ? nullptr : std::malloc(size ? size : 1);
  if (!block) throw std::bad_alloc();
  counts.bytes += size;
  ++counts.live;
  return block;
}

void operator delete(void* block) noexcept {
  counts.live -= block != nullptr;
  std::free(block);
}

void operator delete(void* block, size_t) noexcept { operator delete(block); }

namespace pz::test {

AllocationWatch::AllocationWatch() { counts = {}; }
AllocationWatch::~AllocationWatch() { counts = {}; }

int64_t AllocationWatch::Calls() const { return counts.calls; }
int64_t AllocationWatch::Bytes() const { return counts.bytes; }
int64_t AllocationWatch::Live() const { return counts.live; }
void AllocationWatch::FailAfter(int64_t calls) { counts.failing_call = counts.calls + calls; }

}  // namespace pz::test
