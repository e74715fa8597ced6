/*
 * A handle on a Transfer that WebClient drives: making it sends the request, and the accessors
 * read what has arrived or been delivered so far. Dropping the handle abandons the transfer,
 * unless Then has handed it to an owner.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/Transfer.h"
#include "engine/net/WebClient.h"

namespace Tessarune {

WebRequest WebRequest::Get(std::string url, double timeout) {
    return WebRequest({.url = std::move(url), .timeout = timeout});
}

WebRequest WebRequest::Post(std::string url, std::vector<FormPart> form, double timeout) {
    return WebRequest({.url = std::move(url), .form = std::move(form), .timeout = timeout});
}

WebRequest WebRequest::GetTexture(std::string url, double timeout, int largestSide) {
    return WebRequest(
        {.url = std::move(url), .timeout = timeout, .decodesImage = true, .largestImageSide = largestSide});
}

WebRequest::WebRequest(WebRequestOptions options) : _transfer(GetWebClient().Send(std::move(options))) {}

WebRequest::~WebRequest() {
    // A handle that was moved from, or used up by Then, holds no transfer.
    if (_transfer) _transfer->isAbandoned = true;
}

bool WebRequest::IsDone() const {
    // For an image this comes later than the exchange's `hasEnded`, after the decoding.
    return _transfer->isDone;
}

std::size_t WebRequest::downloadedBytes() const {
    return _transfer->exchange->receivedBytes;
}

std::size_t WebRequest::uploadedBytes() const {
    return _transfer->exchange->sentBytes;
}

const WebResponse& WebRequest::response() const {
    return _transfer->response;
}

void WebRequest::Then(const Owner& owner, std::function<void(const WebResponse&)> callback) && {
    _transfer->ownerLife = owner.life();
    _transfer->callback = std::move(callback);
    // With the pointer gone, the destructor of this handle no longer abandons the transfer.
    _transfer.reset();
}

void WebRequest::await_suspend(Routine::Frame frame) const {
    Until([this] { return IsDone(); }).await_suspend(frame);
}

}  // namespace Tessarune
