/*
 * Checks the font caches against a real engine whose assets folder is a temporary directory
 * holding one font file. The fixture points the application settings at that directory before a
 * test asks for a font. Loads are started first and then driven by ticking the engine, since they
 * finish on a later frame.
 */
#include "engine/ui/FontAssets.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/Files.h"
#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace engine::FontAssets_test {
namespace {

constexpr float Dt = 1.0f / 60.0f;

class FontAssetsTest : public ::testing::Test {
protected:
    FontAssetsTest() {
        ApplicationSettings settings;
        settings.assetsPath = (_dir.Path() / "assets").string();
        settings.persistentDataPath = (_dir.Path() / "data").string();
        _engine.Service<ApplicationService>().Configure(settings);
        const std::string file = settings.assetsPath + "/Fonts/NotoSansJP.asset";
        EXPECT_TRUE(Files::CreateDirectory(settings.assetsPath + "/Fonts"));
        EXPECT_TRUE(Files::WriteAllText(file, "glyphs"));
    }

    // Declared before the engine, so the directory is there first and is removed only after the
    // engine has been destroyed.
    kit::testing::TempDir _dir;
    Engine _engine;
};

TEST_F(FontAssetsTest, BuiltinFontsAreOneObjectPerNameAndEngine) {
    FontAssets& fonts = FontAssets::Current();
    Font* body = fonts.Builtin("Body SDF");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->name(), "Body SDF");
    EXPECT_EQ(fonts.Builtin("Body SDF"), body);
    EXPECT_NE(fonts.Builtin("Title SDF"), body);

    // Constructing a second engine makes it the current one, so the same call now reaches another
    // set of fonts.
    Engine other;
    EXPECT_NE(FontAssets::Current().Builtin("Body SDF"), body) << "another engine has fonts of its own";
}

TEST_F(FontAssetsTest, AnAddressableFontArrivesOnALaterFrameAndOnlyOnce) {
    FontAssets& fonts = FontAssets::Current();
    kit::Task<Font*> first = fonts.LoadAddressableAsync("Fonts/NotoSansJP");
    // Started before any frame has passed, so neither load can find a cached font at the call; one
    // tick then completes both.
    kit::Task<Font*> second = fonts.LoadAddressableAsync("Fonts/NotoSansJP");
    EXPECT_FALSE(first.IsCompleted()) << "the store answers on a later frame";
    _engine.Tick(Dt);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    Font* font = first.Result();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->name(), "NotoSansJP");
    EXPECT_EQ(second.Result(), font);
    EXPECT_EQ(fonts.FindLoaded("Fonts/NotoSansJP"), font);
    EXPECT_NE(fonts.Builtin("NotoSansJP"), font) << "an addressable font is not a built-in one";
}

TEST_F(FontAssetsTest, AMissingAddressableFontFailsTheLoad) {
    kit::LogCapture log;
    kit::Task<Font*> load = FontAssets::Current().LoadAddressableAsync("Fonts/Missing");
    // The exception is held in the task rather than thrown out of the tick; asking for the result
    // raises it.
    _engine.Tick(Dt);
    ASSERT_TRUE(load.IsFaulted());
    try {
        load.Result();
        ADD_FAILURE() << "a missing font loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Font asset not found: Fonts/Missing");
    }
    // The failed load must leave no entry behind under its address.
    EXPECT_EQ(FontAssets::Current().FindLoaded("Fonts/Missing"), nullptr);
}

} // namespace
} // namespace engine::FontAssets_test
