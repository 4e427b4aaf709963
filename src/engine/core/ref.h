// Checked handles to things that the scene owns.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Engine {

// A place in the table of living objects. Its generation moves on when the object dies.
struct Handle {
  uint32_t slot = 0;  // Slot 0 is never alive.
  uint32_t generation = 0;

  bool isAlive() const { return slot != 0 && saGenerations[slot] == generation; }

  static uint32_t* saGenerations;
};

// Base of everything that a Ref can point to.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle handle() const { return mHandle; }

 private:
  Handle mHandle;
};

[[noreturn]] void ThrowMissingObject(const std::type_info& type);

// Reads as empty once its object is destroyed; using an empty one throws MissingObjectError.
// It can be declared and tested while T is still incomplete.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : mObject(&object), mHandle(object.handle()) {}
  Ref(T* object) : mObject(object), mHandle(object ? object->handle() : Handle{}) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return mHandle.isAlive() ? mObject : nullptr; }
  explicit operator bool() const { return mHandle.isAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!mHandle.isAlive()) ThrowMissingObject(typeid(T*));
    return *mObject;
  }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* mObject = nullptr;
  Handle mHandle;
};

}  // namespace Engine
