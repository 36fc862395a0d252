#pragma once

#include <type_traits>

#include "foundation/object/class_record.h"
#include "foundation/object/error.h"
#include "foundation/object/ref.h"

namespace pz {

class PzArchive;

// The root of every class with a class record. Classes derive through PzRecorded or, when files
// hold them, through PzStored.
class PzObject : public PzCounted {
 public:
  static const PzClassRecord& ClassRecord();
  virtual const PzClassRecord& GetClassRecord() const { return ClassRecord(); }
  bool IsPersistent() const { return GetClassRecord().IsPersistent(); }

  // This object as a T when its class record derives from T's, else null.
  template <class T>
  T* As() {
    return GetClassRecord().IsDerivedFrom(T::ClassRecord()) ? static_cast<T*>(this) : nullptr;
  }
  template <class T>
  const T* As() const {
    return const_cast<PzObject*>(this)->As<T>();
  }

  // No object equals another unless its class says so.
  virtual bool IsEqual(const PzObject& other) const;
  // Negative, 0 or positive: by class name, and within a class by `CompareMembers`.
  virtual int Compare(const PzObject& other) const;

  PzRef<PzObject> NewInstance() const { return GetClassRecord().Create(); }
  // Answers kCopyFailed unless `other` is of this object's class or derives from it.
  virtual PzError CopyFrom(const PzObject& other);
  // A copy that shares what this object refers to; null when the copy fails. See also CloneOf.
  PzRef<PzObject> Clone() const;
  // A copy on which `CloneMembers` has run; null when either step fails.
  PzRef<PzObject> DeepClone() const;
  // Replaces the objects that a copy must not share by their clones.
  virtual PzError CloneMembers() { return PzError::kOk; }

 protected:
  friend PzArchive;

  // `other` is of this object's own class.
  virtual int CompareMembers(const PzObject& other) const;

  // Reads or writes the members of every level, given the stored schema of the most derived one.
  virtual void Transfer(PzArchive&) {}
  // Reads or writes this level as the base of another: its header, then its members.
  void TransferLevel(PzArchive& archive);

  // Lets go of objects of any class. A damaged file can tie those into a ring, which the archive
  // cuts this way when the read has failed.
  virtual void DropElements() {}
};

// Gives `Self`, which declares `static constexpr PzClassInfo kClass`, its class record. The record
// names `RecordBase` as the base.
template <class Self, class Base, class RecordBase = Base, bool kStored = false>
class PzRecorded : public Base {
  static_assert(std::is_base_of_v<RecordBase, Base>);

 public:
  using Base::Base;

  static const PzClassRecord& ClassRecord() {
    static const PzClassRecord record(Self::kClass, &RecordBase::ClassRecord(), &Create, kStored);
    (void)&registered_at_load_;
    return record;
  }
  const PzClassRecord& GetClassRecord() const override { return ClassRecord(); }

 private:
  static PzRef<PzObject> Create() {
    if constexpr (std::is_default_constructible_v<Self>) {
      return MakeRef<Self>();
    } else {
      return nullptr;
    }
  }

  static const bool registered_at_load_;
};

template <class Self, class Base, class RecordBase, bool kStored>
const bool PzRecorded<Self, Base, RecordBase, kStored>::registered_at_load_ = (ClassRecord(), true);

// Adds `CopyFrom`, and with it `Clone`: the class check, then `Self::Assign`, which may answer a
// PzError or nothing and is copy assignment unless `Self` has its own.
template <class Self, class Base, class RecordBase = Base, bool kStored = false>
class PzCopyable : public PzRecorded<Self, Base, RecordBase, kStored> {
 public:
  using PzRecorded<Self, Base, RecordBase, kStored>::PzRecorded;

  PzError CopyFrom(const PzObject& other) override {
    const Self* source = other.As<Self>();
    if (!source) return PzError::kCopyFailed;
    if (source == this) return PzError::kOk;
    if constexpr (std::is_void_v<decltype(Me().Assign(*source))>) {
      Me().Assign(*source);
      return PzError::kOk;
    } else {
      return Me().Assign(*source);
    }
  }

  PzError Assign(const Self& other) {
    if constexpr (std::is_copy_assignable_v<Self>) {
      Me() = other;
      return PzError::kOk;
    } else {
      return PzError::kNotSupported;
    }
  }

 private:
  Self& Me() { return static_cast<Self&>(*this); }
};

// `Clone` and `DeepClone`, keeping the static type. Null stays null.
template <class T>
PzRef<T> CloneOf(const T* object) {
  return object ? StaticRefCast<T>(object->Clone()) : nullptr;
}
template <class T>
PzRef<T> CloneOf(const PzRef<T>& object) {
  return CloneOf(object.Get());
}
template <class T>
PzRef<T> DeepCloneOf(const T* object) {
  return object ? StaticRefCast<T>(object->DeepClone()) : nullptr;
}
template <class T>
PzRef<T> DeepCloneOf(const PzRef<T>& object) {
  return DeepCloneOf(object.Get());
}

}  // namespace pz
