#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Owner.h"

namespace Tessarune::Platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, float, int> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// Usage events and crash reports. Nothing is recorded before Start, nor while collection is not allowed.
class Analytics {
public:
    /// Given the name of what is wrong, or nothing when the service is available.
    using CheckCallback = std::function<void(std::optional<std::string> problem)>;

    virtual ~Analytics() = default;

    /// Not allowed until this says so.
    virtual void SetCollectionAllowed(bool allowed) = 0;
    virtual bool IsCollectionAllowed() const = 0;
    virtual void CheckDependencies(const Owner& owner, CheckCallback done) = 0;
    virtual void Start() = 0;
    virtual void ReportUncaughtExceptionsAsFatal() = 0;
    /// Whether the event was kept; it is dropped before Start, while collection is not allowed and when it cannot be
    /// written.
    virtual bool Send(const AnalyticsEvent& event) = 0;
};

}  // namespace Tessarune::Platform
