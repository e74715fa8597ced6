#include "remote/DailyFreePosts.h"

#include "core/GameManager.h"
#include "core/session/CommonStrings.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/base/Strings.h"
#include "engine/storage/KeyValueStore.h"
#include "remote/PlayerItems.h"

namespace Tessarune::Common {
namespace {

constexpr std::string_view TAG = "[Daily Free Posts] ";
constexpr std::chrono::minutes kPeriod = std::chrono::days(1);
constexpr std::chrono::minutes kTestingPeriod{2};

}  // namespace

UtcTime DailyFreePosts::nowUtc() const {
    const UtcTime now = GetClock().Now();
    return isTesting ? now : UtcTime(std::chrono::floor<std::chrono::days>(now));
}

int DailyFreePosts::maxFreePosts() {
    return GameManager::Instance->config.startPosts;
}

void DailyFreePosts::TryAddPosts() {
    Log::Info("{}Try Add Posts.", TAG);
    if (!GetStore().HasKey(CommonStrings::DAILY_POSTS_KEY)) {
        SaveTimestamp();
        Log::Info("{}Is First Launch.", TAG);
        return;
    }
    const auto stamp = ParseInt<std::int64_t>(GetStore().GetString(CommonStrings::DAILY_POSTS_KEY));
    if (!stamp) {
        SaveTimestamp();
        return;
    }

    const auto elapsed = nowUtc() - DateTimeUtils::ConvertTimestampToDateTime(*stamp);
    if (elapsed < (isTesting ? kTestingPeriod : kPeriod)) {
        Log::Info("{}Waiting {}...", TAG, isTesting ? "mins" : "days");
    } else if (PlayerItems::Posts() < maxFreePosts()) {
        GetFreePosts();
    } else {
        Log::Info("{}User posts ({}) >= max({})", TAG, PlayerItems::Posts(), maxFreePosts());
    }
}

void DailyFreePosts::GetFreePosts() {
    const int added = maxFreePosts() - PlayerItems::Posts();
    PlayerItems::AddPosts(added);
    SaveTimestamp();
    Log::Info("{}Get Free Posts - {}", TAG, added);
}

void DailyFreePosts::SaveTimestamp() {
    GetStore().SetString(CommonStrings::DAILY_POSTS_KEY,
                         std::to_string(DateTimeUtils::ConvertDateTimeToTimestamp(nowUtc())));
}

}  // namespace Tessarune::Common
