/*
 * Registers the authors' scene under its configured name and fills it when it loads. The scene
 * gets a catalogue of the content folder, a session that uses this catalogue and holds the
 * template for the desk, and a placeholder. The session's state drives the placeholder, which
 * explains what is going on and is hidden while a picture is open.
 */
#include "scenes/preparation/PreparationScene.h"

#include "core/config/ScenesConfig.h"
#include "core/session/CommonStrings.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "preparation/editor/AuthoringSession.h"
#include "scenes/Widgets.h"
#include "scenes/preparation/Desk.h"

namespace Tessarune::Scenes {
namespace {

using namespace Widgets;
using Preparation::AuthoringSession;

// Importing and Failed both read the session's picture, so they need one to be set. The default
// case reads nothing from the session. It also catches Open, whose text goes unseen because the
// placeholder's canvas is inactive then.
void Explain(const AuthoringSession& session, const Notice& notice) {
    const auto say = [&](std::string icon, std::string title, std::string text) {
        notice.icon.SetIcon(std::move(icon));
        notice.title.SetText(std::move(title));
        notice.text.SetText(std::move(text));
    };
    switch (session.state()) {
        case AuthoringSession::State::Importing:
            return say("hourglass_empty", "Importing " + session.picture()->name(),
                       "Finding its regions and placing their numbers.");
        case AuthoringSession::State::Failed:
            return say("error_outline", "Cannot open " + session.picture()->name(),
                       session.error() + "\n\nNothing was changed. Mend the file and import it again.");
        default:
            return say("brush", "Choose a picture", "The list on the left has every SVG in the collections' folders.");
    }
}

/// What shows while no picture does.
void AddPlaceholder(SceneObject& root, AuthoringSession& session) {
    constexpr float kWidth = 1900;
    SceneObject& canvas = AddCanvas(root, "Placeholder", Theme::Order::kScene).object();
    AddImage(canvas, "Backdrop", Theme::kBackdrop);
    const Notice notice = AddNotice(canvas, "Notice", "brush", "", "");
    notice.object.rect().SetWidth(kWidth);

    // The notice is a local of this function and the lambda outlives it, hence the copy. The
    // session and the canvas belong to the scene and are held by reference.
    const auto update = [&session, &canvas, notice] {
        canvas.SetActive(session.state() != AuthoringSession::State::Open);
        Explain(session, notice);
    };
    session.onStateChanged.Add(canvas, update);
    // The event reports changes only, and the notice was made with an empty title and text, so the
    // first state has to be shown by hand.
    update();
}

void BuildPreparationScene(SceneObject& root, const Path& contentFolder) {
    auto& catalogue = root.AddChild("Catalogue").Add<Preparation::PreprocessingItemsData>();
    catalogue.itemsDataType = Preparation::ItemsDataType::Categories;
    // Names data.xml without its extension.
    catalogue.pathToItemsFile = contentFolder / "data";
    catalogue.pathToItemsFolder = contentFolder;

    auto& session = root.AddChild("Session").Add<AuthoringSession>();
    session.contentFolder = contentFolder;
    session.catalogue = catalogue;
    // Only the recipe is handed over here; no desk is built along with the scene.
    session.deskTemplate = {"Desk", BuildDesk};
    AddPlaceholder(root, session);
}

}  // namespace

void LoadPreparationScene(const Path& contentFolder) {
    // The tool has no switches for these, and hours of work call for quiet.
    GetStore().SetSwitch(CommonStrings::MusicKey, false);
    GetStore().SetSwitch(CommonStrings::NotificationsKey, false);

    const std::string name = ScenesConfig::FromSettings().preparationScene;
    // The builder runs when the scene loads, after this function has returned, so it keeps its own
    // copy of the path. Registration comes before LoadScene, which finds the builder by the same
    // name.
    GetStage().RegisterScene(name, [contentFolder](SceneObject& root) { BuildPreparationScene(root, contentFolder); });
    GetStage().LoadScene(name, LoadMode::Add);
}

}  // namespace Tessarune::Scenes
