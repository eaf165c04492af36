/*
 * Checks how a stat is worked out: the blueprint's base value plus the effects held in three
 * separate tables. Container-based effects are kept by owner, blueprint and stat, stat-based ones
 * by owner and stat alone, and item-based ones by a single object. The fixture announces each
 * object with its owner on a signal bus; OwnershipHandler follows those links up to a root owner,
 * and StatHandler reads that root's effects. The tests then lay, read and remove effects by owner
 * or by object, and the last ones check effect values, the blueprint index and the stats made from
 * JSON without the fixture.
 */
#include "game/battle/weapons/stats/StatHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/battle/player/types/VehicleStatData.h"
#include "game/battle/weapons/ammo/AmmoStatData.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/guns/GunStatData.h"
#include "game/battle/weapons/projectiles/CurveProjectileStatData.h"
#include "game/battle/weapons/projectiles/ProjectileStatData.h"
#include "game/battle/weapons/stats/StatDataContainer.h"
#include "game/battle/weapons/testing/TestStatObjects.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons::StatHandler_test {
namespace {

using Testing::TestBlueprintObject;
using Testing::TestStatBlueprint;

// Effects meant for the fixture's objects must be laid under this owner, because it is where their
// ownership chains end.
const OwnerRef PlayerOwner = OwnerRef::Named("Player");

// The value is added in the stat's own unit and is not limited.
EffectData FlatEffect(const std::string& id, float value) {
    return {id, EffectData::EffectType::Flat, value};
}
// The value is a fraction of the base, not a number out of a hundred: 0.25 on a base of 40 adds
// 10. EffectData limits it to the range -1 to 1.
EffectData Percent(const std::string& id, float value) {
    return {id, EffectData::EffectType::Percentage, value};
}

// A player's vehicle carrying a gatling gun that fires shells: the shell's
// root owner, three links up, is "Player".
class StatHandlerTest : public ::testing::Test {
public:
    // The blueprints have to be indexed before a stat can be found by identifier. Each object is
    // then made after its owner, since the owner's pointer goes into the spawn signal.
    StatHandlerTest() {
        statData.Initialize();
        vehicle = Make("Submarine", PlayerOwner);
        gun = Make("GatlingGun", vehicle);
        ammo = Make("Shells", gun);
        shell = Make("Shell", ammo);
        // It shares the GatlingGun blueprint with the owned gun, so a difference between the two
        // readings can only come from ownership.
        unownedGun = Make("GatlingGun", OwnerRef());
    }

    // The identifier and the stat handler are set before the spawn signal goes out, so a listener
    // already sees a finished object. The returned pointer is not for the caller to delete.
    TestBlueprintObject* Make(const std::string& blueprint, const OwnerRef& owner) {
        auto* object = engine::GameObject::Create(blueprint)->AddComponent<TestBlueprintObject>();
        object->identifier = blueprint;
        object->statHandler = &stats;
        Testing::FireSpawned(bus, owner, object);
        return object;
    }

    // The order of these members matters. The ownership handler takes the bus's address and the
    // stat handler takes references to the two members it reads, so each must be built after what
    // it uses and destroyed before it.
    engine::Engine engine;
    Testing::BlueprintSignalBus bus;
    OwnershipHandler ownership{&bus};
    // The first four numbers are 600 rounds per minute, a magazine of 30, a reload of 2.5 and a
    // maximum recoil of 4.
    std::shared_ptr<TestStatBlueprint<GunStatData>> gatling =
        std::make_shared<TestStatBlueprint<GunStatData>>("GatlingGun", GunStatData(600, 30, 2.5f, 4, 0.5f, 0.2f));
    // Muzzle velocity 40 and damage 100, the bases for most of the sums below.
    std::shared_ptr<TestStatBlueprint<ProjectileStatData>> shellBlueprint =
        std::make_shared<TestStatBlueprint<ProjectileStatData>>("Shell", ProjectileStatData(40, 100));
    std::shared_ptr<TestStatBlueprint<Player::VehicleStatData>> submarine =
        std::make_shared<TestStatBlueprint<Player::VehicleStatData>>("Submarine", Player::VehicleStatData(1200));
    // There is no blueprint for "Shells", so the ammo object serves only as a link between the
    // shell and the gun.
    StatDataContainer statData{{gatling, shellBlueprint, submarine}};
    StatHandler stats{ownership, statData};
    TestBlueprintObject* vehicle = nullptr;
    TestBlueprintObject* gun = nullptr;
    TestBlueprintObject* ammo = nullptr;
    TestBlueprintObject* shell = nullptr;
    TestBlueprintObject* unownedGun = nullptr;
};

// All cases run on one fixture, so each must leave the tables as it found them or its effect would
// show up in the next case's sum.
TEST_F(StatHandlerTest, EachKindOfEffectAddsToTheBaseValue) {
    struct Case {
        const char* name;
        std::function<bool(StatHandlerTest&)> apply;
        // A pointer to member lets the table name a fixture object; it is turned into the real
        // object only when the case runs.
        TestBlueprintObject* StatHandlerTest::*object;
        std::string stat;
        float expected;
    };
    const std::vector<Case> cases = {
        {"container flat for the root owner",
         [](StatHandlerTest& t) {
             // 600 + 60 = 660.
             return t.stats.ApplyContainerBasedEffect(PlayerOwner, *t.gatling, GunStatType::RoundsPerMinute, "Upgrade",
                                                      60.0f);
         },
         &StatHandlerTest::gun, "RoundsPerMinute", 660},
        {"container percentage of the base",
         [](StatHandlerTest& t) {
             // 40 + 0.25 * 40 = 50.
             return t.stats.ApplyContainerBasedEffect(PlayerOwner, *t.shellBlueprint,
                                                      ProjectileStatType::MuzzleVelocity, Percent("Boost", 0.25f));
         },
         &StatHandlerTest::shell, "MuzzleVelocity", 50},
        {"a percentage above 1 adds the whole base",
         [](StatHandlerTest& t) {
             // The 1.5 is cut to 1, so the result is 40 + 40 = 80 and not 100.
             return t.stats.ApplyContainerBasedEffect(PlayerOwner, *t.shellBlueprint,
                                                      ProjectileStatType::MuzzleVelocity, Percent("Boost", 1.5f));
         },
         &StatHandlerTest::shell, "MuzzleVelocity", 80},
        {"a percentage below -1 takes the whole base",
         [](StatHandlerTest& t) {
             // The -3 is cut to -1, so a percentage alone can bring a stat down to 0 but not below
             // it.
             return t.stats.ApplyContainerBasedEffect(PlayerOwner, *t.shellBlueprint,
                                                      ProjectileStatType::MuzzleVelocity, Percent("Slow", -3.0f));
         },
         &StatHandlerTest::shell, "MuzzleVelocity", 0},
        {"a flat effect is not clamped",
         [](StatHandlerTest& t) {
             // 100 - 250 = -150: the sum has no lower limit at 0 either.
             return t.stats.ApplyContainerBasedEffect(PlayerOwner, *t.shellBlueprint, ProjectileStatType::Damage,
                                                      FlatEffect("Offset", -250.0f));
         },
         &StatHandlerTest::shell, "Damage", -150},
        {"stat-based across blueprints",
         [](StatHandlerTest& t) {
             // No blueprint is named, so the effect reaches the shell only because its stat is
             // called Damage and its root owner is the player: 100 + 5.
             return t.stats.ApplyStatBasedEffect(PlayerOwner, ProjectileStatType::Damage, "Dmg", 5.0f);
         },
         &StatHandlerTest::shell, "Damage", 105},
        {"stat-based percentage",
         [](StatHandlerTest& t) {
             // 1200 + 0.5 * 1200 = 1800. The vehicle sits directly under the root owner, so its
             // chain is a single link.
             return t.stats.ApplyStatBasedEffect(PlayerOwner, Player::VehicleStatType::HealthPoints,
                                                 Percent("Hp", 0.5f));
         },
         &StatHandlerTest::vehicle, "HealthPoints", 1800},
        {"item-based on one object",
         [](StatHandlerTest& t) {
             // The effect is tied to this one shell and would not reach another shell of the same
             // blueprint.
             return t.stats.ApplyItemBasedEffect(*t.shell, ProjectileStatType::Damage, FlatEffect("Shot", 30.0f));
         },
         &StatHandlerTest::shell, "Damage", 130},
        {"container-based through the object's own chain",
         [](StatHandlerTest& t) {
             // The owner comes from the shell's chain and the blueprint from its identifier, so
             // this lands in the same table as the form that names both: 100 + 7.
             return t.stats.ApplyContainerBasedEffect(*t.shell, ProjectileStatType::Damage, "Upgrade", 7.0f);
         },
         &StatHandlerTest::shell, "Damage", 107},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatHandlerTest& self = *this;
        // A refused effect ends the whole test here, before its value is compared.
        ASSERT_TRUE(c.apply(self));
        EXPECT_FLOAT_EQ(stats.GetValueFor(*(self.*c.object), c.stat), c.expected);
        // This call clears container-based effects only, so the item-based and stat-based ones are
        // taken away by name below.
        stats.RemoveAllActiveEffects(PlayerOwner);
        stats.RemoveItemBasedEffect(*shell, ProjectileStatType::Damage, "Shot");
        // Both identifiers are tried on whichever stat the case used; removing one that is not
        // there has no effect.
        for (const char* id : {"Dmg", "Hp"}) {
            StatHandler::EffectTable* table = nullptr;
            stats.TryGetStatBasedEffectDict(PlayerOwner, c.stat, table);
            table->Remove(id);
        }
    }
}

// The gun's chain passes through the vehicle and ends at the player. Effects laid under a link in
// the middle are kept, but are not read through the chain.
TEST_F(StatHandlerTest, OnlyTheRootOwnersEffectsCount) {
    stats.ApplyContainerBasedEffect(PlayerOwner, *gatling, GunStatType::RoundsPerMinute, "Upgrade", 60.0f);
    stats.ApplyContainerBasedEffect(vehicle, *gatling, GunStatType::RoundsPerMinute, "Vehicle", 1000.0f);

    // 600 + 60; the vehicle's 1000 is left out.
    EXPECT_FLOAT_EQ(gun->GetStatValue(GunStatType::RoundsPerMinute), 660) << "the vehicle is no root owner";
    EXPECT_FLOAT_EQ(unownedGun->GetStatValue(GunStatType::RoundsPerMinute), 600) << "an unowned gun reads its base";
    // Here the owner is given outright, so the vehicle's own table is read: 600 + 1000.
    EXPECT_FLOAT_EQ(stats.GetValueFor(vehicle, *gatling, GunStatType::RoundsPerMinute), 1600)
        << "the owner form needs no chain";
}

// Item-based effects are stored by object and can be laid without an owner, while container-based
// ones need a root owner to choose a table. Reading adds either kind only when a root owner is
// found.
TEST_F(StatHandlerTest, AnUnownedObjectReadsItsBaseValueAndTakesNoEffectThroughItsChain) {
    ASSERT_TRUE(stats.ApplyItemBasedEffect(*unownedGun, GunStatType::MagazineCapacity, FlatEffect("Drum", 10)));
    EXPECT_FLOAT_EQ(unownedGun->GetStatValue(GunStatType::MagazineCapacity), 30) << "item effects need a root owner";
    // Without a root owner there is no table to put the effect in, so the call refuses it and
    // reports false.
    EXPECT_FALSE(stats.ApplyContainerBasedEffect(*unownedGun, GunStatType::MagazineCapacity, "Drum", 10.0f));
    stats.RemoveEffect(*unownedGun, GunStatType::MagazineCapacity, "Drum"); // does nothing

    // Once it is owned, its item effect counts.
    Testing::FireSpawned(bus, PlayerOwner, unownedGun);
    // The earlier item effect was stored, not dropped, so 30 + 10 appears as soon as the second
    // spawn signal gives the gun an owner.
    EXPECT_FLOAT_EQ(unownedGun->GetStatValue(GunStatType::MagazineCapacity), 40);
}

// An identifier is a key within one table only. Laying it again there overwrites the value, while
// the same identifier in another table is a separate effect.
TEST_F(StatHandlerTest, AnIdentifierIsUniqueInOneTableAndCountsOnceInEach) {
    stats.ApplyContainerBasedEffect(PlayerOwner, *shellBlueprint, ProjectileStatType::Damage, "Buff", 10.0f);
    stats.ApplyContainerBasedEffect(PlayerOwner, *shellBlueprint, ProjectileStatType::Damage, "Buff", 20.0f);
    // 100 + 20, not 100 + 10 + 20.
    EXPECT_FLOAT_EQ(shell->GetStatValue(ProjectileStatType::Damage), 120) << "the later value replaces the first";

    stats.ApplyStatBasedEffect(PlayerOwner, ProjectileStatType::Damage, "Buff", 3.0f);
    stats.ApplyItemBasedEffect(*shell, ProjectileStatType::Damage, FlatEffect("Buff", 4.0f));
    // 100 + 20 + 3 + 4 = 127, one "Buff" from each table.
    EXPECT_FLOAT_EQ(shell->GetStatValue(ProjectileStatType::Damage), 127) << "the three tables each count";
    // 100 + 20 + 3 = 123. With no object given, there is no item table to look in.
    EXPECT_FLOAT_EQ(stats.GetValueFor(PlayerOwner, *shellBlueprint, ProjectileStatType::Damage), 123)
        << "the owner form leaves item effects out";

    StatHandler::EffectTable copy;
    ASSERT_TRUE(stats.ReturnActiveEffects(PlayerOwner, *shellBlueprint, ProjectileStatType::Damage, copy));
    // Only the container-based table is handed back; the stat-based "Buff" of 3 on the same stat
    // is not merged into it.
    ASSERT_EQ(copy.Count(), 1u);
    EXPECT_FLOAT_EQ(copy.At("Buff").EffectValue(), 20);
    // If the table were shared with the handler, clearing it would lower the shell's damage to
    // 107.
    copy.Clear();
    EXPECT_FLOAT_EQ(shell->GetStatValue(ProjectileStatType::Damage), 127) << "the copy is the caller's";
}

// Goes from the narrowest removal to the widest, reading the neighbouring stats after each step to
// show that they were left alone.
TEST_F(StatHandlerTest, RemovingEffectsTakesOnlyWhatItNames) {
    stats.ApplyContainerBasedEffect(PlayerOwner, *gatling, GunStatType::RoundsPerMinute, "A", 10.0f);
    stats.ApplyContainerBasedEffect(PlayerOwner, *gatling, GunStatType::RoundsPerMinute, "B", 20.0f);
    stats.ApplyContainerBasedEffect(PlayerOwner, *gatling, GunStatType::ReloadDuration, "Fast", -1.0f);
    stats.ApplyContainerBasedEffect(PlayerOwner, *shellBlueprint, ProjectileStatType::Damage, "Big", 50.0f);
    stats.ApplyStatBasedEffect(PlayerOwner, ProjectileStatType::Damage, "Boost", 5.0f);
    stats.ApplyItemBasedEffect(*shell, ProjectileStatType::Damage, FlatEffect("Shot", 1.0f));

    // The form that takes an owner uses it as given and does not climb to the root, so the
    // player's effect stays: 600 + 10 + 20 = 630.
    stats.RemoveEffect(gun, *gatling, GunStatType::RoundsPerMinute, "A");
    EXPECT_FLOAT_EQ(gun->GetStatValue(GunStatType::RoundsPerMinute), 630) << "the gun owns no such effect";
    // The form that takes an object climbs to the player first and so finds "A", leaving 600 + 20.
    stats.RemoveEffect(*gun, GunStatType::RoundsPerMinute, "A");
    EXPECT_FLOAT_EQ(gun->GetStatValue(GunStatType::RoundsPerMinute), 620) << "through the gun's root owner";

    // Clears every identifier on this one stat, here the remaining "B".
    stats.RemoveActiveEffects(PlayerOwner, *gatling, GunStatType::RoundsPerMinute);
    EXPECT_FLOAT_EQ(gun->GetStatValue(GunStatType::RoundsPerMinute), 600);
    // 2.5 - 1 = 1.5.
    EXPECT_FLOAT_EQ(gun->GetStatValue(GunStatType::ReloadDuration), 1.5f) << "the blueprint's other stat keeps its";

    stats.RemoveAllActiveEffects(PlayerOwner, *gatling);
    EXPECT_FLOAT_EQ(gun->GetStatValue(GunStatType::ReloadDuration), 2.5f);
    // 100 + 50 + 5 + 1 = 156, with all three tables contributing.
    EXPECT_FLOAT_EQ(shell->GetStatValue(ProjectileStatType::Damage), 156) << "another blueprint keeps its";

    stats.RemoveAllActiveEffects(PlayerOwner);
    // Only the container-based 50 has gone: 100 + 5 + 1.
    EXPECT_FLOAT_EQ(shell->GetStatValue(ProjectileStatType::Damage), 106)
        << "stat-based and item-based effects stay in force";
    stats.RemoveItemBasedEffect(*shell, ProjectileStatType::Damage, "Shot");
    EXPECT_FLOAT_EQ(shell->GetStatValue(ProjectileStatType::Damage), 105);

    // Effects laid again after the tables went back to their pools work as before.
    stats.ApplyContainerBasedEffect(PlayerOwner, *gatling, GunStatType::RoundsPerMinute, "A", 10.0f);
    // A reused table must come back empty. If the old "B" were still in it, this would read 630.
    EXPECT_FLOAT_EQ(gun->GetStatValue(GunStatType::RoundsPerMinute), 610);
}

// Parsing turns text into a stat type and does not ask whether the data holds that stat; Get
// answers that second question.
TEST_F(StatHandlerTest, StatNamesParseInAnyLetterCaseOrAsNumbers) {
    const ProjectileStatData data(40, 100);
    struct Case {
        const char* text;
        bool found;
        ProjectileStatType type;
    };
    // The text "1" gives Damage because that is the member's numeric value. Where parsing fails,
    // the type in the case is only a filler and is not compared.
    for (const Case& c :
         {Case{"Damage", true, ProjectileStatType::Damage}, Case{"damage", true, ProjectileStatType::Damage},
          Case{"MUZZLEVELOCITY", true, ProjectileStatType::MuzzleVelocity}, Case{"1", true, ProjectileStatType::Damage},
          Case{"Dmg", false, {}}, Case{"", false, {}}}) {
        SCOPED_TRACE(c.text);
        ProjectileStatType type{};
        EXPECT_EQ(data.TryParse(c.text, type), c.found);
        if (c.found) {
            EXPECT_EQ(type, c.type);
        }
    }
    // Reading by name on an object ignores letter case too.
    EXPECT_FLOAT_EQ(shell->GetStatValue("damage"), 100);
    ProjectileStatType unpopulated{};
    ASSERT_TRUE(data.TryParse("7", unpopulated)) << "a number parses even without a member";
    const Stat<ProjectileStatType>* stat = nullptr;
    // Because a parsed number may name no stat, the result of Get has to be checked before the
    // pointer is used.
    EXPECT_FALSE(data.Get(unpopulated, stat));
}

// A missing blueprint or stat is an ordinary answer here: reads give 0, the checked calls give
// false, and nothing is thrown or logged.
TEST_F(StatHandlerTest, UnknownBlueprintsAndStatsReadZeroAndTakeNothingSilently) {
    // Capturing starts before the first call, so the check for an empty log at the end covers all
    // of them.
    kit::LogCapture log;
    auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<TestBlueprintObject>();
    stranger->identifier = "NoSuchBlueprint";
    // The stranger is given a root owner, so the zero below comes from its missing blueprint and
    // not from a missing owner.
    Testing::FireSpawned(bus, PlayerOwner, stranger);

    EXPECT_FLOAT_EQ(stats.GetValueFor(*stranger, GunStatType::RoundsPerMinute), 0);
    EXPECT_FLOAT_EQ(stats.GetValueFor(*gun, ProjectileStatType::Damage), 0) << "a gun has no damage stat";
    EXPECT_FLOAT_EQ(stats.GetValueFor(PlayerOwner, *gatling, "Speed"), 0);
    EXPECT_FALSE(stats.ApplyContainerBasedEffect(PlayerOwner, *gatling, "Speed", "X", 1.0f));
    EXPECT_FALSE(stats.ApplyContainerBasedEffect(*stranger, GunStatType::RoundsPerMinute, "X", 1.0f));
    EXPECT_FALSE(stats.ApplyItemBasedEffect(*gun, "Speed", FlatEffect("X", 1)));
    // There is no blueprint in this call to check the name against, so a stat that no blueprint
    // has is still accepted.
    EXPECT_TRUE(stats.ApplyStatBasedEffect(PlayerOwner, "Speed", "X", 1.0f)) << "stat-based effects are not checked";
    StatHandler::EffectTable copy;
    EXPECT_FALSE(stats.ReturnActiveEffects(PlayerOwner, *gatling, "Speed", copy));
    const IStat* stat = nullptr;
    EXPECT_FALSE(stats.TryGetStat(*stranger, GunStatType::RoundsPerMinute, stat));
    StatHandler::EffectTable* table = nullptr;
    // Asking for an effect table checks the stat as well, so an unknown name yields no table.
    EXPECT_FALSE(stats.TryGetContainerBasedEffectDict(PlayerOwner, *gatling, "Speed", table));
    EXPECT_FALSE(stats.TryGetItemBasedEffectDict(*gun, "Speed", table));
    EXPECT_TRUE(log.Entries().empty());
}

// Disposing drops the effects but leaves the blueprint index and the ownership links in place, so
// reading afterwards gives the plain base of 600.
TEST_F(StatHandlerTest, DisposingDropsTheOwnersEffects) {
    stats.ApplyContainerBasedEffect(PlayerOwner, *gatling, GunStatType::RoundsPerMinute, "A", 10.0f);
    stats.ApplyStatBasedEffect(PlayerOwner, GunStatType::RoundsPerMinute, "B", 10.0f);
    ASSERT_FLOAT_EQ(gun->GetStatValue(GunStatType::RoundsPerMinute), 620);
    stats.Dispose();
    EXPECT_FLOAT_EQ(gun->GetStatValue(GunStatType::RoundsPerMinute), 600);
}

// The limit is applied when the effect is built, so EffectValue already returns the limited
// number.
TEST(EffectData, KeepsAFlatValueAndClampsEveryOtherKind) {
    EXPECT_FLOAT_EQ(EffectData("a", EffectData::EffectType::Flat, 1.5f).EffectValue(), 1.5f);
    EXPECT_FLOAT_EQ(EffectData("a", EffectData::EffectType::Percentage, 1.5f).EffectValue(), 1.0f);
    // A kind outside the enumeration can still be built, and its -4 is cut to -1 as for a
    // percentage. Only working out a value with it throws.
    const EffectData unknown("a", static_cast<EffectData::EffectType>(7), -4.0f);
    EXPECT_FLOAT_EQ(unknown.EffectValue(), -1.0f);
    EXPECT_THROW(unknown.CalculateValue(10.0f), std::out_of_range);
}

TEST(StatDataContainer, KeepsTheFirstOfTwoIdentifiersAndLogsTheSecond) {
    kit::LogCapture log;
    auto first = std::make_shared<TestStatBlueprint<ProjectileStatData>>("Shell", ProjectileStatData(40, 100));
    auto second = std::make_shared<TestStatBlueprint<ProjectileStatData>>("Shell", ProjectileStatData(10, 1));
    // The null between the two must be passed over without stopping the indexing, or the duplicate
    // after it would not be noticed.
    StatDataContainer container({first, nullptr, second});
    container.Initialize();

    const IContainStats* found = nullptr;
    ASSERT_TRUE(container.GetData("Shell", found));
    // Comparing addresses shows which of the two blueprints was kept.
    EXPECT_EQ(found, first.get());
    ASSERT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Shell"));
    EXPECT_EQ(log.Entries().front().message, "Shell") << "the identifier itself is the message";

    container.Dispose();
    // The blueprints themselves are still alive in this test; it is the index that no longer finds
    // them.
    EXPECT_FALSE(container.GetData("Shell", found));
}

} // namespace
} // namespace Game::Weapons::StatHandler_test

namespace Game::Weapons::StatHandler_test {
namespace {

// What a blueprint file's "StatData" gives each stat: the serialized field
// that feeds it, as a float.
template <class TStatData> std::vector<std::pair<std::string, float>> StatsOf(const std::string& json) {
    // Fields missing from the JSON keep the defaults of a newly made object. A failed parse is
    // recorded with its text, but the function goes on and returns what it has.
    TStatData data;
    EXPECT_TRUE(kit::Json::Populate(json, data).Ok()) << json;
    std::vector<std::pair<std::string, float>> stats;
    // The stats are read only after the fields are filled in, and they keep the order of
    // ReturnStats, so the comparisons below depend on that order too.
    for (const IStat* stat : data.ReturnStats()) {
        stats.emplace_back(stat->Identifier(), stat->Value());
    }
    return stats;
}

using Stats = std::vector<std::pair<std::string, float>>;

// The serialized names and the stat names need not agree: maxRecoilRange feeds MaxRecoilAngle and
// swingRange feeds Swing. The floats are compared exactly, so a value must reach its stat
// unchanged.
TEST(StatData, EachBlueprintKindMakesItsStatsFromItsSerializedFields) {
    EXPECT_EQ(StatsOf<GunStatData>(R"({"roundsPerMinute":600,"magazineCapacity":30,"reloadDuration":2.5,)"
                                   R"("maxRecoilRange":4,"recoilRecoveryDuration":0.5,"recoilGainRatio":0.2})"),
              (Stats{{"MagazineCapacity", 30},
                     {"RoundsPerMinute", 600},
                     {"ReloadDuration", 2.5f},
                     {"MaxRecoilAngle", 4},
                     {"RecoilGainRatio", 0.2f},
                     {"RecoilRecoveryDuration", 0.5f}}));
    EXPECT_EQ(StatsOf<AmmoStatData>(R"({"cooldown":1.25})"), (Stats{{"Cooldown", 1.25f}}));
    EXPECT_EQ(StatsOf<ProjectileStatData>(R"({"muzzleVelocity":80,"damage":350})"),
              (Stats{{"MuzzleVelocity", 80}, {"Damage", 350}}));
    EXPECT_EQ(StatsOf<CurveProjectileStatData>(R"({"swingRange":2})"),
              (Stats{{"Swing", 2}, {"MinimumCurveHeight", 1}, {"MaximumCurveHeight", 5}}))
        << "speed comes from the gun; the heights keep their defaults";
    EXPECT_EQ(StatsOf<Player::VehicleStatData>(R"({"healthPoints":1200})"), (Stats{{"HealthPoints", 1200}}));

    // The same numbers given through the constructor, to check base values read by type and by
    // name.
    const GunStatData gun(600, 30, 2.5f, 4, 0.5f, 0.2f);
    EXPECT_FLOAT_EQ(gun.GetBaseValue(GunStatType::MaxRecoilAngle), 4);
    EXPECT_FLOAT_EQ(gun.GetBaseValue("reloadduration"), 2.5f);
    EXPECT_FLOAT_EQ(gun.GetBaseValue("Damage"), 0) << "no such stat";
}

} // namespace
} // namespace Game::Weapons::StatHandler_test
