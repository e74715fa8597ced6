#pragma once

#include "coloring/picture/ColoringSurroundManager.h"
#include "preparation/catalogue/LibraryItem.h"

namespace Tessarune::Preparation {

class PreprocessingManager;

/// The surroundings of the picture that is being prepared, and its entry in the catalogue. When it is disabled it
/// writes into the entry what the scene then shows: the back colour, the framing and which layers there are. An entry
/// that the catalogue already holds just so is not written again.
class PreprocessingSurroundManager : public Coloring::ColoringSurroundManager {
public:
    /// Takes the picture's entry from the loaded catalogue, or begins a new one.
    void Init(std::string_view fullCollectionName, const std::string& assetName, PreprocessingManager& manager);
    void SetItem(std::string_view collectionName, int collectionId, const Item& item);

    /// Any of them may be null. The rasters are stretched over the canvas.
    void SetLayers(std::shared_ptr<const VectorPicture> back, TexturePtr rasterBack, TexturePtr rasterFront);
    bool HasBackPicture() const { return backSvgRenderer && backSvgRenderer->picture(); }
    bool HasRasterBack() const { return rasterBackTexture && rasterBackTexture->texture(); }
    bool HasRasterFront() const { return rasterFrontTexture && rasterFrontTexture->texture(); }

    void SetSize(float width, float height);
    void SetBack(float width, float height, const Item& item) override { SetBackColor(width, height, item); }
    Color32 PickedBackColor() const { return backColorMeshRenderer->material()->color().ToColor32(); }
    void PickBackColor(Color32 color) { backColorMeshRenderer->material()->SetColor(color); }

    /// In the catalogue's own format. Throws FileError.
    void SaveItem(const Struct::Yastrel::LibraryItem& item);

    void OnDisabled() override;

private:
    Handle<PreprocessingManager> _manager;
    Struct::Yastrel::LibraryItem _item;
    /// The entry as the catalogue holds it; none for a picture that it does not list yet.
    std::optional<Item> _listed;
};

}  // namespace Tessarune::Preparation
