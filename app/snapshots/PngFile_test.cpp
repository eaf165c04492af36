/*
 * Checks PngFile by writing small pictures into a temporary folder, once looking at the raw header
 * bytes and once reading through PngFile itself. The raw look matters because a mistake shared by
 * Write and Read would cancel out in a round trip. The other tests provoke failures and check both
 * the result and the error text.
 */
#include "app/snapshots/PngFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/snapshots/Raster.h"
#include "kit/testing/TempDir.h"

namespace app::PngFile_test {
namespace {

std::vector<uint8_t> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PNG stores its numbers with the highest byte first: the bytes 0, 0, 0, 7 give 7. The caller must
// make sure that four bytes follow the offset.
uint32_t BigEndian(const std::vector<uint8_t>& bytes, size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           uint32_t{bytes[at + 3]};
}

TEST(PngFile, WritesAnEightBitRgbFileThatReadsBackPixelForPixel) {
    kit::testing::TempDir dir;
    // Unequal sides and a different colour in three corners make swapped axes or a flipped row
    // order show up.
    Raster raster(7, 5, Rgb{10, 20, 30});
    raster.Set(0, 0, Rgb{255, 0, 0});
    raster.Set(6, 0, Rgb{0, 255, 0});
    raster.Set(6, 4, Rgb{0, 0, 255});
    // The end coordinates are exclusive, so this paints columns 2 and 3 of rows 1 and 2.
    raster.FillRect(2, 1, 4, 3, Rgb{200, 100, 50});
    const std::string path = dir / "picture.png";
    std::string error;
    ASSERT_TRUE(PngFile::Write(path, raster, error)) << error;

    // The file as any PNG reader sees it: the signature, then the header
    // chunk with width, height, bit depth 8 and colour type 2 (RGB).
    const std::vector<uint8_t> bytes = Bytes(path);
    // 8 bytes of signature and 25 of header chunk: length 4, type 4, data 13 and checksum 4. The
    // fixed offsets below rely on it.
    ASSERT_GE(bytes.size(), 33u);
    const std::array<uint8_t, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), bytes.begin()));
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ(BigEndian(bytes, 16), 7u);
    EXPECT_EQ(BigEndian(bytes, 20), 5u);
    EXPECT_EQ(bytes[24], 8) << "bit depth";
    EXPECT_EQ(bytes[25], 2) << "colour type RGB";

    const std::optional<PngFile::Image> image = PngFile::Read(path, error);
    ASSERT_TRUE(image.has_value()) << error;
    EXPECT_EQ(image->width, 7);
    EXPECT_EQ(image->height, 5);
    EXPECT_TRUE(image->colour);
    EXPECT_FALSE(image->alpha);
    EXPECT_EQ(image->rgb, raster.Pixels());
    EXPECT_FALSE(std::filesystem::exists(path + ".part")) << "nothing is left beside the picture";
}

TEST(PngFile, AFileThatCannotBeWrittenIsAClearErrorAndLeavesNothing) {
    kit::testing::TempDir dir;
    // Write does not create folders, so the missing parent makes opening the partial file fail.
    const std::string path = (dir.Path() / "missing" / "picture.png").string();
    std::string error;
    EXPECT_FALSE(PngFile::Write(path, Raster(4, 4, Rgb{}), error));
    EXPECT_NE(error.find("cannot write '" + path + "'"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(path));

    error.clear();
    EXPECT_FALSE(PngFile::Write(dir / "empty.png", Raster(0, 3, Rgb{}), error));
    EXPECT_NE(error.find("empty picture"), std::string::npos) << error;
}

TEST(PngFile, ReadingSomethingElseIsRefused) {
    kit::testing::TempDir dir;
    const std::string text = dir / "text.png";
    std::ofstream(text) << "not a picture at all";
    std::string error;
    EXPECT_FALSE(PngFile::Read(text, error).has_value());
    EXPECT_EQ(error, "'" + text + "' is not a PNG file");

    // A good signature with the rest cut off.
    const std::string cut = dir / "cut.png";
    std::string written;
    ASSERT_TRUE(PngFile::Write(cut, Raster(3, 3, Rgb{1, 2, 3}), written)) << written;
    // Twenty bytes keep the signature, the chunk's length and type, and the width, but lose the
    // height. The signature check passes and libpng has to report the damage.
    std::filesystem::resize_file(cut, 20);
    error.clear();
    EXPECT_FALSE(PngFile::Read(cut, error).has_value());
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;

    EXPECT_FALSE(PngFile::Read(dir / "absent.png", error).has_value());
}

} // namespace
} // namespace app::PngFile_test
