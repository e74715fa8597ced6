#pragma once

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Owner.h"

namespace Tessarune {

/// A list of listeners, each tied to an owner and dropped with it. Listeners may be added or removed, and the event
/// destroyed, during a dispatch; one added then hears the next dispatch. An exception ends only its own listener.
template <class... Arguments>
class Event {
public:
    using Callback = std::function<void(Arguments...)>;

    void Add(const Owner& owner, Callback callback) {
        std::erase_if(_listeners, [](const auto& listener) { return !listener->IsLive(); });
        _listeners.push_back(std::make_shared<Listener>(Listener{owner.life(), std::move(callback)}));
    }

    /// Calls a member function of the owner.
    template <class T, class Result, class Base, class... Parameters>
    void Add(T& owner, Result (Base::*method)(Parameters...)) {
        Add(owner, [&owner, method](Arguments... arguments) { (owner.*method)(arguments...); });
    }

    /// Removes every listener of this owner.
    void Remove(const Owner& owner) {
        for (const auto& listener : _listeners) {
            if (listener->life == owner.life()) listener->life = nullptr;
        }
    }

    void Clear() {
        for (const auto& listener : _listeners) listener->life = nullptr;
        _listeners.clear();
    }

    void operator()(Arguments... arguments) const {
        const auto listeners = _listeners;
        for (const auto& listener : listeners) {
            if (listener->IsLive()) Guarded("an event listener", [&] { listener->callback(arguments...); });
        }
    }

private:
    struct Listener {
        std::shared_ptr<const bool> life;
        Callback callback;

        bool IsLive() const { return life && *life; }
    };

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace Tessarune
