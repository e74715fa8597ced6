#pragma once

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

namespace Tessarune {

/// Parses the arguments, which runs the program's callbacks, and gives the exit status. A bad flag or an exception
/// becomes one line on the standard error stream.
inline int RunCommandLine(CLI::App& program, int argumentCount, char** arguments) {
    try {
        program.parse(argumentCount, arguments);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return program.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.get_name(), error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.get_name(), error.what());
    }
    return EXIT_FAILURE;
}

}  // namespace Tessarune
