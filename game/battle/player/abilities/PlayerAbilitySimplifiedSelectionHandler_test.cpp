/*
 * Checks when the strike abilities' aim screen opens and closes by running whole ability missions
 * against a fake screen. A rig edits the mission's ability configuration text, hands the scene a
 * vehicle carrying chosen attributes and only then starts the mission. The tests step the clock
 * past Ram's 10 s to get a readiness, then look at the screen's open state and its count of
 * openings. The count tells a screen opened anew from one that merely stayed open.
 */
#include "game/battle/player/abilities/PlayerAbilitySimplifiedSelectionHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/player/abilities/testing/AbilityMission.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/types/VehicleAttribute.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"

namespace Game::Player::PlayerAbilitySimplifiedSelectionHandler_test {
namespace {

using Testing::AbilityMission;

// An attribute of one kind; the attribute classes themselves are not needed
// to tell which abilities a vehicle brings.
class KindOfAttribute final : public VehicleAttribute {
public:
    // The kind is fixed at construction and is all this attribute can report.
    explicit KindOfAttribute(VehicleAttributeType type) : _type(type) {}
    VehicleAttributeType AttributeType() const override { return _type; }

private:
    VehicleAttributeType _type;
};

// The ability rig with a vehicle of the given attributes and the skip bomb
// set to pick its target on the top view or the aim screen.
struct Rig {
    // The defaults are the plainest way to get the aim screen: the skip bomb on aim, the zeppelin
    // on and the rockets off. The configuration edits and the scene hook have to come before the
    // mission starts, as the start is what puts them to use.
    explicit Rig(std::vector<VehicleAttributeType> attributes, const std::string& skipBombSelection = "Aim",
                 bool zeppelinEnabled = true, bool rocketsEnabled = false)
        : blueprint("TestVehicle") {
        auto list = std::make_shared<std::vector<std::shared_ptr<VehicleAttribute>>>();
        for (const VehicleAttributeType type : attributes) {
            list->push_back(std::make_shared<KindOfAttribute>(type));
        }
        // The handler only points at the blueprint, so both live in the rig side by side. Members
        // are destroyed in reverse order, so the mission goes first, then the vehicle handler,
        // then the blueprint.
        blueprint.ObjectData().VehicleAttributes = list;
        vehicle.PlayerVehicleBp = &blueprint;
        // With "Aim" this swaps the text for itself, which still checks that the setting is
        // present in the configuration.
        Replace(R"("unit_selection_type": "Aim")", R"("unit_selection_type": ")" + skipBombSelection + "\"");
        if (!zeppelinEnabled) {
            Replace(R"({"type": "Zeppelin", "enabled": true)", R"({"type": "Zeppelin", "enabled": false)");
        }
        if (rocketsEnabled) {
            Replace(R"({"type": "RocketBarrage", "enabled": false)", R"({"type": "RocketBarrage", "enabled": true)");
        }
        // The hook captures this rig by address, so a rig must stay where it was built while its
        // mission lives.
        mission.sceneExtras = [this](kit::DiContainer& scene) { scene.BindInstance(vehicle); };
        mission.Start();
    }
    // Changes the first match only. The assertion leaves just this helper when the text is
    // missing; the constructor goes on, but the test is already marked as failed.
    void Replace(const std::string& from, const std::string& to) {
        const size_t at = mission.abilities.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        mission.abilities.replace(at, from.size(), to);
    }
    // A screen that was never made counts as zero openings, so callers need no null check.
    int Openings() {
        Testing::FakeAimSelectionScreen* screen = mission.AimScreen();
        return screen ? screen->Openings() : 0;
    }

    PlayerVehicleBlueprint blueprint;
    Weapons::PlayerVehicleInitializationHandler vehicle;
    AbilityMission mission;
};

TEST(AbilitySimplifiedSelection, TheSkipBombOnAimOrAVehicleWithAStrikeAttributeGetsTheAimScreen) {
    using Kind = VehicleAttributeType;
    // Each row pairs an attribute with the switch of its ability, because neither is enough alone:
    // a zeppelin attribute wants the screen with the zeppelin on and not with it off. Rows about
    // attributes keep the skip bomb on the top view, since its aim setting would be enough by
    // itself.
    struct Case {
        const char* name;
        std::vector<Kind> attributes;
        const char* skipBomb;
        bool zeppelinEnabled;
        bool rocketsEnabled;
        bool wanted;
    };
    const Case cases[] = {
        {"the skip bomb set to aim", {}, "Aim", true, false, true},
        {"the skip bomb on the top view, no attribute", {}, "TopView", true, false, false},
        {"other attributes bring no strike", {Kind::Diving, Kind::Charm, Kind::XpGain}, "TopView", true, false, false},
        {"a zeppelin attribute with the zeppelin on", {Kind::Zeppelin}, "TopView", true, false, true},
        {"a zeppelin attribute with the zeppelin off", {Kind::Zeppelin}, "TopView", false, false, false},
        {"a ramming attribute with ramming on", {Kind::Ramming}, "TopView", true, false, true},
        {"a rocket attribute with the rockets off", {Kind::RocketBarrage}, "TopView", true, false, false},
        {"a rocket attribute with the rockets on", {Kind::RocketBarrage}, "TopView", true, true, true},
    };
    for (const Case& c : cases) {
        Rig rig(c.attributes, c.skipBomb, c.zeppelinEnabled, c.rocketsEnabled);
        // The answer is already settled after the mission's start, before play begins.
        EXPECT_EQ(rig.mission.selection->IsUnitSelectionWanted(), c.wanted) << c.name;
        // Ram's 10 s at the start, then its readiness.
        rig.mission.Play();
        // The cast drops any fraction of a frame, so two extra steps carry the clock past the 10
        // s.
        rig.mission.Step(static_cast<int>(10.0f / AbilityMission::Frame) + 2);
        // Proves that the trigger really came. Without it, the rows that expect no screen would
        // also pass if no ability had ever become ready.
        EXPECT_NE(std::find(rig.mission.ready.begin(), rig.mission.ready.end(), AbilityType::Ram),
                  rig.mission.ready.end())
            << c.name;
        EXPECT_EQ(rig.mission.AimScreenOpen(), c.wanted) << c.name;
    }
}

TEST(AbilitySimplifiedSelection, EveryReadinessAndUseOpensTheScreenWhileAStrikeCanBeUsedAndTheUnloadClosesIt) {
    Rig rig({}, "Aim");
    AbilityMission& mission = rig.mission;
    mission.Play();
    EXPECT_FALSE(mission.AimScreenOpen()) << "a level start alone opens nothing";
    mission.Step(static_cast<int>(10.0f / AbilityMission::Frame) + 2);
    ASSERT_TRUE(mission.AimScreenOpen()) << "Ram is ready";
    EXPECT_EQ(rig.Openings(), 1);

    // Ram used: it cools down again and no other strike is active, so the
    // use opens nothing.
    mission.ui->Close<Core::UI::IAimSelectionScreen>();
    // The screen was closed by hand just above, so that a later opening can only come from a new
    // signal.
    mission.Step();
    mission.Request(AbilityType::Ram);
    mission.Step();
    mission.Answer(true);
    EXPECT_EQ(mission.used, std::vector{AbilityType::Ram});
    EXPECT_FALSE(mission.AimScreenOpen());

    // The skip bomb joins (no readiness of its own: its cooldown of 0 never
    // ran); its use leaves it ready at once, so the use opens the screen.
    mission.Activate(AbilityType::SkipBombPlanes);
    // Activation by itself must not open the screen, hence the count still stands at 1.
    mission.Step(2);
    EXPECT_EQ(rig.Openings(), 1);
    mission.Request(AbilityType::SkipBombPlanes);
    mission.Step();
    mission.Answer(true);
    EXPECT_TRUE(mission.AimScreenOpen());
    // The second opening belongs to the skip bomb's use: one for Ram's readiness, none for Ram's
    // use, one for this.
    EXPECT_EQ(rig.Openings(), 2);

    // The screen is open at this point, so the unload has something to close.
    mission.Unload();
    EXPECT_FALSE(mission.AimScreenOpen());
}

TEST(AbilitySimplifiedSelection, WithAbilitiesSwitchedOffNothingOpens) {
    AbilityMission mission;
    mission.Start(false);
    mission.Play();
    // 11 s lies beyond Ram's 10 s, so its readiness would have fallen within this time. The null
    // screen is a stronger result than a closed one: none was ever made.
    mission.Step(static_cast<int>(11.0f / AbilityMission::Frame));
    EXPECT_EQ(mission.AimScreen(), nullptr);
}

} // namespace
} // namespace Game::Player::PlayerAbilitySimplifiedSelectionHandler_test
