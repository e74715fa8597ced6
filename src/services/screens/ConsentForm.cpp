/*
 * Keeps one pending callback, which also marks the form as open: ShowForm stores it, and Close
 * spends it with true, false or no answer.
 */
#include "services/screens/ConsentForm.h"

#include "core/GameManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "platform/Device.h"

namespace Tessarune {

void ConsentForm::ShowForm(Callback onClosed) {
    _onClosed = std::move(onClosed);
    panel->SetActive(true);
}

void ConsentForm::OnPrivacyPolicyClick() {
    PlayClickSound();
    Platform::GetDevice().opener->Open(GameManager::Instance->config.appData.UrlPrivacyPolicy());
}

void ConsentForm::OnUpdate() {
    if (!_onClosed) return;
    if (GetInput().TakeKey(Key::Back)) {
        Close(std::nullopt);
    } else if (GetInput().TakeKey(Key::Enter)) {
        OnAgreeClick();
    }
}

void ConsentForm::Close(std::optional<bool> agreed) {
    if (!_onClosed) return;
    PlayClickSound();
    panel->SetActive(false);
    // Emptied before the call, so a callback that shows the form again does not lose the new
    // callback.
    std::exchange(_onClosed, {})(agreed);
}

}  // namespace Tessarune
