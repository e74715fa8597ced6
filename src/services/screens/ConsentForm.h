#pragma once

#include "platform/Presenters.h"

namespace Tessarune {

/// The consent question, where the device has no form of its own. While it shows, Enter agrees and Back closes it
/// unanswered. It lives on the root object.
class ConsentForm : public Platform::ConsentPresenter {
public:
    /// Inactive until the form is shown.
    Handle<SceneObject> panel;

    void ShowForm(Callback onClosed) override;

    void OnAgreeClick() { Close(true); }
    void OnDisagreeClick() { Close(false); }
    void OnPrivacyPolicyClick();

    void OnUpdate() override;

private:
    void Close(std::optional<bool> agreed);

    Callback _onClosed;
};

}  // namespace Tessarune
