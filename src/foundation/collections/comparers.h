// Ways of ordering values and of telling them apart.
#pragma once

#include <functional>

#include "engine/core/errors.h"
#include "foundation/prelude.h"

namespace Common::Collections::Generic {

// Negative, zero or positive as the first value comes before, with or after the second. The comparers below
// convert to it.
template <class T>
using Comparison = std::function<int(const T&, const T&)>;

template <class T>
int DefaultOrder(const T& x, const T& y) {
  return int(y < x) - int(x < y);
}

template <class T>
struct EqualityComparer {
  std::function<bool(const T&, const T&)> equals;
  std::function<size_t(const T&)> hash;  // The same for values that are equal.
};

template <class T>
class Comparer2 {
 public:
  explicit Comparer2(Comparison<T> comparison) : _compareFunction(std::move(comparison)) {
    if (!_compareFunction) throw ArgumentNullError("comparison");
  }

  int Compare(const T& x, const T& y) const { return _compareFunction(x, y); }
  int operator()(const T& x, const T& y) const { return Compare(x, y); }

 private:
  Comparison<T> _compareFunction;
};

}  // namespace Common::Collections::Generic

namespace Common::ExtensionMethods {

// Never finds two keys equal: a new key goes after those that it ties with.
template <class Key>
struct DuplicateKeyComparer {
  int Compare(const Key& x, const Key& y) const { return x < y ? -1 : 1; }
  int operator()(const Key& x, const Key& y) const { return Compare(x, y); }
};

}  // namespace Common::ExtensionMethods
