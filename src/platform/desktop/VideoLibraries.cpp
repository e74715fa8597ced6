/*
 * Loads four FFmpeg libraries at run time and fills a table with the addresses of their functions.
 * The first Get runs Open, which creates a Finder to load the libraries and looks up each function
 * by name. The table is complete or not there at all, since one missing function throws, so
 * callers need not test its pointers.
 */
#include "platform/desktop/VideoLibraries.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/SharedLibrary.h"

namespace Tessarune::Platform {
namespace {

/// The versions that the headers describe, since another major version lays out its structures differently.
const std::array<std::string, 4> kLibraries{
    fmt::format("libavutil.so.{}", LIBAVUTIL_VERSION_MAJOR),
    fmt::format("libswscale.so.{}", LIBSWSCALE_VERSION_MAJOR),
    fmt::format("libavcodec.so.{}", LIBAVCODEC_VERSION_MAJOR),
    fmt::format("libavformat.so.{}", LIBAVFORMAT_VERSION_MAJOR),
};

class Finder {
public:
    Finder() {
        for (const std::string& name : kLibraries) _libraries.emplace_back(name);
    }

    // The field's own type sets the signature of the pointer, so it follows the FFmpeg headers.
    template <class Function>
    void Find(Function& function, const char* name) const {
        // The first library with the name wins: av_packet_alloc is not in libavutil or libswscale
        // and is found in libavcodec.
        for (const SharedLibrary& library : _libraries) {
            function = library.TryFind<Function>(name);
            if (function) return;
        }
        throw std::runtime_error(fmt::format("FFmpeg has no {}", name));
    }

private:
    std::vector<SharedLibrary> _libraries;
};

// A new function needs both a field in VideoLibraries and a line here; without the line its
// pointer stays null.
VideoLibraries Open() {
    // The finder is destroyed on return while the pointers remain in use, so they rely on
    // SharedLibrary leaving its library loaded.
    const Finder finder;
    VideoLibraries av;
    // The text has to match the field, as the compiler cannot notice a pointer filled from another
    // function's name.
    finder.Find(av.av_strerror, "av_strerror");
    finder.Find(av.av_log_set_level, "av_log_set_level");
    finder.Find(av.av_opt_set, "av_opt_set");
    finder.Find(av.av_frame_alloc, "av_frame_alloc");
    finder.Find(av.av_frame_free, "av_frame_free");
    finder.Find(av.av_frame_get_buffer, "av_frame_get_buffer");
    finder.Find(av.av_frame_make_writable, "av_frame_make_writable");
    finder.Find(av.av_packet_alloc, "av_packet_alloc");
    finder.Find(av.av_packet_free, "av_packet_free");
    finder.Find(av.av_packet_rescale_ts, "av_packet_rescale_ts");
    finder.Find(av.avcodec_find_encoder, "avcodec_find_encoder");
    finder.Find(av.avcodec_alloc_context3, "avcodec_alloc_context3");
    finder.Find(av.avcodec_open2, "avcodec_open2");
    finder.Find(av.avcodec_free_context, "avcodec_free_context");
    finder.Find(av.avcodec_parameters_from_context, "avcodec_parameters_from_context");
    finder.Find(av.avcodec_send_frame, "avcodec_send_frame");
    finder.Find(av.avcodec_receive_packet, "avcodec_receive_packet");
    finder.Find(av.avformat_alloc_output_context2, "avformat_alloc_output_context2");
    finder.Find(av.avformat_new_stream, "avformat_new_stream");
    finder.Find(av.avformat_write_header, "avformat_write_header");
    finder.Find(av.avformat_free_context, "avformat_free_context");
    finder.Find(av.av_interleaved_write_frame, "av_interleaved_write_frame");
    finder.Find(av.av_write_trailer, "av_write_trailer");
    finder.Find(av.avio_open, "avio_open");
    finder.Find(av.avio_closep, "avio_closep");
    finder.Find(av.sws_getCachedContext, "sws_getCachedContext");
    finder.Find(av.sws_getCoefficients, "sws_getCoefficients");
    finder.Find(av.sws_setColorspaceDetails, "sws_setColorspaceDetails");
    finder.Find(av.sws_scale, "sws_scale");
    finder.Find(av.sws_freeContext, "sws_freeContext");
    return av;
}

}  // namespace

const VideoLibraries& VideoLibraries::Get() {
    // One thread sets up a local static while others wait, and an exception from Open leaves it
    // unset, hence the new attempt on the next call.
    static const VideoLibraries libraries = Open();
    return libraries;
}

}  // namespace Tessarune::Platform
