#include "scenes/services/DeviceScreens.h"

#include "scenes/Clearance.h"
#include "scenes/Widgets.h"
#include "services/screens/ConsentForm.h"
#include "services/screens/LinkCopiedToast.h"

namespace Tessarune::Scenes {
namespace {

using namespace Theme;
using namespace Widgets;

void AddConsentPoint(SceneObject& list, std::string icon, std::string_view term) {
    constexpr float kPointIconSize = 76;
    constexpr float kPointTextSize = 48;
    // A column gives the text its width before asking for its height; the icon stands in the padding.
    LinearLayout& point = AddColumn(list, "Point");
    point.padding.left = kPointIconSize + kSpaceM;
    AddParagraph(point.object(), "Text", Translate(term), kBody.Sized(kPointTextSize)).SetAlignment(Anchor::kLeft);
    UiImage& image = AddIcon(point.object(), "Icon", std::move(icon), kVioletDeep);
    image.rect().Place(Anchor::kLeft, {0, 0}, Vec2(kPointIconSize));
    LayoutOf(image.object()).ignoresLayout = true;
}

}  // namespace

void BuildConsentForm(SceneObject& parent) {
    SceneObject& canvas = AddCanvas(parent, "ConsentCanvas", Order::kSystem).object();
    const DialogFrame frame = AddDialogFrame(canvas, "ConsentForm");
    auto& form = canvas.Add<ConsentForm>();
    form.panel = frame.root;
    // Only the splash is behind it, which needs little dimming.
    frame.backImage.SetColor(Color(kVioletDeep).WithAlpha(0.16f));

    AddNotice(frame.card, "Notice", "verified_user", Translate("Consent/Title"), Translate("Consent/Text"));

    LinearLayout& points = AddColumn(frame.card, "Points", kSpaceM);
    points.padding = Insets::All(kSpaceM);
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

void BuildLinkCopiedToast(SceneObject& parent) {
    constexpr float kHeight = 150;
    constexpr float kBelowTopBar = 260;
    Canvas& canvas = AddCanvas(parent, "ShareCanvas", Order::kSystem);
    LinearLayout& row = AddRow(canvas.object(), "LinkCopied");
    row.padding = Insets::Sides(kSpaceL);
    row.rect().Place(Anchor::kTop, {0, -kBelowTopBar}, {0, kHeight});
    KeepClear(row.rect(), Utils::OffsetType::Move, {.notch = true});

    SceneObject& pill = row.object();
    pill.SetActive(false);
    pill.Add<SizeFitter>(true, false);
    pill.Add<UiImage>().SetCornerRadius(kFullyRound).SetShadow(kRaisedShadow).SetColor(kInk);
    AddIcon(pill, "Icon", "link", kLavender);
    AddLabel(pill, "Text", Translate("Share/LinkCopied"), kStrong.In(kWhite));

    auto& toast = canvas.object().Add<LinkCopiedToast>();
    toast.group = pill.Add<CanvasGroup>();
    toast.group->SetAlpha(0);
}

}  // namespace Tessarune::Scenes
