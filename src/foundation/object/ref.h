#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace pz {

template <class T>
class PzRef;

// The base of everything that PzRef holds. The count is the number of holders minus one, so an
// object on the stack or inside another is its own first holder, and may be lent to a PzRef that
// it outlives. A copy starts with a count of its own.
class PzCounted {
 public:
  virtual ~PzCounted() = default;

  int32_t GetRefCount() const { return count_; }

 protected:
  PzCounted() = default;
  PzCounted(const PzCounted&) {}
  PzCounted& operator=(const PzCounted&) { return *this; }

 private:
  template <class T>
  friend class PzRef;

  void AddRef() const { ++count_; }
  void Release() const;

  mutable int32_t count_ = 0;
};

// One reference to a counted object, or null.
template <class T>
class PzRef {
 public:
  constexpr PzRef() = default;
  constexpr PzRef(std::nullptr_t) {}
  // Becomes one more holder of an object that already has one.
  PzRef(T* object) : object_(object) {
    if (object_) Counted(object_)->AddRef();
  }
  PzRef(const PzRef& other) : PzRef(other.object_) {}
  PzRef(PzRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  requires std::convertible_to<U*, T*> PzRef(PzRef<U> other)
      : object_(std::exchange(other.object_, nullptr)) {}
  ~PzRef() {
    if (object_) Counted(object_)->Release();
  }

  // The old object goes last, so its destructor already finds the new one here.
  PzRef& operator=(PzRef other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  template <class... Args>
  static PzRef Make(Args&&... args) {
    PzRef first;
    first.object_ = new T(std::forward<Args>(args)...);
    return first;
  }

  T* Get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  void Reset() { *this = nullptr; }

  friend bool operator==(const PzRef&, const PzRef&) = default;
  friend bool operator==(const PzRef& ref, const T* object) { return ref.object_ == object; }
  friend bool operator==(const PzRef& ref, std::nullptr_t) { return !ref; }

 private:
  template <class U>
  friend class PzRef;

  static const PzCounted* Counted(const T* object) { return object; }

  T* object_ = nullptr;
};

template <class T, class... Args>
PzRef<T> MakeRef(Args&&... args) {
  return PzRef<T>::Make(std::forward<Args>(args)...);
}

// The same object as a derived class that it is known to be.
template <class To, class From>
PzRef<To> StaticRefCast(const PzRef<From>& ref) {
  return static_cast<To*>(ref.Get());
}

}  // namespace pz
