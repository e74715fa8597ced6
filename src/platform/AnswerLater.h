#pragma once

#include "engine/base/Workers.h"

namespace Tessarune::Platform {

/// Calls back in a later frame, as a service that had to ask the system would, unless the owner has gone by then.
template <class Callback, class... Values>
void AnswerLater(const Owner& owner, Callback callback, Values... values) {
    if (!callback) return;
    GetWorkers().Submit([] {}, owner.Bind([callback = std::move(callback), values...] { callback(values...); }));
}

}  // namespace Tessarune::Platform
