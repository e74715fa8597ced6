#pragma once

#include "core/dialogs/RateUsDialog.h"
#include "menu/FeedbackDialog.h"

/// The two dialogs that ask what the player thinks of the game.
namespace Tessarune::Scenes {

/// "RateUsDialog", with the stages "Stars" ("Star1" to "Star5"), "Store", "Email" and "RemindLater".
Dialogs::RateUsDialog& BuildRateUsDialog(SceneObject& canvas);

/// "FeedbackDialog", with "Write", "Later" and "Never".
Dialogs::FeedbackDialog& BuildFeedbackDialog(SceneObject& canvas);

/// The logo under an arc of five golden stars, a child of that width and two thirds as high.
UiRect& AddStarredLogo(SceneObject& parent, float width);

}  // namespace Tessarune::Scenes
