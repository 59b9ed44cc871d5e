// The decoder's RGBA conversion of a picture whose width is not a multiple of the converter's vector block
// (40 x 8, plain red): it writes the picture's rows and not a byte past them.
#include "engine/video/VideoDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

using namespace Engine;

namespace {

VideoDecoder::Bytes ReadFixture(const char* name) {
    std::ifstream in(std::filesystem::path(QUORVANE_SOURCE_DIR) / "tests" / "fixtures" / "video" / name,
                     std::ios::binary);
    return std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                             std::istreambuf_iterator<char>());
}

TEST(VideoDecoderTest, ConversionStaysInsideTheRowsItIsGiven) {
    constexpr std::uint8_t kGuard = 0xab;
    constexpr std::size_t kGuardBytes = 256;
    std::string why;
    auto decoder = VideoDecoder::Open(ReadFixture("NarrowRed.webm"), &why);
    ASSERT_NE(decoder, nullptr) << why;
    ASSERT_EQ(decoder->width(), 40);
    ASSERT_TRUE(decoder->DecodeAhead());
    decoder->TakeAhead();

    // Tightly packed rows, and rows with a gap between them that must stay as it was.
    for (const int pitch : {40 * 4, 40 * 4 + 12}) {
        SCOPED_TRACE(pitch);
        const std::size_t picture = static_cast<std::size_t>(pitch) * decoder->height();
        std::vector<std::uint8_t> pixels(picture + kGuardBytes, kGuard);
        ASSERT_TRUE(decoder->ConvertCurrent(pixels.data(), pitch));
        EXPECT_TRUE(std::all_of(pixels.begin() + picture, pixels.end(), [](auto b) { return b == kGuard; }))
            << "written past the last row";
        for (int y = 0; y < decoder->height(); ++y) {
            const std::uint8_t* row = pixels.data() + static_cast<std::size_t>(y) * pitch;
            EXPECT_GT(row[0], 200) << "row " << y;
            EXPECT_LT(row[1], 60) << "row " << y;
            for (int gap = 40 * 4; gap < pitch; ++gap)
                EXPECT_EQ(row[gap], kGuard) << "row " << y << " gap byte " << gap;
        }
    }
}

} // namespace
