/*
 * Checks the lookups twice: on a nearly empty container, where the fallbacks have to answer, and
 * on the shipped JSON, where upgrade types must not depend on them for sprite or format.
 */
#include "game/battle/player/UpgradeStatInfoContainer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/battle/player/types/UpgradeTypes.h"
#include "kit/json/Json.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace UpgradeStatInfoContainer_test {

namespace {

using Pellan::PellanKeltaIntegration::EAdsPlacementType;

TEST(UpgradeStatInfoContainer, ATypeWithoutEntriesHasItsMemberNameThePlainFormatAndNoSprite) {
    UpgradeStatInfoContainer info;
    info.statLocaKeys[EAdsPlacementType::TorpedoSpeed] = LocaKeyData{"upgrade_torpedo_speed"};
    EXPECT_EQ(info.GetNameLocaKey(EAdsPlacementType::TorpedoSpeed), "upgrade_torpedo_speed");
    EXPECT_EQ(info.GetNameLocaKey(EAdsPlacementType::VehicleHp), "VehicleHp");
    // The defaulted operator== compares all three fields, so a changed default in DisplayUnit
    // fails here.
    EXPECT_EQ(info.GetFormat(EAdsPlacementType::VehicleHp), (DisplayUnit{"{0}", 1.0f, false}));
    EXPECT_EQ(info.GetSprite(EAdsPlacementType::VehicleHp), std::nullopt);
}

TEST(UpgradeStatInfoContainer, TheShippedTableShowsEveryUpgradeType) {
    std::ifstream in(std::filesystem::path(PK_ASSETS_DIR) / "UpgradeStatInfoContainer.json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    UpgradeStatInfoContainer info;
    // An assertion that ends the test: after a failed read the loop would only report errors about
    // missing entries.
    ASSERT_TRUE(kit::Json::Populate(text, info));
    for (EAdsPlacementType type : Pellan::PellanKeltaIntegration::UpgradeTypes) {
        const std::string name = kit::EnumOf<EAdsPlacementType>().ToText(static_cast<uint64_t>(type));
        EXPECT_TRUE(info.GetSprite(type).has_value()) << name;
        // Counts the map entry itself, because GetFormat answers a missing type with the plain
        // "{0}" format, which would pass the next check unnoticed.
        EXPECT_EQ(info.upgradeStatFormats.count(type), 1u) << name;
        EXPECT_NE(info.GetFormat(type).unitFormat.find("{0}"), std::string::npos) << name;
    }
    // With a multiplier of 100, a stored 0.25 is shown as 25.
    EXPECT_FLOAT_EQ(info.GetFormat(EAdsPlacementType::VehicleHp).multiplier, 100.0f) << "a multiplier shown in percent";
}

} // namespace

} // namespace UpgradeStatInfoContainer_test
