/*
 * Builds the cells of a page from the catalogue, the player's progress or the list of published
 * files. AddCell fills in what all three kinds share, and SetItem adds what depends on a catalogue
 * item, which gallery cells go without. Each call makes new models and only reads its arguments,
 * so a changed progress shows up when the cells are built again.
 */
#include "menu/gallery/PageCells.h"

#include "core/session/Pathes.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tessarune::Menu::PageCells {
namespace {

// The reference is to the shared model and not to the vector's slot, so it outlives a growth of
// the vector. The tab comes from the page, while categoryId is the picture's own; on the community
// page the two can differ. The page must have its categoryData.
ImageCellModel& AddCell(ImageCellModels& cells, const CategoryModel& page, int categoryId, const std::string& name) {
    ImageCellModel& cell = *cells.emplace_back(std::make_shared<ImageCellModel>());
    cell.picName = name;
    cell.categoryId = categoryId;
    cell.categoryName = page.title;
    cell.tabId = page.categoryData->tabId;
    cell.tabName = page.categoryData->categoryTitle;
    return cell;
}

void SetItem(ImageCellModel& cell, const std::shared_ptr<XmlItem>& item, bool isUnlocked) {
    cell.xmlItem = item;
    cell.isUnlocked = isUnlocked;
    // An unlocked Ads picture becomes Free in its cell and so loses the ad badge; the catalogue
    // item keeps its type.
    cell.picType = isUnlocked ? ItemType::Free : item->type;
}

/// Null for a file that names no picture we know.
std::shared_ptr<XmlItem> ItemOf(const Remote::UploadedFile& file, const Categories& catalogue) {
    const std::string pictureId = file.GetPictureId();
    if (pictureId.empty()) {
        Log::Error("Failed to get picture Id.");
        return nullptr;
    }
    // The category is the part before the first underscore: "12_fox" belongs to category 12, while
    // an id that starts with no number is passed over.
    const std::optional<int> categoryId = ParseInt(Split(pictureId, '_').front());
    if (!categoryId) return nullptr;

    const std::string name = CommunityAddress::GetPictureName(pictureId);
    // A sibling app's picture is not looked up in the catalogue; it gets an item of its own with
    // just a name and a category.
    if (file.isCrossCommunityFile()) {
        auto item = std::make_shared<XmlItem>(name);
        item->categoryId = *categoryId;
        return item;
    }
    // The name alone is not enough, the category has to match too.
    const auto found = std::find_if(catalogue.allItems.begin(), catalogue.allItems.end(), [&](const auto& item) {
        return item->categoryId == *categoryId && item->itemName == name;
    });
    return found == catalogue.allItems.end() ? nullptr : *found;
}

}  // namespace

ImageCellModels OfCategory(const CategoryModel& page, const SavedData& progress) {
    ImageCellModels cells;
    for (const std::shared_ptr<XmlItem>& item : page.categoryData->items) {
        if (!item->enabled) continue;
        ImageCellModel& cell = AddCell(cells, page, item->categoryId, item->itemName);
        // Counts the cells made so far, so disabled pictures leave no gap: enabled, disabled,
        // enabled gives the ids 0 and 1.
        cell.picId = static_cast<int>(cells.size()) - 1;
        cell.picUrl = Pathes::GetPreviewRemoteAssetPath(cell.categoryId, cell.picName);
        // A picture stops being new once the player has coloured it.
        cell.isNew = item->isNew && !progress.HasColoredItem(cell.categoryId, cell.picName);
        SetItem(cell, item, progress.HasUnlockedItem(cell.categoryId, cell.picName));
    }
    return cells;
}

ImageCellModels OfMyGallery(const CategoryModel& page, const SavedData& progress) {
    ImageCellModels cells;
    // Walks the list from its end: A, B, C gives the cells C, B, A.
    for (auto started = progress.coloredItems.rbegin(); started != progress.coloredItems.rend(); ++started) {
        // The name goes into a path below, so an entry whose name is unfit for a file is dropped
        // first.
        if (!Files::IsSafeName(started->itemName)) continue;
        ImageCellModel& cell = AddCell(cells, page, started->collectionId, started->itemName);
        cell.picUrl = Pathes::GetPreviewRemoteAssetPath(cell.categoryId, cell.picName);
        cell.galleryPic = true;
    }
    return cells;
}

ImageCellModels OfCommunity(const CategoryModel& page, const Remote::UploadedData& data, const Categories& catalogue) {
    ImageCellModels cells;
    for (const Remote::UploadedFile& file : data.files) {
        const std::shared_ptr<XmlItem> item = ItemOf(file, catalogue);
        // Files without an item are left out, so the page can have fewer cells than the list has
        // files.
        if (!item) continue;
        ImageCellModel& cell = AddCell(cells, page, item->categoryId, item->itemName);
        cell.picUrl = file.url;
        cell.likes = file.GetLikes();
        cell.dislikes = file.GetDislikes();
        cell.isCommunity = true;
        cell.isOrsolinItem = file.isOrsolinItem;
        cell.isKaviroItem = file.isKaviroItem;
        // For a sibling app's picture the progress is not consulted: it always counts as unlocked.
        SetItem(cell, item,
                file.isCrossCommunityFile() || catalogue.savedData().HasUnlockedItem(cell.categoryId, cell.picName));
    }
    return cells;
}

}  // namespace Tessarune::Menu::PageCells
