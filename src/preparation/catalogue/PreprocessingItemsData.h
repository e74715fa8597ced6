#pragma once

#include "core/config/GameConfig.h"
#include "core/progress/Items.h"
#include "engine/picture/VectorPicture.h"
#include "engine/scene/Component.h"
#include "engine/storage/Files.h"

namespace Tessarune::Preparation {

class PreprocessingManager;

enum class ItemsDataType { Collections = 0, Categories = 1 };

/// Holds the catalogue file that the authors' tool writes to. The first one made outlives its scene; a later one
/// destroys its own object. To choose another file, set the fields and run Init and LoadLocalItemsData again.
class PreprocessingItemsData : public Component {
public:
    static inline Handle<PreprocessingItemsData> Instance;

    ItemsDataType itemsDataType = ItemsDataType::Categories;
    /// The file is "data" in `pathToItemsFolder`, rather than `pathToItemsFile`.
    bool useAutoNaming = false;
    /// Without its extension.
    Path pathToItemsFile;
    Path pathToItemsFolder;
    /// Where the open picture's preview goes: the folder of its drawing.
    Path previewFolder;
    Handle<PreprocessingManager> manager;
    const GameConfig* config = nullptr;
    /// Null while the file cannot be read, so that nothing is saved over it.
    std::shared_ptr<Items> itemsData;

    const Path& PathToItemsWithExtension() const { return _pathToItemsWithExtension; }
    /// The last path that GetPathToPreview gave.
    const Path& PathToPreview() const { return _pathToPreview; }

    /// Settles the file's name and makes its folder.
    void Init();
    /// A missing file gives an empty catalogue. Throws CatalogueError, naming the file, for one that cannot be read.
    void LoadLocalItemsData();

    Path GetPathToPreview(const VectorPicture& asset);

    void OnCreated() override;
    void OnStart() override;

private:
    Path _pathToItemsWithExtension;
    Path _pathToPreview;
};

}  // namespace Tessarune::Preparation
