/*
 * Manages the row of version cells, the notices that stand in for them, and the pull that asks for
 * a new list. Showing any notice first hides the others, so loading and result are not seen
 * together. FollowPull keeps its state in needRefreshCommunity between calls and reports a refresh
 * only when the pull has gone back.
 */
#include "remote/VersionsStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Localization.h"

namespace Tessarune::Remote {

std::vector<Handle<UploadedItem>> VersionsStrip::items() const {
    std::vector<Handle<UploadedItem>> cells;
    for (const SceneObject* child : itemsContainer->Children()) cells.emplace_back(child->Get<UploadedItem>());
    return cells;
}

void VersionsStrip::RemoveItems() {
    itemsContainer->DestroyChildrenNow();
    HideNotices();
    // Disarmed before the content moves back to 0, which could otherwise pass for the release of a
    // pull.
    needRefreshCommunity = false;
    refreshIcon->SetAlpha(0);
    contentScroll->StopMovement();
    contentScroll->content->SetAnchoredX(0);
}

void VersionsStrip::ShowLoading() {
    HideNotices();
    loadingNotice->SetActive(true);
}

void VersionsStrip::ShowEmpty(std::string_view title, std::string_view text) {
    ShowNotice(false, title, text);
}

void VersionsStrip::ShowFailed(std::string_view title, std::string_view text) {
    ShowNotice(true, title, text);
}

void VersionsStrip::HideNotices() {
    loadingNotice->SetActive(false);
    noPicturesIcon->SetActive(false);
}

void VersionsStrip::ShowNotice(bool isFailure, std::string_view title, std::string_view text) {
    HideNotices();
    emptyIcon->SetActive(!isFailure);
    failedIcon->SetActive(isFailure);
    retryButton->object().parent()->SetActive(isFailure);
    noPicturesText1->SetText(Translate(title));
    noPicturesText2->SetText(Translate(text));
    noPicturesIcon->SetActive(true);
}

bool VersionsStrip::FollowPull() {
    // Rounding lets a tiny remainder such as 0.3 count as 0, so the release below is recognised.
    const float pull = std::nearbyint(PullTravel());
    if (needRefreshCommunity) {
        // Once armed, a pull stays armed until it is back at 0, and true is returned at that
        // single step.
        needRefreshCommunity = pull != 0;
        return !needRefreshCommunity;
    }
    refreshIcon->SetAlpha(std::clamp(pull / valueToRefreshCommunityItems, 0.0f, 1.0f));
    // With a threshold of 100, a pull of 50 shows the icon at half alpha, 100 shows it fully
    // without arming, and 101 arms the refresh.
    needRefreshCommunity = pull > valueToRefreshCommunityItems;
    return false;
}

}  // namespace Tessarune::Remote
