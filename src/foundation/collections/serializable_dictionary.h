// A chained hash map whose whole state lies in flat arrays joined by integer links, so that it can be
// stored as it stands. It enumerates in slot order: the order of insertion until something is removed.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "foundation/collections/prime_helper.h"
#include "foundation/prelude.h"

namespace Common {

// A comparer gives keys their hash and equality. Lookups take its `View` of a key.
template <class TKey>
struct DefaultComparer {
  // Text is looked up without being copied.
  using View = std::conditional_t<std::is_same_v<TKey, std::string>, std::string_view, TKey>;

  // Keys that Equals calls equal must get the same code here, because slotOf compares codes before
  // it asks Equals.
  size_t GetHashCode(const View& key) const { return std::hash<View>{}(key); }
  bool Equals(const View& a, const View& b) const { return a == b; }
};

template <class TKey, class TValue, class TComparer = DefaultComparer<TKey>>
class SerializableDictionary {
 public:
  using PrimeHelper = Common::PrimeHelper;
  using KeyView = typename TComparer::View;
  using Pair = std::pair<TKey, TValue>;

  // Walks the entries; it fails if the map has changed since it was made. Also serves a range-for.
  class Enumerator {
   public:
    explicit Enumerator(const SerializableDictionary& dictionary)
        : _Dictionary(&dictionary), _Version(dictionary._Version) {}

    // A default pair before the first step and after the last one.
    const Pair& Current() const { return _Current; }
    bool MoveNext() {
      checkVersion();
      while (_Index < _Dictionary->_Count && _Dictionary->_HashCodes[_Index] == kiNone) ++_Index;
      // _Index ends up one beyond the slot just read, hence the - 1 below. With two used slots it
      // goes 1, 2, then 3, which is past the end; the min keeps it at 3 however often this is
      // called again.
      _Index = std::min(_Index, _Dictionary->_Count) + 1;
      _Current =
          isPastEnd() ? Pair{} : Pair{_Dictionary->_Keys[_Index - 1], _Dictionary->_Values[_Index - 1]};
      return !isPastEnd();
    }
    void Reset() {
      checkVersion();
      _Index = 0;
      _Current = {};
    }

    const Pair& operator*() const { return _Current; }
    // Checks the version too, so changing the map inside a range-for throws at the next step.
    void operator++() { MoveNext(); }
    bool operator==(std::default_sentinel_t) const { return isPastEnd(); }

   private:
    bool isPastEnd() const { return _Index > _Dictionary->_Count; }
    void checkVersion() const {
      if (_Version == _Dictionary->_Version) return;
      throw InvalidOperationError(
          fmt::format("Enumerator version {} != Dictionary version {}", _Version, _Dictionary->_Version));
    }

    const SerializableDictionary* _Dictionary;
    int _Version;
    int _Index = 0;  // The next slot to visit.
    Pair _Current{};
  };

  SerializableDictionary() : SerializableDictionary(0) {}
  explicit SerializableDictionary(TComparer comparer) : SerializableDictionary(0, std::move(comparer)) {}
  // Even a capacity of 0 gives 3 buckets, so the remainders taken by capacity() never divide by
  // zero. Asking for 10 gives 11.
  explicit SerializableDictionary(int capacity, TComparer comparer = {}) : _Comparer(std::move(comparer)) {
    if (capacity < 0) throw ArgumentOutOfRangeError("capacity");
    resize(PrimeHelper::GetPrime(capacity));
  }
  // From any collection of pairs.
  template <class Source>
  requires requires(const Source& source) { (*source.begin()).second; }
  // Room for all entries is made at the start, so the table does not grow while they are added. A
  // key that comes twice throws, as in Add.
  explicit SerializableDictionary(const Source& dictionary, TComparer comparer = {})
      : SerializableDictionary(int(dictionary.size()), std::move(comparer)) {
    for (const auto& [key, value] : dictionary) Add(key, value);
  }

  // With five slots used so far and two of them freed, the count is 3.
  int Count() const { return _Count - _FreeCount; }
  size_t size() const { return size_t(Count()); }
  int capacity() const { return int(_Buckets.size()); }
  static constexpr bool IsReadOnly() { return false; }

  // Null if absent; valid until the map next changes.
  const TValue* Find(const KeyView& key) const {
    const int slot = slotOf(key);
    return slot == kiNone ? nullptr : &_Values[slot];
  }
  const TValue& operator[](const KeyView& key) const {
    if (const TValue* value = Find(key)) return *value;
    throw KeyNotFoundError(textOf(key));
  }
  TValue Get(const KeyView& key, TValue defaultValue) const {
    const int slot = slotOf(key);
    return slot == kiNone ? defaultValue : _Values[slot];
  }
  // When the key is absent, value is overwritten with a default one and does not keep what it
  // held.
  bool TryGetValue(const KeyView& key, TValue& value) const {
    const int slot = slotOf(key);
    value = slot == kiNone ? TValue{} : _Values[slot];
    return slot != kiNone;
  }

  bool ContainsKey(const KeyView& key) const { return slotOf(key) != kiNone; }
  bool ContainsValue(const TValue& value) const {
    for (int slot = 0; slot < _Count; ++slot) {
      if (_HashCodes[slot] != kiNone && _Values[slot] == value) return true;
    }
    return false;
  }
  bool Contains(const Pair& pair) const {
    const int slot = slotOf(pair.first);
    return slot != kiNone && _Values[slot] == pair.second;
  }

  void Add(TKey key, TValue value) {
    // insert does not look for duplicates itself, so this test must come first. It also comes
    // before the key is moved away.
    if (ContainsKey(key)) throw ArgumentError("Key already exists: " + textOf(key));
    insert(std::move(key), std::move(value));
  }
  void Add(const Pair& pair) { Add(pair.first, pair.second); }
  // Inserts or replaces.
  void Set(TKey key, TValue value) {
    const int slot = slotOf(key);
    if (slot == kiNone) return insert(std::move(key), std::move(value));
    // The stored key stays, even if the comparer merely treats the new one as equal to it.
    _Values[slot] = std::move(value);
    ++_Version;
  }

  // The key is read only by the search, so it may refer to the stored key that is cleared further
  // down.
  bool Remove(const KeyView& key) {
    const int slot = slotOf(key);
    if (slot == kiNone) return false;
    // link points at whichever integer leads to the slot, a bucket or another slot's _Next, so the
    // head of a chain needs no case of its own. In the chain 5, 2, removing 2 sets _Next[5] to
    // kiNone. The bucket has to be found while the hash code is still there.
    int* link = &_Buckets[_HashCodes[slot] % capacity()];
    while (*link != slot) link = &_Next[*link];
    *link = _Next[slot];

    _HashCodes[slot] = kiNone;
    // _Next now serves the free list, which is possible only after the slot has left its chain. If
    // 4 was freed before 2, _Next[2] becomes 4 and _FreeList 2.
    _Next[slot] = std::exchange(_FreeList, slot);
    // Default values let go of whatever the removed key and value held.
    _Keys[slot] = TKey{};
    _Values[slot] = TValue{};
    ++_FreeCount;
    ++_Version;
    return true;
  }
  // Whatever the pair's value.
  bool Remove(const Pair& pair) { return Remove(pair.first); }

  // The capacity stays.
  void Clear() {
    // Tests the slots used, not Count(): a map whose entries were all removed still has a free
    // list to reset. An unused map keeps its version.
    if (_Count == 0) return;
    std::ranges::fill(_Buckets, kiNone);
    // Zero does not mark a slot as free, but nothing reads these slots before they are filled
    // again, as _Count drops to 0.
    std::fill_n(_HashCodes.begin(), _Count, 0);
    std::fill_n(_Next.begin(), _Count, 0);
    std::fill_n(_Keys.begin(), _Count, TKey{});
    std::fill_n(_Values.begin(), _Count, TValue{});
    _FreeList = kiNone;
    _Count = _FreeCount = 0;
    ++_Version;
  }

  std::vector<TKey> Keys() const { return live(_Keys); }
  std::vector<TValue> Values() const { return live(_Values); }
  // The copy uses std::hash and ==, not this map's comparer, so of keys that == calls equal only
  // the first is kept.
  std::unordered_map<TKey, TValue> AsDictionary() const {
    std::unordered_map<TKey, TValue> copy;
    for (const Pair& pair : *this) copy.insert(pair);
    return copy;
  }
  void CopyTo(std::span<Pair> array, int index) const {
    const int length = int(array.size());
    if (index < 0 || index > length) {
      throw ArgumentOutOfRangeError(fmt::format("index = {} array.Length = {}", index, length));
    }
    // Both checks precede the first write, so a failure leaves the array as it was. With length 5,
    // index 3 and three entries, 2 < 3 throws. An index equal to the length passes for an empty
    // map.
    if (length - index < Count()) {
      throw ArgumentError(
          fmt::format("The number of elements in the dictionary ({}) is greater than the available space "
                      "from index to the end of the destination array {}.",
                      Count(), length));
    }
    for (const Pair& pair : *this) array[index++] = pair;
  }

  Enumerator GetEnumerator() const { return Enumerator{*this}; }
  // Steps once, since a range-for reads before it advances; GetEnumerator stands before the first
  // entry instead.
  Enumerator begin() const {
    Enumerator first{*this};
    first.MoveNext();
    return first;
  }
  static std::default_sentinel_t end() { return {}; }

 private:
  // Serves both as the end of a chain or free list and as the hash code of a free slot.
  static constexpr int kiNone = -1;

  static std::string textOf(const KeyView& key) {
    if constexpr (fmt::is_formattable<KeyView>::value) return fmt::format("{}", key);
    return "(a key without a text form)";
  }

  int hashOf(const KeyView& key) const {
    // Only a pointer key can be null, and it is refused before the comparer sees it.
    if constexpr (std::is_pointer_v<KeyView>) {
      if (!key) throw ArgumentNullError("key");
    }
    // Keeping 31 bits makes the code fit an int without a sign. It can thus be used for a bucket
    // index and never equals kiNone.
    return int(_Comparer.GetHashCode(key) & 0x7FFFFFFF);
  }

  // Follows the chain of the key's bucket and gives kiNone at its end. Comparing the stored codes
  // first spares most calls of Equals.
  int slotOf(const KeyView& key) const {
    const int hash = hashOf(key);
    int slot = _Buckets[hash % capacity()];
    while (slot != kiNone && !(_HashCodes[slot] == hash && _Comparer.Equals(_Keys[slot], key)))
      slot = _Next[slot];
    return slot;
  }

  void insert(TKey key, TValue value) {
    // Taking the slot may resize the table, so this comes before chain, which picks a bucket by
    // the capacity. chain also needs the hash code to be stored already.
    const int slot = takeSlot();
    _HashCodes[slot] = hashOf(key);
    _Keys[slot] = std::move(key);
    _Values[slot] = std::move(value);
    chain(slot);
    ++_Version;
  }

  // The slot freed last, or else the first never used.
  int takeSlot() {
    // Free slots go first, so the table grows only when none is left, which resize relies on. The
    // slot freed earliest links to kiNone, and taking it empties the list.
    if (_FreeCount > 0) {
      --_FreeCount;
      return std::exchange(_FreeList, _Next[_FreeList]);
    }
    if (_Count == capacity()) resize(PrimeHelper::ExpandPrime(_Count));
    return _Count++;
  }

  // Puts the slot at the head of its chain: if the bucket led to 4, chaining 6 sets _Next[6] to 4
  // and the bucket to 6.
  void chain(int slot) { _Next[slot] = std::exchange(_Buckets[_HashCodes[slot] % capacity()], slot); }

  // Only while no slot is free.
  void resize(int newCapacity) {
    _HashCodes.resize(newCapacity);
    _Next.resize(newCapacity);
    _Keys.resize(newCapacity);
    _Values.resize(newCapacity);
    // The chains are rebuilt because the bucket depends on the capacity: hash code 10 is in bucket
    // 1 of 3 but in bucket 3 of 7. A free slot would be chained with code -1, which gives no valid
    // bucket, and would lose its free list link.
    _Buckets.assign(newCapacity, kiNone);
    for (int slot = 0; slot < _Count; ++slot) chain(slot);
  }

  // Skips free slots, so Keys and Values line up with each other as long as the map does not
  // change between the calls.
  template <class T>
  std::vector<T> live(const std::vector<T>& column) const {
    std::vector<T> entries;
    for (int slot = 0; slot < _Count; ++slot) {
      if (_HashCodes[slot] != kiNone) entries.push_back(column[slot]);
    }
    return entries;
  }

  std::vector<int> _Buckets;    // The first slot of each chain.
  std::vector<int> _HashCodes;  // kiNone marks a free slot.
  std::vector<int> _Next;       // In the same chain, or in the free list.
  int _Count = 0;               // Slots used so far, free ones included.
  // Raised by each insertion, replacement and removal, and by clearing a map that has used slots;
  // enumerators compare it with their own copy.
  int _Version = 0;
  int _FreeList = kiNone;
  int _FreeCount = 0;
  std::vector<TKey> _Keys;
  std::vector<TValue> _Values;
  TComparer _Comparer;
};

}  // namespace Common
