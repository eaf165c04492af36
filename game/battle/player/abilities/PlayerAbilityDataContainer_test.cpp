/*
 * Checks the ability data in two settings. The AbilityData tests read a small JSON text into a
 * container and look at each lookup, with a fake ability class and record registered by the
 * fixture. The ShippedAbilityData tests use the game's real asset, templates and class registry,
 * so a name misspelt in the data or missing from a registration shows up here. Both depend on
 * names agreeing across three places: the JSON, the class and type registries, and the prefab
 * registry.
 */
#include "game/battle/player/abilities/PlayerAbilityDataContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/battle/player/abilities/AbilityClassRegistry.h"
#include "game/battle/player/abilities/CharmAbility.h"
#include "game/battle/player/abilities/CharmAbilityData.h"
#include "game/battle/player/abilities/DivingAbility.h"
#include "game/battle/player/abilities/DivingAbilityData.h"
#include "game/battle/player/abilities/IAbility.h"
#include "game/battle/player/abilities/IAbilityData.h"
#include "game/battle/player/abilities/SkipBombAbility.h"
#include "game/battle/player/abilities/SkipBombTemplates.h"
#include "game/battle/player/abilities/SkipBombingAbilityData.h"
#include "game/battle/player/abilities/CharmWave.h"
#include "game/battle/player/abilities/StrikeAbility.h"
#include "game/battle/player/abilities/StrikeAbilityData.h"
#include "game/battle/player/abilities/StrikeAbilitySequence.h"
#include "game/battle/player/abilities/StrikeTemplates.h"
#include "engine/scene/GameObject.h"
#include "game/battle/player/abilities/testing/AbilityMission.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/reflect/TypeRegistry.h"

namespace Game::Player::PlayerAbilityDataContainer_test {
namespace {

using Testing::FakeAbility;
using Testing::FakeAbilityData;
using Testing::FakeAbilityScript;

// Ram and Zeppelin of the fake class, Ram with its own button template;
// Charm of a class the game does not have; Diving without a record.
const char* Data = R"({"defaultAbilityButton": "Fake.DefaultButton", "abilityDataDictionary": {
    "Ram": {"abilityType": "Game.Player.Testing.FakeAbility", "abilityButton": "Fake.RamButton",
            "AbilityData": {"type_name": "Game.Player.Testing.FakeAbilityData", "Strength": 7}},
    "Zeppelin": {"abilityType": "Game.Player.Testing.FakeAbility",
                 "AbilityData": {"type_name": "Game.Player.Testing.FakeAbilityData", "Strength": 2}},
    "Charm": {"abilityType": "Game.Player.NoSuchAbility",
              "AbilityData": {"type_name": "Game.Player.Testing.FakeAbilityData"}},
    "Diving": {"abilityType": "Game.Player.Testing.FakeAbility"}}})";

// Gives each test its own engine, where the fake class is registered and the counts in `script`
// start afresh.
class AbilityData : public ::testing::Test {
protected:
    AbilityData() {
        // Lets the JSON reader turn a record's "type_name" into an object; the ability's class
        // goes through the separate registry below.
        kit::RegisterTypes<FakeAbilityData>();
        // The factory captures the fixture and hands each ability the same script, which is how a
        // test can count the instances made.
        engine.Service<AbilityClassRegistry>().Register(
            AbilityMission::FakeClass, [this] { return std::unique_ptr<IAbility>(std::make_unique<FakeAbility>(script)); });
    }
    using AbilityMission = Testing::AbilityMission;

    engine::Engine engine;
    FakeAbilityScript script;
};

TEST_F(AbilityData, EachTypesBundleMakesAFreshInstanceOfItsRegisteredClassWithItsRecord) {
    PlayerAbilityDataContainer data;
    kit::LogCapture log;
    // Charm's unknown class raises no error while reading: the name is only looked up when an
    // instance is asked for.
    ASSERT_TRUE(kit::Json::Populate(Data, data));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);

    std::unique_ptr<IAbility> first;
    std::unique_ptr<IAbility> second;
    ASSERT_TRUE(data.TryGetAbilityInstance(AbilityType::Ram, first));
    ASSERT_TRUE(data.TryGetAbilityInstance(AbilityType::Ram, second));
    EXPECT_NE(first, second);
    // One per request, so nothing was made while the data was read and neither request reused an
    // instance.
    EXPECT_EQ(script.instances, 2);

    std::shared_ptr<IAbilityData> record;
    ASSERT_TRUE(data.TryGetAbilityData(AbilityType::Zeppelin, record));
    // The record comes back as its interface; the cast shows which concrete class the reader
    // chose.
    const auto* fake = dynamic_cast<FakeAbilityData*>(record.get());
    ASSERT_NE(fake, nullptr) << "the record is of the class its \"type_name\" names";
    EXPECT_EQ(fake->Strength, 2);
    EXPECT_EQ(fake->injections, 0) << "no scene container to inject from";

    // A record without a bundle, a bundle without a record, a type without
    // either: nothing, and nothing said.
    EXPECT_FALSE(data.TryGetAbilityData(AbilityType::Diving, record));
    // The pointer still held Zeppelin's record from above, so null shows that a failed lookup
    // clears it.
    EXPECT_EQ(record, nullptr);
    EXPECT_FALSE(data.TryGetAbilityData(AbilityType::RocketBarrage, record));
    std::unique_ptr<IAbility> none;
    EXPECT_FALSE(data.TryGetAbilityInstance(AbilityType::RocketBarrage, none));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

TEST_F(AbilityData, AClassNameTheGameDoesNotHaveIsOneErrorAndNoInstance) {
    PlayerAbilityDataContainer data;
    ASSERT_TRUE(kit::Json::Populate(Data, data));
    // Captured only after the data is read, so what it counts comes from the requests.
    kit::LogCapture log;
    std::unique_ptr<IAbility> ability;
    // Three requests and a single error: the missing name is reported the first time and passed
    // over silently afterwards, while each request still fails.
    for (int ask = 0; ask < 3; ++ask) {
        EXPECT_FALSE(data.TryGetAbilityInstance(AbilityType::Charm, ability));
        EXPECT_EQ(ability, nullptr);
    }
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_EQ(log.CountContaining("No ability class is registered as \"Game.Player.NoSuchAbility\""), 1u);
    // The failure does not fall back on the fake class, the only one this fixture registers.
    EXPECT_EQ(script.instances, 0);
}

// Only what the registry was told can be made: a class the type registry
// knows is not an ability class by that alone.
TEST_F(AbilityData, TheRegistryIsTheOnlyWayToAClass) {
    AbilityClassRegistry& registry = engine.Service<AbilityClassRegistry>();
    EXPECT_NE(registry.Find(AbilityMission::FakeClass), nullptr);
    // The fixture did register this one, but with the type registry, as a record. Data therefore
    // cannot name an arbitrary known type and have it made as an ability.
    EXPECT_EQ(registry.Find("Game.Player.Testing.FakeAbilityData"), nullptr);
    EXPECT_EQ(registry.Find(""), nullptr);
    // A second engine starts with a registry of its own, so the fixture's registration does not
    // reach it.
    engine::Engine other;
    EXPECT_EQ(other.Service<AbilityClassRegistry>().Find(AbilityMission::FakeClass), nullptr) << "one per engine";
}

TEST_F(AbilityData, TheButtonTemplateIsTheBundlesOwnElseTheDefault) {
    PlayerAbilityDataContainer data;
    ASSERT_TRUE(kit::Json::Populate(Data, data));
    std::string name;
    // The lookup fails because the engine has no such template, yet the name is filled in, as the
    // next line checks.
    EXPECT_FALSE(data.TryGetAbilityButtonTemplate(AbilityType::Ram, name)) << "not registered yet";
    EXPECT_EQ(name, "Fake.RamButton");
    engine.Prefabs().Register("Fake.RamButton", [](engine::GameObject&) {});
    engine.Prefabs().Register("Fake.DefaultButton", [](engine::GameObject&) {});
    // The three ways to a name: Ram has its own, Zeppelin has a bundle without one, and
    // RocketBarrage has no bundle at all. The last two end at the default.
    const struct {
        AbilityType type;
        const char* expected;
    } cases[] = {{AbilityType::Ram, "Fake.RamButton"},
                 {AbilityType::Zeppelin, "Fake.DefaultButton"},
                 {AbilityType::RocketBarrage, "Fake.DefaultButton"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(AbilityTypeName(c.type));
        EXPECT_TRUE(data.TryGetAbilityButtonTemplate(c.type, name));
        EXPECT_EQ(name, c.expected);
    }
    // With no default left, Zeppelin has no name to use, and the lookup fails although both
    // templates are still registered.
    data.defaultAbilityButton.clear();
    EXPECT_FALSE(data.TryGetAbilityButtonTemplate(AbilityType::Zeppelin, name));
}

// Every ability ships: the dive, the skip-bombing planes with their two
// templates, the three strikes and the charm wave with theirs.
TEST(ShippedAbilityData, ReadsWithoutAWordInTheLogAndShipsEveryAbility) {
    engine::Engine engine;
    // The current settings are taken over and only the asset path is changed, so the rest of the
    // engine's configuration stays as it was.
    engine::ApplicationSettings settings = engine.Service<engine::ApplicationService>().Settings();
    settings.assetsPath = PK_ASSETS_DIR;
    engine.Service<engine::ApplicationService>().Configure(settings);
    // Begins before the first GetInstance, so that the empty log at the end also covers loading
    // and reading the asset.
    kit::LogCapture log;
    const std::shared_ptr<PlayerAbilityDataContainer> data = PlayerAbilityDataContainer::GetInstance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(PlayerAbilityDataContainer::GetInstance(), data) << "one asset";
    // Diving, SkipBombPlanes, Ram, RocketBarrage, Zeppelin and Charm. A newly shipped ability
    // changes this count and needs its own check below.
    EXPECT_EQ(data->abilityDataDictionary.size(), 6u);
    std::unique_ptr<IAbility> ability;
    ASSERT_TRUE(data->TryGetAbilityInstance(AbilityType::Diving, ability));
    EXPECT_NE(dynamic_cast<DivingAbility*>(ability.get()), nullptr);
    std::shared_ptr<IAbilityData> record;
    ASSERT_TRUE(data->TryGetAbilityData(AbilityType::Diving, record));
    EXPECT_NE(dynamic_cast<DivingAbilityData*>(record.get()), nullptr);
    ASSERT_TRUE(data->TryGetAbilityData(AbilityType::SkipBombPlanes, record));
    // The cast is checked before the fields are read, as a record of another class gives null
    // here.
    const auto* skipBomb = dynamic_cast<const SkipBombingAbilityData*>(record.get());
    ASSERT_NE(skipBomb, nullptr);
    // The asset spells template names as text while the code registers them from constants.
    // Comparing the two catches a rename made on one side only.
    EXPECT_EQ(skipBomb->AbilityCameraPrefab, SkipBombTemplates::TopViewCamera);
    EXPECT_EQ(skipBomb->PlaneSequence, SkipBombTemplates::PlaneSequence);
    ASSERT_TRUE(data->TryGetAbilityInstance(AbilityType::SkipBombPlanes, ability));
    EXPECT_NE(dynamic_cast<SkipBombAbility*>(ability.get()), nullptr);
    // Pairs each strike with the sequence template its record must name. The three share the base
    // classes StrikeAbilityData and StrikeAbility, so the sequence is what tells their records
    // apart.
    struct Strike {
        AbilityType type;
        std::string_view sequence;
    };
    for (const Strike& strike : {Strike{AbilityType::Ram, StrikeTemplates::Ramming},
                                 Strike{AbilityType::RocketBarrage, StrikeTemplates::RocketBarrage},
                                 Strike{AbilityType::Zeppelin, StrikeTemplates::Zeppelin}}) {
        ASSERT_TRUE(data->TryGetAbilityData(strike.type, record)) << AbilityTypeName(strike.type);
        const auto* struck = dynamic_cast<const StrikeAbilityData*>(record.get());
        ASSERT_NE(struck, nullptr) << AbilityTypeName(strike.type);
        EXPECT_EQ(struck->SequenceTemplate(), strike.sequence);
        ASSERT_TRUE(data->TryGetAbilityInstance(strike.type, ability));
        EXPECT_NE(dynamic_cast<StrikeAbility*>(ability.get()), nullptr) << AbilityTypeName(strike.type);
    }
    ASSERT_TRUE(data->TryGetAbilityData(AbilityType::Charm, record));
    const auto* charm = dynamic_cast<const CharmAbilityData*>(record.get());
    ASSERT_NE(charm, nullptr);
    EXPECT_EQ(charm->charmWave, StrikeTemplates::CharmWave);
    // Any entry fails the test, warnings included, not just errors.
    EXPECT_TRUE(log.Entries().empty());
}

// The templates the shipped data names make what their abilities look for:
// a strike sequence with its clip and camera (the ram with its nose), and a
// charm wave with its trigger ball and its parts.
TEST(ShippedAbilityData, TheStrikeAndCharmTemplatesMakeTheirSequences) {
    // The shipped data is not loaded here. The templates are registered directly and made by the
    // same constants the test above compares the data with.
    engine::Engine engine;
    StrikeTemplates::Register(engine);
    for (std::string_view name : {StrikeTemplates::Zeppelin, StrikeTemplates::Ramming, StrikeTemplates::RocketBarrage}) {
        engine::GameObject* object = engine.Prefabs().Instantiate(name);
        ASSERT_NE(object, nullptr) << name;
        auto* sequence = object->GetComponent<StrikeAbilitySequence>();
        // Found by the common type, so one loop can check the clip and camera of all three
        // sequences.
        ASSERT_NE(sequence, nullptr) << name;
        EXPECT_TRUE(sequence->animation) << name;
        EXPECT_TRUE(sequence->sequenceCamera) << name;
        engine::Object::Destroy(object);
    }
    // Made once more outside the loop, because the nose marker belongs to the ramming sequence
    // alone.
    engine::GameObject* ram = engine.Prefabs().Instantiate(StrikeTemplates::Ramming);
    ASSERT_NE(ram, nullptr);
    EXPECT_TRUE(ram->GetComponent<RammingAbilitySequence>()->noseMarker);
    engine::Object::Destroy(ram);
    engine::GameObject* object = engine.Prefabs().Instantiate(StrikeTemplates::CharmWave);
    ASSERT_NE(object, nullptr);
    auto* wave = object->GetComponent<CharmWave>();
    ASSERT_NE(wave, nullptr);
    // The wave's five parts are joined in one check, so a failure says that some part is missing
    // but not which.
    EXPECT_TRUE(wave->rigidBody && wave->collisionDetector && wave->projectile && wave->charmedImpact && wave->aura);
    engine::Object::Destroy(object);
}

// The game's own classes are registered under their full names.
TEST(ShippedAbilityData, TheGamesAbilityClassesAreRegistered) {
    // This test registers nothing itself, so whatever the registry finds was put there by the
    // game's own code.
    engine::Engine engine;
    AbilityClassRegistry& registry = engine.Service<AbilityClassRegistry>();
    for (const char* name : {"Game.Player.ZeppelinAbility", "Game.Player.RammingAbility",
                             "Game.Player.RocketBarrageAbility", "Game.Player.CharmAbility",
                             "Game.Player.DivingAbility", "Game.Player.SkipBombAbility"}) {
        const AbilityClassRegistry::Factory* factory = registry.Find(name);
        ASSERT_NE(factory, nullptr) << name;
        // Making an instance goes further than finding the name: the factory has to run and return
        // an object, which is dropped at once.
        EXPECT_NE((*factory)(), nullptr) << name;
    }
    // A factory registered under the wrong name would pass the loop above, so for Charm the class
    // of the result is checked as well.
    EXPECT_NE(dynamic_cast<CharmAbility*>((*registry.Find("Game.Player.CharmAbility"))().get()), nullptr);
    PlayerAbilityDataContainer data;
    // Reads a record of the real CharmAbilityData, which no line here registers as a type; the
    // name in "type_name" has to be known already.
    ASSERT_TRUE(kit::Json::Populate(R"({"abilityDataDictionary": {
        "Charm": {"abilityType": "Game.Player.CharmAbility",
                  "AbilityData": {"type_name": "Game.Player.CharmAbilityData", "charmWave": "CharmWave"}}}})",
                                    data));
    std::shared_ptr<IAbilityData> record;
    ASSERT_TRUE(data.TryGetAbilityData(AbilityType::Charm, record));
    auto* charm = dynamic_cast<CharmAbilityData*>(record.get());
    ASSERT_NE(charm, nullptr);
    // The value arrived in the record's own field, so the type's fields are described to the
    // reader as well as its name.
    EXPECT_EQ(charm->charmWave, "CharmWave");
}

} // namespace
} // namespace Game::Player::PlayerAbilityDataContainer_test
