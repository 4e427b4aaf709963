/*
 * Gives each object a slot in a table of generations, against which handles are checked.
 * Construction takes a freed slot or appends one. Destruction raises the slot's generation, so
 * older handles to it stop matching.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/errors.h"

namespace Engine {
namespace {

struct SlotTable {
  // Takes up slot 0, so that no object gets the slot of an empty handle.
  std::vector<uint32_t> generations{0};
  std::vector<uint32_t> free;
};

// Never destroyed, so that a handle can still be tested while statics are being torn down.
SlotTable& slots() {
  static auto* const table = new SlotTable;
  return *table;
}

}  // namespace

uint32_t* Handle::saGenerations = nullptr;

Object::Object() {
  SlotTable& table = slots();
  if (table.free.empty()) {
    mHandle.slot = uint32_t(table.generations.size());
    table.generations.push_back(0);
    // push_back may move the array, and isAlive reads through this pointer.
    Handle::saGenerations = table.generations.data();
  } else {
    mHandle.slot = table.free.back();
    table.free.pop_back();
  }
  mHandle.generation = table.generations[mHandle.slot];
}

Object::~Object() {
  ++slots().generations[mHandle.slot];
  slots().free.push_back(mHandle.slot);
}

void ThrowMissingObject(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable{
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
  std::string name = readable ? readable.get() : type.name();
  // Ref passes typeid(T*), which works for an incomplete T, so the star is cut off.
  if (name.ends_with('*')) name.pop_back();
  throw MissingObjectError("missing object: a " + name + " was used that is absent or destroyed");
}

}  // namespace Engine
