/*
 * Passes images through a short queue to a thread that encodes them into a draft, then writes the
 * finished draft under the final name. The queue, the frame count and the done flag are shared
 * under one mutex, and one condition variable wakes both sides. The thread runs until Finish or
 * Abandon is called or the encoding fails.
 */
#include "platform/desktop/VideoWriter.h"

#include "engine/base/Log.h"
#include "platform/desktop/VideoEncoder.h"

namespace Tessarune::Platform {

// The thread is the last member, so it starts once the others exist and is joined before they are
// destroyed.
VideoWriter::VideoWriter(Path file) : _file(std::move(file)), _thread([this] { Run(); }) {}

VideoWriter::~VideoWriter() {
    if (!_frameCount) Abandon();
}

bool VideoWriter::HasRoom() const {
    const std::scoped_lock lock(_mutex);
    return !_isDone && _queue.size() < kLongestQueue;
}

void VideoWriter::WaitForRoom() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _isDone || _queue.size() < kLongestQueue; });
}

void VideoWriter::Add(Image image, int frameNumber) {
    const std::scoped_lock lock(_mutex);
    // If the queue ends with frames 20 and 22, adding 24 drops 22, and image 20 is held until 24.
    if (_queue.size() >= kLongestQueue) _queue.pop_back();
    _queue.push_back({std::move(image), frameNumber});
    _changed.notify_all();
}

void VideoWriter::Finish(int frameCount) {
    const std::scoped_lock lock(_mutex);
    _frameCount = frameCount;
    _changed.notify_all();
}

void VideoWriter::Abandon() {
    {
        const std::scoped_lock lock(_mutex);
        // Set under the lock although it is atomic, or a thread about to wait could miss the
        // notice.
        _isAbandoned = true;
        _changed.notify_all();
    }
    // Outside the block above, because it takes the same mutex.
    WaitUntilDone();
}

bool VideoWriter::IsDone() const {
    const std::scoped_lock lock(_mutex);
    return _isDone;
}

void VideoWriter::WaitUntilDone() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _isDone; });
}

void VideoWriter::Run() {
    // Under a temporary name, so that the start after a crash clears it away with the other unfinished writes.
    const Path draft = Files::TemporaryName(_file);
    try {
        if (Encode(draft)) Files::Write(_file, Files::Read(draft));
    } catch (const std::exception& error) {
        Log::Error("[Recorder] The recording failed. {}", error.what());
    }
    std::error_code ignored;
    std::filesystem::remove(draft, ignored);

    // Done is reported last, so whoever waited finds the draft already dealt with.
    const std::scoped_lock lock(_mutex);
    _queue.clear();
    _isDone = true;
    _changed.notify_all();
}

bool VideoWriter::Encode(const Path& draft) {
    std::optional<Shot> shot = WaitForShot();
    if (_isAbandoned) return false;
    if (!shot) throw std::runtime_error("No frame was drawn");

    // The first image fixes the size of the whole video.
    VideoEncoder encoder(draft, shot->image.width, shot->image.height);
    while (shot && !_isAbandoned) {
        encoder.SetImage(shot->image);
        encoder.AddFrame();
        shot = WaitForShot();
        if (_isAbandoned) break;
        // With images at 0 and 5, the first gets one frame above and four more here. The count is
        // set when no shot came, because abandonment was ruled out just before.
        const int heldUntil = shot ? shot->frameNumber : *_frameCount;
        while (encoder.frameCount() < heldUntil && !_isAbandoned) encoder.AddFrame();
    }
    if (_isAbandoned) return false;
    encoder.Finish();
    return true;
}

std::optional<VideoWriter::Shot> VideoWriter::WaitForShot() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_queue.empty() || _frameCount || _isAbandoned; });
    // Images still queued at Finish are handed out first; nothing is returned only once the queue
    // is empty.
    if (_queue.empty()) return std::nullopt;
    Shot shot = std::move(_queue.front());
    _queue.pop_front();
    _changed.notify_all();
    return shot;
}

}  // namespace Tessarune::Platform
