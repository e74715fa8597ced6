/*
 * Requests pile up in a vector used as a stack; Schedule, an endless routine, takes the last one
 * and starts a Download for it. Both share _executingRequests, which Download raises and lowers
 * and Schedule compares with the limit.
 */
#include "menu/gallery/LocalImageDownloader.h"

#include "engine/image/ReadPngFile.h"
#include "engine/scene/Stage.h"

namespace Tessarune::Menu {
namespace {

constexpr double kSecondsWhenBusy = 1;

}  // namespace

LocalImageDownloader& LocalImageDownloader::Instance() {
    if (!_instance) _instance = GetStage().activeScene().AddChild("LocalImageDownloader").Add<LocalImageDownloader>();
    return *_instance;
}

Routine LocalImageDownloader::Schedule() {
    // Left at 0, the limit would count as reached with nothing running, and no request would ever
    // start.
    if (MaxConcurrentRequests == 0) MaxConcurrentRequests = DEFAULT_MAX_CONCURRENT_REQUESTS;
    while (true) {
        if (_executingRequests >= MaxConcurrentRequests) {
            co_await Seconds(kSecondsWhenBusy);
            continue;
        }
        if (!_queuedRequests.empty()) {
            Request newest = std::move(_queuedRequests.back());
            _queuedRequests.pop_back();
            StartRoutine(Download(std::move(newest)));
        }
        co_await NextFrame();
    }
}

Routine LocalImageDownloader::Download(Request request) {
    ++_executingRequests;
    std::optional<Image> image = co_await ReadPngFile(request.file);
    // The slot is free again before a callback runs, whatever that callback does.
    --_executingRequests;
    if (image) {
        request.onDone(Result(std::move(*image)));
    } else {
        request.onError();
    }
}

}  // namespace Tessarune::Menu
