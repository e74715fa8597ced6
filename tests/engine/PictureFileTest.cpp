/*
 * Writes a small vector picture to bytes and reads it back, first unchanged, then damaged, then
 * altered with a matching checksum. Triangle supplies the same picture to all tests, and
 * DecodePicture reports failure through an empty result.
 */
#include "engine/picture/PictureFile.h"

#include <gtest/gtest.h>

#include "engine/base/Digest.h"

namespace Tessarune {
namespace {

VectorPicture Triangle() {
    // These coordinates are exact in binary floating point, so the comparisons after a round trip
    // need no tolerance.
    const PictureShape shape{.vertices = {{-5, -2.5}, {0.125, 2}, {4, -1}},
                             .triangles = {0, 1, 2},
                             .color = {1, 2, 200, 255},
                             .depth = 4000};
    return {"triangle", {-5, -2.5, 10, 5}, {{"only", {shape}}}};
}

TEST(PictureFile, APictureComesBackAsItWasWritten) {
    const VectorPicture written = Triangle();
    const VectorPicture read = DecodePicture(EncodePicture(written)).value();
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.canvas, written.canvas);
    const PictureShape& expected = written.layers[0].shapes[0];
    const PictureShape& shape = read.layers.at(0).shapes.at(0);
    EXPECT_EQ(shape.vertices, expected.vertices);
    EXPECT_EQ(shape.triangles, expected.triangles);
    EXPECT_EQ(shape.color, expected.color);
    EXPECT_EQ(shape.depth, expected.depth);
    // Triangle sets no bounds; they follow from the vertices: x from -5 to 4 is 9 wide, y from
    // -2.5 to 2 is 4.5 high.
    EXPECT_EQ(shape.bounds, (Rect{-5, -2.5, 9, 4.5}));
}

TEST(PictureFile, ACutOrChangedFileIsAFailedLoad) {
    const std::string bytes = EncodePicture(Triangle());
    for (std::size_t place = 0; place < bytes.size(); ++place) {
        std::string changed = bytes;
        // Flips a single bit, the smallest change possible, at each byte in turn, the checksum's
        // own included. The cut copies start from the empty string.
        changed[place] ^= 1;
        EXPECT_FALSE(DecodePicture(changed)) << place;
        EXPECT_FALSE(DecodePicture(bytes.substr(0, place))) << place;
    }
}

TEST(PictureFile, AForgedFileWithATrueChecksumIsRefusedOrSafeToUse) {
    constexpr std::size_t kChecksumSize = 16;
    const std::string bytes = EncodePicture(Triangle());
    int accepted = 0;
    for (std::size_t place = 0; place < bytes.size() - kChecksumSize; ++place) {
        for (const char value : {'\x00', '\x05', '\x7f', '\xff'}) {
            std::string forged = bytes.substr(0, bytes.size() - kChecksumSize);
            forged[place] = value;
            // A file ends in the first 16 hex digits of the SHA-256 of what precedes them.
            // Recomputing them here gets the altered bytes past that test, so the decoder's checks
            // of counts, indices and canvas have to do the refusing.
            const auto picture = DecodePicture(forged + Sha256Hex(forged).substr(0, kChecksumSize));
            if (!picture) continue;
            ++accepted;
            const PictureShape& shape = picture->layers.at(0).shapes.at(0);
            for (const std::uint32_t index : shape.triangles) EXPECT_LT(index, shape.vertices.size());
            EXPECT_FALSE(picture->canvas.IsEmpty());
        }
    }
    EXPECT_GT(accepted, 0) << "the forgeries never got past the checksum";
}

}  // namespace
}  // namespace Tessarune
