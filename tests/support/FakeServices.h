/*
 * Fakes the services of a device so that tests can choose their answers and read back what they
 * were asked. A call first notes its request in a plain public member, and those that take a
 * callback answer through AnswerLater with the scripted value. The script is read at the time of
 * the call, so a test must set it beforehand. FakeGallery differs in that it passes permitted
 * saves on to the desktop's gallery.
 */
#pragma once

#include <set>

#include "platform/AnswerLater.h"
#include "platform/Device.h"
#include "platform/desktop/DesktopGallery.h"

// Stand-ins for the device's services. In each, the first members script it and the others record what it was asked.

namespace Tessarune {

// Both overloads record the address, even when opens is false, but only the one with a callback
// gives an answer.
struct FakeOpener final : Platform::AddressOpener {
    /// What a request that waits for the answer hears.
    bool opens = true;

    std::vector<std::string> opened;

    void Open(const std::string& address) override { opened.push_back(address); }
    void Open(const std::string& address, const Owner& owner, Callback done) override {
        opened.push_back(address);
        Platform::AnswerLater(owner, std::move(done), opens);
    }
};

/// The desktop's gallery, with a permission that can be withheld.
struct FakeGallery final : Platform::DesktopGallery {
    bool hasPermission = true;

    int savesAsked = 0;
    int settingsOpened = 0;

    using DesktopGallery::DesktopGallery;

    bool HasWritePermission(Platform::MediaType) const override { return hasPermission; }
    void OpenSettings() override { ++settingsOpened; }

    void SaveImage(std::string png, std::string album, std::string name, const Owner& owner,
                   SaveCallback done) override {
        // When Admit refuses, it has already arranged the answer, so going on to the real save
        // would call done a second time.
        if (Admit(owner, done)) DesktopGallery::SaveImage(std::move(png), album, name, owner, done);
    }
    void SaveVideo(const Path& video, std::string album, std::string name, const Owner& owner,
                   SaveCallback done) override {
        if (Admit(owner, done)) DesktopGallery::SaveVideo(video, album, name, owner, done);
    }

private:
    // Counts the save whether or not it is permitted. A refusal is answered here with false and an
    // empty path; on true, the caller still owes the answer.
    bool Admit(const Owner& owner, const SaveCallback& done) {
        ++savesAsked;
        if (!hasPermission) Platform::AnswerLater(owner, done, false, Path());
        return hasPermission;
    }
};

struct FakeShareSheet final : Platform::ShareSheet {
    // The transparent comparison lets TargetExists look up a string_view without building a
    // string.
    std::set<std::string, std::less<>> installedApps;

    std::vector<Platform::ShareRequest> requests;

    bool TargetExists(std::string_view app) const override { return installedApps.contains(app); }
    void Share(const Platform::ShareRequest& request, const Owner& owner, Callback done) override {
        requests.push_back(request);
        // Reports success for whichever target was asked for; installedApps is not consulted.
        Platform::AnswerLater(owner, std::move(done), Platform::ShareResult::Shared, request.targetApp);
    }
};

struct FakeShortVideoApp final : Platform::ShortVideoApp {
    bool isInstalled = false;

    std::vector<Path> videos;
    std::vector<Path> images;

    bool IsInstalled(std::string_view) const override { return isInstalled; }
    void ShareVideo(const Path& file) override { videos.push_back(file); }
    void ShareImage(const Path& file) override { images.push_back(file); }
};

struct FakeStoreReview final : Platform::StoreReview {
    // These are passed on as the answer, so an empty one stands for a flow that ended without an
    // error.
    std::optional<std::string> requestError;
    std::optional<std::string> launchError;

    int requests = 0;
    int launches = 0;

    void RequestFlow(const Owner& owner, Callback done) override {
        ++requests;
        Platform::AnswerLater(owner, std::move(done), requestError);
    }
    void LaunchFlow(const Owner& owner, Callback done) override {
        ++launches;
        Platform::AnswerLater(owner, std::move(done), launchError);
    }
};

struct FakeConsent final : Platform::Consent {
    /// The kept answer.
    std::optional<bool> agreed = true;
    /// What the player does with the form when there is no kept answer.
    std::optional<bool> formAnswer;
    std::optional<std::string> updateError;
    std::optional<std::string> formError;

    std::vector<Platform::ConsentRequest> updates;

    // Obtained means that an answer exists, not that it was yes. With agreed set to false, Status
    // is Obtained and CanRequestAds is true, yet HasAgreed is false. With agreed empty, Status is
    // Required and the other two are false.
    Platform::ConsentStatus Status() const override {
        return agreed ? Platform::ConsentStatus::Obtained : Platform::ConsentStatus::Required;
    }
    bool CanRequestAds() const override { return agreed.has_value(); }
    bool HasAgreed() const override { return agreed.value_or(false); }
    // Forgets the answer, so that the next ShowFormIfRequired takes formAnswer again.
    void Reset() override { agreed.reset(); }

    void Update(const Platform::ConsentRequest& request, const Owner& owner, Callback done) override {
        updates.push_back(request);
        Platform::AnswerLater(owner, std::move(done), updateError);
    }
    void ShowFormIfRequired(const Owner& owner, Callback done) override {
        // A kept answer is not overwritten, and a form that fails changes nothing. If formAnswer
        // is empty too, the player has left the form without choosing and consent stays Required.
        // The new answer is in place before done is called.
        if (!agreed && !formError) agreed = formAnswer;
        Platform::AnswerLater(owner, std::move(done), formError);
    }
};

struct FakeAnalytics final : Platform::Analytics {
    std::optional<std::string> dependencyProblem;

    bool isAllowed = false;
    bool isStarted = false;
    bool reportsExceptions = false;
    std::vector<Platform::AnalyticsEvent> events;

    void SetCollectionAllowed(bool allowed) override { isAllowed = allowed; }
    void CheckDependencies(const Owner& owner, CheckCallback done) override {
        Platform::AnswerLater(owner, std::move(done), dependencyProblem);
    }
    void Start() override { isStarted = true; }
    void ReportUncaughtExceptionsAsFatal() override { reportsExceptions = true; }
    bool IsCollectionAllowed() const override { return isAllowed; }
    bool Send(const Platform::AnalyticsEvent& event) override {
        // An event counts only when collection is allowed and Start has been called. A refused one
        // is not recorded, so events holds just those for which Send returned true.
        if (!isAllowed || !isStarted) return false;
        events.push_back(event);
        return true;
    }
};

struct FakeNotifications final : Platform::Notifications {
    struct Scheduled {
        Platform::LocalNotification notification;
        std::string channelId;
    };

    bool isAllowed = true;

    std::vector<Platform::NotificationChannel> channels;
    // Cancel removes entries, so this holds what is still pending, in the order of scheduling
    // because ids only grow.
    std::map<int, Scheduled> scheduled;
    int lastId = 0;

    void RequestPermission(const Owner& owner, std::function<void(bool)> done) override {
        Platform::AnswerLater(owner, std::move(done), isAllowed);
    }
    void RegisterChannel(const Platform::NotificationChannel& channel) override { channels.push_back(channel); }
    int Schedule(const Platform::LocalNotification& notification, const std::string& channelId) override {
        // Ids start at 1 and are not reused: if 1 is cancelled, the next notification still gets
        // 2. Permission is not checked here, so a test with isAllowed false sees whatever is
        // scheduled anyway.
        scheduled[++lastId] = {notification, channelId};
        return lastId;
    }
    void Cancel(int id) override { scheduled.erase(id); }
};

}  // namespace Tessarune
