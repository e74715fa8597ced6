/*
 * Builds the by-numbers view of one picture from its labels file and palette file, and writes
 * labels, palette order and preview back. InitNumbersData fills the shared label data first; Init
 * then passes it to the meshes, labels, strip and cameras. A palette change goes to disk and comes
 * back through Refresh, which reads the files again, removes the old view and runs Init anew. The
 * ready flag is set at the end of Init and cleared by RemoveView, and label saving depends on it.
 */
#include "preparation/PreprocessingManager.h"

#include "coloring/ColoringConsts.h"
#include "coloring/camera/CustomTouchCamera.h"
#include "coloring/picture/SVGLayersColorsModifier.h"
#include "engine/image/Png.h"
#include "engine/storage/KeyValueStore.h"
#include "preparation/CollectionName.h"
#include "preparation/PalettePanels.h"
#include "preparation/PreprocessingPreviewManager.h"
#include "preparation/PreprocessingSurroundManager.h"
#include "preparation/catalogue/PreprocessingItemsData.h"
#include "preparation/model/NewPositionsFinder.h"
#include "preparation/model/NumbersSvgUtils.h"
#include "preparation/view/ByNumbersFrontMeshesManager.h"
#include "preparation/view/ByNumbersUiManager.h"
#include "preparation/view/NumbersManager.h"

namespace Tessarune::Preparation {
namespace {

constexpr std::string_view kStripPositionKey = "CurrentPaletteSVPosition";
constexpr int kNoApiVersion = -1;
constexpr Vec3 kCameraPosition{0, 0, -30};

template <class Record>
Record ReadJson(const Path& path) {
    // Read stays outside the try, so its own error passes through unchanged and only a parsing
    // failure is reported as damage.
    const std::string text = Files::Read(path);
    try {
        return Record::FromJson(text);
    } catch (const std::exception& error) {
        throw FileError(fmt::format("{} is damaged: {}", path.string(), error.what()));
    }
}

/// What a camera showed at one moment.
class Framing {
public:
    // Copies the values but keeps a reference to the camera, which must outlive this object.
    explicit Framing(Camera& camera)
        : _camera(camera), _position(camera.object().position()), _size(camera.orthographicSize()) {}

    void Restore() const {
        _camera.object().SetPosition(_position);
        _camera.SetOrthographicSize(_size);
    }

private:
    Camera& _camera;
    Vec3 _position;
    float _size;
};

}  // namespace

VectorRenderer& PreprocessingManager::pictureRenderer() const {
    return *object().Get<VectorRenderer>();
}

// Dereferences the renderer's picture, so one must be set before anything that builds or saves the
// view.
const VectorPicture& PreprocessingManager::asset() const {
    return *pictureRenderer().picture();
}

Coloring::SVGLayersColorsModifier& PreprocessingManager::colorsModifier() const {
    return *object().Get<Coloring::SVGLayersColorsModifier>();
}

void PreprocessingManager::OnStart() {
    assetName = asset().name;
    Init();
    // Taken after Init, because the text is made from the label objects that Init creates. Later
    // saves compare against it.
    _openedNumbers = NumbersJson();
}

// Does nothing if the view was never finished, since saving checks the ready flag.
void PreprocessingManager::OnDisabled() {
    SaveNumbers();
}

void PreprocessingManager::InitNumbersData() {
    NumbersData numbers;
    if (Files::Exists(pathToNumbers)) {
        numbers = ReadJson<NumbersData>(pathToNumbers);
        Coloring::SvgUtils::SortNumbers(asset(), numbers);
    } else {
        numbers = NewPositionsFinder::PlaceLabels(asset().layers);
    }
    // The order comes from the palette file in both cases and replaces any that the labels came
    // with.
    numbers.info = InitColorsInfo();
    // Assigned last, so an error while reading either file leaves the previous data whole.
    _numbersData = std::move(numbers);
}

ByNumbersPaletteColors PreprocessingManager::InitColorsInfo() const {
    if (Files::Exists(PathToInfo)) return ReadJson<ByNumbersPaletteColors>(PathToInfo);
    return ByNumbersPaletteColors(GetUniqueColorsCount(asset().layers));
}

int PreprocessingManager::GetUniqueColorsCount(Coloring::SvgUtils::Layers layers) {
    return static_cast<int>(DistinctColors(layers).size());
}

float PreprocessingManager::GetOffsetForCurrentImage() const {
    // A name such as "7 Sea Life" gives id 7. Without a leading number, or for a picture that the
    // catalogue does not list, the offset is 0.
    const std::optional<int> id = CollectionName::Parse(collectionName).id;
    const auto item = id ? PreprocessingItemsData::Instance->itemsData->FindItem(*id, assetName) : nullptr;
    return item ? item->offset : 0;
}

void PreprocessingManager::Init() {
    const VectorPicture& picture = asset();
    // Uses the palette order in the label data, so InitNumbersData must have run before.
    Data.emplace(picture.layers, _numbersData.info, kNoApiVersion, std::nullopt);
    colorsModifier().InitColors(picture.layers);
    colorsModifier().SetEnabled(true);
    frontMeshesManager->Init(picture, nullptr);
    // Before the labels are made, so that a label placed anew is highlighted like the others.
    Coloring::SvgUtils::FindSmallAreas(picture, _numbersData, *Data);
    // Passes the address of the member, which stays the same when a refresh assigns new data to
    // it.
    numbersManager->Init(&_numbersData, *Data);
    uiManager->Init(*Data, _numbersData.info, Bind([this](int id) { OnPaletteButtonCLick(id); }));

    // Must be set before SetManager, which reads it to decide which move buttons are enabled.
    imageSize = picture.canvas.size();
    touchCamera->Init(imageSize);
    previewManager->InitCamera(imageSize.x, imageSize.y, GetOffsetForCurrentImage());
    previewManager->SetManager(*this);
    surroundManager->SetSize(imageSize.x, imageSize.y);

    // Highlights the first colour, so the meshes, labels and strip must already exist.
    SetInitValues();
    swapManager->Init(*this);
    changeManager->Init(*this);
    // The switch is applied again here because a refresh builds new covers, and the author's
    // choice has to survive it.
    frontMeshesManager->object().SetActive(showFront);
    touchCamera->SetEnabled(false);
    touchCamera->object().SetPosition(kCameraPosition);
    _isReady = true;
    onViewChanged();
}

void PreprocessingManager::SetInitValues() {
    // A picture without colours has no id 0 to select.
    if (Data->GetUniqueColorsCount() == 0) return;
    Data->SetColorById(0);
    HighlightCurrentColor();
    uiManager->numbersScroll->SelectPaletteButton(0);
}

void PreprocessingManager::OnPaletteButtonCLick(int id) {
    Data->SetColorById(id);
    HighlightCurrentColor();
    // Laid over the plain highlight just made. SetInitValues has no such step, so after a rebuild
    // the first colour has the plain highlight even with the switch on.
    if (randomizeHighlight) frontMeshesManager->HighlightLayersRandom(Data->GetCurrentLayers());
}

// Works from the current colour in Data, so callers set that first.
void PreprocessingManager::HighlightCurrentColor() {
    frontMeshesManager->HighlightLayers(Data->GetCurrentLayers());
    numbersManager->HighlightNumbers(Data->GetCurrentLayers());
    uiManager->SetProgress(*Data);
}

void PreprocessingManager::Refresh() {
    // First, so that a file that cannot be read leaves the view as it is.
    InitNumbersData();

    NumbersScroll& strip = *uiManager->numbersScroll;
    // Read before RemoveView empties the strip; RestoreStripPosition picks it up a frame later.
    GetStore().SetFloat(kStripPositionKey, strip.content().anchoredPosition().x);
    strip.refreshPosition = false;
    // Both framings are noted before Init, which sets the cameras up afresh, and put back after
    // it.
    const Framing view(touchCamera->camera());
    const Framing preview(*previewManager->previewCamera);
    // Init sets the back from the catalogue entry, so a colour picked but not yet saved there has
    // to be carried across.
    const Color32 backColor = surroundManager->PickedBackColor();

    RemoveView();
    Init();

    view.Restore();
    preview.Restore();
    surroundManager->PickBackColor(backColor);
    StartRoutine(RestoreStripPosition());
}

void PreprocessingManager::RemoveView() {
    // Cleared before anything is removed: if the rebuild then fails, disabling the object cannot
    // write a half-removed set of labels.
    _isReady = false;
    uiManager->numbersScroll->RemoveAllButtons();
    uiManager->numbersScroll->RemoveAllProgresses();
    touchCamera->RemoveAllListeners();
    numbersManager->RemoveAllNumbers();
    frontMeshesManager->RemoveAllMeshes();
}

Routine PreprocessingManager::RestoreStripPosition() {
    // The strip was refilled in this frame, so its position is set only in the next one.
    co_await NextFrame();
    UiRect& content = uiManager->numbersScroll->content();
    content.SetAnchoredPosition({GetStore().GetFloat(kStripPositionKey, content.anchoredPosition().x), 0});
}

void PreprocessingManager::ChangeColorsInfo(const std::function<void(std::vector<ColorInfo>&)>& change) {
    // Starts from the file and not from memory. If the change throws, for instance on an id out of
    // range, nothing has been written yet.
    ByNumbersPaletteColors info = InitColorsInfo();
    // A file from before the drawing's colours changed is not the order that the author sees and means.
    const int count = Data->GetUniqueColorsCount();
    // The fresh order has as many colours as Data, the count that the panels check typed numbers
    // against, so their ids are valid in it.
    if (!info.Fits(count)) info = ByNumbersPaletteColors(count);
    change(info.colors);
    Files::Write(PathToInfo, info.ToJson());
    Refresh();
}

void PreprocessingManager::SaveNumbersData(const Path& path) {
    if (!_isReady) return;
    // Throws for a file that was damaged while the picture was open.
    if (Files::Exists(path)) ReadJson<NumbersData>(path);

    const std::string json = NumbersJson();
    // Compares the whole text, so a label moved away and put back exactly counts as unchanged.
    if (json == _openedNumbers) return;
    Files::Write(path, json);
    // Updated only after the write, so that a failed save is tried again at the next call.
    _openedNumbers = json;
    Log::Info("Saved {}", path.filename().string());
}

std::string PreprocessingManager::NumbersJson() const {
    // Starts from a copy of the loaded data. With three labels of which the second is null,
    // entries 0 and 2 take position and width from the scene, and entry 1 keeps what was loaded.
    NumbersData numbers = _numbersData;
    const auto& labels = numbersManager->GetNumbers();
    numbers.data.resize(labels.size());
    for (std::size_t id = 0; id < labels.size(); ++id) {
        if (labels[id]) numbers.data[id] = {labels[id]->object().position(), labels[id]->size().x};
    }
    return numbers.ToJson();
}

Routine PreprocessingManager::MakePreviewCo() {
    co_await NextFrame();
    MakePreview();
}

void PreprocessingManager::MakePreview() {
    Log::Info("Making preview");
    // The highlight must not appear in the picture, so it is taken off for the rendering and put
    // back afterwards, in its plain form even when the random one was showing.
    frontMeshesManager->RemoveCurrentHighlight();
    previewManager->MakePreview();
    frontMeshesManager->HighlightLayers(Data->GetCurrentLayers());
    const Path path = GetPathToPreview();
    Files::Write(path, Png::Encode(previewManager->PreviewTexture));
    Log::Info("Saved {}", path.filename().string());
}

Path PreprocessingManager::GetPathToPreview() const {
    return PreprocessingItemsData::Instance->GetPathToPreview(asset());
}

void PreprocessingManager::PrepareForPreview() {
    frontMeshesManager->RemoveCurrentHighlight();
    // One white per layer. Neither the colours nor the highlight are put back here.
    colorsModifier().SetColors32AndUpdate(std::vector(asset().layers.size(), Coloring::ColoringConsts::WhiteColor32));
}

void PreprocessingManager::ToggleRandomize() {
    randomizeHighlight = !randomizeHighlight;
    if (randomizeHighlight) {
        frontMeshesManager->HighlightLayersRandom(Data->GetCurrentLayers());
    } else {
        // Switching off shows the current colour's layers in gray at once, without waiting for
        // another palette click.
        frontMeshesManager->HighlightLayersAsGray(Data->GetCurrentLayers());
    }
    onViewChanged();
}

void PreprocessingManager::ToggleFront() {
    showFront = !showFront;
    frontMeshesManager->object().SetActive(showFront);
    onViewChanged();
}

}  // namespace Tessarune::Preparation
