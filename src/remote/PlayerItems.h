#pragma once

#include "engine/base/Event.h"
#include "engine/base/ResetWithEngine.h"

namespace Tessarune::Common {

/// The publication quota: how many posts the player has left. Every change is stored at once.
class PlayerItems {
public:
    PlayerItems() = delete;

    /// Raised with the new count after every change.
    static inline Event<int> OnPostsChanged;

    /// A player who has no stored count gets the configured number. Needs the root object.
    static void LoadData();
    static void SaveData();

    /// Never negative.
    static int Posts();
    static void AddPosts(int count);
    static bool CanReducePosts(int count) { return _posts >= count; }
    /// False, and nothing changes, when there are not that many.
    static bool TryReducePosts(int count);

private:
    static void Reset();

    static inline int _posts = 0;
    static inline const ResetWithEngine _reset{&Reset};
};

}  // namespace Tessarune::Common
