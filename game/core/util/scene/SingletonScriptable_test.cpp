#include "game/core/util/scene/SingletonScriptable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/ResourceStore.h"
#include "kit/reflect/TypeBuilder.h"
#include "kit/testing/TempDir.h"

namespace Game::Core {
namespace {

struct FontContainer : SingletonScriptable<FontContainer> {
    std::string text;
    static void Describe(kit::TypeBuilder<FontContainer>& type) { type.Name("Game.Core.FontContainer"); }
};

TEST(SingletonScriptable, LoadsOnceByClassNameAndRetriesWhenMissing) {
    kit::testing::TempDir dir;
    engine::Engine engine;
    engine::ApplicationSettings settings;
    settings.assetsPath = (dir.Path() / "assets").string();
    std::filesystem::create_directories(settings.assetsPath);
    engine.Service<engine::ApplicationService>().Configure(settings);
    int loads = 0;
    engine.Service<engine::ResourceStore>().RegisterLoader<FontContainer>([&](const engine::TextAsset& asset) {
        ++loads;
        auto container = std::make_shared<FontContainer>();
        container->text = asset.text;
        return container;
    });

    EXPECT_EQ(FontContainer::GetInstance(), nullptr);
    std::ofstream(dir.Path() / "assets" / "FontContainer.txt") << "fonts";
    auto first = FontContainer::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "fonts");
    EXPECT_EQ(FontContainer::GetInstance(), first);
    EXPECT_EQ(loads, 1);
}

} // namespace
} // namespace Game::Core
