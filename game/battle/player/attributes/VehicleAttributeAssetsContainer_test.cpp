/*
 * Checks the attribute assets twice: once as shipped, read through a configured engine with the
 * English table, and once from a small JSON text with a duplicate and a missing kind. The first
 * test goes through GetInstance and so covers the file, its reader and the names together. The
 * second fills a container directly, which leaves the look-up, its logged errors and the rebuild
 * as the things under test.
 */
#include "game/battle/player/attributes/VehicleAttributeAssetsContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/Files.h"
#include "game/core/services/loca/LocaHelper.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/reflect/EnumInfo.h"

namespace Game::Player::VehicleAttributeAssetsContainer_test {
namespace {

using Kind = VehicleAttributeType;

std::string NameOf(Kind kind) { return kit::EnumOf<Kind>().ToText(static_cast<uint64_t>(kind)); }

// The menus show every kind a vehicle may carry with its icon and its
// English name; the name is the key's text in the current language.
TEST(VehicleAttributeAssets, TheShippedAssetShowsEveryKindWithItsEnglishName) {
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    // The assets path is set before the first GetInstance, which has to find the shipped file
    // under it.
    settings.assetsPath = PK_ASSETS_DIR;
    application.Configure(settings);
    const std::optional<std::string> english =
        engine::Files::ReadAllText(std::string(PK_ASSETS_DIR) + "/Localization/EN.json");
    ASSERT_TRUE(english.has_value());
    backends::LocalLocalizationTable table;
    table.AddLanguage("EN", *english, "EN.json");
    ASSERT_TRUE(table.SetLanguage("EN"));
    // The names are resolved through this table from here on, so it must be in place before
    // AttributeName is asked.
    Core::LocaHelper::UseTable(&table);

    // The capture starts ahead of the load, so that the count of zero errors at the end covers
    // reading the asset as well as every look-up.
    kit::LogCapture log;
    const std::shared_ptr<VehicleAttributeAssetsContainer> shipped = VehicleAttributeAssetsContainer::GetInstance();
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(VehicleAttributeAssetsContainer::GetInstance(), shipped) << "one asset for the run";
    for (const Kind kind : {Kind::ExtraAmmunition, Kind::XpGain, Kind::DamageReduction, Kind::Ramming, Kind::Diving,
                            Kind::Charm, Kind::RocketBarrage, Kind::Zeppelin}) {
        const VehicleAttributeAsset* asset = shipped->GetAttributeAssets(kind);
        ASSERT_NE(asset, nullptr) << NameOf(kind);
        EXPECT_EQ(asset->AttributeType, kind);
        EXPECT_FALSE(asset->Icon.empty()) << NameOf(kind);
        EXPECT_TRUE(table.HasKey(asset->attributeNameLocaKey)) << asset->attributeNameLocaKey;
        // AttributeName falls back to the key when there is no text, so a result that differs from
        // the key proves that a text was found.
        EXPECT_NE(asset->AttributeName(), asset->attributeNameLocaKey) << NameOf(kind) << ": a text, not its key";
    }
    // One name is pinned word for word, because the checks in the loop would also pass with a text
    // in the wrong language.
    EXPECT_EQ(shipped->GetAttributeAssets(Kind::Charm)->AttributeName(), "Charm");
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    // The helper holds a pointer to a local table, so it is taken back before the table goes out
    // of scope. The next test also counts on there being no table.
    Core::LocaHelper::UseTable(nullptr);
}

TEST(VehicleAttributeAssets, AKindWithoutAnAssetIsSaidAndAnsweredWithNone) {
    engine::Engine engine;
    VehicleAttributeAssetsContainer container;
    // Populate runs the after-read hook, so the look-up is ready without a call to
    // RebuildAttributeAssets. Charm stands at places 0 and 2 and Zeppelin at 3, behind the
    // duplicate, which shows that a duplicate does not stop the rebuild.
    ASSERT_TRUE(kit::Json::Populate(R"({"vehicleAttributeAsset": [
        {"AttributeType": "Charm", "Icon": "CharmIcon", "attributeNameLocaKey": "charm_key"},
        {"AttributeType": "Diving", "Icon": "DiveIcon", "attributeNameLocaKey": "dive_key"},
        {"AttributeType": "Charm", "Icon": "SecondCharmIcon", "attributeNameLocaKey": "other_key"},
        {"AttributeType": "Zeppelin", "Icon": "ZeppelinIcon", "attributeNameLocaKey": "zeppelin_key"}]})",
                                    container));
    kit::LogCapture log;
    EXPECT_EQ(container.GetAttributeAssets(Kind::XpGain), nullptr);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Attribute XpGain has no assets assigned to "
                                                   "VehicleAttributeAssetsContainer scriptable object. Please add them!"));
    ASSERT_NE(container.GetAttributeAssets(Kind::Charm), nullptr);
    EXPECT_EQ(container.GetAttributeAssets(Kind::Charm)->Icon, "CharmIcon") << "the first of two stays";
    ASSERT_NE(container.GetAttributeAssets(Kind::Zeppelin), nullptr) << "and the kinds after the second still count";
    EXPECT_EQ(container.GetAttributeAssets(Kind::Diving)->AttributeName(), "dive_key")
        << "without a table a name shows its key";

    // The new entry lands at place 4 of the list, but the look-up still knows only the three kinds
    // it was built from.
    container.vehicleAttributeAsset.push_back({Kind::XpGain, "XpIcon", "xp_key"});
    EXPECT_EQ(container.GetAttributeAssets(Kind::XpGain), nullptr) << "until the look-up is built again";
    // Emptied first, so that the duplicate's error found below can only come from this rebuild.
    log.Clear();
    container.RebuildAttributeAssets();
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "a second asset of the attribute Charm"));
    ASSERT_NE(container.GetAttributeAssets(Kind::XpGain), nullptr);
    // This is a copy, so renaming it leaves the container's own entry as it was.
    VehicleAttributeAsset renamed = *container.GetAttributeAssets(Kind::XpGain);
    renamed.SetAttributeName("xp_gain_key");
    EXPECT_EQ(renamed.attributeNameLocaKey, "xp_gain_key");
}

} // namespace
} // namespace Game::Player::VehicleAttributeAssetsContainer_test
