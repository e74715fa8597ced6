/*
 * Sends a data host the requests of a player's game and checks how it stores, lists, counts and
 * guards pictures. The fixture gives each test its own host and a visitor made from that host's
 * client config. Posts come from the visitor or straight through the host, and are read back as
 * lists, files or "likes|dislikes" counts. Two tests add threads, for votes that arrive together
 * and for a vote held up by a database lock.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <future>
#include <latch>

#include "host/DataHost.h"
#include "host/Database.h"
#include "host/Visitor.h"
#include "support/TestHost.h"

namespace Tessarune::Host {
namespace {

using namespace testing;

// The number in front and the _color ending are both required: further down, fox_color and 10_fox
// are refused with 400.
const std::string kFox = "10_fox_color";

class CommunityTest : public Test {
protected:
    // Declared before the visitor, whose initialiser reads the config of the running host.
    TestHost host;
    Visitor visitor{host.ClientConfig()};
};

TEST_F(CommunityTest, APublishedPictureIsListedFetchedAndVotedOnUntilItIsReplaced) {
    EXPECT_THAT(visitor.List("random"), IsEmpty());
    const std::string path = kUploader + kFox + "/ann.png";
    EXPECT_EQ(visitor.Publish(kFox, "ann.png").body, host.Url(path));
    EXPECT_EQ(visitor.Get(path).body, SmallPng());

    for (const char* part : {"likeimage", "likeimage", "dislikeimage"}) visitor.Vote(kFox, "ann", part);
    EXPECT_EQ(visitor.Counts(kFox, "ann").body, "2|1");
    const Json listed = Json::array({{{"url", host.Url(path)}, {"likes", "2"}, {"dislikes", "1"}}});
    // The picture is the only one stored, so each kind of list must hold just this entry. The
    // single query names the file without its .png.
    for (const char* query :
         {"random", "top_list", "picture_id&pic_id=10_fox_color", "single&pic_id=10_fox_color&file_name=ann"}) {
        EXPECT_EQ(visitor.List(query), listed) << query;
    }
    EXPECT_THAT(visitor.List("picture_id&pic_id=10_owl_color"), IsEmpty());
    EXPECT_THAT(visitor.List("single&pic_id=10_fox_color&file_name=bob"), IsEmpty());

    // Same picture and same file name: the new image takes the old one's place, its votes start
    // again at zero and the list does not grow.
    visitor.Publish(kFox, "ann.png", SmallPng(kBlack));
    EXPECT_EQ(visitor.Get(path).body, SmallPng(kBlack));
    EXPECT_EQ(visitor.Counts(kFox, "ann").body, "0|0");
    EXPECT_EQ(visitor.List("random").size(), 1u);
}

// A cache or a proxy between players and the host would hand such an address to everyone who asks after.
TEST(CommunityAddresses, NameTheHostAsItIsConfiguredWhateverHostARequestNames) {
    for (const std::string publicHost :
         {"", "pictures.example.org", "pictures.example.org:8443", "[2001:db8::1]:443", "192.0.2.7"}) {
        const TempFolder state;
        const DataHost host({.contentFolder = InstallFolder() / "content",
                             .stateFolder = state.path(),
                             .port = 0,
                             .publicHost = publicHost});
        Visitor visitor(Files::Read(host.ClientConfigFile()));
        visitor.SetHeaders({{"Host", "elsewhere.example:443"}});
        // With no public host set, the address falls back to the host's own name and port; the
        // Host header sent above must show up in neither case.
        const std::string address =
            fmt::format("https://{}{}{}/ann.png", publicHost.empty() ? host.HostName() : publicHost, kUploader, kFox);
        EXPECT_EQ(visitor.Publish(kFox, "ann.png").body, address);
        EXPECT_EQ(visitor.List("random").at(0).at("url"), address);
    }
}

TEST_F(CommunityTest, ListsAreBoundedAndEachDataFolderKeepsItsOwn) {
    // One more than the 60 that a random list holds, so the bound shows. With 61 posts in random
    // order, two equal lists in a row are practically impossible.
    for (int user = 0; user < 61; ++user) host.Publish(kFox, std::to_string(user), SmallPng());
    host.Like(kFox, "17");
    EXPECT_EQ(visitor.List("random").size(), 60u);
    EXPECT_NE(visitor.List("random"), visitor.List("random"));
    EXPECT_EQ(visitor.List("picture_id&pic_id=" + kFox).size(), 10u);
    EXPECT_THAT(visitor.List("top_list").at(0).at("url").get<std::string>(), EndsWith("/17.png"));

    // The same picture and user go into two other data folders and get a dislike there; were votes
    // shared between folders, the count after the loop would not still be 1|0.
    for (const std::string folder : {"drimsel-orsolin-coloring-book-data", "drimsel-kaviro-coloring-book-data"}) {
        const std::string uploader = "/" + folder + "/uploader/";
        const std::string address = host.Publish(kFox, "17", SmallPng(), folder);
        EXPECT_EQ(visitor.Vote(kFox, "17", "dislikeimage", uploader).status, 200);
        EXPECT_EQ(visitor.List("cross_community", uploader),
                  Json::array({{{"url", address}, {"likes", "0"}, {"dislikes", "1"}}}));
    }
    EXPECT_EQ(visitor.Counts(kFox, "17").body, "1|0");
}

TEST_F(CommunityTest, AWrongOrMissingDigestIsForbidden) {
    host.Publish(kFox, "ann", SmallPng());
    Visitor stranger(host.ClientConfig());
    EXPECT_EQ(stranger.Get(kUploader + "?get_by=random").status, 403);

    // No digests at all, the read and write digests swapped, and the bare keys in place of their
    // digests.
    const std::pair<std::string, std::string> digests[] = {
        {"", ""}, {visitor.writeDigest, visitor.readDigest}, {visitor.config["readKey"], visitor.config["writeKey"]}};
    for (const auto& shown : digests) {
        std::tie(stranger.readDigest, stranger.writeDigest) = shown;
        EXPECT_EQ(stranger.Ask(kUploader + "?get_by=random").status, 403);
        EXPECT_EQ(stranger.Counts(kFox, "ann").status, 403);
        EXPECT_EQ(stranger.Publish(kFox, "eve.png").status, 403);
        EXPECT_EQ(stranger.Vote(kFox, "ann").status, 403);
    }
    EXPECT_EQ(visitor.List("random").size(), 1u);
    EXPECT_EQ(visitor.Counts(kFox, "ann").body, "0|0");
}

TEST_F(CommunityTest, BadIdsAndUploadsAreRefusedAndNothingIsStored) {
    const std::string tooLong = "10_" + std::string(300, 'a') + "_color";
    for (const char* picture :
         {"", "fox_color", "10_fox", "10_../x_color", "10_x_color';DROP TABLE posts;--", tooLong.c_str()}) {
        EXPECT_EQ(visitor.Publish(picture, "ann.png").status, 400) << picture;
        EXPECT_EQ(visitor.Vote(picture, "ann").status, 400) << picture;
    }
    for (const char* fileName : {"", ".png", "ann", "../ann.png", "a b.png", "ann_color.png"}) {
        EXPECT_EQ(visitor.Publish(kFox, fileName).status, 400) << fileName;
    }
    const std::string png = SmallPng();
    // No image at all, then a PNG cut in half, then a whole PNG with 5 MiB and 9 MiB of padding,
    // which is refused for its size.
    EXPECT_EQ(visitor.Publish(kFox, "ann.png", "<html>").status, 400);
    EXPECT_EQ(visitor.Publish(kFox, "ann.png", png.substr(0, png.size() / 2)).status, 400);
    EXPECT_EQ(visitor.Publish(kFox, "ann.png", png + std::string(5 << 20, ' ')).status, 413);
    EXPECT_EQ(visitor.Publish(kFox, "ann.png", png + std::string(9 << 20, ' ')).status, 413);
    EXPECT_EQ(visitor.Vote(kFox, "nobody").status, 404);
    // Nothing is stored under ann, yet the answer is 400 and not 404, so the action is judged
    // before the picture is looked up.
    EXPECT_EQ(visitor.Vote(kFox, "ann", "otherimage").status, 400);
    EXPECT_EQ(visitor.Counts(kFox, "nobody").status, 404);
    EXPECT_EQ(visitor.Ask(kUploader + "?get_by=everything").status, 400);
    EXPECT_EQ(visitor.Ask("/other-data/uploader/?get_by=random").status, 404);
    EXPECT_THAT(visitor.List("random"), IsEmpty());
}

// The game sends 640×640; a few bytes can describe a picture that takes 64 MB to decode.
TEST_F(CommunityTest, PicturesAreTakenUpToSomeWayPastTheSizeThatTheGameSends) {
    // Each side is limited to 1024 by itself: 1025×8 is just 8,200 pixels, far fewer than the
    // accepted 640×640, and is still refused.
    const std::tuple<int, int, int> cases[] = {
        {640, 640, 200}, {1024, 1024, 200}, {1025, 8, 413}, {8, 1025, 413}, {4096, 4096, 413}};
    for (const auto& [width, height, status] : cases) {
        const std::string user = fmt::format("u{}x{}", width, height);
        EXPECT_EQ(visitor.Publish(kFox, user + ".png", Png::Encode(Image(width, height))).status, status) << user;
        EXPECT_EQ(visitor.Counts(kFox, user).status, status == 200 ? 200 : 404) << user;
    }
}

TEST_F(CommunityTest, ThirtyTwoClientsLikingAtOnceLoseNoLike) {
    constexpr int kClients = 32;
    host.Publish(kFox, "ann", SmallPng());
    // Holds every client until all 32 are set up, so that their votes overlap.
    std::latch ready(kClients);
    std::vector<std::future<void>> clients(kClients);
    for (std::future<void>& client : clients) {
        client = std::async(std::launch::async, [&] {
            Visitor fan(host.ClientConfig());
            ready.arrive_and_wait();
            for (int vote = 0; vote < 5; ++vote) EXPECT_EQ(fan.Vote(kFox, "ann").status, 200);
        });
    }
    // Destroying a future from std::async waits for its thread, so all 32 × 5 = 160 votes are in
    // before the count is read.
    clients.clear();
    EXPECT_EQ(visitor.Counts(kFox, "ann").body, "160|0");
}

// Such as a backup, or an operator looking at the database.
TEST_F(CommunityTest, AVoteWaitsForAnOutsideWriterWhileListsGoOn) {
    host.Publish(kFox, "ann", SmallPng());
    Database outside(host.stateFolder() / "community.sqlite");
    // Takes SQLite's write lock at once rather than at the first write, and holds it until the
    // COMMIT below.
    outside.Run("BEGIN IMMEDIATE");
    auto vote = std::async(std::launch::async, [&] { return Visitor(host.ClientConfig()).Vote(kFox, "ann").status; });
    for (int wait = 0; wait < 1000 && host.Requests("liker.php").empty(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Ample time for the vote to reach the database and fail, if it did not wait there.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int list = 0; list < 3; ++list) EXPECT_EQ(visitor.List("random").size(), 1u);
    // A wait of zero only polls: the vote must still be pending after the lists were answered.
    EXPECT_EQ(vote.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    outside.Run("COMMIT");
    EXPECT_EQ(vote.get(), 200);
    EXPECT_EQ(visitor.Counts(kFox, "ann").body, "1|0");
}

}  // namespace
}  // namespace Tessarune::Host
