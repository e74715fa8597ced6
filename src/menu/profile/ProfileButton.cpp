/*
 * Compares the likes total stored on the device with the sum the server reports for the player's
 * publications. GatherLikes runs once at the start, asks for one publication after another, and
 * slides out a label if the sum has grown. While that label is out, a tap runs the count-up from
 * userLikes to serverLikes; at other times it opens the profile. Both totals and isLabelShow are
 * shared by these routines and the click handler.
 */
#include "menu/profile/ProfileButton.h"

#include <limits>

#include "core/GameManager.h"
#include "core/session/CommonStrings.h"
#include "core/session/GameSessionData.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Layout.h"
#include "menu/profile/ProfileManager.h"
#include "remote/ImageLiker.h"

namespace Tessarune::Menu {
namespace {

constexpr float kTweenSeconds = 0.5f;
constexpr float kLabelPadding = 65;
/// Up to this many new likes are counted in within one second.
constexpr int kFewLikes = 10;

float FittedWidth(Label& label) {
    // The rectangle keeps the width of the previous text until the layout is rebuilt.
    RebuildLayoutNow(label.rect());
    return label.rect().width();
}

}  // namespace

std::string ProfileButton::CutBackNumbers(int number) {
    constexpr int kThousand = 1000;
    constexpr int kMillion = kThousand * kThousand;
    if (number < kThousand) return std::to_string(number);
    const bool isMillions = number >= kMillion;
    // Works in tenths of the unit, rounded to the nearest: 1250 gives 12.5, then 13, and so
    // "1.3k"; 2500000 gives 25 and "2.5M". Multiplying by 10.0 makes it floating point, so large
    // counts do not overflow an int.
    const long tenths = std::lround(number * 10.0 / (isMillions ? kMillion : kThousand));
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, isMillions ? 'M' : 'k');
}

void ProfileButton::OnCreated() {
    button->SetInteractable(!disableButton);
    button->onClick.Add(*this, &ProfileButton::OnButtonClick);
    buttonRect = button->rect();
}

Routine ProfileButton::GatherLikes() {
    // A testing build starts from 0, so whatever the server reports counts as new.
    userLikes = GameManager::Instance->config.isTesting ? 0 : GetStore().GetInt(CommonStrings::LikesCountKey);
    userLikesText->SetText(std::to_string(userLikes));
    UpdateButtonSize();

    // The loop waits for the network between items, so it runs over its own copy, which stays
    // valid if the game's list changes meanwhile.
    const std::vector<PublishedImage> publications = GameManager::Instance->publishedImagesData.files;
    for (const PublishedImage& publication : publications) co_await AddLikesOf(publication.GetPictureId());
    // A failed request adds nothing, so the sum can fall short of the stored total. With 12 stored
    // and 9 gathered, the stored 12 stays and no label appears.
    if (userLikes >= serverLikes) co_return;

    // Stored before the player taps the label, so the profile shows the new total at once and the
    // next visit does not offer the same likes again.
    GetStore().SetInt(CommonStrings::LikesCountKey, serverLikes);
    addedLikesText->SetText(fmt::format("+{}", serverLikes - userLikes));
    ShowLabel(true);
    if (profileManager->IsActiveAndEnabled()) profileManager->UpdateLikesCount();
}

Routine ProfileButton::AddLikesOf(std::string pictureId) {
    const std::optional<std::string> knownId = GameSessionData::UserId();
    if (!knownId) co_return;
    const std::string userId = *knownId;
    // Raised before the request goes out. Raised later, it could overwrite the answer of a quick
    // reply, and the wait below would not end.
    _isWaitingForReply = true;
    Remote::ImageLiker::Initialize()
        .SetPictureId(pictureId)
        .SetFileName(userId)
        .OnSuccess(*this,
                   [this](const std::string& text) {
                       // Limits what one reply can add: a negative count adds 0, and with 5 left
                       // below the largest int a reply of 9 adds 5.
                       const int room = std::numeric_limits<int>::max() - serverLikes;
                       serverLikes += std::clamp(Remote::LikeCounts::Parse(text).likes, 0, room);
                       _isWaitingForReply = false;
                   })
        .OnError(*this,
                 [this, pictureId, userId](const std::string&) {
                     Log::Error("Likes not loaded. URL - {}/{}", pictureId, userId);
                     _isWaitingForReply = false;
                 })
        .GetRateInfo();
    co_await Until([this] { return !_isWaitingForReply; });
}

void ProfileButton::OnButtonClick() {
    if (!isLabelShow) return profileManager->OpenProfile();
    StartRoutine(AddLikesCo());
    ShowLabel(false);
}

Routine ProfileButton::AddLikesCo() {
    BrightIcon(true);
    const int start = userLikes;
    const int added = serverLikes - start;
    // Up to 10 new likes take one second; 11 take lerpTime, 2 by default. The lower bound of 1
    // keeps the division below from meeting zero.
    const double seconds = added <= kFewLikes ? 1 : std::max(lerpTime, 1);
    for (double progress = 0; userLikes != serverLikes; progress += DeltaTime() / seconds) {
        // From 100 with 20 added over 2 seconds, half a second gives progress 0.25 and shows 105.
        // Capping progress at 1 makes the last step land exactly on serverLikes, which ends the
        // loop.
        userLikes = start + static_cast<int>(std::min(progress, 1.0) * added);
        const std::size_t length = userLikesText->text().size();
        userLikesText->SetText(CutBackNumbers(userLikes));
        // Digits differ in width: fitting every number would make the button tremble.
        if (userLikesText->text().size() != length) UpdateButtonSize();
        co_await EndOfFrame();
    }
    // The last digits may differ in width from those last measured, even at the same length.
    UpdateButtonSize();
    BrightIcon(false);
}

void ProfileButton::ShowLabel(bool state) {
    isLabelShow = state;
    KillTweens(*addedLikesLabel);
    // The label is hidden by shrinking to zero width; shown, it is as wide as its text plus the
    // padding.
    const float width = state ? FittedWidth(*addedLikesText) + kLabelPadding : 0;
    TweenSizeDelta(*addedLikesLabel, {width, kLabelHeight}, kTweenSeconds);
}

void ProfileButton::UpdateButtonSize() {
    buttonRect->SetWidth(FittedWidth(*userLikesText));
}

void ProfileButton::BrightIcon(bool state) {
    KillTweens(*iconBright);
    TweenAlpha(*iconBright, state ? 1 : 0, kTweenSeconds);
}

}  // namespace Tessarune::Menu
