/*
 * Runs the program's start and keeps the catalogue and the community records. The start sequence
 * shows the first scene and begins the host check, then settles notifications before consent,
 * while a second routine holds the network work to a deadline. The end of the host check starts
 * the catalogue update and the scene change and loads the community records. Steps that finish at
 * their own pace meet through flags in GameSessionData, which the waiting routines poll.
 */
#include "core/GameManager.h"

#include <nlohmann/json.hpp>

#include "core/catalogue/CatalogueFiles.h"
#include "core/catalogue/NextPictures.h"
#include "core/community/CommunityAddress.h"
#include "core/dialogs/StorageNoticeDialog.h"
#include "core/session/CommonStrings.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "core/ui/CommonUiManager.h"
#include "core/utils/CommonUtils.h"
#include "core/utils/ReviewRequester.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/PlayerFile.h"
#include "engine/storage/Settings.h"
#include "remote/HostController.h"
#include "remote/PlayerItems.h"
#include "remote/RemoteCatalogManager.h"
#include "remote/XmlLoader.h"
#include "services/consent/ConsentManager.h"
#include "services/notifications/NotificationsManager.h"

namespace Tessarune {
namespace {

/// Lets the splash be seen before the first question.
constexpr double kPermissionDelay = 1;
constexpr int kProgressForReview = 70;
/// From launch to a usable menu takes at most 30 s, whatever the hosts do and whatever limits the downloads are given:
/// what the hosts have not done by then is given up as a failure of theirs would be. The rest of the 30 s is for
/// starting the program, the splash's fade and the menu's first frames.
constexpr double kStartDeadline = 20;

// The key must be present in the settings even when no picture is asked for, since at() fails on a
// missing key.
std::string RequestedPicture() {
    return GetSettings().at("open");
}

}  // namespace

void GameManager::OnCreated() {
    SetGameSettings();
    if (Instance) {
        object().Destroy();
    } else {
        Instance = this;
        object().SetParent(GetStage().persistent());
    }
    InitConfigs();
    if (runsGame) Common::PlayerItems::LoadData();
}

void GameManager::OnStart() {
    // A duplicate that gets this far before it is destroyed must not run a second start sequence.
    if (Instance != this) return;
    if (runsGame) {
        StartRoutine(RunStartSequence());
    } else {
        uiManager->ShowFirstScene();
    }
}

Routine GameManager::RunStartSequence() {
    // Started first, so that its 20 s also cover the host check begun below.
    StartRoutine(KeepTheStartDeadline());
    // TryShowInAppReview tells launches apart by this number.
    config.IncrementSessionId();
    uiManager->ShowFirstScene();
    PlayMusic();
    // The reported flag is ignored: the same steps follow whatever the check found.
    hostController->CheckAccessToServers([this](bool) { OnHostsChecked(); });

    co_await Seconds(kPermissionDelay);
    RequestNotif();
    // A device that answers at once should not cost the start a frame.
    if (!GameSessionData::wasRequestNotifCompleted)
        co_await Until([] { return GameSessionData::wasRequestNotifCompleted; });
    // This waits for the notification request however long the player takes to answer. The start
    // deadline does not cut that wait short.
    consentManager->UpdateConsentStatus();
}

Routine GameManager::KeepTheStartDeadline() {
    co_await Seconds(kStartDeadline);
    // In this order, since the end of the host check starts the other two.
    hostController->GiveUp();
    remoteCatalogManager->GiveUp();
    xmlLoader->GiveUp();
}

void GameManager::OnHostsChecked() {
    remoteCatalogManager->UpdateRemoteCatalogs();
    LoadXmlDataOrFirstScene();
    LoadRatedImagesData();
    LoadPublishedImagesData();
    TellOfFilesLeftAlone();
}

// Called after the host check and again after each catalogue load, because the files are read at
// different times. The check of itemsData lets it run before there is a catalogue.
void GameManager::TellOfFilesLeftAlone() {
    using Dialogs::StorageNotice;
    if (!uiManager) return;
    if (GetStore().isFileLeftAlone()) uiManager->TellFileLeftAlone(StorageNotice::SettingsNotSaved);
    if (itemsData && itemsData->isFileLeftAlone()) uiManager->TellFileLeftAlone(StorageNotice::ProgressNotSaved);
    if (PlayerFile(Pathes::PathToRatedImagesData()).isLeftAlone() ||
        PlayerFile(Pathes::PathToPublishedImagesData()).isLeftAlone()) {
        uiManager->TellFileLeftAlone(StorageNotice::CommunityNotSaved);
    }
}

// Both ways through end by setting wasRequestNotifCompleted, at once or when the answer comes.
// RunStartSequence waits for that flag without a time limit, so a new early return has to set it
// too.
void GameManager::RequestNotif() {
    // Without a manager the setting goes off. With a manager that merely has no notifier it stays
    // as it was.
    if (!notificationsManager) config.SetNotificationsState(false);
    if (!notificationsManager || !notificationsManager->HasNotifier()) {
        GameSessionData::wasRequestNotifCompleted = true;
        return;
    }
    notificationsManager->RequestAuthorization(Bind([this](bool allowed) {
        // A granted permission must not switch back on what the player has switched off.
        if (!allowed) config.SetNotificationsState(false);
        GameSessionData::wasRequestNotifCompleted = true;
    }));
}

void GameManager::LoadMenuScene() {
    GetStage().LoadScene(config.scenesConfig.menuScene);
}

void GameManager::LoadXmlDataOrFirstScene() {
    // In the editor neither the menu nor a requested picture is opened: the start scene is
    // unloaded and the other loaded scenes stay.
    if (GetApplication().isEditor) {
        if (!GetStage().IsSceneLoaded(config.scenesConfig.preparationScene)) xmlLoader->LoadXmlData();
        GetStage().UnloadScene(config.scenesConfig.startScene);
        return;
    }
    if (RequestedPicture().empty()) {
        LoadMenuScene();
    } else {
        StartRoutine(OpenRequestedPicture());
    }
    xmlLoader->LoadXmlData();
}

Routine GameManager::OpenRequestedPicture() {
    // Both flags are needed: a lookup in the first catalogue alone could miss a picture that only
    // the update brings.
    co_await Until([] { return GameSessionData::wasDataDeserialised && GameSessionData::wasRemoteCatalogUpdated; });
    if (CommonUtils::PictureToOpenAtStart()) {
        GetStage().LoadScene(config.scenesConfig.coloringScene);
    } else {
        Log::Error("Cannot open \"{}\": the catalogue has no such picture.", RequestedPicture());
        LoadMenuScene();
    }
}

void GameManager::LoadLocalItemsData() {
    auto catalogue = LoadCatalogue({Pathes::PathToLocalTags(), Pathes::PathToLocalData()},
                                   CatalogueFiles::BuiltIn(builtInCatalogueFolder, config.UseTestStruct()));
    // If loading fails while a catalogue is in place, this block is skipped and the old object
    // stays with its progress. Only a failure with nothing in place leads to an empty catalogue.
    if (catalogue || !itemsData) {
        // The swap leaves the old object alive in `earlier` until its progress has been carried
        // over. Code that holds its own copy of the pointer goes on seeing the old catalogue and
        // has to fetch itemsData again.
        const std::shared_ptr<Categories> earlier =
            std::exchange(itemsData, catalogue ? std::move(catalogue) : std::make_shared<Categories>());
        if (earlier) {
            // What this run did may be only in memory, if the file is left alone or was damaged since.
            itemsData->ReloadSavedData(*earlier);
        } else {
            LoadSavedData();
        }
    }
    TellOfFilesLeftAlone();
    // The event is raised before the flag is set, so routines that poll the flag go on only after
    // the listeners have been told of the new catalogue.
    onDataDeserialized();
    GameSessionData::wasDataDeserialised = true;
}

void GameManager::LoadSavedData() {
    itemsData->LoadSavedData();
}

std::vector<ItemToSave> GameManager::GetNextItems(int currentCollectionId, std::string_view currentItemName) {
    return NextPictures::Pick(FindRandomNotMatchingItems(currentCollectionId, currentItemName), config.isTablet);
}

XmlItems GameManager::FindRandomNotMatchingItems(int collectionId, std::string_view itemName) const {
    // Without a catalogue the list is empty, and GetNextItems passes that empty list on to Pick.
    return itemsData ? NextPictures::Candidates(*itemsData, collectionId, itemName) : XmlItems();
}

void GameManager::LoadRatedImagesData() {
    ratedImagesData.Load(Pathes::PathToRatedImagesData());
}

void GameManager::SaveRatedImagesData() const {
    ratedImagesData.Save(Pathes::PathToRatedImagesData());
}

void GameManager::AddRatedImageToData(std::string pictureId, std::string fileName, bool isOrsolin, bool isKaviro) {
    RatedImage image{std::move(pictureId), std::move(fileName), isOrsolin, isKaviro};
    // The check and the save both work on the list in memory. LoadRatedImagesData has to come
    // first, or the save would write a list that lacks the earlier entries.
    if (ratedImagesData.Contains(image)) return;
    ratedImagesData.images.push_back(std::move(image));
    SaveRatedImagesData();
}

bool GameManager::WasCommunityImageRatedBefore(std::string pictureId, std::string fileName, bool isOrsolin,
                                               bool isKaviro) const {
    return ratedImagesData.Contains({std::move(pictureId), std::move(fileName), isOrsolin, isKaviro});
}

void GameManager::LoadPublishedImagesData() {
    publishedImagesData.Load(Pathes::PathToPublishedImagesData());
}

void GameManager::SavePublishedImagesData() const {
    publishedImagesData.Save(Pathes::PathToPublishedImagesData());
}

void GameManager::AddPublishedImageToData(std::string url) {
    PublishedImage image{std::move(url)};
    // Duplicates are judged by the picture id taken from the address, so a second address that
    // yields the same id is not stored.
    if (WasImagePublishedBefore(image.GetPictureId())) return;
    publishedImagesData.files.push_back(std::move(image));
    SavePublishedImagesData();
}

bool GameManager::WasImagePublishedBefore(std::string_view pictureId) const {
    return publishedImagesData.Contains(pictureId);
}

bool GameManager::WasImagePublishedBefore(int categoryId, std::string_view pictureName) const {
    // The id made here must have the same form as the one PublishedImage takes from an address, or
    // a published picture would count as unpublished.
    return WasImagePublishedBefore(CommunityAddress::MakePictureId(categoryId, pictureName));
}

void GameManager::TryShowInAppReview() {
    constexpr std::string_view kTag = ReviewRequester::TAG;
    const int lastSession = GetStore().GetInt(CommonStrings::InAppReviewSessionKey, -1);
    if (lastSession == config.sessionId) {
        Log::Info("{}Can't show - Already shown in the current session ({}).", kTag, lastSession);
    } else if (!itemsData || !itemsData->HasColoredItemWithProgress(kProgressForReview)) {
        Log::Info("{}Can't show - No picture with a progress of {} or above.", kTag, kProgressForReview);
    } else {
        Log::Info("{}Show Request.", kTag);
        // Stored before the request goes out, so one launch makes one attempt whatever becomes of
        // it. After a request in session 12 the key holds 12, and the next can come in session 13.
        GetStore().SetInt(CommonStrings::InAppReviewSessionKey, config.sessionId);
        reviewRequester->Request();
    }
}

}  // namespace Tessarune
