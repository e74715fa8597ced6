/*
 * Checks that of several claims on one file the latest decides its content, in whatever order the
 * claims write. Claims are made in sequence first and written afterwards, since the order of
 * claiming is what counts.
 */
#include <gmock/gmock.h>

#include "coloring/picture/LatestFileWrite.h"
#include "support/TempFolder.h"

namespace Tessarune::Coloring {
namespace {

TEST(LatestFileWrite, TheLaterClaimLandsWhicheverWritesFirst) {
    const TempFolder folder;
    const Path file = folder / "preview.png";
    for (const bool isEarlierFirst : {true, false}) {
        SCOPED_TRACE(isEarlierFirst ? "the earlier claim writes first" : "the later claim writes first");
        const LatestFileWrite earlier = LatestFileWrite::Claim(file);
        const LatestFileWrite later = LatestFileWrite::Claim(file);
        const LatestFileWrite other = LatestFileWrite::Claim(folder / "other.png");
        if (isEarlierFirst) EXPECT_EQ(earlier.Write("earlier"), "");
        EXPECT_EQ(later.Write("later"), "");
        // In the first round this is the earlier claim's second write, in the other its first.
        // Both come after the later claim has written and must leave its text in place.
        EXPECT_EQ(earlier.Write("earlier"), "");
        EXPECT_EQ(Files::Read(file), "later");
        // A claim of another file stops nothing here.
        EXPECT_EQ(other.Write("other"), "");
        EXPECT_EQ(Files::Read(folder / "other.png"), "other");
    }
}

TEST(LatestFileWrite, AFailureIsReported) {
    const TempFolder folder;
    // A plain file takes the place of the parent folder, so the write below cannot succeed.
    Files::Write(folder / "taken", "a file where a folder should be");
    EXPECT_THAT(LatestFileWrite::Claim(folder / "taken/preview.png").Write("png"), testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace Tessarune::Coloring
