/*
 * Sends each line to a standard error logger and then to an optional listener, one thread at a
 * time under a single mutex. Uncaught builds on Write and then passes the same line to a second
 * listener. The debug flag sits outside the lock, so Log::Debug can skip formatting cheaply.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string_view>

namespace Tessarune::Log {
namespace {

bool AsksForDebug() {
    const char* wanted = std::getenv("TESSARUNE_LOG");
    return wanted && std::string_view(wanted) == "debug";
}

std::atomic<bool> isDebugOn = AsksForDebug();

struct Output {
    Output() {
        logger.set_pattern("%H:%M:%S.%e %^%-7l%$ %v");
        if (isDebugOn) logger.set_level(spdlog::level::debug);
    }

    // Recursive because Uncaught holds it while calling Write, and because a listener, which runs
    // under it, may log too. The sink is the single-threaded kind and relies on this lock.
    std::recursive_mutex mutex;
    spdlog::logger logger{"tessarune", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::function<void(Level, std::string_view)> listener;
    std::function<void(std::string_view)> uncaughtListener;
};

Output& GetOutput() {
    static Output output;
    return output;
}

spdlog::level::level_enum ToLoggerLevel(Level level) {
    if (level == Level::Debug) return spdlog::level::debug;
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view line) {
    Output& output = GetOutput();
    const std::scoped_lock lock(output.mutex);
    output.logger.log(ToLoggerLevel(level), spdlog::string_view_t(line.data(), line.size()));
    // Called whatever the logger's level is, so the level limits printing only.
    if (output.listener) output.listener(level, line);
}

bool IsDebugOn() {
    return isDebugOn;
}

void SetPrintedLevel(Level level) {
    // The environment wins: with TESSARUNE_LOG set to "debug", asking for Level::Error still
    // leaves debug lines on.
    isDebugOn = level == Level::Debug || AsksForDebug();
    GetOutput().logger.set_level(isDebugOn ? spdlog::level::debug : ToLoggerLevel(level));
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    const std::scoped_lock lock(GetOutput().mutex);
    GetOutput().listener = std::move(listener);
}

void Uncaught(std::string_view place, const std::exception& error) {
    const std::string line = fmt::format("{}{}: {}", kUncaughtPrefix, place, error.what());
    Output& output = GetOutput();
    // Held across both calls, so no other thread's line comes between the log entry and its
    // report.
    const std::scoped_lock lock(output.mutex);
    Write(Level::Error, line);
    if (output.uncaughtListener) output.uncaughtListener(line);
}

void SetUncaughtListener(std::function<void(std::string_view line)> listener) {
    const std::scoped_lock lock(GetOutput().mutex);
    GetOutput().uncaughtListener = std::move(listener);
}

}  // namespace Tessarune::Log
