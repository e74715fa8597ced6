/*
 * Takes a picture from its files to a working desk, one at a time. Open clears the former desk and
 * starts Load, which has Import read the files on a worker and then passes the result to Show,
 * which loads the catalogue and sets up the desk. An exception from either step ends in the Failed
 * state with its text. Each change of state goes through SetState, which tells the listeners.
 */
#include "preparation/editor/AuthoringSession.h"

#include "engine/image/Png.h"
#include "engine/input/Input.h"
#include "engine/scene/OnWorker.h"
#include "pack/Importer.h"
#include "preparation/PreprocessingManager.h"
#include "preparation/PreprocessingSurroundManager.h"

namespace Tessarune::Preparation {
namespace {

std::shared_ptr<const VectorPicture> ImportDrawing(const Path& file) {
    Pack::ImportedPicture imported = Pack::ImportSvgFile(file);
    for (const std::string& warning : imported.warnings) Log::Warning("{}", warning);
    return std::make_shared<const VectorPicture>(std::move(imported.picture));
}

std::optional<Image> ReadRaster(const Path& file) {
    // A missing raster is normal and gives nothing, while one that is there but cannot be decoded
    // fails the whole import.
    if (!Files::Exists(file)) return std::nullopt;
    if (auto image = Png::Decode(Files::Read(file))) return image;
    throw FileError(fmt::format("{} is no whole PNG of at most {} pixels a side", file.string(), Png::kLargestSide));
}

TexturePtr ToTexture(std::optional<Image> image) {
    return image ? Texture::FromImage(std::move(*image)) : nullptr;
}

}  // namespace

// What the worker hands back. The rasters are still plain images here; Show makes the textures.
struct AuthoringSession::Imported {
    std::shared_ptr<const VectorPicture> picture;
    std::shared_ptr<const VectorPicture> back;
    std::optional<Image> rasterBack;
    std::optional<Image> rasterFront;
};

PreprocessingManager* AuthoringSession::manager() const {
    // The desk exists before it is ready, so callers get null in between.
    return _manager && _manager->IsReady() ? _manager.get() : nullptr;
}

void AuthoringSession::Open(PictureFiles files) {
    // Also stops an import that is still running, so an earlier picture cannot show up after a
    // later one.
    RemoveDesk();
    _picture = files;
    SetState(State::Importing);
    StartRoutine(Load(std::move(files)));
}

void AuthoringSession::Close() {
    RemoveDesk();
    _picture.reset();
    SetState(State::Empty);
}

void AuthoringSession::ChooseCatalogue(ItemsDataType type, bool useAutoNaming, const std::string& path) {
    // Must come before the fields change, so that the old desk does its last saving to the old
    // catalogue.
    RemoveDesk();
    catalogue->itemsDataType = type;
    catalogue->useAutoNaming = useAutoNaming;
    (useAutoNaming ? catalogue->pathToItemsFolder : catalogue->pathToItemsFile) = path;
    // With no picture asked for, the new catalogue is first read when one is opened.
    if (_picture) Open(*_picture);
}

void AuthoringSession::OnUpdate() {
    GetInput().TakeKey(Key::Back);
}

AuthoringSession::Imported AuthoringSession::Import(const PictureFiles& files) {
    return {ImportDrawing(files.drawing), Files::Exists(files.back()) ? ImportDrawing(files.back()) : nullptr,
            ReadRaster(files.rasterBack()), ReadRaster(files.rasterFront())};
}

Routine AuthoringSession::Load(PictureFiles files) {
    try {
        // The lambda has its own copy of the paths, so the worker does not depend on this
        // routine's copy.
        Show(files, co_await OnWorker([files] { return Import(files); }));
        SetState(State::Open);
        Log::Info("Opened {}", files.name());
    } catch (const std::exception& error) {
        Log::Error("Cannot open {}: {}", files.name(), error.what());
        SetState(State::Failed, error.what());
        // Removes a desk that Show had only partly set up. It comes last because it stops this
        // component's routines, of which this is one.
        RemoveDesk();
    }
}

void AuthoringSession::Show(const PictureFiles& files, Imported imported) {
    // For every picture, so that what was edited by hand in the meantime is kept.
    catalogue->Init();
    // Throws for an unreadable catalogue while there is no desk yet that could write anything.
    catalogue->LoadLocalItemsData();
    catalogue->previewFolder = files.drawing.parent_path();

    // Set up first and switched on in the last line, when its picture, paths and layers are in
    // place.
    PreprocessingManager& manager = deskTemplate.Instantiate(object(), false);
    _manager = manager;
    manager.pictureRenderer().SetPicture(std::move(imported.picture));
    manager.pathToNumbers = files.numbers();
    manager.PathToInfo = files.info();
    manager.collectionName = files.collection();
    manager.InitNumbersData();

    manager.surroundManager->Init(files.collection(), files.name(), manager);
    manager.surroundManager->SetLayers(std::move(imported.back), ToTexture(std::move(imported.rasterBack)),
                                       ToTexture(std::move(imported.rasterFront)));
    manager.object().SetActive(true);
}

void AuthoringSession::RemoveDesk() {
    // Comes first, so that no pending Load goes on to build a desk after this one is gone.
    StopAllRoutines();
    if (_manager) _manager->object().DestroyNow();
}

void AuthoringSession::SetState(State state, std::string error) {
    _state = state;
    // The default argument is empty, so any state set without an error clears the former message.
    // Both fields are set before the event, for listeners that read them.
    _error = std::move(error);
    onStateChanged();
}

}  // namespace Tessarune::Preparation
