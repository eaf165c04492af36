/*
 * Checks the picture lookup on small inline texts, then on the shipped data. The inline cases
 * cover duplicate, unknown and broken entries and texts that FromJson must refuse as a whole. The
 * last test compares the shipped pictures with the shipped road configuration, so it needs both
 * files under PK_ASSETS_DIR.
 */
#include "game/meta/progression/trophy/LootboxAssetsProvider.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace Game::Meta::LootboxAssetsProvider_test {
namespace {

// Holds a repeated id and an entry without sprites on purpose: the cases below depend on both.
constexpr const char* Pictures = R"({
  "assets": [{"id": "trophy-small", "idleSprite": "SmallIdle", "openedSprite": "SmallOpen"},
             {"id": "trophy-small", "idleSprite": "Second", "openedSprite": "Second"},
             {"id": "broken"}],
  "default": {"id": "", "idleSprite": "DefaultIdle", "openedSprite": "DefaultOpen"}})";

TEST(LootboxPictures, AnIdWithoutPicturesShowsTheDefaultOnes) {
    auto provider = LootboxAssetsProvider::FromJson(Pictures, "test");
    struct Case {
        const char* id;
        const char* idle;
        const char* opened;
    };
    const Case cases[] = {
        {"trophy-small", "SmallIdle", "SmallOpen"}, // the first entry of an id wins
        {"trophy-big", "DefaultIdle", "DefaultOpen"},
        {"broken", "DefaultIdle", "DefaultOpen"}, // an unreadable entry is skipped
        {"", "DefaultIdle", "DefaultOpen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const LootboxAsset asset = provider->GetAsset(c.id);
        // The returned id is the one asked for, even when the sprites come from the default entry.
        EXPECT_EQ(asset.id, c.id);
        EXPECT_EQ(asset.idleSprite, c.idle);
        EXPECT_EQ(asset.openedSprite, c.opened);
    }
}

TEST(LootboxPictures, ADamagedFileGivesAnEmptyProvider) {
    // In turn: text that does not parse, a list without a default, and a default without a list.
    for (const char* text : {"{", R"({"assets": []})", R"({"default": {"id": ""}})"}) {
        SCOPED_TRACE(text);
        auto provider = LootboxAssetsProvider::FromJson(text, "test");
        EXPECT_TRUE(provider->Assets().empty());
        EXPECT_EQ(provider->GetAsset("trophy-small").idleSprite, "");
    }
}

TEST(LootboxPictures, TheShippedFileHasEveryBoxTheShippedRoadGives) {
    std::ifstream road(std::string(PK_ASSETS_DIR) +
                       "/Configs/Pellan.PellanKeltaIntegration.Load.TrophyProgressConfigurationDeserialized.json");
    std::ifstream pictures(std::string(PK_ASSETS_DIR) + "/LootboxAssetsProvider.json");
    ASSERT_TRUE(road && pictures);
    std::stringstream roadText, picturesText;
    roadText << road.rdbuf();
    picturesText << pictures.rdbuf();
    auto provider = LootboxAssetsProvider::FromJson(picturesText.str(), "shipped");
    // Stops here if the file was refused, since the comparisons below mean nothing against an
    // empty default.
    ASSERT_FALSE(provider->Default().idleSprite.empty());
    for (const char* id : {"trophy-small", "trophy-medium", "trophy-big", "ammo-small", "ammo-medium", "ammo-big",
                           "random-small"}) {
        SCOPED_TRACE(id);
        // A plain text search in the road's file: it keeps this hand-written id list from
        // outliving the road's own boxes.
        ASSERT_NE(roadText.str().find(id), std::string::npos) << "the road no longer gives this box";
        // A box counts as drawn only if its idle sprite differs from the default one.
        EXPECT_NE(provider->GetAsset(id).idleSprite, provider->Default().idleSprite);
    }
}

} // namespace
} // namespace Game::Meta::LootboxAssetsProvider_test
