#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Tessarune {

using Action = std::function<void()>;

/// Anything that handles, subscriptions, tweens and callbacks can be tied to. When it goes, they go with it.
/// Scene objects, components and materials are owners; a plain class can derive from it or hold one.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { EndLife(); }

    bool IsAlive() const { return *_life; }

    /// Wraps a callback so that it does nothing once this owner is gone.
    template <class Callback>
    auto Bind(Callback callback) const {
        return [life = life(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (*life) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// A flag that outlives the owner and is true for as long as it lives.
    std::shared_ptr<const bool> life() const { return _life; }

protected:
    void EndLife() { *_life = false; }

private:
    std::shared_ptr<bool> _life = std::make_shared<bool>(true);
};

/// A reference to an owner that reads as empty once the owner is gone. Using an empty handle throws, which ends
/// only the running hook or callback. A member of this type needs no more than a forward declaration of T.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* target) : _target(target), _life(target ? target->life() : nullptr) {}
    template <class U>
        requires std::derived_from<U, Owner> && std::derived_from<U, T>
    Handle(U& target) : Handle(&target) {}
    template <class U>
        requires(!std::same_as<U, T>) && std::derived_from<U, T>
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return _life && *_life ? _target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) throw std::logic_error("Use of an empty handle");
        return *_target;
    }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _life;
};

}  // namespace Tessarune
