#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <typename Signature, std::size_t Capacity>
class InPlaceFunction;

// A copyable callable that lives inside its owner, for the functions that run every frame. std::function
// keeps most lambdas on the heap, which costs a trip to memory at each call once the caches have gone cold.
// A callable larger than the capacity does not compile. Moving one is taken not to throw: the maths library's
// vectors, which most callables hold, do not say so, but never do.
template <typename Result, typename... Args, std::size_t Capacity>
class InPlaceFunction<Result(Args...), Capacity> {
public:
    InPlaceFunction() = default;

    template <typename Function>
    requires(!std::same_as<Function, InPlaceFunction> && std::is_invocable_r_v<Result, Function&, Args...>)
        InPlaceFunction(Function function) {
        static_assert(sizeof(Function) <= Capacity, "the callable does not fit");
        static_assert(alignof(Function) <= alignof(void*), "the callable needs a stricter alignment");
        ::new (static_cast<void*>(storage)) Function(std::move(function));
        kind = &kindOf<Function>;
    }

    InPlaceFunction(const InPlaceFunction& other) {
        if (other.kind) {
            other.kind->copy(storage, other.storage);
            kind = other.kind;
        }
    }

    InPlaceFunction(InPlaceFunction&& other) noexcept {
        if (other.kind) {
            other.kind->move(storage, other.storage);
            kind = std::exchange(other.kind, nullptr);
        }
    }

    // A copy first, so that a copy that throws leaves this one as it was.
    InPlaceFunction& operator=(const InPlaceFunction& other) {
        if (this != &other) {
            *this = InPlaceFunction{other};
        }
        return *this;
    }

    InPlaceFunction& operator=(InPlaceFunction&& other) noexcept {
        if (this != &other) {
            reset();
            if (other.kind) {
                other.kind->move(storage, other.storage);
                kind = std::exchange(other.kind, nullptr);
            }
        }
        return *this;
    }

    ~InPlaceFunction() { reset(); }

    InPlaceFunction& operator=(std::nullptr_t) {
        reset();
        return *this;
    }

    Result operator()(Args... args) const {
        assert(kind && "an empty function was called");
        return kind->call(storage, std::forward<Args>(args)...);
    }
    explicit operator bool() const { return kind != nullptr; }

private:
    // What the stored callable's type knows how to do.
    struct Kind {
        Result (*call)(std::byte* self, Args&&... args);
        void (*copy)(std::byte* to, const std::byte* from);
        // Leaves `from` destroyed.
        void (*move)(std::byte* to, std::byte* from) noexcept;
        void (*destroy)(std::byte* self);
    };

    template <typename Stored>
    static constexpr Kind kindOf{
        .call = [](std::byte* self, Args&&... args) -> Result {
            return (*std::launder(reinterpret_cast<Stored*>(self)))(std::forward<Args>(args)...);
        },
        .copy =
            [](std::byte* to, const std::byte* from) {
                ::new (to) Stored(*std::launder(reinterpret_cast<const Stored*>(from)));
            },
        .move =
            [](std::byte* to, std::byte* from) noexcept {
                auto* source = std::launder(reinterpret_cast<Stored*>(from));
                ::new (to) Stored(std::move(*source));
                std::destroy_at(source);
            },
        .destroy = [](std::byte* self) { std::destroy_at(std::launder(reinterpret_cast<Stored*>(self))); },
    };

    void reset() {
        if (const Kind* stored = std::exchange(kind, nullptr)) {
            stored->destroy(storage);
        }
    }

    const Kind* kind = nullptr;
    // Like std::function, a call may change the callable's own state.
    alignas(void*) mutable std::byte storage[Capacity];
};

} // namespace engine
