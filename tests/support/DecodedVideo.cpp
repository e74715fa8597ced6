/*
 * Decodes a video file with FFmpeg into RGBA images held in memory, along with its codec, pixel
 * format, stream count and length. FromFile opens the container, sets up a decoder for the first
 * stream and passes each decoded frame through ToImage. A failing call that is checked throws
 * FileError, and the Decoder object then releases whatever had been opened by that point.
 */
#include "support/DecodedVideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <array>

#include "engine/base/Owned.h"

namespace Tessarune {
namespace {

// Owns the FFmpeg objects. The container and codec start as null and FFmpeg's free functions
// accept that, so the destructor works after a failure at any step of the setup.
struct Decoder {
    AVFormatContext* container = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();

    ~Decoder() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&container);
    }
};

Image ToImage(const AVFrame& frame) {
    // One in the 16.16 fixed-point form that swscale uses, which leaves contrast and saturation
    // unchanged.
    constexpr int kUnitGain = 1 << 16;
    // The converter works in blocks, and may write past the end of a row.
    constexpr int kSpareRows = 1;
    const Owned<SwsContext, sws_freeContext> converter(sws_getContext(
        frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), frame.width, frame.height, AV_PIX_FMT_RGBA,
        SWS_BILINEAR | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
    const int* coefficients = sws_getCoefficients(frame.colorspace);
    // Tells the converter whether the source uses the full range of values or the narrower video
    // range; the output is full range. Getting this wrong would shift the colours of the frames.
    sws_setColorspaceDetails(converter.get(), coefficients, frame.color_range == AVCOL_RANGE_JPEG, coefficients, 1, 0,
                             kUnitGain, kUnitGain);

    // One row more than the frame needs is allocated, then cut off after the conversion. A 4 by 2
    // frame gets 12 pixels and keeps 8.
    Image image(frame.width, frame.height + kSpareRows);
    const std::array<std::uint8_t*, 4> planes{reinterpret_cast<std::uint8_t*>(image.pixels.data())};
    // RGBA is packed into a single plane, so just the first entry is filled and the other three
    // stay zero.
    const std::array<int, 4> strides{frame.width * static_cast<int>(sizeof(Color32))};
    sws_scale(converter.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data());
    image.height = frame.height;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    return image;
}

}  // namespace

DecodedVideo DecodedVideo::FromFile(const Path& file) {
    const auto check = [&file](int result) {
        if (result < 0) throw FileError("Cannot play " + file.string());
    };
    Decoder decoder;
    check(avformat_open_input(&decoder.container, file.c_str(), nullptr, nullptr));
    check(avformat_find_stream_info(decoder.container, nullptr));
    // The first stream is taken as the video, so a file must have its picture there.
    const AVCodecParameters& stream = *decoder.container->streams[0]->codecpar;
    decoder.codec = avcodec_alloc_context3(avcodec_find_decoder(stream.codec_id));
    check(avcodec_parameters_to_context(decoder.codec, &stream));
    check(avcodec_open2(decoder.codec, nullptr, nullptr));

    // The container gives its duration in units of AV_TIME_BASE, a millionth of a second:
    // 2,500,000 becomes 2.5 seconds.
    DecodedVideo video{.codec = avcodec_get_name(stream.codec_id),
                       .pixelFormat = av_get_pix_fmt_name(decoder.codec->pix_fmt),
                       .streamCount = static_cast<int>(decoder.container->nb_streams),
                       .seconds = static_cast<double>(decoder.container->duration) / AV_TIME_BASE};
    for (bool hasMore = true; hasMore; av_packet_unref(decoder.packet)) {
        hasMore = av_read_frame(decoder.container, decoder.packet) >= 0;
        // When the packets run out, a null packet tells the decoder to hand over the frames it
        // still holds back; without it the last frames could be missing.
        check(avcodec_send_packet(decoder.codec, hasMore ? decoder.packet : nullptr));
        // One packet may yield no frame or several. A negative result ends the inner loop, as it
        // does when the decoder wants more input or has been drained.
        while (avcodec_receive_frame(decoder.codec, decoder.frame) >= 0)
            video.frames.push_back(ToImage(*decoder.frame));
    }
    return video;
}

}  // namespace Tessarune
