#pragma once

#include "engine/scene/Component.h"
#include "platform/Analytics.h"

namespace Tessarune {

/// Starts the device's analytics and crash reports after a delay, and hands events to them. An event that comes
/// before the start has succeeded is dropped. It lives on the root object.
class FirebaseManager : public Component {
public:
    static constexpr std::string_view TAG = "[Firebase] ";

    bool sendLogs = true;

    bool wasInited() const;

    void Init(double delaySeconds);
    void InitCrashlytics();

    void LogOnPicOpen(const std::string& value);

    void LogEvent(std::string name, std::string parameterName, std::string value);
    void LogEvent(std::string name, std::string parameterName, float value);
    void LogEvent(std::string name, std::string parameterName, int value);
    void LogEvent(std::string name, std::vector<Platform::AnalyticsParameter> parameters = {});

private:
    void OnDependenciesChecked(const std::optional<std::string>& problem);
};

}  // namespace Tessarune
