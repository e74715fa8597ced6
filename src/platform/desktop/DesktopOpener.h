#pragma once

#include <future>
#include <thread>
#include <vector>

#include "platform/AddressOpener.h"

namespace Tessarune::Platform {

/// Gives a web address, a mail address or a folder to the desktop's opener, as one argument and never through a
/// shell. What it starts may outlive the game. An opener that fails says so by its exit status soon; one that is
/// still running a moment later has brought its app up, since some last as long as that app does.
class DesktopOpener final : public AddressOpener {
public:
    explicit DesktopOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

    void Open(const std::string& address) override { Start(address); }
    void Open(const std::string& address, const Owner& owner, Callback done) override;

private:
    /// Ready with false at once when nothing could be started.
    std::shared_future<bool> Start(const std::string& address);

    std::string _program;
    std::vector<std::jthread> _watchers;
};

}  // namespace Tessarune::Platform
