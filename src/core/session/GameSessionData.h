#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/session/ColoringMode.h"
#include "engine/base/Owner.h"
#include "engine/base/ResetWithEngine.h"

namespace Tessarune {

struct Item;
class SceneObject;

/// The state of the current run that scenes share. It is the only channel between them.
struct GameSessionData {
    GameSessionData() = delete;

    // The picture handed to the colouring scene
    static inline int CollectionId = 0;
    static inline std::string CollectionName;
    static inline std::shared_ptr<Tessarune::Item> Item;
    static inline ColoringMode DefaultColoringMode = ColoringMode::Free;

    /// The splash has faded out.
    static inline bool wasMenuLoaded = false;
    /// The picture on the finish screen was published in this visit.
    static inline bool imgWasPublished = false;
    /// The first save to the gallery goes ahead without permission, so that the gallery can ask for it.
    static inline bool isFirstSaveFileOnDevice = true;

    // Start-up steps that have ended, well or badly
    static inline bool wasRemoteCatalogUpdated = false;
    static inline bool wasConsentCompleted = false;
    static inline bool wasRequestNotifCompleted = false;
    static inline bool wasDataDeserialised = false;

    /// Analytics have started, so events may be sent.
    static inline bool wasFirebaseInited = false;

    /// The dialog or panel shown last, until it hides; then the newest of those still shown.
    static inline Handle<SceneObject> activeDialog;

    /// The data host that answered, and whether requests to the primary one must be sent there instead.
    static inline std::string overrideHost;
    static inline bool needOverrideHost = false;

    /// Names this player's pictures on the community server. Made on first use, then fixed for the installation.
    /// Nothing while the store's file is left alone: the id in it is out of reach this run, and one made now would be
    /// a stranger's, so nothing may be published, voted or asked for under it.
    static std::optional<std::string> UserId();

    /// Records it as the one shown last.
    static void SetActiveDialog(SceneObject& dialog);
    /// Once it has hidden. When it is the one recorded, the newest of those still shown takes its place.
    static void ClearActiveDialog(const SceneObject& dialog);

private:
    static void Reset();

    /// Oldest first.
    static inline std::vector<Handle<SceneObject>> _shownDialogs;
    static inline const ResetWithEngine _reset{&Reset};
};

}  // namespace Tessarune
