/*
 * Follows one asset type from a missing resource to a loaded and shared instance. A temporary
 * folder serves as the assets path, and a loader that counts its calls shows how often the text is
 * really read.
 */
#include "game/core/util/scene/SingletonScriptable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/ResourceStore.h"
#include "kit/reflect/TypeBuilder.h"
#include "kit/testing/TempDir.h"

namespace Game::Core::SingletonScriptable_test {
namespace {

struct ShippedListAsset : SingletonScriptable<ShippedListAsset> {
    std::string text;
    // The registered name is qualified, but the resource is looked up by its last part, hence
    // ShippedListAsset.txt below.
    static void Describe(kit::TypeBuilder<ShippedListAsset>& type) { type.Name("Game.Core.ShippedListAsset"); }
};

TEST(SingletonScriptable, LoadsOnceByClassNameAndRetriesWhenMissing) {
    kit::testing::TempDir dir;
    engine::Engine engine;
    engine::ApplicationSettings settings;
    settings.assetsPath = (dir.Path() / "assets").string();
    std::filesystem::create_directories(settings.assetsPath);
    engine.Service<engine::ApplicationService>().Configure(settings);
    int loads = 0;
    engine.Service<engine::ResourceStore>().RegisterLoader<ShippedListAsset>([&](const engine::TextAsset& asset) {
        ++loads;
        auto container = std::make_shared<ShippedListAsset>();
        container->text = asset.text;
        return container;
    });

    EXPECT_EQ(ShippedListAsset::GetInstance(), nullptr);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next lookup.
    std::ofstream(dir.Path() / "assets" / "ShippedListAsset.txt") << "fonts";
    auto first = ShippedListAsset::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "fonts");
    EXPECT_EQ(ShippedListAsset::GetInstance(), first);
    // One load for three calls: the first found no file and the third reused the instance.
    EXPECT_EQ(loads, 1);
}

} // namespace
} // namespace Game::Core::SingletonScriptable_test
