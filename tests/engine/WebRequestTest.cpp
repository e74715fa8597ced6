/*
 * Sends real requests over loopback to small servers in the test process and checks how they end.
 * Two clocks are at work: bytes travel in real time, while time limits count game time, which
 * moves only when frames are run. A frame normally waits for pending requests; with waitsForWork
 * off, game time runs on past them, and so limits can expire. Tests therefore wait in real time
 * for bytes to arrive, and then run the game seconds they want to judge. Most start a server, pass
 * its client settings to Trust, which starts the engine, and then send.
 */
#include "engine/net/WebRequest.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <chrono>
#include <semaphore>
#include <thread>
#include <utility>

#include "engine/base/Strings.h"
#include "engine/image/Png.h"
#include "engine/net/Url.h"
#include "engine/storage/FileDescriptor.h"
#include "support/EngineTest.h"
#include "support/RawServer.h"
#include "support/TestHost.h"

namespace Tessarune {
namespace {

using testing::HasSubstr;

/// A plain listener on loopback that takes a request in only as fast as the test reads it.
class SlowReceiver {
public:
    // The port is left at 0, so the system picks a free one and getsockname reads it back. The
    // calls must succeed in this order; the first failure skips the rest and throws.
    SlowReceiver() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(_listener.number(), generic, size) != 0 || listen(_listener.number(), 1) != 0 ||
            getsockname(_listener.number(), generic, &size) != 0) {
            throw std::runtime_error("The receiver cannot listen");
        }
        _port = ntohs(address.sin_port);
        // On Linux the receive limit of a listening socket also bounds accept.
        GiveUpAfterAWhile(_listener.number());
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/", _port); }

    /// Takes the connection first.
    void Read(std::size_t bytes) {
        if (!_client) {
            _client.emplace(accept(_listener.number(), nullptr, nullptr));
            GiveUpAfterAWhile(_client->number());
        }
        std::vector<char> buffer(bytes);
        // A single recv may bring less than was asked for, so it is repeated until the sum is
        // reached. The bytes are only counted, so each round may overwrite the start of the
        // buffer.
        for (std::size_t got = 0; got < bytes;) {
            const ssize_t count = recv(_client->number(), buffer.data(), bytes - got, 0);
            // 0 means that the sender closed the connection, and a negative count is an error or
            // the ten seconds running out.
            if (count <= 0) throw std::runtime_error("The request ended early");
            got += static_cast<std::size_t>(count);
        }
    }

private:
    // A request that never comes must fail the test, not hang it.
    static void GiveUpAfterAWhile(int socket) {
        const timeval limit{.tv_sec = 10};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    }

    FileDescriptor _listener{socket(AF_INET, SOCK_STREAM, 0)};
    // Empty until the first Read, so a test can start its request before anyone accepts it.
    std::optional<FileDescriptor> _client;
    int _port = 0;
};

class WebRequestTest : public EngineTest {
protected:
    // The settings are merged before the engine starts, so that it starts with them. A test that
    // moves on to another server calls this again.
    void Trust(const std::string& clientConfig) {
        options.settings.MergeText(clientConfig);
        StartEngine();
    }

    /// Game time stands still while requests run, so one frame is enough for a reply of any size.
    WebResponse Send(WebRequestOptions request) {
        const WebRequest sent(std::move(request));
        RunFrames();
        EXPECT_TRUE(sent.IsDone());
        // Returned by value, because the request ends with this function.
        return sent.response();
    }

    /// Pulses before then would reach no connection.
    static void WaitForRequests(const TricklingServer& host, std::size_t count) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (host.RequestLines().size() < count && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Game time stands still while the bytes travel, so each pulse is let arrive before the next second is run.
    static void PulseAndWait(TricklingServer& host, const WebRequest& request, std::size_t bytes) {
        // The count is taken before the pulse, so bytes that arrive at once are not missed. A
        // request that has already ended takes no more, and then the two seconds bound the wait.
        const std::size_t before = request.downloadedBytes();
        host.Pulse(bytes);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (request.downloadedBytes() < before + bytes && std::chrono::steady_clock::now() < limit) {
            std::this_thread::yield();
        }
    }
};

/// One of a page of players' pictures, which share a few of the host's connections.
WebRequest CommunityPicture(std::string url, int largestSide = Png::kLargestSide) {
    return WebRequest(
        {.url = std::move(url), .decodesImage = true, .largestImageSide = largestSide, .isOneOfMany = true});
}

TEST_F(WebRequestTest, OnlyAWholeAndUsableReplyIsASuccess) {
    const Path secret = dataFolder / "secret.txt";
    Files::Write(secret, "secret");
    const std::string png = Png::Encode(Image(3, 2, kWhite));
    // Paired with the limits used below, 2000 bytes and 3 pixels a side. "/tall" is a sound
    // picture but 4 pixels high, "/wide" passes the largest side that Png allows, "/endless"
    // exceeds the byte limit after a good picture, and "/cut" breaks off after 100 bytes.
    const std::map<std::string, std::string> replies = {
        {"/png", RawServer::Reply(png)},
        {"/moved", RawServer::Reply("", 302, "Location: /png\r\n")},
        {"/missing", RawServer::Reply(png, 404)},
        {"/cut", RawServer::Reply(png).substr(0, 100)},
        {"/text", RawServer::Reply("<html>")},
        {"/wide", RawServer::Reply(Png::Encode(Image(Png::kLargestSide + 1, 1)))},
        {"/tall", RawServer::Reply(Png::Encode(Image(1, 4)))},
        {"/endless", RawServer::Reply(png + std::string(2000, ' '))},
        {"/circle", RawServer::Reply("", 302, "Location: /circle\r\n")},
        {"/to-file", RawServer::Reply("", 302, "Location: file://" + secret.string() + "\r\n")}};
    // The second word of a request line such as "GET /png HTTP/1.1" is the path.
    RawServer server([&](const std::string& request) { return replies.at(std::string(Split(request, ' ')[1])); });
    Trust(server.ClientConfig());

    for (const auto& [path, unused] : replies) {
        SCOPED_TRACE(path);
        const WebResponse reply = Send({.url = "https://" + server.HostName() + path,
                                        .largestReply = 2000,
                                        .decodesImage = true,
                                        .largestImageSide = 3});
        // One good picture, fetched directly or through one redirect. The other replies must fail.
        const bool isGood = path == "/png" || path == "/moved";
        EXPECT_EQ(reply.IsSuccess(), isGood) << reply.error;
        // A failed reply hands over no body, not even the part that did arrive, so a caller cannot
        // take half a file for a whole one.
        EXPECT_EQ(reply.body, isGood ? png : "");
        EXPECT_EQ(reply.texture ? reply.texture->size() : Vec2(0), isGood ? Vec2(3, 2) : Vec2(0));
    }
    // A local file must be out of reach both as the address itself and as the target of a
    // redirect, and the error must come from the protocol and not from a missing file.
    for (const std::string& address : {"https://" + server.HostName() + "/to-file", "file://" + secret.string()}) {
        EXPECT_THAT(Send({.url = address}).error, HasSubstr("protocol")) << address;
    }
}

TEST_F(WebRequestTest, ACertificateMustBeTrustedAndForThatName) {
    RawServer server([](const std::string&) { return RawServer::Reply("hello"); });
    const std::string address = "https://" + server.HostName();
    // Sent before Trust, so the engine does not know the server's certificate yet.
    EXPECT_THAT(Send({.url = address}).error, HasSubstr("certificate"));

    Trust(server.ClientConfig());
    // Leads to the same server, whose certificate is now trusted but was made out for another
    // name.
    EXPECT_THAT(Send({.url = ReplaceAll(address, "127.0.0.1", "localhost")}).error, HasSubstr("certificate"));
    // Both refusals came during the handshake: the server never got to read a request.
    EXPECT_THAT(server.TakeRequests(), testing::IsEmpty());
    EXPECT_EQ(Send({.url = address}).body, "hello");
}

TEST_F(WebRequestTest, LoopbackIsReachedPastAProxy) {
    RawServer server([](const std::string&) { return RawServer::Reply("hello"); });
    // Port 1 is not expected to answer, so a request sent by way of this proxy would fail. The
    // exception list names an unrelated host, so the environment itself does not exempt loopback.
    setenv("https_proxy", "http://127.0.0.1:1", 1);
    setenv("no_proxy", "example.org", 1);
    Trust(server.ClientConfig());
    EXPECT_EQ(Send({.url = "https://" + server.HostName()}).body, "hello");
    // The environment belongs to the whole process, and tests that run later would see this proxy
    // too.
    unsetenv("https_proxy");
}

TEST_F(WebRequestTest, TimeOutsCountGameTime) {
    TestHost host;
    Trust(host.ClientConfig());
    host.Stall("");
    // Lets game time pass although both requests are still open; otherwise the next frame would
    // wait for them.
    waitsForWork = false;
    const WebRequest limited = WebRequest::Get(host.Url("/"), 4);
    const WebRequest patient = WebRequest::Get(host.Url("/"));

    // Just short of the limit of 4 seconds; the next step reaches 4.1 and must end the request.
    RunSeconds(3.9);
    EXPECT_FALSE(limited.IsDone());
    RunSeconds(0.2);
    EXPECT_EQ(limited.response().error, "Request timeout");

    host.Heal();
    waitsForWork = true;
    RunFrames();
    // The one without a limit of its own waited just as long and still gets its reply once the
    // host answers.
    EXPECT_EQ(patient.response().status, 200);
}

// No caller here sets a limit of its own: the usual ones must end these.
TEST_F(WebRequestTest, ARequestEndsWhenItsHostFallsSilentOrOnlyTrickles) {
    TestHost host;
    Trust(host.ClientConfig());
    host.Stall("");
    waitsForWork = false;
    const WebRequest silent = WebRequest::Get(host.Url("/"));
    // The usual limit for silence is ten seconds: still open at 9.9, ended at 10.1.
    RunSeconds(9.9);
    EXPECT_FALSE(silent.IsDone());
    RunSeconds(0.2);
    EXPECT_EQ(silent.response().error, "Request timeout");
    host.Heal();

    TricklingServer trickler;
    Trust(trickler.ClientConfig());
    waitsForWork = false;
    const WebRequest trickled = WebRequest::GetTexture("https://" + trickler.HostName() + "/picture.png");
    int seconds = 0;
    // Each round sends a pulse, waits in real time until it is counted and only then runs one game
    // second. So bytes arrive in each game second, and the limit for silence cannot be what ends
    // the request.
    for (; seconds < 30 && !trickled.IsDone(); ++seconds) {
        const std::size_t before = trickled.downloadedBytes();
        trickler.Pulse();
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (trickled.downloadedBytes() == before && std::chrono::steady_clock::now() < limit) {
            std::this_thread::yield();
        }
        RunSeconds(1);
    }
    EXPECT_EQ(trickled.response().error, "The host answers too slowly");
    EXPECT_LE(seconds, 11);
    EXPECT_GE(trickled.downloadedBytes(), 9u) << "a byte came every second, so it never stalled";

    // Announces a length one byte over the limit, so the request can be refused without waiting
    // for the body.
    TricklingServer boaster(WebRequestOptions::kUsualLargestReply + 1);
    Trust(boaster.ClientConfig());
    waitsForWork = false;
    const WebRequest tooLarge = WebRequest::Get("https://" + boaster.HostName() + "/tags.xml");
    for (int frame = 0; frame < 60 && !tooLarge.IsDone(); ++frame) {
        RunFrames();
        // Gives the connection real time to get on, since the frames alone pass far too quickly.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(tooLarge.response().error, "The reply is too large") << "before a second has passed";
}

TEST(Url, ConnectionsAreCountedByHostAsTheNetworkLibraryCountsThem) {
    const std::vector<std::string> sameHost = {"https://h.org/a", "https://H.ORG:443/b?c", "https://u:p@h.org",
                                               "HTTPS://h.org:443#x", "http://h.org:443/"};
    // Letter case, user name, path, query and fragment do not matter, and the scheme matters just
    // for the default port: http with port 443 shares its key with https.
    for (const std::string& address : sameHost) EXPECT_EQ(Url::HostKey(address), "h.org:443") << address;
    EXPECT_EQ(Url::HostKey("http://h.org/"), "h.org:80");
    EXPECT_EQ(Url::HostKey("https://h.org:8443/"), "h.org:8443");
    // The brackets belong to the host, and the colons inside them must not be mistaken for the one
    // before the port.
    EXPECT_EQ(Url::HostKey("https://[::1]:8443/"), "[::1]:8443");
    EXPECT_EQ(Url::HostKey("https://127.0.0.1?q=1"), "127.0.0.1:443");
}

TEST_F(WebRequestTest, PicturesThatNeverArriveLeaveConnectionsForEverythingElse) {
    TestHost host;
    Trust(host.ClientConfig());
    host.Stall("/picture");
    waitsForWork = false;
    // However the host is written, it is one host with one set of connections.
    const std::string otherSpelling = ReplaceAll(host.Url("/"), "https://", "https://player@");
    std::vector<WebRequest> pictures;
    for (int i = 0; i < 8; ++i) {
        // Even pictures use the spelling with a user name and odd ones the plain address. If the
        // two counted as two hosts, more than four pictures would get through below.
        pictures.push_back(CommunityPicture(i % 2 ? host.Url(fmt::format("/picture{}.png", i))
                                                  : otherSpelling + fmt::format("picture{}.png", i)));
    }
    RunSeconds(1);
    // Both have a limit of four seconds, so they would fail if they had to queue behind pictures
    // that never arrive.
    const WebRequest list = WebRequest::Get(host.Url("/tags.xml"), 4);
    const WebRequest icon = WebRequest::GetTexture(host.Url("/promo/googleplay/icon.png"), 4);
    for (int frame = 0; frame < 400 && !(list.IsDone() && icon.IsDone()); ++frame) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(list.response().IsSuccess()) << list.response().error;
    EXPECT_EQ(host.Requests("icon").size(), 1u) << "an icon is no player's picture, and waits behind none";
    // Eight were asked for, so four are under way and four have not been sent at all.
    EXPECT_EQ(host.Requests("/picture").size(), 4u) << "the others wait for one of the pictures' connections";

    // Each waiting picture's own limits start only once it has a connection.
    RunSeconds(9.5);
    // The first four have now been silent for over ten seconds and are over. The last picture
    // belongs to the second four, which took their connections just then and need another ten
    // seconds, covered by the 11 below.
    EXPECT_TRUE(pictures[0].IsDone());
    EXPECT_FALSE(pictures[7].IsDone());
    RunSeconds(11);
    for (const WebRequest& picture : pictures) EXPECT_EQ(picture.response().error, "Request timeout");
    host.Heal();
}

TEST_F(WebRequestTest, ARequestIsTimedFromWhenItGetsItsTurnAtTheHost) {
    constexpr int kAhead = 8;
    // Each reply takes one permit, so the test decides how many requests may finish. Declared
    // before the server, whose handler uses it, so that it outlives the server.
    std::counting_semaphore<> allowedReplies(0);
    RawServer server([&](const std::string&) {
        allowedReplies.acquire();
        return RawServer::Reply("hello");
    });
    Trust(server.ClientConfig());
    waitsForWork = false;
    const std::string address = "https://" + server.HostName();
    std::vector<WebRequest> ahead;
    ahead.reserve(kAhead);
    for (int i = 0; i < kAhead; ++i) ahead.push_back(WebRequest::Get(address));
    // Ninth in line, with a limit of four seconds.
    const WebRequest last = WebRequest::Get(address, 4);

    // Longer than the last request's four seconds, yet short of the ten after which the silent
    // ones ahead would end by themselves.
    RunSeconds(6);
    EXPECT_FALSE(last.IsDone()) << "it waits for one of the host's connections, and that wait is no fault of its own";

    // Three replies make room for the two ahead of it and then for it; from then on its limit runs, although the
    // host, which serves one connection at a time, has not even begun its handshake.
    allowedReplies.release(3);
    const auto hasBytes = [](const WebRequest& request) { return request.downloadedBytes() > 0; };
    // Waits in real time, with game time standing still, so that the replies travel without using
    // up the limit.
    for (const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         std::ranges::count_if(ahead, hasBytes) < 3 && std::chrono::steady_clock::now() < limit;) {
        std::this_thread::yield();
    }
    // Their ends may reach the game a frame or two after their bytes.
    const auto isDone = [](const WebRequest& request) { return request.IsDone(); };
    for (int frame = 0; frame < 100 && std::ranges::count_if(ahead, isDone) < 3; ++frame) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Slightly less than four seconds, because the last request's time may have begun during the
    // frames above. The 0.3 seconds that follow take it past its limit in any case.
    RunSeconds(3.8);
    EXPECT_FALSE(last.IsDone());
    RunSeconds(0.3);
    EXPECT_EQ(last.response().error, "Request timeout");
    // Lets the handlers that still wait for a permit return; otherwise the server could not finish
    // its work.
    allowedReplies.release(kAhead);
}

TEST_F(WebRequestTest, ConnectingCountsAgainstEveryLimitWhileOtherRepliesMove) {
    // Serves one connection and leaves the others without a handshake until it is done.
    TricklingServer host(std::nullopt, TricklingServer::Connections::OneAtATime);
    Trust(host.ClientConfig());
    waitsForWork = false;
    const std::string address = "https://" + host.HostName();
    const WebRequest served = WebRequest::Get(address + "/first");
    // The first request must hold the host's one place before the others are sent, or one of them
    // might be served instead.
    WaitForRequests(host, 1);
    const WebRequest limited = WebRequest::Get(address + "/second", 4);
    const WebRequest patient = WebRequest::Get(address + "/third");

    // 0 means not ended yet, which is why the seconds are counted from 1.
    int limitedEnd = 0;
    int patientEnd = 0;
    for (int second = 1; second <= 15 && !patient.IsDone(); ++second) {
        // Keeps the first reply moving in each second. A limit that looked at traffic as a whole
        // would then never expire for the two that are stuck.
        PulseAndWait(host, served, 2048);
        RunSeconds(1);
        if (!limitedEnd && limited.IsDone()) limitedEnd = second;
        if (!patientEnd && patient.IsDone()) patientEnd = second;
    }
    EXPECT_EQ(limited.response().error, "Request timeout");
    EXPECT_NEAR(limitedEnd, 4, 1) << "its own limit";
    EXPECT_EQ(patient.response().error, "Request timeout");
    EXPECT_NEAR(patientEnd, 10, 1) << "the usual stall limit: a handshake that never begins moves no byte";
    EXPECT_FALSE(served.IsDone()) << "a steady reply at twice the least rate goes on";
}

// Each case feeds one reply by a timetable in game seconds and names the error it must end with
// and the latest second for that. The burst of 60 KiB would lift an average over the whole reply
// above the least rate for a minute, yet it must end by second 11. The picture reaches 80 KiB
// after 40 seconds of 2048 bytes, and the announced 30 KiB are complete after 15.
TEST_F(WebRequestTest, TheLeastRateIsJudgedOverTheLastSecondsAndEachKindOfReplyIsBounded) {
    struct Case {
        std::string name;
        std::optional<std::size_t> announcedLength;
        std::function<std::size_t(int second)> bytesAt;
        bool isPicture;
        std::string error;
        int lastSecond;
    };
    const std::vector<Case> cases = {
        {"a burst, then a byte every five seconds", std::nullopt,
         [](int second) -> std::size_t { return second == 0 ? 60 << 10 : second % 5 == 0; }, false,
         "The host answers too slowly", 11},
        {"a picture at twice the least rate, longer than any picture of its size", std::nullopt,
         [](int) -> std::size_t { return 2048; }, true, "The reply is too large", 40},
        {"a slow but steady reply that ends", 30 << 10, [](int) -> std::size_t { return 2048; }, false, "", 16},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TricklingServer host(test.announcedLength);
        Trust(host.ClientConfig());
        waitsForWork = false;
        const std::string address = "https://" + host.HostName() + "/reply";
        // No PNG of 16 pixels a side weighs 80 KiB.
        const WebRequest reply = test.isPicture ? CommunityPicture(address, 16) : WebRequest::Get(address);
        // The timetable starts once the host has the request; a pulse sent earlier would be lost
        // and shift the count.
        WaitForRequests(host, 1);
        int second = 0;
        // The 200 rounds are a mere backstop, so that a request that never ends fails the checks
        // below instead of hanging.
        for (; second <= 200 && !reply.IsDone(); ++second) {
            if (const std::size_t bytes = test.bytesAt(second)) PulseAndWait(host, reply, bytes);
            RunSeconds(1);
        }
        EXPECT_EQ(reply.response().error, test.error);
        // An upper bound: after the loop this is the number of game seconds that were run.
        EXPECT_LE(second, test.lastSecond);
    }
}

TEST_F(WebRequestTest, AnUploadStallsOnlyWhenNoByteMovesEitherWay) {
    constexpr double kStall = 1;
    constexpr std::size_t kStep = 1 << 20;
    SlowReceiver receiver;
    // The receiver speaks plain http, so there is no certificate to trust and the engine is
    // started directly.
    StartEngine();
    waitsForWork = false;
    // Far more than the sockets' buffers hold, so that the body goes out only as it is read.
    FormPart body{"file", std::string(32 << 20, 'x'), "big.bin", "application/octet-stream"};
    const WebRequest upload({.url = receiver.Url(), .form = {std::move(body)}, .stallTimeout = kStall});

    // Four rounds of 0.6 seconds make 2.4, more than twice the limit of one second. The upload
    // survives them only if each stretch of moving bytes starts the silence afresh.
    for (int step = 0; step < 4; ++step) {
        const std::size_t sent = upload.uploadedBytes();
        receiver.Read(kStep);
        // Reading frees room in the buffers, and the wait lasts until the upload is seen to use
        // it. Only then may game time run.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (upload.uploadedBytes() <= sent && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
        RunSeconds(kStall * 0.6);
        ASSERT_FALSE(upload.IsDone()) << "failed at step " << step << ": " << upload.response().error;
    }
    // Game time runs far faster than the line here, so the bytes freed by the last read must be on their way
    // before the silence is timed, and a byte that still moves while it is timed starts it again.
    const auto waitForQuiet = [&upload] {
        // Returns once the count has stood still for 300 ms of real time; each change starts the
        // measuring again.
        for (auto [bytes, since] = std::pair{upload.uploadedBytes(), std::chrono::steady_clock::now()};
             std::chrono::steady_clock::now() - since < std::chrono::milliseconds(300);) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (const std::size_t now = upload.uploadedBytes(); now != bytes) {
                bytes = now;
                since = std::chrono::steady_clock::now();
            }
        }
    };
    // If bytes still moved during the 1.5 seconds, the silence was interrupted and the upload may
    // rightly go on, so the attempt is repeated. A still count, or the end of the upload, decides
    // the matter.
    for (int attempt = 0; attempt < 5; ++attempt) {
        waitForQuiet();
        const std::size_t before = upload.uploadedBytes();
        RunSeconds(kStall * 1.5);
        if (upload.IsDone() || upload.uploadedBytes() == before) break;
    }
    EXPECT_EQ(upload.response().error, "Request timeout");
}

// Takes the address by value: a routine keeps its parameters while it is suspended, whereas a
// reference to the caller's temporary string would be dead by the time it resumes.
Routine CountReply(std::string address, int* replies) {
    co_await WebRequest::Get(address);
    ++*replies;
}

TEST_F(WebRequestTest, ARequestThatOutlivesItsOwnerDoesNothing) {
    TestHost host;
    Trust(host.ClientConfig());
    host.Stall("tags");
    int replies = 0;
    Component& owner = NewObject().Add<Component>();
    // One path is answered at once and the other is held back by the host, so the owner dies with
    // both a quick reply and a stalled one outstanding.
    for (const char* path : {"/", "/tags.xml"}) {
        owner.StartRoutine(CountReply(host.Url(path), &replies));
        // The request object is a temporary and is gone after this statement, so the callback
        // depends on the owner alone.
        WebRequest::Get(host.Url(path)).Then(owner, [&replies](const WebResponse&) { ++replies; });
    }
    // Destroyed before any frame runs, so neither the routines nor the callbacks have had a chance
    // to count.
    owner.object().DestroyNow();

    RunFrames(3);
    EXPECT_EQ(replies, 0);
    // The host still holds back "/tags.xml", so the requests must have been dropped along with
    // their owner rather than left waiting.
    EXPECT_FALSE(engine().HasPendingWork());

    // Still open when the engine stops, and destroyed only at the end of the test. Its destructor
    // has to cope with an engine that is already gone.
    const WebRequest outlivesTheEngine = WebRequest::Get(host.Url("/tags.xml"));
    StopEngine();
}

}  // namespace
}  // namespace Tessarune
