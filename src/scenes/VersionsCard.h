#pragma once

#include "remote/VersionsDialog.h"
#include "scenes/CommonDialogs.h"

namespace Tessarune::Scenes {

/// What the menu's community popup and the publication dialog have in common, and the places for what differs.
struct VersionsCard {
    static constexpr float kWidth = 1280;

    /// A row that holds the title.
    SceneObject& header;
    /// The large picture's frame, for badges.
    SceneObject& picture;
    SceneObject& likesBadge;
    /// A row of equal buttons, of which "Like" is the first.
    SceneObject& actions;
};

/// Fills the card of a dialog that is kWidth wide, wires the dialog, and keeps the card clear of the banner and the
/// notch. With `hasPrimaryCell` the strip's notices leave room for one cell beside them.
VersionsCard BuildVersionsCard(SceneObject& card, Remote::VersionsDialog& dialog, bool hasPrimaryCell);

/// A pill as wide as its "Icon" (if any) and "Text", placed in a corner of its parent unless a layout places it.
UiImage& AddChip(SceneObject& parent, std::string name, Vec2 corner, Color fill, Color32 ink, std::string icon,
                 std::string text);

}  // namespace Tessarune::Scenes
