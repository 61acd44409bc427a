#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/Image/Bitmap.h"

namespace engine {
namespace {

TEST(Bitmap, PngWritesAndReadsBackSizeAndPixels) {
    Bitmap image{3, 2, std::vector<uint8_t>(3 * 2 * 4, 0)};
    image.rgba[0] = 255;  // top-left red channel
    image.rgba[3] = 255;
    auto path = (std::filesystem::temp_directory_path() / ("image_test_" + std::to_string(::getpid()) + ".png")).string();
    std::string error;
    ASSERT_TRUE(WritePng(path, image, &error)) << error;
    Bitmap back;
    ASSERT_TRUE(ReadPng(path, back, &error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, image.rgba);
    EXPECT_FALSE(back.IsSingleColor());
    std::filesystem::remove(path);
}

TEST(Bitmap, BadImagesAndPathsAreReportedNotWritten) {
    std::string error;
    Bitmap wrongSize{4, 4, std::vector<uint8_t>(10)};
    EXPECT_FALSE(WritePng("/tmp/never.png", wrongSize, &error));
    EXPECT_NE(error.find("pixel count"), std::string::npos);
    Bitmap ok{1, 1, std::vector<uint8_t>(4, 7)};
    EXPECT_FALSE(WritePng("/no/such/folder/x.png", ok, &error));
    Bitmap back;
    EXPECT_FALSE(ReadPng("/no/such/file.png", back, &error));
    EXPECT_TRUE(ok.IsSingleColor());
}

TEST(Bitmap, DamagedPngFilesAreRefusedWithAReason) {
    Bitmap image{8, 8, std::vector<uint8_t>(8 * 8 * 4, 90)};
    const auto path = (std::filesystem::temp_directory_path() / ("image_damaged_" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(WritePng(path, image));
    const auto whole = std::filesystem::file_size(path);
    for (uintmax_t size : {whole / 2, uintmax_t{8}, uintmax_t{0}}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(WritePng(path, image));
        std::filesystem::resize_file(path, size);
        Bitmap back;
        std::string error;
        EXPECT_FALSE(ReadPng(path, back, &error));
        EXPECT_NE(error.find(path), std::string::npos);
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
