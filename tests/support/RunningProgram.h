#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace Tessarune {

/// One of our own programs, running as a child process. It is killed if it still runs when this goes.
class RunningProgram {
public:
    RunningProgram(const std::string& name, std::vector<std::string> arguments);
    ~RunningProgram();

    void Signal(int number) const;

    /// The exit status, or minus the number of the signal that ended it.
    int Wait();

    /// What it has printed so far.
    std::string Output() const { return Files::Read(_streams / "output"); }
    std::string Errors() const { return Files::Read(_streams / "errors"); }

private:
    TempFolder _streams;
    pid_t _id = 0;
};

}  // namespace Tessarune
