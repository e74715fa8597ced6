/*
 * Builds the set of desktop services and hands it to the caller. The order matters: the opener
 * comes first because the gallery and the share sheet are built on it, and the gallery must exist
 * before the share sheet.
 */
#include "platform/desktop/DesktopDevice.h"

#include "engine/base/Application.h"
#include "platform/desktop/DesktopConsent.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopOpener.h"
#include "platform/desktop/DesktopRecorder.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/LocalAnalytics.h"
#include "platform/desktop/PromotionAds.h"
#include "platform/desktop/Unavailable.h"

namespace Tessarune::Platform {

std::unique_ptr<Device> MakeDesktopDevice() {
    auto device = std::make_unique<Device>();
    device->opener = std::make_unique<DesktopOpener>();
    auto gallery = std::make_unique<DesktopGallery>(DesktopGallery::UserFolders(), *device->opener);
    gallery->RemoveUnfinishedSaves(GetApplication().productName);
    device->shareSheet = std::make_unique<DesktopShareSheet>(*device->opener, *gallery);
    // Moving the pointer passes on ownership but leaves the gallery where it is, so what the share
    // sheet was given still refers to it. After this line the local pointer is null.
    device->gallery = std::move(gallery);
    device->shortVideoApp = std::make_unique<NoShortVideoApp>();
    device->storeReview = std::make_unique<NoStoreReview>();
    device->recorder = std::make_unique<DesktopRecorder>();
    device->ads = std::make_unique<PromotionAds>();
    device->consent = std::make_unique<DesktopConsent>();
    device->analytics = std::make_unique<LocalAnalytics>(GetApplication().dataFolder);
    device->notifications = std::make_unique<DesktopNotifications>();
    return device;
}

}  // namespace Tessarune::Platform
