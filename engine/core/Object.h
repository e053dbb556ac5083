#pragma once

#include <sigc++/trackable.h>

#include <memory>

namespace engine {

// The base of everything that is shared by reference count. Game thread only.
//
// A new object holds one reference, its creator's, so an object with static storage is simply never freed.
// Signal connections made with sigc::mem_fun end by themselves when the object dies.
class Object : public sigc::trackable {
public:
    Object() = default;
    // A copy is a new object with a count of its own.
    Object(const Object& other) : sigc::trackable(other) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() { ++references; }
    void release();
    // Gives up one reference when the current frame ends.
    void autorelease();
    int getReferenceCount() const { return references; }

    // Expires when the object dies. WeakRef is built on it.
    std::weak_ptr<const void> getLifetime() const;

private:
    int references = 1;
    mutable std::shared_ptr<const void> lifetime;
};

// Gives up the references handed to autorelease(). The director does this at the end of each frame.
void drainAutoreleasePool();

// Two-phase construction: a new T on which init(args...) succeeded, or null. The result lives until the end
// of the frame, and longer once a parent or a Ref holds it. init is not virtual; each class has its own,
// which calls its base's.
template <typename T, typename... Args>
T* create(Args&&... args) {
    auto* object = new T;
    object->autorelease();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

// Like create, for a class whose constructor does all the work.
template <typename T, typename... Args>
T* make(Args&&... args) {
    auto* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

} // namespace engine
