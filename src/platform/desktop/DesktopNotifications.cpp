#include "platform/desktop/DesktopNotifications.h"

#include <libnotify/notify.h>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/base/SharedLibrary.h"
#include "engine/storage/Files.h"

namespace Tessarune::Platform {
namespace {

using WallClock = std::chrono::system_clock;

/// The notification library and the desktop libraries under it take a while to load, and most runs show no
/// reminder, so the thread that shows the first one opens it.
struct NotifyLibrary {
    decltype(&::notify_is_initted) notify_is_initted = nullptr;
    decltype(&::notify_init) notify_init = nullptr;
    decltype(&::notify_notification_new) notify_notification_new = nullptr;
    decltype(&::notify_notification_set_urgency) notify_notification_set_urgency = nullptr;
    decltype(&::notify_notification_show) notify_notification_show = nullptr;
    decltype(&::notify_notification_close) notify_notification_close = nullptr;
    decltype(&::g_object_unref) g_object_unref = nullptr;

    /// Throws, and tries again on the next call, when the library or a function is missing.
    static const NotifyLibrary& Get() {
        static const NotifyLibrary notify = Open();
        return notify;
    }

private:
    static NotifyLibrary Open() {
        const SharedLibrary library("libnotify.so.4");
        NotifyLibrary notify;
        library.Find(notify.notify_is_initted, "notify_is_initted");
        library.Find(notify.notify_init, "notify_init");
        library.Find(notify.notify_notification_new, "notify_notification_new");
        library.Find(notify.notify_notification_set_urgency, "notify_notification_set_urgency");
        library.Find(notify.notify_notification_show, "notify_notification_show");
        library.Find(notify.notify_notification_close, "notify_notification_close");
        // The object library comes with it.
        library.Find(notify.g_object_unref, "g_object_unref");
        return notify;
    }
};

struct Unref {
    void operator()(NotifyNotification* bubble) const { NotifyLibrary::Get().g_object_unref(bubble); }
};
using Bubble = std::unique_ptr<NotifyNotification, Unref>;

constexpr std::chrono::milliseconds kLongestWaitAtExit{300};

struct Entry {
    LocalNotification content;
    std::string appName;
    Path icon;
    bool isQuiet = false;
    WallClock::time_point due;
};

/// Shows the entry, in the place of its earlier bubble if there is one. Returns what went wrong, if anything.
std::optional<std::string> ShowBubble(const Entry& entry, int id, std::map<int, Bubble>& bubbles) {
    const NotifyLibrary* notify = nullptr;
    try {
        notify = &NotifyLibrary::Get();
    } catch (const std::exception& error) {
        return error.what();
    }
    if (!notify->notify_is_initted() && !notify->notify_init(entry.appName.c_str())) return "libnotify did not start";
    if (!bubbles.contains(id)) {
        bubbles.emplace(id, Bubble(notify->notify_notification_new(entry.content.title.c_str(),
                                                                   entry.content.body.c_str(), entry.icon.c_str())));
    }
    NotifyNotification* bubble = bubbles.at(id).get();
    // The urgency above normal is for alarms: it never fades and breaks through do-not-disturb.
    notify->notify_notification_set_urgency(bubble, entry.isQuiet ? NOTIFY_URGENCY_LOW : NOTIFY_URGENCY_NORMAL);

    GError* error = nullptr;
    if (notify->notify_notification_show(bubble, &error)) return std::nullopt;
    std::string problem = error ? error->message : "no reason given";
    g_clear_error(&error);
    bubbles.erase(id);
    return problem;
}

void CloseBubble(int id, std::map<int, Bubble>& bubbles) {
    // A bubble was shown, so the library is open.
    if (const auto shown = bubbles.extract(id))
        NotifyLibrary::Get().notify_notification_close(shown.mapped().get(), nullptr);
}

}  // namespace

/// Shared with the thread, which may outlive the service when the desktop does not answer.
struct DesktopNotifications::Timetable {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<int, Entry> scheduled;
    std::vector<int> cancelled;
    bool isStopping = false;
    bool hasStopped = false;

    void Run() {
        std::map<int, Bubble> bubbles;
        std::unique_lock lock(mutex);
        while (!isStopping) {
            const auto next = std::ranges::min_element(scheduled, {}, [](const auto& item) { return item.second.due; });
            if (!cancelled.empty()) {
                const std::vector<int> ids = std::exchange(cancelled, {});
                lock.unlock();
                for (const int id : ids) CloseBubble(id, bubbles);
                lock.lock();
            } else if (next == scheduled.end()) {
                changed.wait(lock);
            } else if (const WallClock::time_point due = next->second.due; due > WallClock::now()) {
                changed.wait_until(lock, due);
            } else {
                const int id = next->first;
                const Entry entry = TakeDue(id);
                lock.unlock();
                const std::optional<std::string> problem = ShowBubble(entry, id, bubbles);
                lock.lock();
                if (problem && !isStopping) Log::Warning("[Push] The desktop showed no notification: {}", *problem);
            }
        }
        hasStopped = true;
        changed.notify_all();
    }

    Entry TakeDue(int id) {
        Entry& entry = scheduled.at(id);
        const auto interval = entry.content.repeatInterval.value_or(std::chrono::minutes(0));
        if (interval.count() <= 0) return std::move(scheduled.extract(id).mapped());
        // A machine that slept through several repeats gets one.
        entry.due += interval * ((WallClock::now() - entry.due) / interval + 1);
        return entry;
    }
};

DesktopNotifications::DesktopNotifications()
    : _timetable(std::make_shared<Timetable>()), _thread(&Timetable::Run, _timetable) {}

DesktopNotifications::~DesktopNotifications() {
    std::unique_lock lock(_timetable->mutex);
    _timetable->isStopping = true;
    _timetable->changed.notify_all();
    const bool stopped =
        _timetable->changed.wait_for(lock, kLongestWaitAtExit, [this] { return _timetable->hasStopped; });
    lock.unlock();
    if (stopped) {
        _thread.join();
    } else {
        _thread.detach();
    }
}

void DesktopNotifications::RequestPermission(const Owner&, std::function<void(bool allowed)> done) {
    // The desktop asks nobody, so the answer is known at once, and the start need not wait a frame for it.
    if (done) done(true);
}

int DesktopNotifications::Schedule(const LocalNotification& notification, const std::string& channelId) {
    const auto delay = GetClock().ToUtc(notification.fireTime) - GetClock().Now();
    Entry entry{.content = notification,
                .appName = GetApplication().productName,
                .icon = AssetPath("textures/notifications") / (notification.largeIcon + ".png"),
                .isQuiet = _channels[channelId].importance == NotificationChannel::Importance::Low,
                .due = WallClock::now() + delay};
    const std::scoped_lock lock(_timetable->mutex);
    _timetable->scheduled.emplace(++_lastId, std::move(entry));
    _timetable->changed.notify_all();
    return _lastId;
}

void DesktopNotifications::Cancel(int id) {
    const std::scoped_lock lock(_timetable->mutex);
    _timetable->scheduled.erase(id);
    _timetable->cancelled.push_back(id);
    _timetable->changed.notify_all();
}

}  // namespace Tessarune::Platform
