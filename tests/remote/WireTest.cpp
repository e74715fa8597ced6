/*
 * Pins down the requests that the community classes put on the wire: path, query, form fields and
 * key digest. A raw server records what the game sends, Sent reduces each request to its stable
 * parts, and Get and Post build the expected text in the same form. After each test the log is
 * searched for the keys.
 */
#include "core/session/GameSessionData.h"
#include "engine/base/Strings.h"
#include "remote/CommunityImagesLoader.h"
#include "remote/ImageLiker.h"
#include "remote/ImageUploader.h"
#include "support/RawServer.h"
#include "support/RootObjectTest.h"

namespace Tessarune::Remote {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The keys' digests, as md5sum gives them.
const std::string kRead = "96718c937cc69d7aaf81f8b3cf54b968";
// Posts carry this digest in the form, and reads carry the other one in the query.
const std::string kWrite = "a9e83db5869fb95c49807cf80a41caab";

const std::string kOwn = "/tessarune-drimsel-data/uploader/";
const std::string kOrsolin = "/drimsel-orsolin-coloring-book-data/uploader/";
const std::string kKaviro = "/drimsel-kaviro-coloring-book-data/uploader/";

// The key is appended directly, so the target must end in "?" or "&".
std::string Get(const std::string& target) {
    return "GET " + target + "secret_key=" + kRead + " HTTP/1.1\r\n";
}

// The file part brings its own headers and content, from its name onward. The order of the parts
// counts, as the text is compared whole, and the picture is fixed to 12_cat_color.
std::string Post(const std::string& target, const std::string& filePart) {
    return "POST " + target + " HTTP/1.1\r\n" +                                                    //
           "--BOUNDARY\r\nContent-Disposition: form-data; " + filePart + "\r\n" +                  //
           "--BOUNDARY\r\nContent-Disposition: form-data; name=\"secret_key\"\r\n\r\n" + kWrite +  //
           "\r\n--BOUNDARY\r\nContent-Disposition: form-data; name=\"picture_id\"\r\n\r\n12_cat_color\r\n" +
           "--BOUNDARY--\r\n";
}

/// The request line and the body, with the form's boundary, which is random, under a fixed name.
std::string Essentials(const std::string& request) {
    // Keeps the first line with its line break and what follows the blank line. The other headers
    // are left out, so the tests don't depend on them.
    const std::string text = request.substr(0, request.find('\n') + 1) + request.substr(request.find("\r\n\r\n") + 4);
    const std::string mark = "\r\nContent-Type: multipart/form-data; boundary=";
    // A GET has no form and is returned as it is.
    if (!Contains(request, mark)) return text;
    const std::size_t start = request.find(mark) + mark.size();
    // The boundary is read from the header, up to the end of its line, and replaced where it
    // occurs in the body.
    return ReplaceAll(text, request.substr(start, request.find('\r', start) - start), "BOUNDARY");
}

class WireTest : public RootObjectTest {
protected:
    WireTest() {
        options.settings.MergeText(server.ClientConfig());
        options.settings.MergeText(R"({"readKey": "readKey123", "writeKey": "writeKey45"})");
        // The authors' tool logs the most.
        options.application.isEditor = true;
        LaunchGame();
        RunFrames(10);
        // Throws away what the start itself sent, so that Sent returns the requests of the test
        // alone.
        server.TakeRequests();
    }

    void TearDown() override {
        // Looks for the keys both as configured and as digests. The server sends each request back
        // as its reply, so logging a reply would show up here as well.
        for (const std::string& secret : {kRead, kWrite, std::string("readKey123"), std::string("writeKey45")}) {
            EXPECT_THAT(log.Matching(secret), IsEmpty());
        }
        RootObjectTest::TearDown();
    }

    std::vector<std::string> Sent() {
        // Gives the started requests time to go out. Those under way together may arrive in any
        // order, which is why most checks ignore it.
        RunFrames(2);
        std::vector<std::string> requests = server.TakeRequests();
        std::ranges::transform(requests, requests.begin(), Essentials);
        return requests;
    }

    static ImageLiker& Liker() { return ImageLiker::Initialize().SetPictureId(12, "cat_color").SetFileName("u-1"); }

    /// Its replies quote the request, as error pages do.
    RawServer server{[](const std::string& request) { return RawServer::Reply(request); }};
};

TEST_F(WireTest, ListsAndCounts) {
    CommunityImagesLoader& loader = *game().communityImagesLoader;
    const auto ignore = [](const auto&) {};

    loader.DownloadRandomImages(loader, ignore);
    EXPECT_THAT(Sent(), UnorderedElementsAre(Get(kOwn + "?get_by=random&"), Get(kOrsolin + "?get_by=cross_community&"),
                                             Get(kKaviro + "?get_by=cross_community&")));

    loader.LoadRandomImagesByPictureId(12, "cat_color", loader, ignore);
    loader.LoadRandomImagesOrsolinById("1_a_color", loader, ignore);
    // A space, "&", "=" and a letter outside ASCII must be percent-encoded, the letter as its two
    // UTF-8 bytes. A bare "&" would end the parameter early.
    loader.LoadRandomImagesKaviroById("2_a b&c=é_color", loader, ignore);
    EXPECT_THAT(Sent(), UnorderedElementsAre(Get(kOwn + "?get_by=picture_id&pic_id=12_cat_color&"),
                                             Get(kOrsolin + "?get_by=picture_id&pic_id=1_a_color&"),
                                             Get(kKaviro + "?get_by=picture_id&pic_id=2_a%20b%26c%3D%C3%A9_color&")));

    loader.DownloadSingleImage("12_cat_color", "u-1", loader, {}, {});
    loader.DownloadTopListImages(loader, {}, {});
    // The count is read from the game's own path even with this flag set, whereas a vote with the
    // flag goes to the sibling's path.
    Liker().SetIsKaviroImage(true).GetRateInfo();
    EXPECT_THAT(Sent(), UnorderedElementsAre(Get(kOwn + "?get_by=single&pic_id=12_cat_color&file_name=u-1&"),
                                             Get(kOwn + "?get_by=top_list&"),
                                             Get(kOwn + "liker.php?pic_id=12_cat_color&file_name=u-1&")));
}

TEST_F(WireTest, PublicationAndVotes) {
    // The length is given because the bytes hold a zero, at which a plain C string would end. The
    // bytes must arrive unchanged.
    const std::string png("\x89PNG\0\r\n\xff", 8);
    ImageUploader::Initialize().SetPictureId(12, "cat_color").SetBytes(png).SetFieldName("myimage").Upload();
    EXPECT_THAT(Sent(),
                testing::ElementsAre(Post(kOwn, "name=\"myimage\"; filename=\"" + GameSessionData::UserId().value() +
                                                    ".png\"\r\nContent-Type: image/png\r\n\r\n" + png)));

    Liker().Rate(true);
    Liker().SetIsKaviroImage(true).Rate(false);
    // With both flags set, the Orsolin path wins.
    Liker().SetIsKaviroImage(true).SetIsOrsolinImage(true).Rate(true);
    // A vote is a form file without content: the field's name says like or dislike, and the file's
    // name is the publisher's.
    const std::string emptyFile = "; filename=\"u-1\"\r\nContent-Type: text/txt\r\n\r\n";
    EXPECT_THAT(Sent(), UnorderedElementsAre(Post(kOwn + "liker.php", "name=\"likeimage\"" + emptyFile),
                                             Post(kKaviro + "liker.php", "name=\"dislikeimage\"" + emptyFile),
                                             Post(kOrsolin + "liker.php", "name=\"likeimage\"" + emptyFile)));
}

}  // namespace
}  // namespace Tessarune::Remote
