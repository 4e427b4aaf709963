// What the files of the OpenXR device share: checked calls, owned handles, and the change of space.
#pragma once

#include <openxr/openxr.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/math/shapes.h"

namespace Engine::Xr {

// Throws FatalError, saying what was being done, unless the result is a success.
void Check(XrResult result, const char* doing);

// Owns a handle; made with its xrDestroy function.
template <class Handle>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, XrResult (*)(Handle)>;

// A zeroed structure that says what it is.
template <class Struct>
Struct Blank(XrStructureType type) {
  Struct value{};
  value.type = type;
  return value;
}

// The two-call idiom: `call(capacity, &count, items)`.
template <class Item, class Call>
std::vector<Item> Enumerate(const char* doing, Item blank, Call call) {
  uint32_t count = 0;
  Check(call(0, &count, nullptr), doing);
  std::vector<Item> items(count, blank);
  Check(call(count, &count, items.data()), doing);
  items.resize(count);
  return items;
}

inline constexpr XrPosef kIdentityPose{{0, 0, 0, 1}, {0, 0, 0}};

// OpenXR is right-handed and looks along -z; the engine is its mirror image in z.
inline Pose ToEngine(const XrPosef& pose) {
  const auto& [q, p] = pose;
  return {{p.x, p.y, -p.z}, {q.w, -q.x, -q.y, q.z}};
}

}  // namespace Engine::Xr
