#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "host/Community.h"
#include "host/DataHost.h"
#include "host/RawClient.h"
#include "host/Visitor.h"
#include "support/TestHost.h"

namespace Tessarune::Host {
namespace {

using namespace testing;
using namespace std::chrono_literals;

const std::string kBoundary = "b0undary";

std::string Head(const std::string& method, const std::string& target, const std::string& more = "") {
    return method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + more;
}

std::string FormHead(const std::string& length) {
    return Head("POST", kUploader,
                "Content-Type: multipart/form-data; boundary=" + kBoundary + "\r\n" + length + "\r\n");
}

const std::string kImagePart = "--" + kBoundary +
                               "\r\nContent-Disposition: form-data; name=\"myimage\"; filename=\"ann.png\"\r\n"
                               "Content-Type: image/png\r\n\r\n";

std::string Chunk(std::string_view bytes) {
    return fmt::format("{:x}\r\n{}\r\n", bytes.size(), bytes);
}

/// A fresh connection's answer to a GET, or nothing when there is none within the time.
std::optional<int> FreshAnswer(int port, std::chrono::milliseconds patience) {
    try {
        RawClient client(port, patience);
        client.Send(Head("GET", "/", "\r\n"));
        return client.Reply(patience);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

class HttpLimits : public Test {
protected:
    int port() const { return std::stoi(host.HostName().substr(host.HostName().find(':') + 1)); }

    TestHost host;
};

TEST_F(HttpLimits, AHeadTooLargeInCountOrSizeIsRefusedAndTheConnectionClosed) {
    std::string manyHeaders;
    for (int header = 0; header < 5000; ++header)
        manyHeaders += fmt::format("X-Filler-{}: {}\r\n", header, std::string(100, 'a'));
    const std::pair<const char*, std::string> cases[] = {
        {"5,000 headers", Head("GET", "/", manyHeaders + "\r\n")},
        {"one header of 200 KB", Head("GET", "/", "X-Big: " + std::string(200 << 10, 'a') + "\r\n\r\n")},
        {"a target of 200 KB", Head("GET", "/" + std::string(200 << 10, 'a'), "\r\n")},
    };
    for (const auto& [name, request] : cases) {
        RawClient client(port());
        client.Send(request);
        EXPECT_THAT(client.Reply(10s), Optional(AnyOf(400, 414, 431))) << name;
        EXPECT_TRUE(client.IsClosed(10s)) << name;
    }
}

// What the responder would refuse whole is refused from its first bytes, or as soon as it passes its limit, and the
// rest is dropped as it comes: the reply waits for the end of the body only so that the client can read it.
TEST_F(HttpLimits, AnUploadIsJudgedAsItArrivesAndNeverReachesTheResponderWhole) {
    const std::string png = SmallPng();
    const std::string noPicture = "<html>" + std::string(1 << 20, 'j');
    const std::string tooLarge = png.substr(0, 33) + std::string(Community::kLargestUpload, 'j');
    const std::string wide = Png::Encode(Image(2048, 1));
    for (const auto& [image, status] : {std::pair{noPicture, 400}, {tooLarge, 413}, {wide, 413}}) {
        const std::string body = kImagePart + image + "\r\n--" + kBoundary + "--\r\n";
        RawClient client(port());
        client.Send(FormHead(fmt::format("Content-Length: {}\r\n", body.size())) + body);
        EXPECT_THAT(client.Reply(30s), Optional(status)) << image.size();
    }
    {
        RawClient client(port());
        client.Send(FormHead("Content-Length: 7000000\r\nExpect: 100-continue\r\n"));
        EXPECT_THAT(client.Reply(10s), Optional(413));
    }
    {
        // A body that gives no length is cut once it passes what any form may hold.
        RawClient client(port());
        client.Send(FormHead("Transfer-Encoding: chunked\r\n"));
        const std::string chunk = Chunk(std::string(64 << 10, 'j'));
        std::size_t sent = 0;
        while (sent < (8 << 20) && client.Send(chunk)) sent += chunk.size();
        // What was sent may sit in the buffers of both ends, so the host need not have refused to take it.
        client.Send("0\r\n\r\n");
        const std::optional<int> reply = client.Reply(10s);
        EXPECT_TRUE(reply == 413 || client.IsClosed(10s)) << "reply " << reply.value_or(0);
    }
    EXPECT_THAT(host.Requests(kUploader), IsEmpty());
}

TEST(HttpDeadlines, ARequestThatIsNotWholeInTimeIsCutWhileAWholeOneIsNot) {
    const TempFolder state;
    const DataHost host({.contentFolder = InstallFolder() / "content",
                         .stateFolder = state.path(),
                         .port = 0,
                         .limits = {.head = 1s, .request = 2s}});
    const std::string slowly = Head("GET", "/", "X-Slow: " + std::string(100, 's') + "\r\n\r\n");
    const std::string slowBody = FormHead("Content-Length: 100000\r\n") + std::string(100000, 'j');
    for (const std::string& request : {slowly, slowBody}) {
        RawClient client(host.port());
        bool isCut = false;
        for (std::size_t sent = 0; sent < request.size() && !isCut; sent += 10) {
            client.Send(request.substr(sent, 10));
            isCut = client.IsClosed(100ms);
        }
        EXPECT_TRUE(isCut) << request.substr(0, 20);
    }
    // A reply that takes long to send is no slow request.
    RawClient client(host.port());
    for (int request = 0; request < 3; ++request) {
        client.Send(Head("GET", "/", "\r\n"));
        EXPECT_THAT(client.Reply(5s), Optional(200));
        std::this_thread::sleep_for(600ms);
    }
}

// Each of the host's workers would otherwise be held for as long as such a client likes.
TEST_F(HttpLimits, TricklingAndIdleConnectionsLeaveOthersAnswered) {
    constexpr int kEachKind = 100;
    std::atomic<bool> isDone = false;
    std::atomic<int> ready = 0;
    std::vector<std::jthread> clients;
    for (int client = 0; client < kEachKind; ++client) {
        clients.emplace_back([&, port = port()] {
            try {
                // Patient, so that a host that serves a connection at a time has them all waiting.
                RawClient trickling(port, 60s);
                trickling.Send(Head("GET", "/"));
                ++ready;
                for (int round = 0; round < 120 && !isDone; ++round) {
                    trickling.Send("X");
                    std::this_thread::sleep_for(500ms);
                }
            } catch (const std::runtime_error&) {
            }
        });
        clients.emplace_back([&, port = port()] {
            // As curl does, it keeps its connection for the next request.
            if (FreshAnswer(port, 60s) == 200) ++ready;
            for (int round = 0; round < 120 && !isDone; ++round) std::this_thread::sleep_for(500ms);
        });
    }
    for (int wait = 0; wait < 300 && ready < 2 * kEachKind; ++wait) std::this_thread::sleep_for(100ms);
    // The game's limit for a list.
    for (int request = 0; request < 3; ++request) EXPECT_THAT(FreshAnswer(port(), 4s), Optional(200)) << request;
    isDone = true;
}

TEST_F(HttpLimits, OnlyGetsAndMultipartPostsAreAnswered) {
    const std::pair<std::string, int> cases[] = {
        {Head("PUT", "/", "Content-Length: 0\r\n\r\n"), 405},
        {Head("DELETE", kUploader, "\r\n"), 405},
        {Head("POST", kUploader, "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 3\r\n\r\na=b"),
         400},
        {Head("GET", "/tags.xml", "\r\n"), 200},
    };
    for (const auto& [request, status] : cases) {
        RawClient client(port());
        client.Send(request);
        EXPECT_THAT(client.Reply(10s), Optional(status)) << request;
    }
}

}  // namespace
}  // namespace Tessarune::Host
