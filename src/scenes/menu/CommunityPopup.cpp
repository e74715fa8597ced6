/*
 * Builds the menu's community dialog on the shared versions card. It adds the "Color" button to
 * the card's actions and three badges to its picture, and hands them to the dialog, which decides
 * what to show.
 */
#include "scenes/menu/CommunityPopup.h"

#include "scenes/VersionsCard.h"

namespace Tessarune::Scenes {
namespace {

using namespace Theme;
using namespace Widgets;

// Every badge made here takes the same corner of the picture, so two active ones would cover each
// other. The term is a translation key, not the text itself.
SceneObject& AddBadge(SceneObject& picture, std::string name, std::string icon, std::string_view term) {
    return AddChip(picture, std::move(name), Anchor::kTopLeft, kVioletDeep, kWhite, std::move(icon), Translate(term))
        .object();
}

}  // namespace

Dialogs::CommunityDialog& BuildCommunityPopup(SceneObject& canvas) {
    const auto [dialog, card] = AddDialog<Dialogs::CommunityDialog>(
        canvas, "CommunityDialog", Core::UIObjectType::Dialog_Community_Menu, VersionsCard::kWidth);
    const VersionsCard parts = BuildVersionsCard(card, dialog, true);

    dialog.coloringButton =
        AddButton(parts.actions, "Color", Translate("Dialogs/Community/Color"), ButtonStyle::Primary, "brush");
    // A sibling app's picture is always free, so the three never show together.
    dialog.adBadge = AddBadge(parts.picture, "AdBadge", "play_arrow", "Dialogs/Community/AdToColor");
    dialog.orsolinBadge = AddBadge(parts.picture, "OrsolinBadge", "open_in_new", "Dialogs/Community/FromOrsolin");
    dialog.kaviroBadge = AddBadge(parts.picture, "KaviroBadge", "open_in_new", "Dialogs/Community/FromKaviro");
    return dialog;
}

}  // namespace Tessarune::Scenes
