/*
 * Builds the column of cards on the right: regions, palette and preview. BuildToolCards lays out
 * the column, and one function for each card fills it with lines of tools whose clicks go to the
 * manager, its preview manager or a palette panel. The wiring also runs the other way, as the
 * cards hand the palette panels and the hold buttons to these managers. The manager's
 * previewManager and its rt_Preview must therefore be set before BuildToolCards is called.
 */
#include "preparation/PalettePanels.h"
#include "preparation/PreprocessingPreviewManager.h"
#include "scenes/Widgets.h"
#include "scenes/preparation/Desk.h"

namespace Tessarune::Scenes {
namespace {

using namespace Preparation;
using namespace Theme;
using namespace Widgets;

/// For a mouse, so smaller than a touch target.
constexpr float kRowHeight = 104;
constexpr float kSmallIcon = 54;
constexpr float kFieldWidth = 170;
constexpr Vec2 kCaretSize{5, 56};
constexpr int kLongestNumber = 4;
constexpr float kPreviewSide = 700;

// The title serves twice, as the object's name and as the heading. It is copied for the name and
// moved only in its last use.
SceneObject& AddToolCard(SceneObject& cards, std::string title) {
    SceneObject& card = AddCard(cards, title, kRadiusSmall).object();
    auto& column = card.Add<LinearLayout>(Axis::Vertical, kSpaceS);
    column.stretchesAcross = true;
    column.padding = Insets::All(kSpaceM);
    AddLabel(card, "Title", std::move(title), kHeading.Sized(50)).SetAlignment(Anchor::kLeft);
    return card;
}

// Lines that mix fields or fixed-size items with a tool pass false, so that a 170-unit field keeps
// its width and the flexible tool takes the rest.
SceneObject& AddLine(SceneObject& card, bool sharesEqually = true) {
    LinearLayout& row = AddRow(card, "Line");
    row.sharesEqually = sharesEqually;
    return row.object();
}

// Makes a normal button and then shrinks its parts for this dense column. It counts on the button
// having a LinearLayout on its own object and a Label somewhere below.
Button& AddTool(SceneObject& line, std::string name, std::string text, std::string icon = {},
                ButtonStyle style = ButtonStyle::Secondary) {
    Button& button = AddButton(line, std::move(name), std::move(text), style, std::move(icon));
    SceneObject& object = button.object();
    object.Get<LinearLayout>()->padding = Insets::Sides(kSpaceS);
    object.Get<LinearLayout>()->spacing = kSpaceXs;
    object.GetInChildren<Label>()->SetFont(kCaption.face, kCaption.size);
    // The icon is optional: the switches and SaveAll name one, the other tools do not, hence the
    // check.
    if (SceneObject* image = object.Find("Icon")) image->rect().SetSize(Vec2(kSmallIcon));
    // The height is fixed while -1 sets no preferred width; the flexible share lets the tool take
    // up the room left in its line.
    LayoutOf(object).SetPreferredSize({-1, kRowHeight});
    LayoutOf(object).flexible = 1;
    return button;
}

// Takes a pointer to the manager's flag and one to the method that flips it, so one function
// serves both switches. The click only calls the toggle. The box is redrawn from the flag in
// onViewChanged, so it also follows changes that do not come from this button.
void AddSwitch(SceneObject& line, std::string name, std::string text, PreprocessingManager& manager,
               bool PreprocessingManager::*isOn, void (PreprocessingManager::*toggle)()) {
    Button& button = AddTool(line, std::move(name), std::move(text), "check_box");
    button.onClick.Add(manager, toggle);
    // The icon is dereferenced without a check, which holds because AddTool was given an icon name
    // just above.
    UiImage& box = *button.object().Find("Icon")->Get<UiImage>();
    manager.onViewChanged.Add(
        box, [&box, &manager, isOn] { box.SetIcon(manager.*isOn ? "check_box" : "check_box_outline_blank"); });
}

TextField& AddNumberField(SceneObject& line, std::string name, std::string hint) {
    SceneObject& object = AddImage(line, std::move(name), kBackdrop, kSpaceS).SetOutline(kLavender, 4).object();
    LayoutOf(object).SetPreferredSize({kFieldWidth, kRowHeight});
    auto& field = object.Add<TextField>();
    field.maxLength = kLongestNumber;
    field.label = AddLabel(object, "Text", "", kStrong.In(kInk));
    // The caret is a child of the label, so it is placed relative to the text and not to the
    // field.
    field.caret = AddImage(field.label->object(), "Caret", kViolet).rect().Place(Anchor::kCenter, {0, 0}, kCaretSize);
    field.placeholder = AddLabel(object, "Hint", std::move(hint), kBody.Sized(kCaption.size)).object();
    // A number is short: a click means a new one.
    field.onSelect.Add(field, [&field](const std::string&) { field.SetText(""); });
    return field;
}

// No click is connected here. The returned component goes to the preview manager, which is how a
// held button reaches it.
PreprocessingPreviewButton& AddHoldButton(SceneObject& line, std::string name, std::string icon) {
    SceneObject& object = AddImage(line, std::move(name), kLavenderPale, kFullyRound).object();
    LayoutOf(object).SetPreferredSize(Vec2(kRowHeight));
    AddIcon(object, "Icon", std::move(icon), kVioletDeep, kSmallIcon);
    return object.Add<PreprocessingPreviewButton>();
}

void AddRegionsCard(SceneObject& cards, PreprocessingManager& manager) {
    using Manager = PreprocessingManager;
    SceneObject& card = AddToolCard(cards, "Regions");
    SceneObject& switches = AddLine(card);
    AddSwitch(switches, "Covers", "Covers", manager, &Manager::showFront, &Manager::ToggleFront);
    AddSwitch(switches, "Random", "Random tint", manager, &Manager::randomizeHighlight, &Manager::ToggleRandomize);
    SceneObject& actions = AddLine(card);
    AddTool(actions, "Clear", "No highlight").onClick.Add(manager, &Manager::PrepareForPreview);
    AddTool(actions, "SaveNumbers", "Save labels").onClick.Add(manager, &Manager::SaveNumbers);
}

void AddPaletteCard(SceneObject& cards, PreprocessingManager& manager) {
    SceneObject& card = AddToolCard(cards, "Palette");
    SceneObject& move = AddLine(card, false);
    // The panel component sits on the line that holds its fields. Both fields are assigned before
    // the Move tool is connected, so a click finds them in place.
    auto& swap = move.Add<NumbersSwapManager>();
    swap.from = AddNumberField(move, "From", "from");
    swap.to = AddNumberField(move, "To", "to");
    AddTool(move, "Move", "Move color").onClick.Add(swap, &NumbersSwapManager::OnSwapButtonClick);
    manager.swapManager = swap;

    SceneObject& dark = AddLine(card, false);
    // Same pattern as the line above, with a single field for the color's number.
    auto& change = dark.Add<ChangePaletteColorManager>();
    change.idTmp = AddNumberField(dark, "Color", "color");
    AddTool(dark, "Dark", "Dark or white number")
        .onClick.Add(change, &ChangePaletteColorManager::OnChangeColorButtonClick);
    manager.changeManager = change;
}

void AddPreviewCard(SceneObject& cards, PreprocessingManager& manager) {
    // Dereferenced at once, so BuildDesk assigns the preview manager before it builds the cards.
    PreprocessingPreviewManager& preview = *manager.previewManager;
    SceneObject& card = AddToolCard(cards, "Preview");
    UiImage& image = AddImage(AddLine(card, false), "Image", kWhite, kSpaceS);
    // The image uses the render target's own texture, so it shows what the preview camera draws
    // without a copy.
    image.SetTexture(preview.rt_Preview->texture()).SetOutline(kPink, 4);
    LayoutOf(image.object()).SetPreferredSize(Vec2(kPreviewSide));

    // Six buttons of 104 units take 624 of the cards' 900, which leaves the rest for gaps and
    // paddings.
    SceneObject& pad = AddLine(card, false);
    preview.leftMoveCamButton = AddHoldButton(pad, "Left", "arrow_back");
    preview.rightMoveCamButton = AddHoldButton(pad, "Right", "arrow_forward");
    preview.upMoveCamButton = AddHoldButton(pad, "Up", "arrow_upward");
    preview.downMoveCamButton = AddHoldButton(pad, "Down", "arrow_downward");
    preview.zoomCamButton = AddHoldButton(pad, "ZoomIn", "zoom_in");
    preview.zoomOutCamButton = AddHoldButton(pad, "ZoomOut", "zoom_out");

    SceneObject& actions = AddLine(card);
    AddTool(actions, "Reset", "Reset frame").onClick.Add(preview, &PreprocessingPreviewManager::ResetPreview);
    // Saving the image is a routine, so the click has to start it on the manager; a plain call
    // would only create it. The lambda is there for that extra step.
    AddTool(actions, "SaveImage", "Save preview").onClick.Add(manager, [&manager] {
        manager.StartRoutine(manager.MakePreviewCo());
    });
    AddTool(AddLine(card), "SaveAll", "Save preview and labels", "save", ButtonStyle::Primary)
        .onClick.Add(preview, &PreprocessingPreviewManager::SavePreview);
}

}  // namespace

void BuildToolCards(SceneObject& canvas, PreprocessingManager& manager) {
    UiImage& panel = AddPanel(canvas, "Tools", kBackdrop);
    // Anchored to the whole right edge, with the lower left corner moved by the offsets. On a
    // canvas of 3000 by 2000 the panel covers x from 2100 to 3000 and y from 340 to 2000, exactly
    // beside the view and above the strip. AddView insets by the same two constants.
    panel.rect().SetAnchors(Anchor::kBottomRight, Anchor::kTopRight).SetOffsets({-kCardsWidth, kStripHeight}, {0, 0});
    auto& column = panel.object().Add<LinearLayout>(Axis::Vertical, kSpaceS);
    column.stretchesAcross = true;
    column.padding = Insets::Sides(kSpaceM);

    AddRegionsCard(panel.object(), manager);
    AddPaletteCard(panel.object(), manager);
    AddPreviewCard(panel.object(), manager);
}

}  // namespace Tessarune::Scenes
