#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/image/Image.h"
#include "engine/storage/Files.h"

namespace Tessarune::Platform {

/// One video, encoded on a thread of its own. It takes its name only when it is complete; one that fails or is
/// abandoned leaves nothing behind. The destructor waits for a video that was told to finish and abandons any other.
class VideoWriter {
public:
    static constexpr std::size_t kLongestQueue = 8;

    explicit VideoWriter(Path file);
    ~VideoWriter();

    /// False while the encoder is behind, and after it has failed.
    bool HasRoom() const;
    /// Also returns when the writer is done.
    void WaitForRoom();

    /// The image shows from that frame of the video until the next image. Never waits: in a full queue it takes the
    /// place of the newest image.
    void Add(Image image, int frameNumber);

    /// Holds the last image until the video has that many frames.
    void Finish(int frameCount);
    /// Returns once the thread has let go of the file.
    void Abandon();

    bool IsDone() const;
    void WaitUntilDone();

private:
    struct Shot {
        Image image;
        int frameNumber = 0;
    };

    void Run();
    bool Encode(const Path& draft);
    std::optional<Shot> WaitForShot();

    const Path _file;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Shot> _queue;
    std::optional<int> _frameCount;
    std::atomic<bool> _isAbandoned = false;
    bool _isDone = false;
    std::jthread _thread;
};

}  // namespace Tessarune::Platform
