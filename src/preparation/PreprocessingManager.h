#pragma once

#include "coloring/picture/SvgUtils.h"
#include "engine/scene/Component.h"
#include "engine/storage/Files.h"
#include "preparation/model/ByNumbersData.h"
#include "preparation/model/NumbersData.h"

namespace Tessarune {
class VectorRenderer;
}

namespace Tessarune::Coloring {
class CustomTouchCamera;
class SVGLayersColorsModifier;
}  // namespace Tessarune::Coloring

namespace Tessarune::Preparation {

class ByNumbersFrontMeshesManager;
class ByNumbersUiManager;
class ChangePaletteColorManager;
class NumbersManager;
class NumbersSwapManager;
class PreprocessingPreviewManager;
class PreprocessingSurroundManager;

/// Shows one picture by numbers, for an author to adjust, and saves the labels when it is disabled. It sits on the
/// object of the picture's renderer. Whoever opens a picture sets the asset, the paths and the collection and runs
/// InitNumbersData before the object becomes active.
///
/// What reads or writes a file throws an error that names it. A file that does not parse is never overwritten.
class PreprocessingManager : public Component {
public:
    std::string assetName;
    Handle<ByNumbersUiManager> uiManager;
    Handle<ByNumbersFrontMeshesManager> frontMeshesManager;
    Handle<NumbersManager> numbersManager;
    Handle<PreprocessingSurroundManager> surroundManager;
    /// Frames the picture, and is then kept disabled.
    Handle<Coloring::CustomTouchCamera> touchCamera;
    Handle<PreprocessingPreviewManager> previewManager;
    Handle<NumbersSwapManager> swapManager;
    Handle<ChangePaletteColorManager> changeManager;
    /// Whether the covers are shown.
    bool showFront = true;
    bool randomizeHighlight = true;
    Vec2 imageSize{0, 0};

    Path pathToNumbers;
    Path PathToInfo;
    /// The collection's id, a space and its name.
    std::string collectionName;

    /// Empty before Init.
    std::optional<ByNumbersData> Data;
    /// Raised when the view has been built, and when one of the two switches changes.
    Event<> onViewChanged;

    VectorRenderer& pictureRenderer() const;
    const VectorPicture& asset() const;
    /// The picture is loaded and shown, so there is something to save.
    bool IsReady() const { return _isReady; }

    /// Reads the labels, or places them if they have no file yet.
    void InitNumbersData();
    /// Reads the palette's order: the drawing's own order while it has no file. The file is made by the first change.
    ByNumbersPaletteColors InitColorsInfo() const;
    static int GetUniqueColorsCount(Coloring::SvgUtils::Layers layers);
    float GetOffsetForCurrentImage() const;

    void Init();
    virtual void OnPaletteButtonCLick(int id);
    virtual void SetInitValues();
    /// Rebuilds the view from the files. The zoom, the strip's place, the framing and the back colour stay.
    void Refresh();
    /// Applies the change to the palette-info file and refreshes. Save the labels first.
    void ChangeColorsInfo(const std::function<void(std::vector<ColorInfo>&)>& change);

    void SaveNumbers() { SaveNumbersData(pathToNumbers); }
    /// Writes nothing while the labels are as the picture opened with them, so that looking changes no file.
    void SaveNumbersData(const Path& path);

    Routine MakePreviewCo();
    void MakePreview();
    Path GetPathToPreview() const;
    void PrepareForPreview();

    void ToggleRandomize();
    void ToggleFront();

    void OnStart() override;
    void OnDisabled() override;

private:
    Coloring::SVGLayersColorsModifier& colorsModifier() const;
    void HighlightCurrentColor();
    void RemoveView();
    Routine RestoreStripPosition();

    /// What the labels would be written as.
    std::string NumbersJson() const;

    NumbersData _numbersData;
    /// The labels as the picture opened, in the numbers file's words.
    std::string _openedNumbers;
    bool _isReady = false;
};

}  // namespace Tessarune::Preparation
