#include "engine/net/WebClient.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/image/Png.h"
#include "engine/net/NetworkThread.h"
#include "engine/net/Transfer.h"
#include "engine/net/Url.h"

namespace Tessarune {
namespace {

/// Pictures come many at a time and from hosts that may accept and then say nothing. Leaving a host's last two
/// connections to everything else means that a page of such pictures never holds back a list, a vote or an upload.
constexpr long kPictureConnectionsPerHost = NetworkThread::kConnectionsPerHost - 2;

void Finish(Transfer& transfer, WebResponse response) {
    if (!response.IsSuccess()) response.body.clear();
    transfer.response = std::move(response);
    transfer.isDone = true;
    if (!transfer.callback || !transfer.IsWanted()) return;
    Guarded("a request's callback", [&transfer] { transfer.callback(transfer.response); });
}

/// Why the request must end now, if it must.
std::optional<std::string> FindTimeOut(const Transfer& transfer) {
    const WebRequestOptions& options = transfer.exchange->options;
    const double now = GameTime();
    const auto hasPassed = [now](double limit, double since) { return limit > 0 && now - since >= limit; };
    if (hasPassed(options.timeout, transfer.startTime) || hasPassed(options.stallTimeout, transfer.lastProgressTime)) {
        return "Request timeout";
    }
    // An average over the whole exchange, so that a reply the host thinks about for a while after a quick upload is
    // no trickle, and a host that dribbles out a reply of any size is caught in the end.
    const double ratedSeconds = now - transfer.startTime - WebRequestOptions::kLeastRateGrace;
    if (options.leastRate > 0 && ratedSeconds > 0 &&
        static_cast<double>(transfer.seenBytes) < options.leastRate * ratedSeconds) {
        return "The host answers too slowly";
    }
    return std::nullopt;
}

WebResponse TakeOutcome(Exchange& exchange) {
    return {.error = std::move(exchange.error), .status = exchange.status, .body = std::move(exchange.body)};
}

}  // namespace

WebClient::WebClient(Path caFile) : _caFile(std::move(caFile)) {}

WebClient::~WebClient() = default;

std::shared_ptr<Transfer> WebClient::Send(WebRequestOptions options) {
    if (!_network) _network = std::make_unique<NetworkThread>(_caFile);
    auto transfer = std::make_shared<Transfer>();
    transfer->exchange = std::make_shared<Exchange>(std::move(options));
    transfer->origin = Url::Origin(transfer->exchange->options.url);
    // While replies are delivered the count of pictures under way is not yet whole.
    if (transfer->exchange->options.decodesImage && (_isDelivering || !HasRoomForPicture(transfer->origin))) {
        _heldPictures.push_back(transfer);
    } else {
        Start(transfer);
    }
    return transfer;
}

void WebClient::Start(const std::shared_ptr<Transfer>& transfer) {
    transfer->startTime = transfer->lastProgressTime = GameTime();
    _network->Add(transfer->exchange);
    _transfers.push_back(transfer);
}

bool WebClient::HasRoomForPicture(const std::string& origin) const {
    const auto isPictureThere = [&origin](const auto& transfer) {
        return transfer->exchange->options.decodesImage && transfer->origin == origin;
    };
    return std::ranges::count_if(_transfers, isPictureThere) < kPictureConnectionsPerHost;
}

void WebClient::StartHeldPictures() {
    for (const auto& transfer : std::exchange(_heldPictures, {})) {
        if (!transfer->IsWanted()) continue;
        if (HasRoomForPicture(transfer->origin)) {
            Start(transfer);
        } else {
            _heldPictures.push_back(transfer);
        }
    }
}

void WebClient::DeliverFinished() {
    NoteProgress();
    // Callbacks may send new requests.
    _isDelivering = true;
    for (const auto& transfer : std::exchange(_transfers, {})) {
        if (!transfer->IsWanted()) {
            Cancel(*transfer);
        } else if (transfer->exchange->hasEnded) {
            Receive(transfer);
        } else if (std::optional<std::string> timeOut = FindTimeOut(*transfer)) {
            Cancel(*transfer);
            Finish(*transfer, {.error = std::move(*timeOut)});
        } else {
            _transfers.push_back(transfer);
        }
    }
    _isDelivering = false;
    StartHeldPictures();
}

void WebClient::NoteProgress() {
    bool isLineMoving = false;
    for (const auto& transfer : _transfers) {
        const std::size_t bytes = transfer->exchange->receivedBytes + transfer->exchange->sentBytes;
        if (std::exchange(transfer->seenBytes, bytes) == bytes) continue;
        transfer->lastProgressTime = GameTime();
        isLineMoving = true;
    }
    // Waiting for a connection behind replies that are arriving is no fault of the request. Behind a host that has
    // gone silent the clocks run on, so that the whole queue fails together.
    for (const auto& transfer : _transfers) {
        if (isLineMoving && transfer->isQueued) transfer->startTime = transfer->lastProgressTime = GameTime();
        transfer->isQueued = !transfer->exchange->hasConnection;
    }
}

void WebClient::Cancel(Transfer& transfer) {
    transfer.exchange->isCancelled = true;
    _network->Wake();
}

void WebClient::Receive(const std::shared_ptr<Transfer>& transfer) {
    const std::shared_ptr<Exchange> exchange = transfer->exchange;
    if (!exchange->options.decodesImage || !exchange->error.empty()) {
        Finish(*transfer, TakeOutcome(*exchange));
        return;
    }
    GetWorkers().Run(
        _owner, [exchange] { return Png::Decode(exchange->body, exchange->options.largestImageSide); },
        [transfer](std::optional<Image> image) {
            WebResponse response = TakeOutcome(*transfer->exchange);
            if (image) {
                response.texture = Texture::FromImage(std::move(*image));
            } else {
                response.error = "The reply is not a usable image";
            }
            Finish(*transfer, std::move(response));
        });
}

}  // namespace Tessarune
