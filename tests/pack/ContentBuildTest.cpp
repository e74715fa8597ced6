/*
 * Builds a small content folder into an output folder and checks what the output holds, what a
 * repeated build redoes and how bad content is refused. The fixture writes two pictures, of which
 * only a_color is marked offline, and both folders last through a test, so each build meets what
 * the one before it left. Tests change the sources or the list, build again, and read the result
 * back through the manifests or a decoded thumbnail.
 */
#include "pack/ContentBuild.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/base/Digest.h"
#include "engine/image/Png.h"
#include "engine/storage/Json.h"
#include "pack/Svg.h"
#include "support/TempFolder.h"

namespace Tessarune::Pack {
namespace {

using namespace testing;

constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kBlue{0, 0, 255};

class ContentBuildTest : public Test {
protected:
    ContentBuildTest() {
        Files::Write(content / "tags.xml", "<tags><tag categoryId='7'>all</tag></tags>");
        Files::Write(content / "promo/googleplay/data.json", "{}");
        // Twice as tall as wide, with a band of ink across its top tenth.
        Files::Write(Source("a_color.svg"), Svg("<path d='M0 0H50V10H0z'/>", 50, 100));
        Files::Write(Source("b_color.svg"), Svg("<circle cx='50' cy='50' r='20' fill='red'/>"));
        List(Entry("a_color", "offline='true'") + Entry("b_color"));
    }

    Path Source(const char* file) const { return content / "pictures/7 Things" / file; }

    // The empty tags element is needed: an entry without one is refused, as the test of bad
    // content shows.
    static std::string Entry(const char* name, const char* attributes = "") {
        return fmt::format("<picture name='{}' category='7' {}><tags/></picture>", name, attributes);
    }

    // Replaces the whole list, so a picture that `entries` leaves out is gone from the next build.
    void List(const std::string& entries) const { Files::Write(content / "data.xml", "<data>" + entries + "</data>"); }

    /// How many pictures were packed anew.
    int Build() const { return BuildContent(content.path(), out.path()).packed; }

    /// The keys of a folder's manifest, each checked against its file.
    std::vector<std::string> KeysIn(const char* folder) const {
        const Json manifest = Json::parse(Files::Read(out / folder / "manifest.json"));
        std::vector<std::string> keys;
        for (const auto& [key, entry] : manifest.at("assets").items()) {
            const std::string bytes = Files::Read(out / folder / entry.at("file").get<std::string>());
            EXPECT_EQ(entry.at("size"), bytes.size());
            EXPECT_EQ(entry.at("sha256"), Sha256Hex(bytes));
            keys.push_back(key);
        }
        return keys;
    }

    // Lists a_color alone, so b_color drops out of the output as well. Files that the attributes
    // call for must be written first.
    Image ThumbnailWith(const char* attributes) const {
        List(Entry("a_color", attributes));
        Build();
        return Png::Decode(Files::Read(out / "assets/Previews/7/a_color.png")).value();
    }

    TempFolder content;
    TempFolder out;
};

TEST_F(ContentBuildTest, EverythingIsServedAndOfflinePicturesAlsoShipWithTheGame) {
    Build();
    EXPECT_THAT(KeysIn("assets"), UnorderedElementsAre("7/a_color.asset", "7/b_color.asset", "Previews/7/a_color.png",
                                                       "Previews/7/b_color.png"));
    EXPECT_THAT(KeysIn("bundled"), UnorderedElementsAre("7/a_color.asset", "Previews/7/a_color.png"));
    EXPECT_EQ(Files::Read(out / "data.xml"), Files::Read(content / "data.xml"));
    EXPECT_EQ(Files::Read(out / "bundled/my_tags.xml"), Files::Read(content / "tags.xml"));
    EXPECT_EQ(Files::Read(out / "promo/googleplay/data.json"), "{}");
}

TEST_F(ContentBuildTest, OnlyWhatChangedIsRedoneAndOnlyOurOwnLeftoversAreRemoved) {
    // Each count is of what changed since the build before: two new pictures, then none, then one
    // changed source, then one damaged output whose source is unchanged.
    EXPECT_EQ(Build(), 2);
    EXPECT_EQ(Build(), 0);
    Files::Write(Source("b_color.svg"), Svg("<circle cx='50' cy='50' r='30' fill='red'/>"));
    EXPECT_EQ(Build(), 1);
    Files::Write(out / "assets/7/a_color.asset", "damaged");
    EXPECT_EQ(Build(), 1);

    Files::Write(out / "robots.txt", "not ours");
    List(Entry("a_color"));
    // Leaving out b_color and the offline mark packs nothing anew; it only removes b_color's files
    // and the bundled copy of a_color.
    EXPECT_EQ(Build(), 0);
    EXPECT_THAT(KeysIn("bundled"), IsEmpty());
    EXPECT_FALSE(Files::Exists(out / "assets/7/b_color.asset"));
    EXPECT_FALSE(Files::Exists(out / "bundled/7/a_color.asset"));
    EXPECT_TRUE(Files::Exists(out / "robots.txt"));
}

TEST_F(ContentBuildTest, AThumbnailShowsTheUntouchedPictureOrTheAuthorsPreview) {
    // Row 20 is white when the thumbnail is centred and falls in the band of ink once `offset` has
    // moved the view to the top of the tall picture.
    const auto top = [](const Image& image) { return image.At(256, 20); };
    const auto middle = [](const Image& image) { return image.At(256, 256); };
    Files::Write(Source("a_color_back.svg"), Svg("<path d='M0 0H50V100H0z' fill='blue'/>", 50, 100));
    Files::Write(Source("a_color_raster_back.png"), Png::Encode(Image(2, 2, kRed)));
    Files::Write(Source("a_color_raster_front.png"), Png::Encode(Image(2, 2, kBlue)));

    const Image centred = ThumbnailWith("color32='#f00'");
    EXPECT_EQ(centred.width, 512);
    EXPECT_EQ(top(centred), kWhite);
    EXPECT_EQ(top(ThumbnailWith("offset='2.5' color32='#f00'")), kRed);
    EXPECT_EQ(top(ThumbnailWith("offset='2.5' back='true'")), kBlue);
    EXPECT_EQ(top(ThumbnailWith("offset='2.5' raster_back='true'")), kRed);
    // The middle lies in a region not yet coloured, which covers both backs; they show only at the
    // ink, where no region is.
    EXPECT_EQ(middle(ThumbnailWith("back='true' raster_back='true'")), kWhite);
    // Reads the output of the build just above, the one with both backs, so it has to stay before
    // the next ThumbnailWith.
    EXPECT_THAT(KeysIn("assets"), IsSupersetOf({"7/a_color_back.asset", "7/a_color_raster_back.png"}));
    EXPECT_EQ(middle(ThumbnailWith("raster_front='true'")), kBlue);

    const Image preview(8, 8, kRed);
    Files::Write(Source("a_color_preview.png"), Png::Encode(preview));
    // The preview wins over the raster front and keeps its own 8 by 8 pixels.
    EXPECT_EQ(ThumbnailWith("raster_front='true'"), preview);
}

TEST_F(ContentBuildTest, BadContentIsNamedAndLeavesTheLastBuildInPlace) {
    Build();
    const std::string served = Files::Read(out / "data.xml");
    Files::Write(Source("broken_color.svg"), "<svg");
    Files::Write(Source("a_color_raster_back.png"), "no image");
    // The third name leads to a drawing that exists, so it is refused for its form and not for a
    // missing file. The last two differ too: a_color_back.svg was never written, while the raster
    // back is there but is no image.
    const std::pair<std::string, const char*> cases[] = {
        {"<picture", "data.xml"},
        {Entry("missing_color"), "missing_color"},
        {Entry("../7 Things/a_color"), "not usable as a file name"},
        {Entry("a_color") + Entry("a_color"), "twice"},
        {"<picture name='a_color' category='7'/>", "<tags>"},
        {Entry("broken_color"), "broken_color.svg"},
        {Entry("a_color", "back='true'"), "a_color_back.svg"},
        {Entry("a_color", "raster_back='true'"), "a_color_raster_back.png"},
    };
    for (const auto& [entries, named] : cases) {
        List(entries);
        EXPECT_THAT([&] { Build(); }, ThrowsMessage<std::runtime_error>(HasSubstr(named)));
        EXPECT_EQ(Files::Read(out / "data.xml"), served);
    }
}

}  // namespace
}  // namespace Tessarune::Pack
