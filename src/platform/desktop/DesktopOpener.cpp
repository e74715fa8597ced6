#include "platform/desktop/DesktopOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Workers.h"

namespace Tessarune::Platform {
namespace {

constexpr std::chrono::milliseconds kWatchInterval{50};
/// How long an opener has to fail before it counts as having opened.
constexpr std::chrono::milliseconds kVerdictTime{1500};

// Anything else could be read as an option, or make the opener run a file.
bool IsOpenable(const std::string& address) {
    if (address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:"))
        return true;
    std::error_code ignored;
    return address.starts_with('/') && std::filesystem::is_directory(address, ignored);
}

/// Returns 0 or the error's number.
int Spawn(std::string program, std::string argument, pid_t& child) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // What an opener prints, such as the "not found" of each program it tries, is not the game's to show; a failure
    // is still logged, from its exit status.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    // In a session of its own, a browser survives the Ctrl-C that ends the game.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    const int error = posix_spawnp(&child, program.c_str(), &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error;
}

// Some openers last as long as the browser does, so the wait must be one that can be given up.
void Watch(const std::stop_token& stop, pid_t child, const std::string& address, std::promise<bool> verdict) {
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (stop.stop_requested()) return verdict.set_value(true);
        std::this_thread::sleep_for(kWatchInterval);
    }
    if (status != 0) Log::Warning("[Opener] The desktop could not open {}", address);
    verdict.set_value(status == 0);
}

std::shared_future<bool> Ready(bool value) {
    std::promise<bool> promise;
    promise.set_value(value);
    return promise.get_future().share();
}

}  // namespace

std::shared_future<bool> DesktopOpener::Start(const std::string& address) {
    if (!IsOpenable(address)) {
        Log::Warning("[Opener] Not a web address, a mail address or a folder: {}", address);
        return Ready(false);
    }
    pid_t child = 0;
    if (const int error = Spawn(_program, address, child)) {
        Log::Warning("[Opener] Cannot run {} for {}: {}", _program, address, std::generic_category().message(error));
        return Ready(false);
    }
    std::promise<bool> verdict;
    std::shared_future<bool> result = verdict.get_future().share();
    _watchers.emplace_back(Watch, child, address, std::move(verdict));
    return result;
}

void DesktopOpener::Open(const std::string& address, const Owner& owner, Callback done) {
    auto wait = [verdict = Start(address)] {
        return verdict.wait_for(kVerdictTime) == std::future_status::timeout || verdict.get();
    };
    GetWorkers().Run(owner, std::move(wait), [done = std::move(done)](bool opened) {
        if (done) done(opened);
    });
}

}  // namespace Tessarune::Platform
