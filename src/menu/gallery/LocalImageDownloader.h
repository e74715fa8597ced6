#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Tessarune::Menu {

/// Loads many small image files without starting them all at once: one a frame and the newest request first, so the
/// cells in view come before those scrolled past. It is made on first use and goes with the scene, and the requests
/// that still wait go with it, unanswered.
class LocalImageDownloader : public Component {
public:
    static constexpr int DEFAULT_MAX_CONCURRENT_REQUESTS = 200;

    class Result {
    public:
        explicit Result(Image image) : _image(std::move(image)) {}
        /// Once only.
        TexturePtr CreateTextureFromReceivedData() { return Texture::FromImage(std::move(_image)); }

    private:
        Image _image;
    };

    struct Request {
        std::string picName;
        Path file;
        std::function<void(Result)> onDone;
        Action onError;
    };

    /// 0 stands for the default.
    int MaxConcurrentRequests = 0;

    static LocalImageDownloader& Instance();

    void Enqueue(Request request) { _queuedRequests.push_back(std::move(request)); }

    void OnStart() override { StartRoutine(Schedule()); }

private:
    Routine Schedule();
    Routine Download(Request request);

    static inline Handle<LocalImageDownloader> _instance;
    std::vector<Request> _queuedRequests;
    int _executingRequests = 0;
};

}  // namespace Tessarune::Menu
