#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

/// The log, on the standard error stream. Safe to call from any thread.
namespace Tessarune::Log {

/// Debug lines are for finding a fault: they are written only when TESSARUNE_LOG is "debug" in the environment, or
/// after SetPrintedLevel(Level::Debug).
enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view line);

/// Lines below this level are not printed. The listener still hears them.
void SetPrintedLevel(Level level);

/// One listener hears every line; an empty function removes it.
void SetListener(std::function<void(Level, std::string_view)> listener);

bool IsDebugOn();

template <class... Values>
void Debug(fmt::format_string<Values...> format, Values&&... values) {
    if (IsDebugOn()) Write(Level::Debug, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void Info(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Info, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void Warning(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Warning, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void Error(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Error, fmt::format(format, std::forward<Values>(values)...));
}

inline constexpr std::string_view kUncaughtPrefix = "Uncaught exception in ";

/// Reports an exception that left a hook, routine or callback.
void Uncaught(std::string_view place, const std::exception& error);

/// For the crash reporter, which hears each such report. An empty function removes it.
void SetUncaughtListener(std::function<void(std::string_view line)> listener);

}  // namespace Tessarune::Log

namespace Tessarune {

/// Runs game code; an exception that leaves it is logged and ends only this call.
template <class Call>
void Guarded(std::string_view place, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Uncaught(place, error);
    }
}

}  // namespace Tessarune
