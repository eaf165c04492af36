#include "game/data/player/ItemUnlockUtility.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/battle/weapons/types/BlueprintType.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/config/sections/testing/ProgressStandIn.h"
#include "game/data/config/sections/vehicles/VehicleUnlockConfigurationData.h"
#include "game/data/config/sections/weapons/WeaponConfiguration.h"
#include "game/data/player/testing/UnlockRig.h"
#include "game/events/timed/types/RewardCalendarEventId.h"
#include "kit/core/Log.h"

namespace Game::Meta::ItemUnlockUtility_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockProgress;
using Pellan::PellanKeltaIntegration::Load::UnlockType;
using Pellan::PellanKeltaIntegration::Load::testing::Chapter;
using Pellan::PellanKeltaIntegration::Load::testing::ProgressStandIn;

// Fills the one field that belongs to the kind and leaves the others 0: Of(Level, 7) has level 7,
// rank 0 and league 0. A rule that read the wrong field would see 0 and give a different answer in
// the tables. Chapter requirements come from Chapter() instead, since they need two numbers.
UnlockConfiguration Of(UnlockType type, uint32_t value) {
    UnlockConfiguration requirement;
    requirement.UnlockType = type;
    requirement.UnlockRank = type == UnlockType::Rank ? value : 0;
    requirement.UnlockLevel = type == UnlockType::Level ? value : 0;
    requirement.UnlockLeague = type == UnlockType::League ? value : 0;
    return requirement;
}

// One requirement with both answers expected of it. An empty optional stands for a missing
// requirement and is passed on as a null pointer; `what` is printed when a row fails.
struct Case {
    const char* what;
    std::optional<UnlockConfiguration> requirement;
    bool shouldBeUnlocked;
    bool canBeUnlocked; // at rank 3, level 7, chapter 1 mission 2, no league
};

// Each kind is tried at 0, at the player's value and one above it. Chapter 0 mission 4 asks for
// something although its chapter is 0, and position 1/2 is already past it. League 0 also asks for
// something, namely having joined the leagues, so it is unmet here. That row has to stay at index
// 11, because a later test picks it by number.
const Case Cases[] = {
    {"no requirement", std::nullopt, false, true},       {"rank 0", Of(UnlockType::Rank, 0), false, true},
    {"rank 3", Of(UnlockType::Rank, 3), true, true},     {"rank 4", Of(UnlockType::Rank, 4), true, false},
    {"level 0", Of(UnlockType::Level, 0), false, true},  {"level 7", Of(UnlockType::Level, 7), true, true},
    {"level 8", Of(UnlockType::Level, 8), true, false},  {"chapter 0 mission 0", Chapter(0, 0), false, true},
    {"chapter 0 mission 4", Chapter(0, 4), true, true},  {"chapter 1 mission 2", Chapter(1, 2), true, true},
    {"chapter 1 mission 3", Chapter(1, 3), true, false}, {"league 0", Of(UnlockType::League, 0), true, false},
};

// Covers the question that needs no progress at all: nothing is installed here, and the answer
// comes from the requirement alone.
TEST(ItemUnlockUtility, ShouldBeUnlockedWhenTheRequirementAsksForSomething) {
    for (const Case& c : Cases) {
        EXPECT_EQ(ItemUnlockUtility::ShouldBeUnlocked(c.requirement ? &*c.requirement : nullptr), c.shouldBeUnlocked)
            << c.what;
    }
    // A bare requirement of an unknown kind has no item to lock, so this question throws. The
    // message carries the number of the kind, here 9.
    UnlockConfiguration unknown;
    unknown.UnlockType = static_cast<UnlockType>(9);
    try {
        ItemUnlockUtility::ShouldBeUnlocked(&unknown);
        // Reached when the call returns normally; without it the test would pass even if nothing
        // were thrown.
        ADD_FAILURE() << "an unknown kind is no requirement";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Unlock type 9 is not implemented!");
    }
}

// Uses the overload without sources, which finds the player's progress through the installed
// progression.
TEST(ItemUnlockUtility, CanBeUnlockedAsksTheStoredProgressOnlyForRealRequirements) {
    ProgressStandIn progress;
    progress.Rank = 3;
    progress.Level = 7;
    progress.Position.ChapterIndex = 1;
    progress.Position.MissionIndex = 2;
    kit::Disposable installed = UnlockProgress::Install(progress);
    for (const Case& c : Cases) {
        // The counter runs on across rows, so its value before the call is kept and the difference
        // belongs to this row alone.
        const int asked = progress.Asked;
        EXPECT_EQ(ItemUnlockUtility::CanBeUnlocked(c.requirement ? &*c.requirement : nullptr), c.canBeUnlocked)
            << c.what;
        // A requirement that asks for nothing must be answered without touching the progress, and
        // a real one must ask exactly once. Rank 0 therefore adds 0 to the counter, while rank 4
        // adds 1 although it is not met.
        EXPECT_EQ(progress.Asked - asked, c.shouldBeUnlocked ? 1 : 0) << c.what;
    }
    // Row 11 is "league 0", which the loop just saw unmet. Joining is the one thing changed, so
    // joining is what meets it.
    progress.JoinedLeagues = true;
    EXPECT_TRUE(ItemUnlockUtility::CanBeUnlocked(&Cases[11].requirement.value())) << "a league once joined";
}


using Data::testing::UnlockRig;
using Weapons::BlueprintType;

// Passes progress and league data directly, so no installed progression takes part.
TEST(ItemUnlockUtility, ALeagueNeedsTheLeaguesJoinedAndTheHigherOfTheCurrentAndTheHighestLeague) {
    // Declared before `progress`, which is given a pointer to it, so that it outlives its user.
    Data::testing::ThousandsRanks ranks;
    Data::ProgressData progress;
    progress.UseRankManager(&ranks);
    struct LeagueCase {
        const char* what;
        bool joined;
        int32_t current;
        int32_t highest;
        uint32_t required;
        bool met;
    };
    // The larger of `current` and `highest` counts. With 0 and 3 the larger is 3, which meets a
    // required 3; with 1 and 2 it is 2, which does not. In the first row both stand at 5 against a
    // required 0, so only the missing membership can make the answer false.
    const LeagueCase cases[] = {
        {"not joined, whatever the indices hold", false, 5, 5, 0, false},
        {"joined, league 0", true, 0, 0, 0, true},
        {"the current league reaches it", true, 2, 0, 2, true},
        {"the highest league reached reaches it", true, 0, 3, 3, true},
        {"neither reaches it", true, 1, 2, 3, false},
    };
    for (const LeagueCase& c : cases) {
        // New league data for each row, so that nothing carries over from the row before.
        Data::testing::TestLeagues leagues;
        leagues.joined = c.joined;
        leagues.current = c.current;
        leagues.highest = c.highest;
        EXPECT_EQ(ItemUnlockUtility::CanBeUnlocked(Of(UnlockType::League, c.required), progress, &leagues), c.met)
            << c.what;
    }
    // The league argument is left at its default, null. Even league 0 is then unmet, because
    // membership cannot be shown.
    EXPECT_FALSE(ItemUnlockUtility::CanBeUnlocked(Of(UnlockType::League, 0), progress)) << "no league data";
}

// Guns and ammunition of every case the item test tells apart.
constexpr const char* Guns = R"({"WeaponConfigurations": [
  {"id": "Launcher", "is_enabled": true},
  {"id": "Free", "unlock_config": {}, "is_enabled": true},
  {"id": "Start", "unlock_config": {"unlock_type": "Chapter"}, "is_enabled": true},
  {"id": "Braun", "unlock_config": {"unlock_type": "Level", "unlock_level": 5}, "is_enabled": true},
  {"id": "Artillery", "unlock_config": {"unlock_type": "Level", "unlock_level": 15}, "is_enabled": true},
  {"id": "Gatling", "unlock_config": {"unlock_type": "Rank", "unlock_rank": 4}, "is_enabled": true},
  {"id": "Flak", "unlock_config": {"unlock_type": "Rank", "unlock_rank": 8}, "is_enabled": false},
  {"id": "Deep", "unlock_config": {"unlock_type": "Chapter", "chapter_index": 2, "mission_index": 3},
   "is_enabled": true}]})";

// Each row asks about one item with the stored state either respected or ignored, which shows
// which of the two sources gave the answer.
TEST(ItemUnlockUtility, AnItemIsUnlockedByItsStoredStateUnlessThatIsIgnoredThenByItsRequirement) {
    UnlockRig rig;
    rig.weapons = Guns;
    ASSERT_TRUE(rig.Start());
    rig.Set(3500, 5); // rank 4, level 5
    // These four would be locked without their stored state: Launcher and BasicTorpedo have no
    // requirement record, Flak and ScatteredTorpedo are disabled. An unlocked answer for them can
    // therefore only come from the store. The ammunition entries are not set in this test; they
    // come with the rig.
    rig.guns.SetUnlocked("Launcher");
    rig.guns.SetUnlocked("Flak");
    rig.ammo.SetUnlocked("BasicTorpedo");
    rig.ammo.SetUnlocked("ScatteredTorpedo");
    struct ItemCase {
        const char* what;
        BlueprintType type;
        const char* id;
        bool ignoreStored;
        bool unlocked;
    };
    // A missing record and an empty one differ. Launcher has no unlock_config and is locked once
    // its stored state is ignored, while Free has an empty one, which reads as rank 0 and is met.
    // Limits are inclusive: Braun needs level 5 and opens at 5, Artillery needs 15 and stays
    // locked. The last row reuses the id of a stored gun with another kind, so the kind alone must
    // rule it out.
    const ItemCase cases[] = {
        {"a stored gun", BlueprintType::Gun, "Launcher", false, true},
        {"an enabled gun without a requirement record", BlueprintType::Gun, "Launcher", true, false},
        {"a requirement of rank 0", BlueprintType::Gun, "Free", true, true},
        {"a requirement of chapter 0, mission 0", BlueprintType::Gun, "Start", true, true},
        {"level 5 at level 5", BlueprintType::Gun, "Braun", false, true},
        {"level 15 at level 5", BlueprintType::Gun, "Artillery", false, false},
        {"rank 4 at rank 4", BlueprintType::Gun, "Gatling", false, true},
        {"a disabled gun stored unlocked", BlueprintType::Gun, "Flak", false, true},
        {"a disabled gun without its stored state", BlueprintType::Gun, "Flak", true, false},
        {"a gun the section does not hold", BlueprintType::Gun, "Nothing", false, false},
        {"a torpedo of rank 2 at rank 4", BlueprintType::Ammo, "HomingTorpedo", true, true},
        {"a torpedo of rank 5 at rank 4", BlueprintType::Ammo, "TripleTorpedo", false, false},
        {"stored ammunition", BlueprintType::Ammo, "BasicTorpedo", false, true},
        {"enabled ammunition without a requirement record", BlueprintType::Ammo, "BasicTorpedo", true, false},
        {"disabled ammunition stored unlocked", BlueprintType::Ammo, "ScatteredTorpedo", false, true},
        {"disabled ammunition without its stored state", BlueprintType::Ammo, "ScatteredTorpedo", true, false},
        {"a projectile is no item", BlueprintType::Projectile, "Launcher", false, false},
    };
    for (const ItemCase& c : cases) {
        EXPECT_EQ(ItemUnlockUtility::CanBeUnlocked(c.type, c.id, c.ignoreStored, rig.Sources()), c.unlocked) << c.what;
    }

    // The requirement test answers "met" for no requirement at all.
    EXPECT_TRUE(ItemUnlockUtility::CanBeUnlocked(nullptr, rig.Sources()));

    // Chapter 2, mission 3, around its position.
    const std::pair<ChapterSaveData, bool> positions[] = {
        {{2, 3}, true}, {{2, 4}, true}, {{3, 0}, true}, {{2, 2}, false}, {{1, 4}, false}};
    // The chapter is compared before the mission. Against 2/3, position 3/0 is enough although its
    // mission is lower, and 1/4 is not although its mission is higher. Rank and level stay the
    // same, so the position alone changes the answer.
    for (const auto& [at, met] : positions) {
        rig.Set(3500, 5, at);
        EXPECT_EQ(ItemUnlockUtility::CanBeUnlocked(BlueprintType::Gun, "Deep", false, rig.Sources()), met)
            << at.ChapterIndex << "/" << at.MissionIndex;
    }
}

// Items are asked about again and again, so an unknown kind has to lock quietly after its first
// error instead of throwing or filling the log.
TEST(ItemUnlockUtility, ARequirementOfAnUnknownKindLocksItsItemWithOneErrorAndNeverThrows) {
    UnlockRig rig;
    rig.weapons = Guns;
    ASSERT_TRUE(rig.Start());
    rig.Set(3500, 5);
    // Taken by reference, since the loop below changes the loaded section itself; a change to a
    // copy would not reach the rules.
    auto& guns = rig.Config().Get<Pellan::PellanKeltaIntegration::Load::WeaponConfiguration>().GetDeserialized();
    for (auto& gun : guns.WeaponConfigurations) {
        if (gun.WeaponType == "Braun") {
            // Braun keeps its record and stays enabled, and its level 5 would be met at level 5.
            // The unknown kind is all that can lock it.
            gun.UnlockConfiguration->UnlockType = static_cast<UnlockType>(7);
        }
    }
    UnlockConfiguration unknown;
    unknown.UnlockType = static_cast<UnlockType>(7);
    kit::LogCapture log;
    // Three rounds of three questions make nine, through the item test and both pointer overloads.
    // They must share one report, so the count below is 1 and not 3 or 9.
    for (int refresh = 0; refresh < 3; ++refresh) {
        // The stored state is ignored so that the requirement itself is tested.
        EXPECT_FALSE(ItemUnlockUtility::CanBeUnlocked(BlueprintType::Gun, "Braun", true, rig.Sources()));
        EXPECT_FALSE(ItemUnlockUtility::CanBeUnlocked(&unknown));
        EXPECT_FALSE(ItemUnlockUtility::CanBeUnlocked(&unknown, rig.Sources()));
    }
    EXPECT_EQ(log.CountContaining("Unlock type 7 is not implemented!"), 1u);
    // A kind not reported so far adds its own error: one for 7 and one for 8 give 2. The count
    // covers every error in the capture, so any unrelated error would fail the test too.
    unknown.UnlockType = static_cast<UnlockType>(8);
    EXPECT_FALSE(ItemUnlockUtility::CanBeUnlocked(&unknown, rig.Sources()));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 2u) << "one error per kind";
}

// One vehicle of each way of being reached.
constexpr const char* Vehicles = R"({"VehicleConfigurations": [
  {"id": "Free", "is_enabled": true},
  {"id": "Off", "is_enabled": false, "is_premium": true},
  {"id": "Shop", "is_enabled": true, "is_premium": true, "sell_in_armory": true},
  {"id": "Dear", "is_enabled": true, "is_premium": true, "sell_in_armory": true},
  {"id": "Shelf", "is_enabled": true, "is_premium": true},
  {"id": "Given", "is_enabled": true, "is_premium": true},
  {"id": "Offer", "is_enabled": true, "is_premium": true},
  {"id": "Calendar", "is_enabled": true, "is_premium": true},
  {"id": "Orphan", "is_enabled": true, "is_premium": true}]})";
// Entries without an unlock_type follow the Regular rule, armory sale plus the points feature.
// Orphan is left out on purpose: having no entry is its case.
constexpr const char* VehicleUnlocks = R"({"UnlockConfigurationData": [
  {"vehicle_id": "Free"}, {"vehicle_id": "Off"}, {"vehicle_id": "Shop"}, {"vehicle_id": "Dear"},
  {"vehicle_id": "Shelf"}, {"vehicle_id": "Given", "unlock_type": "Access"},
  {"vehicle_id": "Offer", "unlock_type": "InfiniteOffer", "infinite_offer_id": "veterans_day"},
  {"vehicle_id": "Calendar", "unlock_type": "RewardsCalendar", "calendar_id": "march_2024"}]})";
// Dear is sold, but buying it needs level 50 and the rows run at level 5 or 6. Shelf has an empty
// list, which counts as unlocked, so its locked answer comes from not being sold. Shop has no
// entry here, which leaves buying open. The calendar opens at level 6, one above the level each
// row starts with.
constexpr const char* VehicleFeatures = R"({"FeatureUnlockConfigs": [
  {"feature_type": "PurchaseVehicleWithPoints", "feature_value": "Dear",
   "unlock_configs": [{"unlock_type": "Level", "unlock_level": 50}]},
  {"feature_type": "PurchaseVehicleWithPoints", "feature_value": "Shelf", "unlock_configs": []},
  {"feature_type": "Meta", "feature_value": "RewardCalendar",
   "unlock_configs": [{"unlock_type": "Level", "unlock_level": 6}]}]})";

// Asks about each vehicle twice, by its access and as an item, and expects the same answer from
// both.
TEST(ItemUnlockUtility, AVehicleIsAccessibleByItsUnlockType) {
    UnlockRig rig;
    rig.vehicleSection = Vehicles;
    rig.vehicleUnlocks = VehicleUnlocks;
    rig.features = VehicleFeatures;
    ASSERT_TRUE(rig.Start());
    using Sources = UnlockSources;
    // `setUp` may change the rig, which is shared by the rows and reset in the loop, or the
    // sources, which are a copy made for one row. Setting a source to null therefore ends with its
    // row.
    struct VehicleCase {
        const char* what;
        const char* id;
        std::function<void(UnlockRig&, Sources&)> setUp;
        bool accessible;
    };
    const auto nothing = [](UnlockRig&, Sources&) {};
    const auto march = static_cast<int32_t>(Events::RewardCalendarEventId::march_2024);
    const VehicleCase cases[] = {
        {"not premium", "Free", nothing, true},
        {"disabled", "Off", nothing, false},
        {"disabled but unlocked", "Off", [](UnlockRig& r, Sources&) { r.vehicles.SetUnlocked("Off"); }, true},
        {"sold, no feature entry", "Shop", nothing, true},
        {"sold, buying with points locked", "Dear", nothing, false},
        {"not sold, the feature unlocked", "Shelf", nothing, false},
        {"access not given", "Given", nothing, false},
        {"access given", "Given", [](UnlockRig& r, Sources&) { r.vehicles.SetAccessed("Given"); }, true},
        {"no offer on", "Offer", nothing, false},
        {"another offer on", "Offer", [](UnlockRig& r, Sources&) { r.offers.on = true; }, false},
        {"its offer on", "Offer",
         [](UnlockRig& r, Sources&) {
             r.offers.on = true;
             r.offers.ongoing = ::Game::Shop::InfiniteOffersEventType::veterans_day;
         },
         true},
        {"its offer on, the meta scene not there", "Offer",
         [](UnlockRig& r, Sources& s) {
             r.offers.on = true;
             r.offers.ongoing = ::Game::Shop::InfiniteOffersEventType::veterans_day;
             // Same offer state as in the row before, which was accessible; the missing source
             // alone turns the answer to false.
             s.infiniteOffers = nullptr;
         },
         false},
        {"the calendar's event not valid", "Calendar", [march](UnlockRig& r, Sources&) { r.calendar.eventId = march; },
         false},
        {"a valid event of another month", "Calendar",
         [march](UnlockRig& r, Sources&) {
             r.calendar.valid = true;
             r.calendar.eventId = march + 1;
         },
         false},
        {"its month valid, the calendar locked at level 5", "Calendar",
         [march](UnlockRig& r, Sources&) {
             // The event is valid and the right one, but the rig stands at level 5 and the
             // calendar feature needs 6. The next row differs only in Set(0, 6).
             r.calendar.valid = true;
             r.calendar.eventId = march;
         },
         false},
        {"its month valid, the calendar unlocked", "Calendar",
         [march](UnlockRig& r, Sources&) {
             r.calendar.valid = true;
             r.calendar.eventId = march;
             r.Set(0, 6);
         },
         true},
        {"its month valid, no validator", "Calendar",
         [march](UnlockRig& r, Sources& s) {
             r.calendar.valid = true;
             r.calendar.eventId = march;
             r.Set(0, 6);
             s.calendarValidator = nullptr;
         },
         false},
        {"no unlock entry", "Orphan", nothing, false},
    };
    for (const VehicleCase& c : cases) {
        // The state is put back before each row, as earlier rows leave offers on, events valid or
        // the level at 6. Without this a row could pass on what its predecessor left.
        rig.Set(0, 5);
        rig.offers = {};
        rig.calendar = {};
        // These are the two vehicles whose stored state the rows change, so locking them again is
        // enough.
        for (const char* id : {"Off", "Given"}) {
            rig.vehicles.SetLocked(id);
        }
        // Taken before setUp, so that a row can remove a source. Later changes to the rig still
        // show, because the sources hold pointers.
        Sources sources = rig.Sources();
        c.setUp(rig, sources);
        EXPECT_EQ(ItemUnlockUtility::IsVehicleAccessible(c.id, sources), c.accessible) << c.what;
        // The stored state is ignored here, yet "disabled but unlocked" still expects true: the
        // access rule itself counts an unlocked vehicle as accessible, before it looks at the
        // section.
        EXPECT_EQ(ItemUnlockUtility::CanBeUnlocked(BlueprintType::PlayerVehicle, c.id, true, sources), c.accessible)
            << c.what << ", as an item";
    }

    // A type no file should hold: not accessible, said once.
    Pellan::PellanKeltaIntegration::Load::VehicleUnlockConfigurationData strange;
    // Shop is enabled, premium and not unlocked, so none of the earlier checks decides and the
    // unknown type is reached. The entry is passed directly, so the unlock section plays no part.
    // Asking twice must log once.
    strange.VehicleId = "Shop";
    strange.VehicleUnlockType = static_cast<Pellan::PellanKeltaIntegration::Load::VehicleUnlockType>(9);
    kit::LogCapture log;
    EXPECT_FALSE(ItemUnlockUtility::IsVehicleAccessible(strange, rig.Sources()));
    EXPECT_FALSE(ItemUnlockUtility::IsVehicleAccessible(strange, rig.Sources()));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

} // namespace
} // namespace Game::Meta::ItemUnlockUtility_test
