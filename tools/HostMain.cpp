#include <malloc.h>
#include <sys/resource.h>

#include <csignal>

#include "CommandLine.h"
#include "engine/base/Application.h"
#include "host/DataHost.h"

namespace Tessarune::Host {
namespace {

constexpr int kHighestPort = 65535;
// Above this, blocks come straight from the system and go straight back, so that a burst of uploads leaves nothing.
constexpr int kLargestPooledBlock = 256 << 10;
constexpr rlim_t kMostOpenFiles = 65536;

/// Each connection is a file, and a host for many players keeps thousands open.
void AllowManyConnections() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = std::max(files.rlim_cur, std::min(files.rlim_max, kMostOpenFiles));
    setrlimit(RLIMIT_NOFILE, &files);
}

void ServeUntilStopped(const HostOptions& options) {
    // Blocked before any thread starts, so that all inherit it and only the wait below sees the signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, number);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    mallopt(M_MMAP_THRESHOLD, kLargestPooledBlock);
    AllowManyConnections();
    const DataHost host(options);
    fmt::print("Serving https://{}/ - start the game with --config {}\n", host.HostName(),
               host.ClientConfigFile().string());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace Tessarune::Host

int main(int argumentCount, char** arguments) {
    using namespace Tessarune::Host;
    CLI::App program("Serves the packed content and the community over HTTPS.", "tessarune-host");
    HostOptions options{.contentFolder = Tessarune::InstallFolder() / "content"};
    program.add_option("--content", options.contentFolder, "The packed content; by default what the build packed")
        ->type_name("DIR");
    program.add_option("--state", options.stateFolder, "For the certificate, keys, published pictures and client.json")
        ->type_name("DIR")
        ->required();
    program.add_option("--port", options.port, "0 takes a free one")
        ->check(CLI::Range(0, kHighestPort))
        ->capture_default_str();
    program
        .add_option("--public-host", options.publicHost,
                    "Where players reach the host, such as the name of a proxy before it: the addresses of published "
                    "pictures name it. By default the host and port of client.json")
        ->type_name("NAME[:PORT]");
    program
        .add_option("--listen", options.address,
                    "Whoever can reach it and has the write key can publish and vote as anyone. Beyond loopback it "
                    "needs --public-host")
        ->type_name("ADDRESS")
        ->capture_default_str();
    program.callback([&] { ServeUntilStopped(options); });
    return Tessarune::RunCommandLine(program, argumentCount, arguments);
}
