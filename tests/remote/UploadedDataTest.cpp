/*
 * Tests the plain parts behind the community lists, without a game or a host: reading the server's
 * replies, ordering the files for display and taking an address apart. The ordering tests give
 * each file a recognisable mark and compare the resulting sequence as a string, with fixed random
 * seeds so that a failure repeats.
 */
#include "remote/UploadedData.h"

#include <gmock/gmock.h>

#include <set>

#include "core/community/CommunityAddress.h"
#include "engine/base/Random.h"
#include "remote/ImageLiker.h"

namespace Tessarune::Remote {
namespace {

TEST(UploadedData, SiblingPicturesFollowEveryFiveOfOurOwn) {
    // The pattern shows own files as dots and the two siblings as 1 and 2, which take turns after
    // every five dots. With 15 own and none of the first sibling, its turn after five dots passes
    // unfilled, and the 2 comes after ten. Siblings without a place are dropped, so no own files
    // give an empty list.
    const struct {
        int own, first, second;
        std::string pattern;
    } cases[] = {{21, 10, 10, ".....1.....2.....1.....2."},
                 {7, 3, 3, ".....1.."},
                 {15, 0, 1, "..........2....."},
                 {3, 2, 2, "..."},
                 {0, 2, 2, ""}};
    for (const auto& [own, first, second, expected] : cases) {
        UploadedData data;
        for (int i = 0; i < own + first + second; ++i) {
            data.files.push_back({std::to_string(i), "", "", i < first, i >= first && i < first + second});
        }
        Random random(1);
        data.SortFilesByHubs(random);

        std::string pattern;
        std::set<std::string> addresses;
        for (const UploadedFile& file : data.files) {
            pattern += file.isOrsolinItem ? '1' : file.isKaviroItem ? '2' : '.';
            addresses.insert(file.url);
        }
        EXPECT_EQ(pattern, expected);
        // A file placed twice would leave fewer distinct addresses than places.
        EXPECT_EQ(addresses.size(), expected.size());
    }
}

TEST(UploadedData, VersionsTakeTurnsByThirdsAndAreShuffledWithinThem) {
    const auto likesInOrder = [](int count, int seed) {
        UploadedData data;
        // The likes are 0, 5, 10 and so on, so dividing by 5 gives one digit per file.
        for (int likes = 0; likes < count; ++likes) data.files.push_back({"", std::to_string(likes * 5)});
        Random random(seed);
        data.SortFilesBy3(random);
        std::string order;
        for (const UploadedFile& file : data.files) order += std::to_string(file.GetLikes() / 5);
        return order;
    };
    // The files are split by likes into thirds, and the order takes one from each in turn. Five
    // files form {4,3}, {2,1} and {0}: 4, 2, 0, 3, 1 gives "42031", and swapping within the two
    // pairs gives the other three orders.
    const std::map<int, std::set<std::string>> orders = {
        {0, {""}}, {2, {"10"}}, {4, {"3102", "2103"}}, {5, {"42031", "41032", "32041", "31042"}}};
    for (const auto& [count, expected] : orders) {
        std::set<std::string> seen;
        // Fifty seeds are enough to meet all of the at most four orders, and an order outside the
        // expected set fails too.
        for (int seed = 0; seed < 50; ++seed) seen.insert(likesInOrder(count, seed));
        EXPECT_EQ(seen, expected);
    }
}

// Likes may come as a number or as text with spaces and a plus sign, and text that is no number
// counts as 0. The outer shape is strict: an object whose files is an array of objects, which may
// be empty but not absent.
TEST(UploadedData, ReadsListsLenientlyAndRefusesWhatIsNoList) {
    const auto data =
        UploadedData::Parse(R"({"x":1,"files":[{"url":"u","likes":" +7 "},{"likes":"abc"},{"likes":3}]})");
    ASSERT_TRUE(data);
    using testing::Property;
    EXPECT_THAT(data->files,
                testing::ElementsAre(Property(&UploadedFile::GetLikes, 7), Property(&UploadedFile::GetLikes, 0),
                                     Property(&UploadedFile::GetLikes, 3)));
    EXPECT_TRUE(UploadedData::Parse(R"({"files":[]})"));
    for (const char* text : {"", "<html>", "[]", "{}", R"({"file":[]})", R"({"files":[{"url":"u")", R"({"files":3})",
                             R"({"files":[1]})"}) {
        EXPECT_FALSE(UploadedData::Parse(text)) << text;
    }
    EXPECT_EQ(LikeCounts::Parse("12|3"), LikeCounts({12, 3}));
    // A missing second count reads as 0.
    EXPECT_EQ(LikeCounts::Parse("12"), LikeCounts({12, 0}));
}

TEST(CommunityAddress, GivesItsPiecesAndIsUsableOnlyWhenTheyAreSafe) {
    using namespace CommunityAddress;
    const std::string address = "https://host/my_colors/12_red_cat_color/u.1.png";
    EXPECT_TRUE(IsUsable(address));
    EXPECT_EQ(GetPictureId(address), "12_red_cat_color");
    // Just the last extension goes: u.1.png gives u.1.
    EXPECT_EQ(GetFileName(address, true), "u.1");
    // The id is split at its first underscore, so the name may hold more of them: 12 and
    // red_cat_color.
    EXPECT_EQ(GetCategoryId(GetPictureId(address)), 12);
    EXPECT_EQ(GetPictureName(GetPictureId(address)), "red_cat_color");

    // Refused in turn: no text, another scheme, no scheme, a picture id without its _color ending,
    // a file without an extension, and a folder that climbs up with a backslash.
    for (const char* bad : {"", "file:///a/1_cat_color/u.png", "a/1_cat_color/u.png", "https://host/1_cat/u.png",
                            "https://host/1_cat_color/u", "https://host/..\\1_cat_color/u.png"}) {
        EXPECT_FALSE(IsUsable(bad)) << bad;
    }
}

}  // namespace
}  // namespace Tessarune::Remote
