// Every shipped section file reads without a word at start-up: a key that
// does not fit its field, a reward that names nothing or a value a section
// repairs as it reads would each be a logged error here.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/core/Log.h"

namespace Pellan::PellanKeltaIntegration::Load::ShippedSectionFiles_test {
namespace {

TEST(ShippedSectionFiles, ReadCleanlyAtStartUp) {
    RemoteConfig::testing::ConfigTestbed bed;
    const auto shipped = std::filesystem::path(PK_ASSETS_DIR) / "Configs";
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        std::ifstream in(entry.path(), std::ios::binary);
        bed.WriteAsset("Configs/" + entry.path().filename().string(),
                       std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        ++files;
    }
    ASSERT_GT(files, 0u);
    kit::LogCapture log;
    ASSERT_TRUE(bed.Start());
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::ShippedSectionFiles_test
