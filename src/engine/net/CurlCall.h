#pragma once

#include <curl/curl.h>

#include <memory>

#include "engine/storage/Files.h"

namespace Tessarune {

struct Exchange;

/// One exchange as curl runs it, with the rules that every request keeps: http and https only, verified
/// certificates, a bounded reply. Lives on the network thread, and leaves the multi handle when it goes.
class CurlCall {
public:
    CurlCall(CURLM* multi, std::shared_ptr<Exchange> exchange);
    ~CurlCall();

    /// The running handle, or null when the exchange has already ended in failure.
    CURL* Start(const Path& caFile);
    void End(CURLcode result);
    bool IsCancelled() const;

private:
    static std::size_t OnBytes(const char* bytes, std::size_t size, std::size_t count, void* call);

    void Trust(const Path& caFile);
    void AttachForm();

    CURLM* _multi;
    std::shared_ptr<Exchange> _exchange;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> _form{nullptr, curl_mime_free};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
    bool _isTooLarge = false;
};

}  // namespace Tessarune
