// Operations on growable lists.
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/core/errors.h"
#include "foundation/prelude.h"

namespace Common::ExtensionMethods::ListExtensions {

// Into an ascending list: after the last element if it ties with that, else before those it ties with.
template <class T>
void Insert(std::vector<T>& l, std::type_identity_t<T> item) {
  const auto place = l.empty() || !(item < l.back()) ? l.end() : std::lower_bound(l.begin(), l.end(), item);
  l.insert(place, std::move(item));
}

template <class T>
void Resize(std::vector<T>& l, int size) {
  if (size < 0) throw ArgumentOutOfRangeError("a list cannot be shorter than empty");
  l.resize(size_t(size));
}

}  // namespace Common::ExtensionMethods::ListExtensions
