#pragma once

#include "engine/scene/Component.h"

namespace Tessarune {

/// Runs the store's review flow. It lives on the root object, which decides when to ask.
class ReviewRequester : public Component {
public:
    static constexpr std::string_view TAG = "[In-App-Review] ";

    /// The callback runs only if the flow went through.
    void Request(Action onReviewShowed = {});

    // These stores have no such flow.
    void iOSReviewRequest(const Action& /*onReviewShowed*/) {}
    void HuaweiReviewRequest(const Action& /*onReviewShowed*/) {}

private:
    Routine RequestNextFrame(Action onReviewShowed);
    void Launch(const Action& onReviewShowed);
};

}  // namespace Tessarune
