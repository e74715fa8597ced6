#pragma once

#include <thread>
#include <vector>

#include "platform/AddressOpener.h"

namespace Tessarune::Platform {

/// Gives a web address, a mail address or a folder to the desktop's opener, as one argument and never through a
/// shell. What it starts may outlive the game.
class DesktopOpener final : public AddressOpener {
public:
    explicit DesktopOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

    void Open(const std::string& address) override;

private:
    std::string _program;
    std::vector<std::jthread> _watchers;
};

}  // namespace Tessarune::Platform
