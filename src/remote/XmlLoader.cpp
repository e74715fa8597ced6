/*
 * Fetches the tags and then the data in one chain of coroutines, and lets a reply overwrite its
 * stored copy only after it has parsed. No reply is handed on: success and failure both end in the
 * root object's LoadLocalItemsData. A failed tags request skips the data request, so new data is
 * not stored when the tags of the same run were refused. The handles in _downloads exist so that
 * GiveUp can stop a chain from outside and do the final load in its place.
 */
#include "remote/XmlLoader.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/catalogue/XMLOp.h"
#include "core/session/Pathes.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Settings.h"
#include "remote/DataHost.h"

namespace Tessarune::Remote {
namespace {

/// Some thousands of pictures, at a few hundred bytes each: far more than any catalogue holds, and far less than a
/// host streaming without end would send.
constexpr std::size_t kLargestCatalogueFile = 4 << 20;

WebRequest Request(std::string_view document, std::string_view fileUrl, int timeout) {
    std::string address = DataHost::Redirect(fileUrl);
    Log::Info("Load xml {} from url - {}", document, address);
    return WebRequest(
        {.url = std::move(address), .timeout = static_cast<double>(timeout), .largestReply = kLargestCatalogueFile});
}

/// False, with the reason logged, when the stored copy stays as it was.
template <class Document>
bool Store(const WebResponse& reply, const Path& file) {
    if (!reply.IsSuccess()) {
        Log::Error("{}", reply.error);
        return false;
    }
    try {
        // Parsed only for the exception: the result is dropped, and a body that throws never
        // reaches the write below, so the old copy survives.
        XMLOp::Parse<Document>(reply.body);
        // The catalogue is fetched on every return to the menu and seldom changes.
        if (Files::TryRead(file) != reply.body) Files::Write(file, reply.body);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("The downloaded {} was not kept: {}", file.filename().string(), error.what());
        return false;
    }
}

}  // namespace

XmlLoader::XmlLoader()
    : xmlDataUrlAndroid(DataHost::ConfiguredAddress("data")),
      xmlDataUrlIos(DataHost::ConfiguredAddress("dataIos")),
      xmlTagsUrl(DataHost::ConfiguredAddress("tags")),
      timeout(GetSettings().at("catalogueDownload").at("timeout")),
      useTestingURL(GetSettings().at("catalogueDownload").at("useTestingURL")),
      xmlDataTest(DataHost::ConfiguredAddress("dataTest")),
      xmlTagsTest(DataHost::ConfiguredAddress("tagsTest")) {}

void XmlLoader::LoadXmlData() {
    if (GameManager::Instance->config.useOfflineData) {
        GameManager::Instance->LoadLocalItemsData();
    } else {
        DownloadXml();
    }
}

void XmlLoader::DownloadXml() {
    // Finished routines stay in the list until the next download starts, which is why GiveUp has
    // to check each handle again.
    std::erase_if(_downloads, [](const RoutineHandle& download) { return !download.IsRunning(); });
    _downloads.push_back(StartRoutine(GetTagsXml(_xmlTagsUrl())));
}

void XmlLoader::GiveUp() {
    // The exchange empties the member first, so the loop walks a list of its own even if a load it
    // sets off starts another download.
    for (const RoutineHandle& download : std::exchange(_downloads, {})) {
        if (!download.IsRunning()) continue;
        Log::Error("No time is left to wait for the catalogue; the one on the device is used.");
        // Stopped before the load, so that the routine cannot come to a second load of its own.
        download.Stop();
        GameManager::Instance->LoadLocalItemsData();
    }
}

// The address is taken by value because the routine outlives the call that starts it.
Routine XmlLoader::GetTagsXml(std::string fileUrl) {
    const WebResponse reply = co_await Request("Tags", fileUrl, timeout);
    if (Store<Tags::Tags>(reply, Pathes::PathToLocalTags())) {
        co_await GetDataXml(_xmlDataUrl());
    } else {
        GameManager::Instance->LoadLocalItemsData();
    }
}

Routine XmlLoader::GetDataXml(std::string fileUrl) {
    const WebResponse reply = co_await Request("Data", fileUrl, timeout);
    // The result is ignored because the load follows either way, with the new data file or the one
    // kept from before.
    Store<Data::Data>(reply, Pathes::PathToLocalData());
    GameManager::Instance->LoadLocalItemsData();
}

}  // namespace Tessarune::Remote
