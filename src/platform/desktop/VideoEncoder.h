#pragma once

#include <memory>

#include "engine/image/Image.h"
#include "engine/storage/Files.h"

namespace Tessarune::Platform {

/// Writes an MP4 file that plays anywhere: H.264 in yuv420p at a constant rate, even sides, the index at the front
/// and no sound. The file is usable only after Finish. Every failure throws.
class VideoEncoder {
public:
    static constexpr int kFramesPerSecond = 30;
    static constexpr int kLongestSide = 1280;

    /// The video has the shape of the source, and its size too if that is within the longest side.
    VideoEncoder(const Path& file, int sourceWidth, int sourceHeight);
    ~VideoEncoder();

    /// Sets what the following frames show. An image of another size is scaled.
    void SetImage(const Image& image);
    void AddFrame();
    int frameCount() const { return _frameCount; }

    void Finish();

private:
    struct Codec;

    void WritePackets();

    std::unique_ptr<Codec> _codec;
    int _frameCount = 0;
};

}  // namespace Tessarune::Platform
