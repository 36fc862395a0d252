#pragma once

#include <cstddef>
#include <cstdint>

namespace pz::test {

// Watches this program's `new` and `delete` from its construction on. One at a time.
class AllocationWatch {
 public:
  AllocationWatch();
  ~AllocationWatch();

  int64_t Calls() const;
  int64_t Bytes() const;
  // Blocks allocated less blocks freed.
  int64_t Live() const;

  // Lets `calls` more allocations succeed, and makes the next throw std::bad_alloc.
  void FailAfter(int64_t calls);
};

}  // namespace pz::test
