#include "engine/net/CurlCall.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <cmath>

#include "engine/base/Strings.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/Transfer.h"
#include "engine/net/Url.h"

namespace Tessarune {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
/// Servers commonly close a connection after five idle seconds, and curl does not always notice before it sends.
constexpr long kLongestIdleSeconds = 3;
constexpr long kFirstErrorStatus = 400;

void FreeUrl(CURLU* url) {
    Curl().url_cleanup(url);
}

void FreeText(char* text) {
    Curl().free(text);
}

std::optional<double> ConnectLimit(const WebRequestOptions& options) {
    std::optional<double> limit;
    for (const double candidate : {options.timeout, options.stallTimeout}) {
        if (candidate > 0) limit = std::min(candidate, limit.value_or(candidate));
    }
    return limit;
}

bool IsLoopback(const std::string& address) {
    const Owned<CURLU, FreeUrl> url(Curl().url());
    char* found = nullptr;
    if (Curl().url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
        Curl().url_get(url.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) {
        return false;
    }
    const Owned<char, FreeText> host(found);
    if (in_addr number{}; inet_pton(AF_INET, found, &number) == 1) {
        return ntohl(number.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return ToLower(found) == "localhost" || std::string_view(found) == "[::1]";
}

}  // namespace

CurlCall::CurlCall(CURLM* multi, std::shared_ptr<Exchange> exchange)
    : _multi(multi), _exchange(std::move(exchange)), _easy(Curl().easy_init()) {}

CurlCall::~CurlCall() {
    if (_easy) Curl().multi_remove_handle(_multi, _easy.get());
}

CURL* CurlCall::Start(const Path& caFile) {
    const WebRequestOptions& options = _exchange->options;
    CURL* easy = _easy.get();
    if (!easy || !Url::IsWebAddress(options.url)) {
        End(easy ? CURLE_UNSUPPORTED_PROTOCOL : CURLE_FAILED_INIT);
        return nullptr;
    }

    Curl().easy_setopt(easy, CURLOPT_URL, options.url.c_str());
    Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    Curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
    Curl().easy_setopt(easy, CURLOPT_MAXAGE_CONN, kLongestIdleSeconds);
    Curl().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Connecting and the handshake move none of the bytes that are watched, so the stall limit bounds them, and
    // curl gives up as soon as the request would.
    if (const std::optional<double> limit = ConnectLimit(options)) {
        Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::ceil(*limit * 1000)));
    }
    Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlCall::OnBytes);
    Curl().easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // A reply announced larger than it may be fails at once, not after however long the host takes to send it.
    Curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.largestReply));
    if (IsLoopback(options.url)) Curl().easy_setopt(easy, CURLOPT_PROXY, "");
    if (!caFile.empty()) Trust(caFile);
    if (!options.form.empty()) AttachForm();

    if (Curl().multi_add_handle(_multi, easy) == CURLM_OK) return easy;
    End(CURLE_FAILED_INIT);
    return nullptr;
}

void CurlCall::Trust(const Path& caFile) {
    const curl_version_info_data& defaults = *Curl().version_info(CURLVERSION_NOW);
    // The file takes the place of the system's bundle. Where the system also has a folder of certificates, that
    // stays in force and is far quicker to search; elsewhere the two files are joined.
    if (defaults.capath || !defaults.cainfo) {
        Curl().easy_setopt(_easy.get(), CURLOPT_CAINFO, caFile.c_str());
        return;
    }
    std::string joined = Files::TryRead(defaults.cainfo).value_or("") + "\n" + Files::TryRead(caFile).value_or("");
    curl_blob blob{joined.data(), joined.size(), CURL_BLOB_COPY};
    Curl().easy_setopt(_easy.get(), CURLOPT_CAINFO_BLOB, &blob);
}

void CurlCall::AttachForm() {
    _form.reset(Curl().mime_init(_easy.get()));
    for (const FormPart& source : _exchange->options.form) {
        curl_mimepart* part = Curl().mime_addpart(_form.get());
        Curl().mime_name(part, source.name.c_str());
        Curl().mime_data(part, source.content.data(), source.content.size());
        if (source.contentType.empty()) continue;
        Curl().mime_filename(part, source.fileName.c_str());
        Curl().mime_type(part, source.contentType.c_str());
    }
    Curl().easy_setopt(_easy.get(), CURLOPT_MIMEPOST, _form.get());
    // A long upload is no stall, although nothing comes back until it ends.
    Curl().easy_setopt(_easy.get(), CURLOPT_XFERINFOFUNCTION, &CurlCall::OnProgress);
    Curl().easy_setopt(_easy.get(), CURLOPT_XFERINFODATA, this);
    Curl().easy_setopt(_easy.get(), CURLOPT_NOPROGRESS, 0L);
    // A form that a redirect turned into a GET would be lost and still look sent.
    Curl().easy_setopt(_easy.get(), CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
    // Asking leave to send the body costs a round trip.
    _headers.reset(Curl().slist_append(nullptr, "Expect:"));
    Curl().easy_setopt(_easy.get(), CURLOPT_HTTPHEADER, _headers.get());
}

std::size_t CurlCall::OnBytes(const char* bytes, std::size_t size, std::size_t count, void* call) {
    CurlCall& self = *static_cast<CurlCall*>(call);
    Exchange& exchange = *self._exchange;
    const std::size_t length = size * count;
    self._isTooLarge = exchange.body.size() + length > exchange.options.largestReply;
    if (self._isTooLarge) return CURL_WRITEFUNC_ERROR;
    exchange.body.append(bytes, length);
    exchange.receivedBytes = exchange.body.size();
    return length;
}

int CurlCall::OnProgress(void* call, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent) {
    static_cast<CurlCall*>(call)->_exchange->sentBytes = static_cast<std::size_t>(sent);
    return 0;
}

void CurlCall::End(CURLcode result) {
    long status = 0;
    if (_easy) Curl().easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    _exchange->status = static_cast<int>(status);
    if (status >= kFirstErrorStatus) {
        _exchange->error = fmt::format("HTTP status {}", status);
    } else if (_isTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        _exchange->error = "The reply is too large";
    } else if (result != CURLE_OK) {
        _exchange->error = Curl().easy_strerror(result);
    }
    _exchange->hasEnded = true;
}

void CurlCall::FreeHeaders(curl_slist* headers) {
    Curl().slist_free_all(headers);
}

void CurlCall::FreeForm(curl_mime* form) {
    Curl().mime_free(form);
}

void CurlCall::FreeHandle(CURL* easy) {
    Curl().easy_cleanup(easy);
}

bool CurlCall::IsCancelled() const {
    return _exchange->isCancelled;
}

}  // namespace Tessarune
