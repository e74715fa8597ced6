/*
 * Settles which catalogue file is in use, loads it, and keeps one instance across scenes. Init
 * works out the path and drops the old data; LoadLocalItemsData then reads that path, so Init has
 * to run first whenever the choice changes. Both kinds of catalogue end up behind the same Items
 * pointer, which stays null after a failed read.
 */
#include "preparation/catalogue/PreprocessingItemsData.h"

#include "core/catalogue/Categories.h"
#include "core/catalogue/XMLOp.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "preparation/catalogue/Collections.h"

namespace Tessarune::Preparation {
namespace {

using Struct::Yastrel::Collections;

std::shared_ptr<Items> ReadCategories(const Path& file) {
    auto categories = std::make_shared<Categories>();
    if (Files::Exists(file)) categories->structure = XMLOp::Deserialize<Data::Data>(file);
    categories->allItems = categories->structure.items;
    return categories;
}

std::shared_ptr<Items> ReadCollections(const Path& file) {
    // A file with no collections yet still has its version, which the next save must write back.
    return std::make_shared<Collections>(Files::Exists(file) ? Collections::FromJson(Files::Read(file))
                                                             : Collections());
}

}  // namespace

void PreprocessingItemsData::OnCreated() {
    if (Instance) return object().Destroy();
    Instance = this;
    object().SetParent(GetStage().persistent());
}

void PreprocessingItemsData::OnStart() {
    // A later instance that is being destroyed must not make folders or load anything.
    if (Instance != this) return;
    Init();
    try {
        LoadLocalItemsData();
    } catch (const CatalogueError& error) {
        // The tool starts even so, with itemsData still null.
        Log::Error("{}", error.what());
    }
}

void PreprocessingItemsData::Init() {
    // What was loaded belongs to the file that was chosen before.
    itemsData = nullptr;
    _pathToItemsWithExtension = useAutoNaming ? pathToItemsFolder / "data" : pathToItemsFile;
    // Without this, no chosen file would turn into one named just ".xml" or ".json".
    if (_pathToItemsWithExtension.empty()) return;

    // Appends rather than replaces: "animals.v2" becomes "animals.v2.xml", where replacing the
    // extension would lose ".v2".
    _pathToItemsWithExtension += itemsDataType == ItemsDataType::Categories ? ".xml" : ".json";
    const Path folder = _pathToItemsWithExtension.parent_path();
    // A bare file name has no parent folder to make.
    if (!folder.empty()) std::filesystem::create_directories(folder);
}

void PreprocessingItemsData::LoadLocalItemsData() {
    // Cleared before reading, so that a failure does not leave the former data in place.
    itemsData = nullptr;
    const Path& file = _pathToItemsWithExtension;
    try {
        itemsData = itemsDataType == ItemsDataType::Categories ? ReadCategories(file) : ReadCollections(file);
    } catch (const std::exception& error) {
        throw CatalogueError(fmt::format("Cannot read the catalogue {}: {}", file.string(), error.what()));
    }
}

Path PreprocessingItemsData::GetPathToPreview(const VectorPicture& asset) {
    // For an asset named "cat" this is "cat_preview.png" in the preview folder.
    _pathToPreview = previewFolder / (asset.name + "_preview.png");
    Log::Info("Preview Saving path = {}", _pathToPreview.string());
    return _pathToPreview;
}

}  // namespace Tessarune::Preparation
