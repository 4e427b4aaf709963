// Lets a cache (the renderer's, the physics') tell one resource from another and see that it has changed.
#pragma once

#include <cstdint>

namespace Engine {

class Revision {
 public:
  Revision() = default;
  // A copy of a resource is another resource.
  Revision(const Revision&) {}
  Revision& operator=(const Revision&) {
    Advance();
    return *this;
  }

  uint64_t id() const { return miId; }
  uint64_t version() const { return miVersion; }
  void Advance() { ++miVersion; }

 private:
  static inline uint64_t siLastId = 0;
  uint64_t miId = ++siLastId;
  uint64_t miVersion = 1;
};

}  // namespace Engine
