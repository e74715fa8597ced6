/*
 * Starts a program from the install folder with its output and errors sent to files, and tracks it
 * by a process id that is 0 once it has been waited for.
 */
#include "support/RunningProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "engine/base/Application.h"

namespace Tessarune {

RunningProgram::RunningProgram(const std::string& name, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), InstallFolder() / "bin" / name);
    std::vector<char*> pointers;
    // These point into the strings of `arguments`, which must not change from here until the
    // spawn. The list ends with a null, as argv requires.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const auto& [stream, file] : {std::pair(STDOUT_FILENO, "output"), std::pair(STDERR_FILENO, "errors")}) {
        posix_spawn_file_actions_addopen(&actions, stream, (_streams / file).c_str(), O_WRONLY | O_CREAT, 0600);
    }
    const int error = posix_spawn(&_id, pointers.front(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "Cannot start " + name);
}

RunningProgram::~RunningProgram() {
    if (_id == 0) return;
    Signal(SIGKILL);
    Wait();
}

void RunningProgram::Signal(int number) const {
    // An id of 0 would make kill signal the test's own process group.
    if (_id != 0) kill(_id, number);
}

int RunningProgram::Wait() {
    int status = 0;
    // The id is cleared because the system may reuse it after this. An exit with 3 gives 3; an end
    // by SIGKILL gives -9.
    waitpid(std::exchange(_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace Tessarune
