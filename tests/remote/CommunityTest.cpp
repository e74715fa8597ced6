/*
 * Drives publishing, voting and list requests of a running game against the test host, and checks
 * what the callbacks report and what the two record files keep. The helpers start a request or
 * prepare one and return at once. Their callbacks append words to one shared list, which After
 * hands over and empties once game time has passed, so a result can be checked only after a call
 * of After. Restarting the game drops its memory and shows what the files alone bring back.
 */
#include "HostedGameTest.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "engine/image/Png.h"
#include "engine/storage/PlayerFile.h"
#include "remote/CommunityImagesLoader.h"
#include "remote/ImageLiker.h"
#include "remote/ImageUploader.h"
#include "support/DiskFaults.h"

namespace Tessarune::Remote {
namespace {

using testing::ElementsAre;

class CommunityTest : public HostedGameTest {
protected:
    // The base constructor has merged the host's settings by now. A test that needs record files
    // in place at the start writes them and calls StartGame again.
    CommunityTest() { StartGame(); }

    /// Each callback that the request makes, in order.
    using Outcomes = std::vector<std::string>;

    // The callbacks are bound to the owner, so they stay silent once it is gone, while the upload
    // itself goes on.
    void StartUpload(const Owner& owner) {
        ImageUploader::Initialize()
            .SetPictureId(12, "cat_color")
            .SetBytes(png)
            .SetFieldName("myimage")
            .OnComplete(owner, [this] { outcomes.emplace_back("published"); })
            .OnError(owner, [this] { outcomes.emplace_back("failed"); })
            .Upload();
    }

    // Leaves the request unsent, so that the test picks Rate or GetRateInfo. The word for a
    // success includes the reply's text: a vote has an empty reply and gives "ok ", a count gives
    // "ok 1|0".
    ImageLiker& Liker(std::string publisher) {
        return ImageLiker::Initialize()
            .SetPictureId("12_cat_color")
            .SetFileName(std::move(publisher))
            .OnSuccess(game(), [this](const std::string& text) { outcomes.push_back("ok " + text); })
            .OnError(game(), [this](const std::string&) { outcomes.emplace_back("failed"); });
    }

    void AskForMenuList() {
        game().communityImagesLoader->DownloadRandomImages(
            game(), [this](const UploadedData& data) { outcomes.push_back(std::to_string(data.files.size())); });
    }

    // The callback gets one argument for both endings: a reply that tests as false means failure.
    void AskForVersions() {
        game().communityImagesLoader->LoadRandomImagesByPictureId(
            "12_cat_color", game(), [this](const auto& reply) { outcomes.emplace_back(reply ? "listed" : "failed"); });
    }

    Outcomes After(double seconds = 0.1) {
        RunSeconds(seconds);
        // The exchange leaves an empty list behind, so the next call reports just the callbacks
        // that came after this one.
        return std::exchange(outcomes, {});
    }

    const std::string png = Png::Encode(Image(8, 8, kWhite));
    Outcomes outcomes;
};

TEST_F(CommunityTest, PublicationsAndVotesAreRecordedOnceAndSurviveARestart) {
    const std::string me = GameSessionData::UserId().value();
    // The second round repeats the first and is answered with success too, yet the host counts one
    // like and the files below hold one entry each.
    for (int i = 0; i < 2; ++i) {
        StartUpload(game());
        EXPECT_THAT(After(), ElementsAre("published"));
        Liker(me).Rate(true);
        EXPECT_THAT(After(), ElementsAre("ok "));
    }
    Liker(me).GetRateInfo();
    EXPECT_THAT(After(), ElementsAre("ok 1|0"));
    // The objects that carried the requests must have left the persistent stage once they were
    // answered, or each upload and vote would leave one behind.
    EXPECT_FALSE(GetStage().persistent().Find("ImageUploader") || GetStage().persistent().Find("ImageLiker"));

    StartGame();
    EXPECT_TRUE(game().WasImagePublishedBefore(12, "cat_color"));
    EXPECT_TRUE(game().WasCommunityImageRatedBefore("12_cat_color", me, false, false));
    // The two flags are part of a vote's identity: the same picture and publisher with one flag
    // set count as not yet rated.
    EXPECT_FALSE(game().WasCommunityImageRatedBefore("12_cat_color", me, true, false));
    ASSERT_EQ(game().publishedImagesData.files.size(), 1u);
    const PublishedImage& published = game().publishedImagesData.files[0];
    EXPECT_EQ(published.GetFileName(), me);
    // Compares the whole text, so a change in key order or spacing fails here as well as a second
    // entry.
    EXPECT_EQ(Files::Read(dataFolder / "published_img_data.json"), R"({"files":[{"url":")" + published.url + "\"}]}");
    EXPECT_EQ(Files::Read(dataFolder / "rated_img_data.json"),
              R"({"images":[{"pictureId":"12_cat_color","fileName":")" + me +
                  R"(","isOrsolinImage":false,"isKaviroImage":false}]})");
}

TEST_F(CommunityTest, AnUploadThatOutlivesItsCallerAndSceneIsStillRecorded) {
    // The temporary owner dies at the end of this statement, and the scene is replaced right after
    // it. Neither callback may be heard, yet the publication must be recorded, because the record
    // belongs to the game and not to the caller.
    StartUpload(Owner());
    game().LoadMenuScene();
    EXPECT_THAT(After(), ElementsAre());
    EXPECT_TRUE(game().WasImagePublishedBefore("12_cat_color"));
}

TEST_F(CommunityTest, FailuresAnswerOnceAndRecordNothing) {
    // Both are well-formed addresses on this host. They must still fail as a reply to the upload,
    // since the first names another publisher and the second another picture than 12_cat_color.
    const std::string othersCat = host.Publish("12_cat_color", "other", png);
    const std::string myFox = host.Publish("10_fox_color", GameSessionData::UserId().value(), png);
    // The last three are a list without its files, and the addresses of another's cat and of the player's fox.
    for (const std::string& body :
         {std::string(), std::string("OK"), std::string(R"({"files":[{"url)"),
          std::string(R"(<body class="bg_color"><img src="/logo.png">)"), std::string("{}"), othersCat, myFox}) {
        host.Replace("uploader", body);
        StartUpload(game());
        AskForVersions();
        EXPECT_THAT(After(), ElementsAre("failed", "failed")) << body;
    }

    // Votes go to a page below the uploader path, so this one fault hits both requests.
    host.Fail("uploader");
    StartUpload(game());
    Liker("other").Rate(true);
    EXPECT_THAT(After(), ElementsAre("failed", "failed"));

    host.Stall("uploader");
    waitsForWork = false;
    AskForVersions();
    Liker("other").Rate(true);
    // The two stalled requests give up at different times: one within 4.5 seconds, the other in
    // the second after that. Both report the same word, so the test fixes when they end and not
    // which is first.
    EXPECT_THAT(After(4.5), ElementsAre("failed"));
    EXPECT_THAT(After(1), ElementsAre("failed"));

    EXPECT_FALSE(Files::Exists(Pathes::PathToPublishedImagesData()) || Files::Exists(Pathes::PathToRatedImagesData()));
}

TEST_F(CommunityTest, OverlappingMenuListsEachCountTheirOwnReplies) {
    // Ten pictures of the game's own and one from each of the two sibling communities make the 12
    // expected below.
    for (int i = 0; i < 10; ++i) host.Publish("12_cat_color", "user" + std::to_string(i), png);
    host.Publish("1_a_color", "first", png, std::string(CommunityImagesLoader::DataOrsolin));
    host.Publish("1_a_color", "second", png, std::string(CommunityImagesLoader::DataKaviro));

    AskForMenuList();
    // Starts while the first list still waits for its replies. If the two shared a count of
    // replies, one could finish early or hold files of the other.
    AskForMenuList();
    EXPECT_THAT(After(), ElementsAre("12", "12"));

    host.Fail("kaviro");
    AskForMenuList();
    // One community that fails costs its own picture and not the list: 10 + 1 = 11.
    EXPECT_THAT(After(), ElementsAre("11"));
}

TEST_F(CommunityTest, ADamagedRecordIsSetAsideAndTheOtherStillLoads) {
    Files::Write(Pathes::PathToPublishedImagesData(), R"({"files":[{"url":"a/12_cat_color/u1.png"}]})");
    // Damaged in three ways: text that breaks off, an element of the wrong type after a good one,
    // and a wrong outermost value. In the second, the good element is dropped too, as a record is
    // taken in whole or not at all.
    for (const char* damaged : {R"({"images":[{"pictureId":)", R"({"images":[{"pictureId":"1_a_color"},3]})", "[]"}) {
        // Without this, the copy left by the round before could pass for this round's.
        std::filesystem::remove(dataFolder / "rated_img_data.json.damaged");
        Files::Write(Pathes::PathToRatedImagesData(), damaged);
        StartGame();
        EXPECT_TRUE(game().ratedImagesData.images.empty());
        EXPECT_EQ(Files::TryRead(dataFolder / "rated_img_data.json.damaged"), damaged);
        EXPECT_TRUE(game().WasImagePublishedBefore(12, "cat_color"));
    }
}

TEST_F(CommunityTest, ARecordThatCannotBeTakenInIsNotWrittenOver) {
    // One of them cannot be read, and the other is damaged with no room for its copy.
    const KeptFileCase rated = KeptFileCases(Pathes::PathToRatedImagesData(), R"({"images":[{"pictureId":"1_a"}]})")[0];
    const KeptFileCase published =
        KeptFileCases(Pathes::PathToPublishedImagesData(), R"({"files":[{"url":"a/12_cat_color/u.png"}]})")[1];
    Files::Write(Pathes::PathToRatedImagesData(), rated.text);
    Files::Write(Pathes::PathToPublishedImagesData(), published.text);
    // The faults begin when both texts are on disk and end once the game has started, so they
    // strike while the records are loaded.
    rated.failDisk();
    published.failDisk();
    StartGame();
    // The disk works again from here, so files that stay unchanged below show that the game holds
    // back its writes, not that a write failed.
    ClearDiskFaults();
    EXPECT_TRUE(PlayerFile(Pathes::PathToRatedImagesData()).isLeftAlone());
    EXPECT_TRUE(PlayerFile(Pathes::PathToPublishedImagesData()).isLeftAlone());

    game().AddRatedImageToData("12_cat_color", "u2", false, false);
    game().AddPublishedImageToData("a/12_cat_color/u.png");
    // The new publication still counts in memory for this run, although its file is left as it
    // was.
    EXPECT_TRUE(game().WasImagePublishedBefore(12, "cat_color"));
    EXPECT_EQ(Files::Read(Pathes::PathToRatedImagesData()), rated.text);
    EXPECT_EQ(Files::Read(Pathes::PathToPublishedImagesData()), published.text);
}

}  // namespace
}  // namespace Tessarune::Remote
