#include "engine/core/Object.h"

#include <cassert>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<Object*>& pool() {
    static auto* objects = new std::vector<Object*>;
    return *objects;
}

} // namespace

Object::~Object() = default;

void Object::release() {
    assert(references > 0);
    if (--references > 0) {
        return;
    }
    // Destructors may hand `this` to code that holds it for a moment; that must not free it a second time.
    references = 1;
    lifetime.reset();
    delete this;
}

void Object::autorelease() {
    pool().push_back(this);
}

std::weak_ptr<const void> Object::getLifetime() const {
    if (!lifetime) {
        lifetime = std::make_shared<char>();
    }
    return lifetime;
}

void drainAutoreleasePool() {
    // Destructors can fill the pool again.
    while (!pool().empty()) {
        for (Object* object : std::exchange(pool(), {})) {
            object->release();
        }
    }
}

} // namespace engine
