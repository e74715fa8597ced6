#pragma once

#include "platform/Analytics.h"
#include "platform/desktop/CrashNotes.h"

namespace Tessarune::Platform {

/// Events as lines of JSON in "analytics.jsonl", and crash notes under "crashes/". Nothing leaves the machine.
class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(Path folder) : _folder(std::move(folder)) {}

    void SetCollectionAllowed(bool allowed) override;
    void CheckDependencies(const Owner& owner, CheckCallback done) override;
    void Start() override { _isStarted = true; }
    void ReportUncaughtExceptionsAsFatal() override;
    bool IsCollectionAllowed() const override { return _isAllowed; }
    bool Send(const AnalyticsEvent& event) override;

private:
    bool IsCollecting() const { return _isAllowed && _isStarted; }

    Path _folder;
    bool _isAllowed = false;
    bool _isStarted = false;
    std::optional<CrashNotes> _crashNotes;
};

}  // namespace Tessarune::Platform
