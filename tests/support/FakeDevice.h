#pragma once

#include "support/FakeAds.h"
#include "support/FakeServices.h"

namespace Tessarune {

struct FakeDeviceOptions {
    /// The desktop's promotion cards in the place of FakeAds.
    bool realAds = false;
    /// The desktop's form and analytics file in the place of FakeConsent and FakeAnalytics.
    bool realConsent = false;
    bool canVibrate = false;
    bool hasStore = false;
};

/// A device on which consent was given, permissions are granted and no ad is available. The recorder and the gallery
/// are the desktop's; albums go to "Pictures" and "Videos" under the folder. Needs the engine.
std::unique_ptr<Platform::Device> MakeFakeDevice(const Path& galleryFolder, FakeDeviceOptions options = {});

/// The fakes of the installed device. Each throws if the device has the real service instead.
namespace FakeDevice {

FakeOpener& opener();
FakeGallery& gallery();
FakeShareSheet& shareSheet();
FakeShortVideoApp& shortVideoApp();
FakeStoreReview& storeReview();
FakeAds& ads();
FakeConsent& consent();
FakeAnalytics& analytics();
FakeNotifications& notifications();

}  // namespace FakeDevice
}  // namespace Tessarune
