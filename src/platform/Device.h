#pragma once

#include <memory>

#include "platform/AdNetwork.h"
#include "platform/AddressOpener.h"
#include "platform/Analytics.h"
#include "platform/Consent.h"
#include "platform/Gallery.h"
#include "platform/Notifications.h"
#include "platform/ScreenRecorder.h"
#include "platform/ShareSheet.h"
#include "platform/ShortVideoApp.h"
#include "platform/StoreReview.h"

namespace Tessarune::Platform {

/// The services of the device that the game runs on. There is one at a time, and GetDevice() reaches it for as long
/// as it lives: make it after the engine, and destroy it after the stage is cleared but before the engine goes.
/// Every service calls back on the main thread, and not at all once the owner given with the callback has gone.
struct Device {
    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    std::unique_ptr<AddressOpener> opener;
    std::unique_ptr<Gallery> gallery;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<ShortVideoApp> shortVideoApp;
    std::unique_ptr<StoreReview> storeReview;
    std::unique_ptr<ScreenRecorder> recorder;
    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<Consent> consent;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Notifications> notifications;
    /// The device has a motor that the game could run. A desktop has none.
    bool canVibrate = false;
    /// The game came from the store of its build, so the texts may name that store. A desktop has none.
    bool hasStore = false;
};

/// Throws when there is none.
Device& GetDevice();

}  // namespace Tessarune::Platform
