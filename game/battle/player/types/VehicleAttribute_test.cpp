/*
 * Exercises vehicle attributes in two halves. The first reads and writes them as JSON through the
 * pointer converter: which class a "type" picks, what becomes of entries that yield no attribute,
 * and which defaults are filled in. The second runs them against a mission container set as the
 * scene context, where an attribute finds its ammunition lender or signal bus when activated.
 * Those tests bind or declare what they need, start the container, set it as the context, and
 * remove it again at the end.
 */
#include "game/battle/player/types/VehicleAttribute.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/player/types/AbilityAttribute.h"
#include "game/battle/player/types/AbilitySignals.h"
#include "game/battle/player/types/ExperienceGainAttribute.h"
#include "game/battle/player/types/ExtraAmmunitionAttribute.h"
#include "game/battle/player/types/IExtraAmmunitionLender.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/core/Log.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiContainer.h"
#include "kit/json/Json.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Player::VehicleAttribute_test {
namespace {

using List = std::vector<std::shared_ptr<VehicleAttribute>>;

// Wraps the text in an array so that it passes through the converter as a list element, as in a
// vehicle's data. Populate's result is dropped on purpose: a null return stands for an entry that
// gave no attribute as well as for a list that does not hold exactly one entry.
std::shared_ptr<VehicleAttribute> ReadOne(const std::string& json) {
    List list;
    kit::Json::Populate("[" + json + "]", list);
    return list.size() == 1 ? list[0] : nullptr;
}

TEST(VehicleAttributes, TheTypeIsTheKindsExactNameOrItsNumberAndPicksItsClass) {
    using Kind = VehicleAttributeType;
    struct Case {
        const char* json;
        // Unidentified: no attribute.
        Kind kind;
        // A "type" that names no kind is said; a kind without a class is not.
        bool said;
    };
    // The cases follow three paths. A name or number with a class builds it: "6" parses to Charm.
    // A kind without a class, such as "3" for DamageReduction, parses but yields null in silence.
    // Whatever does not parse is logged: a name in the wrong case, an unknown name, the number 42,
    // a boolean, or a missing "type".
    const Case cases[] = {
        {R"({"type": "ExtraAmmunition"})", Kind::ExtraAmmunition, false},
        {R"({"type": 1})", Kind::ExtraAmmunition, false},
        {R"({"type": "1"})", Kind::ExtraAmmunition, false},
        {R"({"type": "XpGain"})", Kind::XpGain, false},
        {R"({"type": 4})", Kind::Ramming, false},
        {R"({"type": "Diving"})", Kind::Diving, false},
        {R"({"type": "6"})", Kind::Charm, false},
        {R"({"type": "RocketBarrage"})", Kind::RocketBarrage, false},
        {R"({"type": "Zeppelin"})", Kind::Zeppelin, false},
        {R"({"type": "DamageReduction"})", Kind::Unidentified, false},
        {R"({"type": "3"})", Kind::Unidentified, false},
        {R"({"type": "0"})", Kind::Unidentified, false},
        {R"({"type": "Unidentified"})", Kind::Unidentified, false},
        {R"({"type": "extraammunition"})", Kind::Unidentified, true},
        {R"({"type": "zeppelin"})", Kind::Unidentified, true},
        {R"({"type": "Sonar"})", Kind::Unidentified, true},
        {R"({"type": 42})", Kind::Unidentified, true},
        {R"({"type": true})", Kind::Unidentified, true},
        {R"({"extra_ammo": []})", Kind::Unidentified, true},
    };
    for (const Case& c : cases) {
        // A new capture per case, so an error from an earlier case cannot satisfy the check for
        // this one.
        kit::LogCapture log;
        const std::shared_ptr<VehicleAttribute> read = ReadOne(c.json);
        if (c.kind == Kind::Unidentified) {
            EXPECT_EQ(read, nullptr) << c.json << ": no attribute";
        } else {
            ASSERT_NE(read, nullptr) << c.json;
            EXPECT_EQ(read->AttributeType(), c.kind) << c.json;
        }
        // Compared with the flag instead of just expected, so an unwanted message fails the test
        // as much as a missing one.
        EXPECT_EQ(log.Contains(kit::LogLevel::Error, "names no attribute kind"), c.said) << c.json;
    }
    // AttributeType() is what the object says of itself; the casts confirm the class that was
    // really built.
    EXPECT_NE(dynamic_cast<RammingAttribute*>(ReadOne(R"({"type": "Ramming"})").get()), nullptr);
    EXPECT_NE(dynamic_cast<ExperienceGainAttribute*>(ReadOne(R"({"type": 2})").get()), nullptr);
}

TEST(VehicleAttributes, AListKeepsItsOrderAndAnEntryWithoutAClassIsNone) {
    List list;
    ASSERT_TRUE(kit::Json::Populate(R"([{"type": "Charm"}, {"type": "DamageReduction"}, {"type": "XpGain"}])", list));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_NE(dynamic_cast<CharmAttribute*>(list[0].get()), nullptr);
    // The entry without a class keeps its place as null, so the list still has three elements.
    // Code that walks such a list has to expect null entries.
    EXPECT_EQ(list[1], nullptr);
    EXPECT_NE(dynamic_cast<ExperienceGainAttribute*>(list[2].get()), nullptr);
    // The null entry is written back as null, so positions survive a round trip. The multiplier
    // was not in the input; it is the 1.1 that reading filled in.
    EXPECT_EQ(kit::Json::Serialize(list), R"([{"type":"Charm"},null,{"type":"XpGain","multiplier":1.1}])");
}

TEST(VehicleAttributes, AReadOrWrittenExperienceGainIsAtLeastTenPercent) {
    struct Case {
        const char* json;
        float multiplier;
    };
    // 1.1 acts as a floor, not as a plain default: a missing value, 1.0 and 0.5 all end as 1.1,
    // while 1.5 and 3 pass unchanged.
    const Case cases[] = {
        {R"({"type": "XpGain"})", 1.1f},
        {R"({"type": "XpGain", "multiplier": 1.5})", 1.5f},
        {R"({"type": "XpGain", "multiplier": 1.0})", 1.1f},
        {R"({"type": "XpGain", "multiplier": 0.5})", 1.1f},
        {R"({"type": "XpGain", "multiplier": 1.1})", 1.1f},
        {R"({"type": "XpGain", "multiplier": 3})", 3.0f},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<VehicleAttribute> read = ReadOne(c.json);
        auto* gain = dynamic_cast<ExperienceGainAttribute*>(read.get());
        ASSERT_NE(gain, nullptr) << c.json;
        EXPECT_FLOAT_EQ(gain->XpMultiplier, c.multiplier) << c.json;
    }
    // This one does not come from JSON, so it still has the neutral 1.0 until it is written.
    auto made = std::make_shared<ExperienceGainAttribute>();
    EXPECT_FLOAT_EQ(made->XpMultiplier, 1.0f) << "made in code it gains nothing";
    // The list shares the object with made, which is why the raise done while writing is visible
    // through made afterwards.
    List list{made};
    EXPECT_EQ(kit::Json::Serialize(list), R"([{"type":"XpGain","multiplier":1.1}])");
    EXPECT_FLOAT_EQ(made->XpMultiplier, 1.1f) << "written, it is raised too";
}

TEST(VehicleAttributes, AnExtraAmmunitionGrantReadsItsDefaultsAndWritesBackWhatItHolds) {
    // The two grants leave out different members. The first is Flat and has a health step but no
    // amount; the second gives its calculation type as the number 1 and has an amount but no
    // health step.
    const std::shared_ptr<VehicleAttribute> read = ReadOne(R"({"type": "ExtraAmmunition", "extra_ammo": [
        {"ammo_id": "7.62x51mmShell", "calculation_type": "Flat", "per_hp": 500},
        {"ammo_id": "HeavyTorpedo", "calculation_type": 1, "amount": 2, "remove_sub_placement": "end"}]})");
    // A plain view of the object that read owns; it stays valid because read lives to the end of
    // the test.
    auto* attribute = dynamic_cast<ExtraAmmunitionAttribute*>(read.get());
    ASSERT_NE(attribute, nullptr);
    ASSERT_EQ(attribute->ExtraAmmunitionDatas.size(), 2u);
    const ExtraAmmunitionData& flat = attribute->ExtraAmmunitionDatas[0];
    EXPECT_EQ(flat.AmmoId, "7.62x51mmShell");
    EXPECT_EQ(flat.Amount, 1u) << "a missing amount is one";
    const ExtraAmmunitionData& perHp = attribute->ExtraAmmunitionDatas[1];
    EXPECT_EQ(perHp.CalculationType, ExtraAmmunitionCalculationType::PerEnemyHp);
    EXPECT_EQ(perHp.PerHp, 1u) << "a missing health step is one";
    EXPECT_EQ(perHp.Amount, 2u);
    EXPECT_EQ(perHp.RemoveSubPlacement, "end");
    EXPECT_FALSE(perHp.AddSubPlacement.has_value());

    List list{read};
    // The output is normalised, not a copy of the input: the number 1 comes back as "PerEnemyHp",
    // both filled-in ones are written, and the 500 given for the flat grant is gone.
    EXPECT_EQ(kit::Json::Serialize(list),
              R"([{"type":"ExtraAmmunition","extra_ammo":[{"ammo_id":"7.62x51mmShell","calculation_type":"Flat",)"
              R"("amount":1},{"ammo_id":"HeavyTorpedo","calculation_type":"PerEnemyHp","per_hp":1,"amount":2,)"
              R"("remove_sub_placement":"end"}]}])")
        << "a flat grant has no health step";
}

// Stands in for a mission's lender and just counts. lent adds up grants, not calls, while
// takenBack counts calls.
class RecordingLender final : public IExtraAmmunitionLender {
public:
    void Lend(const std::vector<ExtraAmmunitionData>& grants) override { lent += static_cast<int>(grants.size()); }
    void TakeBack() override { ++takenBack; }
    int lent = 0;
    int takenBack = 0;
};

// The attribute belongs to the vehicle's blueprint and outlives every
// mission; each mission has its own lender.
TEST(VehicleAttributes, EachActivationLendsThroughTheMissionBeingPlayed) {
    // A single grant, so one activation adds exactly 1 to a lender's lent.
    ExtraAmmunitionAttribute attribute({ExtraAmmunitionData("7.62x51mmShell", ExtraAmmunitionCalculationType::Flat,
                                                            300, std::nullopt, std::nullopt)});
    // No scene context has been set yet, so this activation finds no lender. The attribute must
    // stay usable for the missions that follow.
    attribute.Activate();
    EXPECT_FALSE(attribute.EverInjected()) << "no mission: nothing to lend through";
    RecordingLender first;
    RecordingLender second;
    // The same attribute goes through two missions in turn. Both lenders are declared outside the
    // loop, so their counts can be read after the containers are gone.
    for (RecordingLender* lender : {&first, &second}) {
        kit::DiContainer mission("Mission");
        mission.BindInstance<IExtraAmmunitionLender>(*lender);
        mission.Start();
        // The attribute is not handed the container; it reaches the lender through the scene
        // context, so this has to come before Activate.
        Core::PKSceneContext::InitSceneContext(mission, Core::SceneContextType::Mission);
        attribute.Activate();
        attribute.Disable();
        attribute.Dispose();
        Core::PKSceneContext::RemoveContainer(mission);
    }
    EXPECT_TRUE(attribute.EverInjected());
    EXPECT_EQ(first.lent, 1);
    // A lender kept from the first mission would show here as 2 for the first and 0 for the
    // second.
    EXPECT_EQ(second.lent, 1) << "the second mission's lender, not the first one's";
    // Each lender saw one Activate, one Disable and one Dispose, and was asked to take back twice
    // in all.
    EXPECT_EQ(first.takenBack, 2);
    EXPECT_EQ(second.takenBack, 2);
    attribute.Dispose();
    EXPECT_EQ(second.takenBack, 2) << "once disposed, the mission's lender is let go";
}

// Each ability attribute asks for its own ability, as the class and as its
// interface; the ability handler hears the interfaces.
TEST(VehicleAttributes, AnAbilityAttributeAsksForItsAbilityWhileItHasAMission) {
    // Pairs an attribute with the ability its requests must carry, so a class that asks for
    // another one's ability fails.
    struct Case {
        std::shared_ptr<AbilityAttribute> attribute;
        ::Game::AbilityType ability;
    };
    const Case cases[] = {
        {std::make_shared<RammingAttribute>(), ::Game::AbilityType::Ram},
        {std::make_shared<DivingAttribute>(), ::Game::AbilityType::Diving},
        {std::make_shared<CharmAttribute>(), ::Game::AbilityType::Charm},
        {std::make_shared<RocketBarrageAttribute>(), ::Game::AbilityType::RocketBarrage},
        {std::make_shared<ZeppelinAttribute>(), ::Game::AbilityType::Zeppelin},
    };
    for (const Case& c : cases) {
        // Lives outside the mission's block because the listeners hold it by reference and the
        // checks after the mission use it again.
        std::vector<std::string> heard;
        {
            kit::DiContainer mission("Mission");
            kit::SignalBusInstaller::Install(mission);
            // Declaring the signals with their interfaces lets one request reach subscribers of
            // the class and of the interface alike.
            kit::DeclareSignalWithInterfaces<AbilityActivationRequestSignal, IAbilityActivationRequestSignal>(mission);
            kit::DeclareSignalWithInterfaces<AbilityDeActivationRequestSignal, IAbilityDeActivationRequestSignal>(
                mission);
            mission.Start();
            Core::PKSceneContext::InitSceneContext(mission, Core::SceneContextType::Mission);
            auto& bus = mission.Resolve<kit::SignalBus>();
            // Declared after the container and therefore destroyed before it, so the subscriptions
            // end while the bus still exists.
            kit::CompositeDisposable listening;
            const std::string name = ::Game::AbilityTypeName(c.ability);
            listening.Add(bus.Subscribe<IAbilityActivationRequestSignal>(
                [&](const IAbilityActivationRequestSignal& s) { heard.push_back("on " + AbilityTypeName(s.AbilityType())); }));
            // Activation is heard twice, by interface and by class, but deactivation by interface
            // alone. So a request to start adds two entries and a request to stop adds one.
            listening.Add(bus.Subscribe<AbilityActivationRequestSignal>(
                [&](const AbilityActivationRequestSignal&) { heard.push_back("on as itself"); }));
            listening.Add(bus.Subscribe<IAbilityDeActivationRequestSignal>([&](const IAbilityDeActivationRequestSignal& s) {
                heard.push_back("off " + AbilityTypeName(s.AbilityType()));
            }));
            // Traced: Activate adds two entries, Disable one, Activate two and the first Dispose
            // one, which makes the six expected below. The second Dispose and the last Disable add
            // nothing.
            c.attribute->Activate();
            c.attribute->Disable();
            c.attribute->Activate();
            c.attribute->Dispose();
            c.attribute->Dispose();
            c.attribute->Disable();
            EXPECT_EQ(heard, (std::vector<std::string>{"on as itself", "on " + name, "off " + name, "on as itself",
                                                       "on " + name, "off " + name}))
                << name << ": once disposed it asks nothing more";
            // Activated once more and deliberately not disposed, so the attribute still counts on
            // a mission when that mission goes away.
            c.attribute->Activate();
            Core::PKSceneContext::RemoveContainer(mission);
        }
        // Drops the entries of the last activation, so whatever is heard from here on comes from
        // the calls after the mission's end.
        heard.clear();
        kit::LogCapture log;
        // Both directions are tried with no mission left: neither stopping nor starting may reach
        // for the bus that was destroyed with the container.
        c.attribute->Disable();
        c.attribute->Enable();
        EXPECT_TRUE(heard.empty()) << "the mission's bus went with it";
        EXPECT_FALSE(log.Contains(kit::LogLevel::Error, "")) << "and nobody is asked";
    }
}

// The bus is installed but the ability signals are not declared on it, as in a mission that has no
// ability handling.
TEST(VehicleAttributes, AnAbilityAttributeInAMissionWithoutAbilitiesAsksNobody) {
    kit::DiContainer mission("Mission");
    kit::SignalBusInstaller::Install(mission);
    mission.Start();
    Core::PKSceneContext::InitSceneContext(mission, Core::SceneContextType::Mission);
    kit::LogCapture log;
    CharmAttribute charm;
    charm.Activate();
    charm.Disable();
    // Shows that the attribute did reach this mission, so the absence of an error is not just the
    // result of a failed injection.
    EXPECT_TRUE(charm.EverInjected());
    EXPECT_FALSE(log.Contains(kit::LogLevel::Error, "undeclared"));
    Core::PKSceneContext::RemoveContainer(mission);
}

} // namespace
} // namespace Game::Player::VehicleAttribute_test
