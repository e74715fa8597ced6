/*
 * Brings up the device's analytics in steps: a delay, a dependency check, the start, then crash
 * reporting. The flag that marks success lives in the session data, not in this component, and
 * LogEvent reads it before it sends anything. The overloads of LogEvent that take a single
 * parameter wrap it in a list and end in the one that takes a list, so the checks stand in one
 * place.
 */
#include "services/analytics/FirebaseManager.h"

#include "core/session/GameSessionData.h"
#include "engine/base/Application.h"
#include "platform/Device.h"

namespace Tessarune {
namespace {

Platform::Analytics& Service() {
    return *Platform::GetDevice().analytics;
}

}  // namespace

bool FirebaseManager::wasInited() const {
    return GameSessionData::wasFirebaseInited;
}

void FirebaseManager::Init(double delaySeconds) {
    Log::Info("{}Init start.", TAG);
    CallAfter(delaySeconds, [this] {
        Service().CheckDependencies(*this, [this](const auto& problem) { OnDependenciesChecked(problem); });
    });
}

// On a problem the flag stays false, so later events are dropped and crash reporting is not set
// up. There is no retry here.
void FirebaseManager::OnDependenciesChecked(const std::optional<std::string>& problem) {
    if (problem) {
        Log::Error("{}Init error. Could not resolve all Firebase dependencies: {}", TAG, *problem);
        return;
    }
    Log::Info("{}Init compelete.", TAG);
    Service().Start();
    GameSessionData::wasFirebaseInited = true;
    InitCrashlytics();
}

void FirebaseManager::InitCrashlytics() {
    Service().ReportUncaughtExceptionsAsFatal();
}

void FirebaseManager::LogOnPicOpen(const std::string& value) {
    Log::Info("{}Try send log on pic open: {}", TAG, value);
    LogEvent("pic_open", "pic_name", value);
}

void FirebaseManager::LogEvent(std::string name, std::string parameterName, std::string value) {
    LogEvent(std::move(name), {{std::move(parameterName), std::move(value)}});
}

void FirebaseManager::LogEvent(std::string name, std::string parameterName, float value) {
    LogEvent(std::move(name), {{std::move(parameterName), value}});
}

void FirebaseManager::LogEvent(std::string name, std::string parameterName, int value) {
    LogEvent(std::move(name), {{std::move(parameterName), value}});
}

// The name is copied into the event, not moved, because the log lines after the send still read
// it.
void FirebaseManager::LogEvent(std::string name, std::vector<Platform::AnalyticsParameter> parameters) {
    if (!wasInited() || GetApplication().isEditor) return;
    if (!Service().IsCollectionAllowed()) {
        Log::Info("{}Log dropped, analytics are not allowed - {}", TAG, name);
    } else if (Service().Send({name, std::move(parameters)})) {
        Log::Info("{}Success sending log - {}", TAG, name);
    } else {
        Log::Warning("{}Log could not be kept - {}", TAG, name);
    }
}

}  // namespace Tessarune
