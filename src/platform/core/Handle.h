#pragma once

#include <cassert>
#include <memory>

namespace quorvik {

// A weak reference to a scene object or a component. It reads empty as soon as its target is
// destroyed (by a destroy request or with its scene), so code never holds a dangling pointer.
// Going through an empty handle is a programming error: the dev build asserts; callers that may
// run where the target is gone test the handle first.
template <typename T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(std::weak_ptr<T> target) : target_(std::move(target)) {}
    explicit Handle(const std::shared_ptr<T>& target) : target_(target) {}
    // From a live object that is owned by its scene (objects and components always are).
    Handle(T* target) {
        if (target != nullptr) {
            target_ = std::static_pointer_cast<T>(target->shared_from_this());
        }
    }
    template <typename U>
    Handle(const Handle<U>& other) : target_(other.weak()) {}

    T* get() const { return target_.lock().get(); }
    explicit operator bool() const { return !target_.expired(); }
    bool empty() const { return target_.expired(); }
    T* operator->() const {
        T* p = get();
        assert(p != nullptr && "call through an empty handle");
        return p;
    }
    T& operator*() const { return *operator->(); }
    void reset() { target_.reset(); }
    const std::weak_ptr<T>& weak() const { return target_; }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

  private:
    std::weak_ptr<T> target_;
};

}  // namespace quorvik
