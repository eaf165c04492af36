/*
 * Checks the battle button at two depths. The static ChooseLooks and GetBattleText are run over
 * tables of cases without a menu, while the other tests open a real menu through MenuRig, change
 * the rig's mission, fleet, progression or raid level, and read what the button shows or fires. In
 * those tests the rig has to be set up before OpenMenu or the signal, because the button reads its
 * facts at those moments and not in between.
 */
#include "game/menus/main/StartMissionButton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/flow/types/IMissionStartRequest.h"
#include "game/menus/main/MenuScreen.h"
#include "game/menus/main/testing/MenuRig.h"

namespace Game::Menus::StartMissionButton_test {
namespace {

using Core::MissionGameplayType;
using Core::MissionProgressType;
using Testing::MenuRig;
using Looks = StartMissionButton::Looks;

// One row of facts for ChooseLooks; the name is printed on failure, since the flags alone would
// not tell the rows apart.
struct LooksCase {
    const char* name;
    MissionProgressType progression;
    bool bonus;
    bool hard;
    bool attacked;
    Looks expected;
};

TEST(StartMissionButton, ShowsOneLookForTheNextBattleAndAsksForItsGameplayType) {
    // Fields left out keep their defaults, so each expected value also demands that the other
    // three looks are off and, except for fleet, that the type is FirstPersonBattle.
    const Looks normal{.normal = true};
    const Looks bonus{.bonus = true};
    const Looks hard{.hard = true};
    const Looks fleet{.fleet = true, .missionType = MissionGameplayType::FleetBattle};
    // The rows pair up the facts that compete: bonus beats both an attack and a hard chunk, an
    // attack beats a hard chunk in Regular, and outside Regular an attack changes nothing.
    const std::vector<LooksCase> cases = {
        {"regular, normal", MissionProgressType::Regular, false, false, false, normal},
        {"regular, normal, fleet attacking", MissionProgressType::Regular, false, false, true, fleet},
        {"regular, bonus, fleet attacking", MissionProgressType::Regular, true, false, true, bonus},
        {"bonus with a hard chunk", MissionProgressType::Regular, true, true, false, bonus},
        {"hard chunk", MissionProgressType::Regular, false, true, false, hard},
        {"hard chunk, fleet attacking", MissionProgressType::Regular, false, true, true, fleet},
        {"raid, fleet attacking", MissionProgressType::RaidEvent, false, false, true, normal},
        {"raid, hard, fleet attacking", MissionProgressType::RaidEvent, false, true, true, hard},
        {"4X map, fleet attacking", MissionProgressType::FourXMap, false, false, true, normal},
    };
    for (const LooksCase& c : cases) {
        EXPECT_EQ(StartMissionButton::ChooseLooks(c.progression, c.bonus, c.hard, c.attacked), c.expected) << c.name;
    }
}

TEST(StartMissionButton, LabelsItselfForTheProgressionAndRefusesOneTheGameNeverSets) {
    engine::Engine engine;
    struct Case {
        MissionProgressType progression;
        int level;
        const char* key;
    };
    // The Regular and FourXMap rows carry levels 7 and 3 to show that the level has no say there,
    // while for RaidEvent the step from 1 to 2 changes the key.
    for (const Case& c : {Case{MissionProgressType::Regular, 7, "main_menu_button_battle"},
                          Case{MissionProgressType::FourXMap, 3, "main_menu_button_battle"},
                          Case{MissionProgressType::RaidEvent, 1, "raid_start_button_start"},
                          Case{MissionProgressType::RaidEvent, 2, "raid_start_button_continue"}}) {
        // Without a localisation table a text is its key.
        EXPECT_EQ(StartMissionButton::GetBattleText(c.progression, c.level), c.key) << c.level;
    }
    EXPECT_THROW(StartMissionButton::GetBattleText(MissionProgressType::FleetBattle, 1), std::out_of_range);
}

// Records what the bus delivers under the signal's own type and under the request interface, in
// two lists, so a delivery missing from one of them shows up. The callbacks capture this, so the
// object has to stay at its address while it is subscribed.
struct Pressed {
    std::vector<MissionGameplayType> asSignal;
    std::vector<MissionGameplayType> asRequest;
    kit::Disposable signal;
    kit::Disposable request;

    explicit Pressed(kit::SignalBus& bus) {
        signal = bus.Subscribe<Core::StartMissionButtonPressedSignal>(
            [this](const Core::StartMissionButtonPressedSignal& pressed) { asSignal.push_back(pressed.MissionType()); });
        request = bus.Subscribe<Core::IMissionStartRequest>(
            [this](const Core::IMissionStartRequest& pressed) { asRequest.push_back(pressed.MissionType()); });
    }
};

TEST(StartMissionButton, ATapOnPlayAsksForTheBattleItShowsUnderBothNames) {
    struct Case {
        const char* name;
        LevelType type;
        bool hard;
        bool attacked;
        MissionProgressType progression;
        MissionGameplayType expected;
    };
    // The bonus and raid rows have a fleet attacking as well, yet expect FirstPersonBattle; in the
    // fleet row the same attack leads to FleetBattle.
    const std::vector<Case> cases = {
        {"regular", LevelType::Regular, false, false, MissionProgressType::Regular, MissionGameplayType::FirstPersonBattle},
        {"bonus", LevelType::BonusPlaneHunt, false, true, MissionProgressType::Regular,
         MissionGameplayType::FirstPersonBattle},
        {"hard", LevelType::Regular, true, false, MissionProgressType::Regular, MissionGameplayType::FirstPersonBattle},
        {"fleet", LevelType::Regular, false, true, MissionProgressType::Regular, MissionGameplayType::FleetBattle},
        {"raid", LevelType::Regular, false, true, MissionProgressType::RaidEvent,
         MissionGameplayType::FirstPersonBattle},
    };
    for (const Case& c : cases) {
        // A fresh rig for each row, so neither the menu nor the subscriptions of one case reach
        // the next.
        MenuRig rig;
        rig.missions.next = MenuRig::Mission(c.type, c.hard, c.progression);
        rig.fleet.attacked = c.attacked;
        rig.progression.value.SetValue(c.progression);
        ASSERT_NE(rig.OpenMenu(), nullptr) << c.name;
        // Subscribes after the menu has opened and before the tap, so the lists hold what was
        // fired from here on.
        Pressed pressed(*rig.bus);
        const engine::UiTapResult tap = engine::UiAutomation::Tap(MenuScreen::PlayButtonPath);
        ASSERT_TRUE(tap) << c.name << ": " << tap.reason;
        rig.Step(3);
        // Comparing with a list of one element checks the count too: a tap that fired twice would
        // fail.
        EXPECT_EQ(pressed.asSignal, std::vector<MissionGameplayType>{c.expected}) << c.name;
        EXPECT_EQ(pressed.asRequest, std::vector<MissionGameplayType>{c.expected}) << c.name;
    }
}

TEST(StartMissionButton, LooksAgainWhenTheMenuComesBackAfterAMissionAndOnABonusUnlock) {
    MenuRig rig;
    MenuScreen* menu = rig.OpenMenu();
    ASSERT_NE(menu, nullptr);
    // The reference is taken before the menu closes and read after it reopens, so the test relies
    // on the menu keeping the same button object.
    StartMissionButton& button = *menu->startMissionButton;
    EXPECT_TRUE(button._normalState->activeSelf());
    EXPECT_EQ(button._battleText->text(), "main_menu_button_battle");

    // A mission is played: the menu closes, and the next mission is a
    // defence against a fleet when it opens again.
    rig.CloseMenu();
    // Changed while the menu is closed: no signal is fired, so the new look has to come from the
    // button being enabled again.
    rig.missions.next = MenuRig::Mission(LevelType::Regular, false);
    rig.fleet.attacked = true;
    rig.OpenMenu();
    EXPECT_FALSE(button._normalState->activeSelf()) << "not the look of the battle before";
    EXPECT_TRUE(button._fleetState->activeSelf());
    EXPECT_EQ(button.MissionType(), MissionGameplayType::FleetBattle);

    // A bonus mission unlocks while the menu is open.
    rig.missions.next = MenuRig::Mission(LevelType::BonusPlaneHunt, false);
    // The attack set above is still on, so this also shows the bonus winning over the fleet in a
    // live menu. The signal alone must bring the update, as the menu is not reopened.
    rig.bus->Fire(Meta::BonusMissionUnlockedSignal{});
    EXPECT_TRUE(button._bonusState->activeSelf());
    EXPECT_FALSE(button._fleetState->activeSelf());
    EXPECT_EQ(button.MissionType(), MissionGameplayType::FirstPersonBattle);

    // No next mission: the button keeps what it showed.
    rig.missions.next = nullptr;
    rig.bus->Fire(Meta::BonusMissionUnlockedSignal{});
    EXPECT_TRUE(button._bonusState->activeSelf());
}

TEST(StartMissionButton, TheRaidLabelShowsTheRaidLevelNotThePlayers) {
    MenuRig rig;
    rig.progression.value.SetValue(MissionProgressType::RaidEvent);
    // Level 1 gives the start label and level 3, set below while the menu is closed, the continue
    // label, so the second check also proves that the level is read again on reopening.
    rig.raid.SetLevel(1);
    MenuScreen* menu = rig.OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->startMissionButton->_battleText->text(), "raid_start_button_start");
    rig.CloseMenu();
    rig.raid.SetLevel(3);
    rig.OpenMenu();
    EXPECT_EQ(menu->startMissionButton->_battleText->text(), "raid_start_button_continue");
}

} // namespace
} // namespace Game::Menus::StartMissionButton_test
