/*
 * Tests the ammunition section against a small shipped configuration, a fake arsenal and real
 * player data objects. The fixture prepares all of these before the configuration starts; a test
 * may still change them, then calls bed.Start and gets the typed form from Typed, which connects
 * it to the player data. The cases cover lookups with a duplicate id, owned rounds, the remembered
 * usable answers, a missing arsenal, and good and broken A/B texts. The last test stands apart
 * from the fixture and checks the real shipped list.
 */
#include "game/data/config/sections/weapons/AmmoConfigDeserialized.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/battle/weapons/types/IArsenal.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/sections/vehicles/VehicleConfiguration.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/data/config/sections/weapons/WeaponConfiguration.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/GunProgressData.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/data/player/VehicleData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized_test {
namespace {

using RemoteConfig::testing::ConfigTestbed;

// Puts one captured message on each line, for the output of a failed expectation.
std::string Dump(const kit::LogCapture& log) {
    std::string text;
    for (const kit::LogEntry& entry : log.Entries()) {
        text += entry.message + "\n";
    }
    return text;
}

// The gun blueprints' ammunition lists, as the arsenal would answer them.
class ArsenalStandIn final : public Game::Weapons::IArsenal {
public:
    bool TryGetAvailableAmmunitionTypes(const std::string& gunId, std::vector<std::string>& ammoIds) const override {
        // Counted before the lookup, so a question about an unknown gun counts too. Tests compare
        // this number to tell a new search from a remembered answer.
        ++asked;
        ammoIds.clear();
        const auto found = guns.find(gunId);
        if (found == guns.end()) {
            return false;
        }
        // IsUsable passes the same vector for one gun after another, so the list must be replaced,
        // not added to; leftovers would make one gun seem to load another's rounds.
        ammoIds = found->second;
        return true;
    }
    // Both overrides change nothing and report failure; these tests rely on the gun lists alone.
    bool TryOverrideAmmoData(const std::string&, const Game::Weapons::AmmoBlueprintData&) override { return false; }
    bool TryOverrideVehicleData(const std::string&, const Game::Player::PlayerVehicleBlueprintData&) override {
        return false;
    }

    std::map<std::string, std::vector<std::string>> guns;
    mutable int asked = 0;
};

// HeavyTorpedo appears twice with opposite flags, so a test can tell which record decides.
// ScatteredTorpedo is premium but off, which leaves owned rounds as the one way to enable it.
constexpr const char* Ammo = R"({"AmmoConfigDatas": [
    {"type": "BasicTorpedo", "is_enabled": true},
    {"type": "HeavyTorpedo", "is_enabled": true, "is_premium": true, "loot_weight": 0.5, "loot_multiplier": 5},
    {"type": "ScatteredTorpedo", "is_enabled": false, "is_premium": true},
    {"type": "7.62x51mmShell", "is_enabled": true},
    {"type": "FlakShell", "is_enabled": true},
    {"type": "HeavyTorpedo", "is_enabled": false, "is_premium": false}
]})";
// FlakGun is off while its FlakShell is on, which separates an enabled type from a usable one.
constexpr const char* Weapons = R"({"WeaponConfigurations": [
    {"id": "TorpedoLauncher", "is_enabled": true},
    {"id": "BraunM2", "is_enabled": true},
    {"id": "FlakGun", "is_enabled": false}
]})";
// BraunM2 is carried by the Cruiser alone, so its shells depend on that vehicle being unlocked.
constexpr const char* Vehicles = R"({"VehicleConfigurations": [
    {"id": "VIISubmarine", "is_enabled": true, "enabled_guns": ["TorpedoLauncher"]},
    {"id": "Cruiser", "is_enabled": true, "enabled_guns": ["BraunM2", "FlakGun"]}
]})";

// A player with the submarine (its torpedo launcher unlocked) and the
// machine gun unlocked but not the cruiser that carries it; an arsenal
// whose launcher loads basic, heavy and scattered torpedoes.
class AmmoSection : public ::testing::Test {
protected:
    // The constructor stops short of bed.Start, so a test can first replace a shipped default, set
    // an A/B text or take the project container away.
    AmmoSection() {
        testing::ShipDefault<AmmoConfigDeserialized>(bed, Ammo);
        testing::ShipDefault<WeaponConfigurationDeserialized>(bed, Weapons);
        testing::ShipDefault<VehicleConfigurationDeserialized>(bed, Vehicles);
        arsenal.guns = {{"TorpedoLauncher", {"BasicTorpedo", "HeavyTorpedo", "ScatteredTorpedo"}},
                        {"BraunM2", {"7.62x51mmShell"}},
                        {"FlakGun", {"FlakShell"}}};
        // Tests later change arsenal.guns and read arsenal.asked, so the container has to hand out
        // this very object, not a copy.
        project.Bind<Game::Weapons::IArsenal>().FromInstance(arsenal);
        Game::Core::PKSceneContext::InitSceneContext(project, Game::Core::SceneContextType::Project);
        project.Start();
        EXPECT_TRUE(kit::Json::Populate(R"({"unlocked_vehicles": ["VIISubmarine"]})", vehicles, {"VehicleData"}));
        // FlakGun is left out and so is not unlocked, while BraunM2 is unlocked without a vehicle
        // to carry it.
        EXPECT_TRUE(kit::Json::Populate(R"({"gun_unlock_states": {"TorpedoLauncher": true, "BraunM2": true}})", guns,
                                        {"GunProgressData"}));
        manager.Use({&ammo, &vehicles, &guns}, {});
    }
    // NoArsenalMakesNothingUsable has already removed the container by this point, so a second
    // removal has to be tolerated.
    ~AmmoSection() override { Game::Core::PKSceneContext::RemoveContainer(project); }

    AmmoConfigDeserialized& Typed() {
        AmmoConfigDeserialized& typed = bed.Config().Get<AmmoConfiguration>().GetDeserialized();
        // Without this, player data would be sought in the project container, where the fixture
        // binds only the arsenal, and the rounds in ammo would not count. It has to be called
        // after bed.Start, as it reads the started configuration.
        typed.UsePlayerData(&manager);
        return typed;
    }
    std::vector<std::string> Types(const std::vector<const AmmoConfigData*>& records) {
        std::vector<std::string> types;
        for (const AmmoConfigData* record : records) {
            types.push_back(record->AmmoType);
        }
        return types;
    }

    // Members are destroyed in reverse order, so manager goes before the three data objects it
    // points to, and project before the arsenal bound in it.
    ConfigTestbed bed;
    ArsenalStandIn arsenal;
    kit::DiContainer project{"Project"};
    Game::Data::PlayerAmmoInventoryData ammo;
    Game::Data::VehicleData vehicles;
    Game::Data::GunProgressData guns;
    Game::Data::DataManager manager;
    const AnalyticsPlacement shop{Placement::shop};
};

TEST_F(AmmoSection, TheShippedRecordsAndTheirLookups) {
    ASSERT_TRUE(bed.Start());
    AmmoConfigDeserialized& typed = Typed();
    ASSERT_EQ(typed.AmmoConfigDatas.size(), 6u);
    // The values tell the two records apart: the first gives weight 0.5 and multiplier 5, while
    // the later one would show the defaults 0.25 and 1.
    const AmmoConfigData* heavy = typed.GetConfigFor("HeavyTorpedo");
    ASSERT_NE(heavy, nullptr);
    EXPECT_TRUE(heavy->Enabled) << "the first record of an id counts";
    EXPECT_FLOAT_EQ(heavy->LootBoxWeight, 0.5f);
    EXPECT_EQ(heavy->LootBoxMultiplier, 5u);
    EXPECT_TRUE(heavy->AddToLootBox());
    EXPECT_FALSE(heavy->AmmoData.has_value());
    const AmmoConfigData* basic = nullptr;
    ASSERT_TRUE(typed.TryGetConfigFor("BasicTorpedo", basic));
    EXPECT_FLOAT_EQ(basic->LootBoxWeight, 0.25f);
    EXPECT_EQ(basic->LootBoxMultiplier, 1u);
    EXPECT_FALSE(typed.TryGetConfigFor("basictorpedo", basic)) << "exact text";
    // basic still pointed to the BasicTorpedo record from the lookup above, so this proves that a
    // miss clears it.
    EXPECT_EQ(basic, nullptr);
    EXPECT_FALSE(typed.IsPremium("TripleTorpedo"));
    EXPECT_TRUE(typed.IsPremium("HeavyTorpedo"));
    EXPECT_FALSE(typed.IsEnabled(""));
    // Five of the six records pass: ScatteredTorpedo is off, and the last HeavyTorpedo is listed
    // despite its own false flag.
    EXPECT_EQ(Types(typed.GetEnabledAmmos()),
              (std::vector<std::string>{"BasicTorpedo", "HeavyTorpedo", "7.62x51mmShell", "FlakShell", "HeavyTorpedo"}))
        << "an id's answer is its first record's, for each of its records";
    // The second HeavyTorpedo passes IsEnabled but is not premium itself; ScatteredTorpedo is
    // premium but off.
    EXPECT_EQ(Types(typed.GetEnabledPremiumAmmos()), (std::vector<std::string>{"HeavyTorpedo"}));
    EXPECT_TRUE(bed.Config().Get<AmmoConfiguration>().PremiumTorpedoesActive);
    EXPECT_TRUE(bed.Config().Get<AmmoConfiguration>().IgnoreAmmoAvailabilityToShow);
}

TEST_F(AmmoSection, OwnedRoundsKeepADisabledTypeEnabledAndUsable) {
    ASSERT_TRUE(bed.Start());
    AmmoConfigDeserialized& typed = Typed();
    EXPECT_FALSE(typed.IsEnabled("ScatteredTorpedo"));
    EXPECT_FALSE(typed.IsUsable("ScatteredTorpedo")) << "switched off, none owned";
    EXPECT_FALSE(typed.IsEnabled("TripleTorpedo")) << "no record";
    // Three owned rounds outweigh the record's false flag, and one owned round enables
    // TripleTorpedo with no record at all.
    ammo.AddToInventory("ScatteredTorpedo", 3, shop);
    ammo.AddToInventory("TripleTorpedo", 1, shop);
    EXPECT_TRUE(typed.IsEnabled("ScatteredTorpedo"));
    EXPECT_TRUE(bed.Config().Get<AmmoConfiguration>().IsEnabled("ScatteredTorpedo"));
    // The search goes from VIISubmarine to TorpedoLauncher, finds the type in its list and stores
    // a true that the end of this test relies on.
    EXPECT_TRUE(typed.IsUsable("ScatteredTorpedo")) << "the submarine's launcher loads it";
    EXPECT_TRUE(typed.IsEnabled("TripleTorpedo")) << "owned without a record";
    EXPECT_FALSE(typed.IsUsable("TripleTorpedo")) << "no gun loads it";
    EXPECT_FALSE(typed.IsPremium("TripleTorpedo"));
    // TripleTorpedo is enabled but missing here, because the list is built from records and it has
    // none.
    EXPECT_EQ(Types(typed.GetEnabledPremiumAmmos()), (std::vector<std::string>{"HeavyTorpedo", "ScatteredTorpedo"}));
    // Takes the count from 3 to 0, so the record's false flag decides again.
    ammo.RemoveFromInventory("ScatteredTorpedo", 3, shop);
    EXPECT_FALSE(typed.IsEnabled("ScatteredTorpedo")) << "the last round spent";
    EXPECT_FALSE(typed.IsUsable("ScatteredTorpedo")) << "a remembered true still needs the type enabled";
}

TEST_F(AmmoSection, AVehicleUnlockedLaterMakesItsAmmunitionUsable) {
    ASSERT_TRUE(bed.Start());
    AmmoConfigDeserialized& typed = Typed();
    // BraunM2 itself is unlocked and enabled, but the search starts from vehicles and the only
    // unlocked one carries just the launcher.
    EXPECT_FALSE(typed.IsUsable("7.62x51mmShell")) << "the cruiser that carries the machine gun is locked";
    const int askedBefore = arsenal.asked;
    EXPECT_FALSE(typed.IsUsable("7.62x51mmShell"));
    // The count rises because the repeated search reaches the submarine's launcher again.
    EXPECT_GT(arsenal.asked, askedBefore) << "a false answer is asked again";
    vehicles.SetUnlocked("Cruiser");
    EXPECT_TRUE(typed.IsUsable("7.62x51mmShell"));
    // FlakShell is enabled and the Cruiser is now unlocked, so the gun alone stands in the way;
    // either of its two conditions would be enough.
    EXPECT_FALSE(typed.IsUsable("FlakShell")) << "the flak gun is switched off and locked";

    // With no gun lists left, a new search could not succeed, so a true answer can come only from
    // the remembered one.
    arsenal.guns.clear();
    const int askedAfter = arsenal.asked;
    EXPECT_TRUE(typed.IsUsable("7.62x51mmShell")) << "a true answer is kept for the run";
    EXPECT_EQ(arsenal.asked, askedAfter);
    // This type was not asked about earlier in the test, so no true is stored for it.
    EXPECT_FALSE(typed.IsUsable("BasicTorpedo")) << "never found usable, and now no gun loads it";
}

TEST_F(AmmoSection, NoArsenalMakesNothingUsable) {
    // Done before the start, so the arsenal cannot be resolved at any point in this test. Player
    // data still arrives through Typed, which is why IsEnabled keeps working.
    Game::Core::PKSceneContext::RemoveContainer(project);
    ASSERT_TRUE(bed.Start());
    AmmoConfigDeserialized& typed = Typed();
    EXPECT_TRUE(typed.IsEnabled("BasicTorpedo"));
    EXPECT_FALSE(typed.IsUsable("BasicTorpedo"));
    // Zero shows that IsUsable gave up before it came to any gun.
    EXPECT_EQ(arsenal.asked, 0);
}

TEST_F(AmmoSection, AValidAbTextReplacesTheShippedList) {
    // The two raw strings join into one JSON array. Its single record takes the place of all six
    // shipped ones; nothing is merged.
    bed.SetText("AmmoConfiguration", "AmmoConfigDatasJson",
                R"([{"type": "TripleTorpedo", "is_enabled": true, "is_premium": true,)"
                R"( "ammo_data": {"damage_multiplier": 0, "cooldown_multiplier": 2}}])");
    bed.SetVariable("AmmoConfiguration", "PremiumTorpedoesActive", "false");
    ASSERT_TRUE(bed.Start());
    AmmoConfigDeserialized& typed = Typed();
    ASSERT_EQ(typed.AmmoConfigDatas.size(), 1u);
    const AmmoConfigData& triple = typed.AmmoConfigDatas[0];
    EXPECT_EQ(triple.AmmoType, "TripleTorpedo");
    ASSERT_TRUE(triple.AmmoData.has_value());
    // The text gives 0, which is raised to 0.01, while the cooldown multiplier 2 passes unchanged.
    EXPECT_FLOAT_EQ(triple.AmmoData->DamageMultiplier, 0.01f) << "never below 0.01 once read";
    EXPECT_FLOAT_EQ(triple.AmmoData->CooldownMultiplier, 2.0f);
    EXPECT_FALSE(bed.Config().Get<AmmoConfiguration>().PremiumTorpedoesActive);
}

struct BadText {
    const char* name;
    const char* text;
    // The end of the expected error message, which the test joins to the name of the A/B text.
    const char* why;
};

TEST_F(AmmoSection, ABrokenAbTextKeepsTheShippedList) {
    // Each text fails at a different point: the first is cut off, the second is valid JSON with
    // one bad record, the third is an object where an array is needed. In the second, the good
    // TripleTorpedo record is refused along with the bad one.
    const BadText cases[] = {
        {"not JSON", R"([{"type": "TripleTorpedo", )", "is not JSON"},
        {"a record without a type", R"([{"type": "TripleTorpedo"}, {"is_enabled": true}])",
         "holds a record without \"type\""},
        {"not a list", R"({"type": "TripleTorpedo"})", "does not read as ammunition records"},
    };
    for (const BadText& c : cases) {
        SCOPED_TRACE(c.name);
        bed.SetText("AmmoConfiguration", "AmmoConfigDatasJson", c.text);
        // Created before the start, so it sees the messages logged while loading, and anew for
        // each case, so an error from an earlier text cannot satisfy a later check.
        kit::LogCapture log;
        ASSERT_TRUE(bed.Start());
        AmmoConfigDeserialized& typed = Typed();
        EXPECT_EQ(typed.AmmoConfigDatas.size(), 6u);
        EXPECT_EQ(typed.AmmoConfigDatas[0].AmmoType, "BasicTorpedo");
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, std::string("the A/B text AmmoConfigDatasJson ") + c.why))
            << Dump(log);
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "the shipped ammunition list stays"));
    }
}

TEST_F(AmmoSection, AShippedRecordWithoutATypeIsLeftOut) {
    // Replaces the list the fixture shipped. Unlike an A/B text, which is refused whole for one
    // record without a type, a shipped list loses just that record.
    testing::ShipDefault<AmmoConfigDeserialized>(
        bed, R"({"AmmoConfigDatas": [{"is_enabled": true}, {"type": "BasicTorpedo", "is_enabled": true}]})");
    kit::LogCapture log;
    ASSERT_TRUE(bed.Start());
    AmmoConfigDeserialized& typed = Typed();
    ASSERT_EQ(typed.AmmoConfigDatas.size(), 1u);
    EXPECT_EQ(typed.AmmoConfigDatas[0].AmmoType, "BasicTorpedo");
    // Matches the end of the message from DropRecordsWithoutType, leaving out the source name and
    // the count, which is 1 here.
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "without \"type\"; they are left out")) << Dump(log);
}

// Reads the real shipped text directly, without starting a configuration, so a record without a
// type is still in the list to be caught rather than dropped.
TEST(AmmoSectionShipped, EveryShippedRecordNamesItsType) {
    AmmoConfigDeserialized typed;
    ASSERT_TRUE(kit::Json::Populate(testing::ShippedDefaultText<AmmoConfigDeserialized>(), typed, {"shipped"}));
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(typed.AmmoConfigDatas.empty());
    for (const AmmoConfigData& record : typed.AmmoConfigDatas) {
        EXPECT_FALSE(record.AmmoType.empty());
    }
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized_test
