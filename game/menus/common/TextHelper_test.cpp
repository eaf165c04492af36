/*
 * Pins the exact tag texts that TextHelper produces, since a label's markup depends on every
 * character. The colour test covers cutting and clamping, and the sprite test covers each mapped
 * currency and the fallback.
 */
#include "game/menus/common/TextHelper.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "kit/core/Log.h"

namespace Game::Menus::TextHelper_test {
namespace {

using Data::CurrencyType;

TEST(TextHelper, ColourTagsCutEachChannelToAByte) {
    struct Case {
        engine::Color colour;
        const char* text;
    };
    // In the second case 0.999 gives 254.745 and so FE, while 0.0039 gives 0.9945 and so 00;
    // rounding would have made them FF and 01.
    const Case cases[] = {
        {engine::Color::red(), "<color=#FF0000FF>abc</color>"},
        // 0.5 × 255 = 127.5 is cut to 127 (7F), not rounded to 128.
        {engine::Color(0.5f, 0.999f, 0.0039f, 0.5f), "<color=#7FFE007F>abc</color>"},
        {engine::Color::clear(), "<color=#00000000>abc</color>"},
        // A bright colour outside [0, 1] stays at the byte's ends.
        {engine::Color(1.5f, -0.2f, 1.0f, 1.0f), "<color=#FF00FFFF>abc</color>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextHelper::ColorString("abc", c.colour), c.text);
    }
}

TEST(TextHelper, EachCurrencyHasItsSpriteTagButTheKey) {
    engine::Engine engine;
    kit::LogCapture log;
    EXPECT_EQ(TextHelper::GetCurrencySprite(CurrencyType::UpgradePoints), "<sprite name=\"upgrade_point\">");
    EXPECT_EQ(TextHelper::GetCurrencySprite(CurrencyType::GoldHammers), "<sprite name=\"hammer\">");
    EXPECT_EQ(TextHelper::GetCurrencySprite(CurrencyType::Zeradov), "<sprite name=\"skipit\">");
    EXPECT_EQ(TextHelper::GetCurrencySprite(CurrencyType::RankPoints), "<sprite name=\"xp\">");
    EXPECT_EQ(TextHelper::GetCurrencySprite(CurrencyType::MapFuel), "<sprite name=\"Fuel\">");
    // No warning may have come from the mapped currencies, so the one found below belongs to Key.
    EXPECT_EQ(log.Count(kit::LogLevel::Warning), 0u);
    EXPECT_EQ(TextHelper::GetCurrencySprite(CurrencyType::Key), "");
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "Sprite not binded for currency type Key"));
}

} // namespace
} // namespace Game::Menus::TextHelper_test
