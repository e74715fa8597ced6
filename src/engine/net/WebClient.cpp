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

/// Pictures of players come many at a time and from hosts that may accept and then say nothing. Leaving a host's last
/// two connections to everything else means that a page of such pictures never holds back a list, a vote or an upload.
constexpr long kConnectionsPerHostForMany = NetworkThread::kConnectionsPerHost - 2;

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
    // Over the last seconds alone, so that bytes sent long ago, however many, buy no time now.
    if (options.leastRate <= 0 || now - WebRequestOptions::kLeastRateWindow < transfer.startTime) return std::nullopt;
    const auto moved = static_cast<double>(transfer.seenBytes - transfer.progress.front().bytes);
    if (moved < options.leastRate * WebRequestOptions::kLeastRateWindow) return "The host answers too slowly";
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
    if (options.decodesImage) {
        options.largestReply = std::min(options.largestReply, Png::LargestFileSize(options.largestImageSide));
    }
    auto transfer = std::make_shared<Transfer>();
    transfer->hostKey = Url::HostKey(options.url);
    transfer->exchange = std::make_shared<Exchange>(std::move(options));
    _waiting.push_back(transfer);
    // While replies are delivered the count of requests under way is not yet whole.
    if (!_isDelivering) StartWaiting();
    return transfer;
}

void WebClient::Start(const std::shared_ptr<Transfer>& transfer) {
    transfer->startTime = transfer->lastProgressTime = GameTime();
    transfer->progress = {{.time = transfer->startTime}};
    _network->Add(transfer->exchange);
    _transfers.push_back(transfer);
}

bool WebClient::HasRoomFor(const Transfer& transfer) const {
    const auto countThere = [&](bool onlyMany) {
        return std::ranges::count_if(_transfers, [&](const auto& other) {
            return other->hostKey == transfer.hostKey && (!onlyMany || other->exchange->options.isOneOfMany);
        });
    };
    if (countThere(false) >= NetworkThread::kConnectionsPerHost) return false;
    return !transfer.exchange->options.isOneOfMany || countThere(true) < kConnectionsPerHostForMany;
}

void WebClient::StartWaiting() {
    for (const auto& transfer : std::exchange(_waiting, {})) {
        if (!transfer->IsWanted()) continue;
        if (HasRoomFor(*transfer)) {
            Start(transfer);
        } else {
            _waiting.push_back(transfer);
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
    StartWaiting();
}

void WebClient::NoteProgress() {
    const double now = GameTime();
    const double windowStart = now - WebRequestOptions::kLeastRateWindow;
    for (const auto& transfer : _transfers) {
        // Only the last seconds are judged, so only their samples and the one before them are kept, however long the
        // transfer runs.
        std::deque<Transfer::Progress>& progress = transfer->progress;
        while (progress.size() > 1 && progress[1].time <= windowStart) progress.pop_front();
        const std::size_t bytes = transfer->exchange->receivedBytes + transfer->exchange->sentBytes;
        if (std::exchange(transfer->seenBytes, bytes) == bytes) continue;
        transfer->lastProgressTime = now;
        transfer->progress.push_back({.time = now, .bytes = bytes});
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
