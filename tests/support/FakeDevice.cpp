/*
 * Puts together a device for tests and gives them typed access to its fakes. MakeFakeDevice fills
 * the slots of a new Device, and the options swap some fakes for the desktop's services. The
 * accessors look in the device that GetDevice returns, not in the one just made, so the made
 * device must be installed before they are used.
 */
#include "support/FakeDevice.h"

#include "engine/base/Application.h"
#include "platform/desktop/DesktopConsent.h"
#include "platform/desktop/DesktopRecorder.h"
#include "platform/desktop/LocalAnalytics.h"
#include "platform/desktop/PromotionAds.h"

namespace Tessarune {

using namespace Platform;

std::unique_ptr<Device> MakeFakeDevice(const Path& galleryFolder, FakeDeviceOptions options) {
    auto device = std::make_unique<Device>();
    device->opener = std::make_unique<FakeOpener>();
    const DesktopGallery::Folders folders{galleryFolder / "Pictures", galleryFolder / "Videos"};
    // The gallery is built on the opener, so the opener has to be in its slot by now.
    device->gallery = std::make_unique<FakeGallery>(folders, *device->opener);
    device->shareSheet = std::make_unique<FakeShareSheet>();
    device->shortVideoApp = std::make_unique<FakeShortVideoApp>();
    device->storeReview = std::make_unique<FakeStoreReview>();
    device->recorder = std::make_unique<DesktopRecorder>();
    device->notifications = std::make_unique<FakeNotifications>();
    device->canVibrate = options.canVibrate;
    device->hasStore = options.hasStore;
    if (options.realAds) {
        device->ads = std::make_unique<PromotionAds>();
    } else {
        device->ads = std::make_unique<FakeAds>();
    }
    // One option switches both services, so a real consent form is not paired with fake analytics
    // or the other way round.
    if (options.realConsent) {
        device->consent = std::make_unique<DesktopConsent>();
        device->analytics = std::make_unique<LocalAnalytics>(GetApplication().dataFolder);
    } else {
        device->consent = std::make_unique<FakeConsent>();
        device->analytics = std::make_unique<FakeAnalytics>();
    }
    return device;
}

namespace FakeDevice {

FakeOpener& opener() {
    // A dynamic_cast to a reference throws std::bad_cast on a mismatch, where a pointer cast would
    // give null. So ads() throws on a device made with realAds, instead of handing back a null to
    // be followed later.
    return dynamic_cast<FakeOpener&>(*GetDevice().opener);
}

FakeGallery& gallery() {
    return dynamic_cast<FakeGallery&>(*GetDevice().gallery);
}

FakeShareSheet& shareSheet() {
    return dynamic_cast<FakeShareSheet&>(*GetDevice().shareSheet);
}

FakeShortVideoApp& shortVideoApp() {
    return dynamic_cast<FakeShortVideoApp&>(*GetDevice().shortVideoApp);
}

FakeStoreReview& storeReview() {
    return dynamic_cast<FakeStoreReview&>(*GetDevice().storeReview);
}

FakeAds& ads() {
    return dynamic_cast<FakeAds&>(*GetDevice().ads);
}

FakeConsent& consent() {
    return dynamic_cast<FakeConsent&>(*GetDevice().consent);
}

FakeAnalytics& analytics() {
    return dynamic_cast<FakeAnalytics&>(*GetDevice().analytics);
}

FakeNotifications& notifications() {
    return dynamic_cast<FakeNotifications&>(*GetDevice().notifications);
}

}  // namespace FakeDevice
}  // namespace Tessarune
