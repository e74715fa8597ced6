#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "remote/UploadedItem.h"

namespace Tessarune::Remote {

/// The row of published versions in a community dialog: its cells, what it says while there are none to show, and the
/// pull that asks for others.
class VersionsStrip : public Component {
public:
    ObjectTemplate<UploadedItem> uploadedItemPref;
    /// Its children are the cells.
    Handle<SceneObject> itemsContainer;
    Handle<ScrollView> contentScroll;
    Handle<CanvasGroup> refreshIcon;
    Handle<SceneObject> loadingNotice;
    /// The area of the two lines below.
    Handle<SceneObject> noPicturesIcon;
    Handle<Label> noPicturesText1;
    Handle<Label> noPicturesText2;
    Handle<SceneObject> emptyIcon;
    Handle<SceneObject> failedIcon;
    /// Shown with a failure, together with its parent, which places it: a pull is a gesture that nobody shows a
    /// player, least of all one with a mouse.
    Handle<Button> retryButton;

    std::vector<Handle<UploadedItem>> items() const;
    /// Also forgets a pull, takes the notices away and scrolls back to the start.
    void RemoveItems();

    void ShowLoading();
    /// Each takes the terms of its two lines.
    void ShowEmpty(std::string_view title, std::string_view text);
    void ShowFailed(std::string_view title, std::string_view text);
    void HideNotices();

    /// How far the finger travels to the right past the strip's start to ask for others: about a fifth of a phone's
    /// height, as other apps ask, in canvas units, so that it takes the same share of the screen on every screen.
    float valueToRefreshCommunityItems = 600;

    /// How far the strip is pulled to the right of its resting place, in canvas units.
    float Pull() const { return contentScroll->content->anchoredPosition().x; }
    /// How far the finger has travelled to pull the strip so far, in canvas units.
    float PullTravel() const { return contentScroll->TravelForPull(0, Pull()); }
    /// Fades the refresh icon in as the finger's travel nears `valueToRefreshCommunityItems`. True once, when a longer
    /// pull has sprung back.
    bool FollowPull();

private:
    void ShowNotice(bool isFailure, std::string_view title, std::string_view text);

    bool needRefreshCommunity = false;
};

}  // namespace Tessarune::Remote
