#pragma once

#include "engine/scene/SceneObject.h"
#include "preparation/catalogue/PreprocessingItemsData.h"
#include "preparation/editor/PictureFiles.h"

namespace Tessarune::Preparation {

class PreprocessingManager;

/// Opens one picture after another for an author. Each gets objects of its own, which save its labels and its
/// catalogue entry as they go. A picture that cannot be opened whole is not opened at all, and nothing is written.
class AuthoringSession : public Component {
public:
    enum class State { Empty, Importing, Open, Failed };

    Path contentFolder;
    Handle<PreprocessingItemsData> catalogue;
    /// Everything that shows a picture.
    ObjectTemplate<PreprocessingManager> deskTemplate;
    Event<> onStateChanged;

    State state() const { return _state; }
    /// Why it failed.
    const std::string& error() const { return _error; }
    /// The picture that was asked for last, unless it has been closed.
    const std::optional<PictureFiles>& picture() const { return _picture; }
    /// Null until the picture shows.
    PreprocessingManager* manager() const;

    /// Closes the open picture first. For the same picture, this imports its drawing anew.
    void Open(PictureFiles files);
    void Close();

    /// The open picture is saved to the old catalogue and opened again with the new one. With automatic naming the
    /// path is a folder, else a file without its ending.
    void ChooseCatalogue(ItemsDataType type, bool useAutoNaming, const std::string& path);

    /// Keeps Escape from the root object, which would offer to leave the game.
    void OnUpdate() override;

private:
    struct Imported;

    static Imported Import(const PictureFiles& files);
    Routine Load(PictureFiles files);
    void Show(const PictureFiles& files, Imported imported);
    void RemoveDesk();
    void SetState(State state, std::string error = {});

    State _state = State::Empty;
    std::string _error;
    std::optional<PictureFiles> _picture;
    Handle<PreprocessingManager> _manager;
};

}  // namespace Tessarune::Preparation
