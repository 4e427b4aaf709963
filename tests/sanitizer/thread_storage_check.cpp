// Loads a library whose thread storage is allocated on the heap when the library first uses it, 16 bytes into
// a page, and ends. The leak check at the end must not take the allocator's own bytes before the block for
// where the block begins.

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
    return 2;
  }
  // Blocks of the size of the library's storage come one after another; stop where the next begins a page.
  constexpr uintptr_t kPage = 4096, kAllocatorHeader = 16, kBlockSpacing = 48;
  std::vector<void*> kept;
  kept.reserve(100'000);
  while (kept.size() < kept.capacity()) {
    kept.push_back(std::malloc(24));
    if (reinterpret_cast<uintptr_t>(kept.back()) % kPage == kPage - kBlockSpacing + kAllocatorHeader) break;
  }
  void* library = dlopen(argv[1], RTLD_NOW);
  if (!library) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  using Storage = char* (*)();
  const auto storage = reinterpret_cast<Storage>(dlsym(library, "SmallThreadStorage"));
  const uintptr_t at = reinterpret_cast<uintptr_t>(storage());
  for (void* block : kept) std::free(block);
  if (at % kPage != kAllocatorHeader) {
    std::fprintf(stderr, "the library's thread storage is at %#lx, not 16 bytes into a page\n",
                 static_cast<unsigned long>(at));
    return 3;
  }
  return 0;
}
