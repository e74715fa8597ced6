#include "platform/desktop/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/storage/Json.h"
#include "platform/AnswerLater.h"

namespace Tessarune::Platform {
namespace {

constexpr std::size_t kLargestFile = 256 * 1024;

std::int64_t UnixSeconds() {
    return std::chrono::floor<std::chrono::seconds>(GetClock().Now()).time_since_epoch().count();
}

std::string ToLine(const AnalyticsEvent& event) {
    Json parameters = Json::object();
    for (const AnalyticsParameter& parameter : event.parameters) {
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    }
    const Json line{{"time", UnixSeconds()}, {"event", event.name}, {"parameters", parameters}};
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

void LocalAnalytics::SetCollectionAllowed(bool allowed) {
    _isAllowed = allowed;
    if (!allowed) _crashNotes.reset();
}

void LocalAnalytics::CheckDependencies(const Owner& owner, CheckCallback done) {
    AnswerLater(owner, std::move(done), std::nullopt);
}

void LocalAnalytics::ReportUncaughtExceptionsAsFatal() {
    if (IsCollecting()) _crashNotes.emplace(_folder / "crashes" / fmt::format("crash-{}.txt", UnixSeconds()));
}

bool LocalAnalytics::Send(const AnalyticsEvent& event) {
    if (!IsCollecting()) return false;
    const Path file = _folder / "analytics.jsonl";
    std::string lines = Files::TryRead(file).value_or("");
    if (lines.size() > kLargestFile) lines.erase(0, lines.find('\n', lines.size() - kLargestFile / 2) + 1);
    try {
        Files::Write(file, lines + ToLine(event));
        return true;
    } catch (const FileError& error) {
        Log::Warning("[Analytics] {}", error.what());
        return false;
    }
}

}  // namespace Tessarune::Platform
