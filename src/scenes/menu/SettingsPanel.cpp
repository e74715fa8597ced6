/*
 * Builds the settings dialog as a column of rows, each with an icon, a text and one button for the
 * whole row. A tap reaches a SettingsManager method through that button; the switches take no taps
 * themselves. Three switches are stored in the manager, while the vibration switch follows the
 * setting through a second listener. The manager must be added before the rows, because they
 * register listeners on it.
 */
#include "scenes/menu/SettingsPanel.h"

#include "core/GameManager.h"
#include "core/ui/NativeBackObjectUI.h"
#include "scenes/Widgets.h"
#include "scenes/menu/MenuHeader.h"

namespace Tessarune::Scenes {
namespace {

using namespace Theme;
using namespace Widgets;
using Menu::SettingsManager;
using Menu::SettingsToggle;

constexpr float kRowHeight = 180;
constexpr float kDiscSize = 124;
constexpr float kKnobSize = 84;
constexpr float kKnobMargin = SettingsToggle::kInactiveCirclePosition;
// The track is built round the knob's travel: at the active position the knob still has
// kKnobMargin on its right, the same as on its left when inactive. The height is 84 plus that
// margin above and below.
constexpr Vec2 kTrackSize{SettingsToggle::kActiveCirclePosition + kKnobSize + kKnobMargin, kKnobSize + 2 * kKnobMargin};
constexpr Shadow kKnobShadow{Color(0.2f, 0.1f, 0.4f, 0.25f), 16, {0, -4}};

/// The whole row takes the tap. Its text is the term "Settings/NAME".
Button& AddSettingRow(SceneObject& rows, const std::string& name, std::string icon, SettingsManager& settings,
                      void (SettingsManager::*onClick)()) {
    SceneObject& row = AddGroup(rows, name).object();
    LayoutOf(row).SetPreferredSize({-1, kRowHeight});

    UiImage& disc = AddImage(row, "Disc", kLavenderPale, kFullyRound);
    disc.rect().Place(Anchor::kLeft, {0, 0}, Vec2(kDiscSize));
    AddIcon(disc.object(), "Icon", std::move(icon), kVioletDeep, kDiscSize * 0.56f);
    // The right inset keeps the text clear of the switch. The privacy row has only a 64-wide icon
    // there but keeps the same inset, so the texts of all rows have the same width.
    AddParagraph(row, "Label", Translate("Settings/" + name), kStrong.In(kInk))
        .SetAlignment(Anchor::kLeft)
        .rect()
        .Fill({.left = kDiscSize + kSpaceM, .right = kTrackSize.x + kSpaceS});

    auto& button = row.Add<Button>();
    button.pressedScale = 0.98f;
    button.onClick.Add(settings, onClick);
    return button;
}

SettingsToggle& AddSwitch(Button& row) {
    UiImage& track = AddImage(row.object(), "Switch", kWhite, kFullyRound);
    track.rect().Place(Anchor::kRight, {0, 0}, kTrackSize);
    UiImage& knob = AddImage(track.object(), "Knob", kWhite, kFullyRound).SetShadow(kKnobShadow);

    auto& toggle = track.object().Add<SettingsToggle>();
    toggle.back = track;
    // The knob starts at the inactive position, as kKnobMargin is that very constant.
    toggle.circle = knob.rect().Place(Anchor::kLeft, {kKnobMargin, 0}, Vec2(kKnobSize));
    return toggle;
}

/// The panel keeps no switch for this row, so one is wired here to show what the tap did.
SceneObject& AddVibrationRow(SceneObject& rows, SettingsManager& settings) {
    Button& row = AddSettingRow(rows, "Vibration", "vibration", settings, &SettingsManager::OnVibroClick);
    SettingsToggle& toggle = AddSwitch(row);
    // GameManager::Instance must exist by now, since the setting is read while the panel is being
    // built.
    toggle.SetStateImmediate(GameManager::Instance->audioConfig.vibroOn);
    // Added after OnVibroClick, which AddSettingRow has registered. It relies on running second,
    // so that it reads vibroOn once the tap has been handled.
    row.onClick.Add(toggle, [&toggle] { toggle.SetState(GameManager::Instance->audioConfig.vibroOn); });
    return row.object();
}

void AddPrivacyRow(SceneObject& rows, SettingsManager& settings) {
    constexpr float kRuleThickness = 4;
    constexpr float kLinkIconSize = 64;
    AddGap(rows, kSpaceS);
    LayoutOf(AddImage(rows, "Rule", kLavenderPale).object()).SetPreferredSize({-1, kRuleThickness});
    AddGap(rows, kSpaceS);

    Button& row = AddSettingRow(rows, "Privacy", "verified_user", settings, &SettingsManager::OnPrivacyPolicyClick);
    AddIcon(row.object(), "Link", "open_in_new").rect().Place(Anchor::kRight, {0, 0}, Vec2(kLinkIconSize));
}

}  // namespace

SettingsManager& BuildSettingsPanel(SceneObject& canvas) {
    const DialogFrame frame = AddDialogFrame(canvas, "Settings");
    StandBelowMenuHeader(frame.root, frame.card);
    auto& settings = frame.root.Add<SettingsManager>();
    settings.mainPanel = frame.card.rect();

    AddLabel(frame.card, "Title", Translate("Settings/Title"), kTitle).SetAlignment(Anchor::kLeft);
    SceneObject& rows = AddColumn(frame.card, "Rows", 0).object();
    settings.music = AddSwitch(AddSettingRow(rows, "Music", "music_note", settings, &SettingsManager::OnMusicClick));
    settings.sound = AddSwitch(AddSettingRow(rows, "Sound", "volume_up", settings, &SettingsManager::OnSoundClick));
    // The manager gets the whole row here, not its switch.
    settings.vibroSeparator = AddVibrationRow(rows, settings);
    settings.notifications =
        AddSwitch(AddSettingRow(rows, "Reminders", "notifications", settings, &SettingsManager::OnNotificationsClick));
    AddPrivacyRow(rows, settings);

    AddCloseButton(frame.card).onClick.Add(settings, [&settings] { settings.CloseSettings(true); });
    // The back key ends in the same method as the close button, but passes false where that passes
    // true.
    frame.root.Add<Core::NativeBackObjectUI>(Core::UIObjectType::Settings,
                                             [&settings] { settings.CloseSettings(false); });
    return settings;
}

}  // namespace Tessarune::Scenes
