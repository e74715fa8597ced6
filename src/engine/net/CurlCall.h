#pragma once

#include <curl/curl.h>

#include <memory>

#include "engine/base/Owned.h"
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
    static int OnProgress(void* call, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent);

    void Trust(const Path& caFile);
    void AttachForm();

    CURLM* _multi;
    std::shared_ptr<Exchange> _exchange;
    static void FreeHeaders(curl_slist* headers);
    static void FreeForm(curl_mime* form);
    static void FreeHandle(CURL* easy);

    Owned<curl_slist, FreeHeaders> _headers;
    Owned<curl_mime, FreeForm> _form;
    Owned<CURL, FreeHandle> _easy;
    bool _isTooLarge = false;
};

}  // namespace Tessarune
