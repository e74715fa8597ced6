/*
 * Holds two ways of judging a PNG against each other: IsWhole, which only answers yes or no, and
 * Decode, which builds the image. Both get the same bytes and side limit and must agree for good,
 * interlaced, oversized, cut, damaged and foreign input. ReadSize is tested apart, on a header
 * without the rest of its file.
 */
#include <gtest/gtest.h>

#include "engine/image/Png.h"

namespace Tessarune {
namespace {

using namespace std::string_literals;

// From an image editor: 3×2 RGB, Adam7-interlaced, which the encoder does not write.
const std::string kInterlaced =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x02\x08\x02\x00\x00"
    "\x01\x65\x11\xc1\xdb\x00\x00\x00\x1f\x49\x44\x41\x54\x08\xd7\x63\xd8\x7b\x64\x16\x83\xc3\xc1\x4d\x0c\x57\x33\xe6"
    "\x32\xa6\x36\xe7\xcc\xd2\xe1\xfb\x75\xd2\x0b\x00\x6f\xa0\x09\xdf\xce\x87\x66\xfd\x00\x00\x00\x00\x49\x45\x4e\x44"
    "\xae\x42\x60\x82"s;

TEST(Png, TheRowByRowCheckTakesWhatTheDecoderTakesAndNothingElse) {
    const std::string plain = Png::Encode(Image(5, 3, kWhite));
    std::string damaged = plain;
    damaged[damaged.size() - 20] ^= 0x40;  // in the pixel data, before the two last chunks' ends
    struct Case {
        const char* name;
        std::string bytes;
        // The longest side allowed, inclusive: the 5×3 image passes at 5 and fails at 4.
        int largestSide;
        bool isWhole;
    };
    const Case cases[] = {
        {"plain", plain, 5, true},
        {"interlaced", kInterlaced, 3, true},
        {"a side over the limit", plain, 4, false},
        {"cut short", plain.substr(0, plain.size() - 20), 5, false},
        {"damaged", damaged, 5, false},
        {"no PNG", "<html>", 5, false},
    };
    for (const Case& png : cases) {
        EXPECT_EQ(Png::IsWhole(png.bytes, png.largestSide), png.isWhole) << png.name;
        EXPECT_EQ(Png::Decode(png.bytes, png.largestSide).has_value(), png.isWhole) << png.name;
    }

    // The header alone, whatever the size.
    const std::optional<Png::Size> size = Png::ReadSize(Png::Encode(Image(Png::kLargestSide + 1, 2)).substr(0, 40));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, Png::kLargestSide + 1);
    EXPECT_EQ(size->height, 2);
    EXPECT_FALSE(Png::ReadSize("<html>"));
}

}  // namespace
}  // namespace Tessarune
