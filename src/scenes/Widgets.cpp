/*
 * Builds interface pieces by adding child objects with components to a parent, from bare groups
 * and images up to whole dialog frames. The larger pieces are made of the smaller ones: a card is
 * a panel, a panel is an image, and a button is a row with a background, an icon and a label.
 * Nothing is remembered between calls; the results are references to components in the object
 * tree. Children are drawn and stacked in the order in which they are added, so the order of calls
 * matters.
 */
#include "scenes/Widgets.h"

#include "core/utils/DeviceUtils.h"
#include "engine/tween/Motion.h"

namespace Tessarune::Widgets {
namespace {

using namespace Theme;

constexpr float kButtonTextSize = 56;
constexpr float kButtonIconSize = 72;
constexpr float kNoticeDiscSize = 240;
constexpr float kNoticeWidth = 1100;

/// Lets a dialog's card grow into place whenever the dialog opens.
class PopIn : public Component {
public:
    // A dialog can be reopened while the last tween still runs. That tween is stopped first, or
    // two would drive the scale at once. OutBack goes a little past 1 before it settles there.
    void OnEnabled() override {
        constexpr float kFirstScale = 0.88f;
        constexpr float kSeconds = 0.25f;
        KillTweens(object());
        object().SetLocalScale(kFirstScale);
        TweenScale(object(), 1.0f, kSeconds).SetEase(Ease::OutBack);
    }
};

/// Gives the object the style's background and returns the colour for what stands on it.
Color AddButtonBackground(SceneObject& object, ButtonStyle style) {
    // Returns before an image is added, so code that looks for a button's UiImage must not use the
    // Plain style.
    if (style == ButtonStyle::Plain) return kSlate;
    UiImage& image = object.Add<UiImage>().SetCornerRadius(kFullyRound);
    if (style == ButtonStyle::Primary) {
        image.SetGradient(kViolet, kVioletDeep).SetShadow({Color(kViolet).WithAlpha(0.38f), 48, {0, -14}});
        return kWhite;
    }
    if (style == ButtonStyle::Floating) {
        image.SetShadow(kCardShadow);
        return kSlate;
    }
    // What is left is Secondary; a new style needs a branch of its own above, or it will look like
    // this one.
    image.SetColor(kLavenderPale);
    return kVioletDeep;
}

}  // namespace

Canvas& AddCanvas(SceneObject& parent, std::string name, int sortOrder) {
    auto& canvas = parent.AddChild(std::move(name)).Add<Canvas>();
    canvas.SetSortOrder(sortOrder);
    // A match of 1 ties the scale to the height, 0 to the width.
    canvas.SetMatch(DeviceUtils::IsTablet() ? 1 : 0);
    return canvas;
}

UiRect& AddGroup(SceneObject& parent, std::string name, bool active) {
    return parent.AddChild(std::move(name), active).rect();
}

UiImage& AddImage(SceneObject& parent, std::string name, Color color, float cornerRadius) {
    auto& image = parent.AddChild(std::move(name)).Add<UiImage>();
    image.SetColor(color);
    return image.SetCornerRadius(cornerRadius);
}

UiImage& AddPanel(SceneObject& parent, std::string name, Color color, float cornerRadius) {
    UiImage& panel = AddImage(parent, std::move(name), color, cornerRadius);
    panel.SetCatchesInput(true);
    return panel;
}

UiImage& AddCard(SceneObject& parent, std::string name, float cornerRadius) {
    return AddPanel(parent, std::move(name), kSurface, cornerRadius).SetShadow(kCardShadow);
}

UiImage& AddIcon(SceneObject& parent, std::string name, std::string icon, Color color, float size) {
    UiImage& image = AddImage(parent, std::move(name), color).SetIcon(std::move(icon));
    image.rect().Place(Anchor::kCenter, {0, 0}, Vec2(size));
    return image;
}

Label& AddLabel(SceneObject& parent, std::string name, std::string text, TextStyle style) {
    auto& label = parent.AddChild(std::move(name)).Add<Label>();
    label.SetColor(style.color);
    return label.SetFont(style.face, style.size).SetText(std::move(text));
}

Label& AddParagraph(SceneObject& parent, std::string name, std::string text, TextStyle style) {
    return AddLabel(parent, std::move(name), std::move(text), style).SetWraps(true);
}

Spinner& AddSpinner(SceneObject& parent, std::string name, float size) {
    auto& spinner = parent.AddChild(std::move(name)).Add<Spinner>();
    spinner.SetColor(kViolet);
    spinner.rect().Place(Anchor::kCenter, {0, 0}, Vec2(size));
    return spinner;
}

// The button is itself a row, which is how it gets its width from its icon and label; the
// preferred width of -1 leaves that to the row. Callers can reach the LinearLayout to change the
// padding.
Button& AddButton(SceneObject& parent, std::string name, std::string text, ButtonStyle style, std::string icon) {
    LinearLayout& row = AddRow(parent, std::move(name), kSpaceS);
    row.padding = Insets::Sides(kSpaceL);
    SceneObject& object = row.object();
    LayoutOf(object).SetPreferredSize({-1, kTouchTarget});

    const Color ink = AddButtonBackground(object, style);
    if (!icon.empty()) AddIcon(object, "Icon", std::move(icon), ink, kButtonIconSize);
    // The ink replaces the colour that the text style brings along.
    AddLabel(object, "Label", std::move(text), kStrong.Sized(kButtonTextSize)).SetColor(ink);
    // Has to follow the icon and the label, since ContentSize measures them. The width is taken
    // once, for buttons that no layout sizes.
    object.rect().Place(Anchor::kCenter, {0, 0}, {row.ContentSize(0), kTouchTarget});
    return object.Add<Button>();
}

Button& AddIconButton(SceneObject& parent, std::string name, std::string icon, ButtonStyle style, float size) {
    constexpr float kIconShare = 0.56f;
    UiRect& rect = AddGroup(parent, std::move(name)).Place(Anchor::kCenter, {0, 0}, Vec2(size));
    // Makes up half of the missing size on each edge. A disc larger than the touch target gets 0,
    // not a negative margin that would shrink its hit area.
    rect.hitMargin = std::max(kTouchTarget - size, 0.0f) / 2;
    // The background is an argument here, so it is in place before the icon is added on top. At
    // the default size of 144 the icon measures 144 * 0.56, about 81.
    AddIcon(rect.object(), "Icon", std::move(icon), AddButtonBackground(rect.object(), style), size * kIconShare);
    auto& button = rect.object().Add<Button>();
    button.pressedScale = 0.9f;
    return button;
}

LinearLayout& AddRow(SceneObject& parent, std::string name, float spacing) {
    return AddGroup(parent, std::move(name)).object().Add<LinearLayout>(Axis::Horizontal, spacing);
}

LinearLayout& AddColumn(SceneObject& parent, std::string name, float spacing) {
    auto& column = AddGroup(parent, std::move(name)).object().Add<LinearLayout>(Axis::Vertical, spacing);
    column.stretchesAcross = true;
    return column;
}

// Later callers get the same element, so a new preferred size replaces the one set by a builder
// such as AddButton instead of competing with it.
LayoutElement& LayoutOf(SceneObject& object) {
    auto* element = object.Get<LayoutElement>();
    return element ? *element : object.Add<LayoutElement>();
}

void AddGap(SceneObject& parent, float size) {
    // Square, so that the same gap works along either axis.
    LayoutOf(parent.AddChild("Gap")).SetPreferredSize(Vec2(size));
}

ScrollView& AddScrollView(SceneObject& parent, std::string name, Axis axis) {
    SceneObject& object = AddGroup(parent, std::move(name)).object();
    object.Add<Mask>();
    auto& view = object.Add<ScrollView>();
    view.horizontal = axis == Axis::Horizontal;
    view.vertical = !view.horizontal;
    view.content = AddGroup(object, "Content");
    if (view.vertical) {
        view.content->AlongTop(0);
    } else {
        // Spans the view's height and starts with no width. The pivot on the left edge keeps the
        // start in place while the content grows to the right.
        view.content->SetAnchors(Anchor::kBottomLeft, Anchor::kTopLeft).SetPivot(Anchor::kLeft);
    }
    return view;
}

Notice AddNotice(SceneObject& parent, std::string name, std::string icon, std::string title, std::string text) {
    SceneObject& object = AddColumn(parent, std::move(name), kSpaceS).object();
    // The height of 0 is a placeholder that the fitter replaces with the height of the column.
    object.rect().Place(Anchor::kCenter, {0, 0}, {kNoticeWidth, 0});
    object.Add<SizeFitter>(false, true);

    // The column stretches the badge, not the disc, which therefore stays round. The disc hangs
    // from the top, so the extra kSpaceS becomes room above the title.
    SceneObject& badge = object.AddChild("Badge");
    LayoutOf(badge).SetPreferredSize({-1, kNoticeDiscSize + kSpaceS});
    UiImage& disc = AddImage(badge, "Disc", kWhite, kFullyRound);
    disc.SetGradient(kLavender, kPinkPale, UiImage::Direction::DownRight);
    disc.rect().Place(Anchor::kTop, {0, 0}, Vec2(kNoticeDiscSize));

    // A braced list is evaluated from left to right, which puts the title above the text in the
    // column.
    return {object, AddIcon(disc.object(), "Icon", std::move(icon), kVioletDeep, kNoticeDiscSize / 2),
            AddParagraph(object, "Title", std::move(title), kTitle), AddParagraph(object, "Text", std::move(text))};
}

DialogFrame AddDialogFrame(SceneObject& canvas, std::string name, float width) {
    SceneObject& root = AddGroup(canvas, std::move(name), false).object();
    UiImage& back = AddPanel(root, "Back", Color(kInk).WithAlpha(0.5f));

    // Comes after the dimming image and so lies over it. As a panel it also stops pointers, so a
    // tap on the card doesn't reach the image behind.
    SceneObject& card = AddCard(root, "Card", kRadiusSheet).SetShadow(kRaisedShadow).object();
    card.rect().Place(Anchor::kCenter, {0, 0}, {width, 0});
    auto& column = card.Add<LinearLayout>(Axis::Vertical, kSpaceM);
    column.stretchesAcross = true;
    column.padding = {kSpaceXl, kSpaceXl, kSpaceXl, kSpaceXl};
    card.Add<SizeFitter>(false, true);
    // On the card and not on the root, so that the dimming image doesn't scale with it.
    card.Add<PopIn>();
    return {root, back, card};
}

Button& AddCloseButton(SceneObject& card) {
    constexpr float kSize = 116;
    Button& button = AddIconButton(card, "Close", "close", ButtonStyle::Secondary, kSize);
    button.rect().Place(Anchor::kTopRight, {-kSpaceM, -kSpaceM}, Vec2(kSize));
    // Without this the card's column would stack the button and stretch it across.
    LayoutOf(button.object()).ignoresLayout = true;
    return button;
}

}  // namespace Tessarune::Widgets
