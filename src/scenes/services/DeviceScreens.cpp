/*
 * Builds two screens, each on its own canvas in the system order: a consent form and a notice
 * toast. The form is a dialog of texts and buttons whose clicks go to a ConsentForm on the canvas.
 * The toast is one hidden pill with two rows as rooms for it, and the NoticeToast that is returned
 * receives all the parts along with the measures of the detail text.
 */
#include "scenes/services/DeviceScreens.h"

#include "scenes/Clearance.h"
#include "scenes/Widgets.h"
#include "services/screens/ConsentForm.h"
#include "services/screens/NoticeToast.h"

namespace Tessarune::Scenes {
namespace {

using namespace Theme;
using namespace Widgets;

// The term is a translation key, not the text itself.
void AddConsentPoint(SceneObject& list, std::string icon, std::string_view term) {
    constexpr float kPointIconSize = 76;
    constexpr float kPointTextSize = 48;
    // A column gives the text its width before asking for its height; the icon stands in the padding.
    LinearLayout& point = AddColumn(list, "Point");
    // Keeps the text clear of the icon: the icon covers 0 to 76 from the left and the text starts
    // kSpaceM after that.
    point.padding.left = kPointIconSize + kSpaceM;
    AddParagraph(point.object(), "Text", Translate(term), kBody.Sized(kPointTextSize)).SetAlignment(Anchor::kLeft);
    UiImage& image = AddIcon(point.object(), "Icon", std::move(icon), kVioletDeep);
    image.rect().Place(Anchor::kLeft, {0, 0}, Vec2(kPointIconSize));
    // Without this the column would stack the icon below the text and undo its placement.
    LayoutOf(image.object()).ignoresLayout = true;
}

}  // namespace

void BuildConsentForm(SceneObject& parent) {
    SceneObject& canvas = AddCanvas(parent, "ConsentCanvas", Order::kSystem).object();
    const DialogFrame frame = AddDialogFrame(canvas, "ConsentForm");
    // The component sits on the canvas, while the panel it is given is the dialog frame inside.
    auto& form = canvas.Add<ConsentForm>();
    form.panel = frame.root;
    // Only the splash is behind it, which needs little dimming.
    frame.backImage.SetColor(Color(kVioletDeep).WithAlpha(0.16f));

    AddNotice(frame.card, "Notice", "verified_user", Translate("Consent/Title"), Translate("Consent/Text"));

    LinearLayout& points = AddColumn(frame.card, "Points", kSpaceM);
    points.padding = Insets::All(kSpaceM);
    // The background is on the column's own object, so it grows with the points and needs no size
    // of its own.
    points.object().Add<UiImage>().SetCornerRadius(kRadiusCard).SetColor(kBackdrop);
    AddConsentPoint(points.object(), "lock", "Consent/Local");
    AddConsentPoint(points.object(), "campaign", "Consent/Ads");

    SceneObject& buttons = AddColumn(frame.card, "Buttons", kSpaceS).object();
    AddButton(buttons, "Agree", Translate("Consent/Agree")).onClick.Add(form, &ConsentForm::OnAgreeClick);
    AddButton(buttons, "Disagree", Translate("Consent/Disagree"), ButtonStyle::Secondary)
        .onClick.Add(form, &ConsentForm::OnDisagreeClick);
    AddButton(buttons, "PrivacyPolicy", Translate("Consent/PrivacyPolicy"), ButtonStyle::Plain, "open_in_new")
        .onClick.Add(form, &ConsentForm::OnPrivacyPolicyClick);
    // The last button has no background, so its own height is margin enough.
    frame.card.Get<LinearLayout>()->padding.bottom = kSpaceS;
}

NoticeToast& BuildNoticeToast(SceneObject& parent) {
    constexpr float kLowRoomHeight = 260;
    constexpr float kLeastPillHeight = 150;
    constexpr float kDetailTextSize = 40;
    Canvas& canvas = AddCanvas(parent, "ShareCanvas", Order::kSystem);
    auto& toast = canvas.object().Add<NoticeToast>();
    toast.canvas = canvas;

    LinearLayout& low = AddRow(canvas.object(), "Notice");
    // The room is 260 high and its content is aligned to the bottom, so a lower pill rests on the
    // bottom edge and a taller one grows upwards.
    low.rect().AlongBottom(kLowRoomHeight, {.left = kSpaceM, .right = kSpaceM, .bottom = kSpaceXl});
    low.alignment = Anchor::kBottom;
    // Move shifts the whole room up past the system bar and the banner and keeps its height, where
    // Compress would make it smaller.
    KeepClear(low.rect(), Utils::OffsetType::Move, {.systemBar = true, .banner = true});
    toast.lowRoom = low.object();
    // The second room bears the same name as the first, so a path such as "Notice/Pill/Lines/Text"
    // reads the same whichever room holds the pill.
    LinearLayout& placed = AddRow(canvas.object(), "Notice");
    placed.padding = Insets::Sides(kSpaceM);
    toast.placedRoom = placed.object();

    SceneObject& pill = AddImage(low.object(), "Pill", kInk, kFullyRound).SetShadow(kRaisedShadow).object();
    // Hidden twice over, inactive here and with zero alpha below, so showing it takes both an
    // activation and a fade.
    pill.SetActive(false);
    pill.Add<LinearLayout>(Axis::Horizontal, kSpaceS).padding = {kSpaceL, kSpaceL, kSpaceS, kSpaceS};
    // A notice with a single line still gets a pill 150 high; the zero sets no least width.
    LayoutOf(pill).SetMinSize({0, kLeastPillHeight});
    toast.pill = pill.Add<CanvasGroup>();
    toast.pill->SetAlpha(0);
    toast.icon = AddIcon(pill, "Icon", "link", kLavender);
    LinearLayout& lines = AddColumn(pill, "Lines", kSpaceXs);
    lines.alignment = Anchor::kLeft;
    toast.text = AddLabel(lines.object(), "Text", "", kStrong.In(kWhite));
    toast.detail = AddLabel(lines.object(), "Detail", "", kBody.Sized(kDetailTextSize).In(kLavender));
    // Both rooms keep a margin at each side, around the pill's padding and its icon.
    toast.detailIndent = 2 * kSpaceM + 2 * kSpaceL + kIconSize + kSpaceS;
    // Face and size repeat the style of the Detail label above. Change them together, or the toast
    // works with measures of a text that is drawn differently.
    toast.detailFace = kBody.face;
    toast.detailTextSize = kDetailTextSize;
    return toast;
}

}  // namespace Tessarune::Scenes
