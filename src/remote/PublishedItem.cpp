/*
 * Fills a cell with one publication through two independent requests, one for the picture and one
 * for its votes. Init stores the id and the address first, because the requests read them. A vote
 * reply updates the counts and the label together, while a failed one is only logged and leaves
 * both as they were.
 */
#include "remote/PublishedItem.h"

#include "core/session/GameSessionData.h"
#include "engine/base/Log.h"
#include "remote/ImageLiker.h"

namespace Tessarune::Remote {
namespace {

constexpr double kTimeoutSeconds = 5;
constexpr float kFadeSeconds = 1;

}  // namespace

void PublishedItem::Init(const PublishedImage& imgData, ClickHandler onItemClick) {
    _onItemClick = std::move(onItemClick);
    pictureId = imgData.GetPictureId();
    urlToFile = imgData.url;
    DownloadImage();
    DownloadLikesInfo();
}

void PublishedItem::DownloadImage() {
    LoadFromServer(kTimeoutSeconds, kFadeSeconds);
}

void PublishedItem::DownloadLikesInfo() {
    // The player's id serves as the file name in the vote request, so without an id there is
    // nothing to ask for.
    const std::optional<std::string> userId = GameSessionData::UserId();
    if (!userId) return;
    ImageLiker::Initialize()
        .SetPictureId(pictureId)
        .SetFileName(*userId)
        .OnSuccess(*this, [this](const std::string& text) { OnLikesLoaded(text); })
        .OnError(*this, [this](const std::string& message) { OnLikesLoadError(message); })
        .GetRateInfo();
}

void PublishedItem::OnLikesLoaded(const std::string& text) {
    const LikeCounts counts = LikeCounts::Parse(text);
    likes = counts.likes;
    dislikes = counts.dislikes;
    likesText->SetText(std::to_string(likes));
}

void PublishedItem::OnLikesLoadError(const std::string& message) {
    Log::Warning("OnLikesLoadError - {}", message);
}

void PublishedItem::OnPreviewClick() {
    if (_onItemClick) _onItemClick(*this);
}

}  // namespace Tessarune::Remote
