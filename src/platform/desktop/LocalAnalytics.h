#pragma once

#include "engine/storage/PlayerFile.h"
#include "platform/Analytics.h"
#include "platform/desktop/CrashNotes.h"

namespace Tessarune::Platform {

/// Events as lines of JSON added to "analytics.jsonl", and crash notes under "crashes/". Nothing leaves the machine.
/// The file is read once, at the first event, to learn its size; one that is left alone (PlayerFile) gets no events.
class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(Path folder) : _folder(std::move(folder)), _file(_folder / "analytics.jsonl") {}

    void SetCollectionAllowed(bool allowed) override;
    void CheckDependencies(const Owner& owner, CheckCallback done) override;
    void Start() override { _isStarted = true; }
    void ReportUncaughtExceptionsAsFatal() override;
    bool IsCollectionAllowed() const override { return _isAllowed; }
    bool Send(const AnalyticsEvent& event) override;

private:
    bool IsCollecting() const { return _isAllowed && _isStarted; }
    /// Throws FileError.
    void Add(const std::string& line);

    Path _folder;
    PlayerFile _file;
    /// Known once the file has been read.
    std::optional<std::size_t> _fileSize;
    bool _isAllowed = false;
    bool _isStarted = false;
    std::optional<CrashNotes> _crashNotes;
};

}  // namespace Tessarune::Platform
