/*
 * Encodes RGBA images as H.264 and writes them to an MP4 file with FFmpeg. The constructor opens
 * the encoder and the file and writes the header. SetImage then converts an image into the one
 * reused frame, AddFrame sends that frame with the next timestamp, and WritePackets moves what the
 * encoder has ready into the file. SetImage has to precede the first AddFrame, and Finish comes
 * last because it drains the encoder and writes the index.
 */
#include "platform/desktop/VideoEncoder.h"

#include "platform/desktop/VideoLibraries.h"

#include <fmt/core.h>

#include <array>

namespace Tessarune::Platform {
namespace {

const VideoLibraries& Av() {
    return VideoLibraries::Get();
}

constexpr AVRational kFrameTime{1, VideoEncoder::kFramesPerSecond};
constexpr int kFramesBetweenKeys = 2 * VideoEncoder::kFramesPerSecond;
// FFmpeg takes contrast and saturation in 16.16 fixed point, where 65,536 means unchanged.
constexpr int kUnitGain = 1 << 16;

// FFmpeg reports errors as negative numbers; positive results, such as the row count from
// sws_scale, pass.
void Check(int result, std::string_view step) {
    if (result >= 0) return;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    Av().av_strerror(result, reason.data(), reason.size());
    throw std::runtime_error(fmt::format("Cannot {}: {}", step, reason.data()));
}

template <class T>
T* Require(T* made, std::string_view name) {
    if (!made) throw std::runtime_error(fmt::format("There is no {}", name));
    return made;
}

int EvenBelow(int side) {
    return side - side % 2;
}

void Configure(AVCodecContext& encoder, int sourceWidth, int sourceHeight) {
    // The divisor is at least kLongestSide, so nothing is enlarged: 1920x1080 becomes 1280x720,
    // while 801x600 only loses a column and becomes 800x600.
    const int longest = std::max({sourceWidth, sourceHeight, VideoEncoder::kLongestSide});
    encoder.width = EvenBelow(sourceWidth * VideoEncoder::kLongestSide / longest);
    encoder.height = EvenBelow(sourceHeight * VideoEncoder::kLongestSide / longest);
    encoder.pix_fmt = AV_PIX_FMT_YUV420P;
    // These tags have to agree with the conversion in SetImage, or players show the wrong colours.
    encoder.color_range = AVCOL_RANGE_MPEG;
    encoder.colorspace = AVCOL_SPC_BT709;
    encoder.color_primaries = AVCOL_PRI_BT709;
    encoder.color_trc = AVCOL_TRC_BT709;
    encoder.time_base = kFrameTime;
    encoder.framerate = av_inv_q(kFrameTime);
    encoder.gop_size = kFramesBetweenKeys;
    // Without B-frames, packets come out in the order in which they are shown.
    encoder.max_b_frames = 0;
    // MP4 keeps the codec's parameters in its header, so the encoder has to give them up front.
    encoder.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The game is drawing meanwhile, perhaps on the same cores.
    encoder.thread_count = 1;
    Av().av_opt_set(encoder.priv_data, "preset", "superfast", 0);
    Av().av_opt_set(encoder.priv_data, "crf", "20", 0);
}

}  // namespace

// Owns the FFmpeg objects. If the VideoEncoder constructor throws, this destructor still runs, and
// the free functions accept the pointers that are still null.
struct VideoEncoder::Codec {
    // First, so that a missing library throws before there is anything to free.
    const VideoLibraries& av = VideoLibraries::Get();
    AVFormatContext* container = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* encoder = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;

    ~Codec() {
        av.av_packet_free(&packet);
        av.av_frame_free(&frame);
        av.sws_freeContext(scaler);
        av.avcodec_free_context(&encoder);
        // Freeing the container does not close its file. After Finish the pointer is null and this
        // does nothing.
        if (container) av.avio_closep(&container->pb);
        av.avformat_free_context(container);
    }
};

VideoEncoder::VideoEncoder(const Path& file, int sourceWidth, int sourceHeight) : _codec(std::make_unique<Codec>()) {
    Av().av_log_set_level(AV_LOG_ERROR);
    Codec& codec = *_codec;
    const AVCodec* h264 = Require(Av().avcodec_find_encoder(AV_CODEC_ID_H264), "H.264 encoder");
    codec.encoder = Require(Av().avcodec_alloc_context3(h264), "memory for the encoder");
    Configure(*codec.encoder, sourceWidth, sourceHeight);
    Check(Av().avcodec_open2(codec.encoder, h264, nullptr), "start the encoder");

    // Without the scheme, a colon in the path would be read as one.
    const std::string address = "file:" + file.string();
    Check(Av().avformat_alloc_output_context2(&codec.container, nullptr, "mp4", address.c_str()), "make an MP4 file");
    Check(Av().av_opt_set(codec.container->priv_data, "movflags", "+faststart", 0), "put the index at the front");
    codec.stream = Require(Av().avformat_new_stream(codec.container, nullptr), "memory for the stream");
    codec.stream->time_base = kFrameTime;
    // Copied only after avcodec_open2, which fills in the global header.
    Check(Av().avcodec_parameters_from_context(codec.stream->codecpar, codec.encoder), "describe the stream");
    Check(Av().avio_open(&codec.container->pb, address.c_str(), AVIO_FLAG_WRITE), "create " + file.string());
    Check(Av().avformat_write_header(codec.container, nullptr), "begin the video");

    codec.packet = Require(Av().av_packet_alloc(), "memory for a packet");
    codec.frame = Require(Av().av_frame_alloc(), "memory for a frame");
    codec.frame->format = codec.encoder->pix_fmt;
    codec.frame->width = codec.encoder->width;
    codec.frame->height = codec.encoder->height;
    Check(Av().av_frame_get_buffer(codec.frame, 0), "make a frame");
}

VideoEncoder::~VideoEncoder() = default;

void VideoEncoder::SetImage(const Image& image) {
    Codec& codec = *_codec;
    AVFrame& frame = *codec.frame;
    // The encoder may still hold the previous picture; this gives the frame a buffer of its own
    // before it is overwritten.
    Check(Av().av_frame_make_writable(&frame), "make a frame");

    // An odd side loses its last line, since scaling by one pixel would blur all the others.
    const int height = EvenBelow(image.height);
    codec.scaler = Av().sws_getCachedContext(codec.scaler, EvenBelow(image.width), height, AV_PIX_FMT_RGBA, frame.width,
                                             frame.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    const int* coefficients = Av().sws_getCoefficients(SWS_CS_ITU709);
    // The 1 marks the source as full range and the first 0 the video as limited range.
    Av().sws_setColorspaceDetails(Require(codec.scaler, "scaler"), coefficients, 1, coefficients, 0, 0, kUnitGain,
                                  kUnitGain);

    const std::array<const std::uint8_t*, 4> planes{reinterpret_cast<const std::uint8_t*>(image.pixels.data())};
    // The stride counts the whole row, even when an odd last column is cut: a width of 801 is
    // scaled as 800 but still steps 801 pixels.
    const std::array<int, 4> strides{image.width * static_cast<int>(sizeof(Color32))};
    Check(Av().sws_scale(codec.scaler, planes.data(), strides.data(), 0, height, frame.data, frame.linesize),
          "convert a frame");
}

void VideoEncoder::AddFrame() {
    // Timestamps count in frames, so number 45 shows at 1.5 seconds. Repeated calls hold the same
    // picture.
    _codec->frame->pts = _frameCount++;
    Check(Av().avcodec_send_frame(_codec->encoder, _codec->frame), "encode a frame");
    WritePackets();
}

void VideoEncoder::Finish() {
    // A null frame marks the end, after which the encoder takes no more frames.
    Check(Av().avcodec_send_frame(_codec->encoder, nullptr), "empty the encoder");
    WritePackets();
    Check(Av().av_write_trailer(_codec->container), "write the video's index");
    // Closed here and not left to the destructor, which would ignore a failure.
    Check(Av().avio_closep(&_codec->container->pb), "close the video");
}

void VideoEncoder::WritePackets() {
    Codec& codec = *_codec;
    while (true) {
        const int result = Av().avcodec_receive_packet(codec.encoder, codec.packet);
        // The encoder either wants another frame first or has been drained.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        Check(result, "encode a frame");
        codec.packet->duration = 1;
        // The muxer may have changed the stream's time base when it wrote the header. With
        // 1/15360, frame 45 becomes 45 * 512 = 23,040, and the duration of 1 becomes 512.
        Av().av_packet_rescale_ts(codec.packet, kFrameTime, codec.stream->time_base);
        Check(Av().av_interleaved_write_frame(codec.container, codec.packet), "write a frame");
    }
}

}  // namespace Tessarune::Platform
