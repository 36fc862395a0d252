#pragma once

#include "foundation/object/object.h"

namespace pz {

// A stored object that is a member of another: never null, and copied by value with `CopyFrom`.
// It lives behind a counted reference because a file gives it an id, through which any other
// object may come to hold it.
template <class T>
class PzEmbedded {
 public:
  PzEmbedded() : object_(MakeRef<T>()) {}
  template <class... Args>
  explicit PzEmbedded(std::in_place_t, Args&&... args)
      : object_(MakeRef<T>(std::forward<Args>(args)...)) {}
  PzEmbedded(const PzEmbedded& other) : PzEmbedded() { *this = other; }
  PzEmbedded& operator=(const PzEmbedded& other) {
    IgnoreError(object_->CopyFrom(*other));  // Both are of one class.
    return *this;
  }

  T* Get() { return object_.Get(); }
  const T* Get() const { return object_.Get(); }
  T* operator->() { return Get(); }
  const T* operator->() const { return Get(); }
  T& operator*() { return *object_; }
  const T& operator*() const { return *object_; }

 private:
  PzRef<T> object_;
};

}  // namespace pz
