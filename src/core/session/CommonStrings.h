/*
 * Holds the texts under which small values are stored between runs, and one scene name, so that
 * the code that writes a value and the code that reads it share one spelling. Renaming a constant
 * is harmless, but changing the text on its right leaves a value stored earlier under a name that
 * is no longer asked for. Two entries with the same text would overwrite each other.
 */
#pragma once

#include <string_view>

/// The names of the entries in the key-value store. Players' installations depend on every letter.
namespace Tessarune::CommonStrings {

inline constexpr std::string_view POSTS_KEY = "POSTS_KEY";
inline constexpr std::string_view DAILY_POSTS_KEY = "DAILY_POSTS_KEY";
inline constexpr std::string_view SoundKey = "SoundKey";
inline constexpr std::string_view VibroKey = "VibroKey";
inline constexpr std::string_view MusicKey = "MusicKey";
inline constexpr std::string_view NotificationsKey = "NotificationsKey";
inline constexpr std::string_view BannerSizeKey = "BannerSizeKey";
inline constexpr std::string_view LikesCountKey = "LikesCountKey";
inline constexpr std::string_view SessionIdKey = "SessionIdKey";
inline constexpr std::string_view RewardedWatchedKey = "RewardedWatchedKey";
inline constexpr std::string_view PrevNotifIndexDailyBonus = "PrevNotifIndexDailyBonus";
inline constexpr std::string_view PrevNotifIndexEverything = "PrevNotifIndexEverything";
inline constexpr std::string_view PlayerName = "PlayerName";
inline constexpr std::string_view PathToFileAvatar = "PathToFileAvatar";
// GameSessionData::UserId makes a new id when it finds no entry of this name, so another text here
// would give an existing installation a new identity.
inline constexpr std::string_view UserID = "UserID";
inline constexpr std::string_view FirstPictureOpenedKey = "FirstPictureOpenedKey";
inline constexpr std::string_view InAppReviewSessionKey = "InAppReviewSessionKey";
inline constexpr std::string_view SavePaletteDataKey = "SavePaletteDataKey";
inline constexpr std::string_view STARTED_ITEMS_ON_FEEDBACK_KEY = "STARTED_ITEMS_ON_FEEDBACK_KEY";
inline constexpr std::string_view NEVER_SHOW_FEEDBACK_DIALOG_KEY = "NEVER_SHOW_FEEDBACK_DIALOG_KEY";

/// Not a key: the name of the colouring scene.
inline constexpr std::string_view ColoringScene = "ColoringScene";

}  // namespace Tessarune::CommonStrings
