#pragma once

#include "engine/scene/SceneObject.h"

/// What a phone's system would show over the game, and a desktop leaves to us.
namespace Tessarune {
class NoticeToast;
}

namespace Tessarune::Scenes {

/// "ConsentForm", with the buttons "Agree", "Disagree" and "PrivacyPolicy".
void BuildConsentForm(SceneObject& parent);

/// "Notice", with "Pill/Lines/Text" and "Pill/Lines/Detail".
NoticeToast& BuildNoticeToast(SceneObject& parent);

}  // namespace Tessarune::Scenes
