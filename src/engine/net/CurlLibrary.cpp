/*
 * Binds curl at run time: Open looks up each function by name and fills a table of pointers, and
 * Curl keeps that one table until the program ends. Calls that go through Curl() need no separate
 * loading step, but the first of them bears the cost of it.
 */
#include "engine/net/CurlLibrary.h"

#include "engine/base/SharedLibrary.h"

namespace Tessarune {
namespace {

CurlLibrary Open() {
    // The name that curl keeps for every release of its interface.
    const SharedLibrary library("libcurl.so.4");
    // The pointers are used long after `library` leaves scope, so they rely on the library staying
    // loaded.
    CurlLibrary curl;
    // Nothing ties a name to its member at compile time: a mismatched pair would call one function
    // through another's type. A new function needs a member in the struct and a line here.
    library.Find(curl.global_init, "curl_global_init");
    library.Find(curl.version_info, "curl_version_info");
    library.Find(curl.free, "curl_free");
    library.Find(curl.easy_init, "curl_easy_init");
    library.Find(curl.easy_setopt, "curl_easy_setopt");
    library.Find(curl.easy_getinfo, "curl_easy_getinfo");
    library.Find(curl.easy_strerror, "curl_easy_strerror");
    library.Find(curl.easy_cleanup, "curl_easy_cleanup");
    library.Find(curl.multi_init, "curl_multi_init");
    library.Find(curl.multi_setopt, "curl_multi_setopt");
    library.Find(curl.multi_add_handle, "curl_multi_add_handle");
    library.Find(curl.multi_remove_handle, "curl_multi_remove_handle");
    library.Find(curl.multi_perform, "curl_multi_perform");
    library.Find(curl.multi_poll, "curl_multi_poll");
    library.Find(curl.multi_wakeup, "curl_multi_wakeup");
    library.Find(curl.multi_info_read, "curl_multi_info_read");
    library.Find(curl.multi_cleanup, "curl_multi_cleanup");
    library.Find(curl.url, "curl_url");
    library.Find(curl.url_set, "curl_url_set");
    library.Find(curl.url_get, "curl_url_get");
    library.Find(curl.url_cleanup, "curl_url_cleanup");
    library.Find(curl.slist_append, "curl_slist_append");
    library.Find(curl.slist_free_all, "curl_slist_free_all");
    library.Find(curl.mime_init, "curl_mime_init");
    library.Find(curl.mime_addpart, "curl_mime_addpart");
    library.Find(curl.mime_name, "curl_mime_name");
    library.Find(curl.mime_data, "curl_mime_data");
    library.Find(curl.mime_filename, "curl_mime_filename");
    library.Find(curl.mime_type, "curl_mime_type");
    library.Find(curl.mime_free, "curl_mime_free");
    return curl;
}

}  // namespace

const CurlLibrary& Curl() {
    // Initialisation of a local static makes simultaneous first callers wait for a single Open,
    // and an exception leaves it undone for the next call.
    static const CurlLibrary curl = Open();
    return curl;
}

}  // namespace Tessarune
