#pragma once

#include "core/GameManagerWithData.h"
#include "core/catalogue/Categories.h"
#include "engine/base/Application.h"

namespace Tessarune {

class ReviewRequester;

namespace Core {
class NativeBackController;
}

namespace Remote {
class CommunityImagesLoader;
class HostController;
class RemoteCatalogManager;
class RemoteDataUpdater;
class XmlLoader;
}  // namespace Remote

/// The root object: it holds every service and runs the start sequence. The first one made becomes `Instance` and
/// outlives all scenes; any later one destroys itself.
class GameManager : public GameManagerWithData<Categories> {
public:
    static inline Handle<GameManager> Instance;

    Handle<ReviewRequester> reviewRequester;
    Handle<Remote::XmlLoader> xmlLoader;
    Handle<Remote::RemoteDataUpdater> remoteDataUpdater;
    Handle<Remote::CommunityImagesLoader> communityImagesLoader;
    Handle<Remote::RemoteCatalogManager> remoteCatalogManager;
    Handle<Remote::HostController> hostController;
    Handle<Core::NativeBackController> nativeBackController;

    std::filesystem::path builtInCatalogueFolder = InstallFolder() / "content" / "bundled";
    /// False in the authors' tool, which needs the configuration, the sounds and the shared dialogs but none of the
    /// player's services: nothing is then checked, asked for or counted, and no remote service is set.
    bool runsGame = true;

    /// Raised after every catalogue load.
    Event<> onDataDeserialized;

    /// In place of the loaded scenes.
    void LoadMenuScene() override;
    void LoadXmlDataOrFirstScene();

    /// Builds a new catalogue from the files on the device, with the progress record. It always ends with a usable
    /// `itemsData`: the one from before, or an empty one, if no file can be loaded.
    void LoadLocalItemsData() override;
    void LoadSavedData() override;

    std::vector<ItemToSave> GetNextItems(int currentCollectionId, std::string_view currentItemName) override;
    XmlItems FindRandomNotMatchingItems(int collectionId, std::string_view itemName) const;

    /// Asks the store for its rating card: once a launch, and only when some picture is well under way.
    void TryShowInAppReview();

    // The community records. An addition is saved at once, unless it is there already.

    void LoadRatedImagesData();
    void SaveRatedImagesData() const;
    void AddRatedImageToData(std::string pictureId, std::string fileName, bool isOrsolin, bool isKaviro);
    bool WasCommunityImageRatedBefore(std::string pictureId, std::string fileName, bool isOrsolin, bool isKaviro) const;

    void LoadPublishedImagesData();
    void SavePublishedImagesData() const;
    void AddPublishedImageToData(std::string url);
    bool WasImagePublishedBefore(std::string_view pictureId) const;
    bool WasImagePublishedBefore(int categoryId, std::string_view pictureName) const;

    void OnCreated() override;
    void OnStart() override;

private:
    Routine RunStartSequence();
    Routine KeepTheStartDeadline();
    void OnHostsChecked();
    /// Tells the player once when a file of theirs could not be read and so is not saved over.
    void TellOfFilesLeftAlone();
    void RequestNotif();
    Routine OpenRequestedPicture();
};

}  // namespace Tessarune
