/*
 * Appends each event as one line of JSON to a player file, as long as collection is both allowed
 * and started. Send builds the line and Add stores it, keeping the file's size in memory so that
 * an append needs no fresh read. When a line would take the file past 256 KiB, Add rewrites it
 * without its older part.
 */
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
    // Invalid UTF-8 is replaced, since dump would otherwise throw an exception that Send does not
    // catch.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

void LocalAnalytics::SetCollectionAllowed(bool allowed) {
    _isAllowed = allowed;
    // Allowing collection again does not bring the notes back; ReportUncaughtExceptionsAsFatal has
    // to be called anew.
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
    try {
        Add(ToLine(event));
        return true;
    } catch (const FileError& error) {
        Log::Warning("[Analytics] {}", error.what());
        return false;
    }
}

void LocalAnalytics::Add(const std::string& line) {
    const auto readWhole = [this] {
        std::optional<std::string> lines = _file.Read();
        if (_file.isLeftAlone()) throw FileError(fmt::format("{} is left alone", _file.path().string()));
        return lines.value_or("");
    };
    // If the read throws, the size stays unknown and the next event tries again.
    if (!_fileSize) _fileSize = readWhole().size();
    if (*_fileSize + line.size() <= kLargestFile) {
        _file.Append(line);
        *_fileSize += line.size();
        return;
    }
    // The oldest half goes, and only from a file that could be read whole.
    std::string lines = readWhole();
    // The cut falls just after a line break: with 262,100 bytes and a new line of 100, the search
    // starts at 131,028 and everything through the next break goes.
    lines.erase(0, lines.find('\n', lines.size() - std::min(lines.size(), kLargestFile / 2)) + 1);
    lines += line;
    _file.Write(lines);
    _fileSize = lines.size();
}

}  // namespace Tessarune::Platform
