// An ordered dictionary for code that knows neither its key type nor its value type.
#pragma once

#include <any>

#include "foundation/collections/ordered_dictionary.h"

namespace Common::Collections::Generic {

// One entry with its types erased; both halves are copies, so changing them does not reach the
// dictionary.
struct DictionaryEntry {
  std::any key, value;
};

// Starts before the first entry. Reading where there is none, or stepping on after the dictionary has
// changed, throws InvalidOperationError.
class DictionaryEnumerator {
 public:
  // The lambda hides K and V by carrying the typed enumerator inside a std::function. Once at the
  // end it returns nullopt on every further call.
  template <class K, class V>
  explicit DictionaryEnumerator(const IOrderedDictionary<K, V>& dictionary)
      : mFresh([next = dictionary.GetEnumerator()]() mutable -> std::optional<DictionaryEntry> {
          if (next == std::default_sentinel) return std::nullopt;
          const auto& [key, value] = *next;
          ++next;
          return DictionaryEntry{key, value};
        }),
        impl(mFresh) {}

  // At the end this also empties mEntry, so Entry throws from then on.
  bool MoveNext() { return (mEntry = impl()).has_value(); }
  void Reset() {
    // mFresh itself is never called. Copying it copies the enumerator in its starting state, which
    // is what allows a second pass.
    impl = mFresh;
    mEntry.reset();
  }

  const DictionaryEntry& Entry() const {
    if (!mEntry) throw InvalidOperationError("the enumerator is not at an entry");
    return *mEntry;
  }
  const std::any& Key() const { return Entry().key; }
  const std::any& Value() const { return Entry().value; }
  // The any holds a whole DictionaryEntry, not just the value.
  std::any Current() const { return Entry(); }

 private:
  using Step = std::function<std::optional<DictionaryEntry>()>;

  // The constructor copies mFresh into impl, so mFresh must stay declared first.
  Step mFresh, impl;
  std::optional<DictionaryEntry> mEntry;
};

// A view, which the dictionary must outlive. A key or value of another type throws InvalidCastError; an empty
// one is null, for a type that can be.
class UntypedDictionary {
 public:
  // The only place where the types are known: Typed keeps them, and the rest of the view goes
  // through Target.
  template <class Key, class Value>
  explicit UntypedDictionary(IOrderedDictionary<Key, Value>& dictionary)
      : mTarget(std::make_shared<Typed<Key, Value>>(dictionary)) {}

  static constexpr bool IsReadOnly() { return false; }
  static constexpr bool IsFixedSize() { return false; }
  // Threads that share the dictionary agree on a lock by its root, which every view of it has in common.
  static constexpr bool IsSynchronized() { return false; }
  // The address of the dictionary rather than of the view or its target, which differ from view to
  // view.
  const void* SyncRoot() const { return mTarget->root(); }

  int Count() const { return mTarget->count(); }
  DictionaryEnumerator GetEnumerator() const { return mTarget->enumerator(); }
  std::vector<std::any> Keys() const { return collect(&DictionaryEnumerator::Key); }
  std::vector<std::any> Values() const { return collect(&DictionaryEnumerator::Value); }
  // As DictionaryEntry.
  void CopyTo(std::span<std::any> array, int index) const {
    // An array of 5 and three entries allow an index up to 2. If the array is shorter than the
    // dictionary, the difference is negative and each index throws.
    if (index < 0 || index > std::ssize(array) - Count())
      throw ArgumentOutOfRangeError("the array is too short");
    // The entries are gathered before the first write, so a failure while reading them leaves the
    // array untouched.
    std::ranges::move(collect(&DictionaryEnumerator::Current), array.begin() + index);
  }

  // A key of the wrong type throws here too and is not merely reported as absent.
  bool Contains(const std::any& key) const { return mTarget->contains(key); }
  std::any GetValue(const std::any& key) const { return mTarget->get(key); }
  std::any GetValueAt(int index) const { return mTarget->getAt(index); }
  void SetValue(const std::any& key, const std::any& value) { mTarget->set(key, value); }
  void SetValueAt(int index, const std::any& value) { mTarget->setAt(index, value); }
  // Throws if the key is present, whereas SetValue replaces its value.
  void Add(const std::any& key, const std::any& value) { Insert(Count(), key, value); }
  void Insert(int index, const std::any& key, const std::any& value) { mTarget->insert(index, key, value); }
  // Does not tell whether the key was there; an absent one is ignored.
  void Remove(const std::any& key) { mTarget->remove(key); }
  void RemoveAt(int index) { mTarget->removeAt(index); }
  void Clear() { mTarget->clear(); }

 private:
  using Any = const std::any&;

  // The operations of a dictionary with keys and values as std::any, so that the view itself needs
  // no template parameters.
  struct Target {
    virtual ~Target() = default;
    virtual const void* root() const = 0;
    virtual int count() const = 0;
    virtual DictionaryEnumerator enumerator() const = 0;
    virtual bool contains(Any key) const = 0;
    virtual std::any get(Any key) const = 0;
    virtual std::any getAt(int index) const = 0;
    virtual void set(Any key, Any value) = 0;
    virtual void setAt(int index, Any value) = 0;
    virtual void insert(int index, Any key, Any value) = 0;
    virtual void remove(Any key) = 0;
    virtual void removeAt(int index) = 0;
    virtual void clear() = 0;
  };

  template <class Key, class Value>
  struct Typed final : Target {
    explicit Typed(IOrderedDictionary<Key, Value>& viewed) : dictionary(viewed) {}

    const void* root() const override { return &dictionary; }
    int count() const override { return dictionary.Count(); }
    DictionaryEnumerator enumerator() const override { return DictionaryEnumerator{dictionary}; }
    bool contains(Any key) const override { return dictionary.ContainsKey(as<Key>(key)); }
    std::any get(Any key) const override { return dictionary.GetValue(as<Key>(key)); }
    std::any getAt(int index) const override { return dictionary.GetItem(index).second; }
    // Both casts are done before the dictionary is called, so a wrong type in either leaves it
    // unchanged.
    void set(Any key, Any value) override { dictionary.SetValue(as<Key>(key), as<Value>(value)); }
    void setAt(int index, Any value) override { dictionary.SetItem(index, as<Value>(value)); }
    void insert(int index, Any key, Any value) override {
      dictionary.Insert(index, as<Key>(key), as<Value>(value));
    }
    void remove(Any key) override { dictionary.Remove(as<Key>(key)); }
    void removeAt(int index) override { dictionary.RemoveAt(index); }
    void clear() override { dictionary.Clear(); }

    IOrderedDictionary<Key, Value>& dictionary;
  };

  // std::any_cast wants the exact type and converts nothing: an int 2 is refused where the key
  // type is long. An empty any becomes T{} only if T is nullable.
  template <class T>
  static T as(Any object) {
    if (const T* typed = std::any_cast<T>(&object)) return *typed;
    if constexpr (Nullable<T>) {
      if (!object.has_value()) return T{};
    }
    throw InvalidCastError("the dictionary holds another type");
  }
  // Makes one pass and calls the given enumerator method at each entry, so Keys, Values and CopyTo
  // share the dictionary's order.
  template <class Read>
  std::vector<std::any> collect(Read read) const {
    std::vector<std::any> all;
    for (DictionaryEnumerator entries = GetEnumerator(); entries.MoveNext();)
      all.push_back((entries.*read)());
    return all;
  }

  // Copies of a view share one target, and with it the dictionary.
  std::shared_ptr<Target> mTarget;
};

}  // namespace Common::Collections::Generic
