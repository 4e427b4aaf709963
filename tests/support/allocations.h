// Counts heap allocations, for code that runs every frame.
#pragma once

#include <cstddef>

namespace Testing {

// Calls of operator new on this thread so far.
size_t AllocationCount();

template <class Work>
size_t AllocationsDuring(Work&& work) {
  const size_t before = AllocationCount();
  work();
  return AllocationCount() - before;
}

}  // namespace Testing
