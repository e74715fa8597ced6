/*
 * Runs the data host through objects in the test and as the tessarune-host program, and checks
 * what it serves, which secrets it keeps and how it starts and stops. The tests hand the host's
 * client config to a visitor and judge the replies. The HostProgram fixture starts the executable,
 * waits for its first output and reads the config from the state folder, which outlives each run
 * so that a second start finds what the first one left.
 */
#include "host/DataHost.h"

#include <gmock/gmock.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <csignal>
#include <future>

#include "host/Visitor.h"
#include "support/RunningProgram.h"
#include "support/TestHost.h"

namespace Tessarune::Host {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// Checks the condition every 2 ms and throws after 30 s, so that something that never happens
// fails the test and does not hang it.
void WaitUntil(const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + 30s; !condition(); std::this_thread::sleep_for(2ms)) {
        if (std::chrono::steady_clock::now() > end) throw std::runtime_error("Waited in vain");
    }
}

TEST(DataHost, EveryAddressOfTheClientConfigLeadsToThePackedContent) {
    const TestHost host;
    Visitor visitor(host.ClientConfig());
    EXPECT_EQ(visitor.Get("/").status, 200);
    EXPECT_EQ(Visitor(host.ClientConfig(), "fallbackHost").Get("/").status, 200);

    for (const auto& [name, value] : visitor.config.at("addresses").items()) {
        std::string address = value;
        ASSERT_THAT(address, StartsWith(host.Url("/")));
        // An address that ends in a slash is a folder, so a file known to be in it is asked for
        // instead.
        if (address.ends_with('/')) address += name == "assets" ? "manifest.json" : "data.json";
        // Drops the slash as well: appended to a path, /tags.xml would count as absolute and
        // replace the content folder.
        const std::string file = address.substr(host.Url("/").size());
        EXPECT_EQ(visitor.Get("/" + file).body, Files::Read(InstallFolder() / "content" / file)) << name;
    }
}

TEST(DataHost, NothingOutsideTheContentAndNothingHiddenIsServed) {
    const TempFolder folder;
    for (const char* file : {"secret", "content/.hidden", "content/a/open"}) Files::Write(folder / file, "text");
    const TestHost host(folder / "content");
    Visitor visitor(host.ClientConfig());

    EXPECT_EQ(visitor.Get("/a/open").status, 200);
    const std::string absolute = "/" + (folder / "secret").string();
    // A plain climb, a percent-encoded climb, an absolute path, a hidden file, a folder, and an
    // encoded null byte after the name of a file that exists.
    for (const char* path :
         {"/../secret", "/a/%2e%2e/%2e%2e%2fsecret", absolute.c_str(), "/.hidden", "/a", "/a/open%00.png"}) {
        EXPECT_EQ(visitor.Get(path).status, 404) << path;
    }
}

TEST(DataHost, SecretsAreMadeOnceAndOnlyTheOwnerCanReadThem) {
    TestHost host;
    const std::string certificate = Files::Read(host.stateFolder() / "certificate.pem");
    host.Stop();
    host.Start();
    // The config names the host with its port, so the restart must come back on the same port too.
    EXPECT_EQ(Files::Read(host.ClientConfigFile()), host.ClientConfig());
    EXPECT_EQ(Files::Read(host.stateFolder() / "certificate.pem"), certificate);

    using std::filesystem::perms;
    // The comparison is exact, so any permission for the group or others fails it.
    for (const char* file : {"keys.json", "private-key.pem", "client.json"}) {
        EXPECT_EQ(std::filesystem::status(host.stateFolder() / file).permissions(),
                  perms::owner_read | perms::owner_write);
    }
    const Json config = Json::parse(host.ClientConfig());
    EXPECT_THAT(config["readKey"].get<std::string>(), MatchesRegex("[A-Za-z0-9]{10}"));
    EXPECT_NE(config["readKey"], config["writeKey"]);
    EXPECT_NE(config["writeKey"], Json::parse(TestHost().ClientConfig())["writeKey"]);
}

TEST(DataHost, ANewAddressGetsACertificateThatNamesIt) {
    const TempFolder state;
    for (const char* address : {"127.0.0.1", "127.0.0.2"}) {
        const DataHost host(
            {.contentFolder = InstallFolder() / "content", .stateFolder = state.path(), .address = address, .port = 0});
        EXPECT_THAT(host.HostName(), StartsWith(address));
        EXPECT_EQ(Visitor(Files::Read(host.ClientConfigFile())).Get("/").status, 200);
    }
}

TEST(TestHost, MisbehavesOnRequest) {
    TestHost host;
    Visitor visitor(host.ClientConfig());
    host.Fail("");
    host.Replace("tags", "portal");
    host.CutShort("data.xml");
    EXPECT_EQ(visitor.Get("/").status, 500);
    EXPECT_EQ(visitor.Get("/tags.xml").body, "portal");
    // Status 0 stands for no complete reply, here and again once the host is stopped.
    EXPECT_EQ(visitor.Get("/data.xml").status, 0);

    host.Stall("manifest");
    auto stalled = std::async(std::launch::async, [&] { return visitor.Get("/assets/manifest.json").status; });
    // Without this wait, the check below could pass merely because the request had not reached the
    // host yet.
    WaitUntil([&] { return !host.Requests("manifest").empty(); });
    EXPECT_EQ(stalled.wait_for(20ms), std::future_status::timeout);
    host.Heal();
    EXPECT_EQ(stalled.get(), 200);

    host.Stop();
    EXPECT_EQ(visitor.Get("/").status, 0);
    host.Start();
    EXPECT_EQ(visitor.Get("/").status, 200);
}

class HostProgram : public Test {
protected:
    /// Gives the client config, once the program listens.
    std::string Start() {
        program.emplace("tessarune-host", std::vector<std::string>{"--state", state.path(), "--port", "0"});
        WaitUntil([&] { return !program->Output().empty(); });
        return Files::Read(state / "client.json");
    }

    // Declared before the program, so that the program is destroyed first and has its folder until
    // then.
    TempFolder state;
    std::optional<RunningProgram> program;
};

TEST_F(HostProgram, WhatItAcknowledgedSurvivesBeingKilledAndItStopsCleanly) {
    Visitor before(Start());
    ASSERT_EQ(before.Publish("10_fox_color", "ann.png").status, 200);
    ASSERT_EQ(before.Vote("10_fox_color", "ann").status, 200);
    // SIGKILL cannot be caught, so the program gets no chance to write anything on its way out:
    // what it answered with 200 must already be stored.
    program->Signal(SIGKILL);
    ASSERT_EQ(program->Wait(), -SIGKILL);

    Visitor after(Start());
    EXPECT_EQ(after.Counts("10_fox_color", "ann").body, "1|0");
    EXPECT_EQ(after.Get(kUploader + "10_fox_color/ann.png").body, SmallPng());
    program->Signal(SIGTERM);
    EXPECT_EQ(program->Wait(), 0);
    EXPECT_EQ(program->Errors(), "");
}

TEST_F(HostProgram, WhatStandsInTheWayOfAStartGetsOneLine) {
    // Whether we or another program hold it, the cases that use the default port must still give their own reason.
    const int defaultPort = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(kDefaultPort), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    bind(defaultPort, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    listen(defaultPort, 1);

    // This copy keeps running: the first case collides with its port, the second with its state
    // folder.
    const std::string running = Json::parse(Start())["host"];
    const TempFolder other;
    Files::Write(other / "damaged/keys.json", "{\"readKey\":");
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--state", other.path(), "--port", running.substr(running.find(':') + 1)}, "already in use"},
        {{"--state", state.path(), "--port", "0"}, "another running copy"},
        {{"--state", other.path(), "--content", other / "missing"}, "missing"},
        {{"--state", other / "damaged"}, "keys.json"},
        {{"--state", other.path(), "--port", "many"}, "--port"},
        {{"--state", other.path(), "--public-host", "a/b"}, "a/b"},
        {{"--state", other.path(), "--listen", "0.0.0.0"}, "--public-host"},
        {{"--state", other.path(), "--listen", "::"}, "--public-host"},
    };
    for (const auto& [arguments, reason] : cases) {
        RunningProgram second("tessarune-host", arguments);
        EXPECT_EQ(second.Wait(), EXIT_FAILURE);
        // MatchesRegex has to match the whole text, so exactly one line is allowed.
        EXPECT_THAT(second.Errors(), AllOf(HasSubstr(reason), MatchesRegex("[^\n]*\n")));
    }
    EXPECT_FALSE(Files::Exists(other / "client.json"));
    close(defaultPort);
}

TEST_F(HostProgram, APublicHostIsANameOrAnAddressWithAPortInRange) {
    // Ports 0 and 65536 lie just outside the range 1 to 65535, and an IPv6 address needs its
    // brackets, so a bare ::1 is refused.
    for (const char* name : {"a/b", "pictures.example.org:0", "pictures.example.org:65536", "pictures.example.org:",
                             "pictures.example.org:8x", "-pictures.example.org", "pictures..example.org", "[::1",
                             "[::1]x", "::1", "pictures.example.org:443:443", "user@pictures.example.org"}) {
        RunningProgram second("tessarune-host", {"--state", state.path(), "--port", "0", "--public-host", name});
        EXPECT_EQ(second.Wait(), EXIT_FAILURE) << name;
        EXPECT_THAT(second.Errors(), AllOf(HasSubstr(name), MatchesRegex("[^\n]*\n"))) << name;
    }
}

}  // namespace
}  // namespace Tessarune::Host
