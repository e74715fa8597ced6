/*
 * Asks for a store review in steps: wait a frame, request the flow, and launch it only if the
 * request brought no error. An error at either step is logged and ends the chain without the
 * callback.
 */
#include "core/utils/ReviewRequester.h"

#include "engine/base/Application.h"
#include "platform/Device.h"

namespace Tessarune {
namespace {

bool ReportIfFailed(const std::optional<std::string>& error) {
    if (error) Log::Warning("{}Review was failed. {}", ReviewRequester::TAG, *error);
    return error.has_value();
}

}  // namespace

void ReviewRequester::Request(Action onReviewShowed) {
    Log::Info("{}Try show dialog.", TAG);
    // In the editor the chain stops here, so the callback does not run.
    if (GetApplication().isEditor) {
        Log::Info("{}Review in Editor.", TAG);
        return;
    }
    StartRoutine(RequestNextFrame(std::move(onReviewShowed)));
}

Routine ReviewRequester::RequestNextFrame(Action onReviewShowed) {
    co_await NextFrame();
    Platform::GetDevice().storeReview->RequestFlow(*this, [this, onReviewShowed](const auto& error) {
        if (!ReportIfFailed(error)) Launch(onReviewShowed);
    });
}

void ReviewRequester::Launch(const Action& onReviewShowed) {
    // The callback is copied into the closure, because the reference passed in may be gone when
    // the reply comes.
    Platform::GetDevice().storeReview->LaunchFlow(*this, [onReviewShowed](const auto& error) {
        if (ReportIfFailed(error)) return;
        Log::Info("{}Review was succesfully.", TAG);
        if (onReviewShowed) onReviewShowed();
    });
}

}  // namespace Tessarune
