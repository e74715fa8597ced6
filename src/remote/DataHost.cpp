#include "remote/DataHost.h"

#include <nlohmann/json.hpp>

#include "core/session/GameSessionData.h"
#include "engine/base/Strings.h"
#include "engine/storage/Settings.h"

namespace Tessarune::Remote::DataHost {

std::string Primary() {
    return GetSettings().at("host");
}

std::string Fallback() {
    return GetSettings().at("fallbackHost");
}

std::string Current() {
    return GameSessionData::needOverrideHost ? GameSessionData::overrideHost : Primary();
}

std::string ConfiguredAddress(std::string_view name) {
    return GetSettings().at("addresses").at(name);
}

std::string Redirect(std::string_view address) {
    const std::string primary = Primary();
    return primary.empty() ? std::string(address) : ReplaceAll(address, primary, Current());
}

}  // namespace Tessarune::Remote::DataHost
