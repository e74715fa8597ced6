/*
 * Keeps the catalogue entry of the open picture in step with the scene. Init must come first: it
 * copies the listed entry twice, once as a working item and once as the state to compare with.
 * SetSize then lays out the surroundings from the working item. On disabling, the scene's colour,
 * offset and layers are gathered into that item, which goes to the writer for the catalogue's
 * format if it is new or differs.
 */
#include "preparation/PreprocessingSurroundManager.h"

#include "preparation/CollectionName.h"
#include "preparation/PreprocessingManager.h"
#include "preparation/PreprocessingPreviewManager.h"
#include "preparation/catalogue/CatalogueWriter.h"
#include "preparation/catalogue/PreprocessingItemsData.h"

namespace Tessarune::Preparation {
namespace {

constexpr float kOffsetSteps = 1000;

}  // namespace

void PreprocessingSurroundManager::Init(std::string_view fullCollectionName, const std::string& assetName,
                                        PreprocessingManager& manager) {
    _manager = manager;
    const CollectionName collection = CollectionName::Parse(fullCollectionName);
    // A name without a leading number is filed under id 0.
    const int id = collection.id.value_or(0);
    const auto listed = PreprocessingItemsData::Instance->itemsData->FindItem(id, assetName);
    _listed.reset();
    if (listed) _listed = *listed;
    SetItem(collection.name, id, listed ? *listed : Item(assetName));
}

void PreprocessingSurroundManager::SetItem(std::string_view collectionName, int collectionId, const Item& item) {
    // Assigns only the Item part; the collection's name and id belong to the derived type and are
    // set below.
    static_cast<Item&>(_item) = item;
    _item.collectionName = ToLower(collectionName);
    _item.collectionId = collectionId;
}

void PreprocessingSurroundManager::SetLayers(std::shared_ptr<const VectorPicture> back, TexturePtr rasterBack,
                                             TexturePtr rasterFront) {
    // As in the game, a back picture takes the place of the back colour.
    backColorMeshRenderer->object().SetActive(!back);
    // Tested before the next line moves the pointer away and leaves it null.
    backSvgRenderer->object().SetActive(back != nullptr);
    backSvgRenderer->SetPicture(std::move(back));
    rasterBackTexture->SetTexture(std::move(rasterBack));
    rasterFrontTexture->SetTexture(std::move(rasterFront));
}

void PreprocessingSurroundManager::SetSize(float width, float height) {
    SetShadow(width, height);
    SetBack(width, height, _item);
    rasterBackTexture->SetSize({width, height});
    rasterFrontTexture->SetSize({width, height});
}

void PreprocessingSurroundManager::OnDisabled() {
    if (!_manager || !_manager->IsReady()) return;

    const Color32 picked = PickedBackColor();
    const Color32 listed = _item.backColor();
    // Alpha is left out, as the stored text has no place for it: 255, 128, 0 becomes "#FF8000".
    if (picked.r != listed.r || picked.g != listed.g || picked.b != listed.b) {
        Log::Info("Setting new color");
        _item.backColorStr = fmt::format("#{:02X}{:02X}{:02X}", picked.r, picked.g, picked.b);
    }
    // Steps of a hundredth add up with errors that nobody should have to read in the catalogue.
    const float offset = _manager->previewManager->GetOffset();
    // An offset of 0.1200003 becomes 120.0003, then 120, then 0.12. One that was not touched is
    // kept as it is, so rounding alone never marks the entry as edited.
    if (offset != _item.offset) _item.offset = std::round(offset * kOffsetSteps) / kOffsetSteps;
    Log::Info("Offset Image = {}", _item.offset);
    _item.backIsImage = HasBackPicture();
    Log::Info("Back Image SVG = {}", _item.backIsImage);
    _item.rasterBack = HasRasterBack();
    Log::Info("Raster Back Image = {}", _item.rasterBack);
    _item.rasterFront = HasRasterFront();
    Log::Info("Raster Front Image = {}", _item.rasterFront);
    // An unlisted picture is written even if nothing was changed.
    if (!_listed || CatalogueWriter::IsEdited(*_listed, _item)) SaveItem(_item);
    // Comes last, because the picked colour is read from this same material.
    PickBackColor(kBlack);
}

void PreprocessingSurroundManager::SaveItem(const Struct::Yastrel::LibraryItem& item) {
    const PreprocessingItemsData& catalogue = *PreprocessingItemsData::Instance;
    const auto save =
        catalogue.itemsDataType == ItemsDataType::Categories ? CatalogueWriter::SaveAsXml : CatalogueWriter::SaveAsJson;
    save(catalogue.itemsData.get(), item, catalogue.PathToItemsWithExtension());
}

}  // namespace Tessarune::Preparation
