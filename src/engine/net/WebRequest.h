#pragma once

#include <string>
#include <vector>

#include "engine/image/Png.h"
#include "engine/render/Texture.h"
#include "engine/scene/Routine.h"

namespace Tessarune {

/// One part of a multipart form: a plain field, or a file when it has a content type.
struct FormPart {
    std::string name;
    std::string content;
    std::string fileName;
    std::string contentType;
};

/// Everything that a request can be told. Times are seconds of game time, and 0 means no limit. Every request has the
/// usual stall limit and least rate unless it is told otherwise, so that no host, silent or trickling, can keep it
/// waiting for ever; one that must also end by a certain time says so with `timeout`. All of them count from when the
/// request is handed to the network, connecting and the handshake included: at once, unless it waits its turn for
/// one of its host's connections.
struct WebRequestOptions {
    static constexpr std::size_t kUsualLargestReply = 16 << 20;
    static constexpr double kUsualStallTimeout = 10;
    /// Far below any working line, and far above a host that holds a request open with a byte now and then.
    static constexpr double kUsualLeastRate = 1024;
    /// The least rate is judged over this many of the last seconds, once the request has run that long. Connecting,
    /// the handshake and the host's thinking fit in it, and a burst earns nothing once it has left it.
    static constexpr double kLeastRateWindow = 10;

    std::string url;
    /// With parts the request is a multipart POST, without them a GET.
    std::vector<FormPart> form;
    /// The whole exchange.
    double timeout = 0;
    /// How long the exchange may stand still: no byte sent and none received. Connecting is standing still.
    double stallTimeout = kUsualStallTimeout;
    /// Bytes a second, sent and received together, over the last `kLeastRateWindow` seconds.
    double leastRate = kUsualLeastRate;
    /// What a reply of this kind can weigh. For an image, what a PNG of `largestImageSide` can weigh bounds it too.
    std::size_t largestReply = kUsualLargestReply;
    bool decodesImage = false;
    /// An image with a longer side is a failure, found from its header before it is decoded.
    int largestImageSide = Png::kLargestSide;
    /// One of many alike that come at once, such as a page of players' pictures. Together they take only some of a
    /// host's connections, so that nothing else ever waits behind them.
    bool isOneOfMany = false;
};

struct WebResponse {
    /// Empty on success. It never holds the address, whose query may be secret.
    std::string error;
    /// 0 when no reply came.
    int status = 0;
    /// Empty on failure. For an image request, the PNG file.
    std::string body;
    /// The decoded image of an image request.
    TexturePtr texture;

    /// The whole reply came, with a status below 400, and an image decoded.
    bool IsSuccess() const { return error.empty(); }
};

struct Transfer;

/// A web request under way. It is sent when it is made and abandoned when this object goes, so one that a routine
/// waits for ends with the routine:
///
///     const WebResponse reply = co_await WebRequest::Get(address, timeout);
class [[nodiscard]] WebRequest {
public:
    static WebRequest Get(std::string url, double timeout = 0);
    static WebRequest Post(std::string url, std::vector<FormPart> form, double timeout = 0);
    /// A reply that is no PNG, or too large a one, is a failure.
    static WebRequest GetTexture(std::string url, double timeout = 0, int largestSide = Png::kLargestSide);

    explicit WebRequest(WebRequestOptions options);
    WebRequest(WebRequest&&) noexcept = default;
    ~WebRequest();

    bool IsDone() const;
    std::size_t downloadedBytes() const;
    /// Of the form, sent so far.
    std::size_t uploadedBytes() const;
    /// Meaningful once the request is done.
    const WebResponse& response() const;

    /// Hands the request over to an owner. The callback runs once, later, unless the owner goes first.
    void Then(const Owner& owner, std::function<void(const WebResponse&)> callback) &&;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    WebResponse await_resume() const { return response(); }

private:
    std::shared_ptr<Transfer> _transfer;
};

}  // namespace Tessarune
