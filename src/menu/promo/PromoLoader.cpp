/*
 * Fetches the promo list and the icons named in it, each in its own routine, from the folder
 * chosen by the build's market. A list that was read is kept in _promoStruct and answers later
 * calls without the network.
 */
#include "menu/promo/PromoLoader.h"

#include "core/GameManager.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"

namespace Tessarune {
namespace {

/// A list of some apps, an icon's name and a store id each.
constexpr std::size_t kLargestList = 64 << 10;

}  // namespace

const std::string& PromoLoader::PromoDirURL() const {
    return GameManager::Instance->config.buildMarket == BuildMarket::AppGallery ? promoDirUrlHuawei : promoDirUrlGoogle;
}

void PromoLoader::LoadPromoStruct(std::function<void(const PromoStruct&)> onLoaded) {
    // An empty list counts as not loaded, so it is asked for again at the next call. A kept list
    // is delivered before this method returns, a downloaded one later.
    if (_promoStruct.items.empty()) {
        StartRoutine(DownloadList(std::move(onLoaded)));
    } else {
        onLoaded(_promoStruct);
    }
}

void PromoLoader::LoadAppIcon(std::string_view fileName, std::function<void(TexturePtr)> onLoadSuccessAction) {
    // The file name is encoded to keep spaces and reserved characters from breaking the address.
    StartRoutine(DownloadIcon(PromoDirURL() + Url::PercentEncode(fileName), std::move(onLoadSuccessAction)));
}

Routine PromoLoader::DownloadList(std::function<void(const PromoStruct&)> onLoaded) {
    onLoadPromoStarted();
    const std::string address = PromoDirURL() + "data.json";
    Log::Info("{}Try load online promo struct - {}", TAG, address);
    const WebResponse reply =
        co_await WebRequest({.url = address, .timeout = static_cast<double>(timeout), .largestReply = kLargestList});

    std::optional<PromoStruct> list = PromoStruct::FromJson(reply.body);
    if (!list) {
        // Tells a reply that arrived but could not be parsed from a request that failed.
        Log::Error("{}{}", TAG, reply.IsSuccess() ? "The list cannot be read." : reply.error);
        co_return;
    }
    Log::Info("{}Success online promo struct loaded.", TAG);
    // Kept before the callback runs, so a LoadPromoStruct call from inside it finds the list. The
    // callback gets a reference to this member, not to the local list.
    _promoStruct = std::move(*list);
    onLoaded(_promoStruct);
}

Routine PromoLoader::DownloadIcon(std::string address, std::function<void(TexturePtr)> onLoaded) {
    Log::Info("{}Try load promo app icon - {}", TAG, address);
    const WebResponse reply = co_await WebRequest::GetTexture(address, timeout);
    if (!reply.IsSuccess()) {
        Log::Error("{}{}", TAG, reply.error);
        co_return;
    }
    Log::Info("{}Success promo app icon loaded.", TAG);
    onLoaded(reply.texture);
    // Raised after the callback, so listeners hear of an icon that its requester already has.
    onLoadPromoCompleted();
}

}  // namespace Tessarune
