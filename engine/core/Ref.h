#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <utility>

namespace engine {

// Keeps an Object alive. It converts to and from a plain pointer, which only observes.
// T may be a forward declaration wherever a Ref is only held, copied or destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : Ref(pointer, pointer) {}
    Ref(const Ref& other) : Ref(other.pointer, other.counted) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <typename U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    ~Ref() {
        if (counted) {
            counted->release();
        }
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return pointer; }
    T* operator->() const { return pointer; }
    T& operator*() const { return *pointer; }
    operator T*() const { return pointer; }
    void reset() { *this = nullptr; }

private:
    Ref(T* pointer, Object* counted) : pointer(pointer), counted(counted) {
        if (counted) {
            counted->retain();
        }
    }

    void swap(Ref& other) noexcept {
        std::swap(pointer, other.pointer);
        std::swap(counted, other.counted);
    }

    T* pointer = nullptr;
    Object* counted = nullptr;
};

// A new T whose only owner is the result.
template <typename T, typename... Args>
Ref<T> makeRef(Args&&... args) {
    Ref<T> ref{new T(std::forward<Args>(args)...)};
    ref->release();
    return ref;
}

// Empties the Ref now, but leaves its object alive until the frame ends.
template <typename T>
void releaseAtEndOfFrame(Ref<T>& ref) {
    if (ref) {
        ref->retain();
        ref->autorelease();
        ref.reset();
    }
}

// Observes an Object, and turns null when it dies.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* pointer) : pointer(pointer) {
        if (pointer) {
            lifetime = pointer->getLifetime();
        }
    }

    T* get() const { return lifetime.expired() ? nullptr : pointer; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* pointer = nullptr;
    std::weak_ptr<const void> lifetime;
};

} // namespace engine
