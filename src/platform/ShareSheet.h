#pragma once

#include "engine/base/Owner.h"
#include "engine/storage/Files.h"

namespace Tessarune::Platform {

/// Any member may be empty.
struct ShareRequest {
    Path file;
    std::string subject;
    std::string text;
    std::string url;
    /// The only app to offer.
    std::string targetApp;
};

enum class ShareResult { Unknown, Shared, NotShared };

inline std::string_view ToString(ShareResult result) {
    return result == ShareResult::Shared ? "Shared" : result == ShareResult::NotShared ? "NotShared" : "Unknown";
}

/// Hands a file and a link to another app of the player's choice.
class ShareSheet {
public:
    using Callback = std::function<void(ShareResult result, const std::string& selectedApp)>;

    virtual ~ShareSheet() = default;

    virtual bool TargetExists(std::string_view app) const = 0;
    virtual void Share(const ShareRequest& request, const Owner& owner, Callback done) = 0;
};

}  // namespace Tessarune::Platform
