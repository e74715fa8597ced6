#pragma once

#include "engine/scene/Component.h"
#include "menu/promo/PromoStruct.h"

namespace Tessarune {

/// Downloads the list of recommended apps and their icons from the promo folder of the build's store. It keeps the
/// list for as long as it lives. A failure is logged and calls nobody back; wrap callbacks in Bind.
class PromoLoader : public Component {
public:
    static constexpr std::string_view TAG = "[Promo] ";

    static inline Event<> onLoadPromoStarted;
    /// After each icon that was delivered.
    static inline Event<> onLoadPromoCompleted;

    /// Seconds.
    int timeout = 10;
    /// Each ends in "/".
    std::string promoDirUrlGoogle;
    std::string promoDirUrlHuawei;

    const std::string& PromoDirURL() const;

    void LoadPromoStruct(std::function<void(const PromoStruct&)> onLoaded);
    void LoadAppIcon(std::string_view fileName, std::function<void(TexturePtr)> onLoadSuccessAction);

private:
    Routine DownloadList(std::function<void(const PromoStruct&)> onLoaded);
    Routine DownloadIcon(std::string address, std::function<void(TexturePtr)> onLoaded);

    PromoStruct _promoStruct;
};

}  // namespace Tessarune
