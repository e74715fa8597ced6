/*
 * Holds the post count in memory and mirrors it in the key-value store; LoadData has to run before
 * a change, because AddPosts saves whatever memory holds.
 */
#include "remote/PlayerItems.h"

#include "core/GameManager.h"
#include "core/session/CommonStrings.h"
#include "engine/storage/KeyValueStore.h"

namespace Tessarune::Common {

void PlayerItems::LoadData() {
    const int startingPosts = GameManager::Instance->config.startPosts;
    _posts = GetStore().GetInt(CommonStrings::POSTS_KEY, startingPosts);
}

void PlayerItems::SaveData() {
    GetStore().SetInt(CommonStrings::POSTS_KEY, _posts);
}

int PlayerItems::Posts() {
    _posts = std::max(_posts, 0);
    return _posts;
}

void PlayerItems::AddPosts(int count) {
    _posts += count;
    OnPostsChanged(_posts);
    SaveData();
}

bool PlayerItems::TryReducePosts(int count) {
    if (!CanReducePosts(count)) return false;
    // Going through AddPosts means that a spend also raises the event and is saved.
    AddPosts(-count);
    return true;
}

void PlayerItems::Reset() {
    _posts = 0;
    OnPostsChanged.Clear();
}

}  // namespace Tessarune::Common
