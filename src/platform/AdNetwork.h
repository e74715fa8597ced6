#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Owner.h"

namespace Tessarune::Platform {

struct AdError {
    int code = 0;
    std::string message;
};

struct AdRequest {
    std::string unitId;
    std::map<std::string, std::string> extras;
};

/// Holds for every request.
struct AdRequestRules {
    std::vector<std::string> testDeviceIds;
    bool isChildDirected = false;
    /// Empty for no limit.
    std::string maxContentRating;
};

struct AdAdapterStatus {
    std::string name;
    bool isReady = false;
};

enum class FullScreenAdKind { Interstitial, Rewarded };

/// A network may raise these in any order, and more than once.
struct FullScreenAdEvents {
    Action onRewarded;
    Action onClosed;
    std::function<void(const AdError&)> onFailedToShow;
};

/// A loaded ad that can be shown once. Destroying it does not take it off the screen.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual bool CanShow() const = 0;
    virtual void Show(const Owner& owner, FullScreenAdEvents events) = 0;
};

/// A strip as wide as the screen, at its bottom. It shows from its load until it is hidden or destroyed.
class BannerAd {
public:
    /// Given null after a success.
    using LoadCallback = std::function<void(const AdError* error)>;

    virtual ~BannerAd() = default;

    virtual float HeightInPixels() const = 0;
    virtual void Load(const AdRequest& request, const Owner& owner, LoadCallback done) = 0;
    virtual void SetHidden(bool hidden) = 0;
};

/// The source of ads. It outlives the ads that it hands out.
class AdNetwork {
public:
    using StartCallback = std::function<void(const std::vector<AdAdapterStatus>&)>;
    using LoadResult = std::variant<std::shared_ptr<FullScreenAd>, AdError>;
    using LoadCallback = std::function<void(LoadResult)>;

    virtual ~AdNetwork() = default;

    virtual void SetConsentMetadata(const std::string& key, bool value) = 0;
    virtual void Start(const AdRequestRules& rules, const Owner& owner, StartCallback done) = 0;
    virtual void Load(FullScreenAdKind kind, const AdRequest& request, const Owner& owner, LoadCallback done) = 0;
    virtual std::unique_ptr<BannerAd> CreateBanner() = 0;
};

}  // namespace Tessarune::Platform
