#pragma once

#include "engine/scene/SceneObject.h"

/// What a phone's system would show over the game, and a desktop leaves to us.
namespace Tessarune::Scenes {

/// "ConsentForm", with the buttons "Agree", "Disagree" and "PrivacyPolicy".
void BuildConsentForm(SceneObject& parent);

/// "LinkCopied".
void BuildLinkCopiedToast(SceneObject& parent);

}  // namespace Tessarune::Scenes
