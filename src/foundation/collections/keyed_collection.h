// A list whose items can also be found by a key that each carries. An operation that throws changes nothing.
#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "foundation/collections/comparers.h"

namespace Common::Collections::Generic {

// Pointers, optionals and their like. A null one is no key: ArgumentNullError.
template <class T>
concept Nullable = requires(const T& value) {
  *value;
  bool(value);
};

// maItems holds the order and maByKey finds the same shared items by key, so a change to the
// membership must reach both. The index is keyed by what GetKeyForItem returned at insertion. It
// must keep returning an equal key for the same item, or removal would miss the entry.
template <class Key, class Item>
class KeyedCollection2 {
 public:
  using KeyFunction = std::function<Key(const Item&)>;
  static constexpr const char* DelegateNullExceptionMessage = "Delegate passed cannot be null";

  // Throws InvalidOperationError if it is used after the collection has changed.
  class Iterator {
   public:
    using value_type = Item;
    using difference_type = std::ptrdiff_t;

    // Keeps a plain pointer, so the collection must outlive the iterator.
    explicit Iterator(const KeyedCollection2& owner) : mOwner(&owner), miVersion(owner.miVersion) {}

    const Item& operator*() const { return owner().ItemAt(miIndex); }
    Iterator& operator++() {
      // Stepping past the end stays at the end, so the equality test against the sentinel cannot
      // be overrun.
      miIndex = std::min(miIndex + 1, owner().Count());
      return *this;
    }
    void operator++(int) { ++*this; }
    // Goes through owner() too, so after a change even the test for the end throws.
    bool operator==(std::default_sentinel_t) const { return miIndex == owner().Count(); }

   private:
    const KeyedCollection2& owner() const {
      if (miVersion != mOwner->miVersion)
        throw InvalidOperationError("the collection changed while it was enumerated");
      return *mOwner;
    }

    const KeyedCollection2* mOwner;
    uint64_t miVersion;
    int miIndex = 0;
  };

  explicit KeyedCollection2(KeyFunction getKeyForItem,
                            const std::optional<EqualityComparer<Key>>& comparer = {})
      : _getKeyForItemDelegate(std::move(getKeyForItem)), maByKey(makeIndex(comparer)) {
    // Reads the member, because the parameter has been moved from. makeIndex has already run by
    // now, so its exception comes first when both arguments are unusable.
    if (!_getKeyForItemDelegate) throw ArgumentNullError(DelegateNullExceptionMessage);
  }
  // Copies share the items but have their own list and index, so adding to one does not show in
  // the other. Declaring these also leaves the class without a move: std::move on a collection
  // copies it.
  KeyedCollection2(const KeyedCollection2&) = default;
  KeyedCollection2& operator=(const KeyedCollection2&) = default;
  virtual ~KeyedCollection2() = default;

  int Count() const { return int(maItems.size()); }
  Iterator begin() const { return Iterator{*this}; }
  static std::default_sentinel_t end() { return {}; }

  // Null if the key is absent.
  const Item* Find(const Key& key) const {
    const auto found = maByKey.find(checked(key));
    // The address is that of the shared item, so it survives sorting and growth of the list, and
    // is good until the item is replaced or removed.
    return found == maByKey.end() ? nullptr : found->second.get();
  }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }
  const Item& operator[](const Key& key) const {
    if (const Item* item = Find(key)) return *item;
    throw KeyNotFoundError("the key is not in the collection");
  }
  const Item& ItemAt(int index) const { return *maItems[checkedIndex(index, Count())]; }
  // -1 if it is absent.
  int IndexOf(const Item& item) const {
    return indexWhere([&](const Shared& own) { return *own == item; });
  }
  int IndexOfKey(const Key& key) const {
    const Item* item = Find(key);
    // The index knows items, not positions, so the hashed lookup is followed by a walk through the
    // list for the same address.
    return item ? indexWhere([item](const Shared& own) { return own.get() == item; }) : -1;
  }
  void CopyTo(std::span<Item> array, int index) const {
    // The limit is one more than the size so that an empty collection can be copied to the very
    // end. With 5 places and index 3, two items fit and three throw before anything is written.
    const size_t first = checkedIndex(index, int(array.size()) + 1);
    if (array.size() - first < maItems.size()) throw ArgumentError("the array is too short");
    std::ranges::copy(*this, array.subspan(first).begin());
  }

  // These throw ArgumentError if another item has the key.
  void Add(Item item) { Insert(Count(), std::move(item)); }
  void Insert(int index, Item item) {
    const auto place = maItems.begin() + std::ptrdiff_t(checkedIndex(index, Count() + 1));
    // Comes before any change, so a taken or null key leaves the list and the index as they were.
    // The place found above stays valid, since indexed() does not touch maItems.
    requireFree(GetKeyForItem(item), nullptr);
    maItems.insert(place, indexed(std::move(item)));
  }
  void SetItem(int index, Item item) {
    Shared& own = maItems[checkedIndex(index, Count())];
    // The item being replaced may hold the key itself, so a new version under the same key is
    // accepted.
    requireFree(GetKeyForItem(item), own.get());
    // Must precede indexed(): emplace keeps an entry that exists, so under an unchanged key the
    // index would go on returning the old item.
    maByKey.erase(GetKeyForItem(*own));
    own = indexed(std::move(item));
  }

  void RemoveAt(int index) {
    // The key is derived from the item, so the index entry goes while the item is still in the
    // list. ItemAt also checks the range for the unchecked erase that follows.
    maByKey.erase(GetKeyForItem(ItemAt(index)));
    maItems.erase(maItems.begin() + index);
    ++miVersion;
  }
  bool Remove(const Key& key) {
    const int index = IndexOfKey(key);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  void Clear() {
    maByKey.clear();
    maItems.clear();
    ++miVersion;
  }

  void Sort(Comparison<Item> comparison = DefaultOrder<Item>) {
    const Comparer2<Item> comparer{std::move(comparison)};
    // Sorts a copy, so a comparison that throws leaves the order alone. Ties keep their order, and
    // the index needs no update because it holds no positions.
    std::vector<Shared> sorted = maItems;
    std::ranges::stable_sort(sorted, [&](const Shared& x, const Shared& y) { return comparer(*x, *y) < 0; });
    maItems = std::move(sorted);
    ++miVersion;
  }
  void SortByKeys(Comparison<Key> comparison = DefaultOrder<Key>) {
    const Comparer2<Key> comparer{std::move(comparison)};
    // Derives both keys again for each comparison, so a slow key function makes for a slow sort.
    Sort([&](const Item& x, const Item& y) { return comparer(GetKeyForItem(x), GetKeyForItem(y)); });
  }

 protected:
  // An override takes the place of the delegate throughout, though the constructor still demands
  // one that is not null.
  virtual Key GetKeyForItem(const Item& item) const { return _getKeyForItemDelegate(item); }

 private:
  // An item is replaced, never changed, so the list, the index and their copies can all share it.
  using Shared = std::shared_ptr<const Item>;
  using Index = std::unordered_map<Key, Shared, decltype(EqualityComparer<Key>::hash),
                                   decltype(EqualityComparer<Key>::equals)>;

  static Index makeIndex(const std::optional<EqualityComparer<Key>>& comparer) {
    if (comparer) return Index(0, comparer->hash, comparer->equals);
    if constexpr (std::is_default_constructible_v<std::hash<Key>>) {
      return Index(0, std::hash<Key>{}, std::equal_to<Key>{});
    } else {
      // A key type without std::hash still compiles, and fails here at run time if no comparer is
      // given.
      throw ArgumentNullError("keys without a hash of their own need a comparer");
    }
  }
  static const Key& checked(const Key& key) {
    if constexpr (Nullable<Key>) {
      if (!key) throw ArgumentNullError("key");
    }
    return key;
  }
  static size_t checkedIndex(int index, int limit) {
    // The limit itself is excluded. Insert passes Count() + 1, so with 3 items index 3 appends and
    // 4 throws.
    if (index < 0 || index >= limit) throw ArgumentOutOfRangeError("the index is outside the list");
    return size_t(index);
  }
  template <class Test>
  int indexWhere(Test test) const {
    const auto found = std::ranges::find_if(maItems, test);
    return found == maItems.end() ? -1 : int(found - maItems.begin());
  }
  void requireFree(const Key& key, const Item* replaced) const {
    const Item* holder = Find(key);
    // Insert passes null for `replaced`, which no holder equals, so there any holder is a
    // conflict.
    if (holder && holder != replaced) throw ArgumentError("an item with this key is already present");
  }
  // Expects the key to be free, since emplace would silently drop a duplicate. The caller must
  // store the result in maItems. Raising the version here covers both Insert and SetItem.
  Shared indexed(Item item) {
    Shared shared = std::make_shared<const Item>(std::move(item));
    maByKey.emplace(GetKeyForItem(*shared), shared);
    ++miVersion;
    return shared;
  }

  KeyFunction _getKeyForItemDelegate;
  std::vector<Shared> maItems;
  Index maByKey;
  uint64_t miVersion = 0;
};

}  // namespace Common::Collections::Generic
