#pragma once

#include "engine/base/Clock.h"
#include "engine/scene/Component.h"

namespace Tessarune::Common {

/// Tops the publication quota up to the configured number, at most once for each UTC day. It looks when it starts, so
/// a screen that shows the quota carries one of its own and a game left running overnight is topped up too.
class DailyFreePosts : public Component {
public:
    /// Two minutes stand for a day.
    bool isTesting = false;

    /// The day's midnight; when testing, the moment itself.
    UtcTime nowUtc() const;
    static int maxFreePosts();

    void TryAddPosts();
    void GetFreePosts();
    void SaveTimestamp();

    void OnStart() override { TryAddPosts(); }
};

}  // namespace Tessarune::Common
