#pragma once
// Base of everything in a scene that can be referred to weakly (objects and
// components). A `Ref<T>` reads as empty once its target is destroyed, so a
// persistent screen may keep one to a per-scene rider across scene loads.
#include <memory>

namespace pl {

class Object;

// Shared between an object and every handle to it; cleared when the object dies.
struct LifeBlock {
  Object* object = nullptr;
};

class Object {
 public:
  Object() : life_(std::make_shared<LifeBlock>(LifeBlock{this})) {}
  virtual ~Object() { life_->object = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<LifeBlock>& life() const { return life_; }
  // True once Destroy was asked for; the object goes at the end of the frame.
  bool destroyRequested() const { return destroyRequested_; }

 protected:
  friend class World;
  bool destroyRequested_ = false;

 private:
  std::shared_ptr<LifeBlock> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : life_(p ? static_cast<const Object*>(p)->life() : nullptr) {}  // NOLINT(implicit)
  template <class U>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}  // NOLINT(implicit)

  T* get() const { return life_ && life_->object ? static_cast<T*>(life_->object) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { life_.reset(); }

 private:
  std::shared_ptr<LifeBlock> life_;
};

}  // namespace pl
