#pragma once

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "scenes/Theme.h"

/// The pieces that every scene is built from. Each adds a named child to `parent` and returns its main component.
/// A new child fills its parent unless it has a size of its own; place it with `.rect().Place(...)` or a layout.
/// Stories find objects by these names.
namespace Tessarune::Widgets {

/// Scaled by width on a phone and by height on a tablet.
Canvas& AddCanvas(SceneObject& parent, std::string name, int sortOrder);

/// An object that draws nothing.
UiRect& AddGroup(SceneObject& parent, std::string name, bool active = true);

UiImage& AddImage(SceneObject& parent, std::string name, Color color = kWhite, float cornerRadius = 0);

/// An image that stops pointers.
UiImage& AddPanel(SceneObject& parent, std::string name, Color color = Theme::kSurface, float cornerRadius = 0);

/// White and rounded, with a soft shadow. It stops pointers.
UiImage& AddCard(SceneObject& parent, std::string name, float cornerRadius = Theme::kRadiusCard);

/// Centred. Icons are Material icon names.
UiImage& AddIcon(SceneObject& parent, std::string name, std::string icon, Color color = Theme::kSlate,
                 float size = Theme::kIconSize);

Label& AddLabel(SceneObject& parent, std::string name, std::string text, Theme::TextStyle style = Theme::kBody);

/// A label that wraps.
Label& AddParagraph(SceneObject& parent, std::string name, std::string text, Theme::TextStyle style = Theme::kBody);

/// Centred.
Spinner& AddSpinner(SceneObject& parent, std::string name, float size = 120);

enum class ButtonStyle {
    /// Violet: the one main action of a screen.
    Primary,
    /// Pale lavender.
    Secondary,
    /// White with a shadow, for use over a picture or the backdrop.
    Floating,
    /// No background.
    Plain,
};

/// A pill one touch target high, with the children "Icon" (if any) and "Label". In a layout it is as wide as its text.
Button& AddButton(SceneObject& parent, std::string name, std::string text, ButtonStyle style = ButtonStyle::Primary,
                  std::string icon = {});

/// A disc with the child "Icon". Its touch target is full size however small the disc.
Button& AddIconButton(SceneObject& parent, std::string name, std::string icon,
                      ButtonStyle style = ButtonStyle::Floating, float size = 144);

/// Children keep their preferred sizes and are centred.
LinearLayout& AddRow(SceneObject& parent, std::string name, float spacing = Theme::kSpaceS);

/// Children span its width.
LinearLayout& AddColumn(SceneObject& parent, std::string name, float spacing = Theme::kSpaceS);

/// The object's layout element, added on first use.
LayoutElement& LayoutOf(SceneObject& object);

/// Fixed room in a row or column.
void AddGap(SceneObject& parent, float size);

/// A masked view with the child "Content", which is anchored at its start and has no length yet. Give the content a
/// layout group and a SizeFitter, or size it yourself.
ScrollView& AddScrollView(SceneObject& parent, std::string name, Axis axis);

/// An icon on a pale disc, a title and a line of explanation: the head of a dialog, and what an empty or failed
/// screen shows. As tall as its content; outside a layout it is centred in its parent.
struct Notice {
    SceneObject& object;
    UiImage& icon;
    Label& title;
    Label& text;
};
Notice AddNotice(SceneObject& parent, std::string name, std::string icon, std::string title, std::string text);

/// An inactive, screen-filling object for a dialog component: a dimming image that stops pointers, and a centred card
/// that pops in, stacks its children and is as tall as they are.
struct DialogFrame {
    SceneObject& root;
    UiImage& backImage;
    SceneObject& card;
};
DialogFrame AddDialogFrame(SceneObject& canvas, std::string name, float width = Theme::kDialogWidth);

/// "Close", in the card's upper right corner and outside its layout.
Button& AddCloseButton(SceneObject& card);

}  // namespace Tessarune::Widgets
