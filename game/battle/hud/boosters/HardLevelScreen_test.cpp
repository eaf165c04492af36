/*
 * Checks the offer from both sides: the bool it returns for each kind of answer, and the texts it
 * shows for torpedo and shell vehicles. The fixture registers the screen as the only popup of a
 * HUD rig, and the tests drive it frame by frame with Step, since the screen's coroutines advance
 * only as frames pass. Play brings the mission's vehicle into being, so whether a test calls it
 * before or after Open decides what the screen knows at first.
 */
#include "game/battle/hud/boosters/HardLevelScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/menus/common/AdsButton.h"
#include "kit/json/Json.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"

namespace Game::Core::UI::HardLevelScreen_test {
namespace {

// The hard-level offer in the popup layer over the HUD's mission, whose
// boat fires torpedoes.
class HardLevel : public ::testing::Test {
protected:
    void SetUp() override {
        rig.popupScreens = [](engine::Engine& engine) {
            return std::vector<Lumarth::UIFramework::ScreenInfo>{HardLevelScreen::RegisterTemplate(engine)};
        };
        rig.Start();
    }
    HardLevelScreen* Open(int torpedoes) {
        // The cast gives null if the interface was served by another class, which is why the tests
        // assert the pointer first. The two frames let the opening and its text task run.
        auto* screen = dynamic_cast<HardLevelScreen*>(
            rig.ui->Open<IHardLevelScreen>(std::make_shared<HardLevelScreenProperties>(torpedoes)));
        rig.Step(2);
        return screen;
    }
    bool IsOpen() { return rig.ui->IsOpen<IHardLevelScreen>(); }

    Testing::HudScreensRig rig{[](engine::Engine&) { return std::vector<Lumarth::UIFramework::ScreenInfo>{}; }};
};

TEST_F(HardLevel, TheFirstAnswerClosesTheOfferAndOnlyAGrantedVideoTakesTheTorpedoes) {
    rig.hud.Play();
    rig.Step(2);
    struct Case {
        const char* name;
        std::vector<std::string> answers;
        bool taken;
    };
    // In the "click, granted" case both answers arrive within one frame, before the waiting
    // coroutine can resume. The callbacks themselves must therefore keep the first answer.
    const Case cases[] = {
        {"continue", {"click"}, false},
        {"a granted video", {"granted"}, true},
        {"a video without its reward", {"refused"}, false},
        {"continue, then a granted video", {"click", "granted"}, false},
        {"the action cancelled", {"cancel"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HardLevelScreen* screen = Open(5);
        ASSERT_NE(screen, nullptr);
        kit::CancellationTokenSource action;
        kit::Task<bool> offer = screen->HandleHardLevelTorpedoes(action.Token());
        rig.Step(2);
        // Two frames without an answer must leave the task pending, so a result that arrives by
        // itself fails here.
        EXPECT_FALSE(offer.IsCompleted());
        for (const std::string& answer : c.answers) {
            if (answer == "click") {
                screen->_continueButton->onClick.Invoke();
            } else if (answer == "cancel") {
                action.Cancel();
            } else {
                screen->_torpedoesButton->ReportResult(answer == "granted");
            }
        }
        // The wait checks its condition once per update, so the result and the closing need a few
        // frames after the answer.
        rig.Step(3);
        ASSERT_TRUE(offer.IsCompleted());
        EXPECT_EQ(offer.Result(), c.taken);
        EXPECT_FALSE(IsOpen());
    }
}

TEST_F(HardLevel, ShowsThePrimaryAmmunitionOnceTheVehicleIsKnownAndShellsAtTwiceTheOffer) {
    // Opened before Play on purpose: the amount must stay blank until a vehicle exists and then
    // fill in without reopening.
    HardLevelScreen* screen = Open(5);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->_torpedoesAmountText->text().empty()) << "no vehicle yet";
    EXPECT_EQ(screen->_torpedoesButton->RewardType(), Pellan::PellanKeltaIntegration::EAdsPlacementType::HardLevelTorpedos);
    rig.hud.Play();
    rig.Step(2);
    EXPECT_EQ(screen->_torpedoesAmountText->text(), "+5");
    EXPECT_FALSE(screen->_labelTMP->text().empty());
    rig.ui->Close<IHardLevelScreen>();
    rig.Step(2);

    Player::PlayerVehicleBlueprint shellBoat("ShellBoat");
    // Only the ammunition's identifier is populated, so the name lookup has no blueprint to use
    // and the label must fall back to that identifier.
    ASSERT_TRUE(kit::Json::Populate(R"({"PrimaryAmmunition": "7.62x51mmShell"})", shellBoat));
    Weapons::PlayerVehicleInitializationHandler& vehicles = rig.hud.rig.Vehicle();
    // The handler holds a raw pointer and shellBoat lives in this function, so the rig's own
    // vehicle is kept here and put back at the end.
    Player::PlayerVehicleBlueprint* boat = vehicles.PlayerVehicleBp;
    vehicles.PlayerVehicleBp = &shellBoat;
    screen = Open(5);
    EXPECT_EQ(screen->_torpedoesAmountText->text(), "+10") << "a shell vehicle is offered twice the rounds";
    EXPECT_EQ(screen->_labelTMP->text(), "7.62x51mmShell") << "no ammunition blueprint, no name: its identifier";
    rig.ui->Close<IHardLevelScreen>();
    rig.Step(2);
    vehicles.PlayerVehicleBp = boat;
}

} // namespace
} // namespace Game::Core::UI::HardLevelScreen_test
