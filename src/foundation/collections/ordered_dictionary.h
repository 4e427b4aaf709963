// A dictionary that keeps its entries in a chosen order, so that they can be reached by key and by position.
#pragma once

#include <fmt/core.h>

#include <utility>

#include "foundation/collections/keyed_collection.h"

namespace Common::Collections::Generic {

// Tells a position from a key, which may be a number too: dictionary[Position{2}].
struct Position {
  // An entry's position runs from 0 to Count() - 1.
  int index;
};

// An absent key, a key that is already present and a position outside the entries throw ArgumentError.
template <class Key, class Value>
class IOrderedDictionary {
 public:
  using Pair = std::pair<Key, Value>;
  using Enumerator = typename KeyedCollection2<Key, Pair>::Iterator;
  using ValueEquality = std::function<bool(const Value&, const Value&)>;

  // What the indexer answers with: reading it gets the value, and assigning to it sets the value.
  template <class Where>
  class Slot {
   public:
    // The slot keeps its own copy of the key or position, so a temporary key may be passed, but it
    // only refers to the dictionary, which must outlive it.
    Slot(IOrderedDictionary& owner, Where where) : mOwner(owner), mWhere(std::move(where)) {}
    Slot(const Slot&) = delete;

    // The dictionary is read as const because the other indexer would answer with a new slot,
    // whose conversion would end up here again without end.
    operator const Value&() const { return std::as_const(mOwner)[mWhere]; }
    // Makes dictionary[a] = dictionary[b] copy the value. The assignment that the language would
    // supply is deleted, since mOwner is a reference.
    Slot& operator=(const Slot& other) { return *this = static_cast<const Value&>(other); }
    // The value is taken as a copy, so it no longer refers into the dictionary by the time the
    // dictionary changes.
    Slot& operator=(Value value) {
      // By position an assignment can only replace a value; by key it also adds the entry if the
      // key is absent.
      if constexpr (std::same_as<Where, Position>) {
        mOwner.SetItem(mWhere.index, std::move(value));
      } else {
        mOwner.SetValue(mWhere, std::move(value));
      }
      return *this;
    }

   private:
    IOrderedDictionary& mOwner;
    Where mWhere;
  };

  virtual ~IOrderedDictionary() = default;

  const Value& operator[](Position position) const { return GetItem(position.index).second; }
  const Value& operator[](const Key& key) const { return GetValue(key); }
  // The braces build the slot directly in the caller, which is why its copy constructor can be
  // deleted. A dictionary that is not const gives slots even for reading.
  Slot<Position> operator[](Position position) { return {*this, position}; }
  Slot<Key> operator[](const Key& key) { return {*this, key}; }
  Enumerator begin() const { return GetEnumerator(); }
  static std::default_sentinel_t end() { return {}; }

  virtual int Count() const = 0;
  // Copies, in order.
  virtual std::vector<Key> Keys() const = 0;
  virtual std::vector<Value> Values() const = 0;
  virtual void Add(Key key, Value value) = 0;
  virtual void Clear() = 0;
  virtual void Insert(int index, Key key, Value value) = 0;
  // -1 if the key is absent.
  virtual int IndexOf(const Key& key) const = 0;
  bool ContainsValue(const Value& value) const { return ContainsValue(value, {}); }
  // An empty comparer means ==.
  virtual bool ContainsValue(const Value& value, const ValueEquality& comparer) const = 0;
  virtual bool ContainsKey(const Key& key) const = 0;
  virtual Enumerator GetEnumerator() const = 0;
  virtual bool Remove(const Key& key) = 0;
  virtual void RemoveAt(int index) = 0;
  virtual std::optional<Value> TryGetValue(const Key& key) const = 0;
  virtual const Value& GetValue(const Key& key) const = 0;
  // In place, or at the end for a new key.
  virtual void SetValue(Key key, Value value) = 0;
  virtual const Pair& GetItem(int index) const = 0;
  virtual void SetItem(int index, Value value) = 0;
};

// Leaves storage, order and key lookup to one keyed collection of pairs, and adds the bounds
// checks, the error texts and the access to values.
template <class Key, class Value>
class OrderedDictionary final : public IOrderedDictionary<Key, Value> {
  using Base = IOrderedDictionary<Key, Value>;

 public:
  using Base::ContainsValue;
  using typename Base::Pair;
  using KeyComparer = std::optional<EqualityComparer<Key>>;

  // The collection is declared before mComparer and so is built first: it gets a copy of the
  // comparer before the original is moved from.
  explicit OrderedDictionary(KeyComparer comparer = {})
      : _keyedCollection([](const Pair& entry) { return entry.first; }, comparer),
        mComparer(std::move(comparer)) {}
  // Copies the entries in the other dictionary's order. Keys that differ there can be equal under
  // this comparer, and the second of them then throws.
  explicit OrderedDictionary(const Base& dictionary, KeyComparer comparer = {})
      : OrderedDictionary(std::move(comparer)) {
    for (const Pair& entry : dictionary) Add(entry);
  }

  const KeyComparer& Comparer() const { return mComparer; }

  int Count() const override { return _keyedCollection.Count(); }
  std::vector<Key> Keys() const override { return column(&Pair::first); }
  std::vector<Value> Values() const override { return column(&Pair::second); }
  typename Base::Enumerator GetEnumerator() const override { return _keyedCollection.begin(); }
  int IndexOf(const Key& key) const override { return _keyedCollection.IndexOfKey(key); }
  bool ContainsKey(const Key& key) const override { return _keyedCollection.Contains(key); }
  // Tries the entries in order until one matches. The comparer gets the stored value first and the
  // sought one second, which matters if it is not symmetric.
  bool ContainsValue(const Value& value, const typename Base::ValueEquality& comparer) const override {
    return std::ranges::any_of(_keyedCollection, [&](const Pair& entry) {
      return comparer ? comparer(entry.second, value) : entry.second == value;
    });
  }

  std::optional<Value> TryGetValue(const Key& key) const override {
    const Pair* entry = _keyedCollection.Find(key);
    // Built in place, so that a value which is itself an empty optional still counts as found.
    return entry ? std::optional<Value>{std::in_place, entry->second} : std::nullopt;
  }
  const Value& GetValue(const Key& key) const override {
    if (const Pair* entry = _keyedCollection.Find(key)) return entry->second;
    throw ArgumentError("The given key is not present in the dictionary: " + textOf(key));
  }
  const Pair& GetItem(int index) const override { return _keyedCollection.ItemAt(checked(index, "was")); }

  void Add(Key key, Value value) override { Insert(Count(), std::move(key), std::move(value)); }
  // The index is not passed through checked(), which would refuse Count(), the very position that
  // Add uses to append.
  void Insert(int index, Key key, Value value) override {
    _keyedCollection.Insert(index, {std::move(key), std::move(value)});
  }
  // A key that is present keeps its stored form and its position: if the comparer ignores case and
  // "abc" is stored, setting "ABC" changes only the value.
  void SetValue(Key key, Value value) override {
    const int index = IndexOf(key);
    index >= 0 ? SetItem(index, std::move(value)) : Add(std::move(key), std::move(value));
  }
  void SetItem(int index, Value value) override {
    // An entry is replaced as a whole, so its key is copied from the old one. Checking here first
    // makes the message say "is"; the check inside GetItem then passes.
    _keyedCollection.SetItem(index, {GetItem(checked(index, "is")).first, std::move(value)});
  }

  bool Remove(const Key& key) override { return _keyedCollection.Remove(key); }
  void RemoveAt(int index) override { _keyedCollection.RemoveAt(checked(index, "was")); }
  void Clear() override { _keyedCollection.Clear(); }

  void SortKeys(Comparison<Key> comparison = DefaultOrder<Key>) {
    _keyedCollection.SortByKeys(std::move(comparison));
  }
  // Moves whole entries, so positions change while each key keeps its value.
  void SortValues(Comparison<Value> comparison = DefaultOrder<Value>) {
    const Comparer2<Value> comparer{std::move(comparison)};
    _keyedCollection.Sort([&](const Pair& x, const Pair& y) { return comparer(x.second, y.second); });
  }

  // As a collection of pairs, which match only if key and value both do.
  static constexpr bool IsReadOnly() { return false; }
  void Add(Pair entry) { _keyedCollection.Add(std::move(entry)); }
  bool Contains(const Pair& entry) const { return _keyedCollection.IndexOf(entry) >= 0; }
  // The pair must match before its key is used: removing {"a", 1} where "a" holds 2 returns false
  // and changes nothing.
  bool Remove(const Pair& entry) { return Contains(entry) && Remove(entry.first); }
  void CopyTo(std::span<Pair> array, int index) const { _keyedCollection.CopyTo(array, index); }

 private:
  // Text for error messages. Keys need not be printable: one with neither ToString nor a formatter
  // is described by its type's name.
  static std::string textOf(const Key& key) {
    if constexpr (requires { key.ToString(); }) {
      return key.ToString();
    } else if constexpr (fmt::is_formattable<Key>::value) {
      return fmt::format("{}", key);
    } else {
      return typeid(Key).name();
    }
  }
  // Returns the index unchanged if an entry stands there, so that it can wrap an argument. With
  // three entries 2 passes, while 3 and -1 throw.
  int checked(int index, const char* verb) const {
    if (index >= 0 && index < Count()) return index;
    throw ArgumentError(fmt::format("The index {} outside the bounds of the dictionary: {}", verb, index));
  }
  // Copies one half of each pair, chosen by a pointer to member, in the collection's order; Keys
  // and Values differ only in that pointer.
  template <class T>
  std::vector<T> column(T Pair::*member) const {
    std::vector<T> values;
    for (const Pair& entry : _keyedCollection) values.push_back(entry.*member);
    return values;
  }

  KeyedCollection2<Key, Pair> _keyedCollection;
  KeyComparer mComparer;
};

}  // namespace Common::Collections::Generic
