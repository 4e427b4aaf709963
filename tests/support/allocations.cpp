#include "support/allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t siAllocations = 0;
}  // namespace

size_t Testing::AllocationCount() { return siAllocations; }

void* operator new(size_t size, const std::nothrow_t&) noexcept {
  ++siAllocations;
  return std::malloc(size ? size : 1);
}

void* operator new(size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc{};
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
